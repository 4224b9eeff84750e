// The form skin provider: the frame's geometry and hit testing by table,
// the frame painted from the skin's images, the form moved, sized and
// closed by the mouse through the input queue, its window menu, the skin
// message it answers, and the adapters it gives the form's controls.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/application.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/forms.h"
#include "framework/ui/grids/grid.h"
#include "framework/ui/stdctrls/combobox.h"
#include "framework/ui/stdctrls/edit.h"
#include "framework/ui/stdctrls/listbox.h"
#include "platform/backend/headless.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/shapes.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "platform/window/sysmetrics.h"
#include "skin/ctrladapter.h"
#include "skin/imagepaint.h"
#include "skin/internalskins.h"
#include "skin/scrolladapters.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"
#include "skin/skinnedui_fixture.h"
#include "skin/skinprovider.h"
#include "skin/skinutils.h"
#include "skin/systemmenu.h"
#include "support/headless_ui.h"

using namespace tv;
using namespace tv::win;

namespace {

// Builds on the skinned-UI fixture, whose sm, clock and UpdateAllWindows the tests use. provider
// always holds the provider of the form made last, whether by SkinnedForm or by the test itself.
class SkinProviderTest : public skintest::SkinnedUITest {
protected:
    // A form with a provider, shown at (100, 100).
    TForm* SkinnedForm(TBorderStyle style = bsSizeable, TBorderIcons icons = {biSystemMenu, biMinimize, biMaximize}) {
        auto* f = new TForm(Application);
        f->SetBorderStyle(style);
        f->SetBorderIcons(icons);
        f->SetCaption("Formulario");
        f->SetBounds(100, 100, 300, 200);
        // The fixture keeps the provider so the test can query the form it just made. Each call
        // overwrites the previous pointer, and the tests delete only the form.
        provider = new TsSkinProvider(f);
        // The snapping checks in the drag and WM_WINDOWPOSCHANGING tests rely on this being on.
        provider->SetScreenSnap(true);
        f->Show();
        // The queued messages are run and every window repainted, so the first frame is on screen
        // before any pixel is read.
        Application->ProcessMessages();
        UpdateAllWindows();
        return f;
    }
    // x and y are relative to the window's top-left corner. WM_NCHITTEST takes screen coordinates,
    // so they are shifted by the form's position: a form at (100, 100) with Hit(f, 5, 10) sends
    // (105, 110).
    LRESULT Hit(TForm* f, int x, int y) {
        return SendMessage(f->Handle(), WM_NCHITTEST, 0, MAKELPARAM(f->Left() + x, f->Top() + y));
    }
    // Reads one screen pixel from the desktop DC. It repaints first, so a change made just before
    // the call is visible.
    static TColor Screen(int x, int y) {
        UpdateAllWindows();
        HDC dc = GetDC(nullptr);
        TColor c = TColor(GetPixel(dc, x, y));
        ReleaseDC(nullptr, dc);
        return c;
    }
    TsSkinProvider* provider = nullptr;
};

TEST_F(SkinProviderTest, FrameGeometryFollowsTheBorderStyle) {
    // The expected frame for each border style. Width and height both use the X frame metric, tool
    // windows use the small caption height, and bsNone has no frame at all.
    struct Row {
        TBorderStyle style;
        int border, caption, buttons;
    };
    const int fixed = GetSystemMetrics(SM_CXFIXEDFRAME), sizing = GetSystemMetrics(SM_CXSIZEFRAME);
    const Row rows[] = {
        {bsSizeable, sizing, GetSystemMetrics(SM_CYCAPTION), 3},
        {bsSingle, fixed, GetSystemMetrics(SM_CYCAPTION), 3},
        {bsDialog, fixed, GetSystemMetrics(SM_CYCAPTION), 1},
        {bsToolWindow, fixed, GetSystemMetrics(SM_CYSMCAPTION), 1},
        {bsSizeToolWin, sizing, GetSystemMetrics(SM_CYSMCAPTION), 1},
        {bsNone, 0, 0, 0},
    };
    for (const Row& r : rows) {
        TForm* f = SkinnedForm(r.style);
        SCOPED_TRACE(TBorderStyleInfo.NameOf(r.style));
        EXPECT_EQ(provider->BorderWidth(), r.border);
        EXPECT_EQ(provider->BorderHeight(), r.border);
        EXPECT_EQ(provider->CaptionHeight(), r.caption);
        // The button count is only checked where a title bar exists.
        if (r.caption) {
            EXPECT_EQ(provider->SystemButtonCount(), r.buttons);
        }
        // The client area lies where the window system put it.
        POINT client = f->ClientToScreen(POINT{0, 0});
        // The provider's client offsets must agree with the client origin the window system
        // placed.
        EXPECT_EQ(provider->ClientOffsetX(), client.x - f->Left());
        EXPECT_EQ(provider->ClientOffsetY(), client.y - f->Top());
        // For example, a sizing frame of 4 and a caption of 19 give a top area of 23.
        EXPECT_EQ(provider->TopAreaHeight(), r.border + r.caption);
        // Each row gets a fresh form, and the next SkinnedForm replaces provider.
        delete f;
    }
}

TEST_F(SkinProviderTest, HitTestingByTable) {
    struct Row {
        TBorderStyle style;
        TBorderIcons icons;
        const char* where;
        int code;
    };
    const TBorderIcons all{biSystemMenu, biMinimize, biMaximize};
    const TBorderIcons help{biSystemMenu, biHelp};
    // Rows of note: a form without icons answers HTCAPTION over a button slot but still HTSYSMENU
    // over the icon; bsSingle edges are HTBORDER because it cannot be sized; a dialog's close and
    // help fill the slots from the right, and its icon area is caption.
    const Row rows[] = {
        {bsSizeable, all, "left", HTLEFT},
        {bsSizeable, all, "right", HTRIGHT},
        {bsSizeable, all, "top", HTTOP},
        {bsSizeable, all, "bottom", HTBOTTOM},
        {bsSizeable, all, "topleft", HTTOPLEFT},
        {bsSizeable, all, "topright", HTTOPRIGHT},
        {bsSizeable, all, "bottomleft", HTBOTTOMLEFT},
        {bsSizeable, all, "bottomright", HTBOTTOMRIGHT},
        {bsSizeable, all, "caption", HTCAPTION},
        {bsSizeable, all, "icon", HTSYSMENU},
        {bsSizeable, all, "button1", HTCLOSE},
        {bsSizeable, all, "button2", HTMAXBUTTON},
        {bsSizeable, all, "button3", HTMINBUTTON},
        {bsSizeable, all, "client", HTCLIENT},
        {bsSizeable, {}, "button1", HTCAPTION},
        {bsSizeable, {}, "icon", HTSYSMENU},
        {bsSingle, all, "left", HTBORDER},
        {bsSingle, all, "button1", HTCLOSE},
        {bsSizeable, {biSystemMenu, biMinimize}, "button2", HTCAPTION}, // maximize shown, disabled
        {bsSizeable, {biSystemMenu, biMinimize}, "button3", HTMINBUTTON},
        {bsSingle, {biSystemMenu, biMinimize}, "button2", HTMINBUTTON}, // no maximize at all
        {bsDialog, help, "button1", HTCLOSE},
        {bsDialog, help, "button2", HTHELP},
        {bsDialog, help, "icon", HTCAPTION},
        {bsDialog, {}, "button1", HTCAPTION},
        {bsNone, {}, "client", HTCLIENT},
    };
    for (const Row& r : rows) {
        TForm* f = SkinnedForm(r.style, r.icons);
        SCOPED_TRACE(std::string(TBorderStyleInfo.NameOf(r.style)) + " " + r.where);
        int w = f->Width(), h = f->Height();
        int bw = provider->BorderWidth();
        // This is the vertical middle of the title bar, measured from the window's top: a border
        // of 4 and a caption of 19 give 11.
        int mid = (provider->BorderHeight() + provider->CaptionHeight()) / 2;
        int button = provider->TitleButtonWidth();
        std::string at = r.where;
        // The window's centre is the default; it is what "client" uses.
        POINT p{w / 2, h / 2};
        if (at == "left") p = {bw / 2, h / 2};
        if (at == "right") p = {w - 1 - bw / 2, h / 2};
        if (at == "top") p = {w / 2, 1};
        if (at == "bottom") p = {w / 2, h - 1};
        // Corners are probed 1 or 2 pixels in, so the point lies inside both edges of the frame.
        if (at == "topleft") p = {1, 2};
        if (at == "topright") p = {w - 2, 2};
        if (at == "bottomleft") p = {1, h - 2};
        if (at == "bottomright") p = {w - 2, h - 2};
        if (at == "caption") p = {w / 2, mid};
        if (at == "icon") p = {bw + 2, mid};
        // Slots count from the right, with at.back() - '1' giving 0, 1 or 2. With w 300, bw 4 and
        // a button width of 20, button1 is at x 286, button2 at 266 and button3 at 246, each the
        // centre of its slot.
        if (at.rfind("button", 0) == 0) p = {w - bw - button * (at.back() - '1') - button / 2, mid};
        EXPECT_EQ(Hit(f, p.x, p.y), r.code);
        delete f;
    }
}

TEST_F(SkinProviderTest, AFormWithoutCaptionLeavesHitTestingToTheWindow) {
    TForm* f = SkinnedForm(bsSizeable);
    // Only the caption bits are cleared from the current style; SWP_FRAMECHANGED then makes the
    // frame be recomputed.
    SetWindowLong(f->Handle(), GWL_STYLE, GetWindowLong(f->Handle(), GWL_STYLE) & ~LONG_PTR(WS_CAPTION));
    SetWindowPos(f->Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_EQ(provider->CaptionHeight(), 0);
    int bw = provider->BorderWidth();
    // The top edge still sizes the window.
    EXPECT_EQ(Hit(f, f->Width() / 2, bw / 2), HTTOP);
    // This point sits where the close button would be.
    EXPECT_EQ(Hit(f, f->Width() - bw - 10, bw + 5), HTCLIENT) << "no title buttons without a caption";
    delete f;
}

// This form is built by hand rather than by SkinnedForm, so it keeps the default border style and
// adds one user title button before showing.
TEST_F(SkinProviderTest, ADisabledUserButtonCountsAsCaption) {
    auto* f = new TForm(Application);
    f->SetBounds(100, 100, 300, 200);
    provider = new TsSkinProvider(f);
    TsTitleButton* b = provider->TitleButtons()->Add();
    EXPECT_EQ(b->Name(), "TsTitleButton");
    f->Show();
    UpdateAllWindows();
    // The button's rectangle is only valid after placement. It is window-relative, which is why
    // its centre can go straight to Hit.
    provider->PlaceTitleButtons();
    RECT r = b->Data.Rect;
    int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    EXPECT_EQ(Hit(static_cast<TForm*>(f), x, y), tbUser);
    b->SetEnabled(false);
    EXPECT_EQ(Hit(static_cast<TForm*>(f), x, y), HTCAPTION);
    delete f;
}

} // namespace
namespace {

// The pixel of state `state` of an image at (x, y) of the state.
TColor ImagePixel(TsSkinManager& sm, int image, int state, int x, int y) {
    const TsMaskData& md = sm.ma[std::size_t(image)];
    // The states sit side by side in R. For example, R.left 40, a width of 90 and 3 images give
    // states 30 pixels wide, so state 1 at x 2 reads column 72.
    int sw = md.R.Width() / md.ImageCount;
    HDC dc = sm.MasterBitmap->Canvas()->Handle();
    return TColor(GetPixel(dc, md.R.left + state * sw + x, md.R.top + y));
}

TEST_F(SkinProviderTest, TheFrameIsPaintedFromTheSkinsImages) {
    TForm* f = SkinnedForm(bsSizeable);
    int border = provider->SkinData()->BorderIndex;
    ASSERT_GE(border, 0);
    int mid = f->Height() / 2;
    // Active: the hot state of the border; its first column is the frame's.
    EXPECT_EQ(Screen(f->Left(), f->Top() + mid), ImagePixel(*sm, border, 1, 0, 5));
    EXPECT_EQ(Screen(f->Left() + f->Width() - 1, f->Top() + mid), ImagePixel(*sm, border, 1, 11, 5));
    // The top-left pixel equals the pixel just outside the window, so whatever lies behind shows
    // through there.
    EXPECT_EQ(Screen(f->Left(), f->Top()), Screen(f->Left() - 1, f->Top()))
        << "the corner the mask leaves out is not the window's";
    // The close button's glyph, ink for ink.
    provider->PlaceTitleButtons();
    const TsMaskData& close = sm->ma[std::size_t(provider->BtnClose.ImageIndex)];
    RECT r = provider->BtnClose.Rect;
    // Every pixel of state 0 that is not the key colour must appear at the same offset on screen.
    // Key-coloured pixels are skipped as transparent, and inks proves the loop compared something.
    int inks = 0;
    for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
            TColor px = ImagePixel(*sm, provider->BtnClose.ImageIndex, 0, x, y);
            if (px == clSkinKey) continue;
            ++inks;
            ASSERT_EQ(Screen(f->Left() + r.left + x, f->Top() + r.top + y), px) << x << "," << y;
        }
    EXPECT_GT(inks, 10);
    EXPECT_EQ(close.ImageCount, 3);

    // Another form takes the activation: the frame takes the normal state.
    auto* other = new TForm(Application);
    other->SetBounds(500, 400, 100, 80);
    other->Show();
    Application->ProcessMessages();
    ASSERT_FALSE(provider->FormActive());
    EXPECT_EQ(Screen(f->Left(), f->Top() + mid), ImagePixel(*sm, border, 0, 0, 5));
    delete other;
    delete f;
}

TEST_F(SkinProviderTest, TheMouseOverATitleButtonLightsItAlone) {
    TForm* f = SkinnedForm(bsSizeable);
    provider->PlaceTitleButtons();
    RECT close = provider->BtnClose.Rect, max = provider->BtnMax.Rect;
    int image = provider->BtnClose.ImageIndex;
    // The pointer is placed 3 pixels inside the close button.
    QueueMouseMove(f->Left() + close.left + 3, f->Top() + close.top + 3);
    Application->ProcessMessages();
    EXPECT_EQ(provider->HotButton(), HTCLOSE);
    EXPECT_EQ(provider->BtnClose.State, 1);
    EXPECT_EQ(Screen(f->Left() + close.left + 1, f->Top() + close.top + 1), ImagePixel(*sm, image, 1, 1, 1));
    EXPECT_EQ(Screen(f->Left() + max.left + 1, f->Top() + max.top + 1),
              Screen(f->Left() + max.left - 1, f->Top() + max.top + 1))
        << "the other buttons keep the title bar behind them";
    // Moving to the window's centre must clear the hot button and return close to state 0.
    QueueMouseMove(f->Left() + f->Width() / 2, f->Top() + f->Height() / 2);
    Application->ProcessMessages();
    EXPECT_EQ(provider->HotButton(), 0);
    EXPECT_EQ(provider->BtnClose.State, 0);
    delete f;
}

TEST_F(SkinProviderTest, AMinimizedFormsCacheHoldsOnlyTheTitle) {
    TForm* f = SkinnedForm(bsSizeable);
    SendMessage(f->Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    UpdateAllWindows();
    ASSERT_EQ(f->WindowState(), wsMinimized);
    // Marking the background as changed makes PaintAll rebuild the cache rather than reuse it.
    provider->SkinData()->BGChanged = true;
    provider->PaintAll();
    // A border of 4 and a caption of 19 would give a cache 24 pixels high.
    EXPECT_EQ(provider->FrameCache()->Height(), provider->BorderHeight() + provider->CaptionHeight() + 1);
    delete f;
}

TEST_F(SkinProviderTest, TheFormIsDraggedBySizedByAndSnappedToTheMouse) {
    TForm* f = SkinnedForm(bsSizeable);
    int y = provider->BorderHeight() + provider->CaptionHeight() / 2;
    // Dragging the caption 40 right and 30 down moves the form from (100, 100) to (140, 130).
    QueueDrag(f->Left() + 60, f->Top() + y, f->Left() + 100, f->Top() + y + 30);
    Application->ProcessMessages();
    EXPECT_EQ(f->Left(), 140);
    EXPECT_EQ(f->Top(), 130);

    // right is the window's last pixel column, inside the sizing border.
    int right = f->Left() + f->Width() - 1, mid = f->Top() + f->Height() / 2;
    QueueDrag(right, mid, right + 30, mid);
    Application->ProcessMessages();
    EXPECT_EQ(f->Width(), 330) << "the right border sizes the form";

    RECT wa = GetWorkArea();
    struct Row {
        int gap;
        bool snaps;
    };
    // A gap of 9 pixels snaps and a gap of 10 does not, which matches the SnapCoordinate checks in
    // the next test.
    for (Row r : {Row{9, true}, Row{10, false}}) {
        SCOPED_TRACE(r.gap);
        clock->Advance(1000); // not a double click
        // Each row starts from the same bounds, so dx depends only on the gap.
        f->SetBounds(100, 100, 300, 200);
        // Dragged so that its right edge ends `gap` pixels from the work area's.
        int dx = (wa.right - r.gap) - (f->Left() + f->Width());
        QueueDrag(f->Left() + 60, f->Top() + y, f->Left() + 60 + dx, f->Top() + y);
        Application->ProcessMessages();
        // A snapped form's right edge lands exactly on the work area's edge.
        EXPECT_EQ(f->Left() + f->Width(), r.snaps ? wa.right : wa.right - r.gap);
    }
    delete f;
}

TEST_F(SkinProviderTest, SnappingLeavesZeroAndUnmovedPositionsAlone) {
    TForm* f = SkinnedForm(bsSizeable);
    // The messages are sent by hand, so the provider's adjustment can be read back from pos.
    WINDOWPOS pos{f->Handle(), nullptr, 0, 0, 300, 200, SWP_NOZORDER};
    SendMessage(f->Handle(), WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    EXPECT_EQ(pos.x, 0) << "0, 0 is never snapped";
    EXPECT_EQ(pos.y, 0);
    pos = WINDOWPOS{f->Handle(), nullptr, 5, 5, 300, 200, SWP_NOZORDER | SWP_NOMOVE};
    SendMessage(f->Handle(), WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    EXPECT_EQ(pos.x, 5) << "a change that does not move the window is not moved";
    pos = WINDOWPOS{f->Handle(), nullptr, 5, 5, 300, 200, SWP_NOZORDER};
    SendMessage(f->Handle(), WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    // (5, 5) lies within the snap distance of the work area's left edge, so x is pulled onto it.
    EXPECT_EQ(pos.x, GetWorkArea().left);
    // A distance of 9 snaps 91 to 100, while a distance of 10 leaves 90 unchanged.
    EXPECT_EQ(SnapCoordinate(91, 100, 0, 10), 100);
    EXPECT_EQ(SnapCoordinate(90, 100, 0, 10), 90);
    delete f;
}

TEST_F(SkinProviderTest, TitleButtonsActOnTheReleaseOverThem) {
    TForm* f = SkinnedForm(bsSizeable);
    bool closed = false;
    // caHide hides the form instead of freeing it, so the test can still read state and delete it.
    f->OnClose = [&](TObject*, TCloseAction& a) {
        closed = true;
        a = caHide;
    };
    provider->PlaceTitleButtons();
    auto centre = [&](const TsCaptionButton& b) {
        return POINT{f->Left() + (b.Rect.left + b.Rect.right) / 2, f->Top() + (b.Rect.top + b.Rect.bottom) / 2};
    };
    POINT max = centre(provider->BtnMax);
    QueueClick(max.x, max.y);
    Application->ProcessMessages();
    EXPECT_EQ(f->WindowState(), wsMaximized);
    // The buttons are placed again because maximizing changed the form's width and moved them.
    provider->PlaceTitleButtons();
    max = centre(provider->BtnMax);
    QueueClick(max.x, max.y);
    Application->ProcessMessages();
    EXPECT_EQ(f->WindowState(), wsNormal) << "the same button restores";

    provider->PlaceTitleButtons();
    POINT close = centre(provider->BtnClose);
    // The press starts on close, and the move and release happen over the caption, off the button.
    QueueMouseDown(close.x, close.y);
    QueueMouseMove(f->Left() + 60, close.y);
    QueueMouseUp(f->Left() + 60, close.y);
    Application->ProcessMessages();
    EXPECT_FALSE(closed) << "let go elsewhere, the press is dropped";
    QueueClick(close.x, close.y);
    Application->ProcessMessages();
    EXPECT_TRUE(closed);
    delete f;
}

TEST_F(SkinProviderTest, TheWindowMenuOpensFromTheIconAndRunsItsCommands) {
    TForm* f = SkinnedForm(bsSizeable);
    bool closed = false;
    f->OnClose = [&](TObject*, TCloseAction& a) {
        closed = true;
        a = caHide;
    };
    int y = provider->BorderHeight() + provider->CaptionHeight() / 2;
    // The click lands just inside the left border, on the icon.
    QueueClick(f->Left() + provider->BorderWidth() + 3, f->Top() + y);
    // The keys are queued before the messages are processed, so the menu receives them while it is
    // open. For a sizeable form the last command is close.
    QueueKey(VK_UP); // from nothing chosen up to the last command
    QueueKey(VK_RETURN);
    Application->ProcessMessages();
    EXPECT_TRUE(closed);
    TsSystemMenu* menu = provider->SystemMenu();
    ASSERT_EQ(menu->Items()->Items(0)->Name(), "SkinSelectItem") << "the skins at the top";
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), "Available skins");
    // Four skins are listed in this fixture.
    EXPECT_EQ(menu->Items()->Items(0)->Count(), 4);
    delete f;
}

TEST_F(SkinProviderTest, TheWindowMenuOfADialogHoldsMoveAndClose) {
    struct Row {
        TBorderStyle style;
        TBorderIcons icons;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {bsDialog, {biSystemMenu}, {"ItemMove", "ItemClose"}},
        {bsDialog, {}, {"ItemMove"}},
        {bsSizeable,
         {biSystemMenu, biMinimize, biMaximize},
         {"ItemRestore", "ItemMove", "ItemSize", "ItemMinimize", "ItemMaximize", "ItemClose"}},
    };
    for (const Row& r : rows) {
        TForm* f = SkinnedForm(r.style, r.icons);
        TsSystemMenu* menu = provider->SystemMenu();
        // UpdateItems refreshes visibility and enabling for the form's current style and icons.
        menu->UpdateItems();
        std::vector<std::string> shown;
        // Separators are left out, so only the commands in menu order are compared.
        for (int i = 0; i < menu->Items()->Count(); ++i)
            if (menu->Items()->Items(i)->Visible() && !menu->Items()->Items(i)->IsLine())
                shown.push_back(menu->Items()->Items(i)->Name());
        EXPECT_EQ(shown, r.shown);
        if (r.style == bsSizeable) {
            // On a form in its normal state, restore is disabled and maximize is available.
            EXPECT_FALSE(menu->ItemRestore->Enabled());
            EXPECT_TRUE(menu->ItemMaximize->Enabled());
        }
        delete f;
    }
}

TEST_F(SkinProviderTest, TheSkinListRunsInColumnsOfTwenty) {
    TForm* f = SkinnedForm(bsSizeable);
    TsStoredSkins* skins = sm->InternalSkins();
    while (skins->Count() < 45) skins->Add()->SetName("Piel " + std::to_string(100 + skins->Count()));
    TsSystemMenu* menu = provider->SystemMenu();
    menu->MakeSkinItems();
    TMenuItem* list = menu->Items()->Items(0);
    ASSERT_EQ(list->Count(), 45);
    // Breaks at items 20 and 40 give columns of 0 to 19, 20 to 39 and 40 to 44.
    for (int i = 0; i < 45; ++i) EXPECT_EQ(list->Items(i)->Break(), i == 20 || i == 40 ? mbBreak : mbNone) << i;
    // The menu gave a caption an accelerator; the right skin is still chosen.
    TMenuItem* arena = list->Find("Arena");
    ASSERT_NE(arena, nullptr);
    arena->SetCaption("&Arena");
    arena->Click();
    EXPECT_EQ(sm->SkinName(), "Arena");
    // The skin list is removed and switched off, so the first item becomes a window command.
    menu->RemoveSkinItems();
    provider->SetMakeSkinMenu(false);
    EXPECT_EQ(menu->Items()->Items(0)->Name(), "ItemRestore") << "without the skin list, the window commands only";
    delete f;
}

// A form that records the skin messages its own procedure gets.
class RecordingForm : public TForm {
public:
    using TForm::TForm;
    // Records the sub-command in the high word of WParam of each skin message that reaches the
    // form's own dispatch, then passes the message on.
    void Dispatch(Message& msg) override {
        if (msg.Msg == SM_ALPHACMD) heard.push_back(int(HIWORD(msg.WParam)));
        TForm::Dispatch(msg);
    }
    std::vector<int> heard;
};

TEST_F(SkinProviderTest, UnknownSkinCommandsAreConsumed) {
    auto* f = new RecordingForm(Application);
    f->SetBounds(100, 100, 300, 200);
    provider = new TsSkinProvider(f);
    f->Show();
    // None of these three sub-commands may reach the form while the provider is skinning it.
    for (int sub : {23, 26, 60}) SendAlphaCmd(f->Handle(), sub, 0);
    EXPECT_TRUE(f->heard.empty());
    // The provider returns itself as the message result, and GetFormSkinProvider must agree with
    // it.
    EXPECT_EQ(SendMessage(f->Handle(), SM_ALPHACMD, SkinCommand(SKCMD_GET_PROVIDER), 0), LRESULT(provider));
    EXPECT_EQ(GetFormSkinProvider(f), provider);
    delete f;
}

TEST_F(SkinProviderTest, AnUnskinnedProviderLeavesTheFormAsItWas) {
    auto* f = new RecordingForm(Application);
    f->SetBounds(100, 100, 300, 200);
    provider = new TsSkinProvider(f);
    // With a section the skin does not have, the provider stays unskinned.
    provider->SkinData()->SetSkinSection("NOSUCHSECTION");
    f->Show();
    UpdateAllWindows();
    EXPECT_TRUE(ControlIsSkinned(f)) << "it still answers the skinned query";
    EXPECT_NE(GetWindowLong(f->Handle(), GWL_STYLE) & WS_SYSMENU, 0) << "the system keeps its buttons";
    // Clearing drops whatever messages showing the form produced, so only the next send counts.
    f->heard.clear();
    // This is the same sub-command the previous test saw consumed; unskinned, it passes through.
    SendAlphaCmd(f->Handle(), 26, 0);
    EXPECT_EQ(f->heard, std::vector<int>{26}) << "other messages reach the form";
    // The section appears with the next skin load: the form is skinned.
    provider->SkinData()->SetSkinSection("FORM");
    // The skin-loaded command carries the manager in LParam and makes the provider skin the form
    // now that the section exists.
    SendMessage(f->Handle(), SM_ALPHACMD, SkinCommand(SKCMD_SKIN_LOADED), LPARAM(sm.get()));
    EXPECT_TRUE(provider->SkinData()->Skinned());
    EXPECT_EQ(GetWindowLong(f->Handle(), GWL_STYLE) & WS_SYSMENU, 0);
    EXPECT_EQ(f->Color(), sm->GetGlobalColor());
    delete f;
}

// A new caption is painted into the skinned title at once.
TEST_F(SkinProviderTest, ANewCaptionIsPaintedAtOnce) {
    TForm* f = SkinnedForm(bsSizeable);
    int top = provider->BorderHeight(), height = provider->CaptionHeight();
    // Samples the title-bar rows from 30 to 160 pixels in, where the caption text lies.
    auto title = [&] {
        UpdateAllWindows();
        HDC dc = GetDC(nullptr);
        std::vector<TColor> px;
        for (int y = f->Top() + top; y < f->Top() + top + height; ++y)
            for (int x = f->Left() + 30; x < f->Left() + 160; ++x) px.push_back(TColor(GetPixel(dc, x, y)));
        ReleaseDC(nullptr, dc);
        return px;
    };
    std::vector<TColor> before = title();
    f->SetCaption("Artículos de la bodega principal");
    std::vector<TColor> after = title();
    EXPECT_NE(after, before);
    // Returning to the first caption must give back exactly the first pixels, so no trace of the
    // longer text remains.
    f->SetCaption("Formulario");
    EXPECT_EQ(title(), before);
    f->SetCaption("Artículos de la bodega principal");
    EXPECT_EQ(title(), after);
    delete f;
}

// A control made on the shown form gets its adapter.
TEST_F(SkinProviderTest, AControlMadeOnTheShownFormIsAdapted) {
    TForm* f = SkinnedForm(bsSizeable);
    auto* edit = new TEdit(f);
    edit->SetParent(f);
    edit->SetBounds(10, 10, 120, 22);
    // The provider picks up the new control while the messages run.
    Application->ProcessMessages();
    ASSERT_NE(provider->Adapter(), nullptr);
    EXPECT_GE(provider->Adapter()->IndexOf(edit), 0);
    delete f;
}

TEST_F(SkinProviderTest, AMaximizedFormCoversTheWorkAreaWithItsBordersOutside) {
    TForm* f = SkinnedForm(bsSizeable);
    // A zeroed structure is filled by the provider's handler.
    MINMAXINFO mmi{};
    SendMessage(f->Handle(), WM_GETMINMAXINFO, 0, LPARAM(&mmi));
    RECT wa = GetWorkArea();
    int bw = provider->BorderWidth(), bh = provider->BorderHeight();
    // The borders fall outside the work area. For example, a work area of 0, 0, 1024, 768 with
    // borders of 4 gives a position of (-4, -4) and a size of 1032 by 776.
    EXPECT_EQ(mmi.ptMaxPosition.x, wa.left - bw);
    EXPECT_EQ(mmi.ptMaxPosition.y, wa.top - bh);
    EXPECT_EQ(mmi.ptMaxTrackSize.x, wa.right - wa.left + 2 * bw);
    EXPECT_EQ(mmi.ptMaxTrackSize.y, wa.bottom - wa.top + 2 * bh);
    EXPECT_EQ(f->Color(), sm->GetGlobalColor()) << "the form takes the skin's colour";
    // Turning off the global colour gives the form back its own clBtnFace.
    provider->SetUseGlobalColor(false);
    EXPECT_EQ(f->Color(), TColor(clBtnFace));
    delete f;
}

TEST_F(SkinProviderTest, RemovingTheSkinGivesTheFormItsFrameBack) {
    TForm* f = SkinnedForm(bsSizeable);
    EXPECT_EQ(GetWindowLong(f->Handle(), GWL_STYLE) & WS_SYSMENU, 0);
    // This empty region exists only to receive GetWindowRgn's copy, and it is deleted at the end.
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(GetWindowRgn(f->Handle(), rgn), ERROR) << "the corners are cut";
    // Turning the manager off must restore the system menu style, drop the region and the colour,
    // and hand hit testing back to the system.
    sm->SetActive(false);
    EXPECT_NE(GetWindowLong(f->Handle(), GWL_STYLE) & WS_SYSMENU, 0);
    EXPECT_EQ(GetWindowRgn(f->Handle(), rgn), ERROR);
    EXPECT_EQ(f->Color(), TColor(clBtnFace));
    // A point 8 pixels from the right and 10 down falls on the system's own close button.
    EXPECT_EQ(Hit(static_cast<TForm*>(f), f->Width() - 8, 10), HTCLOSE) << "the system's own buttons";
    DeleteObject(rgn);
    delete f;
}

// --- the control adapter ---------------------------------------------------------

// A grid of another library, known only by its published "OptionsEh".
class TOtherGrid : public TCustomControl {
    TV_CLASS(TOtherGrid, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    // Registers the published integer property by name, with its getter and setter.
    static void Publish(TPublisher& p) { p.Integer("OptionsEh", &TOtherGrid::Options, &TOtherGrid::SetOptions); }
    int Options() const { return options_; }
    void SetOptions(int v) { options_ = v; }

private:
    int options_ = 0;
};

// An edit that skins itself.
class TSelfSkinnedEdit : public TEdit {
public:
    using TEdit::TEdit;
    // Answers the skinned query itself, setting both LParam and Result to 1 and returning before
    // the edit's own handling, so it reports itself as already skinned.
    void WndProc(Message& msg) override {
        if (msg.Msg == SM_ALPHACMD && HIWORD(msg.WParam) == SKCMD_IS_SKINNED) {
            msg.LParam = 1;
            msg.Result = 1;
            return;
        }
        TEdit::WndProc(msg);
    }
};

TEST_F(SkinProviderTest, TheAdapterGivesEachKindOfControlItsWindowAdapter) {
    auto* f = new TForm(Application);
    f->SetBounds(100, 100, 400, 300);
    provider = new TsSkinProvider(f);
    auto place = [&](TWinControl* c, int y) {
        c->SetParent(f);
        c->SetBounds(10, y, 150, 40);
        return c;
    };
    auto* edit = static_cast<TEdit*>(place(new TEdit(f), 10));
    auto* list = place(new TListBox(f), 60);
    auto* combo = place(new TComboBox(f), 110);
    auto* grid = place(new TCustomGrid(f), 160);
    auto* other = place(new TOtherGrid(f), 210);
    auto* self = place(new TSelfSkinnedEdit(f), 250);
    // The colours are taken before showing, to compare once the skin is removed.
    TColor editColor = edit->Color(), editFont = edit->Font()->Color();
    f->Show();
    Application->ProcessMessages();
    TacCtrlAdapter* adapter = provider->Adapter();
    ASSERT_NE(adapter, nullptr);
    // Returns null when the adapter does not list the control; otherwise it returns the item's
    // window adapter.
    auto adapterOf = [&](TControl* c) -> TacScrollWnd* {
        int i = adapter->IndexOf(c);
        return i < 0 ? nullptr : adapter->GetItem(i)->ScrollWnd.get();
    };
    EXPECT_TRUE(dynamic_cast<TacEditWnd*>(adapterOf(edit)));
    EXPECT_TRUE(dynamic_cast<TacEditWnd*>(adapterOf(list)));
    EXPECT_EQ(adapterOf(combo), nullptr) << "a combo box is never adapted";
    EXPECT_TRUE(dynamic_cast<TacGridWnd*>(adapterOf(grid)));
    EXPECT_TRUE(dynamic_cast<TacGridEhWnd*>(adapterOf(other)));
    EXPECT_EQ(adapterOf(self), nullptr) << "a control that skins itself is left alone";
    // The four adapted controls are the edit, the list, the grid and the other grid.
    EXPECT_EQ(adapter->Count(), 4);
    EXPECT_TRUE(ControlIsSkinned(edit));

    // The edit takes its section's colours, and has them back without the skin.
    const TsGeneralData& g = sm->gd[std::size_t(sm->GetSectionIndex("EDIT"))];
    UpdateAllWindows();
    EXPECT_EQ(edit->Color(), g.Color);
    // The edit's font takes the first entry of the section's HotFontColor.
    EXPECT_EQ(edit->Font()->Color(), g.HotFontColor[0]);
    // Deactivating the manager must restore both colours, drop the adapter and give the edit back
    // its own window procedure.
    sm->SetActive(false);
    EXPECT_EQ(edit->Color(), editColor);
    EXPECT_EQ(edit->Font()->Color(), editFont);
    EXPECT_EQ(provider->Adapter(), nullptr);
    EXPECT_FALSE(ControlIsSkinned(edit)) << "its window procedure is its own again";
    delete f;
}

TEST_F(SkinProviderTest, OnSkinItemMayRefuseAControlOrChangeItsSection) {
    auto* f = new TForm(Application);
    f->SetBounds(100, 100, 400, 300);
    provider = new TsSkinProvider(f);
    auto* plain = new TEdit(f);
    plain->SetName("Plain");
    auto* panelled = new TEdit(f);
    panelled->SetName("Panelled");
    for (TEdit* e : {plain, panelled}) {
        e->SetParent(f);
        e->SetBounds(10, e == plain ? 10 : 50, 120, 22);
    }
    // The handler runs for each candidate control: clearing add refuses it, and changing section
    // picks a different skin section for it.
    provider->OnSkinItem = [&](TComponent* c, bool& add, std::string& section) {
        if (c == plain)
            add = false;
        else
            section = "PANEL";
    };
    f->Show();
    Application->ProcessMessages();
    TacCtrlAdapter* adapter = provider->Adapter();
    EXPECT_LT(adapter->IndexOf(plain), 0);
    ASSERT_GE(adapter->IndexOf(panelled), 0);
    EXPECT_EQ(adapter->GetItem(adapter->IndexOf(panelled))->SkinData->SkinSection(), "PANEL");
    // The panelled edit takes its colour from the PANEL section instead of EDIT.
    EXPECT_EQ(panelled->Color(), sm->gd[std::size_t(sm->GetSectionIndex("PANEL"))].Color);
    delete f;
}

} // namespace
