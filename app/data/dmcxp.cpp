/*
 * Wires the payables module onto the shared third-party ledger logic of TCuentasTerceros. Loaded
 * hands the payables rules and the query triples for validation, balance and posting to
 * EnlaceLibro, then links the supplier document tables and the credit-note procedure. The public
 * methods are thin adapters over the base class, so they depend on Loaded having run.
 */
#include "app/data/dmcxp.h"

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/contabilizacion_documentos.h"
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

Tfdmcxp* fdmcxp = nullptr;

namespace {
// Rules record for the payables ledger that names the stored procedures, queries and interface
// table the base class uses; the numbers 55 and 51 are passed through as given.
const TCuentasTerceros::TReglas kCuentasPorPagar{"busca_id_doc_cxpagar",
                                                 true,
                                                 "saldo_doc_cxpagar",
                                                 55,
                                                 "select egre_id from anticipos_proveedor where anpr_id = ",
                                                 "INTERFAZ_CXPAGAR",
                                                 "INCP",
                                                 "contabil_notadbpr",
                                                 "contabil_notacrpr",
                                                 "contabil_aplicapr",
                                                 51};
}

Tfdmcxp::Tfdmcxp(TComponent* owner) : TCuentasTerceros(owner) { fdmcxp = this; }

Tfdmcxp::~Tfdmcxp() {
    DestroyComponents();
    // Clears the global only while it still points here.
    if (fdmcxp == this) fdmcxp = nullptr;
}

void Tfdmcxp::Publish(TPublisher& p) { TfdmcxpComponents::PublishComponents<Tfdmcxp>(p); }

void Tfdmcxp::Loaded() {
    TDataModule::Loaded();
    // Each braced triple is a query, its provider and its client dataset. They come in the order
    // validation, balance, then debit-note, credit-note and application posting, with CBorrar
    // passed alone between them.
    EnlaceLibro(kCuentasPorPagar, {QValidedoccxp, PValidedoccxp, CValidedoccxp}, {QSaldodocx, PSaldodocx, CSaldodocx},
                CBorrar, {QContanotdb, PContanotdb, CContanotdb}, {QContanotcr, PContanotcr, CContanotcr},
                {QContaaplica, PContaaplica, CContaaplica});
    // The supplier advances entry has no renumbering procedure. The application entry alone
    // carries a detail table and an extra trailing value.
    enlace_documentos({
        {TNotadbpr, DNotadbpr, "NOTAS_DEBITO_PROVEEDOR", "NDPR_ID", {}, SPIdNotadbpr, "CAMBIE_ID_NOTADBPROV"},
        {TNotacrpr, DNotacrpr, "NOTAS_CREDITO_PROVEEDOR", "NCPR_ID", {}, SPIdNotacrpr, "CAMBIE_ID_NOTACRPROV"},
        {TAntiprov, DAntiprov, "ANTICIPOS_PROVEEDOR", "ANPR_ID", {}, nullptr, nullptr},
        {TApliprov,
         DApliprov,
         "APLICACION_PROVEDOR",
         "APPR_ID",
         {{TApprdetalle, "APLICACION_PROVEEDOR_DETALLE"}},
         SPIdApliprov,
         "CAMBIE_ID_APLIPROV",
         "4"},
    });
    enlace_procedimientos({{SContanotacr, "CONTABIL_NOTACRPR"}});
    // The datasets the stored form keeps whole (the interfaces' upkeep) go on the company connection.
    enlace_conexion(this, fdm->Tallyvo);
}

bool Tfdmcxp::valide_doc_cxpagar(const std::string& nit, int tipo, const std::string& prefijo,
                                 const std::string& numero, TDateTime fecha, TField* campo_id, TField* campo_rtfte,
                                 TField* campo_rtiva, TField* campo_rtica, TField* campo_dtof, TField* campo_saldo,
                                 TField* campo_texto) {
    TDocumentoHallado d = valide_documento(nit, tipo, prefijo, numero, fecha, campo_id, campo_rtfte, campo_rtiva,
                                           campo_rtica, campo_dtof, campo_saldo);
    // The supplier's own number is written only for a valid document; otherwise the field is
    // emptied so that no stale number remains.
    campo_texto->SetAsString(d.valido() ? d.numprov : std::string());
    return d.valido();
}

Currency Tfdmcxp::saldo_doc_cxpagar(int tipo, int id, TDateTime fecha) { return saldo_libro(tipo, id, fecha); }

// Posting goes through the base class, using the application query set that Loaded handed to
// EnlaceLibro.
int Tfdmcxp::contabilice_aplicapr(int id, int interfaz) { return contabilice_aplicacion(id, interfaz); }

} // namespace tv::app
