/*
 * Client notes, advances and applications are wired to their tables and procedures, and the module
 * answers which client document a payment refers to and what its balance is. The shared logic
 * lives in TCuentasTerceros, configured by the kCartera rules and the query triples EnlaceLibro
 * receives in Loaded. Loaded must therefore run before valide_doc_cartera, saldo_doc_cartera or
 * contabilice_aplica. These three only delegate to valide_documento, saldo_libro and
 * contabilice_aplicacion, adding the branch lookup for validation.
 */
#include "app/data/dmcar.h"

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
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"

namespace tv::app {

Tfdmcar* fdmcar = nullptr;

namespace {
// Rules for TCuentasTerceros: search and balance procedures, advance type 45 with the query that
// reads an advance's reca_id once its id is appended, the interface table and prefix, and the note
// and application posting procedures.
const TCuentasTerceros::TReglas kCartera{"busca_id_doc_cartera",
                                         false,
                                         "saldo_doc_cartera",
                                         45,
                                         "select reca_id from anticipos_cliente where ancl_id = ",
                                         "INTERFAZ_CARTERA",
                                         "INCA",
                                         "contabil_notadbcl",
                                         "contabil_notacrcl",
                                         "contabil_aplicacl",
                                         41};
}

Tfdmcar::Tfdmcar(TComponent* owner) : TCuentasTerceros(owner) { fdmcar = this; }

Tfdmcar::~Tfdmcar() {
    DestroyComponents();
    if (fdmcar == this) fdmcar = nullptr;
}

void Tfdmcar::Publish(TPublisher& p) { TfdmcarComponents::PublishComponents<Tfdmcar>(p); }

// EnlaceLibro receives the validation and balance triples, fdm's CBorrar, and then the debit note,
// credit note and application posting triples, in that order.
void Tfdmcar::Loaded() {
    TDataModule::Loaded();
    EnlaceLibro(kCartera, {QValidedoccar, PValidedoccar, CValidedoccar}, {QSaldodoc, PSaldodoc, CSaldodoc},
                fdm->CBorrar, {QContand, PContand, CContand}, {QContanc, PContanc, CContanc},
                {QContaapl, PContaapl, CContaapl});
    fdm->ConfigurarProviders(this);
    enlace_documentos({
        {TNotadbcl, DNotadbcl, "NOTAS_DEBITO_CLIENTES", "NDCL_ID", {}, SPIdNotadbcl, "CAMBIE_ID_NOTADBCLIE"},
        {TNotacrcl, DNotacrcl, "NOTAS_CREDITO_CLIENTES", "NCCL_ID", {}, SPIdNotacrcl, "CAMBIE_ID_NOTACRCLIE"},
        {TAnticlie, DAnticlie, "ANTICIPOS_CLIENTE", "ANCL_ID", {}, SPIdAnticlie, "CAMBIE_ID_ANTICLIE"},
        {TAplicl,
         DAplicl,
         "APLICACION_CLIENTE",
         "APCL_ID",
         {{TApcldetalle, "APLICACION_CLIENTE_DETALLE"}},
         SPIdAplicl,
         "CAMBIE_ID_APLICLIE"},
    });
    enlace_procedimientos({
        {SPIdPagoclie, "CAMBIE_ID_PAGOCLIE"},
        {SImprpagoclie, "IMPR_PAGOCLIE"},
        {SImpraplicl, "IMPR_APLICLIE"},
        {SBuscaiddoc, "BUSCA_ID_DOC_CARTERA"},
    });
    enlace_tablas({{TGrupocartera, "SELECT * FROM GRUPO_CARTERA"}, {TComisiones, "SELECT * FROM COMISIONES_PUNTOS"}});
    // The datasets the stored form keeps whole (the interfaces' upkeep) go on the company connection.
    enlace_conexion(this, fdm->Tallyvo);
}

// Returns false as soon as valide_documento finds no valid document, leaving campo_texto as it
// was.
bool Tfdmcar::valide_doc_cartera(const std::string& nit, int tipo, const std::string& prefijo,
                                 const std::string& numero, TDateTime fecha, TField* campo_id, TField* campo_rtfte,
                                 TField* campo_rtiva, TField* campo_rtica, TField* campo_dtof, TField* campo_saldo,
                                 TField* campo_texto) {
    TDocumentoHallado d = valide_documento(nit, tipo, prefijo, numero, fecha, campo_id, campo_rtfte, campo_rtiva,
                                           campo_rtica, campo_dtof, campo_saldo);
    if (!d.valido()) return false;
    // The movement is matched by type and the found id; if there is none, campo_texto keeps its
    // previous value.
    abra(CBorrar, "select mvcl_sucursal from movimiento_clientes where mvcl_tiporef = " + IntToStr(tipo) +
                      " and mvcl_idref = " + IntToStr(d.id));
    if (!CBorrar->IsEmpty()) campo_texto->SetAsString(CBorrar->Fields()[0]->AsString());
    CBorrar->Close();
    return true;
}

// The balance comes from the ledger logic that kCartera configures.
Currency Tfdmcar::saldo_doc_cartera(int tipo, int id, TDateTime fecha) { return saldo_libro(tipo, id, fecha); }

int Tfdmcar::contabilice_aplica(int id, int interfaz) { return contabilice_aplicacion(id, interfaz); }

} // namespace tv::app
