// The tool tip window class.
#include "platform/controls/tooltip.h"
#include "platform/controls/tooltipmessages.h"
#include "platform/window/desktop.h"
#include "windowfixture.h"

namespace tvtest {
namespace {

using ToolTip = ControlTest;

// The same hwnd and uId pair names one tool, so adding it a second time to the same tip fails.
TEST_F(ToolTip, TrackedTipShowsItsTextWithoutTakingTheFocus) {
    HWND edit = Child("Edit", 0, 10, 10, 100, 24);
    SetFocus(edit);
    HWND tip =
        CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASS, "", WS_POPUP, 0, 0, 0, 0, host, nullptr);
    ASSERT_NE(tip, nullptr);
    TOOLINFO ti;
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = host;
    ti.uId = 1;
    ti.lpszText = "Precio con I.V.A.";
    EXPECT_TRUE(tooltip::AddTool(tip, ti));
    EXPECT_FALSE(tooltip::AddTool(tip, ti));  // once
    // An x of 5000 lies past the screen's width; the later check on r.right shows the tip is moved
    // back onto the screen.
    tooltip::TrackPosition(tip, {5000, 100}); // off screen: kept on it
    tooltip::TrackActivate(tip, true, ti);
    EXPECT_TRUE(IsWindowVisible(tip));
    // A tracked tip is shown without activation, so the edit that had the focus keeps it.
    EXPECT_EQ(GetFocus(), edit);
    RECT r;
    GetWindowRect(tip, &r);
    EXPECT_LE(r.right, ScreenWidth());
    EXPECT_GT(r.Width(), 40);
    ti.lpszText = "Otro texto mucho más largo que el primero";
    tooltip::UpdateTipText(tip, ti);
    RECT wider;
    GetWindowRect(tip, &wider);
    // UpdateTipText on a shown tip lays it out again for the longer text, so the window grows.
    EXPECT_GT(wider.Width(), r.Width());
    TOOLINFO q;
    q.hwnd = host;
    q.uId = 1;
    // The query record names the tool only by hwnd and uId; GetText finds the text stored by
    // UpdateTipText.
    EXPECT_EQ(tooltip::GetText(tip, q), ti.lpszText);
    tooltip::TrackActivate(tip, false, ti);
    EXPECT_FALSE(IsWindowVisible(tip));
    tooltip::DelTool(tip, ti);
    EXPECT_EQ(tooltip::GetToolCount(tip), 0);
}

} // namespace
} // namespace tvtest
