// Skinned scroll bars over a subclassed window: the room they take, their
// parts under the mouse, the requests a press sends, and the window given
// back when they are detached.
#include <gtest/gtest.h>
#include <vector>

#include "platform/window/defwindowproc.h"
#include "platform/window/desktop.h"
#include "platform/window/input.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/window.h"
#include "skin/commondata.h"
#include "skin/scrollwnd.h"
#include "skin/skinmessage.h"
#include "skin/skinpaint_fixture.h"

using namespace tv;
using namespace tv::win;

namespace {

// One record per scroll request or per SM_ALPHACMD with high word 51 or 52 that the probe window
// receives. Each SetUp clears the list.
struct Heard {
    UINT msg;
    int code;
};
std::vector<Heard> heard;

// Window procedure of the probe class. It records the request code from the low word of WM_HSCROLL
// and WM_VSCROLL, and the high word of the two SM_ALPHACMD commands that surround a request. It
// then leaves everything to the default procedure.
LRESULT ProbeProc(HWND wnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_HSCROLL || msg == WM_VSCROLL) heard.push_back({msg, int(LOWORD(w))});
    if (msg == SM_ALPHACMD && (HIWORD(w) == 51 || HIWORD(w) == 52)) heard.push_back({msg, int(HIWORD(w))});
    return DefWindowProc(wnd, msg, w, l);
}

class ScrollWndTest : public ::testing::Test, public skintest::PaintSkin {
protected:
    // ResetDesktop drops windows left by an earlier test. An EDIT section is added to the skin.
    // The probe is a 200 by 150 popup at (10,10) with both bars, range 0..100 and page 10.
    void SetUp() override {
        ResetDesktop();
        heard.clear();
        WNDCLASS wc;
        wc.lpszClassName = "ScrollProbe";
        wc.lpfnWndProc = ProbeProc;
        RegisterClass(wc);
        AddSection("EDIT", 0xFFFFFF);
        wnd = CreateWindowEx(0, "ScrollProbe", "", WS_POPUP | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 10, 10, 200, 150,
                             nullptr, nullptr);
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        si.nMax = 100;
        si.nPage = 10;
        SetScrollInfo(wnd, SB_HORZ, &si, FALSE);
        SetScrollInfo(wnd, SB_VERT, &si, FALSE);
    }
    void TearDown() override {
        if (IsWindow(wnd)) DestroyWindow(wnd);
    }
    // Packs screen coordinates as mouse messages carry them: x in the low 16 bits, y in the high
    // 16.
    LPARAM At(int x, int y) { return LPARAM((x & 0xFFFF) | (y << 16)); }
    HWND wnd = nullptr;
};

TEST_F(ScrollWndTest, BarsTakeTheirRoomAndAnswerHitTests) {
    // Creating TacScrollWnd subclasses the window and registers the object, so ScrollWndOf finds
    // it until it is deleted.
    auto* sw = new TacScrollWnd(wnd, true, &sm);
    EXPECT_EQ(ScrollWndOf(wnd), sw);
    ASSERT_TRUE(sw->HBar->Visible && sw->VBar->Visible);
    // The bars take their system-metric sizes from the window: the client width loses the vertical
    // bar's width and the client height loses the horizontal bar's height.
    int th = GetSystemMetrics(SM_CYHSCROLL), tv = GetSystemMetrics(SM_CXVSCROLL);
    RECT client{};
    GetClientRect(wnd, &client);
    EXPECT_EQ(client.right, 200 - tv);
    EXPECT_EQ(client.bottom, 150 - th);
    // Points 2 pixels inside the bottom and right edges of the window, placed at (10,10), land on
    // the bars. A point in the middle is client.
    EXPECT_EQ(SendMessage(wnd, WM_NCHITTEST, 0, At(100, 10 + 150 - 2)), HTHSCROLL);
    EXPECT_EQ(SendMessage(wnd, WM_NCHITTEST, 0, At(10 + 200 - 2, 50)), HTVSCROLL);
    EXPECT_EQ(SendMessage(wnd, WM_NCHITTEST, 0, At(100, 50)), HTCLIENT);
    EXPECT_EQ(SendAlphaCmd(wnd, SKCMD_IS_SKINNED, 0), 1);
    // Deleting the object hands the window back, so the skinned query answers 0 again.
    delete sw;
    EXPECT_EQ(ScrollWndOf(wnd), nullptr);
    EXPECT_EQ(SendAlphaCmd(wnd, SKCMD_IS_SKINNED, 0), 0); // the window is its own again
}

TEST_F(ScrollWndTest, ThumbAndPartsAlongABar) {
    // A copy of the horizontal bar is measured, so changing its info and arrow length leaves the
    // live bar alone.
    TacScrollWnd sw(wnd, false, &sm);
    TacScrollBar bar = *sw.HBar;
    bar.ArrowLength = 16;
    int len = 0, off = 0;
    bar.Info.nMin = 0, bar.Info.nMax = 99, bar.Info.nPage = 0, bar.Info.nPos = 0;
    // Over 200 pixels with 16-pixel arrows, the channel is 168. With page 0 the thumb is as long
    // as an arrow.
    ThumbGeometry(bar, 200, len, off);
    EXPECT_EQ(len, 16); // page 0: as long as an arrow
    bar.Info.nPage = 50;
    bar.Info.nPos = 50;
    ThumbGeometry(bar, 200, len, off);
    // Range 0..99 is 100 values, so the thumb is 84. Position 50 is the last one (99 - 50 + 1), so
    // the offset is 168 - 84 = 84.
    EXPECT_EQ(len, 84); // 50 * 168 / 100
    EXPECT_EQ(off, 84); // at the end
    bar.Info.nPage = 1;
    ThumbGeometry(bar, 200, len, off);
    // 1 * 168 / 100 gives 1, which is raised to the minimum thumb length.
    EXPECT_EQ(len, 6); // the minimum
    bar.Info.nPage = 50;
    bar.Info.nPos = 0;
    // With page 50 and pos 0 the thumb covers 16..100. So 0 and 15 are the left arrow and 20 is
    // the thumb. 110 is channel after the thumb, 190 is the right arrow (184..200) and 200 is past
    // the bar.
    struct Case {
        int pos, part;
    } cases[] = {{0, SB_LINELEFT},    {15, SB_LINELEFT},   {20, sbpThumb},
                 {110, SB_PAGERIGHT}, {190, SB_LINERIGHT}, {200, sbpNone}};
    for (const Case& c : cases) EXPECT_EQ(HitTestScrollBar(bar, 0, 200, c.pos, true), c.part) << c.pos;
    EXPECT_EQ(HitTestScrollBar(bar, 0, 200, 50, false), sbpNone);
    // No room and no range divide by nothing.
    bar.Info.nMax = 0;
    bar.Info.nPage = 0;
    ThumbGeometry(bar, 0, len, off);
    EXPECT_EQ(off, 0);
    EXPECT_EQ(HitTestScrollBar(bar, 0, 0, 0, true), sbpNone);
    bar.Info.nMax = 99;
    bar.Info.nPage = 50;
    // Shorter than two arrows: two half-length arrows, no thumb.
    EXPECT_EQ(HitTestScrollBar(bar, 0, 20, 9, true), SB_LINELEFT);
    EXPECT_EQ(HitTestScrollBar(bar, 0, 20, 10, true), SB_LINERIGHT);
}

TEST_F(ScrollWndTest, APressSendsItsRequestHeldBetweenRedrawStops) {
    // Two pixels into the horizontal bar is its left arrow. The press sends command 51, then
    // SB_LINELEFT, then 52.
    TacScrollWnd sw(wnd, true, &sm);
    RECT h = sw.GetHScrollRect();
    SendMessage(wnd, WM_NCLBUTTONDOWN, WPARAM(HTHSCROLL), At(h.left + 2, h.top + 2));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].code, 51);
    EXPECT_EQ(heard[1].msg, WM_HSCROLL);
    EXPECT_EQ(heard[1].code, SB_LINELEFT);
    EXPECT_EQ(heard[2].code, 52);
    heard.clear();
    // The release sends SB_ENDSCROLL between the same pair of commands and clears PressedPart.
    SendMessage(wnd, WM_LBUTTONUP, 0, 0);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1].code, SB_ENDSCROLL);
    EXPECT_EQ(sw.PressedPart, sbpNone);

    // A disabled bar starts nothing.
    ReleaseCapture();
    EnableScrollBar(wnd, SB_HORZ, ESB_DISABLE_BOTH);
    heard.clear();
    SendMessage(wnd, WM_NCLBUTTONDOWN, WPARAM(HTHSCROLL), At(h.left + 2, h.top + 2));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollWndTest, DestroyingTheWindowDetaches) {
    // Destroying the window while the object lives marks it detached and drops its horizontal bar.
    TacScrollWnd sw(wnd, false, &sm);
    DestroyWindow(wnd);
    EXPECT_TRUE(sw.Detached);
    EXPECT_FALSE(sw.HBar);
}

} // namespace

// --- the mouse on a skinned bar, through the input queue --------------------------

#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "platform/backend/headless.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/shapes.h"
#include "platform/window/paint.h"
#include "platform/window/timer.h"
#include "skin/internalskins.h"
#include "skin/skinmanager.h"
#include "skin/skinnedui_fixture.h"
#include "support/headless_ui.h"

namespace {

// A control with a vertical bar of its own that records the requests it gets.
class TScrolled : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    // One WM_VSCROLL: the request code from the low word and the position from the high word.
    struct Request {
        int code, pos;
        bool operator==(const Request& o) const { return code == o.code && pos == o.pos; }
    };
    std::vector<Request> requests;
    // Requests are recorded before the control handles them, so every request the bar sends is in
    // the list.
    void Dispatch(Message& msg) override {
        if (msg.Msg == WM_VSCROLL) requests.push_back({int(LOWORD(msg.WParam)), int(HIWORD(msg.WParam))});
        TCustomControl::Dispatch(msg);
    }
    std::vector<int> Codes() const {
        std::vector<int> c;
        for (auto& r : requests) c.push_back(r.code);
        return c;
    }

protected:
    // WS_VSCROLL gives the control's window a vertical bar of its own, which the TacScrollWnd
    // below skins.
    void CreateParams(TCreateParams& p) override {
        TCustomControl::CreateParams(p);
        p.Style |= WS_VSCROLL;
    }
};

class SkinnedBarTest : public skintest::SkinnedUITest {
protected:
    // The control is 120 by 200 inside a 300 by 300 form, with range 0..99, page 10 and pos 0. The
    // EDIT link lets the bar draw through the skin. r is the bar's screen rect and x is its middle
    // column.
    void SetUp() override {
        SkinnedUITest::SetUp();
        form = new TForm(Application);
        form->SetBounds(50, 50, 300, 300);
        ctl = new TScrolled(form);
        ctl->SetParent(form);
        ctl->SetBounds(20, 20, 120, 200);
        form->Show();
        SCROLLINFO si;
        si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        si.nMin = 0;
        si.nMax = 99;
        si.nPage = 10;
        si.nPos = 0;
        SetScrollInfo(ctl->Handle(), SB_VERT, &si, FALSE);
        link = std::make_unique<TsCommonData>(ctl, true);
        link->SetSkinSection("EDIT");
        bar = std::make_unique<TacScrollWnd>(ctl->Handle(), true, sm.get(), link.get());
        Application->ProcessMessages();
        UpdateAllWindows();
        r = bar->GetVScrollRect();
        x = (r.left + r.right) / 2;
    }
    void TearDown() override {
        // The bar goes first, then the link, then the form, because the bar uses the link and the
        // control's handle.
        bar.reset();
        link.reset();
        delete form;
        SkinnedUITest::TearDown();
    }
    // Time moves only on the test clock. Advancing it and processing messages fires whatever
    // timers are due.
    void Wait(int ms) {
        clock->Advance(std::uint64_t(ms));
        Application->ProcessMessages();
    }
    static TColor Screen(int px, int py) {
        UpdateAllWindows();
        HDC dc = GetDC(nullptr);
        TColor c = TColor(GetPixel(dc, px, py));
        ReleaseDC(nullptr, dc);
        return c;
    }
    // Pixel one in from the top-left of a state's frame in the master bitmap. Frames sit side by
    // side, each R.Width() / ImageCount wide; here state 0 is drawn normal and 2 pressed.
    TColor ButtonPixel(const char* section, int state) {
        int i = sm->GetMaskIndexByName(section, "BORDERSMASK");
        const TsMaskData& md = sm->ma[std::size_t(i)];
        return TColor(GetPixel(sm->MasterBitmap->Canvas()->Handle(),
                               md.R.left + state * md.R.Width() / md.ImageCount + 1, md.R.top + 1));
    }
    TForm* form = nullptr;
    TScrolled* ctl = nullptr;
    std::unique_ptr<TsCommonData> link;
    std::unique_ptr<TacScrollWnd> bar;
    RECT r{};
    int x = 0;
};

TEST_F(SkinnedBarTest, AHeldArrowRepeatsAfterItsDelayWhileTheMouseStaysOnIt) {
    ASSERT_TRUE(bar->VBar->Visible);
    EXPECT_EQ(Screen(r.left + 1, r.bottom - 16 + 1), ButtonPixel("SCROLLBTNBOTTOM", 0))
        << "the arrow as the skin draws it";
    // Four pixels above the bar's bottom lies on the 16-pixel down arrow.
    QueueMouseDown(x, r.bottom - 4);
    Application->ProcessMessages();
    EXPECT_EQ(ctl->Codes(), std::vector<int>{SB_LINEDOWN}) << "one request at the press";
    EXPECT_EQ(Screen(r.left + 1, r.bottom - 16 + 1), ButtonPixel("SCROLLBTNBOTTOM", 2)) << "shown pressed";
    // Nothing comes at 299 or 300 ms: the 300 ms delay only starts a 55 ms repeat, so requests
    // come at 355 and 410 ms.
    Wait(299);
    EXPECT_EQ(ctl->requests.size(), 1u);
    Wait(1);
    EXPECT_EQ(ctl->requests.size(), 1u) << "the delay only starts the repeat";
    Wait(55);
    EXPECT_EQ(ctl->requests.size(), 2u) << "the second request 355 ms after the press";
    Wait(55);
    EXPECT_EQ(ctl->requests.size(), 3u);
    // Forty pixels below the top is off the arrow. The ticks that follow send nothing and the
    // arrow is drawn unpressed.
    QueueMouseMove(x, r.top + 40);
    Application->ProcessMessages();
    Wait(110);
    EXPECT_EQ(ctl->requests.size(), 3u) << "off the arrow the repeat pauses";
    EXPECT_EQ(Screen(r.left + 1, r.bottom - 16 + 1), ButtonPixel("SCROLLBTNBOTTOM", 0))
        << "and the arrow shows unpressed";
    // Back on the arrow, the next tick sends again without a new delay.
    QueueMouseMove(x, r.bottom - 4);
    Application->ProcessMessages();
    Wait(55);
    EXPECT_EQ(ctl->requests.size(), 4u);
    QueueMouseUp(x, r.bottom - 4);
    Application->ProcessMessages();
    EXPECT_EQ(ctl->Codes().back(), SB_ENDSCROLL);
    EXPECT_EQ(GetCapture(), nullptr);
    Wait(200);
    EXPECT_EQ(ctl->Codes().back(), SB_ENDSCROLL) << "the timers stop with the release";
}

TEST_F(SkinnedBarTest, APressOnTheChannelPagesTowardsIt) {
    // Thirty pixels above the bottom is channel below the thumb, which sits at the top for pos 0.
    QueueClick(x, r.bottom - 30);
    Application->ProcessMessages();
    EXPECT_EQ(ctl->Codes(), (std::vector<int>{SB_PAGEDOWN, SB_ENDSCROLL}));
}

TEST_F(SkinnedBarTest, DraggingTheThumbTracksThenSetsThePosition) {
    // With pos 0 the thumb begins right after the 16-pixel top arrow; 10 pixels in is on it.
    int thumbY = r.top + 16 + 10; // the thumb lies right under the first arrow
    // The drag ends 100 pixels below the bar, in 6 steps.
    QueueDrag(x, thumbY, x, r.bottom + 100, 6);
    Application->ProcessMessages();
    std::vector<int> codes = ctl->Codes();
    ASSERT_GE(codes.size(), 3u);
    for (std::size_t i = 0; i + 2 < codes.size(); ++i) EXPECT_EQ(codes[i], SB_THUMBTRACK) << i;
    EXPECT_EQ(codes[codes.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
    int last = ctl->requests[codes.size() - 3].pos;
    // The last position is 99 - 10 + 1 = 90, and a drag past the end stays there.
    EXPECT_EQ(last, 90) << "past the end the thumb stops at the last position";
    EXPECT_EQ(ctl->requests[codes.size() - 2].pos, last);
    for (std::size_t i = 1; i + 2 < codes.size(); ++i)
        EXPECT_GT(ctl->requests[i].pos, ctl->requests[i - 1].pos) << "each move that changes it is sent once";

    // Pressed and let go without a move, the thumb stays where it stands.
    ctl->requests.clear();
    // A press on the thumb and a release with no move send the unchanged position 0, then
    // SB_ENDSCROLL.
    QueueClick(x, thumbY);
    Application->ProcessMessages();
    EXPECT_EQ(ctl->requests, (std::vector<TScrolled::Request>{{SB_THUMBPOSITION, 0}, {SB_ENDSCROLL, 0}}));
}

} // namespace
