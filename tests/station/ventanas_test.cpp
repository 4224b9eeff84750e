// The small windows: the serial-device configuration (F4 cash drawer, F7
// scale), the closing and returns password, the about box and where child
// windows place themselves.
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "app/data/dm.h"
#include "app/windows/acercade.h"
#include "app/windows/clave.h"
#include "app/windows/configuracion.h"
#include "app/windows/principal.h"
#include "core/exceptions.h"
#include "core/resources.h"
#include "estacion.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "framework/ui/application.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/graphiccontrols.h"
#include "framework/ui/screen.h"
#include "framework/ui/stdctrls/edit.h"
#include "i18n/gnugettext.h"
#include "platform/backend/headless.h"
#include "platform/window/input.h"
#include "platform/window/timer.h"
#include "serial/comcombobox.h"
#include "serial/comerror.h"
#include "serial/comport.h"
#include "serial/comsetup.h"
#include "serial/comsetupform.h"
#include "tests/support/hangguard.h"

using namespace tv;
using namespace tv::app;
using namespace tv::win;

namespace {

// Each test opens its windows over fprincipal; abiertos counts how many times the port setup's
// modal hook ran, so a test can tell whether a key opened the dialog at all, not just what it
// stored.
class Ventanas : public estacion::EstacionTest {
protected:
    // TComSetupData::OnShowModal is static and the view factory is set process-wide, so both are
    // reset before the base teardown; otherwise a hook or the real view set by one test would
    // still be in place for the next.
    void TearDown() override {
        TComSetupData::OnShowModal = nullptr;
        SetComSetupViewFactory(nullptr);
        EstacionTest::TearDown();
    }
    // Shows the configuration window owned by the main window and runs pending messages, so it is
    // on screen and receives F4 and F7 before the caller presses them.
    Tfconfigura* AbraConfiguracion() {
        Tfconfigura* f = NewForm<Tfconfigura>(fprincipal);
        f->Show();
        Application->ProcessMessages();
        return f;
    }
    // Tells whether a settings file was written at all, which the tests need apart from what it
    // holds.
    bool Existe(const std::string& archivo) const { return std::filesystem::exists(ArchivoAplicacion(archivo)); }

    int abiertos = 0;
};

TEST_F(Ventanas, F4AndF7StoreThePortSettingsOnlyWhenConfirmed) {
    Tfconfigura* f = AbraConfiguracion();
    // The hook stands in for the dialog: it picks 19200 in the speed list, calls Change so the
    // pick takes effect as a user's would, and returns false, which counts as Cancel.
    TComSetupData::OnShowModal = [this](TComSetupData& d) {
        ++abiertos;
        d.Combo(2).SetText("19200");
        d.Combo(2).Change();
        return false; // Cancel
    };
    PressKey(VK_F4);
    EXPECT_EQ(abiertos, 1);
    EXPECT_FALSE(Existe("cnfptocaj.ini"));
    // A cancelled dialog writes nothing back, so the port keeps its prior 9600.
    EXPECT_EQ(f->ComPort1->BaudRate(), br9600);

    TComSetupData::OnShowModal = [this](TComSetupData& d) {
        ++abiertos;
        d.Combo(2).SetText("19200");
        d.Combo(2).Change();
        return true;
    };
    PressKey(VK_F4);
    ASSERT_TRUE(Existe("cnfptocaj.ini"));
    EXPECT_NE(Lea("cnfptocaj.ini").find("19200"), std::string::npos) << Lea("cnfptocaj.ini");
    // Only F4 writes the cash drawer's file; the scale's file appears only after F7.
    EXPECT_FALSE(Existe("cnfptobal.ini"));

    // The scale's dialog starts from what the cash drawer's chose.
    std::string inicial;
    // Captures by reference to record the speed the scale's dialog opens with, before anything is
    // changed.
    TComSetupData::OnShowModal = [&](TComSetupData& d) {
        inicial = d.Combo(2).Text();
        return true;
    };
    PressKey(VK_F7);
    EXPECT_EQ(inicial, "19200");
    EXPECT_TRUE(Existe("cnfptobal.ini"));
    f->Close();
    Application->ProcessMessages();
}

TEST_F(Ventanas, ThePortSetupStoresThePortItsBoxShows) {
    // With the real view installed, F4 opens an actual TComSetupFrm, which the script step below
    // finds among the screen's forms and drives by keys.
    SetComSetupViewFactory(&NewComSetupView);
    Tfconfigura* f = AbraConfiguracion();
    struct Caso {
        std::string puerto;
        bool presente;
    };
    // The window's own "COM1", shown under the device it names when the
    // machine has it; a port the machine lacks.
    for (const Caso& c : {Caso{"COM1", true}, Caso{"/dev/tallyvo-ausente", false}}) {
        SCOPED_TRACE(c.puerto);
        f->ComPort1->SetPort(c.puerto);
        std::string mostrado = "?";
        // The step runs while the dialog is modal: it records the port list's text, moves the
        // speed list down until it reads 19200, and accepts with Enter.
        ScriptStep([&] {
            TComSetupFrm* setup = nullptr;
            for (int i = 0; i < Screen->FormCount() && !setup; ++i)
                if (auto* s = dynamic_cast<TComSetupFrm*>(Screen->Forms(i)); s && s->Visible()) setup = s;
            ASSERT_NE(setup, nullptr);
            mostrado = setup->Combo(1)->Text();
            TComComboBox* velocidad = setup->Combo(2);
            velocidad->SetFocus();
            Application->ProcessMessages();
            while (velocidad->Text() != "19200") PressKey(VK_DOWN);
            PressKey(VK_RETURN); // "Aceptar", the default button
        });
        PressKey(VK_F4);
        // No step left pending shows the dialog did open and the step ran.
        EXPECT_EQ(PendingScriptSteps(), 0u);
        // A port the machine lacks is shown as an empty box; for COM1 the shown name depends on
        // the machine, so the checks below compare against mostrado rather than a fixed name.
        if (!c.presente) {
            EXPECT_EQ(mostrado, "");
        }
        const std::string ini = Lea("cnfptocaj.ini");
        EXPECT_NE(ini.find("BaudRate=19200"), std::string::npos) << ini;
        // The trailing newline makes the match the whole value, so a port name that only begins
        // with mostrado does not pass.
        EXPECT_NE(ini.find("Port=" + mostrado + "\n"), std::string::npos) << ini;
        EXPECT_EQ(f->ComPort1->Port(), mostrado);
    }
    f->Close();
    Application->ProcessMessages();
}

// Whatever language the machine names, the port setup's lists read Spanish;
// what the cashier picks there is stored under the port's own names.
TEST_F(Ventanas, ThePortSetupsListsReadSpanishUnderAnyLanguage) {
    SetComSetupViewFactory(&NewComSetupView);
    for (const char* idioma : estacion::kIdiomas) {
        SCOPED_TRACE(idioma);
        // unidades holds the language for this iteration only, so each language is set up and
        // dropped in turn.
        estacion::UnidadesEnIdioma unidades(idioma);
        Tfconfigura* f = AbraConfiguracion();
        // Odd parity is set first so the dialog must show "Impar" as current, and the change to
        // "Ninguno" proves the pick was stored.
        f->ComPort1->Parity()->SetBits(prOdd);
        std::vector<std::string> paridades, flujos;
        ScriptStep([&] {
            TComSetupFrm* setup = nullptr;
            for (int i = 0; i < Screen->FormCount() && !setup; ++i)
                if (auto* s = dynamic_cast<TComSetupFrm*>(Screen->Forms(i)); s && s->Visible()) setup = s;
            ASSERT_NE(setup, nullptr);
            // Combo 5 holds the parity choices and combo 6 the flow control choices, read here as
            // shown before any key is pressed.
            for (int i = 0; i < setup->Combo(5)->Items()->Count(); ++i)
                paridades.push_back(setup->Combo(5)->Items()->Strings(i));
            for (int i = 0; i < setup->Combo(6)->Items()->Count(); ++i)
                flujos.push_back(setup->Combo(6)->Items()->Strings(i));
            EXPECT_EQ(setup->Combo(5)->Text(), "Impar");
            // The hand picks "Ninguno" in both lists.
            for (TComComboBox* lista : {setup->Combo(5), setup->Combo(6)}) {
                lista->SetFocus();
                Application->ProcessMessages();
                PressKey(VK_HOME);
                // From Home, "Ninguno" is 0 presses away in the parity list and 2 in the flow
                // list; five presses covers the longer list, so the loop stops even if the entry
                // were absent.
                for (int i = 0; i < 5 && lista->Text() != "Ninguno"; ++i) PressKey(VK_DOWN);
            }
            PressKey(VK_RETURN); // "Aceptar", the default button
        });
        PressKey(VK_F4);
        EXPECT_EQ(PendingScriptSteps(), 0u);
        EXPECT_EQ(paridades, (std::vector<std::string>{"Ninguno", "Impar", "Par", "Marca", "Espacio"}));
        EXPECT_EQ(flujos, (std::vector<std::string>{"Hardware", "Software", "Ninguno", "Personalizado"}));
        EXPECT_EQ(f->ComPort1->Parity()->Bits(), prNone);
        EXPECT_EQ(f->ComPort1->FlowControl()->FlowControl(), fcNone);
        const std::string ini = Lea("cnfptocaj.ini");
        EXPECT_NE(ini.find("Parity=None\n"), std::string::npos) << ini;
        EXPECT_NE(ini.find("FlowControl=None\n"), std::string::npos) << ini;
        f->Close();
        Application->ProcessMessages();
        // Removing the file means the next language's checks read only what that language's
        // confirmation wrote.
        std::filesystem::remove(ArchivoAplicacion("cnfptocaj.ini"));
    }
}

// Whatever language the machine names, the dataset layer's errors reach the
// cashier in Spanish, and those the central handler words itself still get
// its words.
TEST_F(Ventanas, TheDataLayersErrorsReadSpanishUnderAnyLanguage) {
    fdm->conecte_general(servidor, "SYSDBA", "x");
    fdm->conecte_compania(servidor, "001", "SYSDBA", "x");
    for (const char* idioma : estacion::kIdiomas) {
        SCOPED_TRACE(idioma);
        estacion::UnidadesEnIdioma unidades(idioma);
        TClientDataSet c;
        c.SetName("CPrecios");
        c.FieldDefs().Add("NOMBRE", ftString, 20, true);
        c.FieldDefs().Add("PRECIO", ftFloat, 0, false);
        c.CreateDataSet();
        // Post errors go to fdm's client error handler, as the station's datasets do.
        c.OnPostError = [](TDataSet* ds, EDatabaseError& e, TDataAction& a) { fdm->ManejarClientError(ds, e, a); };
        c.Append();
        dichos.clear();
        try {
            // A word in a float field throws; the catch hands it to the central handler, which
            // prefixes its own wording.
            c.FieldByName("PRECIO")->SetAsString("doce");
        } catch (Exception& e) {
            fdm->ENoManejada(nullptr, e);
        }
        EXPECT_EQ(Dichos(),
                  std::vector<std::string>{
                      "Se presento el siguiente error: 'doce' no es un número válido para el campo 'PRECIO'"});
        dichos.clear();
        // With NOMBRE required and empty, Post throws; the handler words the box itself and also
        // puts the dataset's own message in the status bar.
        EXPECT_ANY_THROW(c.Post());
        EXPECT_EQ(Dichos(), std::vector<std::string>{"Los campos NOMBRE,  son obligatorios."});
        EXPECT_EQ(fprincipal->TextoBarra(), "Advertencia: CPrecios: El campo 'NOMBRE' debe tener un valor");
        c.Cancel();
    }
}

// Each press sets one modifier flag; none may open the dialog or write the drawer's file.
TEST_F(Ventanas, FunctionKeysWithAModifierDoNothing) {
    AbraConfiguracion();
    TComSetupData::OnShowModal = [this](TComSetupData&) {
        ++abiertos;
        return true;
    };
    PressKey(VK_F4, true);
    PressKey(VK_F7, false, true);
    PressKey(VK_F4, false, false, true);
    EXPECT_EQ(abiertos, 0);
    EXPECT_FALSE(Existe("cnfptocaj.ini"));
}

TEST_F(Ventanas, ChildWindowsPlaceThemselvesOverTheMainWindow) {
    fprincipal->SetBounds(0, 0, 1000, 700);
    const int ch = fprincipal->ClientHeight(), cw = fprincipal->ClientWidth();
    Tfacercade* a = NewForm<Tfacercade>(fprincipal);
    EXPECT_EQ(a->Height(), 205);
    EXPECT_EQ(a->Width(), 296);
    // The expected position is plain arithmetic on the client area: a client height of 600 would
    // give (600 - 205 - 120 + 1) / 2 = 138.
    EXPECT_EQ(a->Top(), (ch - 205 - 120 + 1) / 2);
    EXPECT_EQ(a->Left(), (cw - 296 - 125 + 1) / 2);
    a->Show();
    a->Close();
    Application->ProcessMessages();

    Tfconfigura* c = NewForm<Tfconfigura>(fprincipal);
    EXPECT_EQ(c->Height(), 110);
    EXPECT_EQ(c->Width(), 213);
    // The configuration window is checked for size only and freed without being shown.
    c->Free();
}

// Each picture must be loaded and exactly as large as its control, so none is stretched or
// cropped.
TEST_F(Ventanas, TheMainWindowAndTheAboutBoxShowTheirPictures) {
    Tfacercade* a = NewForm<Tfacercade>(fprincipal);
    std::vector<TImage*> imagenes{fprincipal->Image1};
    for (const char* n : {"Image1", "Image2"}) imagenes.push_back(dynamic_cast<TImage*>(a->FindComponent(n)));
    for (TImage* i : imagenes) {
        ASSERT_NE(i, nullptr);
        SCOPED_TRACE(i->Owner()->Name() + "." + i->Name());
        ASSERT_NE(i->Picture()->Graphic(), nullptr);
        EXPECT_FALSE(i->Picture()->Graphic()->Empty());
        EXPECT_EQ(i->Picture()->Width(), i->Width());
        EXPECT_EQ(i->Picture()->Height(), i->Height());
    }
    a->Free();
}

// cierre picks both the stored setting and the window's mode; guardada is stored, tecleada is
// typed; mensaje is the one expected box, empty when none is expected.
struct CasoClave {
    bool cierre;
    std::string guardada, tecleada;
    bool autoriza;
    std::string mensaje;
};

TEST_F(Ventanas, TheClosingAndReturnsPasswords) {
    fdm->conecte_general(servidor, "SYSDBA", "x");
    fdm->conecte_compania(servidor, "001", "SYSDBA", "x");
    const std::string cierre = "CLAVE ADMINISTRADOR PARA GENERAR EL CIERRE FACTURACION DEL POS";
    const std::string devol = "CLAVE ADMINISTRADOR PARA AUTORIZAR DEVOLUCIONES EN EL POS";
    const std::string mal_cierre = "La clave de cierre proporcionada es incorrecta. Consulte son su administrador.";
    const std::string mal_devol = "La clave de devoluciones es incorrecta. Consulte son su administrador.";
    // The comparison is case-sensitive: "CIERRE" does not match a stored "cierre".
    const CasoClave casos[] = {
        {true, "cierre", "cierre", true, ""},
        {true, "cierre", "CIERRE", false, mal_cierre},
        {false, "devolucion", "devolucion", true, ""},
        {false, "devolucion", "cierre", false, mal_devol},
        // An empty setting authorises nothing, not even an empty password.
        {true, "", "", false, mal_cierre},
    };
    for (const CasoClave& c : casos) {
        SCOPED_TRACE(c.tecleada + (c.cierre ? " (cierre)" : " (devoluciones)"));
        // The setting is changed in the database and then reloaded, since the window reads the
        // loaded configuration, not the table.
        Sql("update configuracion set conf_valor = '" + c.guardada + "' where conf_propiedad = '" +
            (c.cierre ? cierre : devol) + "'");
        fdm->cargue_configuracion();
        fprincipal->modo_cierre = c.cierre;
        dichos.clear();
        bool autorizado = false;
        ScriptStep([&] {
            TypeText(c.tecleada);
            PressKey(VK_F2);
        });
        // A refused password leaves the password window open, so a second step presses Escape to
        // let autorizacion_cierre return.
        if (!c.autoriza) ScriptStep([] { PressKey(VK_ESCAPE); });
        autorizado = fprincipal->autorizacion_cierre();
        EXPECT_EQ(autorizado, c.autoriza);
        if (c.mensaje.empty())
            EXPECT_EQ(Dichos(), std::vector<std::string>{});
        else
            EXPECT_EQ(Dichos(), std::vector<std::string>{c.mensaje});
    }
}

TEST_F(Ventanas, AStoredFormWithARenamedComponentIsNotRead) {
    // The password box's definition as it would stand after renaming its edit.
    static const std::string original(*FindResource("Tfclave.dfm"));
    static std::string renombrada = original;
    // 20 is the length of "object TClave: TEdit", so exactly that header is replaced.
    renombrada.replace(renombrada.find("object TClave: TEdit"), 20, "object TClave2: TEdit");
    RegisterResource("Tfclave.dfm", renombrada.data(), renombrada.size());
    std::string mensaje;
    try {
        delete NewForm<Tfclave>(fprincipal);
    } catch (const EReadError& e) {
        mensaje = e.Message();
    }
    // The shipped definition is registered back before the checks, so the form created below and
    // later tests read it.
    RegisterResource("Tfclave.dfm", original.data(), original.size());
    EXPECT_EQ(mensaje, "Class Tfclave has no field TClave2 on line 28");
    // The definition as shipped reads again, its edit in its field.
    auto* clave = NewForm<Tfclave>(fprincipal);
    EXPECT_EQ(clave->TClave, clave->FindComponent("TClave"));
    delete clave;
}

TEST_F(Ventanas, TheMainWindowsStatusBarShowsAndClearsWarnings) {
    fdm->mostrar_advertencia("sin existencias");
    EXPECT_EQ(fprincipal->TextoBarra(), "Advertencia: sin existencias");
    EXPECT_EQ(fprincipal->StatusBar1->Color(), clRed);
    // Advancing the test clock by 60000 ms lets Timer2 fire; it clears the text, restores the
    // colour and turns itself off.
    reloj->Advance(60000);
    Application->ProcessMessages();
    EXPECT_EQ(fprincipal->TextoBarra(), "");
    EXPECT_EQ(fprincipal->StatusBar1->Color(), clBtnFace);
    EXPECT_FALSE(fprincipal->Timer2->Enabled());
}

} // namespace

// A port settings file that is a pipe would hold the window until someone
// wrote into it, and one that is a device would take the settings for
// nothing: storing is refused, naming the file and why in Spanish whatever
// language the machine names, and the file stays as it was.
TEST_F(Ventanas, APortSettingsFileThatIsAPipeOrADeviceIsRefusedNamingIt) {
    const std::string ruta = ArchivoAplicacion("cnfptocaj.ini");
    struct Caso {
        const char* nombre;
        std::function<void()> cree;
        const char* razon;
        // es tests the mode from lstat, which does not follow links, so the link case checks that
        // the link itself is still there.
        bool (*es)(mode_t);
    };
    const Caso casos[] = {
        {"una tubería", [&] { ASSERT_EQ(::mkfifo(ruta.c_str(), 0600), 0); }, "es una tubería",
         [](mode_t m) { return S_ISFIFO(m); }},
        {"un enlace a /dev/null", [&] { std::filesystem::create_symlink("/dev/null", ruta); }, "es un dispositivo",
         [](mode_t m) { return S_ISLNK(m); }},
    };
    for (const char* idioma : estacion::kIdiomas) {
        SCOPED_TRACE(idioma);
        estacion::UnidadesEnIdioma unidades(idioma);
        // As the station starts the port's unit once it has found its catalogs.
        TranslateComErrorMessages([](const std::string& text) { return TranslateText(text); });
        // The setup's choices are confirmed without its window.
        SetComSetupViewFactory(nullptr);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nombre);
            // mkfifo and create_symlink both fail on an existing path, so whatever the previous
            // case or language left is removed first.
            std::filesystem::remove(ruta);
            caso.cree();
            Tfconfigura* f = AbraConfiguracion();
            TComSetupData::OnShowModal = [](TComSetupData&) { return true; };
            dichos.clear();
            {
                // The guard lives only around the F4 press and its processing, so it covers the
                // store and not the checks after it.
                tvtest::HangGuard guardia(std::string("guardar los ajustes del cajón en ") + caso.nombre);
                QueueKey(VK_F4);
                Application->ProcessMessages();
            }
            EXPECT_EQ(Dichos(), std::vector<std::string>{"Se presento el siguiente error: No se pudo guardar la "
                                                         "configuración: No se pudo leer " +
                                                         ruta + " (" + caso.razon + ")"});
            struct stat st {};
            ASSERT_EQ(::lstat(ruta.c_str(), &st), 0);
            // The file must still be the pipe or the link it was made as, showing storing did not
            // replace it.
            EXPECT_TRUE(caso.es(st.st_mode));
            f->Close();
            Application->ProcessMessages();
        }
    }
}
