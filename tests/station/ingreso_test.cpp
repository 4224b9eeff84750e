// The login window and the road of one login on the embedded demo databases:
// the general database when the password is left, the company when its code
// is left, F2 confirms with the audit row and the user context, the price
// query shows maximised, closing it ends the program.
#include <fstream>
#include <functional>
#include <iterator>

#include "app/data/dm.h"
#include "app/windows/acceso.h"
#include "app/windows/consprecios.h"
#include "app/windows/principal.h"
#include "core/exceptions.h"
#include "core/registry.h"
#include "editors/dbdatetimeedit.h"
#include "editors/dblookupcombobox.h"
#include "estacion.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/ui/application.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/bitbtn.h"
#include "framework/ui/graphiccontrols.h"
#include "framework/ui/screen.h"
#include "framework/ui/stdctrls/combobox.h"
#include "framework/ui/stdctrls/dbtext.h"
#include "framework/ui/stdctrls/edit.h"
#include "framework/ui/stdctrls/maskedit.h"
#include "pegado.h"
#include "platform/backend/headless.h"
#include "platform/controls/combobox.h"
#include "platform/controls/listbox.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/shapes.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/window.h"
#include "skin/skinmanager.h"
#include "skin/skinpanel.h"

using namespace tv;
using namespace tv::app;
using namespace tv::win;

namespace {

// Fixture on EstacionTest whose helpers reach the login window only through the application's
// message handling, so each key meets the same handlers that typed input would meet.
class Ingreso : public estacion::EstacionTest {
protected:
    // The login window shown (not modally) over the main window.
    Tfacceso* Abra() {
        // The main window owns the login window, so freeing the main window would take the login
        // window with it.
        Tfacceso* f = NewForm<Tfacceso>(fprincipal);
        f->Show();
        // The show is handled first; FormActivate is then called by hand so the window's
        // activation code has run before any test touches its boxes. The second ProcessMessages
        // handles whatever that code queues.
        Application->ProcessMessages();
        f->FormActivate(f);
        Application->ProcessMessages();
        return f;
    }
    // Types into the focused box and leaves it with Enter.
    static void Escriba(const std::string& texto) {
        TypeText(texto);
        // Enter is how the login leaves a box: the focus and the checks the tests below expect
        // both follow it.
        PressKey(VK_RETURN);
        Application->ProcessMessages();
    }
    // The three Escriba calls rely on each Enter moving the focus to the next box. If a box
    // refuses its value, the text meant for the next box lands in the refused one instead.
    void Ingrese(Tfacceso* f, const std::string& usuario, const std::string& clave, const std::string& cia) {
        f->TUsuario->SetFocus();
        Application->ProcessMessages();
        Escriba(usuario);
        Escriba(clave);
        Escriba(cia);
    }
};

// A settings store cut short: said once, in one box, and the login still
// opens, with no server to pick, for the user to close; the store is left as
// it was for the administrator.
TEST_F(Ingreso, ACutSettingsStoreIsSaidOnceAndTheLoginStillOpens) {
    // The registry's machine hive is kept as a text file in the storage folder; this test damages
    // that file.
    const std::string store = TRegistry::StorageFolder() + "/HKEY_LOCAL_MACHINE.reg";
    std::string whole;
    {
        std::ifstream in(store, std::ios::binary);
        // Reads the whole file in binary, so line endings are compared byte for byte afterwards.
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The cut needs a ']' to cut at. Without one the test stops here rather than writing an
    // unchanged file.
    ASSERT_NE(whole.find(']'), std::string::npos);
    // Everything from the first ']' onward is dropped, so the first section header is left
    // unterminated. For example, "[Soft]\r\nx=1" becomes "[Soft".
    const std::string cut = whole.substr(0, whole.find(']'));
    // The temporary stream is flushed and closed at the end of this statement, before the login
    // reads the file.
    std::ofstream(store, std::ios::binary) << cut;
    // Only what is said while the login opens may count toward the single report below.
    dichos.clear();
    Tfacceso* f = Abra();
    EXPECT_TRUE(f->Visible());
    // An unreadable store gives the server box no entries.
    EXPECT_EQ(f->Servidor->Items()->Count(), 0);
    int veces = 0;
    // Counts every occurrence of the path, including several inside one message. Two messages
    // naming it, or one message naming it twice, both give 2.
    for (const std::string& d : Dichos())
        for (std::size_t at = d.find(store); at != std::string::npos; at = d.find(store, at + 1)) ++veces;
    EXPECT_EQ(veces, 1) << ::testing::PrintToString(Dichos());
    std::ifstream in(store, std::ios::binary);
    // Reading the file again proves the login did not rewrite or repair the store.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), cut);
    LibereAcceso(f);
}

// The whole program runs under Application->Run. The scripted steps follow the order the login
// asks for input: user, Enter, password with Enter, company with Enter, then F2.
TEST_F(Ingreso, TheRoadOfOneLoginEndsWhenThePriceQueryCloses) {
    // The price query that exists at start is remembered, so a later step can tell a newly shown
    // one from it.
    Tfconsprecios* inicial = fconsprecios;
    bool vista = false, maximizada = false;
    std::string descripcion;
    ScriptStep([] { TypeText("CAJERO"); });
    ScriptStep([] { PressKey(VK_RETURN); });
    ScriptStep([] {
        TypeText("cajero");
        PressKey(VK_RETURN);
    });
    ScriptStep([] {
        TypeText("001");
        PressKey(VK_RETURN);
    });
    ScriptStep([] { PressKey(VK_F2); });
    // The checks are captured inside the step, while the price query is still up; after Run
    // returns it has been closed.
    ScriptStep([&] {
        vista = fconsprecios && fconsprecios != inicial && fconsprecios->Visible();
        maximizada = fconsprecios && fconsprecios->WindowState() == wsMaximized;
        TypeText("000001");
        PressKey(VK_RETURN);
    });
    ScriptStep([&] {
        // The description label is read before Close, because closing the price query ends the
        // program.
        descripcion = fconsprecios->Etiqueta("DES")->Caption();
        fconsprecios->Close();
    });
    // Run returns only once the application has terminated, which the closing step brings about.
    Application->Run();

    // An empty list means no message box appeared anywhere on the road.
    EXPECT_EQ(Dichos(), std::vector<std::string>{});
    EXPECT_TRUE(vista);
    EXPECT_TRUE(maximizada);
    EXPECT_FALSE(descripcion.empty());
    EXPECT_FALSE(inicial->Visible()); // the one created at start stays hidden
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(fdm->usuario, "CAJERO");
    EXPECT_EQ(fdm->nombre_usuario, "Juan Pérez Cajero");
    // Ten characters fits the yyyy/mm/dd form, for example "2026/12/09".
    EXPECT_EQ(fdm->fecha.size(), 10u);
    EXPECT_EQ(fprincipal->servidor, servidor);
    EXPECT_EQ(fprincipal->clave, "cajero");
    EXPECT_FALSE(fprincipal->lista_precios.empty());
    EXPECT_FALSE(fprincipal->administrador);
    EXPECT_FALSE(fprincipal->primera_activacion);
    EXPECT_EQ(fprincipal->EUsuario->Text(), "Juan Pérez Cajero");
    EXPECT_EQ(fprincipal->ECompania->Text(), "Supermercado La Economía");
    EXPECT_TRUE(fdm->ConGeneral->Connected());
    // Valor joins the four columns with '|'. Only one audit row can exist, since a single scalar
    // string is compared.
    EXPECT_EQ(Valor("select tido_cod, audi_iddoc, audi_oper, audi_cod from auditoria"), "131|0|I|CAJERO");
}

// Escape on the login, before anything is typed, ends the program with no user set.
TEST_F(Ingreso, EscapeAtTheLoginEndsTheProgram) {
    ScriptStep([] { PressKey(VK_ESCAPE); });
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(fdm->usuario.empty());
    // primera_activacion still being true shows the main window's first activation never
    // completed.
    EXPECT_TRUE(fprincipal->primera_activacion);
}

TEST_F(Ingreso, TheServerListComesFromTheApplicationDirectory) {
    // The file mixes CRLF and LF endings and has no final newline; all three names must still come
    // through.
    std::ofstream(ArchivoAplicacion("SERVIDORES.cfg")) << "uno\r\ndos\nlocalhost:/srv/tres";
    Tfacceso* f = Abra();
    ASSERT_EQ(f->Servidor->Items()->Count(), 3);
    EXPECT_EQ(f->Servidor->Items()->Strings(1), "dos");
    EXPECT_EQ(f->Servidor->Items()->Strings(2), "localhost:/srv/tres");
    // A drop-down list accepts no typed text, only a choice among the entries.
    EXPECT_EQ(f->Servidor->Style(), csDropDownList);
    // With no saved choice the first entry is shown.
    EXPECT_EQ(f->Servidor->Text(), "uno");
    f->Servidor->SetFocus();
    // The down arrow moves the focused closed list to the next entry.
    PressKey(VK_DOWN);
    EXPECT_EQ(f->Servidor->Text(), "dos");
    LibereAcceso(f);

    // A line with a NUL is left out, and the cashier is told.
    std::ofstream(ArchivoAplicacion("SERVIDORES.cfg"), std::ios::binary)
        << std::string("loc\0al:/srv/a\r\n", 15) << servidor << "\r\n";
    // The explicit length 15 keeps the embedded NUL, which a plain C string would cut off. The
    // file is written in binary, so only the second line, the fixture's own server, should
    // survive.
    f = Abra();
    ASSERT_EQ(f->Servidor->Items()->Count(), 1);
    EXPECT_EQ(f->Servidor->Text(), servidor);
    ASSERT_EQ(Dichos().size(), 1u);
    // rfind with position 0 is a starts-with test; the rest of the message names the file.
    EXPECT_EQ(Dichos()[0].rfind("Se omitió la línea 1 del archivo ", 0), 0u) << Dichos()[0];
    LibereAcceso(f);
    dichos.clear();

    // The open list is as tall as its entries, one entry included.
    for (const char* servidores : {"uno\r\n", "uno\r\ndos\r\ntres\r\n"}) {
        // One entry and three entries: a one-entry list must not be padded to a taller default.
        std::ofstream(ArchivoAplicacion("SERVIDORES.cfg")) << servidores;
        f = Abra();
        f->Servidor->SetFocus();
        // F4 opens the drop-down of the focused combo box.
        PressKey(VK_F4);
        COMBOBOXINFO ci{};
        // CB_GETCOMBOBOXINFO yields the handle of the list window, whose client area is then
        // measured.
        SendMessage(f->Servidor->Handle(), CB_GETCOMBOBOXINFO, 0, reinterpret_cast<LPARAM>(&ci));
        RECT lista{};
        GetClientRect(ci.hwndList, &lista);
        const int filas = f->Servidor->Items()->Count();
        // Height must be exactly rows times item height. For example, 3 entries at an item height
        // of 16 give 48, with no spare row.
        EXPECT_EQ(lista.bottom - lista.top, filas * int(SendMessage(ci.hwndList, LB_GETITEMHEIGHT, 0, 0)))
            << servidores;
        // Escape closes the open list before the window is freed.
        PressKey(VK_ESCAPE);
        LibereAcceso(f);
    }
}

TEST_F(Ingreso, EmptyUserPasswordOrCompanyAreAskedFor) {
    Tfacceso* f = Abra();
    // Starting in the password box with the user empty makes the login ask for the user and send
    // the focus back there.
    f->TClave->SetFocus();
    Application->ProcessMessages();
    PressKey(VK_RETURN);
    EXPECT_EQ(Dichos(), std::vector<std::string>{"Debe indicar antes el código del usuario."});
    EXPECT_TRUE(f->TUsuario->Focused());
    dichos.clear();
    // Escriba leaves the user box with Enter, so the next Enter is pressed on an empty password.
    Escriba("CAJERO");
    PressKey(VK_RETURN); // an empty password
    EXPECT_EQ(Dichos(), std::vector<std::string>{"La clave no puede ser vacía."});
    EXPECT_TRUE(f->TClave->Focused());
    dichos.clear();
    Escriba("cajero");
    PressKey(VK_RETURN); // an empty company
    EXPECT_EQ(Dichos(), std::vector<std::string>{"Debe indicar antes el código de la compañía."});
    // F2's button stays disabled while no company has been accepted.
    EXPECT_FALSE(f->BitBtn1->Enabled());
    LibereAcceso(f);
}

TEST_F(Ingreso, AnUnknownCompanyOrAUserNotRegisteredInItIsRefused) {
    // Both of the company's user rows for CAJERO are removed, so the general database knows the
    // user but the company does not.
    Sql("delete from acceso_usuario where user_cod = 'CAJERO'");
    Sql("delete from usuario where user_cod = 'CAJERO'");
    Tfacceso* f = Abra();
    Ingrese(f, "CAJERO", "cajero", "999");
    EXPECT_EQ(Dichos(), std::vector<std::string>{"Compañía no encontrada."});
    // An unknown company code is cleared, and the focus stays on the company box for another try.
    EXPECT_EQ(f->TCia->Text(), "");
    dichos.clear();
    // The company box still has the focus, so the code is typed straight into it.
    Escriba("001");
    EXPECT_EQ(Dichos(), std::vector<std::string>{"El usuario no esta registrado en la compañia"});
    // This refusal is raised as an error, not as a notice.
    EXPECT_EQ(dichos.at(0).type, mtError);
    EXPECT_EQ(f->TCia->Text(), "");
    EXPECT_TRUE(f->TCia->Focused());
    EXPECT_FALSE(f->BitBtn1->Enabled());
    PressKey(VK_F2); // refused: no company accepted
    EXPECT_EQ(f->ModalResult(), mrNone);
    // A refused F2 writes no audit row.
    EXPECT_EQ(Valor("select count(*) from auditoria"), "0");
    LibereAcceso(f);
}

// A shop's user codes have the letters of its people's names: a code the
// general database and the company hold logs in whatever its letters; one
// they do not hold meets the login's own refusal.
TEST_F(Ingreso, UserCodesWithLettersPastAsciiLogInOrMeetTheLoginsRefusal) {
    // The general database's table uses usua_ columns, the company's uses user_ columns with a
    // branch. Each code goes into both.
    for (const char* codigo : {"MUÑOZ", "CAJERO😀"}) {
        SqlGeneral(std::string("insert into usuario (usua_cod, usua_nombre) values ('") + codigo + "', 'Ana Muñoz')");
        Sql(std::string("insert into usuario (user_cod, user_nombre, sucu_id) values ('") + codigo + "', 'Ana', 1)");
    }
    struct Caso {
        const char *tecleado, *usuario;
    };
    // Lower-case "muñoz" must reach "MUÑOZ", so upper-casing applies past ASCII. The emoji code
    // must pass through unchanged.
    for (const Caso c : {Caso{"MUÑOZ", "MUÑOZ"}, Caso{"muñoz", "MUÑOZ"}, Caso{"CAJERO😀", "CAJERO😀"}}) {
        SCOPED_TRACE(c.tecleado);
        dichos.clear();
        Tfacceso* f = Abra();
        Ingrese(f, c.tecleado, "clave", "001");
        // No message at all: neither database lookup failed on these characters.
        EXPECT_EQ(Dichos(), std::vector<std::string>{});
        EXPECT_EQ(f->TNomUsr->Text(), "Ana Muñoz");
        ASSERT_TRUE(f->BitBtn1->Enabled());
        PressKey(VK_F2);
        EXPECT_EQ(f->ModalResult(), mrOk);
        EXPECT_EQ(fdm->usuario, c.usuario);
        LibereAcceso(f);
    }
    // One audit row per login, in login order, each with the upper-case code.
    EXPECT_EQ(Valor("select list(audi_cod, ' ') from auditoria"), "MUÑOZ MUÑOZ CAJERO😀");

    dichos.clear();
    Tfacceso* f = Abra();
    // PEÑA is in neither database.
    Ingrese(f, "PEÑA", "clave", "001");
    EXPECT_EQ(Dichos(), std::vector<std::string>{"El usuario no esta registrado en la compañia"});
    EXPECT_EQ(f->TNomUsr->Text(), "");
    EXPECT_FALSE(f->BitBtn1->Enabled());
    // The refusal comes through the login's own message, not through an error written to the error
    // file.
    EXPECT_EQ(Lea("ERRORES.TXT"), "");
    LibereAcceso(f);
}

TEST_F(Ingreso, AfterARefusedUserTheBoxesBeforeTheCompanyAreReachableAndTheCompanyKnowsTheUserInUpperCase) {
    Tfacceso* f = Abra();
    // PEDRO is not a user of company 001, so the company box is emptied and keeps the focus.
    Ingrese(f, "PEDRO", "pedro", "001"); // no user of the company
    EXPECT_EQ(Dichos(), std::vector<std::string>{"El usuario no esta registrado en la compañia"});
    ASSERT_TRUE(f->TCia->Focused());
    dichos.clear();

    // Back from the emptied company box, by Shift+Tab and by a click.
    PressKey(VK_TAB, true);
    EXPECT_TRUE(f->TClave->Focused());
    // The password is still there, and Enter on it moves to the company box again.
    PressKey(VK_RETURN); // the same password again: on to the company box
    ASSERT_TRUE(f->TCia->Focused());
    // The centre of the user box in screen coordinates, reused for both clicks.
    POINT p = f->TUsuario->ClientToScreen({f->TUsuario->Width() / 2, f->TUsuario->Height() / 2});
    Click(p.x, p.y);
    Application->ProcessMessages();
    EXPECT_TRUE(f->TUsuario->Focused());
    EXPECT_EQ(Dichos(), std::vector<std::string>{});

    // Going on from an empty company box is still refused.
    f->TCia->SetFocus();
    Application->ProcessMessages();
    // Leaving forward from the empty company box is still refused, and the focus stays there.
    PressKey(VK_RETURN);
    EXPECT_EQ(Dichos(), std::vector<std::string>{"Debe indicar antes el código de la compañía."});
    EXPECT_TRUE(f->TCia->Focused());
    dichos.clear();

    // Another user, typed in lower case, is the company's CAJERO.
    Click(p.x, p.y);
    Application->ProcessMessages();
    PressKey(VK_END);
    for (int i = 0; i < 5; ++i) PressKey(VK_BACK);
    // In turn: the lower-case user, its password, and the company code.
    Escriba("cajero");
    Escriba("cajero");
    Escriba("001");
    EXPECT_EQ(Dichos(), std::vector<std::string>{});
    EXPECT_TRUE(f->BitBtn1->Enabled());
    // The branch comes from the company's row for CAJERO.
    EXPECT_EQ(fdm->sucursal, 1);
    PressKey(VK_F2);
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(fdm->usuario, "CAJERO");
    // The audit row stores the upper-case code even though it was typed in lower case.
    EXPECT_EQ(Valor("select audi_cod from auditoria"), "CAJERO");
    LibereAcceso(f);
}

TEST_F(Ingreso, TheWindowLooksUpThroughItsOwnDatasetsAndClosesThemWhenItCloses) {
    Tfacceso* f = Abra();
    // The window's own queries use the general database connection, not the company's.
    EXPECT_EQ(f->QValusuario->SQLConnection(), fdm->ConGeneral);
    EXPECT_EQ(f->Qnomcompania->SQLConnection(), fdm->ConGeneral);
    // Each provider must feed from the dataset it is paired with here; three of them feed from the
    // data module's datasets.
    const std::pair<TDataSetProvider*, TDataSet*> feeds[] = {{f->Pnomcia, f->Qnomcompania},
                                                             {f->Pusuario, fdm->TUsracceso},
                                                             {f->PBorrar, fdm->QBorrar},
                                                             {f->PValideusr, fdm->QValiduser}};
    for (auto [provider, dataset] : feeds) EXPECT_EQ(provider->DataSet(), dataset) << provider->Name();
    // USER_ANOCNT is a four-character field in the window's user dataset.
    EXPECT_EQ(f->CUsuario->FieldByName("USER_ANOCNT")->Size(), 4);
    Ingrese(f, "ADMIN", "admin", "001");
    ASSERT_TRUE(f->BitBtn1->Enabled()) << ::testing::PrintToString(Dichos());
    EXPECT_EQ(f->TNomcia->Text(), "Supermercado La Economía");
    EXPECT_TRUE(f->Cnomcia->Active());
    // CValideusr is opened by hand so the test can check that closing the window closes it as
    // well.
    f->CValideusr->SetCommandText("select usua_cod from usuario");
    f->CValideusr->Open();
    PressKey(VK_F2);
    EXPECT_EQ(Valor("select audi_cod from auditoria"), "ADMIN");
    // Close must leave both client datasets inactive, not just hidden with the window.
    f->Close();
    EXPECT_FALSE(f->Cnomcia->Active());
    EXPECT_FALSE(f->CValideusr->Active());
    LibereAcceso(f);
}

TEST_F(Ingreso, TheAdministratorGetsF9AndANewUserLosesIt) {
    Tfacceso* f = Abra();
    f->TUsuario->SetFocus();
    Application->ProcessMessages();
    // Enter on the password is enough to look up the user; no company is entered.
    Escriba("ADMIN");
    Escriba("admin");
    EXPECT_EQ(f->TNomUsr->Text(), "Administradora del sistema");
    // BitBtn3 is F9, which only the administrator gets.
    EXPECT_TRUE(f->BitBtn3->Enabled());
    EXPECT_TRUE(fprincipal->administrador);

    // Another user typed over the administrator: the old name and F9 go.
    f->TUsuario->SetText("CAJERO");
    EXPECT_FALSE(f->BitBtn3->Enabled());
    EXPECT_EQ(f->TNomUsr->Text(), "");
    EXPECT_FALSE(fprincipal->administrador);
    PressKey(VK_F9);
    // F9 pressed now opens nothing: the form count stays at three.
    EXPECT_EQ(Screen->FormCount(), 3); // no configuration window
    f->TClave->SetText("cajero");
    // TClaveExit is called by hand because SetText moves no focus, so no exit would fire on its
    // own.
    f->TClaveExit(f->TClave);
    EXPECT_EQ(f->TNomUsr->Text(), "Juan Pérez Cajero");
    // A correct password for a non-administrator brings back the name but not F9.
    EXPECT_FALSE(f->BitBtn3->Enabled());
    LibereAcceso(f);
}

TEST_F(Ingreso, ChangingUserOrPasswordAfterTheCompanyWasAcceptedTakesF2Away) {
    Tfacceso* f = Abra();
    Ingrese(f, "CAJERO", "cajero", "001");
    ASSERT_TRUE(f->BitBtn1->Enabled()) << ::testing::PrintToString(Dichos());
    // Once a company is accepted, a price list is already shown.
    EXPECT_FALSE(f->LLista->Text().empty());
    // A password changed after acceptance takes F2 away, and a pressed F2 does nothing.
    f->TClave->SetText("otra");
    EXPECT_FALSE(f->BitBtn1->Enabled());
    PressKey(VK_F2);
    EXPECT_EQ(f->ModalResult(), mrNone);
    EXPECT_EQ(Valor("select count(*) from auditoria"), "0");
    LibereAcceso(f);
}

TEST_F(Ingreso, F2WithAModifierOrABadDateConfirmsNothing) {
    Tfacceso* f = Abra();
    Ingrese(f, "CAJERO", "cajero", "001");
    ASSERT_TRUE(f->BitBtn1->Enabled());
    // Argument order is Shift, Ctrl, Alt; none of these F2 combinations may confirm.
    PressKey(VK_F2, true);
    PressKey(VK_F2, false, true);
    PressKey(VK_F2, false, false, true);
    EXPECT_EQ(f->ModalResult(), mrNone);

    // A date typed through the mask that is no date: F2 reports it.
    f->Fecha->SetFocus();
    Application->ProcessMessages();
    PressKey(VK_HOME);
    // The mask shows these digits as 2026/13/45. Month 13 and day 45 are not a date, so the value
    // is null.
    TypeText("20261345");
    EXPECT_TRUE(f->Fecha->Value().IsNull());
    // F2 with a bad date sets no user and no audit row, says one thing and logs the masked text.
    PressKey(VK_F2);
    Application->ProcessMessages();
    EXPECT_EQ(f->ModalResult(), mrNone);
    EXPECT_TRUE(fdm->usuario.empty());
    EXPECT_EQ(Valor("select count(*) from auditoria"), "0");
    ASSERT_EQ(dichos.size(), 1u);
    EXPECT_NE(Lea("ERRORES.TXT").find("2026/13/45"), std::string::npos) << Lea("ERRORES.TXT");

    // A valid date typed in full lets F2 confirm, and the date is kept in the same yyyy/mm/dd
    // form.
    f->Fecha->SetText("2026/12/09");
    PressKey(VK_F2);
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(fdm->fecha, "2026/12/09");
    EXPECT_EQ(fdm->usuario, "CAJERO");
    LibereAcceso(f);
}

TEST_F(Ingreso, ABranchWithOneListFixesIt) {
    // The list with the lowest code is moved to branch 7, and CAJERO is moved there too, so the
    // branch has exactly one list.
    Sql("update lista_precios set sucu_id = 7 where lipr_cod = (select min(lipr_cod) from lista_precios)");
    Sql("update usuario set sucu_id = 7 where user_cod = 'CAJERO'");
    Tfacceso* f = Abra();
    Ingrese(f, "CAJERO", "cajero", "001");
    ASSERT_TRUE(f->BitBtn1->Enabled());
    EXPECT_EQ(fdm->sucursal, 7);
    // With one list the box is read-only, yet it keeps the focus and stays enabled.
    EXPECT_TRUE(f->LLista->ReadOnly());
    const std::string nombre = f->LLista->Text();
    EXPECT_EQ(nombre, Valor("select lipr_nom from lista_precios where sucu_id = 7"));
    // Read-only, not disabled: Enter on the company brought the focus to it,
    // and neither its arrow, a key, typing nor the wheel opens or changes it.
    EXPECT_TRUE(f->LLista->Enabled());
    EXPECT_TRUE(f->LLista->Focused());
    // Six pixels in from the right edge, at mid-height, is the drop-down arrow.
    POINT flecha = f->LLista->ClientToScreen({f->LLista->Width() - 6, f->LLista->Height() / 2});
    // Queued in order: a click on the arrow, Down, Alt+Down, typing "z", and the wheel turned
    // down.
    QueueClick(flecha.x, flecha.y);
    QueueKey(VK_DOWN);
    QueueKey(VK_DOWN, false, false, true);
    QueueText("z");
    QueueWheel(flecha.x, flecha.y, -WHEEL_DELTA);
    Application->ProcessMessages();
    EXPECT_FALSE(f->LLista->ListVisible());
    EXPECT_EQ(f->LLista->Text(), nombre);
    EXPECT_TRUE(f->LLista->Focused());
    // Enter goes on to the date, which takes what is typed.
    QueueKey(VK_RETURN);
    QueueKey(VK_HOME);
    QueueText("2026/02/03");
    Application->ProcessMessages();
    EXPECT_TRUE(f->Fecha->Focused());
    EXPECT_EQ(f->Fecha->Text(), "2026/02/03");
    // The fixed list is also the one chosen.
    EXPECT_EQ(f->lista_elegida(), Valor("select min(lipr_cod) from lista_precios"));
    LibereAcceso(f);
}

TEST_F(Ingreso, ABranchWithoutListsConfirmsNothing) {
    // No list is moved to branch 9, so its user sees no price list at F2.
    Sql("update usuario set sucu_id = 9 where user_cod = 'CAJERO'");
    Tfacceso* f = Abra();
    Ingrese(f, "CAJERO", "cajero", "001");
    ASSERT_TRUE(f->BitBtn1->Enabled());
    EXPECT_TRUE(f->LLista->Value().IsNull());
    EXPECT_EQ(f->LLista->Text(), "");
    PressKey(VK_F2);
    // F2 is still enabled, but the missing list is reported instead of confirming.
    EXPECT_EQ(Dichos(), std::vector<std::string>{"La sucursal del usuario no tiene listas de precios."});
    EXPECT_EQ(f->ModalResult(), mrNone);
    EXPECT_TRUE(fdm->usuario.empty());
    EXPECT_EQ(Valor("select count(*) from auditoria"), "0");
    LibereAcceso(f);
}

TEST_F(Ingreso, BranchZeroSeesEveryListAndTheChosenOneIsKept) {
    Tfacceso* f = Abra();
    Ingrese(f, "ADMIN", "admin", "001");
    ASSERT_TRUE(f->BitBtn1->Enabled()) << ::testing::PrintToString(Dichos());
    // Branch zero shows every list in the database, not just one branch's lists.
    EXPECT_EQ(f->CListapre->RecordCount(), std::stoi(Valor("select count(*) from lista_precios")));
    // They come through the window's stored fields.
    for (const char* campo : {"LIPR_COD", "LIPR_NOM", "SUCU_ID"})
        EXPECT_FALSE(f->CListapre->FieldByName(campo)->IsDefaultField()) << campo;
    EXPECT_EQ(f->CListapre->FieldByName("LIPR_NOM")->Size(), 30);
    EXPECT_FALSE(f->LLista->ReadOnly());
    // Before any key, the lowest code is the chosen list.
    EXPECT_EQ(f->lista_elegida(), Valor("select min(lipr_cod) from lista_precios"));
    f->LLista->SetFocus();
    Application->ProcessMessages();
    // Two downs from the first entry land on the third by code order, which "rows 3 to 3" also
    // selects. The name lookup needs list names to be unique.
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    const std::string nombre = f->LLista->Text();
    const std::string codigo = Valor("select lipr_cod from lista_precios where lipr_nom = '" + nombre + "'");
    EXPECT_EQ(codigo, Valor("select lipr_cod from lista_precios order by lipr_cod rows 3 to 3"));
    EXPECT_EQ(f->lista_elegida(), codigo);
    PressKey(VK_F2);
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(fprincipal->lista_precios, codigo);
    LibereAcceso(f);
}

TEST_F(Ingreso, TheSecondPriceListAndATypedDateReachThePriceOfAScan) {
    std::string elegida, precio, esperado, primera;
    ScriptStep([] { TypeText("ADMIN"); });
    ScriptStep([] { PressKey(VK_RETURN); });
    ScriptStep([] {
        TypeText("admin");
        PressKey(VK_RETURN);
    });
    ScriptStep([] {
        TypeText("001");
        PressKey(VK_RETURN);
    });
    // The price list: its grid dropped down, one row down, Enter.
    ScriptStep([] { PressKey(VK_DOWN, false, false, true); });
    ScriptStep([] { PressKey(VK_DOWN); });
    ScriptStep([] { PressKey(VK_RETURN); });
    ScriptStep([] { PressKey(VK_RETURN); });
    // The work date, typed through the date edit's mask.
    ScriptStep([] {
        // These eight digits become 2026/03/15 through the mask.
        PressKey(VK_HOME);
        TypeText("20260315");
    });
    ScriptStep([] { PressKey(VK_F2); });
    ScriptStep([&] {
        // The chosen list is read once the main window is up, before the scan.
        elegida = fprincipal->lista_precios;
        TypeText("000001");
        PressKey(VK_RETURN);
    });
    ScriptStep([&] {
        // The label and the dataset field are both read before the window is closed.
        precio = fconsprecios->Etiqueta("PRECIO")->Caption();
        esperado = fconsprecios->CArticulos->FieldByName("PRECIO")->DisplayText();
        fconsprecios->Close();
    });
    Application->Run();

    EXPECT_EQ(Dichos(), std::vector<std::string>{});
    const std::string segunda = Valor("select lipr_cod from lista_precios order by lipr_cod rows 2 to 2");
    EXPECT_EQ(elegida, segunda);
    EXPECT_EQ(fdm->fecha, "2026/03/15");
    EXPECT_FALSE(precio.empty());
    EXPECT_EQ(precio, esperado);
    // The stored procedure prices the article for each list. The two prices must differ, or the
    // checks could not tell which list reached the scan.
    const std::string deLaSegunda = Valor("select precio from consulta_articulos_precios('000001', " + segunda + ")");
    const std::string deLaPrimera = Valor("select precio from consulta_articulos_precios('000001', 1)");
    EXPECT_NE(deLaSegunda, deLaPrimera);
    // The scan's dataset holds the second list's price, not the first list's.
    EXPECT_EQ(fconsprecios->CArticulos->FieldByName("PRECIO")->AsString(), deLaSegunda);
}

TEST_F(Ingreso, TheLoginWindowShowsItsPictures) {
    Tfacceso* f = Abra();
    for (TImage* i : {f->Image1, f->Image2}) {
        SCOPED_TRACE(i->Name());
        ASSERT_NE(i->Picture()->Graphic(), nullptr);
        // A picture the same size as its control is shown neither scaled nor cropped.
        EXPECT_EQ(i->Picture()->Width(), i->Width());
        EXPECT_EQ(i->Picture()->Height(), i->Height());
        EXPECT_EQ(i->Parent(), f->FindComponent("Panel1"));
    }
    LibereAcceso(f);
}

TEST_F(Ingreso, TheLoginAndTheMainWindowShowTheSelectedSkin) {
    Tfacceso* f = Abra();
    struct Caso {
        TComponent* raiz;
        const char* panel;
        const char* seccion;
    };
    // Each case names an owner, a panel name and the skin section that panel must use.
    for (Caso c : {Caso{f, "Panel1", "MAINMENU"}, Caso{f, "Panel2", "PANEL"}, Caso{fprincipal, "Panel1", "PANEL"}}) {
        SCOPED_TRACE(c.panel);
        auto* p = dynamic_cast<TsPanel*>(c.raiz->FindComponent(c.panel));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->SkinData()->SkinSection(), c.seccion);
        // Skinned(true) holds only if the active skin has that section.
        EXPECT_TRUE(p->SkinData()->Skinned(true)) << "Sereno has the section";
    }
    // The left panel shows the section's colour behind its labels.
    TsSkinManager* piel = fdm->sSkinManager1;
    // The loop above already checked that this component is a TsPanel.
    auto* izquierdo = static_cast<TsPanel*>(f->FindComponent("Panel1"));
    UpdateAllWindows();
    // Horizontally centred and 20 pixels above the bottom, a point meant to fall on the panel's
    // background.
    POINT p = izquierdo->ClientToScreen({izquierdo->Width() / 2, izquierdo->Height() - 20});
    HDC dc = GetDC(nullptr);
    COLORREF visto = GetPixel(dc, p.x, p.y);
    ReleaseDC(nullptr, dc);
    // The section's colour is looked up by index in the manager's gd array and converted to RGB to
    // match the screen pixel.
    EXPECT_EQ(visto, ColorToRGB(piel->gd[std::size_t(piel->GetSectionIndex("MAINMENU"))].Color));
    LibereAcceso(f);
}

TEST_F(Ingreso, TheHandlerBeforeTheMainWindowExistsOnlyLogs) {
    // With no main window set, the handler must fall back to a message and a log line.
    fdm->principal = nullptr;
    Exception e("falla temprana");
    // The sender is null, as it may be for an error raised before any form exists.
    fdm->ENoManejada(nullptr, e);
    EXPECT_EQ(Dichos(), std::vector<std::string>{"Se presento el siguiente error: falla temprana"});
    // The log line carries two empty comma-separated fields before the message.
    EXPECT_NE(Lea("ERRORES.TXT").find(",,falla temprana"), std::string::npos);
}

// A megabyte pasted into each of the login's boxes (the password's shown as
// stars): kept whole, drawn inside the box over nothing of its panel, and each
// key after it lays out a few thousand characters, not the megabyte. The
// cashier then types the right value over it and goes on with Enter.
TEST_F(Ingreso, AMegabytePastedIntoTheLoginsBoxesStaysInsideThemAndKeysStayLight) {
    const std::string pegado = estacion::Megabyte();
    // The text is placed as if another program had copied it; Ctrl+V then reads it.
    estacion::CopieOtroPrograma(pegado);
    Tfacceso* f = Abra();
    // The loop's focus check needs the user box focused for the first case; each Enter then moves
    // on.
    f->TUsuario->SetFocus();
    struct Caso {
        TEdit* campo;
        const char* valor;
    };
    for (const Caso& c : {Caso{f->TUsuario, "CAJERO"}, Caso{f->TClave, "cajero"}, Caso{f->TCia, "001"}}) {
        SCOPED_TRACE(c.campo->Name());
        ASSERT_TRUE(c.campo->Focused());
        // Panel2's pixels outside the box, taken before the paste, to compare after each key.
        const auto antes = estacion::Alrededor(f->Panel2, c.campo);
        // 8u << 20 is 8,388,608 bytes of layout allowed for the paste itself.
        EXPECT_LT(estacion::Trazado([] { QueueKey('V', false, true); }), 8u << 20);
        EXPECT_EQ(c.campo->Text(), pegado);
        EXPECT_TRUE(estacion::Alrededor(f->Panel2, c.campo) == antes) << "the text was drawn outside its box";
        const std::string valor = c.valor;
        // Trace: End, type "5" at the end, Home, Right to position 1, Left back to 0, then
        // Shift+End selects everything. Typing the value replaces the selection, including the
        // "5", so the text becomes the value.
        const std::function<void()> teclas[] = {
            [] { QueueKey(VK_END); },   [] { QueueText("5"); },    [] { QueueKey(VK_HOME); },
            [] { QueueKey(VK_RIGHT); }, [] { QueueKey(VK_LEFT); }, [] { QueueKey(VK_END, true); },
            [&] { QueueText(valor); },
        };
        for (const auto& t : teclas) {
            // 64u << 10 is 65,536 bytes: one key may lay out only a small window of the text, not
            // the whole megabyte.
            EXPECT_LT(estacion::Trazado(t), 64u << 10);
            EXPECT_TRUE(estacion::Alrededor(f->Panel2, c.campo) == antes);
        }
        EXPECT_EQ(c.campo->Text(), valor);
        // Enter accepts the value and moves to the next box, which the next case's focus check
        // depends on.
        QueueKey(VK_RETURN);
        Application->ProcessMessages();
    }
    // The company name appears once the pasted-over boxes hold a valid user, password and company.
    EXPECT_EQ(f->TNomcia->Text().empty(), false);
    EXPECT_TRUE(f->BitBtn1->Enabled());
    EXPECT_EQ(Dichos(), std::vector<std::string>{});
    LibereAcceso(f);
}

} // namespace
