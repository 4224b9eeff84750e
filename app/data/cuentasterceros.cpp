/*
 * Implements the ledger shared by receivables and payables: EnlaceLibro stores the ledger's rules
 * and chains its search, balance, working and interface datasets, and every other method passes
 * those datasets and the rules' procedure names and types to shared helpers. EnlaceLibro must run
 * before any other method, since they dereference reglas_ and use the datasets and posting chains
 * it sets. Only a pointer to the rules is kept, so the TReglas passed must outlive the module.
 */
#include "app/data/cuentasterceros.h"

#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/data/dmcar_documentos.h"
#include "app/data/sqltexto.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"

namespace tv::app {

void TCuentasTerceros::Publish(TPublisher& p) { TCuentasTercerosComponents::PublishComponents<TCuentasTerceros>(p); }

void TCuentasTerceros::EnlaceLibro(const TReglas& reglas, const TTerna& valida, const TTerna& saldos,
                                   TClientDataSet* errores, const TTerna& notadb, const TTerna& notacr,
                                   const TTerna& aplicacion) {
    TSQLConnection* tallyvo = fdm->Tallyvo;
    reglas_ = &reglas;
    valida_ = enlace_consulta(valida.consulta, valida.proveedor, valida.cliente, tallyvo);
    saldos_ = enlace_consulta(saldos.consulta, saldos.proveedor, saldos.cliente, tallyvo);
    enlace_consulta(QBorrar, PBorrar, CBorrar, tallyvo);
    // The interface query belongs to fdm while its provider and client dataset are this module's;
    // DInterfaces then shows those rows for abre_interfaz.
    enlace_consulta(fdm->QInterfaces, PInterfaces, CInterfaces, tallyvo);
    DInterfaces->SetDataSet(CInterfaces);
    errores_ = errores;
    notadb_ = enlace_cadena(notadb.consulta, notadb.proveedor, notadb.cliente);
    notacr_ = enlace_cadena(notacr.consulta, notacr.proveedor, notacr.cliente);
    aplicacion_ = enlace_cadena(aplicacion.consulta, aplicacion.proveedor, aplicacion.cliente);
}

int TCuentasTerceros::id_doc(int tipo, const std::string& prefijo, const std::string& numero, const std::string& nit,
                             TDateTime fecha) {
    // tome copies the found amounts into the public saldo_doc and retention fields and returns the
    // id.
    return busque_documento(valida_, reglas_->busca_id, tipo, prefijo, numero, nit, fecha, reglas_->con_numprov)
        .tome(saldo_doc, rtfte_doc, rtiva_doc, rtica_doc);
}

TDocumentoHallado TCuentasTerceros::valide_documento(const std::string& nit, int tipo, const std::string& prefijo,
                                                     const std::string& numero, TDateTime fecha, TField* campo_id,
                                                     TField* campo_rtfte, TField* campo_rtiva, TField* campo_rtica,
                                                     TField* campo_dtof, TField* campo_saldo) {
    TDocumentoHallado d =
        busque_documento(valida_, reglas_->busca_id, tipo, prefijo, numero, nit, fecha, reglas_->con_numprov);
    if (!d.valido()) {
        // The id field and all five amount fields go to rechace, which leaves them empty.
        d.rechace(campo_id, {campo_rtfte, campo_rtiva, campo_rtica, campo_dtof, campo_saldo});
        return d;
    }
    campo_id->SetAsInteger(d.id);
    // An advance that came from no cash document carries its amounts reversed.
    bool al_reves = tipo == reglas_->tipo_anticipo &&
                    origen_anticipo(CBorrar, reglas_->anticipo + IntToStr(d.id)) == TOrigenAnticipo::oaSinDocumento;
    // Example: for such an advance a balance of 150 is written as -150; any other document keeps
    // its signs.
    auto monto = [al_reves](Currency v) { return al_reves ? -v : v; };
    campo_rtfte->SetAsCurrency(monto(d.rtfte));
    campo_rtiva->SetAsCurrency(monto(d.rtiva));
    campo_rtica->SetAsCurrency(monto(d.rtica));
    campo_dtof->SetAsCurrency(monto(d.dtof));
    campo_saldo->SetAsCurrency(monto(d.saldo));
    return d;
}

Currency TCuentasTerceros::saldo_libro(int tipo, int id, TDateTime fecha) {
    // The advance type and its query go along because the balance helper treats advances apart.
    return saldo_documento(saldos_, CBorrar, reglas_->saldo, tipo, id, fecha, reglas_->tipo_anticipo,
                           reglas_->anticipo);
}

int TCuentasTerceros::abre_interfaz(int tipo, const std::string& prefijo, bool preguntar) {
    // The interface list is narrowed to the prefix, which sql_texto turns into a SQL literal
    // before it is appended.
    return escoja_interfaz(this, CInterfaces, DInterfaces,
                           consulta_interfaces(reglas_->tabla_interfaz, reglas_->prefijo_interfaz, tipo) +
                               " and pref_pre = " + sql_texto(prefijo),
                           preguntar);
}

int TCuentasTerceros::contabilice_notadb(int id, int interfaz) {
    return contabilice_documento(notadb_, errores_, reglas_->contabil_notadb, reglas_->tipo_notadb, id, interfaz);
}
int TCuentasTerceros::contabilice_notacr(int id, int interfaz) {
    // The credit note's type is the debit note's plus one and the application's plus two: with
    // tipo_notadb 40 they are 41 and 42.
    return contabilice_documento(notacr_, errores_, reglas_->contabil_notacr, reglas_->tipo_notadb + 1, id, interfaz);
}
int TCuentasTerceros::contabilice_aplicacion(int id, int interfaz) {
    return contabilice_documento(aplicacion_, errores_, reglas_->contabil_aplicacion, reglas_->tipo_notadb + 2, id,
                                 interfaz);
}

} // namespace tv::app
