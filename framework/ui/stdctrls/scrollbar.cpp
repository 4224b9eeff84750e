/*
 * Wraps the platform scroll bar control as a component with a range, a page size and a position.
 * These values live in fields and are pushed to the window by Apply whenever they change and when
 * the window is made, so they can be set before a window exists. Scroll messages and the arrow and
 * paging keys all end in Dispatch. Dispatch works out the new position, clamps it, lets OnScroll
 * change it and then sets it through SetPosition. SetParams fires OnChange only when the position
 * actually moved.
 */
#include "framework/ui/stdctrls/scrollbar.h"

#include <algorithm>

#include "platform/controls/scrollbarcontrol.h"
#include "platform/controls/standardclasses.h"
#include "platform/window/input.h"
#include "platform/window/scrollbar.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace tv::win;

const TEnumInfo TScrollBarKindInfo{"TScrollBarKind", {"sbHorizontal", "sbVertical"}};

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
    // The bar follows the mouse itself until the button is let go.
    controlStyle_ = TControlStyle{csClickEvents, csSetCaption, csDoubleClicks, csOpaque};
    // The default size is 121 wide and as tall as the system's horizontal scroll bar.
    SetBounds(0, 0, 121, GetSystemMetrics(SM_CYHSCROLL));
    SetTabStop(true);
}

void TScrollBar::Publish(TPublisher& p) {
    p.Enum("Kind", &TScrollBar::Kind, &TScrollBar::SetKind, TScrollBarKindInfo).Default(sbHorizontal);
    p.Integer("Min", &TScrollBar::Min, &TScrollBar::SetMin).Default(0);
    p.Integer("Max", &TScrollBar::Max, &TScrollBar::SetMax).Default(100);
    p.Integer("PageSize", &TScrollBar::PageSize, &TScrollBar::SetPageSize).Default(0);
    p.Integer("Position", &TScrollBar::Position, &TScrollBar::SetPosition).Default(0);
    p.Integer("SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange).Default(1);
    p.Integer("LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange).Default(1);
    p.Event("OnChange", &TScrollBar::OnChange);
    p.Event("OnScroll", &TScrollBar::OnScroll);
}

void TScrollBar::CreateParams(TCreateParams& p) {
    TWinControl::CreateParams(p);
    RegisterStandardClasses();
    WNDCLASS wc;
    if (GetClassInfo(WC_SCROLLBAR, &wc)) {
        defProc_ = wc.lpfnWndProc;
        p.WindowClass.hCursor = wc.hCursor;
    }
    // The kind is a window style, so it takes effect only when the window is created, which is why
    // SetKind recreates it.
    p.Style |= kind_ == sbHorizontal ? SBS_HORZ : SBS_VERT;
}

void TScrollBar::InitializeWindow() { Apply(); }

void TScrollBar::Apply() {
    if (!handle_) return;
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = min_;
    si.nMax = max_;
    // A negative page is sent to the window as 0.
    si.nPage = UINT(std::max(0, page_));
    si.nPos = pos_;
    SetScrollInfo(handle_, SB_CTL, &si, TRUE);
}

void TScrollBar::SetKind(TScrollBarKind v) {
    if (v == kind_) return;
    kind_ = v;
    // Width and height swap, so a horizontal bar 121 by h becomes a vertical bar h by 121.
    SetBounds(Left(), Top(), Height(), Width());
    RecreateWnd();
}

void TScrollBar::SetPageSize(int v) {
    // A page may run from 0 up to the whole range. With Min 0 and Max 100, values 0 to 101 are
    // taken and any others are ignored.
    if (v < 0 || v > max_ - min_ + 1) return;
    page_ = v;
    SetParams(pos_, min_, max_);
}

void TScrollBar::SetParams(int position, int min, int max) {
    if (max < min) throw EInvalidOperation("Valores de propiedad de barra de desplazamiento fuera de rango");
    // With a page, the highest position is Max - PageSize + 1. For example, Min 0, Max 100 and
    // PageSize 10 give 91, so a position of 95 becomes 91.
    int top = page_ > 0 ? std::max(min, max - page_ + 1) : max;
    position = std::clamp(position, min, top);
    bool changed = position != pos_;
    min_ = min;
    max_ = max;
    pos_ = position;
    Apply();
    // OnChange fires after the fields and the window are updated, and only if the position moved.
    if (changed) Change();
}

void TScrollBar::Change() {
    if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode code, int& pos) {
    if (OnScroll) OnScroll(this, code, pos);
}

void TScrollBar::Dispatch(Message& msg) {
    if (msg.Msg == WM_HSCROLL || msg.Msg == WM_VSCROLL || msg.Msg == CN_HSCROLL || msg.Msg == CN_VSCROLL) {
        int code = LOWORD(msg.WParam);
        // Codes past SB_ENDSCROLL are handled as SB_ENDSCROLL, which leaves the position as it is.
        if (code > SB_ENDSCROLL) code = SB_ENDSCROLL;
        int pos = pos_;
        switch (code) {
        case SB_LINEUP: pos -= small_; break;
        case SB_LINEDOWN: pos += small_; break;
        case SB_PAGEUP: pos -= large_; break;
        case SB_PAGEDOWN: pos += large_; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: {
            SCROLLINFO si;
            si.fMask = SIF_TRACKPOS;
            GetScrollInfo(handle_, SB_CTL, &si);
            // Thumb codes take the tracking position from the window rather than from the message.
            pos = si.nTrackPos;
            break;
        }
        case SB_TOP: pos = min_; break;
        case SB_BOTTOM: pos = max_; break;
        default: break;
        }
        // This is the same clamp as SetParams, so OnScroll sees a position in range and may still
        // change it before it is set.
        int top = page_ > 0 ? std::max(min_, max_ - page_ + 1) : max_;
        pos = std::clamp(pos, min_, top);
        Scroll(TScrollCode(code), pos);
        SetPosition(pos);
        msg.Result = 0;
        return;
    }
    if (msg.Msg == WM_KEYDOWN) {
        int vk = int(msg.WParam);
        // 0xFFFF marks a key with no scroll action, and such keys go on to the base handler.
        WPARAM code = 0xFFFF;
        if (vk == VK_LEFT || vk == VK_UP)
            code = SB_LINEUP;
        else if (vk == VK_RIGHT || vk == VK_DOWN)
            code = SB_LINEDOWN;
        else if (vk == VK_PRIOR)
            code = SB_PAGEUP;
        else if (vk == VK_NEXT)
            code = SB_PAGEDOWN;
        else if (vk == VK_HOME)
            code = SB_TOP;
        else if (vk == VK_END)
            code = SB_BOTTOM;
        if (code != 0xFFFF) {
            // OnKeyDown may take the key. If it does not, the key becomes the scroll message that
            // matches this bar's kind.
            if (!DoKeyDown(msg)) Perform(kind_ == sbHorizontal ? WM_HSCROLL : WM_VSCROLL, code, 0);
            return;
        }
    }
    if (msg.Msg == WM_GETDLGCODE) {
        msg.Result = DLGC_WANTARROWS;
        return;
    }
    if (msg.Msg == WM_LBUTTONDOWN || msg.Msg == WM_LBUTTONDBLCLK) {
        // OnMouseDown first, then the bar tracks the press; the release
        // stays inside its loop.
        auto alive = Alive();
        MouseMessage(msg);
        // OnMouseDown may have destroyed the control or its window.
        if (!*alive || !handle_) return;
        DefaultHandler(msg);
        // This is sent after tracking ends, and only if the control still exists.
        if (*alive) Perform(WM_CANCELMODE);
        return;
    }
    TWinControl::Dispatch(msg);
}

} // namespace tv
