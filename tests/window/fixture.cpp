/*
 * Sets up and tears down each window-system test, and reads what the recording window class
 * logged. SetUp resets the desktop and the script, installs a fake clock and registers "Rec",
 * whose procedure appends every message to log before offering it to hook and then to
 * DefWindowProc. The query helpers walk log in arrival order, so ClearLog between steps limits
 * them to what followed it. TearDown clears hook before the desktop reset, so messages sent while
 * windows are destroyed are still logged but reach no test's hook.
 */
#include "fixture.h"

#include <algorithm>

namespace tvtest {

void DesktopTest::SetUp() {
    ResetDesktop();
    ClearScript();
    // Every test starts from the same fake time, which moves only when a test calls Advance.
    clock = std::make_shared<FakeClock>(100000);
    SetClock(clock);
    WNDCLASS wc;
    wc.lpszClassName = "Rec";
    wc.style = CS_DBLCLKS;
    // The Win32 convention for a system colour used as a brush: the colour index plus one.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_WINDOW + 1));
    wc.lpfnWndProc = [this](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        log.push_back({w, m, wp, lp});
        LRESULT r = 0;
        // A hook that answers true consumes the message with the result it wrote into r; otherwise
        // DefWindowProc handles it.
        if (hook && hook(w, m, wp, lp, r)) return r;
        return DefWindowProc(w, m, wp, lp);
    };
    RegisterClass(wc);
}

void DesktopTest::TearDown() {
    hook = nullptr;
    ClearScript();
    ResetDesktop();
}

// For a child window the id travels in the menu handle argument, as CreateWindowEx expects.
HWND DesktopTest::Make(DWORD style, int x, int y, int w, int h, HWND parent, DWORD exStyle, int id) {
    return CreateWindowEx(exStyle, "Rec", "t", style, x, y, w, h, parent, reinterpret_cast<HMENU>(std::intptr_t(id)));
}

// A null wnd selects every window's messages.
std::vector<UINT> DesktopTest::Messages(HWND wnd) const {
    std::vector<UINT> out;
    for (auto& l : log)
        if (!wnd || l.wnd == wnd) out.push_back(l.msg);
    return out;
}

// Keeps log order and repeats, so a sequence of wanted messages can be compared exactly.
std::vector<UINT> DesktopTest::Only(const std::vector<UINT>& wanted, HWND wnd) const {
    std::vector<UINT> out;
    for (auto& l : log)
        if ((!wnd || l.wnd == wnd) && std::find(wanted.begin(), wanted.end(), l.msg) != wanted.end())
            out.push_back(l.msg);
    return out;
}

// Unlike Messages and Only, a null wnd here matches only messages logged for a null window.
size_t DesktopTest::Count(HWND wnd, UINT msg) const {
    return size_t(std::count_if(log.begin(), log.end(), [&](auto& l) { return l.wnd == wnd && l.msg == msg; }));
}

// The pointer goes into log: ClearLog or any further logged message may invalidate it.
const Logged* DesktopTest::Last(HWND wnd, UINT msg) const {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->wnd == wnd && it->msg == msg) return &*it;
    return nullptr;
}

// Reads what is already drawn, with no repaint first; each pixel is four bytes with red, green and
// blue from high byte to low.
COLORREF Pixel(int x, int y) {
    cairo_surface_t* s = GetDesktopSurface();
    cairo_surface_flush(s);
    auto* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    std::uint32_t px = *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4);
    return RGB(BYTE((px >> 16) & 0xFF), BYTE((px >> 8) & 0xFF), BYTE(px & 0xFF));
}

} // namespace tvtest
