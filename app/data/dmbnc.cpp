/*
 * Bank documents are numbered per account and prefix, checked against their own tables and posted
 * to accounting. Loaded wires the module's queries and datasets to fdm's company connection, and
 * must run before the other methods, which use qborrar, QValida, CInterfaces and contabanco.
 * kDocumentos maps each bank document type to its table, its id and number columns, and the member
 * that keeps the id last found. existe_numerobco fills that member, and valide_numerobnco uses it
 * to accept, reject or advance a typed number. abre_interfaz and the contabilice_ methods choose
 * and run a document's accounting interface.
 */
#include "app/data/dmbnc.h"

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/contabilizacion_documentos.h"
#include "app/data/dm.h"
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

Tfdmbnc* fdmbnc = nullptr;

namespace {

// One bank document type: its code, table, id and number columns, and a pointer to the Tfdmbnc
// member that receives the id existe_numerobco finds.
struct TDocumentoBanco {
    int tipo;
    const char* tabla;
    const char* id;
    const char* numero;
    std::string Tfdmbnc::*hallado;
};

// Codes 71 to 77 in order; devolucion_cheques is the only table whose number column is not named
// <prefix>_numero.
const TDocumentoBanco kDocumentos[] = {
    {71, "consigna", "cons_id", "cons_numero", &Tfdmbnc::id_cons},
    {72, "cheques", "cheq_id", "cheq_numero", &Tfdmbnc::id_cheq},
    {73, "retiros", "reti_id", "reti_numero", &Tfdmbnc::id_reti},
    {74, "notas_debito", "ndbc_id", "ndbc_numero", &Tfdmbnc::id_ndbc},
    {75, "notas_credito", "ncbc_id", "ncbc_numero", &Tfdmbnc::id_ncbc},
    {76, "traslados", "tras_id", "tras_numero", &Tfdmbnc::id_tras},
    {77, "devolucion_cheques", "dvch_id", "dvch_numdoc", &Tfdmbnc::id_dvch},
};

// Linear search; any unlisted type gives null, which existe_numerobco answers as not found.
const TDocumentoBanco* Documento(int tipo) {
    for (const TDocumentoBanco& d : kDocumentos)
        if (d.tipo == tipo) return &d;
    return nullptr;
}

// Closes first because the query may still be open from an earlier select, then runs the new text
// as a statement.
void Ejecute(TSQLQuery* q, const std::string& sql) {
    q->Close();
    q->SQL().SetText(sql);
    q->ExecSQL();
}

} // namespace

Tfdmbnc::Tfdmbnc(TComponent* owner) : TDataModule(owner) { fdmbnc = this; }

Tfdmbnc::~Tfdmbnc() {
    DestroyComponents();
    if (fdmbnc == this) fdmbnc = nullptr;
}

void Tfdmbnc::Publish(TPublisher& p) { TfdmbncComponents::PublishComponents<Tfdmbnc>(p); }

void Tfdmbnc::Loaded() {
    TDataModule::Loaded();
    TSQLConnection* tallyvo = fdm->Tallyvo;
    qborrar->SetSQLConnection(tallyvo);
    QValida->SetSQLConnection(tallyvo);
    enlace_cadena(qborrar, PBorrar, CBorrar);
    enlace_consulta(fdm->QInterfaces, PInterfaces, CInterfaces, tallyvo);
    DInterfaces->SetDataSet(CInterfaces);
    contabanco = enlace_cadena(SContaBanco, PContabanco, Ccontabanco);
    enlace_documentos({
        {TConsigna,
         DConsigna,
         "CONSIGNA",
         "CONS_ID",
         {{TConsdetalle, "CONSIGNA_DETALLE"}},
         SPIdConsigna,
         "CAMBIE_ID_CONSIGNA"},
        {TCheque, DCheque, "CHEQUES", "CHEQ_ID", {}, SPIdCheque, "CAMBIE_ID_CHEQUE"},
        {TRetiro, DRetiro, "RETIROS", "RETI_ID", {}, SPIdRetiro, "CAMBIE_ID_RETIRO"},
        {TNotadb, DNotadb, "NOTAS_DEBITO", "NDBC_ID", {}, SPIdNotadb, "CAMBIE_ID_NOTA_DB_BANCO"},
        {TNotacr, DNotacr, "NOTAS_CREDITO", "NCBC_ID", {}, SPIdNotacr, "CAMBIE_ID_NOTA_CR_BANCO"},
        {TTraslado, DTraslado, "TRASLADOS", "TRAS_ID", {}, SPIdTraslado, "CAMBIE_ID_TRASLADO"},
        {TDevcheque, DDevcheque, "DEVOLUCION_CHEQUES", "DVCH_ID", {}, SPIdDevcheque, "CAMBIE_ID_DEV_CHEQUES"},
        {TConciliacion,
         DConciliacion,
         "CONCILIACION_ENCABEZADO",
         "COBN_ID",
         {{TConcilbanco, "CONCILIACION_BANCARIA"}},
         SPIdConciliacion,
         "CAMBIE_ID_CONCILIAB"},
    });
    enlace_procedimientos({
        {SPIdCuentabanco, "CAMBIE_ID_CUENTA_BANCO"},
        {SContaretiro, "CONTABIL_RETIRO"},
        {SContatrascuenta, "CONTABIL_TRASCUENTA"},
        {SConciliabanco, "CONCILIA_BANCO"},
    });
    // Only TPrefbancos has a parameter, :TIDO_COD, and only it is given a third element, DTipodoc.
    enlace_tablas({
        {TBancos, "SELECT * FROM BANCOS"},
        {TTipodoc, "SELECT * FROM TIPO_DOCUMENTO"},
        {TPrefbancos, "SELECT * FROM PREFIJOS_BANCOS WHERE TIDO_COD = :TIDO_COD", DTipodoc},
        {TOperaciones, "SELECT * FROM CONCILIACION_OPERACIONES"},
        {TCuentasbanco, "SELECT * FROM CUENTAS_BANCO ORDER BY CUBA_CODCTA"},
    });
    // The datasets the stored form keeps whole (the interfaces' upkeep) go on the company connection.
    enlace_conexion(this, tallyvo);
}

// True only for the exact text "SI"; any other value, empty included, makes type 77 ignore the
// account.
bool Tfdmbnc::DevolucionesPorCuenta() {
    return fdm->configuracion("BANCOS", "DEVOLUCIONES", "CONSECUTIVOS POR CUENTA") == "SI";
}

void Tfdmbnc::VacieHallados() {
    for (const TDocumentoBanco& d : kDocumentos) (this->*d.hallado).clear();
}

// Type 77 without per-account numbering uses the general registration; every other case gets its
// own row keyed by type, account and prefix '0000'.
void Tfdmbnc::registre_prefijoBnco(int tipo, int cuenta) {
    if (tipo == 77 && !DevolucionesPorCuenta()) {
        fdm->registre_prefijo(tipo);
        return;
    }
    // The row is created once: the numbering of an account keeps its consecutive.
    std::string clave =
        "tido_cod = " + IntToStr(tipo) + " and cuba_cod = " + IntToStr(cuenta) + " and prba_pref = '0000'";
    qborrar->Close();
    qborrar->SQL().SetText("select prba_numero from prefijos_bancos where " + clave);
    qborrar->Open();
    bool hay = !qborrar->IsEmpty();
    qborrar->Close();
    // An existing row is left alone so its consecutive is not reset; e.g. type 72, account 5
    // inserts (72,5,'0000','N','000001') only when no such row exists.
    if (!hay)
        Ejecute(qborrar,
                "insert into prefijos_bancos (tido_cod, cuba_cod, prba_pref, prba_auto, prba_numero) values (" +
                    IntToStr(tipo) + "," + IntToStr(cuenta) + ", '0000', 'N', '000001')");
}

// Returns false without querying for an empty number, an unknown type or a non-numeric account,
// and leaves the id_ members untouched in those cases.
bool Tfdmbnc::existe_numerobco(int tipo, const std::string& cuenta, const std::string& prefijo,
                               const std::string& numero) {
    if (numero.empty()) return false;
    const TDocumentoBanco* d = Documento(tipo);
    int codigo_cuenta = 0;
    // An account that is no number names no bank account and goes into no SQL.
    if (!d || !TryStrToInt(Trim(cuenta), codigo_cuenta)) return false;
    std::string completo;
    fdm->complete_numero(numero, completo);
    qborrar->Close();
    // The number is compared in the form fdm->complete_numero gives; e.g. type 72, account ' 5'
    // selects cheq_id from cheques where cuba_cod = 5 and the prefix and number match.
    qborrar->SQL().SetText(std::string("select ") + d->id + " from " + d->tabla +
                           " where cuba_cod = " + IntToStr(codigo_cuenta) + " and prba_pref = " + sql_texto(prefijo) +
                           " and " + d->numero + " = " + sql_texto(completo));
    qborrar->Open();
    bool existe = !qborrar->IsEmpty();
    // The first column is the selected id; the member pointer stores it in the type's own id_
    // member, or empties that member.
    this->*d->hallado = existe ? qborrar->Fields()[0]->AsString() : std::string();
    qborrar->Close();
    return existe;
}

bool Tfdmbnc::valide_numerobnco(int tipo, const std::string& cuenta, const std::string& prefijo, TField* campo,
                                const std::string& propuesto) {
    std::string tecleado = campo->AsString();
    if (tecleado.empty()) return true;
    VacieHallados();
    if (!existe_numerobco(tipo, cuenta, prefijo, tecleado)) return true;
    // A taken number that differs from the proposed one was typed by hand: yes keeps it and its
    // found id for consultation, no clears the ids and rejects it.
    if (tecleado != propuesto) {
        if (confirme("Documento " + tecleado + " previamente registrado. Consultar?")) return true;
        VacieHallados();
        return false;
    }
    // The proposed number is taken, so each candidate is saved as the account's consecutive until
    // a free one appears; e.g. proposed '000010' with 11 also taken writes 11, then 12, and the
    // field gets the 12 form.
    std::string siguiente = propuesto;
    do {
        fdm->complete_numero(IntToStr(StrToInt64(siguiente) + 1), siguiente);
        Ejecute(QValida, "update prefijos_bancos set prba_numero = " + sql_texto(siguiente) + " where tido_cod = " +
                             IntToStr(tipo) + " and cuba_cod = " + IntToStr(StrToInt(Trim(cuenta))) +
                             " and prba_pref = " + sql_texto(prefijo));
    } while (existe_numerobco(tipo, cuenta, prefijo, siguiente));
    campo->SetAsString(siguiente);
    return true;
}

// Interfaces of the type are limited to the account, except for type 77 without per-account
// numbering, then to the prefix; escoja_interfaz receives preguntar unchanged.
int Tfdmbnc::abre_interfaz(int tipo, int cuenta, const std::string& prefijo, bool preguntar) {
    std::string sql = consulta_interfaces("INTERFAZ_BANCOS", "INBA", tipo);
    if (tipo != 77 || DevolucionesPorCuenta()) sql += " and cuba_cod = " + IntToStr(cuenta);
    return escoja_interfaz(this, CInterfaces, DInterfaces, sql + " and pref_pre = " + sql_texto(prefijo), preguntar);
}

// Every contabilice_ method posts one type through the shared contabanco chain and CBorrar, naming
// its procedure and the type code used in kDocumentos.
int Tfdmbnc::contabilice_consigna(int id, int interfaz) {
    return contabilice_documento(contabanco, CBorrar, "CONTABIL_CONSIGNA", 71, id, interfaz);
}
int Tfdmbnc::contabilice_cheque(int id, int interfaz) {
    return contabilice_documento(contabanco, CBorrar, "contabil_cheque", 72, id, interfaz);
}
int Tfdmbnc::contabilice_retiro(int id, int interfaz) {
    return contabilice_documento(contabanco, CBorrar, "CONTABIL_RETIRO", 73, id, interfaz);
}
int Tfdmbnc::contabilice_notadebito(int id, int interfaz) {
    return contabilice_documento(contabanco, CBorrar, "CONTABIL_NOTADBBC", 74, id, interfaz);
}
int Tfdmbnc::contabilice_notacredito(int id, int interfaz) {
    return contabilice_documento(contabanco, CBorrar, "CONTABIL_NOTACRBC", 75, id, interfaz);
}
int Tfdmbnc::contabilice_traslacuenta(int id, int interfaz) {
    return contabilice_documento(contabanco, CBorrar, "CONTABIL_TRASCUENTA", 76, id, interfaz);
}
int Tfdmbnc::contabilice_devolcheq(int id, int interfaz) {
    return contabilice_documento(contabanco, CBorrar, "CONTABIL_DEVOLCHEQ", 77, id, interfaz);
}

} // namespace tv::app
