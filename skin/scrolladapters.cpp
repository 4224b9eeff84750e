/*
 * These are the window procedures for skinned controls, built on the skinned scroll window. The
 * base adapter answers skin-manager commands: it marks the cache stale on refresh, hands the cache
 * out through GlobalCacheInfo, rebuilds it through UpdateControlCache and restores colours when
 * the skin is removed. After the inherited handling it refreshes the scroll bars. The edit adapter
 * paints the window frame from that cache and swaps the control's colours with its section's,
 * pairing each apply with one restore through colorsApplied_. The grid adapter does the same for
 * colour properties it finds by published name. The MDI client adapter paints its client and frame
 * from its form's cache instead of its own.
 */
#include "skin/scrolladapters.h"

#include <algorithm>

#include "framework/ui/forms.h"
#include "framework/ui/picture.h"
#include "platform/controls/controlmessages.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/window/input.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/scrollbar.h"
#include "platform/window/styles.h"
#include "skin/blending.h"
#include "skin/commondata.h"
#include "skin/controlpaint.h"
#include "skin/elementpaint.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"
#include "skin/skinutils.h"

namespace tv {

using namespace win;

namespace {

// Handled only in the edit adapter, where adding a list string refreshes the scroll bars even
// while Sending is set.
constexpr UINT LB_ADDSTRING_MSG = 0x0180;

// The skin command code of an SM_ALPHACMD message sits in the high word of WParam.
int Sub(const Message& msg) { return int(HIWORD(msg.WParam)); }

// A null component counts as dying, so callers skip it the same way.
bool Dying(const TComponent* c) { return !c || c->ComponentState().Contains(csDestroying); }

// The control's cache: its section's background and border, as its parent
// shows through the transparent corners.
void UpdateControlCache(TsCommonData* link, HWND wnd) {
    // The cache is rebuilt only when BGChanged is set. BGChanged is cleared at the end even when
    // no valid skin index let anything be painted.
    if (!link || !link->BGChanged) return;
    RECT wr{};
    GetWindowRect(wnd, &wr);
    if (!link->CacheBmp) link->CacheBmp.reset(CreateBmp24(1, 1));
    link->CacheBmp->SetPixelFormat(pf24bit);
    // The bitmap covers the whole window rectangle, frame included, not just the client area.
    link->CacheBmp->SetSize(wr.Width(), wr.Height());
    TsSkinManager* sm = link->GetSkinManager();
    TControl* c = link->OwnerControl;
    if (sm && sm->IsValidSkinIndex(link->SkinIndex)) {
        TCacheInfo ci = link->GetCacheInfo();
        // The control's position within its parent lets PaintSkinControl line the parent's
        // background up behind the transparent corners.
        POINT at = c ? POINT{c->Left(), c->Top()} : POINT{0, 0};
        PaintSkinControl(link, ci, false, false, link->CacheBmp.get(), at, RECT{0, 0, wr.Width(), wr.Height()}, 0);
        FillAllTransparentCorners(link, 0);
    }
    if (c && !c->Enabled()) {
        // A disabled control gets the effects its window reports for SKCMD_GET_EFFECTS; a reply of
        // zero applies none.
        LRESULT flags = SendAlphaCmd(wnd, SKCMD_GET_EFFECTS, 0);
        if (flags)
            ApplyBitmapEffects(link->CacheBmp.get(), int(flags), c->Parent(), POINT{c->Left(), c->Top()},
                               link->GetCacheInfo());
    }
    link->BGChanged = false;
}

} // namespace

// --- the base adapter --------------------------------------------------------------

TWinControl* TacBaseWnd::Control() const {
    // OwnerControl is preferred when it is a windowed control; otherwise the control is looked up
    // by handle, and the result can be null.
    if (auto* w = dynamic_cast<TWinControl*>(SkinData->OwnerControl)) return w;
    return TWinControl::FindControl(Wnd);
}

void TacBaseWnd::WndProc(Message& msg) {
    // Destroy messages and unskinned controls go straight to the scroll-window handling.
    if (msg.Msg == WM_DESTROY || msg.Msg == WM_NCDESTROY || !SkinData->Skinned()) return TacScrollWnd::WndProc(msg);
    TsSkinManager* sm = SkinData->GetSkinManager();
    // Skin removal and refresh are acted on only when NamesManager returns true; otherwise they
    // fall through to the inherited handling.
    bool own = NamesManager(msg, sm);
    if (msg.Msg == SM_ALPHACMD) {
        switch (Sub(msg)) {
        case SKCMD_SKIN_REMOVED:
            if (own) {
                RestoreControlColors();
                return;
            }
            break;
        case SKCMD_REFRESH:
            if (own) {
                // On refresh the section indexes are resolved again, the cache is marked stale,
                // and a WM_NCPAINT with WParam 1 repaints the whole frame, which also rebuilds the
                // cache.
                SkinData->UpdateSectionIndexes();
                SkinData->BGChanged = true;
                SendMessage(Wnd, WM_NCPAINT, 1, 0);
                return;
            }
            break;
        case SKCMD_GET_CACHE:
            // The reply goes through GlobalCacheInfo rather than msg.Result. It is Ready only when
            // a cache bitmap exists, at offset 0,0.
            GlobalCacheInfo = TCacheInfo{SkinData->CacheBmp.get(), 0, 0, SkinData->CacheBmp != nullptr};
            return;
        case SKCMD_REBUILD_CACHE: UpdateControlCache(SkinData, Wnd); return;
        default: break;
        }
    }
    switch (msg.Msg) {
    case WM_SIZE: SkinData->BGChanged = true; break;
    // WM_SETCURSOR goes straight to the old window procedure, bypassing the scroll-window
    // handling.
    case WM_SETCURSOR: CallWindowProc(OldProc, Wnd, msg); return;
    case 0x2100: return;
    default: break;
    }
    TacScrollWnd::WndProc(msg);
    // The inherited handling can leave the adapter detached, and then nothing more is done here.
    if (Detached) return;
    switch (msg.Msg) {
    case WM_SIZE:
    case CM_FOCUSCHANGED: RefreshScrollInfo(true); break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Scroll messages refresh the bars unless Sending is set.
        if (!Sending) RefreshScrollInfo(true);
        break;
    case WM_ENABLE:
    case CM_ENABLEDCHANGED: SendMessage(Wnd, WM_NCPAINT, 1, 0); break;
    default: break;
    }
}

// --- edits ---------------------------------------------------------------------------

TacEditWnd::TacEditWnd(HWND wnd, bool repaint, TsSkinManager* sm, TsCommonData* link, bool subclass)
    : TacBaseWnd(wnd, repaint, sm, link, subclass) {
    // The base constructor could not reach this class's version.
    TacEditWnd::SaveControlColors();
}

void TacEditWnd::SaveControlColors() {
    // Without a control, the defaults clWindow and clWindowText stay as the saved colours.
    if (TWinControl* c = Control()) {
        savedColor_ = c->Color();
        savedFontColor_ = c->Font()->Color();
    }
}

void TacEditWnd::RestoreControlColors() {
    TWinControl* c = Control();
    // Colours are restored only after an apply. The flag is cleared first, so a second call does
    // nothing.
    if (!c || Dying(c) || !colorsApplied_) return;
    colorsApplied_ = false;
    c->SetColor(savedColor_);
    c->Font()->SetColor(savedFontColor_);
}

void TacEditWnd::ApplySkinColors() {
    // The flag is set even when the manager or section index is invalid, so the paint handlers do
    // not retry on every frame paint.
    colorsApplied_ = true;
    TsSkinManager* sm = SkinData->GetSkinManager();
    if (!sm || !sm->IsValidSkinIndex(SkinData->SkinIndex)) return;
    const TsGeneralData& g = sm->gd[std::size_t(SkinData->SkinIndex)];
    TWinControl* c = Control();
    if (!c) return;
    if (c->Color() != g.Color) c->SetColor(g.Color);
    // The font takes the first hot font colour, its text colour. Each setter runs only on a
    // difference, which avoids needless property changes.
    if (c->Font()->Color() != g.HotFontColor[0]) c->Font()->SetColor(g.HotFontColor[0]);
}

void TacEditWnd::WndProc(Message& msg) {
    if (msg.Msg == WM_DESTROY || msg.Msg == WM_NCDESTROY || !SkinData->Skinned()) return TacBaseWnd::WndProc(msg);
    TsSkinManager* sm = SkinData->GetSkinManager();
    if (msg.Msg == SM_ALPHACMD && Sub(msg) == SKCMD_REFRESH && NamesManager(msg, sm)) {
        // The base refresh updates the section index first, so the colours applied next come from
        // the new section.
        TacBaseWnd::WndProc(msg);
        ApplySkinColors();
        return;
    }
    switch (msg.Msg) {
    case WM_ERASEBKGND:
        // While updating, erasing is skipped but reported as done.
        if (SkinData->IsUpdating()) {
            msg.Result = 1;
            return;
        }
        break;
    case WM_NCPAINT:
        if (SkinData->IsUpdating()) return;
        // A stale cache gets the colours applied, if not yet done, and is then rebuilt by sending
        // SKCMD_REBUILD_CACHE through this window's own handling.
        if (SkinData->BGChanged) {
            if (!colorsApplied_) ApplySkinColors();
            SendAlphaCmd(Wnd, SKCMD_REBUILD_CACHE, 0);
        }
        if (SkinData->CacheBmp) {
            FillAllTransparentCorners(SkinData, 0);
            HDC dc = GetWindowDC(Wnd);
            // The frame thickness is taken as BorderLeft on every side. With a thickness of 0 only
            // the scroll bars are drawn, and returning here keeps default frame painting from
            // running.
            int frame = BorderLeft;
            RECT wr;
            GetWindowRect(Wnd, &wr);
            if (frame > 0)
                CopyFrame(dc, 0, 0, frame, 0, 0, SkinData->CacheBmp->Canvas()->Handle(), wr.Height(), wr.Width());
            PaintScrollBars(dc);
            ReleaseDC(Wnd, dc);
        }
        msg.Result = 0;
        return;
    case WM_PRINT: {
        // WM_PRINT carries the target DC in WParam. A null DC falls through to the inherited
        // handling.
        HDC dc = reinterpret_cast<HDC>(msg.WParam);
        if (!dc) break;
        if (SkinData->BGChanged) {
            if (!colorsApplied_) ApplySkinColors();
            SendAlphaCmd(Wnd, SKCMD_REBUILD_CACHE, 0);
        }
        RECT wr;
        GetWindowRect(Wnd, &wr);
        int frame = BorderLeft;
        if (SkinData->CacheBmp && frame > 0)
            CopyFrame(dc, 0, 0, frame, 0, 0, SkinData->CacheBmp->Canvas()->Handle(), wr.Height(), wr.Width());
        PaintScrollBars(dc);
        int saved = SaveDC(dc);
        POINT org;
        GetViewportOrgEx(dc, &org);
        SetViewportOrgEx(dc, org.x + frame, org.y + frame, nullptr);
        // The client area is the window less twice the frame and any visible bar. For example, a
        // 200×100 window with frame 2 and a 17-pixel vertical bar gives cw=179 and ch=96.
        int cw = wr.Width() - 2 * frame - (VBar && VBar->Visible ? GetScrollBarSize(*VBar, 1, true) : 0);
        int ch = wr.Height() - 2 * frame - (HBar && HBar->Visible ? GetScrollBarSize(*HBar, 1, true) : 0);
        IntersectClipRect(dc, 0, 0, cw, ch);
        control::EraseBackground(Wnd, dc);
        control::PrintClient(Wnd, dc, PRF_CLIENT);
        // Restoring the saved DC undoes the viewport shift and the clip before the caller draws
        // again.
        RestoreDC(dc, saved);
        msg.Result = 0;
        return;
    }
    default: break;
    }
    TacBaseWnd::WndProc(msg);
    if (Detached) return;
    switch (msg.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case CN_KEYDOWN:
    case CN_KEYUP:
    case CM_MOUSEWHEEL:
        if (!Sending) RefreshScrollInfo(true);
        break;
    case LB_ADDSTRING_MSG: RefreshScrollInfo(true); break;
    default: break;
    }
}

// --- grids ----------------------------------------------------------------------------

namespace {

// A missing property, or one that is not a TFont, yields clSkinKey.
TColor FontColorOf(TObject* obj, const char* prop) {
    auto* f = dynamic_cast<TFont*>(GetObjectPropertyByName(obj, prop));
    return f ? f->Color() : clSkinKey;
}

void SetFontColorOf(TObject* obj, const char* prop, TColor c) {
    if (auto* f = dynamic_cast<TFont*>(GetObjectPropertyByName(obj, prop)); f && f->Color() != c) f->SetColor(c);
}

void SetColorProp(TObject* obj, const char* prop, TColor c) {
    // Properties the control does not publish are skipped silently, and equal values are not
    // written again.
    if (HasPublishedProperty(obj, prop) && GetOrdPropertyByName(obj, prop) != int(c))
        SetOrdPropertyByName(obj, prop, int(c));
}

// Only that exact class name matches; classes derived from it do not.
bool IsAdvGrid(TObject* obj) { return obj && obj->ClassName() == "TDBAdvGrid"; }

} // namespace

TacGridWnd::TacGridWnd(HWND wnd, bool repaint, TsSkinManager* sm, TsCommonData* link, bool subclass)
    : TacEditWnd(wnd, repaint, sm, link, subclass) {
    // The edit constructor has already saved the basic colours, and this call saves them again
    // before reading the grid properties.
    TacGridWnd::SaveControlColors();
}

void TacGridWnd::SaveControlColors() {
    TacEditWnd::SaveControlColors();
    TWinControl* c = Control();
    if (!c) return;
    if (HasPublishedProperty(c, "FixedColor")) fixedColor_ = TColor(GetOrdPropertyByName(c, "FixedColor"));
    if (HasPublishedProperty(c, "TitleFont")) titleFontColor_ = FontColorOf(c, "TitleFont");
    // For that grid class, the FixedFont colour overwrites the TitleFont colour kept in
    // titleFontColor_.
    if (IsAdvGrid(c) && HasPublishedProperty(c, "FixedFont")) titleFontColor_ = FontColorOf(c, "FixedFont");
    if (HasPublishedProperty(c, "FooterColor")) footerColor_ = TColor(GetOrdPropertyByName(c, "FooterColor"));
    if (HasPublishedProperty(c, "FooterCellColor"))
        footerCellColor_ = TColor(GetOrdPropertyByName(c, "FooterCellColor"));
    if (HasPublishedProperty(c, "TitleColor")) titleColor_ = TColor(GetOrdPropertyByName(c, "TitleColor"));
    if (HasPublishedProperty(c, "IndicatorIconColor"))
        indicatorColor_ = TColor(GetOrdPropertyByName(c, "IndicatorIconColor"));
}

void TacGridWnd::RestoreControlColors() {
    // The flag is read before the edit restore clears it, so the grid properties are restored only
    // after an apply.
    bool applied = colorsApplied_;
    TacEditWnd::RestoreControlColors();
    TWinControl* c = Control();
    if (!applied || !c || Dying(c)) return;
    SetColorProp(c, "FixedColor", fixedColor_);
    if (HasPublishedProperty(c, "TitleFont")) SetFontColorOf(c, "TitleFont", titleFontColor_);
    if (IsAdvGrid(c)) SetFontColorOf(c, "FixedFont", titleFontColor_);
    SetColorProp(c, "FooterColor", footerColor_);
    SetColorProp(c, "FooterCellColor", footerCellColor_);
    SetColorProp(c, "TitleColor", titleColor_);
    SetColorProp(c, "IndicatorIconColor", indicatorColor_);
}

void TacGridWnd::ApplySkinColors() {
    TacEditWnd::ApplySkinColors();
    TsSkinManager* sm = SkinData->GetSkinManager();
    TWinControl* c = Control();
    if (!sm || !c || !sm->IsValidSkinIndex(SkinData->SkinIndex)) return;
    const TsGeneralData& g = sm->gd[std::size_t(SkinData->SkinIndex)];
    SetColorProp(c, "FixedColor", sm->GetGlobalColor());
    SetFontColorOf(c, "TitleFont", sm->GetGlobalFontColor());
    if (IsAdvGrid(c)) SetFontColorOf(c, "FixedFont", sm->GetGlobalFontColor());
    int gi = sm->ConstData.IndexGlobalInfo;
    // Footer and title colours use the IndexGlobalInfo section's colour when that index is valid,
    // and otherwise the manager's global colour.
    TColor global = sm->IsValidSkinIndex(gi) ? sm->gd[std::size_t(gi)].Color : sm->GetGlobalColor();
    SetColorProp(c, "FooterColor", global);
    SetColorProp(c, "FooterCellColor", global);
    SetColorProp(c, "TitleColor", global);
    SetColorProp(c, "IndicatorIconColor", g.FontColor[0]);
}

void TacGridWnd::WndProc(Message& msg) {
    if (msg.Msg == WM_DESTROY || msg.Msg == WM_NCDESTROY || !SkinData->Skinned()) return TacEditWnd::WndProc(msg);
    switch (msg.Msg) {
    // Grids never let the background be erased.
    case WM_ERASEBKGND: msg.Result = 1; return;
    // Updating is cleared so the edit handler's IsUpdating check below does not skip the frame
    // paint.
    case WM_NCPAINT: SkinData->Updating = false; break;
    case WM_VSCROLL:
        // A data grid reads where the thumb was let go from its bar's position.
        // The skinned bar keeps the dragged position (counted from the bar's
        // minimum) itself; the system bar was never tracked.
        if (LOWORD(msg.WParam) == SB_THUMBPOSITION && HasPublishedProperty(Control(), "DataSource"))
            SetScrollPos(Wnd, SB_VERT, VBar->Info.nTrackPos, FALSE);
        break;
    case WM_PRINT:
        TacEditWnd::WndProc(msg);
        // After the frame and client are printed, the grid also paints into the same DC through
        // WM_PAINT.
        if (!Detached && msg.WParam) SendMessage(Wnd, WM_PAINT, msg.WParam, 0);
        return;
    default: break;
    }
    TacEditWnd::WndProc(msg);
    if (Detached) return;
    if (msg.Msg == WM_PAINT) RefreshScrollInfo(true);
    // A size or position change repaints the frame at once.
    if (msg.Msg == WM_WINDOWPOSCHANGED) SendMessage(Wnd, WM_NCPAINT, 1, 0);
}

// --- the MDI client window -------------------------------------------------------

void TacMDIWnd::WndProc(Message& msg) {
    // Destroy messages are passed on here even when the control is unskinned.
    if (msg.Msg == WM_DESTROY || msg.Msg == WM_NCDESTROY) return TacBaseWnd::WndProc(msg);
    // Cache requests are forwarded, so the reply placed in GlobalCacheInfo describes the form's
    // cache.
    if (msg.Msg == SM_ALPHACMD && Sub(msg) == SKCMD_GET_CACHE && Form && Form->HandleAllocated()) {
        SendMessage(Form->Handle(), msg.Msg, msg.WParam, msg.LParam);
        return;
    }
    bool skinned = FormLink ? FormLink->Skinned() : SkinData->Skinned();
    if (skinned && (msg.Msg == WM_PAINT || msg.Msg == WM_ERASEBKGND || msg.Msg == WM_NCPAINT)) {
        TCustomForm* child = Form ? Form->ActiveMDIChild() : nullptr;
        // A maximized child covers the client. WM_PAINT then goes to the old procedure, while
        // erase and frame paint are reported done without drawing.
        if (child && child->WindowState() == wsMaximized) {
            if (msg.Msg == WM_PAINT)
                CallWindowProc(OldProc, Wnd, msg);
            else
                msg.Result = 1;
            return;
        }
        // Ready is cleared before the request, so a form that does not answer leaves nothing to
        // copy.
        GlobalCacheInfo.Ready = false;
        if (Form && Form->HandleAllocated()) SendAlphaCmd(Form->Handle(), SKCMD_GET_CACHE, 0);
        TCacheInfo ci = GlobalCacheInfo;
        RECT cw{}, fw{};
        GetWindowRect(Wnd, &cw);
        if (Form && Form->HandleAllocated()) GetWindowRect(Form->Handle(), &fw);
        // This is the client window's offset within the form's window. For example, a client at
        // screen (108,130) in a form at (100,100) gives ox=8 and oy=30.
        int ox = cw.left - fw.left, oy = cw.top - fw.top;
        if (msg.Msg == WM_NCPAINT) {
            HDC dc = GetWindowDC(Wnd);
            if (ci.Ready && ci.Bmp) CopyFrame(dc, 0, 0, 2, oy, ox, ci.Bmp->Canvas()->Handle(), cw.Height(), cw.Width());
            PaintScrollBars(dc);
            ReleaseDC(Wnd, dc);
            msg.Result = 0;
            return;
        }
        PAINTSTRUCT ps{};
        HDC dc = msg.Msg == WM_ERASEBKGND ? reinterpret_cast<HDC>(msg.WParam) : BeginPaint(Wnd, &ps);
        if (dc && ci.Ready && ci.Bmp) {
            RECT cr;
            GetClientRect(Wnd, &cr);
            POINT c0{0, 0};
            ClientToScreen(Wnd, &c0);
            // The client area is copied from the form's cache at the client origin measured from
            // the form's top-left corner.
            BitBlt(dc, 0, 0, cr.right, cr.bottom, ci.Bmp->Canvas()->Handle(), c0.x - fw.left, c0.y - fw.top, SRCCOPY);
        }
        if (msg.Msg == WM_PAINT) {
            EndPaint(Wnd, &ps);
            // After each paint the frame is repainted too, and both erase and paint report 1.
            SendMessage(Wnd, WM_NCPAINT, 1, 0);
        }
        msg.Result = 1;
        return;
    }
    TacBaseWnd::WndProc(msg);
    if (Detached) return;
    if (msg.Msg == SM_ALPHACMD && Sub(msg) == SKCMD_STOP_REDRAW) SendMessage(Wnd, WM_SETREDRAW, 0, 0);
    if (msg.Msg == SM_ALPHACMD && Sub(msg) == SKCMD_RESUME_REDRAW) {
        SendMessage(Wnd, WM_SETREDRAW, 1, 0);
        // Resuming redraw invalidates everything, frame and children included, unless the low word
        // of LParam is SB_THUMBTRACK.
        if (LOWORD(msg.LParam) != SB_THUMBTRACK)
            RedrawWindow(Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        RefreshScrollInfo(false);
        ReleaseCapture();
    }
    if (msg.Msg == 0x003F || msg.Msg == WM_PARENTNOTIFY) {
        // The window style decides which bars are visible before their scroll info is refreshed.
        LONG_PTR style = GetWindowLongPtr(Wnd, GWL_STYLE);
        if (HBar) HBar->Visible = (style & WS_HSCROLL) ? 1 : 0;
        if (VBar) VBar->Visible = (style & WS_VSCROLL) ? 1 : 0;
        RefreshScrollInfo(true);
    }
}

} // namespace tv
