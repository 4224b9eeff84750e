/*
 * Builds the station fixture and its helpers. SetUp gives the application directory a
 * SERVIDORES.cfg that names the test server. It then resets the headless desktop and its script,
 * installs a fake clock, registers units and windows, and starts the UI. Next it hooks message
 * boxes so their requests are recorded, and creates the data modules and windows in start-up
 * order. TearDown undoes this and drops the databases and the directory last. The helpers run SQL
 * through connections of their own, read application files, and drive the login window with queued
 * keys.
 */
#include "estacion.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/data/archivos.h"
#include "app/data/avisos.h"
#include "app/startup/arranque.h"
#include "app/startup/unidades.h"
#include "app/windows/acceso.h"
#include "app/windows/consprecios.h"
#include "app/windows/principal.h"
#include "app/windows/ventanas.h"
#include "core/formatsettings.h"
#include "core/registry.h"
#include "core/unitinit.h"
#include "framework/data/field.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/ui/application.h"
#include "framework/ui/stdctrls/edit.h"
#include "i18n/gnugettext.h"
#include "platform/backend/headless.h"
#include "platform/window/desktop.h"
#include "platform/window/input.h"
#include "platform/window/timer.h"

namespace estacion {

using namespace tv;
using namespace tv::app;

namespace {
// Each call opens a connection of its own rather than going through the station's data modules,
// and runs the statements in the order given.
void Ejecute(const std::string& base, const std::string& usuario, const std::string& clave,
             std::initializer_list<std::string> sentencias) {
    TSQLConnection c;
    c.Params().SetText("User_Name=" + usuario + "\nPassword=" + clave + "\n");
    c.Params().SetValues("Database", base);
    c.Open();
    for (const std::string& s : sentencias) c.ExecuteDirect(s);
}

} // namespace

// LANG is set to `lang` and LC_ALL, LC_MESSAGES and LANGUAGE get no value, so LANG alone names the
// language. The catalogs are bound after the units start.
UnidadesEnIdioma::UnidadesEnIdioma(const char* lang)
    : lang_("LANG", lang), all_("LC_ALL", nullptr), messages_("LC_MESSAGES", nullptr), language_("LANGUAGE", nullptr) {
    InitializeUnits();
    const std::string catalogos = std::string(TALLYVO_BINARY_DIR) + "/locale";
    DefaultInstance()->BindTextDomain("default", catalogos);
    DefaultInstance()->BindTextDomain("cport", catalogos);
}

UnidadesEnIdioma::~UnidadesEnIdioma() { FinalizeUnits(); }

void EstacionTest::SetUp() {
    aplicacion = std::make_unique<apptest::DirectorioAplicacion>();
    dbs = std::make_unique<tvtest::FirebirdDatabases>();
    servidor = dbs->ServerEntry();
    std::ofstream(aplicacion->Ruta("SERVIDORES.cfg")) << servidor << "\n";

    win::ResetDesktop();
    win::ClearScript();
    reloj = std::make_shared<win::FakeClock>(100000);
    win::SetClock(reloj);
    registre_unidades();
    registre_ventanas();
    InitializeUI();
    // The default person records every request and answers No to any box offering Yes, Ok
    // otherwise. Tests that need a Yes install a hook of their own.
    SetMessageHook([this](const TMessageRequest& r) {
        dichos.push_back(r);
        return r.buttons.Contains(mbYes) ? mrNo : mrOk;
    });
    SetBeepHook([] {});

    // As the program starts.
    Application->SetTitle("POS - Tallyvo 2009");
    cree_modulos_centrales(Application);
    conecte_aplicacion();
    Application->CreateForm(fprincipal);
    Application->CreateForm(fconsprecios);
    cree_modulos_negocio(Application);
}

void EstacionTest::TearDown() {
    // The UI is finalized before the hooks and the desktop are cleared, and the databases and
    // directory go last, after nothing left can use them.
    FinalizeUI();
    instale_presentador_avisos(nullptr);
    SetMessageHook({});
    SetBeepHook({});
    win::ClearScript();
    win::ResetDesktop();
    ResetFormatSettings();
    dbs.reset();
    aplicacion.reset();
}

std::string EstacionTest::Valor(const std::string& sql) {
    TSQLConnection c;
    c.Params().SetText("User_Name=SYSDBA\nPassword=x\n");
    c.Params().SetValues("Database", dbs->CompanyPath());
    return apptest::PrimeraFila(&c, sql);
}

void EstacionTest::Sql(const std::string& sql) { Ejecute(dbs->CompanyPath(), "SYSDBA", "x", {sql}); }

void EstacionTest::SqlGeneral(const std::string& sql) { Ejecute(dbs->GeneralPath(), "SYSDBA", "x", {sql}); }

std::string EstacionTest::ArchivoAplicacion(const std::string& nombre) const { return aplicacion->Ruta(nombre); }

std::string EstacionTest::Lea(const std::string& nombre) const {
    std::ifstream f(aplicacion->Ruta(nombre));
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Only the texts are kept. The buttons and the answers given are dropped.
std::vector<std::string> EstacionTest::Dichos() const {
    std::vector<std::string> t;
    for (const auto& d : dichos) t.push_back(d.text);
    return t;
}

Tfacceso* EstacionTest::AbraAcceso() {
    Tfacceso* f = NewForm<Tfacceso>(fprincipal);
    f->Show();
    // Messages are processed between showing the window and focusing its user box, so the window
    // is shown before the focus is set.
    Application->ProcessMessages();
    f->TUsuario->SetFocus();
    Application->ProcessMessages();
    return f;
}

void EstacionTest::TecleeIngreso(const std::string& usuario, const std::string& clave) {
    win::QueueText(usuario);
    win::QueueKey(win::VK_TAB);
    win::QueueText(clave);
    win::QueueKey(win::VK_TAB);
    // All queued keys run in this one pass, so each Tab's exit handler fires in typing order.
    Application->ProcessMessages();
}

void EstacionTest::LibereAcceso(Tfacceso* f) {
    f->Hide();
    // Messages from hiding the window are handled while it still exists, before it is freed.
    Application->ProcessMessages();
    f->Free();
}

} // namespace estacion
