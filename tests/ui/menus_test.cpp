// Menus, actions and MDI windows.
#include "framework/ui/actions.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/menus.h"
#include "framework/ui/toolbar.h"
#include "platform/window/menu.h"
#include "platform/window/queue.h"
#include "uifixture.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const std::string& caption) {
    auto* i = new TMenuItem(owner);
    i->SetCaption(caption);
    parent->Add(i);
    return i;
}

// Modifiers are named before the key, Shift before Ctrl, and VK_DELETE is named Del. A shortcut of
// 0 gives an empty string, and TextToShortCut parses the same form back.
TEST(ShortCutText, NamesModifiersAndKeys) {
    EXPECT_EQ(ShortCutToText(scCtrl | 'X'), "Ctrl+X");
    EXPECT_EQ(ShortCutToText(scAlt | VK_F4), "Alt+F4");
    EXPECT_EQ(ShortCutToText(scShift | scCtrl | VK_DELETE), "Shift+Ctrl+Del");
    EXPECT_EQ(ShortCutToText(VK_F12), "F12");
    EXPECT_EQ(ShortCutToText(0), "");
    EXPECT_EQ(TextToShortCut("Ctrl+V"), scCtrl | 'V');
    EXPECT_EQ(TextToShortCut("Alt+F4"), scAlt | VK_F4);
}

TEST_F(UiTest, APopupMenuIsChosenWithTheKeyboard) {
    auto* f = NewForm<TForm>(Application);
    auto* popup = new TPopupMenu(f);
    std::vector<std::string> clicked;
    auto add = [&](const std::string& caption) {
        TMenuItem* i = AddItem(f, popup->Items(), caption);
        // i is captured by value so each handler reports its own caption, while clicked is shared
        // by reference.
        i->OnClick = [&clicked, i](TObject*) { clicked.push_back(i->Caption()); };
        return i;
    };
    add("&Copiar");
    // A caption of "-" makes a separator.
    add("-");
    add("&Imprimir")->SetEnabled(false);
    add("&Guardar selección");
    TMenuItem* more = add("&Más");
    TMenuItem* sub = AddItem(f, more, "&Exportar");
    sub->OnClick = [&](TObject*) { clicked.push_back("Exportar"); };
    f->Show();

    // Down, Down: past the separator and the disabled item.
    ScriptStep([] {
        Key(VK_DOWN);
        Key(VK_DOWN);
        Key(VK_RETURN);
    });
    popup->Popup(100, 100);
    EXPECT_EQ(clicked, (std::vector<std::string>{"&Guardar selección"}));

    // Up wraps to the last item; Right opens its submenu.
    clicked.clear();
    // The second step runs only after Right has opened Exportar's submenu.
    ScriptStep([] {
        Key(VK_UP);
        Key(VK_RIGHT);
    });
    ScriptStep([] { Key(VK_RETURN); });
    popup->Popup(100, 100);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Exportar"}));

    // The accelerator letter chooses at once; Escape chooses nothing.
    clicked.clear();
    ScriptStep([] { Key('C'); });
    popup->Popup(100, 100);
    // 'I' matches the disabled Imprimir and chooses nothing, so Escape closes the popup and only
    // Copiar is recorded.
    ScriptStep([] {
        Key('I');
        Key(VK_ESCAPE);
    });
    popup->Popup(100, 100);
    EXPECT_EQ(clicked, (std::vector<std::string>{"&Copiar"}));
}

TEST_F(UiTest, APopupMenuOpensFromTheContextMenuOfItsControl) {
    auto* f = NewForm<TForm>(Application);
    auto* panel = new TPanel(f);
    panel->SetParent(f);
    auto* popup = new TPopupMenu(f);
    bool shown = false;
    popup->OnPopup = [&](TObject*) { shown = true; };
    AddItem(f, popup->Items(), "&Copiar");
    panel->SetPopupMenu(popup);
    f->Show();
    ScriptStep([] { Key(VK_ESCAPE); });
    POINT p = panel->ClientToScreen({5, 5});
    InjectMouseMove(p.x, p.y);
    // Pressing and releasing button 1 over the panel opens its popup menu, and the queued Escape
    // closes it again.
    InjectMouseButton(1, true, p.x, p.y);
    InjectMouseButton(1, false, p.x, p.y);
    Application->ProcessMessages();
    EXPECT_TRUE(shown);
    // The popup records the control it was opened for.
    EXPECT_EQ(popup->PopupComponent(), panel);
}

TEST_F(UiTest, ActionsWithoutAHandlerShowDisabledAndTheirShortcutsDoNothing) {
    auto* f = NewForm<TForm>(Application);
    auto* list = new TActionList(f);
    auto* withHandler = new TAction(f);
    withHandler->SetCaption("&Nuevo Artículo");
    withHandler->SetShortCut(scCtrl | 'N');
    withHandler->SetActionList(list);
    int runs = 0;
    withHandler->OnExecute = [&](TObject*) { ++runs; };
    auto* without = new TAction(f);
    without->SetCaption("&Facturas");
    without->SetShortCut(scCtrl | 'F');
    without->SetActionList(list);
    auto* menu = new TMainMenu(f);
    TMenuItem* docs = AddItem(f, menu->Items(), "&Documentos");
    TMenuItem* nuevo = AddItem(f, docs, "");
    // Items with empty captions take the caption and shortcut of their action.
    nuevo->SetAction(withHandler);
    TMenuItem* facturas = AddItem(f, docs, "");
    facturas->SetAction(without);
    auto* button = new TButton(f);
    button->SetParent(f);
    button->SetAction(without);
    f->SetMenu(menu);
    f->Show();

    EXPECT_EQ(nuevo->Caption(), "&Nuevo Artículo");
    EXPECT_EQ(nuevo->ShortCut(), scCtrl | 'N');
    // UpdateActions disables any action without an OnExecute handler, and the menu item and button
    // linked to it follow that state.
    Application->UpdateActions();
    EXPECT_TRUE(withHandler->Enabled());
    EXPECT_FALSE(without->Enabled());
    EXPECT_FALSE(facturas->Enabled());
    EXPECT_FALSE(button->Enabled());
    EXPECT_TRUE(nuevo->Enabled());

    // The third argument adds Ctrl. Ctrl+F belongs to the disabled action and does nothing, while
    // Ctrl+N runs once.
    Press('F', false, true);
    Press('N', false, true);
    EXPECT_EQ(runs, 1);
    nuevo->Click();
    EXPECT_EQ(runs, 2);
    // Giving the action a handler enables it at the next update.
    without->OnExecute = [&](TObject*) { runs += 10; };
    // With a handler in place, the next update enables the action and its links, and the button's
    // click adds 10 for a total of 12.
    Application->UpdateActions();
    EXPECT_TRUE(facturas->Enabled());
    EXPECT_TRUE(button->Enabled());
    ClickAt(button);
    EXPECT_EQ(runs, 12);
}

TEST_F(UiTest, AMenuBarCommandClicksItsItem) {
    auto* f = NewForm<TForm>(Application);
    auto* menu = new TMainMenu(f);
    TMenuItem* archivo = AddItem(f, menu->Items(), "&Archivo");
    TMenuItem* salir = AddItem(f, archivo, "&Salir");
    bool clicked = false;
    salir->OnClick = [&](TObject*) { clicked = true; };
    f->SetMenu(menu);
    f->Show();
    ASSERT_EQ(GetMenu(f->Handle()), menu->Handle());
    EXPECT_EQ(GetMenuItemCount(menu->Handle()), 1);
    // WM_COMMAND carrying an item's Command number in its low word clicks that item.
    SendMessage(f->Handle(), WM_COMMAND, MAKEWPARAM(int(salir->Command()), 0), 0);
    EXPECT_TRUE(clicked);
    // Alt+A opens the bar's popup with its first item selected.
    clicked = false;
    ScriptStep([] { Key(VK_RETURN); });
    // SC_KEYMENU with 'a' acts like Alt+A. The queued Return then clicks Salir, the highlighted
    // first item.
    SendMessage(f->Handle(), WM_SYSCOMMAND, SC_KEYMENU, 'a');
    EXPECT_TRUE(clicked);
}

TEST_F(UiTest, RadioItemsOfAGroupAreCheckedOneAtATime) {
    auto* f = NewForm<TForm>(Application);
    auto* popup = new TPopupMenu(f);
    TMenuItem* a = AddItem(f, popup->Items(), "A");
    TMenuItem* b = AddItem(f, popup->Items(), "B");
    for (TMenuItem* i : {a, b}) {
        i->SetRadioItem(true);
        i->SetGroupIndex(1);
    }
    a->SetChecked(true);
    // Radio items that share a GroupIndex are checked one at a time, so checking b unchecks a.
    b->SetChecked(true);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
}

TEST_F(UiTest, ToolButtonsStandInARowCheckInGroupsAndDropTheirMenus) {
    auto* f = NewForm<TForm>(Application);
    auto* bar = new TToolBar(f);
    bar->SetParent(f);
    auto button = [&](TToolButtonStyle style, int left) {
        auto* b = new TToolButton(f);
        b->SetParent(bar);
        b->SetLeft(left);
        b->SetStyle(style);
        return b;
    };
    // The left positions only set the order. The bar packs the buttons from 0, each starting where
    // the previous one ends.
    TToolButton* bold = button(tbsCheck, 1000);
    TToolButton* italic = button(tbsCheck, 2000);
    TToolButton* divider = button(tbsDivider, 3000);
    TToolButton* print = button(tbsDropDown, 4000);
    // Grouped check buttons stay down one at a time, so clicking italic releases bold.
    bold->SetGrouped(true);
    italic->SetGrouped(true);
    auto* menu = new TPopupMenu(f);
    bool chosen = false;
    TMenuItem* preview = AddItem(f, menu->Items(), "&Vista previa");
    preview->OnClick = [&](TObject*) { chosen = true; };
    print->SetDropdownMenu(menu);
    f->Show();
    EXPECT_EQ(bold->Left(), 0);
    EXPECT_EQ(italic->Left(), bold->Width());
    EXPECT_EQ(divider->Left(), italic->Left() + italic->Width());
    EXPECT_EQ(print->Left(), divider->Left() + divider->Width());
    EXPECT_GT(print->Width(), bold->Width()); // room for the arrow
    ClickAt(bold);
    ClickAt(italic);
    EXPECT_FALSE(bold->Down());
    EXPECT_TRUE(italic->Down());
    ScriptStep([] {
        Key(VK_DOWN);
        Key(VK_RETURN);
    });
    // A click 4 pixels from the right edge hits the drop-down arrow, and the queued keys choose
    // Vista previa from its menu.
    ClickAt(print, print->Width() - 4, 5);
    EXPECT_TRUE(chosen);
}

// --- MDI ----------------------------------------------------------------------------

class TMdiChild : public TForm {
    TV_CLASS(TMdiChild, TForm)
public:
    using TForm::TForm;
};

TEST_F(UiTest, MdiChildrenAreCountedListedInTheWindowMenuAndArranged) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->SetFormStyle(fsMDIForm);
    main->SetBounds(0, 0, 640, 480);
    auto* menu = new TMainMenu(main);
    TMenuItem* ventana = AddItem(main, menu->Items(), "&Ventana");
    auto* actions = new TActionList(main);
    auto* cascade = new TWindowCascade(main);
    cascade->SetActionList(actions);
    AddItem(main, ventana, "")->SetAction(cascade);
    main->SetMenu(menu);
    main->SetWindowMenu(ventana);
    main->Show();
    Application->UpdateActions();
    // UpdateActions leaves the cascade action disabled while there are no children.
    EXPECT_FALSE(cascade->Enabled()); // no children yet

    auto child = [&](const std::string& caption) {
        auto* c = new TMdiChild(Application);
        c->SetCaption(caption);
        c->SetFormStyle(fsMDIChild);
        c->SetBounds(0, 0, 200, 150);
        c->Show();
        return c;
    };
    TMdiChild* facturas = child("Facturas");
    TMdiChild* recibos = child("Recibos");
    EXPECT_EQ(main->MDIChildCount(), 2);
    EXPECT_EQ(main->ActiveMDIChild(), recibos);
    // The window menu numbers the children in the order they were created.
    HMENU list = ventana->Handle();
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(list); ++i) {
        std::string t;
        GetMenuString(list, UINT(i), &t, MF_BYPOSITION);
        texts.push_back(t);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "&1 Facturas"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "&2 Recibos"), texts.end());

    Application->UpdateActions();
    EXPECT_TRUE(cascade->Enabled());
    cascade->Execute();
    EXPECT_NE(facturas->Left(), recibos->Left()); // cascaded windows step down and right

    // Next moves activation from Recibos to the other child, Facturas.
    main->Next();
    EXPECT_EQ(main->ActiveMDIChild(), facturas);

    // Closing a child minimises it; with caFree it goes away.
    recibos->OnClose = [](TObject*, TCloseAction& a) { a = caFree; };
    recibos->Close();
    // The close with caFree completes during ProcessMessages, and only then does the count drop to
    // one.
    Application->ProcessMessages();
    EXPECT_EQ(main->MDIChildCount(), 1);
    // Hide on an MDI child throws EInvalidOperation.
    EXPECT_THROW(facturas->Hide(), EInvalidOperation);
}

} // namespace
} // namespace tvtest
