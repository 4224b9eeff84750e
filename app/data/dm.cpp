/*
 * Implements the central data module: it prepares the station's three database connections and the
 * shared queries, reads the company's configuration, logs users into the general and company
 * databases and records the entry, and tints the skin for the running module. The instance is
 * reachable through fdm from its construction until its destruction. Loaded wires every component
 * once the stored definition is read; DataModuleCreate then sets date formats, the packet size and
 * the exception handler. The login methods depend on each other's state: busque_usuario and
 * nombre_compania need conecte_general's connection, configuration lookups need conecte_compania,
 * and usuario_administrador reads the usuario that registre_ingreso sets.
 */
#include "app/data/dm.h"

#include "app/data/archivos.h"
#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/dmart.h"
#include "app/data/numeroletras.h"
#include "app/data/sqltexto.h"
#include "core/formatsettings.h"
#include "core/properties.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_blob.h"
#include "framework/data/fields_datetime.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"
#include "framework/ui/application.h"
#include "skin/internalskins.h"
#include "skin/skinmanager.h"

namespace tv::app {

// Set by the constructor and cleared by the destructor only while it still points at that
// instance.
Tfdm* fdm = nullptr;

namespace {

// Driver settings every connection of the station shares; login replaces the
// database, the user and the password.
void PrepareConexion(TSQLConnection* c, const std::string& nombre_conexion, const std::string& libreria_cliente,
                     bool trim_char_false) {
    // All three connections get the same driver and defaults and differ only in connection name,
    // client library and Trim Char.
    c->SetDriverName("Interbase");
    c->SetGetDriverFunc("getSQLDriverINTERBASE");
    c->SetLibraryName("dbexpint.dll");
    c->SetVendorLib(libreria_cliente);
    c->SetConnectionName(nombre_conexion);
    c->SetLoginPrompt(false);
    c->Params().SetText("BlobSize=-1\nCommitRetain=False\nDatabase=database.fdb\nSQLDialect=3\n"
                        "Interbase TransIsolation=ReadCommited\nWaitOnLocks=True\nLocaleCode=0000\nRoleName=RoleName\n"
                        "User_Name=sysdba\nPassword=quillmoss\n");
    // Only a connection asked for it gets Trim Char False; the others keep the driver's default.
    if (trim_char_false) c->Params().SetValues("Trim Char", "False");
}

// Firebird upper-cases a user name of ASCII letters, but takes one with a
// letter past them as typed: "muñoz" would never be the user MUÑOZ. A
// cashier's code logs in whatever its case, as an ASCII one does; a name in
// quotes is taken exactly, as Firebird takes it.
std::string UsuarioConexion(const std::string& tecleado) {
    // Example: muñoz goes through AnsiUpperCase to the upper-cased name, while "muñoz" typed with
    // its quotes is passed on exactly, quotes included.
    const bool entre_comillas = !tecleado.empty() && (tecleado[0] == '"' || tecleado[0] == '\'');
    return entre_comillas ? tecleado : AnsiUpperCase(tecleado);
}

void Conecte(TSQLConnection* c, const std::string& base, const std::string& usuario, const std::string& clave) {
    // Closing first makes the new database, user and password take effect on a connection that was
    // already open.
    c->Close();
    c->Params().SetValues("Database", base);
    c->Params().SetValues("User_Name", UsuarioConexion(usuario));
    c->Params().SetValues("Password", clave);
    c->Open();
}

} // namespace

// A later instance takes fdm over from an earlier one.
Tfdm::Tfdm(TComponent* owner) : TDataModule(owner) { fdm = this; }

void Tfdm::Publish(TPublisher& p) {
    p.Method("DataModuleCreate", &Tfdm::DataModuleCreate);
    TfdmComponents::PublishComponents<Tfdm>(p);
}

// Components are destroyed while fdm still points here, so anything they reach through fdm during
// teardown is still this module.
Tfdm::~Tfdm() {
    DestroyComponents();
    if (fdm == this) fdm = nullptr;
}

void Tfdm::Loaded() {
    TDataModule::Loaded();
    // Only ConGeneral keeps trailing blanks off; it serves general.fdb, while Tallyvo serves the
    // company's database.
    PrepareConexion(Tallyvo, "IBLocal", "gds32.dll", false);
    PrepareConexion(ConGeneral, "IBConnection", "GDS32.DLL", true);
    PrepareConexion(ConReplica, "IBLocal", "GDS32.DLL", false);

    // The configuration chain allows no command text, so it only runs its own SELECT; CBorrar is
    // the free-text dataset for inserts and one-off reads.
    enlace_consulta(QConfiguracion, PConfiguracion, CConfiguracion, Tallyvo, false, "SELECT * FROM CONFIGURACION");
    enlace_consulta(QBorrar, PBorrar, CBorrar, Tallyvo);
    TNomcampos->SetSQLConnection(Tallyvo);
    TNomcampos->SQL().SetText("SELECT * FROM NOMBRES_CAMPOS");
    PNomcampos->SetDataSet(TNomcampos);
    CNomcampos->SetProviderName(PNomcampos->Name());
    // QValiduser gets only its connection; no provider chain is built for it here.
    QValiduser->SetSQLConnection(ConGeneral);
    enlace_consulta(QAcceso, PAcceso, CAcceso, ConGeneral);
    enlace_consulta(QAccesous, PAccesous, CAccesous, Tallyvo);
    TUsracceso->SetSQLConnection(Tallyvo);
    TCompania->SetSQLConnection(ConGeneral);
    TCompania->SQL().SetText("SELECT * FROM COMPANIA");
    Pcompania->SetDataSet(TCompania);
    CCompania->SetProviderName(Pcompania->Name());
    DCompania->SetDataSet(CCompania);
    TAgencia->SetSQLConnection(Tallyvo);
    TAgencia->SQL().SetText("SELECT * FROM SUCURSALES");
    PAgencia->SetDataSet(TAgencia);
    CAgencia->SetProviderName(PAgencia->Name());
    TTipodoc->SetSQLConnection(Tallyvo);
    TTipodoc->SQL().SetText("SELECT * FROM TIPO_DOCUMENTO ORDER BY TIDO_NOMLARGO");
    DTipodoc->SetDataSet(TTipodoc);
    TPrefijo->SetSQLConnection(Tallyvo);
    // With DTipodoc as data source, :TIDO_COD is filled from the current TTipodoc row, so the
    // prefixes follow the selected document type.
    TPrefijo->SQL().SetText("SELECT * FROM PREFIJOS WHERE TIDO_COD = :TIDO_COD ORDER BY PREF_PRE");
    TPrefijo->SetDataSource(DTipodoc);
    for (TSQLQuery* q : {QNomtipo, QNumerodoc, QValida}) q->SetSQLConnection(Tallyvo);
    EnlaceConjuntos();

    // The internal skins travel as a resource of the build, not inside this
    // module's definition, so the manager is switched on once they are in.
    LoadInternalSkins(sSkinManager1->InternalSkins());
    sSkinManager1->SetActive(true);
}

void Tfdm::DataModuleCreate(TObject*) {
    // Fourteen periods: the twelve months, then adjustments and closing.
    nombre_mes = {"Enero",  "Febrero",    "Marzo",   "Abril",     "Mayo",      "Junio",   "Julio",
                  "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre", "Ajustes", "Cierre"};
    // fecha, set in registre_ingreso with DateToStr, follows this year-first format.
    FormatSettings.DateSeparator = '/';
    FormatSettings.ShortDateFormat = "yyyy/mm/dd";
    // ConfigurarProviders copies this value into each client dataset when it runs, so a call
    // before this point uses whatever it held then.
    tamano_paquete = 1000;
    // Without an Application object no handler is installed; otherwise unhandled exceptions go to
    // ENoManejada.
    if (Application) Application->OnException = [this](TObject* sender, Exception& e) { ENoManejada(sender, e); };
    tono_modulo();
}

void Tfdm::tono_modulo() {
    struct Tono {
        const char* modulo;
        int matiz, saturacion;
    };
    static constexpr Tono tonos[] = {{"INVENTARIO", 220, 50}, {"FACTURACION", 0, 0},  {"COMPRAS", 80, 0},
                                     {"CARTERA", 200, 40},    {"C. X PAGAR", 160, 0}, {"CONTABILIDAD", 40, 0},
                                     {"TESORERIA", 250, 0}};
    // Names are compared exactly; a module missing from the table leaves hue and saturation as
    // they were, while CARTERA, for example, sets hue offset 200 and saturation 40.
    if (!sSkinManager1) return;
    for (const Tono& t : tonos)
        if (modulo == t.modulo) {
            sSkinManager1->SetHueOffset(t.matiz);
            sSkinManager1->SetSaturation(t.saturacion);
        }
}

TColor Tfdm::color_solicitando() const {
    // The button face colour goes through ColorToRGB so that a system colour constant is never
    // returned.
    return sSkinManager1 ? sSkinManager1->GetGlobalColor() : TColor(ColorToRGB(clBtnFace));
}

void Tfdm::ConfigurarProviders(TComponent* raiz) {
    for (int i = 0; i < raiz->ComponentCount(); ++i) {
        TComponent* c = raiz->Components(i);
        // A component that owns others is only searched through, never configured itself, even
        // when it is a provider or a client dataset.
        if (c->ComponentCount() > 0) {
            ConfigurarProviders(c);
        } else if (auto* p = dynamic_cast<TDataSetProvider*>(c)) {
            p->OnUpdateError = [this](TObject* sender, TDataSet* ds, EUpdateError& e, TUpdateKind kind,
                                      TResolverResponse& response) { ManejarError(sender, ds, e, kind, response); };
        } else if (auto* cds = dynamic_cast<TClientDataSet*>(c)) {
            // Each client dataset fetches tamano_paquete rows per request and shows a message
            // before each fetch and removes it after.
            cds->SetPacketRecords(tamano_paquete);
            cds->BeforeGetRecords = [this](TObject* sender, Variant& data) { mostrar_mensaje(sender, data); };
            cds->AfterGetRecords = [this](TObject* sender, Variant& data) { quitar_mensaje(sender, data); };
            auto manejo = [this](TDataSet* ds, EDatabaseError& e, TDataAction& action) {
                ManejarClientError(ds, e, action);
            };
            // Delete, edit and post errors share one handler.
            cds->OnDeleteError = manejo;
            cds->OnEditError = manejo;
            cds->OnPostError = manejo;
        }
    }
}

// --- settings ----------------------------------------------------------------------

void Tfdm::cargue_configuracion() {
    // A second company choice reads the new company's settings.
    CConfiguracion->Close();
    CConfiguracion->Open();
    // BusqueConfiguracion then finds rows in it by three columns with Locate.
    CConfiguracion->Last();
}

bool Tfdm::BusqueConfiguracion(const std::string& modulo_conf, const std::string& categoria,
                               const std::string& propiedad, std::string& valor) {
    valor.clear();
    // A closed configuration dataset, as before any company is connected, gives false and an empty
    // value rather than an error.
    if (!CConfiguracion->Active()) return false;
    if (!CConfiguracion->Locate("CONF_MODULO;CONF_CATEGORIA;CONF_PROPIEDAD",
                                VarArrayOf({modulo_conf, categoria, propiedad}), {}))
        return false;
    valor = CConfiguracion->FieldByName("CONF_VALOR")->AsString();
    return true;
}

std::string Tfdm::configuracion(const std::string& modulo_conf, const std::string& categoria,
                                const std::string& propiedad) {
    std::string valor;
    if (!BusqueConfiguracion(modulo_conf, categoria, propiedad, valor))
        muestre_error("No se encontró la configuración " + propiedad);
    return valor;
}

void Tfdm::nombre_impresora(const std::string& nombre, std::string& impresora) {
    // The result is dropped: impresora keeps its value when the map cannot be read and is left
    // empty when no line names `nombre`.
    lea_impresora(archivo_aplicacion("impresoras.cfg"), nombre, impresora);
}

void Tfdm::numero_a_letras(Currency monto, std::string& texto) {
    // Each of the three settings is looked up on its own, so each missing one is reported
    // separately.
    std::string moneda = configuracion("GENERAL", "GENERAL", "NOMBRE DE LA MONEDA A USAR EN LOS MONTOS EN LETRAS");
    std::string fraccion = configuracion("GENERAL", "GENERAL", "FRACCION DE MONEDA EN MONTOS EN LETRAS");
    std::string final_texto = configuracion("GENERAL", "GENERAL", "FINAL DE LA CADENA DE MONTOS EN LETRAS");
    texto = app::numero_a_letras(monto, moneda, fraccion, final_texto);
}

// --- login ---------------------------------------------------------------------------

void Tfdm::conecte_general(const std::string& servidor, const std::string& usuario_tecleado, const std::string& clave) {
    // Example: server "srv" gives the database "srv/datos/general.fdb".
    Conecte(ConGeneral, servidor + "/datos/general.fdb", usuario_tecleado, clave);
}

bool Tfdm::busque_usuario(const std::string& usuario_tecleado, std::string& nombre, bool& administrador) {
    abra(CAcceso,
         "select usua_nombre, usua_admin from usuario where usua_cod = " + sql_texto(AnsiUpperCase(usuario_tecleado)));
    bool hay = !CAcceso->IsEmpty();
    if (hay) {
        nombre = CAcceso->Fields()[0]->AsString();
        // Only an exact "S" marks an administrator; any other value, a lower-case "s" included,
        // means not.
        administrador = CAcceso->Fields()[1]->AsString() == "S";
    }
    // Closing after the read leaves CAcceso ready for the next lookup.
    CAcceso->Close();
    return hay;
}

std::string Tfdm::nombre_compania(const std::string& compania) {
    abra(CAcceso, "select com_nombre from compania where comp_cod = " + sql_texto(compania));
    // A missing company gives an empty name.
    std::string nombre = CAcceso->IsEmpty() ? std::string() : CAcceso->Fields()[0]->AsString();
    CAcceso->Close();
    return nombre;
}

void Tfdm::conecte_compania(const std::string& servidor, const std::string& compania_tecleada,
                            const std::string& usuario_tecleado, const std::string& clave) {
    // The server compares codes without their trailing blanks, so "001 " finds
    // company 001; its folder is named without them.
    const std::string compania = TrimRight(compania_tecleada);
    CCompania->Close();
    CCompania->Open();
    // Locate only positions CCompania and what DCompania shows; the company database is connected
    // whether or not the code was found.
    CCompania->Locate("COMP_COD", compania, {});
    // Example: server "srv" and company "001 " give "srv/datos/001/tallyvo.fdb".
    Conecte(Tallyvo, servidor + "/datos/" + compania + "/tallyvo.fdb", usuario_tecleado, clave);
    // Settings are read only once the company database is open, since CConfiguracion runs on
    // Tallyvo.
    cargue_configuracion();
    // The setting is multiplied by 1000: a value of 30 gives 30000.
    duracion_busquedas = StrToInt(configuracion("GENERAL", "GENERAL", "DURACION DE LAS BUSQUEDAS")) * 1000;
    std::string existencias =
        TrimRight(configuracion("INVENTARIO", "EXISTENCIAS", "CODIGO COMPAÑIA CONSULTA EXISTENCIAS"));
    // The stock company is connected only when the company connection is up, a stock company code
    // is set and the articles module exists.
    if (Tallyvo->Connected() && !existencias.empty() && fdmArt)
        Conecte(fdmArt->Compania2, servidor + "/datos/" + existencias + "/tallyvo.fdb", usuario_tecleado, clave);
}

bool Tfdm::busque_usuario_compania(const std::string& usuario_tecleado, int& sucursal_usuario) {
    abra(CAccesous, "select * from usuario where user_cod = " + sql_texto(AnsiUpperCase(usuario_tecleado)));
    bool hay = !CAccesous->IsEmpty();
    // With no row, sucursal_usuario keeps the value it had.
    if (hay) sucursal_usuario = CAccesous->FieldByName("SUCU_ID")->AsInteger();
    CAccesous->Close();
    return hay;
}

void Tfdm::registre_ingreso(const std::string& usuario_tecleado, const std::string& nombre, TDateTime fecha_trabajo) {
    nombre_usuario = nombre;
    // usuario is kept upper-cased, the form usuario_administrador sends back to the database.
    usuario = AnsiUpperCase(usuario_tecleado);
    fecha = DateToStr(fecha_trabajo);
    // The audit row goes through CBorrar on the company connection, so conecte_compania must have
    // run first.
    ejecute(CBorrar, "INSERT INTO AUDITORIA(TIDO_COD, AUDI_IDDOC, AUDI_OPER, AUDI_COD) VALUES (131, 0, 'I', " +
                         sql_texto(usuario) + ")");
}

bool Tfdm::usuario_administrador() {
    abra(CAcceso, "select usua_admin from usuario where usua_cod = " + sql_texto(usuario));
    // A user without a row counts as no administrator.
    bool admin = !CAcceso->IsEmpty() && CAcceso->Fields()[0]->AsString() == "S";
    CAcceso->Close();
    return admin;
}

} // namespace tv::app
