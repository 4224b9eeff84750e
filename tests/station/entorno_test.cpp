// The login window when the machine around the station fails it: the disk of
// the embedded engine's lock folder full, the Firebird client library missing,
// a server list that is a pipe. Each is told in Spanish, and the login window
// stays open for another try. What a test process cannot undo (the client
// loaded, the lock folder chosen) runs in a process of its own.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "app/data/dm.h"
#include "app/windows/acceso.h"
#include "app/windows/principal.h"
#include "core/registry.h"
#include "estacion.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/ui/application.h"
#include "framework/ui/bitbtn.h"
#include "framework/ui/stdctrls/combobox.h"
#include "framework/ui/stdctrls/edit.h"
#include "platform/backend/headless.h"
#include "platform/window/input.h"
#include "tests/support/childrun.h"
#include "tests/support/hangguard.h"
#include "tests/support/tempdir.h"

using namespace tv;
using namespace tv::app;
using namespace tv::win;

namespace {

class Entorno : public estacion::EstacionTest {};

} // namespace

// The lock folder the station chose (under XDG_RUNTIME_DIR) is on a disk with
// no room: the engine would map its lock files there and end the station by
// SIGBUS. The station tells which folder's disk is full; once there is room,
// leaving the password again logs in.
TEST_F(Entorno, AFullDiskUnderTheEnginesLockFolderIsToldAndTheLoginGoesOn) {
    if (!tvtest::InChildRun()) {
        if (const std::string why = tvtest::WhyNoOwnMounts(); !why.empty()) GTEST_SKIP() << why;
        tvtest::TempDir disco;
        tvtest::ChildOptions opciones;
        opciones.env = {"FIREBIRD_LOCK", "XDG_RUNTIME_DIR=" + disco.path().string()};
        opciones.tmpfs = disco.path().string();
        opciones.tmpfsBytes = 16 << 20;
        const tvtest::ChildRun hijo = tvtest::RunTestInChild(opciones);
        if (!hijo.started) GTEST_SKIP() << hijo.Describe();
        EXPECT_TRUE(hijo.Passed()) << hijo.Describe();
        return;
    }
    const std::string run = std::getenv("XDG_RUNTIME_DIR");
    const std::string bloqueos = run + "/tallyvo/firebird";
    std::filesystem::create_directories(bloqueos);
    std::filesystem::permissions(bloqueos, std::filesystem::perms::owner_all);
    tvtest::FillFileSystem(run + "/relleno");

    Tfacceso* f = AbraAcceso();
    TecleeIngreso("CAJERO", "cajero");
    const std::vector<std::string> dichos_lleno = Dichos();
    ASSERT_EQ(dichos_lleno.size(), 1u) << ::testing::PrintToString(dichos_lleno);
    const std::string& dicho = dichos_lleno[0];
    const std::string inicio = "El disco de la carpeta de trabajo de la base de datos, " + bloqueos + ", está lleno: ";
    const std::string fin = "Libere espacio en ese disco y vuelva a intentar.";
    EXPECT_EQ(dicho.rfind(inicio, 0), 0u) << dicho;
    EXPECT_EQ(dicho.substr(dicho.size() - std::min(dicho.size(), fin.size())), fin) << dicho;
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(fdm->ConGeneral->Connected());
    EXPECT_EQ(f->TUsuario->Text(), "CAJERO");
    EXPECT_NE(Lea("ERRORES.TXT").find(inicio), std::string::npos) << Lea("ERRORES.TXT");

    // Room again: back to the password and out of it once more.
    std::filesystem::remove(run + "/relleno");
    dichos.clear();
    QueueKey(VK_TAB, true);
    QueueKey(VK_TAB);
    Application->ProcessMessages();
    EXPECT_EQ(Dichos(), std::vector<std::string>{});
    EXPECT_EQ(f->TNomUsr->Text(), "Juan Pérez Cajero");
    QueueText("001");
    QueueKey(VK_TAB);
    Application->ProcessMessages();
    EXPECT_EQ(Dichos(), std::vector<std::string>{});
    EXPECT_TRUE(f->BitBtn1->Enabled());
    LibereAcceso(f);
}

// Without the client library (an empty file found first in its place) the
// box says which Debian package to install; the loader's own words go to
// the error log.
TEST_F(Entorno, WithoutTheClientLibraryTheBoxNamesThePackageToInstall) {
    if (!tvtest::InChildRun()) {
        tvtest::TempDir sin_cliente;
        std::ofstream(sin_cliente.file("libfbclient.so.2")).close();
        tvtest::ChildOptions opciones;
        opciones.env = {"LD_LIBRARY_PATH=" + sin_cliente.path().string()};
        const tvtest::ChildRun hijo = tvtest::RunTestInChild(opciones);
        EXPECT_TRUE(hijo.Passed()) << hijo.Describe();
        return;
    }
    Tfacceso* f = AbraAcceso();
    TecleeIngreso("CAJERO", "cajero");
    EXPECT_EQ(Dichos(), std::vector<std::string>{"No se pudo cargar la biblioteca cliente de Firebird "
                                                 "(libfbclient.so.2). Instale el paquete libfbclient2 (sudo apt "
                                                 "install libfbclient2) y vuelva a intentar."});
    EXPECT_TRUE(f->Visible());
    const std::string bitacora = Lea("ERRORES.TXT");
    EXPECT_NE(bitacora.find("Instale el paquete libfbclient2"), std::string::npos) << bitacora;
    EXPECT_NE(bitacora.find("libfbclient.so.2: file too short"), std::string::npos) << bitacora;
    LibereAcceso(f);
}

// A server list that is a pipe would hold the login window's creation until
// someone wrote into it.
TEST_F(Entorno, AServerListThatIsAPipeIsRefusedAndTheLoginOpens) {
    const std::string ruta = ArchivoAplicacion("SERVIDORES.cfg");
    std::filesystem::remove(ruta);
    ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0);
    Tfacceso* f = nullptr;
    {
        tvtest::HangGuard guardia("abrir la ventana de ingreso con SERVIDORES.cfg como tubería");
        f = AbraAcceso();
    }
    EXPECT_EQ(Dichos(), std::vector<std::string>{"El archivo " + ruta +
                                                 " es una tubería, no un archivo con una lista de servidores; no se "
                                                 "leyó."});
    EXPECT_EQ(f->Servidor->Items()->Count(), 0);
    EXPECT_TRUE(f->Visible());
    LibereAcceso(f);
}

// A settings store that is no settings file (a folder, a pipe, a device, a
// gigabyte left by a disk error) is told at once and in Spanish, whatever
// language the machine names, and the login window opens.
TEST_F(Entorno, AStoreThatIsNoSettingsFileIsToldInSpanishAndTheLoginOpens) {
    const std::string store = TRegistry::StorageFolder() + "/HKEY_LOCAL_MACHINE.reg";
    std::stringstream whole;
    whole << std::ifstream(store).rdbuf();
    struct Caso {
        const char* nombre;
        std::function<void()> cree;
        std::string razon;
    };
    const Caso casos[] = {
        {"una carpeta", [&] { std::filesystem::create_directory(store); }, "es una carpeta"},
        {"una tubería", [&] { ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0); }, "es una tubería"},
        {"un enlace a /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", store); }, "es un dispositivo"},
        {"un gigabyte",
         [&] {
             std::ofstream(store) << "[K]\n";
             ASSERT_EQ(::truncate(store.c_str(), off_t(1) << 30), 0);
         },
         "tiene 1073741824 bytes, más de los 10485760 que puede tener un archivo de configuración"},
    };
    for (const char* idioma : estacion::kIdiomas) {
        SCOPED_TRACE(idioma);
        estacion::UnidadesEnIdioma unidades(idioma);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nombre);
            std::filesystem::remove_all(store);
            caso.cree();
            dichos.clear();
            Tfacceso* f = nullptr;
            {
                tvtest::HangGuard guardia(std::string("abrir la ventana de ingreso con un almacén que es ") +
                                          caso.nombre);
                f = AbraAcceso();
            }
            EXPECT_TRUE(f->Visible());
            EXPECT_EQ(f->Servidor->Items()->Count(), 0);
            LibereAcceso(f);
            ASSERT_EQ(Dichos(), std::vector<std::string>{"No se pudo leer " + store + " (" + caso.razon +
                                                         ")\n\nEl archivo se dejó como estaba. Corríjalo, o apártelo "
                                                         "y nombre de nuevo la carpeta de la aplicación: "
                                                         "create_demo_db <carpeta> --registrar (vea "
                                                         "/usr/share/doc/tallyvo/administration.md)."});
        }
    }
    std::filesystem::remove_all(store);
    std::ofstream(store) << whole.str();
}
