/*
 * This module covers the cash side: till documents, a till's cash balance, the payment documents
 * held in a till, the cash interfaces and posting to accounting. Loaded binds the queries, posting
 * chains and document tables to fdm's company connection. It must run before any method that uses
 * CSaldoef, CDocencaja, CInterfaces, CBorrar or the six chains. valide_doc_en_caja and
 * monto_doc_en_caja share one query through AbraDocumentos. Each contabilice_ method passes its
 * own chain, procedure and type code to contabilice_documento.
 */
#include "app/data/dmcja.h"

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/contabilizacion_documentos.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_datetime.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"

namespace tv::app {

Tfdmcja* fdmcja = nullptr;

Tfdmcja::Tfdmcja(TComponent* owner) : TDataModule(owner) { fdmcja = this; }

Tfdmcja::~Tfdmcja() {
    DestroyComponents();
    if (fdmcja == this) fdmcja = nullptr;
}

void Tfdmcja::Publish(TPublisher& p) { TfdmcjaComponents::PublishComponents<Tfdmcja>(p); }

void Tfdmcja::Loaded() {
    TDataModule::Loaded();
    TSQLConnection* tallyvo = fdm->Tallyvo;
    enlace_consulta(QSaldoef, PSaldoef, CSaldoef, tallyvo);
    enlace_consulta(QDocencaja, PDocencaja, CDocencaja, tallyvo);
    enlace_consulta(QBorrar, PBorrar, CBorrar, tallyvo);
    enlace_consulta(fdm->QInterfaces, PInterfaces, CInterfaces, tallyvo);
    DInterfaces->SetDataSet(CInterfaces);
    // Each chain holds the query, provider and client dataset of one posting; contabilice_recicaja
    // also uses contacaja to look up the interface before posting.
    contardc = enlace_cadena(QContardc, PContardc, CContardc);
    contaegr = enlace_cadena(QContaegr, PContaegr, CContaegr);
    contacons = enlace_cadena(QContacons, PContacons, CContacons);
    contarprov = enlace_cadena(QContarprov, PContarprov, CContarprov);
    contatrcj = enlace_cadena(QContatrcj, PContatrcj, CContatrcj);
    contacaja = enlace_cadena(QContacaja, PContacaja, CContacaja);
    // clang-format off
    enlace_documentos({
        {TRecibo, DRecibo, "RECIBOS_CAJA", "RECA_ID", {{TRecipago, "RECIBOS_CAJA_PAGO"}, {TRecidetalle, "RECIBOS_CAJA_DETALLE"}, {TRecicrucec, "RECIBOS_CAJA_CRUCEC"}}, SPIdRecibo, "CAMBIE_ID_RECICAJA"},
        {TEgreso, DEgreso, "EGRESOS", "EGRE_ID", {{TEgredetalle, "EGRESOS_DETALLE"}, {TEgrecaja, "EGRESOS_CAJA"}, {TEgreconta, "EGRESOS_CONTABILIDAD"}, {TEgrebanco, "EGRESOS_BANCO"}, {TEgrecrucec, "EGRESOS_CRUCEC"}}, SPIdEgreso, "CAMBIE_ID_EGRESO"},
        {TAnticlie, DAnticlie, "ANTICIPOS_CLIENTE", "ANCL_ID", {}, SPIdAnticlie, "CAMBIE_ID_ANTICLIE"},
        {TAntiprov, DAntiprov, "ANTICIPOS_PROVEEDOR", "ANPR_ID", {}, SPIdAntiprov, "CAMBIE_ID_ANTIPROV"},
        {TCambiodoc, DCambiodoc, "CAMBIO_DOCUMENTOS", "CADO_ID", {{TCambioent, "CAMBIODOC_ENTRADAS"}, {TCambiosal, "CAMBIODOC_SALIDAS"}}, SPIdCambiodoc, "CAMBIE_ID_CAMBDOCU"},
        {TReciprov, DReciprov, "RECIBO_PROVISIONAL", "RCPR_ID", {{TReciprovdet, "RECIBO_PROVISIONAL_DETALLE"}, {TReciprovpago, "RECIBO_PROVISIONAL_PAGO"}}, SPIdReciprov, "CAMBIE_ID_RECIPROV"},
        {TTrascaja, DTrascaja, "TRASLADOS_CAJA", "TRCJ_ID", {{TTrascajadet, "TRASLADOS_CAJA_DET"}}, SPIdTrascaja, "CAMBIE_ID_TRASLACAJA"},
        {TConsignatar, DConsignatar, "CONSIGNA_TARJETAS", "COTJ_ID", {{TConsignatardet, "CONSIGNA_TARJETAS_DET"}}, SPIdConsignatar, "CAMBIE_ID_CONSIGNATAR"},
        {TConsolfp, DConsolfp, "CONSOLIDE_FORMASP", "COFP_ID", {}, SPIdConsolfp, "CAMBIE_ID_CONSOLFP"},
    });
    // clang-format on
    enlace_tablas({
        {TTarjetas, "SELECT * FROM TARJETAS"},
        {TClaseegreso, "SELECT * FROM CLASE_EGRESO"},
        {TCajas, "SELECT * FROM CAJAS"},
    });
    // Besides its document entry above, CONSOLIDE_FORMASP also gets its own query chain with a
    // fixed select.
    enlace_consulta(QConsolfp, PConsolfp, CConsolfp, tallyvo, false, "SELECT * FROM CONSOLIDE_FORMASP");
    // The datasets the stored form keeps whole (the interfaces' upkeep) go on the company connection.
    enlace_conexion(this, tallyvo);
}

// The balance is returned whatever the check decides, so the message is only a warning; e.g. a
// balance of 50 against an amount of 80 warns when the setting is "SI" and still returns 50.
Currency Tfdmcja::efectivo_caja(int caja, Currency monto, TDateTime fecha) {
    // The procedure answers the balance before a date: ask for the day after.
    abra(CSaldoef, "select * from saldo_en_efectivo(" + IntToStr(caja) + "," + sql_fecha(IncDay(fecha, 1)) + ")");
    // Without a row the till holds no cash that can be counted on.
    Currency saldo = CSaldoef->IsEmpty() ? Currency() : CSaldoef->Fields()[0]->AsCurrency();
    CSaldoef->Close();
    if (fdm->configuracion("CAJA", "EGRESOS", "VALIDAR EFECTIVO EN CAJA") == "SI" && saldo < monto)
        muestre_mensaje("El saldo de efectivo es insuficiente.");
    return saldo;
}

// Matches the till, form, bank, account and number where dpca_tiposal and dpca_idsal are both 0,
// and leaves CDocencaja open for the caller to read and close.
void Tfdmcja::AbraDocumentos(int caja, int forma_pago, const std::string& banco, const std::string& cuenta,
                             const std::string& numero) {
    abra(CDocencaja, "select * from documentos_pago_caja where fopa_id = " + IntToStr(forma_pago) +
                         " and dpca_banco = " + sql_texto(banco) + " and dpca_cuenta = " + sql_texto(cuenta) +
                         " and dpca_numero = " + sql_texto(numero) + " and caja_id = " + IntToStr(caja) +
                         " and dpca_tiposal = 0 and dpca_idsal = 0");
}

bool Tfdmcja::valide_doc_en_caja(int caja, int forma_pago, const std::string& banco, const std::string& cuenta,
                                 const std::string& numero) {
    // Cash (form 1) and documents without bank, account or number are never held as documents.
    if (forma_pago == 1 || banco.empty() || cuenta.empty() || numero.empty()) return false;
    AbraDocumentos(caja, forma_pago, banco, cuenta, numero);
    // Emptiness is read before the dataset is closed.
    bool hay = !CDocencaja->IsEmpty();
    CDocencaja->Close();
    return hay;
}

// Returns 0 when no matching document is held, and sets campo_fecha only when it is given and a
// row is found; unlike valide_doc_en_caja, it does not skip form 1 or empty values.
Currency Tfdmcja::monto_doc_en_caja(int caja, int forma_pago, const std::string& banco, const std::string& cuenta,
                                    const std::string& numero, TField* campo_fecha) {
    AbraDocumentos(caja, forma_pago, banco, cuenta, numero);
    Currency monto;
    if (!CDocencaja->IsEmpty()) {
        if (campo_fecha) campo_fecha->SetAsDateTime(CDocencaja->FieldByName("DPCA_FECHA")->AsDateTime());
        monto = CDocencaja->FieldByName("DPCA_MONTO")->AsCurrency();
    }
    CDocencaja->Close();
    return monto;
}

// Interfaces of the type are limited only by prefix, never by till, and preguntar is passed
// through.
int Tfdmcja::abre_interfaz(int tipo, const std::string& prefijo, bool preguntar) {
    return escoja_interfaz(this, CInterfaces, DInterfaces,
                           consulta_interfaces("INTERFAZ_CAJA", "INCJ", tipo) + " and pref_pre = " + sql_texto(prefijo),
                           preguntar);
}

// Each method posts one document kind with its own chain, stored procedure and type code, all
// sharing CBorrar.
int Tfdmcja::contabilice_recibo(int id, int interfaz) {
    return contabilice_documento(contardc, CBorrar, "contabil_recicaja", 61, id, interfaz);
}
int Tfdmcja::contabilice_egreso(int id, int interfaz) {
    return contabilice_documento(contaegr, CBorrar, "contabil_egreso", 62, id, interfaz);
}
int Tfdmcja::contabilice_consignatj(int id, int interfaz) {
    return contabilice_documento(contacons, CBorrar, "contabil_consignatar", 64, id, interfaz);
}
int Tfdmcja::contabilice_reciprov(int id, int interfaz) {
    return contabilice_documento(contarprov, CBorrar, "contabil_reciprov", 65, id, interfaz);
}
int Tfdmcja::contabilice_trascaja(int id, int interfaz) {
    return contabilice_documento(contatrcj, CBorrar, "contabil_traslacaja", 66, id, interfaz);
}

// Posts a receipt with the lowest interfaz_caja id for type 61 and the prefix instead of a chosen
// one; with none, returns 0 and sets fdm->contabilizado to false.
int Tfdmcja::contabilice_recicaja(int id, const std::string& prefijo) {
    TClientDataSet* c = contacaja.resultado;
    // The chain's query is closed and unprepared before its result dataset runs a different
    // select.
    contacaja.consulta->Close();
    contacaja.consulta->SetPrepared(false);
    abra(c, "select min(incj_id) from interfaz_caja where tido_cod = 61 and pref_pre = " + sql_texto(prefijo));
    // A zero, whether from an empty result or the field itself, means no interface was found.
    int interfaz = c->IsEmpty() ? 0 : c->Fields()[0]->AsInteger();
    c->Close();
    int idc = 0;
    if (interfaz != 0) {
        // Posted as every other document, so that the server's errors are shown too.
        idc = contabilice_documento(contacaja, CBorrar, "contabil_recicaja", 61, id, interfaz);
    } else {
        muestre_mensaje("Interfaz de recibo no encontrada. No se contabilizará el recibo.");
        fdm->contabilizado = false;
    }
    c->Close();
    return idc;
}

} // namespace tv::app
