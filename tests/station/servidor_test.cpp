// Logging in through the login window against the suite's own Firebird server
// on the loopback address (scripts/services/firebird.sh): the server checks the
// password, so a wrong one is refused in Spanish and the window stays for
// another try.
#include <fcntl.h>
#include <fstream>
#include <initializer_list>
#include <sys/file.h>

#include "app/data/dm.h"
#include "app/windows/acceso.h"
#include "app/windows/principal.h"
#include "core/descriptor.h"
#include "estacion.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/ui/application.h"
#include "framework/ui/bitbtn.h"
#include "framework/ui/dialogs.h"
#include "framework/ui/forms.h"
#include "framework/ui/stdctrls/combobox.h"
#include "framework/ui/stdctrls/edit.h"
#include "platform/backend/headless.h"
#include "platform/window/input.h"
#include "tests/support/suite_server.h"

using namespace tv;
using namespace tv::app;
using namespace tv::win;

namespace {

class Servidor : public estacion::EstacionTest {
protected:
    void SetUp() override {
        EstacionTest::SetUp();
        tvtest::SuiteServer suite;
        std::string why;
        ASSERT_TRUE(tvtest::FindSuiteServer(suite, why)) << why;
        remoto = suite.Entry(servidor);
        std::ofstream(ArchivoAplicacion("SERVIDORES.cfg")) << remoto << "\n";
        sysdba = suite.sysdba;
    }
    // A login window, shown afresh with no box said yet, whose user and
    // password are typed.
    Tfacceso* Ingrese(const std::string& usuario, const std::string& clave) {
        dichos.clear();
        Tfacceso* f = AbraAcceso();
        TecleeIngreso(usuario, clave);
        return f;
    }
    // Users of the server, each with the password 'añejo'. The server's users
    // are one list for the whole suite: tests that change them take turns (a
    // lock beside the server's state), or two changes of one user at once end
    // in an update conflict.
    void CreeUsuariosDelServidor(std::initializer_list<const char*> codigos) {
        Descriptor turno{open((tvtest::SuiteServerState() + "/usuarios.lock").c_str(), O_CREAT | O_RDWR, 0600)};
        ASSERT_GE(turno.fd, 0) << tvtest::SuiteServerState();
        ASSERT_EQ(flock(turno.fd, LOCK_EX), 0);
        TSQLConnection c;
        c.Params().SetText("User_Name=SYSDBA\nPassword=" + sysdba + "\n");
        c.Params().SetValues("Database", remoto + "/datos/general.fdb");
        c.Open();
        for (const char* u : codigos)
            c.ExecuteDirect(std::string("create or alter user \"") + u + "\" password 'añejo' using plugin Srp");
    }
    std::string remoto, sysdba;
};

// The person leaves the wrong password for the company box by Enter or by a
// click on it, and comes back to the password by Shift+Tab or by a click on it.
TEST_F(Servidor, AWrongPasswordIsRefusedAndThePasswordCanBeTypedAgainAtOnce) {
    struct Caso {
        bool sale_con_clic, vuelve_con_clic;
    };
    for (const Caso c : {Caso{false, false}, Caso{true, true}, Caso{true, false}, Caso{false, true}}) {
        SCOPED_TRACE(std::string(c.sale_con_clic ? "clic" : "Enter") + " a la compañía, " +
                     (c.vuelve_con_clic ? "clic" : "Shift+Tab") + " de vuelta");
        dichos.clear();
        // The boxes are shown, as on the desktop, and closed with Enter: the
        // focus they take and give back is part of the road.
        SetMessageHook([this](const TMessageRequest& r) {
            dichos.push_back(r);
            TCustomForm* caja = CreateMessageDialog(r.text, r.type, r.buttons);
            ScriptStep([] { QueueKey(VK_RETURN); });
            TModalResult m = caja->ShowModal();
            caja->Free();
            return m;
        });
        Tfacceso* f = NewForm<Tfacceso>(fprincipal);
        f->Show();
        Application->ProcessMessages();
        EXPECT_EQ(f->Servidor->Text(), remoto);
        auto pulse = [](TControl* control) {
            POINT p = control->ClientToScreen({control->Width() / 2, control->Height() / 2});
            Click(p.x, p.y);
            Application->ProcessMessages();
        };
        pulse(f->TUsuario);
        TypeText("CAJERO");
        PressKey(VK_RETURN);
        TypeText("equivocada");
        if (c.sale_con_clic)
            pulse(f->TCia);
        else
            PressKey(VK_RETURN);
        Application->ProcessMessages();
        EXPECT_EQ(Dichos(), std::vector<std::string>{"El nombre de Usuario o la clave son incorrectas."});
        EXPECT_EQ(f->TNomUsr->Text(), "");
        EXPECT_FALSE(f->BitBtn1->Enabled());
        EXPECT_NE(Lea("ERRORES.TXT").find("Your user name and password are not defined"), std::string::npos);

        // Back to the password with no box about the company, and the right one gets in.
        dichos.clear();
        if (c.vuelve_con_clic)
            pulse(f->TClave);
        else
            PressKey(VK_TAB, true);
        EXPECT_TRUE(f->TClave->Focused());
        EXPECT_EQ(Dichos(), std::vector<std::string>{});
        PressKey(VK_HOME);
        PressKey(VK_END, true);
        TypeText("cajero");
        PressKey(VK_RETURN);
        Application->ProcessMessages();
        EXPECT_EQ(Dichos(), std::vector<std::string>{});
        EXPECT_EQ(f->TNomUsr->Text(), "Juan Pérez Cajero");
        EXPECT_TRUE(f->TCia->Focused());
        TypeText("001");
        PressKey(VK_RETURN);
        Application->ProcessMessages();
        EXPECT_EQ(Dichos(), std::vector<std::string>{});
        EXPECT_TRUE(f->BitBtn1->Enabled());
        LibereAcceso(f);
    }
}

// The server checks a user code with ñ as it checks any other: MUÑOZ, held
// by the server and the general database, logs in; PEÑA, held by the server
// only, meets the login's own refusal; ÑANDÚ, held by neither, the server's.
TEST_F(Servidor, UserCodesWithLettersPastAsciiAreCheckedByTheServer) {
    CreeUsuariosDelServidor({"MUÑOZ", "PEÑA"});
    SqlGeneral("insert into usuario (usua_cod, usua_nombre) values ('MUÑOZ', 'Ana Muñoz')");
    Sql("insert into usuario (user_cod, user_nombre, sucu_id) values ('MUÑOZ', 'Ana Muñoz', 1)");
    struct Caso {
        const char* usuario;
        std::vector<std::string> dichos;
        const char* nombre;
    };
    const Caso casos[] = {
        {"MUÑOZ", {}, "Ana Muñoz"},
        {"PEÑA", {"El usuario no esta registrado en la compañia"}, ""},
        {"ÑANDÚ", {"El nombre de Usuario o la clave son incorrectas."}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        dichos.clear();
        Tfacceso* f = AbraAcceso();
        for (const char* texto : {c.usuario, "añejo", "001"}) {
            TypeText(texto);
            PressKey(VK_RETURN);
            Application->ProcessMessages();
        }
        EXPECT_EQ(Dichos(), c.dichos);
        EXPECT_EQ(f->TNomUsr->Text(), c.nombre);
        EXPECT_EQ(f->BitBtn1->Enabled(), c.dichos.empty());
        LibereAcceso(f);
    }
    EXPECT_EQ(Lea("ERRORES.TXT").find("international"), std::string::npos) << Lea("ERRORES.TXT");
}

} // namespace

// A user code past ASCII logs in whatever the case it is typed in, as
// "cajero" logs in as CAJERO: through the server, which checks the password,
// and through the embedded engine, which connects as the same user.
TEST_F(Servidor, UserCodesPastAsciiLogInWhateverTheirCase) {
    struct Usuario {
        const char *codigo, *nombre;
    };
    const Usuario usuarios[] = {{"MUÑOZ", "Ana Muñoz"}, {"PEÑA", "Luis Peña"}, {"JOSÉ", "José Ríos"}};
    CreeUsuariosDelServidor({usuarios[0].codigo, usuarios[1].codigo, usuarios[2].codigo});
    for (const Usuario& u : usuarios) {
        SqlGeneral(std::string("insert into usuario (usua_cod, usua_nombre) values ('") + u.codigo + "', '" + u.nombre +
                   "')");
        Sql(std::string("insert into usuario (user_cod, user_nombre, sucu_id) values ('") + u.codigo + "', '" +
            u.nombre + "', 1)");
    }
    struct Caso {
        const char* tecleado;
        const Usuario& usuario;
    };
    const Caso casos[] = {{"muñoz", usuarios[0]}, {"Muñoz", usuarios[0]}, {"MUÑOZ", usuarios[0]},
                          {"peña", usuarios[1]},  {"pEñA", usuarios[1]},  {"PEÑA", usuarios[1]},
                          {"josé", usuarios[2]},  {"José", usuarios[2]},  {"JOSÉ", usuarios[2]}};
    const std::string usuario_actual = "select current_user from rdb$database";
    for (const bool por_servidor : {true, false}) {
        std::ofstream(ArchivoAplicacion("SERVIDORES.cfg")) << (por_servidor ? remoto : servidor) << "\n";
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.tecleado) + (por_servidor ? " por el servidor" : " en el motor incluido"));
            Tfacceso* f = Ingrese(c.tecleado, "añejo");
            EXPECT_EQ(Dichos(), std::vector<std::string>{});
            EXPECT_EQ(f->TNomUsr->Text(), c.usuario.nombre);
            if (fdm->ConGeneral->Connected()) {
                EXPECT_EQ(apptest::PrimeraFila(fdm->ConGeneral, usuario_actual), c.usuario.codigo);
            }
            QueueText("001");
            QueueKey(VK_TAB);
            Application->ProcessMessages();
            EXPECT_EQ(Dichos(), std::vector<std::string>{});
            if (fdm->Tallyvo->Connected()) {
                EXPECT_EQ(apptest::PrimeraFila(fdm->Tallyvo, usuario_actual), c.usuario.codigo);
            }
            EXPECT_TRUE(f->BitBtn1->Enabled());
            QueueKey(VK_F2);
            Application->ProcessMessages();
            EXPECT_EQ(fdm->usuario, c.usuario.codigo);
            LibereAcceso(f);
        }
    }
}

// A scanned label or a pasted text in the user box: a code past 31 bytes as
// sent would stop the shop's server for every station. It is refused as a
// wrong user is, on both engines, and the next login works.
TEST_F(Servidor, AUserCodeTooLongForTheServerIsRefusedAsAWrongUser) {
    std::string enes;
    for (int i = 0; i < 16; ++i) enes += "ñ";
    struct Caso {
        std::string tecleado;
        bool cabe; // 31 bytes at most once upper-cased
    };
    const Caso casos[] = {
        {std::string(31, 'a'), true}, {std::string(32, 'a'), false}, {enes.substr(2) + "a", true}, {enes, false}};
    const std::vector<std::string> incorrectos{"El nombre de Usuario o la clave son incorrectas."};
    for (const bool por_servidor : {true, false}) {
        std::ofstream(ArchivoAplicacion("SERVIDORES.cfg")) << (por_servidor ? remoto : servidor) << "\n";
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.tecleado + (por_servidor ? " por el servidor" : " en el motor incluido"));
            Tfacceso* f = Ingrese(c.tecleado, "cajero");
            // The embedded engine checks no user: one that fits connects.
            EXPECT_EQ(Dichos(), c.cabe && !por_servidor ? std::vector<std::string>{} : incorrectos);
            EXPECT_EQ(f->TNomUsr->Text(), "");
            LibereAcceso(f);
        }
        Tfacceso* f = Ingrese("cajero", "cajero");
        EXPECT_EQ(Dichos(), std::vector<std::string>{});
        EXPECT_EQ(f->TNomUsr->Text(), "Juan Pérez Cajero");
        LibereAcceso(f);
    }
    // The log keeps the reason for whoever reads it.
    EXPECT_NE(Lea("ERRORES.TXT").find("Login name too long (32 characters, maximum allowed 31)"), std::string::npos)
        << Lea("ERRORES.TXT");
}
