// The drop-down month calendar: keys and clicks close it through its owner.
#include <gtest/gtest.h>
#include <vector>

#include "core/datetime.h"
#include "editorfixture.h"
#include "editors/popupcalendar.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/uimessages.h"
#include "platform/controls/monthcal.h"
#include "platform/controls/monthcalmessages.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "platform/window/window.h"

namespace tvtest {
namespace {

using namespace tv;
using namespace tv::win;

// Records the accept flag of each close request in order, so a test can tell whether the calendar
// asked its owner to accept or to cancel, and how many times.
class TDateOwner : public TPanel, public IPopupOwnerEh {
    TV_CLASS(TDateOwner, TPanel)
public:
    using TPanel::TPanel;
    void CloseDropDown(bool accept) override { closes.push_back(accept); }
    std::vector<bool> closes;
};

// Builds a 120 x 21 owner at (10, 10) on the form and a calendar owned and parented by it, set to
// 10 December 2026, which the wheel test counts from.
class PopupCalendar : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        owner = new TDateOwner(form);
        owner->SetParent(form);
        owner->SetBounds(10, 10, 120, 21);
        cal = new TPopupMonthCalendarEh(owner);
        cal->SetParent(owner);
        cal->SetDate(EncodeDate(2026, 12, 10));
        // The owner's client point (0, 21) is its bottom-left corner, so the calendar hangs
        // directly under the owner.
        POINT p = At(owner, 0, 21);
        // SWP_NOSIZE keeps the size the calendar gave itself, which the sizing test checks, and
        // SWP_NOACTIVATE shows it without activating it.
        SetWindowPos(cal->Handle(), HWND_TOP, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        // Lets the show and paint messages run before any hit test or click reaches the calendar.
        ProcessPendingMessages();
    }
    // The client point of the first spot that the calendar reports as `hit`.
    bool FindHit(UINT hit, POINT& at) {
        // Scans the client area row by row on a 2-pixel grid and returns the first match. A date
        // hit must also fall in December, so days of November or January shown around the month
        // are skipped.
        RECT r = cal->ClientRect();
        for (int y = 0; y < r.bottom; y += 2)
            for (int x = 0; x < r.right; x += 2) {
                MCHITTESTINFO hi;
                hi.pt = {x, y};
                if (monthcal::HitTest(cal->Handle(), hi) == hit && (hit != MCHT_CALENDARDATE || hi.st.wMonth == 12)) {
                    at = {x, y};
                    return true;
                }
            }
        return false;
    }
    TDateOwner* owner = nullptr;
    TPopupMonthCalendarEh* cal = nullptr;
};

TEST_F(PopupCalendar, IsSizedForTheMonthPlusItsFrame) {
    RECT min{};
    monthcal::GetMinReqRect(cal->Handle(), min);
    // The window is the minimum month rectangle plus 4 pixels each way, that is 2 pixels of frame
    // on each side.
    EXPECT_EQ(cal->Width(), min.Width() + 4);
    EXPECT_EQ(cal->Height(), min.Height() + 4);
    EXPECT_TRUE(GetWindowLongPtr(cal->Handle(), GWL_STYLE) & WS_POPUP);
    EXPECT_EQ(double(cal->Date()), double(EncodeDate(2026, 12, 10)));
}

TEST_F(PopupCalendar, EnterAcceptsAndEscDoesNot) {
    // The last close must accept; asserting first that a close happened keeps the later loop from
    // passing on an empty vector.
    SendMessage(cal->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_FALSE(owner->closes.empty());
    EXPECT_TRUE(owner->closes.back());
    owner->closes.clear();
    SendMessage(cal->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_FALSE(owner->closes.empty());
    for (bool a : owner->closes) EXPECT_FALSE(a);
    // Escape is claimed through CM_WANTSPECIALKEY with the answer 1.
    EXPECT_EQ(cal->Perform(CM_WANTSPECIALKEY, VK_ESCAPE, 0), 1);
}

TEST_F(PopupCalendar, ClickingADayAcceptsAndTheMonthButtonsKeepItOpen) {
    POINT next;
    // Next then previous brings the calendar back to December, so the date found afterwards lies
    // in the month that was set.
    ASSERT_TRUE(FindHit(MCHT_TITLEBTNNEXT, next));
    POINT s = At(cal, next.x, next.y);
    Click(s.x, s.y);
    EXPECT_TRUE(owner->closes.empty());
    POINT prev;
    ASSERT_TRUE(FindHit(MCHT_TITLEBTNPREV, prev));
    s = At(cal, prev.x, prev.y);
    Click(s.x, s.y);
    EXPECT_TRUE(owner->closes.empty());
    POINT dayName;
    // Only checked when the day-name row answers the hit test somewhere on the grid.
    if (FindHit(MCHT_CALENDARDAY, dayName)) {
        s = At(cal, dayName.x, dayName.y);
        Click(s.x, s.y);
        EXPECT_TRUE(owner->closes.empty());
    }
    POINT day;
    ASSERT_TRUE(FindHit(MCHT_CALENDARDATE, day));
    s = At(cal, day.x, day.y);
    Click(s.x, s.y);
    // Exactly one close, and it accepts; the earlier clicks added none.
    ASSERT_EQ(owner->closes, std::vector<bool>{true});
    int y, m, d;
    DecodeDate(cal->Date(), y, m, d);
    EXPECT_EQ(m, 12);
}

TEST_F(PopupCalendar, TheWheelMovesByOneDayAndTheCloseMessageCancels) {
    // One notch down (delta -120) moves one day forward, 10 to 11; two notches up then go 11 to 10
    // to 9.
    SendMessage(cal->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
    EXPECT_EQ(double(cal->Date()), double(EncodeDate(2026, 12, 11)));
    SendMessage(cal->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    SendMessage(cal->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(double(cal->Date()), double(EncodeDate(2026, 12, 9)));
    // The message is posted, so it only reaches the calendar when the queue is pumped; it must
    // close once without accepting.
    PostMessage(cal->Handle(), WM_POPUPCLOSE_EH, 0, 0);
    ProcessPendingMessages();
    EXPECT_EQ(owner->closes, std::vector<bool>{false});
}

} // namespace
} // namespace tvtest
