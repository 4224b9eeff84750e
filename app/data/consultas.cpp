/*
 * Joins a module's query, provider and client dataset into one chain, gives a connection to a
 * module's SQL datasets that lack one, and runs command text through a client dataset. abra and
 * ejecute replace the client dataset's command text, so they work only on a chain that
 * enlace_consulta built with command text allowed.
 */
#include "app/data/consultas.h"

#include "framework/data/clientdataset.h"
#include "framework/data/params.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqldataset.h"
#include "framework/data/sql/sqlquery.h"

namespace tv::app {

TClientDataSet* enlace_consulta(TSQLQuery* q, TDataSetProvider* p, TClientDataSet* c, TSQLConnection* conexion,
                                bool texto_libre, const std::string& sql) {
    q->SetSQLConnection(conexion);
    if (!sql.empty()) q->SQL().SetText(sql);
    p->SetDataSet(q);
    // poAllowCommandText lets the client dataset send its own command text through the provider;
    // with texto_libre false only the query's own text can run.
    if (texto_libre) {
        TProviderOptions o = p->Options();
        o.Include(poAllowCommandText);
        p->SetOptions(o);
    }
    c->SetProviderName(p->Name());
    return c;
}

void enlace_conexion(TComponent* modulo, TSQLConnection* conexion) {
    // A dataset whose stored definition already names a connection keeps it; only those still
    // without one get `conexion`.
    for (int i = 0; i < modulo->ComponentCount(); ++i)
        if (auto* d = dynamic_cast<TCustomSQLDataSet*>(modulo->Components(i)); d && !d->SQLConnection())
            d->SetSQLConnection(conexion);
}

void abra(TClientDataSet* c, const std::string& sql) {
    // Closing first makes an already open dataset take the new command text.
    c->Close();
    c->SetCommandText(sql);
    c->Open();
}

void ejecute(TClientDataSet* c, const std::string& sql) {
    c->Close();
    c->SetCommandText(sql);
    c->Execute();
}

TParam& parametro(TParams& params, const std::string& nombre) {
    // An existing parameter of that name is returned whatever its type, so repeated calls never
    // add a second one.
    if (TParam* p = params.FindParam(nombre)) return *p;
    return params.Add(nombre, ftString);
}

} // namespace tv::app
