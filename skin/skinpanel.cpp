/*
 * A panel skinned through its TsCommonData. It paints from a cache bitmap that PrepareCache fills
 * with the skin background, the caption and OnPaint's drawing, and the cache is rebuilt only when
 * the background changed or the last paint was partial. WndProc answers the skin-load, removal and
 * refresh commands whether or not the panel is skinned, and passes them to the children. While
 * skinned, it sends WM_PAINT and WM_PRINT through PaintSkinned. When not skinned, it behaves as a
 * plain panel whose OnPaint replaces the default drawing.
 */
#include "skin/skinpanel.h"

#include "framework/ui/graphics.h"
#include "framework/ui/picture.h"
#include "framework/ui/uimessages.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/text.h"
#include "platform/window/paint.h"
#include "skin/controlpaint.h"
#include "skin/skinbroadcast.h"
#include "skin/skinmanager.h"
#include "skin/skinmessage.h"
#include "skin/skinunit.h"

namespace tv {

using namespace win;

TsPanel::TsPanel(TComponent* owner) : TPanel(owner) {
    auto style = ControlStyle();
    style.Include(csOpaque);
    SetControlStyle(style);
    // The indexes are resolved now and again in Loaded, once the stored manager and section have
    // been read.
    skinData_ = std::make_unique<TsCommonData>(this, true);
    skinData_->COC = 51;
    skinData_->UpdateIndexes();
}

TsPanel::~TsPanel() = default;

void TsPanel::Publish(TPublisher& p) { p.Object("SkinData", &TsPanel::SkinData, &TsPanel::SetSkinData); }

void TsPanel::SetSkinData(TsCommonData* v) {
    // A null object is ignored. Otherwise the four published values are copied into the panel's
    // own data, and the object passed in is not kept.
    if (!v) return;
    skinData_->SetCustomColor(v->CustomColor());
    skinData_->SetCustomFont(v->CustomFont());
    skinData_->SetSkinManager(v->StoredManager());
    skinData_->SetSkinSection(v->SkinSection());
}

void TsPanel::Loaded() {
    TPanel::Loaded();
    skinData_->UpdateIndexes();
}

bool TsPanel::Skinned() const { return skinData_ && skinData_->Skinned(); }

void TsPanel::PaintSkinned(HDC dc, bool notifyChildren) {
    // A panel being destroyed, an unskinned one, one whose parent is still being created, or one
    // under an inactive manager draws nothing here.
    if (ComponentState().Contains(csDestroying) || !skinData_ || !skinData_->Skinned()) return;
    if (Parent() && Parent()->ControlState().Contains(csCreating)) return;
    TsSkinManager* sm = skinData_->GetSkinManager();
    if (!sm->SkinData.Active) return;
    TsCommonData& l = *skinData_;
    l.Updating = l.IsUpdating();
    if (l.Updating) return;
    // The rebuild decision uses the previous paint's PartlyPainted, so a partial paint last time
    // forces a full rebuild now.
    bool rebuild = l.PartlyPainted || l.BGChanged;
    if (!dc) dc = Canvas()->Handle();
    if (l.IsTransparent()) {
        RECT clip{};
        GetClipBox(dc, &clip);
        // For a transparent panel, a clip box smaller than the panel marks this paint as partial.
        // A 50×20 clip on a 200×100 panel sets it to true.
        l.PartlyPainted = clip.Width() != Width() || clip.Height() != Height();
    } else {
        l.PartlyPainted = false;
    }
    // While ExternalPaint is set, the cache is not rebuilt here. It was filled when that flag was
    // set.
    if (rebuild && !l.ExternalPaint) PrepareCache();
    PaintCachedArea(POINT{0, 0}, true, dc, RECT{0, 0, Width(), Height()});
    PaintParentBackground(dc, this, POINT{0, 0});
    if (notifyChildren) RepaintChildControls(this);
}

void TsPanel::PrepareCache() {
    TsCommonData& l = *skinData_;
    l.UpdateCacheBitmap();
    TCacheInfo ci = l.GetCacheInfo();
    RECT all{0, 0, Width(), Height()};
    PaintSkinControl(&l, ci, true, false, l.CacheBmp.get(), POINT{Left(), Top()}, all, 0);
    // The caption is written after the skin background and before OnPaint, so OnPaint draws over
    // both.
    WriteCaption(ClientRect());
    if (OnPaint) OnPaint(this, l.CacheBmp->Canvas());
    l.BGChanged = false;
}

void TsPanel::WriteCaption(RECT r) {
    TCanvas* c = skinData_->CacheBmp->Canvas();
    c->Font()->Assign(Font());
    c->Brush()->SetStyle(bsClear);
    int h = c->TextExtent("W").cy;
    // Centres one line vertically. With a client height of 100 and a "W" height of 16, top becomes
    // 42 and bottom 58.
    r.top = r.top + (r.Height() - h) / 2;
    r.bottom = r.top + h;
    WriteControlText(c, Caption(), Enabled(), false, skinData_.get(),
                     GetTextAlignFlags(this, Alignment()) | DT_NOPREFIX, r);
}

void TsPanel::PaintCachedArea(POINT srcOffset, bool fillCorners, HDC dc, const RECT& dst) {
    TsCommonData& l = *skinData_;
    // The transparent corners are filled in the cache before it is copied to dc.
    if (fillCorners) FillAllTransparentCorners(&l, 0);
    tv::PaintCachedArea(this, l.CacheBmp.get(), srcOffset, dc, dst);
}

void TsPanel::WndProc(Message& msg) {
    TsCommonData& l = *skinData_;
    TsSkinManager* sm = l.GetSkinManager();
    // fromOwn is true only when LParam names this panel's own manager. Commands from another
    // manager are only passed on to the children.
    bool fromOwn = NamesManager(msg, sm);
    if (msg.Msg == SM_ALPHACMD) {
        switch (int(HIWORD(msg.WParam))) {
        // On load the children go first and the panel updates after. On removal the panel drops
        // its skin and invalidates before the children. On refresh the panel updates, then the
        // children, then it repaints.
        case SKCMD_SKIN_LOADED:
            BroadcastToChildren(this, msg);
            if (fromOwn) CommonMessageFilter(msg, &l);
            return;
        case SKCMD_SKIN_REMOVED:
            if (fromOwn) {
                CommonMessageFilter(msg, &l);
                Invalidate();
            }
            BroadcastToChildren(this, msg);
            return;
        case SKCMD_REFRESH:
            if (fromOwn) CommonMessageFilter(msg, &l);
            BroadcastToChildren(this, msg);
            if (fromOwn) Repaint();
            return;
        case SKCMD_IS_SKINNED:
            // The panel answers yes, with LParam 1, whether or not a skin is currently loaded.
            msg.LParam = 1;
            msg.Result = 1;
            return;
        default: break;
        }
    }
    if (CanBeSkinned(this) && l.Skinned()) {
        switch (msg.Msg) {
        case SM_ALPHACMD:
            switch (int(HIWORD(msg.WParam))) {
            case SKCMD_PARENT_REPAINTED:
                // A repainted parent triggers a repaint when IsNTFamily is set or an update was
                // pending, and the pending state is cleared.
                if (IsNTFamily || l.Updating) {
                    l.Updating = false;
                    Repaint();
                }
                return;
            case SKCMD_SET_EXTERNAL_PAINT:
                // A low word of 1 turns external painting on, and the cache is built at once for
                // the external painter.
                l.ExternalPaint = LOWORD(msg.WParam) == 1;
                if (l.ExternalPaint) PrepareCache();
                return;
            case SKCMD_IS_UPDATING:
                // The panel reports itself busy while its background is stale or an update is
                // running.
                msg.LParam = (l.BGChanged || l.IsUpdating()) ? 1 : 0;
                msg.Result = 1;
                return;
            default: HandleAlphaCmd(msg, &l); return;
            }
        case WM_SETFOCUS:
        // Focus changes skip CommonMessageFilter and go straight to the base panel.
        case WM_KILLFOCUS: TPanel::WndProc(msg); return;
        // The background erase is suppressed because the cached image covers the whole panel.
        case WM_ERASEBKGND: msg.Result = 1; return;
        case WM_PAINT: {
            if (!Visible() && !ComponentState().Contains(csDesigning)) {
                TPanel::WndProc(msg);
                return;
            }
            PAINTSTRUCT ps;
            // A DC in WParam is painted directly. Otherwise BeginPaint provides one and EndPaint
            // must follow. On an exception, the canvas lock and the paint are released before
            // rethrowing.
            HDC dc = msg.WParam ? reinterpret_cast<HDC>(msg.WParam) : BeginPaint(Handle(), &ps);
            TCanvas* c = Canvas();
            c->Lock();
            try {
                PaintSkinned(dc, true);
            } catch (...) {
                c->Unlock();
                if (!msg.WParam) EndPaint(Handle(), &ps);
                throw;
            }
            c->Unlock();
            if (!msg.WParam) EndPaint(Handle(), &ps);
            msg.Result = 0;
            return;
        }
        case WM_PRINT: {
            // A print rebuilds a stale cache first and never repaints the children.
            l.Updating = false;
            if (l.BGChanged) PrepareCache();
            FillAllTransparentCorners(&l, 0);
            PaintSkinned(reinterpret_cast<HDC>(msg.WParam), false);
            return;
        }
        case CM_VISIBLECHANGED:
            // Becoming visible or hidden marks the background stale, so the next paint rebuilds
            // it.
            l.BGChanged = true;
            l.Updating = false;
            Repaint();
            TPanel::WndProc(msg);
            return;
        case CM_TEXTCHANGED:
            // On a caption change the cache is invalidated first. The base panel handles the
            // message only after the switch, below.
            if (Parent()) l.Invalidate();
            break;
        default: {
            CommonMessageFilter(msg, &l);
            TPanel::WndProc(msg);
            // A new font changes the caption's drawing, so a panel with a caption rebuilds its
            // cache.
            if (msg.Msg == WM_SETFONT && !Caption().empty()) {
                l.BGChanged = true;
                Repaint();
            }
            break;
        }
        }
        if (msg.Msg == CM_TEXTCHANGED) TPanel::WndProc(msg);
    } else {
        // Unskinned with an OnPaint handler, the erase is suppressed. WM_PRINT is drawn by OnPaint
        // and then copied to the given DC, if one was passed.
        if (msg.Msg == WM_ERASEBKGND && OnPaint) {
            msg.Result = 1;
            return;
        }
        if (msg.Msg == WM_PRINT) {
            if (OnPaint) {
                OnPaint(this, Canvas());
                if (msg.WParam)
                    BitBlt(reinterpret_cast<HDC>(msg.WParam), 0, 0, Width(), Height(), Canvas()->Handle(), 0, 0,
                           SRCCOPY);
            }
            return;
        }
        TPanel::WndProc(msg);
    }
    // The mouse events fire for every message that reaches the end of the method, skinned or not.
    if (msg.Msg == CM_MOUSEENTER && OnMouseEnter) OnMouseEnter(this);
    if (msg.Msg == CM_MOUSELEAVE && OnMouseLeave) OnMouseLeave(this);
}

void TsPanel::Paint() {
    // Skinned panels and panels without OnPaint use the base drawing. Otherwise OnPaint is called,
    // except while the form is loading and the panel is visible.
    if (Skinned() || !OnPaint)
        TPanel::Paint();
    else if (!(ComponentState().Contains(csLoading) && Visible()))
        OnPaint(this, Canvas());
}

void TsPanel::PaintWindow(HDC dc) {
    if (skinData_->Skinned(true))
        PaintSkinned(dc, true);
    else
        TPanel::PaintWindow(dc);
}

} // namespace tv
