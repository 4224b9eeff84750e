/*
 * Colours the selected data and title cells of the grids registered with a style, and keeps one
 * style as the process-wide default. AddGrid registers a grid and, once per style, creates a
 * hidden window whose procedure catches WM_SYSCOLORCHANGE. On that message the style rereads the
 * screen's colour count and calls StyleChanged on each grid still registered. The destructor
 * clears the default if it points here, calls UseDefaultStyle on every registered grid and
 * destroys the window. LightenColor tints a colour towards a glass colour and then towards light
 * grey.
 */
#include "grid/gridstyle.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/application.h"
#include "grid/dbgrideh.h"
#include "platform/gdi/dc.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/styles.h"
#include "platform/window/window.h"

namespace tv {

namespace {
TDBGridEhStyle* gDefaultStyle = nullptr;
constexpr const char* kUtilityClass = "TDBGridEhStyleWindow";

int ReadScreenColorCount() {
    win::HDC dc = win::GetDC(nullptr);
    int n = win::GetDeviceCaps(dc, win::NUMCOLORS);
    win::ReleaseDC(nullptr, dc);
    return n;
}
} // namespace

TDBGridEhStyle* DBGridEhDefaultStyle() { return gDefaultStyle; }
void SetDBGridEhDefaultStyle(TDBGridEhStyle* style) { gDefaultStyle = style; }

// The colour count is read here and again only when the system colours change.
TDBGridEhStyle::TDBGridEhStyle() { screenColorCount_ = ReadScreenColorCount(); }

TDBGridEhStyle::~TDBGridEhStyle() {
    if (gDefaultStyle == this) gDefaultStyle = nullptr;
    // The list is emptied before the grids are told, so a RemoveGrid they make on this style finds
    // nothing instead of changing the vector being walked.
    std::vector<TCustomDBGridEh*> grids;
    grids.swap(grids_);
    for (TCustomDBGridEh* g : grids) g->UseDefaultStyle();
    if (window_ && win::IsWindow(window_)) win::DestroyWindow(window_);
}

void TDBGridEhStyle::AddGrid(TCustomDBGridEh* grid) {
    // A grid added twice is kept once; while the window exists, later calls stop here.
    if (!HasGrid(grid)) grids_.push_back(grid);
    if (window_ && win::IsWindow(window_)) return;
    win::WNDCLASS wc;
    // The class is registered only by the first style to need it, with a plain default procedure;
    // the real procedure is put in after the window exists.
    if (!win::GetClassInfo(kUtilityClass, &wc)) {
        wc.lpfnWndProc = [](win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) -> win::LRESULT {
            return win::DefWindowProc(wnd, msg, wp, lp);
        };
        wc.lpszClassName = kUtilityClass;
        win::RegisterClass(wc);
    }
    // No size, style or parent, so the window is never shown; if creation fails, colour changes go
    // unnoticed.
    window_ = win::CreateWindowEx(0, kUtilityClass, "", 0, 0, 0, 0, 0, nullptr, nullptr);
    if (!window_) return;
    // The window's procedure reaches the style through a property, so a freed
    // style never answers.
    TDBGridEhStyle* self = this;
    win::SetWindowLongPtr(window_, win::GWLP_WNDPROC,
                          reinterpret_cast<win::LONG_PTR>(win::MakeWindowProc(
                              [self](win::HWND wnd, win::UINT msg, win::WPARAM wp, win::LPARAM lp) -> win::LRESULT {
                                  if (msg == win::WM_SYSCOLORCHANGE) {
                                      // An exception is not let out of the window procedure; it
                                      // goes to the application's handler when there is one, and
                                      // is otherwise dropped.
                                      try {
                                          self->SysColorChanged();
                                      } catch (...) {
                                          if (Application) Application->HandleException(nullptr);
                                      }
                                      return 0;
                                  }
                                  return win::DefWindowProc(wnd, msg, wp, lp);
                              })));
}

void TDBGridEhStyle::RemoveGrid(TCustomDBGridEh* grid) {
    grids_.erase(std::remove(grids_.begin(), grids_.end(), grid), grids_.end());
}

bool TDBGridEhStyle::HasGrid(const TCustomDBGridEh* grid) const {
    return std::find(grids_.begin(), grids_.end(), grid) != grids_.end();
}

void TDBGridEhStyle::SysColorChanged() {
    screenColorCount_ = ReadScreenColorCount();
    // Whether selections are lightened follows the colour count.
    std::vector<TCustomDBGridEh*> grids = grids_;
    for (TCustomDBGridEh* g : grids)
        if (HasGrid(g)) g->StyleChanged();
}

void TDBGridEhStyle::GetDataCellColors(TCustomDBGridEh*, bool current, bool active, TColor& background, TFont* font) {
    // An active selection is tinted only off the current cell, with lightening on and a
    // true-colour screen, and then keeps its font colour; otherwise it takes the highlight
    // colours.
    if (active) {
        if (LightenSelection && TrueColorScreen() && !current) {
            background = LightenColor(ColorToRGB(background), ColorToRGB(clHighlight), true);
        } else {
            background = clHighlight;
            font->SetColor(clHighlightText);
        }
    } else if (current) {
        background = clBtnShadow;
        font->SetColor(clHighlightText);
    } else {
        background = TrueColorScreen() ? LightenColor(ColorToRGB(background), ColorToRGB(clBtnShadow), false)
                                       : TColor(clBtnFace);
    }
}

void TDBGridEhStyle::GetTitleCellColors(TCustomDBGridEh*, bool active, TColor& background, TFont* font) {
    if (active) {
        if (LightenSelection && TrueColorScreen()) {
            background = LightenColor(ColorToRGB(background), ColorToRGB(clHighlight), true);
        } else {
            background = clHighlight;
            font->SetColor(clHighlightText);
        }
    } else {
        background = TrueColorScreen() ? LightenColor(ColorToRGB(background), ColorToRGB(clBtnShadow), false)
                                       : TColor(clBtnFace);
    }
}

TColor LightenColor(TColor color, TColor glass, bool ungray) {
    auto channel = [&](int shift) {
        // Each channel goes halfway to the glass, then 60% of the way to 225; ungray pushes it a
        // quarter further away from 122. For colour 0 and glass 255: 127.5, then 186, then 202
        // with ungray.
        double c = (color >> shift) & 0xFF, g = (glass >> shift) & 0xFF;
        double v = c + (g - c) * 0.5;
        v = v + (225 - v) * 0.6;
        if (ungray) v = v - (122 - v) * 0.25;
        return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
    };
    // Only the three low bytes are rebuilt, so any high byte of the input is dropped.
    return channel(0) | (channel(8) << 8) | (channel(16) << 16);
}

} // namespace tv
