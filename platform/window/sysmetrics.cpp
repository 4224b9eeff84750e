// System metrics, parameters and colours of the virtual desktop.
#include "platform/window/sysmetrics.h"

#include <map>

#include "platform/window/internal.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

namespace tv::win {
namespace {

// Current colour for each COLOR_* index. ResetSystemSettings fills it from kDefaultColors,
// SetSysColors changes entries, and GetSysColor reads it.
COLORREF g_colors[COLOR_COUNT];
// Lines scrolled per wheel notch, as reported by SPI_GETWHEELSCROLLLINES. SPI_SETWHEELSCROLLLINES
// stores uiParam here without checking it, so zero is kept as given.
UINT g_wheelLines = 3;

// Holds one entry per COLOR_* index, in index order. ResetSystemSettings copies it whole into
// g_colors.
const COLORREF kDefaultColors[COLOR_COUNT] = {
    RGB(212, 208, 200), // scroll bar
    RGB(58, 110, 165),  // desktop
    RGB(10, 36, 106),   // active caption
    RGB(128, 128, 128), // inactive caption
    RGB(212, 208, 200), // menu
    RGB(255, 255, 255), // window
    RGB(0, 0, 0),       // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(255, 255, 255), // caption text
    RGB(212, 208, 200), // active border
    RGB(212, 208, 200), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(10, 36, 106),   // highlight
    RGB(255, 255, 255), // highlight text
    RGB(212, 208, 200), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // gray text
    RGB(0, 0, 0),       // button text
    RGB(212, 208, 200), // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(64, 64, 64),    // 3D dark shadow
    RGB(212, 208, 200), // 3D light
    RGB(0, 0, 0),       // info text
    RGB(255, 255, 225), // info background
    RGB(181, 181, 181), // (unused slot)
    RGB(0, 0, 128),     // hot light
    RGB(166, 202, 240), // gradient active caption
    RGB(192, 192, 192), // gradient inactive caption
    RGB(49, 106, 197),  // menu highlight
    RGB(212, 208, 200), // menu bar
};

// Builds the LOGFONT handed out for the caption, menu, status, message and icon-title fonts. A
// negative lfHeight asks for a character height of 11 rather than a cell height. Weight 700 is
// used for the two caption fonts and 400 for the rest; every other field keeps the LOGFONT
// defaults.
LOGFONT UiFont(bool bold) {
    LOGFONT f;
    f.lfHeight = -11;
    f.lfWeight = bold ? 700 : 400;
    f.lfFaceName = "Sans";
    return f;
}

} // namespace

// Restores only the colours and the wheel lines. The work area and the double-click time are left
// alone, and no window is told, unlike with SetSysColors.
void ResetSystemSettings() {
    for (int i = 0; i < COLOR_COUNT; ++i) g_colors[i] = kDefaultColors[i];
    g_wheelLines = 3;
}

// Most metrics are fixed pixel sizes; only those built from the desktop's size or work area follow
// D(). Any index not listed returns 0.
int GetSystemMetrics(int index) {
    auto& d = D();
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CXFULLSCREEN: return d.width;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN: return d.height;
    // The work-area height less one caption height (SM_CYCAPTION, 19). For example, a 768-pixel
    // work area gives 749.
    case SM_CYFULLSCREEN: return d.workArea.Height() - 19;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN: return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return 16;
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return 19;
    case SM_CYSMCAPTION: return 15;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME: return 3;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 19;
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 18;
    case SM_CXSIZE:
    case SM_CYSIZE: return 18;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE: return 13;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    // The screen size plus 12 in each direction. For example, a 1024-wide desktop gives 1036.
    case SM_CXMAXTRACK: return d.width + 12;
    case SM_CYMAXTRACK: return d.height + 12;
    // The work area plus 8. For example, a work area 1024 wide gives 1032.
    case SM_CXMAXIMIZED: return d.workArea.Width() + 8;
    case SM_CYMAXIMIZED: return d.workArea.Height() + 8;
    case SM_CXMINIMIZED:
    case SM_CXMINSPACING: return 160;
    case SM_CYMINIMIZED:
    case SM_CYMINSPACING: return 24;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS:
    case SM_SAMEDISPLAYFORMAT: return 1;
    case SM_SWAPBUTTON:
    case SM_MENUDROPALIGNMENT: return 0;
    default: return 0;
    }
}

// Every get action returns FALSE when param is null, and an unknown action returns FALSE. The last
// argument is ignored.
BOOL SystemParametersInfo(UINT action, UINT uiParam, void* param, UINT) {
    auto& d = D();
    switch (action) {
    case SPI_GETWORKAREA:
        if (!param) return FALSE;
        *static_cast<RECT*>(param) = d.workArea;
        return TRUE;
    case SPI_SETWORKAREA: {
        if (!param) return FALSE;
        RECT r = *static_cast<RECT*>(param);
        RECT screen{0, 0, d.width, d.height};
        // The new work area is clipped to the screen. For example, {-10, 0, 2000, 700} on a
        // 1024x768 desktop becomes {0, 0, 1024, 700}. A rectangle wholly off the screen is refused
        // and the old work area stays.
        if (!IntersectRect(&r, &r, &screen)) return FALSE;
        d.workArea = r;
        return TRUE;
    }
    case SPI_GETNONCLIENTMETRICS: {
        if (!param) return FALSE;
        auto* m = static_cast<NONCLIENTMETRICS*>(param);
        // The sizes are read back through GetSystemMetrics so the two calls always agree. cbSize
        // is not checked.
        m->iBorderWidth = 1;
        m->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
        m->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
        m->iCaptionWidth = GetSystemMetrics(SM_CXSIZE);
        m->iCaptionHeight = GetSystemMetrics(SM_CYSIZE);
        m->lfCaptionFont = UiFont(true);
        m->iSmCaptionWidth = GetSystemMetrics(SM_CXSMSIZE);
        m->iSmCaptionHeight = GetSystemMetrics(SM_CYSMSIZE);
        m->lfSmCaptionFont = UiFont(true);
        m->iMenuWidth = GetSystemMetrics(SM_CXMENUSIZE);
        m->iMenuHeight = GetSystemMetrics(SM_CYMENUSIZE);
        m->lfMenuFont = UiFont(false);
        m->lfStatusFont = UiFont(false);
        m->lfMessageFont = UiFont(false);
        return TRUE;
    }
    case SPI_GETICONTITLELOGFONT:
        if (!param) return FALSE;
        *static_cast<LOGFONT*>(param) = UiFont(false);
        return TRUE;
    case SPI_GETWHEELSCROLLLINES:
        if (!param) return FALSE;
        *static_cast<UINT*>(param) = g_wheelLines;
        return TRUE;
    // The count comes from uiParam, not from param.
    case SPI_SETWHEELSCROLLLINES: g_wheelLines = uiParam; return TRUE;
    // Zero restores the 500 ms default.
    case SPI_SETDOUBLECLICKTIME: d.doubleClickTime = uiParam ? uiParam : 500; return TRUE;
    case SPI_GETDRAGFULLWINDOWS:
    case SPI_GETSNAPTODEFAULTBUTTON:
    case SPI_GETFLATMENU:
        if (!param) return FALSE;
        *static_cast<BOOL*>(param) = action == SPI_GETDRAGFULLWINDOWS ? TRUE : FALSE;
        return TRUE;
    case SPI_GETMENUSHOWDELAY:
    case SPI_GETMOUSEHOVERTIME:
        if (!param) return FALSE;
        *static_cast<UINT*>(param) = 400;
        return TRUE;
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT:
        if (!param) return FALSE;
        *static_cast<UINT*>(param) = 4;
        return TRUE;
    case SPI_GETKEYBOARDDELAY:
        if (!param) return FALSE;
        *static_cast<int*>(param) = 1;
        return TRUE;
    case SPI_GETKEYBOARDSPEED:
        if (!param) return FALSE;
        *static_cast<UINT*>(param) = 31;
        return TRUE;
    default: return FALSE;
    }
}

COLORREF GetSysColor(int index) {
    // Out-of-range indexes read as 0.
    if (index < 0 || index >= COLOR_COUNT) return 0;
    return g_colors[index];
}

// Indexes outside the table are skipped silently, and a count of zero or less changes nothing.
// Either way every top-level window (EnumWindows does not descend) gets WM_SYSCOLORCHANGE, all
// windows are repainted with their frames, and the call returns TRUE.
BOOL SetSysColors(int count, const int* indexes, const COLORREF* colors) {
    if (!indexes || !colors) return FALSE;
    for (int i = 0; i < count; ++i)
        if (indexes[i] >= 0 && indexes[i] < COLOR_COUNT) g_colors[indexes[i]] = colors[i];
    EnumWindows([](HWND w) {
        SendMessage(w, WM_SYSCOLORCHANGE, 0, 0);
        return TRUE;
    });
    RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return TRUE;
}

namespace {
// The only monitor. Its address serves as the single HMONITOR value.
int g_monitor = 1;
}

// Every window, point and rectangle maps to the one monitor, and the flags are ignored.
HMONITOR MonitorFromWindow(HWND, DWORD) { return &g_monitor; }
HMONITOR MonitorFromPoint(POINT, DWORD) { return &g_monitor; }
HMONITOR MonitorFromRect(const RECT*, DWORD) { return &g_monitor; }

BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFO* info) {
    // Only the handle returned by the MonitorFrom* calls is accepted. rcMonitor is the whole
    // desktop and rcWork its work area; flag 1 marks the monitor as primary.
    if (monitor != &g_monitor || !info) return FALSE;
    info->rcMonitor = {0, 0, D().width, D().height};
    info->rcWork = D().workArea;
    info->dwFlags = 1;
    return TRUE;
}

} // namespace tv::win
