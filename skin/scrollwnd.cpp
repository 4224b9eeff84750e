/*
 * Skins a control's standard scroll bars by taking over its window procedure. The non-client size
 * calculation runs with the scroll styles hidden, so the system keeps no room for its own bars;
 * that room is then reserved again, and both bars are painted from skin sections into off-screen
 * bitmaps that are copied onto the window DC. Hit tests, presses, thumb drags and auto-repeat
 * timers on the bars become WM_HSCROLL or WM_VSCROLL requests sent to the control. Hover,
 * pressed-part and drag state live in file-level globals shared by every instance, so one bar of
 * one window is tracked at a time. AttachWindow subclasses the window, and DetachScrollWnd undoes
 * it, which WM_DESTROY and WM_NCDESTROY trigger before the old procedure runs.
 */
#include "skin/scrollwnd.h"

#include <algorithm>

#include "framework/ui/controls.h"
#include "framework/ui/picture.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/raster.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"
#include "platform/window/sysmetrics.h"
#include "platform/window/timer.h"
#include "platform/window/window.h"
#include "skin/blending.h"
#include "skin/commondata.h"
#include "skin/elementpaint.h"
#include "skin/imagepaint.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"
#include "skin/skinunit.h"

namespace tv {

using namespace win;

namespace {

// Property under which a subclassed window keeps its TacScrollWnd pointer; ScrollWndOf reads it
// and DetachScrollWnd removes it.
constexpr const char* PropName = "ACSBSC";
// Leaves position, size, z-order and activation alone but makes the system send WM_NCCALCSIZE
// again and repaint the frame, so a new non-client layout takes effect.
constexpr UINT FrameFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;

// Multiplies in 64 bits before dividing, so a*b may exceed int; a zero divisor yields -1 instead
// of dividing. Example: MulDivInt(10, 166, 100) = 1660 / 100 = 16, truncated.
int MulDivInt(int a, int b, int c) { return c == 0 ? -1 : int((long long)a * b / c); }

// The part of a bar of `owner` shown pressed and the one hovered, while one
// bar of one window is tracked.
TacScrollWnd* g_tracked = nullptr;
// A bar of -1 and a part of sbpNone mean none; Release clears the pressed fields and HoverTick the
// hover ones.
int g_trackBar = -1, g_shownPressed = sbpNone, g_hoverBar = -1, g_hoverPart = sbpNone;
// Set from a press on a thumb until Release; while it is set, ReadInfo keeps the drag's track
// position, repaints without a thumb position are skipped and hover ticks do nothing.
bool g_dragging = false;

// Refreshes every field of the bar's SCROLLINFO; BarType 0 reads SB_HORZ and anything else
// SB_VERT. The track position is saved first because the read overwrites it.
void ReadInfo(HWND wnd, TacScrollBar& bar) {
    const int track = bar.Info.nTrackPos;
    bar.Info.fMask = SIF_ALL;
    GetScrollInfo(wnd, bar.BarType == 0 ? SB_HORZ : SB_VERT, &bar.Info);
    // The system never tracks the bar: while its thumb is dragged, the track
    // position is the one the drag set, whatever repaints read meanwhile.
    if (g_dragging && g_tracked == bar.Owner && g_trackBar == bar.BarType) bar.Info.nTrackPos = track;
}

} // namespace

// Thickness and ArrowLength hold pixels when non-negative and a multiplier of a base size when
// negative. Example: Thickness -1 on a vertical bar with SM_CXVSCROLL 17 gives 17. For the arrow
// the base is the larger of the system width and, with `useSkin`, one frame of the skin's arrow
// mask: a mask 64 wide holding 4 images gives 16, so max(17, 16) = 17.
int GetScrollBarSize(const TacScrollBar& bar, int which, bool useSkin) {
    if (which == 1) {
        if (bar.Thickness >= 0) return bar.Thickness;
        return -bar.Thickness * GetSystemMetrics(bar.BarType == 0 ? SM_CYHSCROLL : SM_CXVSCROLL);
    }
    if (bar.ArrowLength >= 0) return bar.ArrowLength;
    // The skin's own arrow width wins when positive; otherwise SM_CXHSCROLL serves both
    // orientations.
    int system = SkinScrollArrowWidth() > 0 ? SkinScrollArrowWidth() : GetSystemMetrics(SM_CXHSCROLL);
    TsSkinManager* sm = bar.Owner ? bar.Owner->SkinManager : nullptr;
    if (useSkin && sm) {
        const char* name = bar.BarType == 0 ? "SCROLLBTNLEFT" : "SCROLLBTNTOP";
        int s = sm->GetSectionIndex(name);
        // Only a section whose ReservedBoolean is set lets its border mask widen the arrow.
        if (s >= 0 && sm->gd[std::size_t(s)].ReservedBoolean) {
            int m = sm->GetMaskIndex(s, name, "BORDERSMASK");
            if (sm->IsValidImgIndex(m)) {
                const TsMaskData& md = sm->ma[std::size_t(m)];
                int size =
                    bar.BarType == 0 ? md.R.Width() / std::max(1, md.ImageCount) : md.R.Height() / (md.MaskType + 1);
                return -bar.ArrowLength * std::max(system, size);
            }
        }
    }
    return -bar.ArrowLength * system;
}

// `l` is the channel between the arrows. A zero page gives a thumb as long as an arrow, a range
// too large for int gives 0, and otherwise the thumb takes page / (range + 1) of the channel, at
// least MinThumb. Example: length 200, arrow 17, so l = 166; nMin 0, nMax 99, nPage 10 give max(10
// * 166 / 100, 6) = 16.
void ThumbGeometry(const TacScrollBar& bar, int length, int& thumbLength, int& thumbOffset) {
    int arrow = GetScrollBarSize(bar, 0, false);
    int l = length - 2 * arrow;
    const SCROLLINFO& si = bar.Info;
    long long range = (long long)si.nMax - si.nMin;
    if (si.nPage == 0)
        thumbLength = arrow;
    else if (range > 0x7FFFFFFE)
        thumbLength = 0;
    else
        thumbLength = std::max(MulDivInt(int(si.nPage), l, int(range) + 1), bar.MinThumb);
    // `span` counts the positions the thumb can take, treating a zero page as 1. Continuing the
    // example: span = 99 - 10 + 1 = 90, and nPos 45 gives offset 45 * 150 / 90 = 75. The clamp
    // keeps the thumb inside the channel when MinThumb lengthens it or the division returns -1.
    int span = int(range) - std::max(int(si.nPage), 1) + 1;
    int offset = span > 0 ? MulDivInt(si.nPos - si.nMin, l - thumbLength, span) : 0;
    thumbOffset = std::clamp(offset, 0, std::max(0, l - thumbLength));
}

// The two ends answer the arrows, each taking `d` pixels, or half the bar when two arrows do not
// fit. Example with start 0, length 200, arrow 17, thumb 16 at offset 75 (thumbStart 92): pos 10
// is SB_LINEUP, 50 SB_PAGEUP, 95 the thumb, 150 SB_PAGEDOWN, 190 SB_LINEDOWN.
int HitTestScrollBar(const TacScrollBar& bar, int start, int length, int pos, bool cross) {
    if (!cross) return sbpNone;
    int arrow = GetScrollBarSize(bar, 0, true);
    int d = 2 * arrow < length ? arrow : length / 2;
    int at = pos - start;
    if (at < 0 || at >= length) return sbpNone;
    if (at < d) return SB_LINEUP;
    if (at >= length - d) return SB_LINEDOWN;
    int thumbLength, thumbOffset;
    ThumbGeometry(bar, length, thumbLength, thumbOffset);
    // A thumb filling the whole channel leaves nothing to scroll, so the middle answers no part.
    if (thumbLength >= length - 2 * arrow) return sbpNone;
    int thumbStart = arrow + thumbOffset;
    if (at >= thumbStart && at < thumbStart + thumbLength) return sbpThumb;
    return at < thumbStart ? SB_PAGEUP : SB_PAGEDOWN;
}

// WM_HSCROLL and WM_VSCROLL take the code in the low word of wParam and the position in the high
// word; the second skin command carries the code and the message the same way.
void SendScrollRequest(HWND wnd, UINT msg, int code, int pos) {
    SendAlphaCmd(wnd, 51, 0);
    SendMessage(wnd, msg, WPARAM((code & 0xFFFF) | (pos << 16)), 0);
    SendAlphaCmd(wnd, 52, LPARAM((code & 0xFFFF) | (LPARAM(msg) << 16)));
}

// Null for a window that was never subclassed or that DetachScrollWnd has released.
TacScrollWnd* ScrollWndOf(HWND wnd) { return static_cast<TacScrollWnd*>(GetProp(wnd, PropName)); }

// The skin manager is taken from `sm`, else from `link`, else the default. Without a link the
// object owns its TsCommonData through ownLink_, which lives as long as it does. The colours are
// saved before attaching so that detaching can restore them.
TacScrollWnd::TacScrollWnd(HWND wnd, bool repaint, TsSkinManager* sm, TsCommonData* link, bool subclass)
    : SkinData(link), Subclassed(subclass) {
    SkinManager = sm ? sm : link ? link->GetSkinManager() : DefaultManager();
    if (!SkinData) {
        ownLink_ = std::make_unique<TsCommonData>(this, false);
        SkinData = ownLink_.get();
        if (sm) SkinData->SetSkinManager(sm);
    }
    if (SkinData->SkinSection().empty()) SkinData->SetSkinSection("EDIT");
    SaveControlColors();
    AttachWindow(wnd, repaint);
}

// Detaches without freeing, since the object is already being destroyed, and without a frame
// recalculation; skipped when WM_DESTROY already detached it.
TacScrollWnd::~TacScrollWnd() {
    if (!Detached) DetachScrollWnd(Wnd, false, false, this);
}

// Creates both bars and reads their info, then records the left-scroll-bar layout and which scroll
// styles the window has. Without subclassing, visibility comes straight from the style and nothing
// else changes. With it, the object is stored under PropName, a procedure forwarding every message
// to the virtual WndProc replaces the window's own, and `repaint` forces the frame to be
// recalculated.
void TacScrollWnd::AttachWindow(HWND wnd, bool repaint) {
    Wnd = wnd;
    HBar = std::make_unique<TacScrollBar>();
    VBar = std::make_unique<TacScrollBar>();
    HBar->BarType = 0;
    VBar->BarType = 1;
    for (TacScrollBar* b : {HBar.get(), VBar.get()}) {
        b->Owner = this;
        ReadInfo(wnd, *b);
    }
    LeftLayout = (GetWindowLongPtr(wnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
    LONG_PTR style = GetWindowLongPtr(wnd, GWL_STYLE);
    // CalcSize sets these flags again and works out visibility from the room the client area
    // leaves.
    HBar->Flags = style & WS_HSCROLL ? 8 : 0;
    VBar->Flags = style & WS_VSCROLL ? 8 : 0;
    HBar->MinThumb = VBar->MinThumb = 6;
    if (!Subclassed) {
        HBar->Visible = HBar->Flags ? 1 : 0;
        VBar->Visible = VBar->Flags ? 1 : 0;
        return;
    }
    SetProp(wnd, PropName, this);
    // The procedure captures `this`, so it must not outlive the object; DetachScrollWnd frees it
    // before the object goes.
    Proc = MakeWindowProc([this](HWND, UINT m, WPARAM w, LPARAM l) {
        Message msg{m, w, l, 0};
        WndProc(msg);
        return msg.Result;
    });
    // Every system of this station is of the NT family from version 5 on:
    // the thinnest thumb is 6 pixels.
    OldProc = SetWindowProc(wnd, Proc);
    // The frame change makes the system send WM_NCCALCSIZE, which CalcSize answers by carving out
    // the bars' room.
    if (repaint) SetWindowPos(wnd, nullptr, 0, 0, 0, 0, FrameFlags);
}

// Detached is set first, so a second call from the destructor or WM_DESTROY returns at once. The
// old procedure is restored before the forwarding procedure is freed, so no later message reaches
// a freed procedure. If the window still exists, its frame is recalculated or its non-client area
// repainted, so it shows its own bars again. With `freeIt` the object is deleted last, and callers
// must not touch it afterwards.
void DetachScrollWnd(HWND wnd, bool freeIt, bool repaint, TacScrollWnd* sw) {
    if (!sw || sw->Detached) return;
    sw->Detached = true;
    if (!sw->Subclassed) {
        sw->HBar.reset();
        sw->VBar.reset();
        if (freeIt) delete sw;
        return;
    }
    if (wnd && sw->OldProc) SetWindowProc(wnd, sw->OldProc);
    if (sw->Proc) FreeWindowProc(sw->Proc);
    sw->Proc = nullptr;
    if (wnd) RemoveProp(wnd, PropName);
    sw->RestoreControlColors();
    sw->HBar.reset();
    sw->VBar.reset();
    if (wnd && IsWindow(wnd)) {
        if (repaint)
            SetWindowPos(wnd, nullptr, 0, 0, 0, 0, FrameFlags);
        else
            SendMessage(wnd, WM_NCPAINT, 1, 0);
    }
    if (freeIt) delete sw;
}

// The bars are checked because DetachScrollWnd resets them.
void TacScrollWnd::RefreshScrollInfo(bool repaint) {
    if (HBar) ReadInfo(Wnd, *HBar);
    if (VBar) ReadInfo(Wnd, *VBar);
    if (repaint) PaintScrollBars();
}

// Turns the screen rectangle into window coordinates for a window DC. Example: window at (100, 50)
// and a bar starting at screen x 102 gives left 2.
RECT TacScrollWnd::BarRect(int bar) const {
    RECT wr{};
    GetWindowRect(Wnd, &wr);
    RECT r = bar == 0 ? GetHScrollRect() : GetVScrollRect();
    OffsetRect(&r, -wr.left, -wr.top);
    return r;
}

namespace {

// 2 when the part is shown pressed, 1 when it is hovered on an enabled bar, otherwise 0; only the
// tracked window gets anything but 0, and pressed wins over hover.
int StateOf(TacScrollWnd* w, int bar, int part, bool enabled) {
    if (w == g_tracked && g_trackBar == bar && g_shownPressed == part) return 2;
    if (enabled && w == g_tracked && g_hoverBar == bar && g_hoverPart == part) return 1;
    return 0;
}

// One arrow or the thumb: its section over the rectangle, its glyph centred.
void PaintButton(TsSkinManager* sm, TBitmap* bmp, const TsConstData::Part& part, const char* name, const RECT& r,
                 int state, const RECT& glyphSquare) {
    // The item paints with the bitmap itself as its background cache, so see-through parts blend
    // with the channel already painted there. The glyph frame is one image of the mask, centred: a
    // square 17 wide with a glyph 9 wide starts 4 pixels in.
    if (!sm->IsValidSkinIndex(part.Index) || r.right <= r.left || r.bottom <= r.top) return;
    TCacheInfo self = FillCacheInfo(bmp, 0, 0);
    PaintSkinItemFast(part.Index, part.Border, part.Pattern, sm, bmp, POINT{0, 0}, r, state, true, self, name,
                      part.HotPattern);
    if (!sm->IsValidImgIndex(part.Glyph)) return;
    const TsMaskData& md = sm->ma[std::size_t(part.Glyph)];
    int gw = md.R.Width() / std::max(1, md.ImageCount), gh = md.R.Height() / (md.MaskType + 1);
    POINT at{glyphSquare.left + (glyphSquare.right - glyphSquare.left - gw) / 2,
             glyphSquare.top + (glyphSquare.bottom - glyphSquare.top - gh) / 2};
    PaintMaskedGlyph(bmp, at, state, md, 1);
}

} // namespace

// Builds a bitmap as large as the bar from the channel, the two arrows, the thumb and a blend when
// the bar is disabled, then copies it to the bar's place. While this window's thumb is dragged,
// only calls that pass `thumbAt` paint, so an ordinary repaint cannot draw the thumb back at its
// old place.
void TacScrollWnd::PaintScrollBar(int bar, HDC dc, int thumbAt) {
    TacScrollBar* b = bar == 0 ? HBar.get() : VBar.get();
    TsSkinManager* sm = SkinManager;
    if (!b || !sm || !b->Visible || (g_dragging && g_tracked == this && thumbAt < 0)) return;
    const TsConstData& cd = sm->ConstData;
    const TsConstData::Part& chan1 = cd.ScrollBars[bar == 0 ? 0 : 1];
    const TsConstData::Part& chan2 = cd.ScrollBars[bar == 0 ? 2 : 3];
    if (!sm->IsValidSkinIndex(chan1.Index)) return;
    RECT r = BarRect(bar);
    int length = bar == 0 ? r.right - r.left : r.bottom - r.top;
    int thick = bar == 0 ? r.bottom - r.top : r.right - r.left;
    if (length <= 1 || thick <= 0) return;
    ReadInfo(Wnd, *b);
    int arrow = GetScrollBarSize(*b, 0, true);
    bool enabled = BarEnabled(bar);
    bool dragging = thumbAt >= 0;
    int w = bar == 0 ? length : thick, h = bar == 0 ? thick : length;
    std::unique_ptr<TBitmap> bmp(CreateBmp24(w, h));
    // Ready is cleared so that only a fresh answer to SKCMD_GET_CACHE is taken as the background
    // for the channel sections.
    GlobalCacheInfo.Ready = false;
    SendAlphaCmd(Wnd, SKCMD_GET_CACHE, 0);
    TCacheInfo ci = GlobalCacheInfo;
    // A rectangle along the bar from `a` to `z`.
    auto along = [&](int a, int z) { return bar == 0 ? RECT{a, 0, z, h} : RECT{0, a, w, z}; };
    // The glyph square uses the system arrow size; at the far end it is measured back from `a`:
    // length 200 and size 17 give 183..200.
    auto square = [&](int a, bool end) {
        int sys = GetSystemMetrics(bar == 0 ? SM_CXHSCROLL : SM_CYVSCROLL);
        int from = end ? a - sys : a;
        return along(from, from + sys);
    };
    const char* n1 = bar == 0 ? "SCROLLBAR1H" : "SCROLLBAR1V";
    const char* n2 = bar == 0 ? "SCROLLBAR2H" : "SCROLLBAR2V";
    auto channel = [&](const TsConstData::Part& p, const char* name, const RECT& piece, int state) {
        POINT at{r.left + piece.left, r.top + piece.top};
        PaintSkinItemFast(p.Index, p.Border, p.Pattern, sm, bmp.get(), at, piece, state, true, ci, name, p.HotPattern);
    };
    const TsConstData::Part& first = cd.ScrollBtns[bar == 0 ? 2 : 0];
    const TsConstData::Part& second = cd.ScrollBtns[bar == 0 ? 3 : 1];
    const char* f1 = bar == 0 ? "SCROLLBTNLEFT" : "SCROLLBTNTOP";
    const char* f2 = bar == 0 ? "SCROLLBTNRIGHT" : "SCROLLBTNBOTTOM";
    // During a drag the arrows and the channel are drawn in their normal state.
    int s1 = dragging ? 0 : StateOf(this, bar, SB_LINEUP, enabled);
    int s2 = dragging ? 0 : StateOf(this, bar, SB_LINEDOWN, enabled);
    // When both arrows fit, the channel splits at the thumb's middle so each half can show its own
    // pressed state. Example: thumbStart 92 and thumb 16 give split 100, with the first section
    // over 0..100 and the second over 100..200.
    if (2 * arrow < length) {
        int thumbLength, thumbOffset;
        ThumbGeometry(*b, length, thumbLength, thumbOffset);
        int thumbStart = dragging ? thumbAt : GetScrollBarSize(*b, 0, false) + thumbOffset;
        int split = std::clamp(thumbStart + thumbLength / 2, 0, length);
        channel(chan1, n1, along(0, split), dragging ? 0 : StateOf(this, bar, SB_PAGEUP, enabled) == 2 ? 2 : 0);
        // Without a second channel section, the first one paints both halves.
        channel(sm->IsValidSkinIndex(chan2.Index) ? chan2 : chan1, n2, along(split, length),
                dragging                                        ? 0
                : StateOf(this, bar, SB_PAGEDOWN, enabled) == 2 ? 2
                                                                : 0);
        PaintButton(sm, bmp.get(), first, f1, along(0, arrow), s1, square(0, false));
        PaintButton(sm, bmp.get(), second, f2, along(length - arrow, length), s2, square(length, true));
        // The thumb is drawn at least MinThumb long, only on an enabled bar and only when it fits
        // between the arrows; it is its own glyph square.
        int len = std::max(thumbLength, b->MinThumb);
        if (enabled && len > 0 && len <= length - 2 * arrow) {
            const TsConstData::Part& thumb = cd.ScrollSliders[bar == 0 ? 1 : 0];
            // A dragged thumb is pressed; otherwise it can only be hot, because a press on the
            // thumb leaves g_shownPressed at none.
            int state = dragging ? 2 : StateOf(this, bar, sbpThumb, enabled) == 1 ? 1 : 0;
            RECT t = along(thumbStart, thumbStart + len);
            PaintButton(sm, bmp.get(), thumb, bar == 0 ? "SCROLLSLIDERH" : "SCROLLSLIDERV", t, state, t);
        }
    } else {
        // A bar too short for two arrows is split in half between them, with no thumb and no
        // pressed channel.
        int half = length / 2;
        channel(chan1, n1, along(0, half), 0);
        channel(sm->IsValidSkinIndex(chan2.Index) ? chan2 : chan1, n2, along(half, length), 0);
        PaintButton(sm, bmp.get(), first, f1, along(0, half), s1, square(0, false));
        PaintButton(sm, bmp.get(), second, f2, along(half, length), s2, square(length, true));
    }
    // A disabled bar is blended with the parent background fetched again from the cache; without a
    // cache it is blended towards the colour of the first channel section.
    if (!enabled) {
        GlobalCacheInfo.Ready = false;
        SendAlphaCmd(Wnd, SKCMD_GET_CACHE, 0);
        TCacheInfo c = GlobalCacheInfo;
        if (c.Ready && c.Bmp)
            BlendBitmapRect(bmp.get(), 0, 0, TColor(-1), 0.4,
                            RECT{c.X + r.left, c.Y + r.top, c.X + r.right - 1, c.Y + r.bottom - 1}, c.Bmp);
        else
            BlendColorRoundRect(bmp.get(), RECT{0, 0, w - 1, h - 1}, 60, 0, 0, sm->gd[std::size_t(chan1.Index)].Color);
    }
    // A DC obtained here is released here; a caller's DC is left open.
    bool own = !dc;
    if (own) dc = GetWindowDC(Wnd);
    BitBlt(dc, r.left, r.top, w, h, bmp->Canvas()->Handle(), 0, 0, SRCCOPY);
    if (own) ReleaseDC(Wnd, dc);
}

// Nothing is painted without bars or a manager, during an update, or while the owner control is
// being created or hidden. A changed background has the cache rebuilt before painting. The size
// box between two visible bars gets the parent background, or the global hot colour, and gets the
// grip only when the window sits in its parent's corner, the same rule HitTest uses.
void TacScrollWnd::PaintScrollBars(HDC dc) {
    if (!HBar || !VBar || !SkinManager) return;
    if (SkinData->IsUpdating()) return;
    if (TControl* c = SkinData->OwnerControl)
        if (c->ControlState().Contains(csCreating) || !c->Showing()) return;
    if (SkinData->BGChanged) SendAlphaCmd(Wnd, SKCMD_REBUILD_CACHE, 0);
    bool own = !dc;
    if (own) dc = GetWindowDC(Wnd);
    PaintScrollBar(0, dc);
    PaintScrollBar(1, dc);
    if (HBar->Visible && VBar->Visible) {
        RECT hr = BarRect(0), vr = BarRect(1);
        // The box spans the vertical bar's columns and the horizontal bar's rows. Example: vr
        // {183,2,200,183} and hr {2,183,183,200} give {183,183,200,200}.
        RECT box{vr.left, hr.top, vr.right, hr.bottom};
        int w = box.right - box.left, h = box.bottom - box.top;
        if (w > 0 && h > 0) {
            std::unique_ptr<TBitmap> bmp(CreateBmp24(w, h));
            GlobalCacheInfo.Ready = false;
            SendAlphaCmd(Wnd, SKCMD_GET_CACHE, 0);
            TCacheInfo ci = GlobalCacheInfo;
            if (ci.Ready && ci.Bmp)
                CopyFromCache(bmp.get(), RECT{0, 0, w, h}, ci, ci.X + box.left, ci.Y + box.top);
            else
                FillRectPixels(bmp.get(), RECT{0, 0, w, h}, SkinManager->GetGlobalHotColor());
            if (AtParentsCorner()) {
                int g =
                    SkinManager->ConstData.IndexGlobalInfo >= 0
                        ? SkinManager->GetMaskIndex(SkinManager->ConstData.IndexGlobalInfo, "GLOBALINFO", "GRIPIMAGE")
                        : -1;
                if (SkinManager->IsValidImgIndex(g)) {
                    const TsMaskData& md = SkinManager->ma[std::size_t(g)];
                    int gw = md.R.Width() / std::max(1, md.ImageCount), gh = md.R.Height() / (md.MaskType + 1);
                    // The grip is aligned to the box's bottom-right corner.
                    PaintMaskedGlyph(bmp.get(), POINT{w - gw, h - gh}, 0, md, 1);
                }
            }
            BitBlt(dc, box.left, box.top, w, h, bmp->Canvas()->Handle(), 0, 0, SRCCOPY);
        }
    }
    if (own) ReleaseDC(Wnd, dc);
}

// Compares the window's bottom-right corner with its parent's client bottom-right in screen
// coordinates; only exact equality counts.
bool TacScrollWnd::AtParentsCorner() const {
    HWND parent = GetParent(Wnd);
    if (!parent) return false;
    RECT wr{}, pc{};
    GetWindowRect(Wnd, &wr);
    GetClientRect(parent, &pc);
    POINT br{pc.right, pc.bottom};
    ClientToScreen(parent, &br);
    return wr.right == br.x && wr.bottom == br.y;
}

// Screen coordinates: a strip along the bottom inside the borders that CalcSize measured, leaving
// the vertical bar's width on its side when that bar is visible. Example: window 0..200, borders
// 2, tv 17, bar on the right: left 2, right 181. A hidden bar gets zero height.
RECT TacScrollWnd::GetHScrollRect() const {
    RECT wr{};
    GetWindowRect(Wnd, &wr);
    int th = GetScrollBarSize(*HBar, 1, true), tv = GetScrollBarSize(*VBar, 1, true);
    RECT r;
    r.left = wr.left + BorderLeft + (LeftLayout && VBar->Visible ? tv : 0);
    r.right = wr.right - BorderRight - (VBar->Visible && !LeftLayout ? tv : 0);
    r.bottom = wr.bottom - BorderBottom;
    r.top = r.bottom - (HBar->Visible ? th : 0);
    return r;
}

// The vertical bar stops above a visible horizontal one, so the corner box belongs to neither bar.
RECT TacScrollWnd::GetVScrollRect() const {
    RECT wr{};
    GetWindowRect(Wnd, &wr);
    int th = GetScrollBarSize(*HBar, 1, true), tv = GetScrollBarSize(*VBar, 1, true);
    int w = VBar->Visible ? tv : 0;
    RECT r;
    r.top = wr.top + BorderTop;
    r.bottom = wr.bottom - (HBar->Visible ? th : 0) - BorderBottom;
    if (LeftLayout) {
        r.left = wr.left + BorderLeft;
        r.right = r.left + w;
    } else {
        r.right = wr.right - BorderRight;
        r.left = r.right - w;
    }
    return r;
}

void TacScrollWnd::PassOn(Message& msg) { CallWindowProc(OldProc, Wnd, msg); }

// False when the bar's info cannot be read, when the system marks the whole bar unavailable, or
// when the owner control is disabled.
bool TacScrollWnd::BarEnabled(int bar) const {
    SCROLLBARINFO sbi;
    if (!GetScrollBarInfo(Wnd, bar == 0 ? OBJID_HSCROLL : OBJID_VSCROLL, &sbi)) return false;
    if (sbi.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) return false;
    return !SkinData->OwnerControl || SkinData->OwnerControl->Enabled();
}

// The default processing runs with the scroll styles removed, so the client rectangle it computes
// keeps no room for the system's bars; InCalculation makes WM_STYLECHANGED from that swap
// swallowed. The borders are the difference between the window and that rectangle. Example: window
// 0..200 with both bars, default client 2..198, th = tv = 17: bottom becomes 181 and right 181.
void TacScrollWnd::CalcSize(Message& msg) {
    // With a non-zero wParam, lParam points to NCCALCSIZE_PARAMS whose first rectangle is
    // adjusted; otherwise it points to a plain RECT.
    RECT* rc =
        msg.WParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(msg.LParam)->rgrc[0] : reinterpret_cast<RECT*>(msg.LParam);
    RECT window = *rc;
    LONG_PTR style = GetWindowLongPtr(Wnd, GWL_STYLE);
    bool bars = style & (WS_HSCROLL | WS_VSCROLL);
    if (bars) {
        InCalculation = true;
        SetWindowLongPtr(Wnd, GWL_STYLE, style & ~LONG_PTR(WS_HSCROLL | WS_VSCROLL));
    }
    PassOn(msg);
    if (bars) {
        SetWindowLongPtr(Wnd, GWL_STYLE, style);
        InCalculation = false;
    }
    BorderLeft = rc->left - window.left;
    BorderTop = rc->top - window.top;
    BorderRight = window.right - rc->right;
    BorderBottom = window.bottom - rc->bottom;
    int th = GetScrollBarSize(*HBar, 1, true), tv = GetScrollBarSize(*VBar, 1, true);
    HBar->Flags = style & WS_HSCROLL ? 8 : 0;
    // A bar that the client area is too small to hold stays hidden and takes no room.
    HBar->Visible = HBar->Flags == 8 && rc->bottom - rc->top >= th;
    if (HBar->Visible) rc->bottom -= th;
    VBar->Flags = style & WS_VSCROLL ? 8 : 0;
    VBar->Visible = VBar->Flags == 8 && rc->right - rc->left >= tv;
    if (VBar->Visible) {
        if (LeftLayout)
            rc->left += tv;
        else
            rc->right -= tv;
    }
}

// -2 tells WndProc the point is not on the bars, so the default test answers. A disabled bar
// answers HTNOWHERE so it receives no press, and the size box answers HTBOTTOMRIGHT only in the
// parent's corner.
LRESULT TacScrollWnd::HitTest(POINT p) {
    auto inside = [](const RECT& r, POINT q) {
        return q.x >= r.left && q.x < r.right && q.y >= r.top && q.y < r.bottom;
    };
    RECT h = GetHScrollRect(), v = GetVScrollRect();
    if (HBar->Visible && inside(h, p)) return BarEnabled(0) ? HTHSCROLL : HTNOWHERE;
    if (VBar->Visible && inside(v, p)) return BarEnabled(1) ? HTVSCROLL : HTNOWHERE;
    if (HBar->Visible && VBar->Visible) {
        RECT box{v.left, h.top, v.right, h.bottom};
        if (inside(box, p) && AtParentsCorner()) return HTBOTTOMRIGHT;
    }
    return -2;
}

// --- the mouse on the bars --------------------------------------------------------

namespace {
// The hover timer polls every 20 ms; the first repeat fires 300 ms after a press and is then
// replaced by a repeat every 55 ms.
constexpr UINT_PTR kHoverTimer = 0xFFF2, kFirstRepeat = 0xFFFD, kRepeat = 0xFFFE;
RECT g_hoverRect{};
// The drag of a thumb: the bar at the press (screen), the thumb's length and
// start within it, where the mouse took the thumb, the last position sent.
RECT g_dragBar{};
// g_lastPos starts as -nPos - 1, which never equals nPos, so the first move of a drag always sends
// a request.
int g_thumbLength = 0, g_thumbStart = 0, g_grab = 0, g_lastPos = 0;
} // namespace

// The point must lie within the bar's thickness on the cross axis before its place along the bar
// is tested.
int TacScrollWnd::PartAt(int bar, POINT screen) const {
    RECT r = bar == 0 ? GetHScrollRect() : GetVScrollRect();
    const TacScrollBar& b = bar == 0 ? *HBar : *VBar;
    return bar == 0 ? HitTestScrollBar(b, r.left, r.right - r.left, screen.x, screen.y >= r.top && screen.y < r.bottom)
                    : HitTestScrollBar(b, r.top, r.bottom - r.top, screen.y, screen.x >= r.left && screen.x < r.right);
}

// Nothing changes while this window already hovers this bar. Otherwise this window becomes the
// tracked one, and any other window loses its hover. The bar's rectangle is kept so the polling
// timer can tell when the cursor leaves it, since no leave message is used.
void TacScrollWnd::Hover(int bar) {
    if (g_tracked == this && g_hoverBar == bar) return;
    g_tracked = this;
    g_hoverBar = bar;
    g_hoverRect = bar == 0 ? GetHScrollRect() : GetVScrollRect();
    POINT c;
    GetCursorPos(&c);
    g_hoverPart = BarEnabled(bar) ? PartAt(bar, c) : sbpNone;
    SetTimer(Wnd, kHoverTimer, 20);
    PaintScrollBars();
}

// Repaints only when the hovered part changes. Once the cursor leaves the kept rectangle, the
// timer stops, the hover is cleared if this window still owns it, and the bars are repainted.
void TacScrollWnd::HoverTick() {
    if (g_dragging) return;
    POINT c;
    GetCursorPos(&c);
    if (g_tracked == this && g_hoverBar >= 0 && PtInRect(&g_hoverRect, c)) {
        int part = BarEnabled(g_hoverBar) ? PartAt(g_hoverBar, c) : sbpNone;
        if (part != g_hoverPart) {
            g_hoverPart = part;
            PaintScrollBars();
        }
        return;
    }
    KillTimer(Wnd, kHoverTimer);
    if (g_tracked == this) {
        g_hoverBar = -1;
        g_hoverPart = sbpNone;
    }
    PaintScrollBars();
}

// The press point comes in screen coordinates as signed words. A press on no part, or on a
// disabled bar, goes to the default procedure. A thumb press starts a drag from a snapshot of the
// bar, the thumb and the grab point. Any other part is shown pressed, sends one request at once
// and starts the repeat timer. The mouse is captured either way, so moves and the release arrive
// as client messages.
void TacScrollWnd::Press(Message& msg) {
    int bar = msg.WParam == WPARAM(HTHSCROLL) ? 0 : 1;
    POINT p{short(LOWORD(msg.LParam)), short(HIWORD(msg.LParam))};
    int part = BarEnabled(bar) ? PartAt(bar, p) : sbpNone;
    if (part == sbpNone) return PassOn(msg);
    g_tracked = this;
    g_trackBar = PressedBar = bar;
    ScrollMessage = bar == 0 ? WM_HSCROLL : WM_VSCROLL;
    PressedPart = part;
    TacScrollBar& b = bar == 0 ? *HBar : *VBar;
    if (part == sbpThumb) {
        ReadInfo(Wnd, b);
        g_dragBar = bar == 0 ? GetHScrollRect() : GetVScrollRect();
        int length = bar == 0 ? g_dragBar.right - g_dragBar.left : g_dragBar.bottom - g_dragBar.top;
        int offset;
        ThumbGeometry(b, length, g_thumbLength, offset);
        g_thumbLength = std::max(g_thumbLength, b.MinThumb);
        g_thumbStart = GetScrollBarSize(b, 0, false) + offset;
        g_dragging = true;
        b.Info.nTrackPos = b.Info.nPos;
        // The grab keeps the thumb from jumping under the cursor. Example: bar left 100, press at
        // x 200, thumbStart 92 gives grab 8.
        g_grab = (bar == 0 ? p.x - g_dragBar.left : p.y - g_dragBar.top) - g_thumbStart;
        g_lastPos = -b.Info.nPos - 1;
        g_shownPressed = sbpNone;
        PaintScrollBar(bar, nullptr, g_thumbStart);
    } else {
        g_shownPressed = part;
        PaintScrollBars();
        Sending = true;
        SendScrollRequest(Wnd, ScrollMessage, part, 0);
        Sending = false;
        SetTimer(Wnd, kFirstRepeat, 300);
    }
    SetCapture(Wnd);
    msg.Result = 0;
}

// Without a drag, the part is shown pressed only while the cursor stays on it, and Timer repeats
// only then. During a drag the thumb start is clamped between the arrows and mapped linearly to a
// position. Example: bar 100..300, arrow 17, so start 117 and end 283; thumb 16 leaves room 150;
// nMin 0, nMax 99, nPage 10 and t 192 give 75 * 90 / 150 = 45. An empty range uses the pixel
// offset as the position.
void TacScrollWnd::TrackMouse() {
    POINT c;
    GetCursorPos(&c);
    int bar = PressedBar;
    if (bar < 0) return;
    TacScrollBar& b = bar == 0 ? *HBar : *VBar;
    if (!g_dragging) {
        int shown = PartAt(bar, c) == PressedPart ? PressedPart : sbpNone;
        if (shown != g_shownPressed) {
            g_shownPressed = shown;
            PaintScrollBars();
        }
        return;
    }
    int arrow = GetScrollBarSize(b, 0, false);
    int start = (bar == 0 ? g_dragBar.left : g_dragBar.top) + arrow;
    int end = (bar == 0 ? g_dragBar.right : g_dragBar.bottom) - arrow;
    int along = bar == 0 ? c.x : c.y;
    int t = std::clamp(along - g_grab, start, std::max(start, end - g_thumbLength));
    PaintScrollBar(bar, nullptr, t - (bar == 0 ? g_dragBar.left : g_dragBar.top));
    const SCROLLINFO& si = b.Info;
    int range = si.nMax - si.nMin;
    int room = end - start - g_thumbLength;
    int pos;
    if (range < 1)
        pos = t - start;
    else
        pos = si.nMin + (room > 0 ? int((long long)(t - start) * (range - int(si.nPage) + 1) / room) : 0);
    // A request goes out only when the position changes; the position is also kept in nTrackPos,
    // which ReadInfo preserves and Release sends at the end.
    if (pos != g_lastPos) {
        b.Info.nTrackPos = pos;
        Sending = true;
        SendScrollRequest(Wnd, ScrollMessage, SB_THUMBTRACK, pos);
        Sending = false;
        g_lastPos = pos;
    }
}

// Sending stays set through the final requests, so WM_NCPAINT does not repaint in the middle of
// them. A drag ends with SB_THUMBPOSITION, and every press ends with SB_ENDSCROLL. The bars are
// read and repainted afterwards unless a request detached the object.
void TacScrollWnd::Release() {
    ReleaseCapture();
    KillTimer(Wnd, kFirstRepeat);
    KillTimer(Wnd, kRepeat);
    Sending = true;
    if (g_dragging && g_tracked == this) {
        // Where the thumb was let go: where it was pressed when it never moved.
        const TacScrollBar& b = PressedBar == 0 ? *HBar : *VBar;
        SendScrollRequest(Wnd, ScrollMessage, SB_THUMBPOSITION, b.Info.nTrackPos);
        // The drag flag is cleared only after the final request, so repaints during that request
        // keep the track position.
        g_dragging = false;
    }
    SendScrollRequest(Wnd, ScrollMessage, SB_ENDSCROLL, 0);
    Sending = false;
    PressedPart = sbpNone;
    PressedBar = -1;
    ScrollMessage = 0;
    g_shownPressed = sbpNone;
    g_trackBar = -1;
    if (!Detached) RefreshScrollInfo(true);
}

// Timers with other ids go to the default procedure. The first repeat timer hands over to the
// faster one. Repeats send a request only for arrow and page parts, and only while the cursor is
// still on the pressed part.
void TacScrollWnd::Timer(Message& msg) {
    UINT_PTR id = msg.WParam;
    bool ours = id == kHoverTimer || id == kFirstRepeat || id == kRepeat;
    if (!ours) {
        PassOn(msg);
    } else if (id == kHoverTimer) {
        HoverTick();
    } else if (id == kFirstRepeat) {
        KillTimer(Wnd, kFirstRepeat);
        SetTimer(Wnd, kRepeat, 55);
    } else if (PressedPart >= SB_LINEUP && PressedPart <= SB_PAGEDOWN) {
        TrackMouse();
        if (g_shownPressed == PressedPart) {
            Sending = true;
            SendScrollRequest(Wnd, ScrollMessage, PressedPart, 0);
            Sending = false;
        }
    }
    // The hover timer is left out because HoverTick repaints by itself.
    if (!Sending && !g_dragging && !Detached && ours && id != kHoverTimer) RefreshScrollInfo(true);
}

// On destruction the object is detached first, which puts back the old procedure, and the message
// is then passed on with the procedure and window copied beforehand. An unskinned control gets
// every other message unchanged.
void TacScrollWnd::WndProc(Message& msg) {
    if (msg.Msg == WM_DESTROY || msg.Msg == WM_NCDESTROY) {
        WNDPROC old = OldProc;
        HWND wnd = Wnd;
        if (!Detached) DetachScrollWnd(Wnd, false, false, this);
        CallWindowProc(old, wnd, msg);
        return;
    }
    if (!SkinData->Skinned()) return PassOn(msg);
    switch (msg.Msg) {
    case SM_ALPHACMD: {
        int sub = int(HIWORD(msg.WParam));
        // The parent's repaint ends the update, and the whole window, frame and children included,
        // is redrawn at once.
        if (sub == SKCMD_PARENT_REPAINTED && SkinData->Updating) {
            SkinData->Updating = false;
            RedrawWindow(Wnd, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
            return;
        }
        // Answers the skin query with 1 in both lParam and the result.
        if (sub == SKCMD_IS_SKINNED) {
            msg.LParam = 1;
            msg.Result = 1;
            return;
        }
        return PassOn(msg);
    }
    case WM_STYLECHANGED:
        // Style changes caused by CalcSize's temporary style swap are swallowed.
        if (InCalculation) {
            msg.Result = 0;
            return;
        }
        if (msg.WParam == WPARAM(GWL_EXSTYLE))
            LeftLayout = (reinterpret_cast<STYLESTRUCT*>(msg.LParam)->styleNew & WS_EX_LEFTSCROLLBAR) != 0;
        return PassOn(msg);
    case WM_NCCALCSIZE: return CalcSize(msg);
    case WM_NCHITTEST: {
        LRESULT hit = HitTest(POINT{short(LOWORD(msg.LParam)), short(HIWORD(msg.LParam))});
        if (hit == -2) return PassOn(msg);
        msg.Result = hit;
        return;
    }
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // Double clicks on a bar are handled as presses; presses elsewhere go to the default
        // procedure.
        if (msg.WParam != WPARAM(HTHSCROLL) && msg.WParam != WPARAM(HTVSCROLL)) return PassOn(msg);
        return Press(msg);
    case WM_NCMOUSEMOVE:
        if (msg.WParam == WPARAM(HTHSCROLL) || msg.WParam == WPARAM(HTVSCROLL))
            Hover(msg.WParam == WPARAM(HTHSCROLL) ? 0 : 1);
        return PassOn(msg);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Right and middle buttons on the bars are answered here and never reach the default
        // procedure.
        if (msg.WParam == WPARAM(HTHSCROLL) || msg.WParam == WPARAM(HTVSCROLL)) {
            msg.Result = 0;
            return;
        }
        return PassOn(msg);
    case WM_MOUSEMOVE:
        // With the mouse captured, moves arrive as client messages while a part is pressed.
        if (PressedPart == sbpNone) return PassOn(msg);
        TrackMouse();
        return;
    case WM_LBUTTONUP:
        if (PressedPart != sbpNone) Release();
        return PassOn(msg);
    case WM_TIMER: return Timer(msg);
    case WM_NCPAINT:
        // The system's frame first, then the bars over the room it kept.
        PassOn(msg);
        // Skipped while a scroll request is being sent.
        if (!SkinData->IsUpdating() && !Sending) PaintScrollBars();
        return;
    case WM_SYSCOMMAND:
        // This system command value is answered with 0 and not passed on.
        if (msg.WParam == 0xF077) {
            msg.Result = 0;
            return;
        }
        return PassOn(msg);
    default:
        PassOn(msg);
        // A focus change has the bars read and repainted.
        if (msg.Msg == CM_FOCUSCHANGED) RefreshScrollInfo(true);
        return;
    }
}

} // namespace tv
