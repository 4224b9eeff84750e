/*
 * Connects the document, procedure and table components of the business modules to the company
 * connection held by fdm, writing their SQL, parameters and master links. fdm must already exist
 * with that connection, since every function reads fdm->Tallyvo. A document's header query selects
 * by :ID, and its line queries select by the header's key column and take that value through the
 * header's data source.
 */
#include "app/data/contabilizacion_documentos.h"

#include <string>

#include "app/data/dm.h"
#include "framework/data/datasource.h"
#include "framework/data/params.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"

namespace tv::app {

namespace {

void Procedimiento(TSQLStoredProc* sp, const char* nombre) {
    sp->SetSQLConnection(fdm->Tallyvo);
    sp->SetStoredProcName(nombre);
}

} // namespace

void enlace_documentos(std::initializer_list<TDocumentoModulo> documentos) {
    TSQLConnection* tallyvo = fdm->Tallyvo;
    for (const TDocumentoModulo& d : documentos) {
        TSQLQuery* encabezado = d.encabezado;
        encabezado->SetSQLConnection(tallyvo);
        // Example: tabla "T" and clave "K" give "SELECT * FROM T WHERE K = :ID", and each line
        // query "SELECT * FROM L WHERE K = :K", whose parameter has the name of the header field
        // the data source fills it from.
        encabezado->SQL().SetText(std::string("SELECT * FROM ") + d.tabla + " WHERE " + d.clave + " = :ID");
        TParam& id = encabezado->Params().ParamByName("ID");
        id.SetDataType(d.sin_tipo ? ftUnknown : ftString);
        id.SetParamType(ptInput);
        id.SetAsString(d.defecto);
        d.fuente->SetDataSet(encabezado);
        for (const TLineaDocumento& l : d.lineas) {
            l.consulta->SetSQLConnection(tallyvo);
            l.consulta->SQL().SetText(std::string("SELECT * FROM ") + l.tabla + " WHERE " + d.clave + " = :" + d.clave);
            l.consulta->Params().ParamByName(d.clave).SetDataType(ftInteger);
            l.consulta->SetDataSource(d.fuente);
        }
        // Without a new-id component, procedimiento is never used.
        if (d.nuevo_id) Procedimiento(d.nuevo_id, d.procedimiento);
    }
}

void enlace_procedimientos(std::initializer_list<TProcedimientoModulo> procedimientos) {
    for (const TProcedimientoModulo& p : procedimientos) Procedimiento(p.componente, p.procedimiento);
}

void enlace_tablas(std::initializer_list<TTablaModulo> tablas) {
    for (const TTablaModulo& t : tablas) {
        t.consulta->SetSQLConnection(fdm->Tallyvo);
        t.consulta->SQL().SetText(t.sql);
        // Without a master the query keeps whatever data source it already had.
        if (t.maestra) t.consulta->SetDataSource(t.maestra);
    }
}

} // namespace tv::app
