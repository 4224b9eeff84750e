// Invalid regions, the painting messages, device contexts of windows and
// scrolling of window contents. Windows paint straight onto the desktop
// surface, each clipped to the part of it that shows.
#include "platform/window/paint.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <utility>

#include "platform/backend/backend.h"
#include "platform/gdi/surfacedc.h"
#include "platform/window/dirtyscreen.h"
#include "platform/window/internal.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"

namespace tv::win {

namespace {

using Rgn = std::unique_ptr<RegionObject>;

// Owns the new rectangle region, so it is freed when the Rgn goes out of scope.
Rgn MakeRgn(const RECT& r) { return Rgn(CreateRectRgn(r.left, r.top, r.right, r.bottom)); }

// Intersects rgn with r in place.
void AndRect(RegionObject& rgn, const RECT& r) {
    Rgn x = MakeRgn(r);
    CombineRgn(&rgn, &rgn, x.get(), RGN_AND);
}

// The shape of a window on the screen: its rectangle cut by its region.
// Painting works out its areas as band lists, without region objects.
std::vector<RECT> ShapeBands(const Window* w) {
    // windowRgn is stored relative to the window, so its bands are moved to screen coordinates
    // before being cut to the window rectangle.
    RECT r = ScreenWindowRect(w);
    if (w->windowRgn) {
        std::vector<RECT> s = w->windowRgn->rects;
        OffsetBands(s, r.left, r.top);
        return CombineRects(s, RectBands(r), RGN_AND);
    }
    return RectBands(r);
}

// The region of a painting, kept from one painting to the next: each window
// painted would make and free one otherwise.
std::unique_ptr<RegionObject>& Spare() {
    static auto* spare = new std::unique_ptr<RegionObject>; // outlives static destruction
    return *spare;
}

// Hands over the kept region, leaving the slot empty, or allocates a new one when none is kept.
Rgn SpareRegion() {
    if (Rgn& spare = Spare()) return std::move(spare);
    return Rgn(new RegionObject);
}

// At most one region is kept; any other is freed when rgn goes out of scope. Its bands are cleared
// so the next painting starts empty.
void KeepSpareRegion(Rgn rgn) {
    if (!rgn || Spare()) return;
    rgn->rects.clear();
    Spare() = std::move(rgn);
}

// Every device context MakeDC returns stays here until ReleaseDC removes it. CollectOpenDCDrawing
// walks these entries.
std::map<HDC, HWND>& OpenDCs() {
    static std::map<HDC, HWND> dcs;
    return dcs;
}

// clip is in surface (screen) coordinates; origin is where the DC's (0,0) lands. A failed DC is
// not recorded.
HDC MakeDC(Window* w, const RegionObject& clip, POINT origin) {
    HDC dc = CreateSurfaceDC(D().surface, origin.x, origin.y, &clip);
    if (dc) SetDCWindow(dc, w);
    if (dc) OpenDCs()[dc] = w;
    return dc;
}

// Redraw is suspended if w or any ancestor has redrawOff set, as LockWindowUpdate sets.
bool RedrawSuspended(const Window* w) {
    for (; w; w = w->parent)
        if (w->redrawOff) return true;
    return false;
}

// The update region is in window coordinates, so it is compared against w->client directly.
bool HasClientUpdate(const Window* w) {
    if (!w->updateRgn) return false;
    return RectInRegion(w->updateRgn.get(), &w->client) != FALSE;
}

// The frame was painted: what was invalid of it is done.
void FramePainted(Window* w) {
    // Only the client part of the pending update survives. The region is dropped when nothing of
    // it is left.
    w->ncDirty = false;
    if (w->updateRgn) {
        AndRect(*w->updateRgn, w->client);
        if (w->updateRgn->rects.empty()) w->updateRgn.reset();
    }
}

void ClearUpdate(Window* w) {
    w->updateRgn.reset();
    w->internalPaint = false;
}

} // namespace

// Clip rectangles are added in surface coordinates before the translate, so the clip does not move
// with the origin. The caller destroys the returned context.
cairo_t* SurfaceCairo(const RegionObject& clip, POINT origin) {
    cairo_t* cr = cairo_create(D().surface);
    for (const RECT& r : clip.rects) cairo_rectangle(cr, r.left, r.top, r.Width(), r.Height());
    cairo_clip(cr);
    cairo_translate(cr, origin.x, origin.y);
    return cr;
}

// Decodes SysBrush's index-plus-one form. For example, brush value 6 gives GetSysColor(5). Zero,
// negative or out-of-range handles give fallback.
COLORREF BrushColor(HBRUSH brush, COLORREF fallback) {
    auto v = reinterpret_cast<std::intptr_t>(brush);
    if (v > 0 && v <= COLOR_COUNT) return GetSysColor(int(v - 1));
    return fallback;
}

namespace {

// Screen-coordinate bands of the part of w that shows. It starts from the client or window
// rectangle, cut to w's shape. At each level up it removes visible siblings listed before x, which
// therefore lie above it. Below the desktop it then cuts to the parent's client area and shape.
// Finally it removes w's visible children when asked.
std::vector<RECT> VisibleBands(Window* w, bool clientOnly, bool clipChildren, bool clipSiblings) {
    auto& d = D();
    if (!ReallyVisible(w)) return {};
    std::vector<RECT> rgn = RectBands(clientOnly ? ScreenClientRect(w) : ScreenWindowRect(w));
    if (w->windowRgn) rgn = CombineRects(rgn, ShapeBands(w), RGN_AND);
    for (Window* x = w; x->parent; x = x->parent) {
        Window* p = x->parent;
        // For w itself the caller's flag decides; ancestors use their own WS_CLIPSIBLINGS.
        // Top-level windows always clip against their siblings.
        bool clipSib = x == w ? (clipSiblings || IsTopLevel(x)) : ((x->style & WS_CLIPSIBLINGS) || IsTopLevel(x));
        if (clipSib) {
            for (Window* s : p->children) {
                if (s == x) break;
                if (!(s->style & WS_VISIBLE)) continue;
                rgn = CombineRects(rgn, ShapeBands(s), RGN_DIFF);
            }
        }
        // The desktop is the root, so its client rectangle is not intersected.
        if (p != d.desktopWnd) {
            rgn = CombineRects(rgn, RectBands(ScreenClientRect(p)), RGN_AND);
            if (p->windowRgn) rgn = CombineRects(rgn, ShapeBands(p), RGN_AND);
        }
    }
    if (clipChildren) {
        for (Window* c : w->children) {
            if (!(c->style & WS_VISIBLE)) continue;
            rgn = CombineRects(rgn, ShapeBands(c), RGN_DIFF);
        }
    }
    return rgn;
}

// The client's visible area as painting clips it. Between two scans of a
// station nothing moves, so the area is kept until the geometry changes.
const std::vector<RECT>& PaintVisibleBands(Window* w) {
    // The cache is keyed on D().geometry. Any change of that counter forces a recomputation with
    // the window's current clip styles.
    const bool clipChildren = (w->style & WS_CLIPCHILDREN) != 0, clipSiblings = (w->style & WS_CLIPSIBLINGS) != 0;
    if (w->visibleGeometry != D().geometry) {
        w->visibleBands = VisibleBands(w, true, clipChildren, clipSiblings);
        w->visibleGeometry = D().geometry;
    }
    // A writer of the geometry that forgot to say so shows here, in the
    // checked builds the tests run.
    assert(EqualBands(w->visibleBands, VisibleBands(w, true, clipChildren, clipSiblings)));
    return w->visibleBands;
}

} // namespace

// Returns an owned region. GetVisibleRegion releases it to the caller, and gives an empty region
// for an unknown handle.
std::unique_ptr<RegionObject> VisibleRegion(Window* w, bool clientOnly, bool clipChildren, bool clipSiblings) {
    Rgn rgn(new RegionObject);
    rgn->rects = VisibleBands(w, clientOnly, clipChildren, clipSiblings);
    return rgn;
}

HRGN GetVisibleRegion(HWND wnd, bool clientOnly, bool clipChildren, bool clipSiblings) {
    Window* w = W(wnd);
    if (!w) return CreateRectRgn(0, 0, 0, 0);
    return VisibleRegion(w, clientOnly, clipChildren, clipSiblings).release();
}

namespace {

// InvalidateWindowArea for one rectangle, the usual case (a control repainting
// itself): the rectangle is clipped, offset and added without building regions.
void InvalidateWindowRect(Window* w, RECT r, bool erase, bool frame, bool children) {
    // r is in window coordinates. It is cut to the whole window when frame is set, otherwise to
    // the client. A rectangle already inside one band of the update region adds nothing, so no
    // region combine is done.
    if (!(w->style & WS_VISIBLE)) return;
    const RECT bound = frame ? RECT{0, 0, w->rect.Width(), w->rect.Height()} : w->client;
    if (!IntersectRect(&r, &r, &bound)) return;
    if (!w->updateRgn || w->updateRgn->rects.empty()) {
        if (!w->updateRgn) w->updateRgn.reset(new RegionObject);
        w->updateRgn->rects.assign(1, r);
    } else if (std::none_of(w->updateRgn->rects.begin(), w->updateRgn->rects.end(),
                            [&](const RECT& u) { return RectInside(r, u); })) {
        Rgn a = MakeRgn(r);
        CombineRgn(w->updateRgn.get(), w->updateRgn.get(), a.get(), RGN_OR);
    }
    const RECT& c = w->client;
    // The frame is marked for repaint only when r reaches outside the client.
    if (frame && !RectInside(r, c)) w->ncDirty = true;
    if (erase) w->eraseDirty = true;
    if (!children) return;
    // Child rectangles are relative to the parent's client area. Example: client.left 4 and
    // child.left 10 shift r by -14. Children are invalidated frame and all, and hidden ones return
    // at the style check.
    for (Window* child : w->children) {
        RECT cr = r;
        OffsetRect(&cr, -(c.left + child->rect.left), -(c.top + child->rect.top));
        InvalidateWindowRect(child, cr, erase, true, true);
    }
}

} // namespace

// A single rectangle takes the faster path. Otherwise the steps are the same done with region
// operations, and hidden children are skipped before recursing.
void InvalidateWindowArea(Window* w, const RegionObject& area, bool erase, bool frame, bool children) {
    if (area.rects.size() == 1) return InvalidateWindowRect(w, area.rects[0], erase, frame, children);
    if (!(w->style & WS_VISIBLE)) return;
    Rgn a(new RegionObject(area));
    AndRect(*a, frame ? RECT{0, 0, w->rect.Width(), w->rect.Height()} : w->client);
    if (a->rects.empty()) return;
    if (!w->updateRgn) w->updateRgn.reset(new RegionObject);
    CombineRgn(w->updateRgn.get(), w->updateRgn.get(), a.get(), RGN_OR);
    if (frame) {
        Rgn nc(new RegionObject(*a));
        Rgn cl = MakeRgn(w->client);
        CombineRgn(nc.get(), nc.get(), cl.get(), RGN_DIFF);
        if (!nc->rects.empty()) w->ncDirty = true;
    }
    if (erase) w->eraseDirty = true;
    if (!children) return;
    for (Window* c : w->children) {
        if (!(c->style & WS_VISIBLE)) continue;
        Rgn ca(new RegionObject(*a));
        OffsetRgn(ca.get(), -(w->client.left + c->rect.left), -(w->client.top + c->rect.top));
        InvalidateWindowArea(c, *ca, erase, true, true);
    }
}

// Repaints everything under a screen rectangle by invalidating the desktop and all its
// descendants, with erase and frame.
void InvalidateScreenArea(const RECT& screenRc) {
    auto& d = D();
    Rgn r = MakeRgn(screenRc);
    InvalidateWindowArea(d.desktopWnd, *r, true, true, true);
}

void AfterGeometryChange(Window* w, const RECT& oldScreen, bool hadVisible) {
    // The old area is invalidated first so whatever it uncovered repaints. Then all of w, frame
    // included, is invalidated if it still shows.
    if (hadVisible) InvalidateScreenArea(oldScreen);
    if (ReallyVisible(w)) {
        Rgn all = MakeRgn({0, 0, w->rect.Width(), w->rect.Height()});
        InvalidateWindowArea(w, *all, true, true, true);
        w->ncDirty = true;
    }
}

namespace {

// Whether a window that shows has something to paint.
bool HasPaintDue(const Window* w) {
    // Zero-sized windows never count as due, whatever they have pending.
    if (w->rect.Width() <= 0 || w->rect.Height() <= 0) return false;
    return w->ncDirty || w->internalPaint || (w->updateRgn && !w->updateRgn->rects.empty());
}

} // namespace

bool NeedsPaint(const Window* w) { return ReallyVisible(w) && !RedrawSuspended(w) && HasPaintDue(w); }

namespace {

// The walk below a really visible window: `inFilter` (the window is the
// filter or a child of it) and `suspended` are the window's own, found from its
// parent's, so that no descendant is asked again by walking up.
Window* NextBelow(Window* w, Window* filter, bool inFilter, bool suspended) {
    // Depth-first, parent before children, in child-list order. The first due window found is
    // returned. A child counts as inside the filter only if it is the filter itself, or is a
    // WS_CHILD window under one that is inside.
    if (inFilter && !suspended && HasPaintDue(w)) return w;
    for (Window* c : w->children) {
        if (!(c->style & WS_VISIBLE)) continue;
        const bool in = !filter || c == filter || (inFilter && (c->style & WS_CHILD));
        if (Window* p = NextBelow(c, filter, in, suspended || c->redrawOff)) return p;
    }
    return nullptr;
}

} // namespace

// Root's filter membership and suspension are worked out once by walking up; NextBelow then passes
// them down.
Window* NextWindowToPaint(Window* root, Window* filter) {
    if (!root || !ReallyVisible(root)) return nullptr;
    bool inFilter = !filter || root == filter || IsChild(filter, root);
    return NextBelow(root, filter, inFilter, RedrawSuspended(root));
}

void PaintWindowNow(Window* w) {
    if (!NeedsPaint(w)) return;
    // Only the frame is pending, so WM_NCPAINT is sent instead of WM_PAINT and all pending state
    // is cleared.
    if (!HasClientUpdate(w) && !w->internalPaint) {
        w->ncDirty = false;
        ClearUpdate(w);
        Send(w, WM_NCPAINT, 1, 0);
        return;
    }
    w->paintValidated = false;
    Send(w, WM_PAINT, 0, 0);
    // A procedure that does not validate would be asked forever.
    if (W(w) && !w->paintValidated) {
        ClearUpdate(w);
        w->ncDirty = false;
    }
}

void DropWindowFromPaint(Window* w) {
    ClearUpdate(w);
    w->ncDirty = false;
    w->eraseDirty = false;
}

void UpdateAllWindows() {
    auto& d = D();
    // Each pass paints one window. The guard caps the loop at 10000 paints in case procedures keep
    // invalidating.
    for (int guard = 0; guard < 10000; ++guard) {
        Window* w = NextWindowToPaint(d.desktopWnd, nullptr);
        if (!w) break;
        PaintWindowNow(w);
    }
}

// rc is in client coordinates, null meaning the whole client, and is moved to window coordinates
// for storage. A null handle means the desktop. Children are invalidated only when the window
// lacks WS_CLIPCHILDREN.
BOOL InvalidateRect(HWND wnd, const RECT* rc, BOOL erase) {
    Window* w = wnd ? W(wnd) : D().desktopWnd;
    if (!w) return FALSE;
    RECT r = rc ? *rc : RECT{0, 0, w->client.Width(), w->client.Height()};
    OffsetRect(&r, w->client.left, w->client.top);
    InvalidateWindowRect(w, r, erase != FALSE, false, !(w->style & WS_CLIPCHILDREN));
    return TRUE;
}

BOOL InvalidateRgn(HWND wnd, HRGN rgn, BOOL erase) {
    Window* w = wnd ? W(wnd) : D().desktopWnd;
    if (!w) return FALSE;
    // A null region invalidates the whole client.
    if (!rgn) return InvalidateRect(wnd, nullptr, erase);
    Rgn a(new RegionObject(*rgn));
    OffsetRgn(a.get(), w->client.left, w->client.top);
    InvalidateWindowArea(w, *a, erase != FALSE, false, !(w->style & WS_CLIPCHILDREN));
    return TRUE;
}

namespace {

// clientArea is in client coordinates; null validates the whole client. The frame part of the
// update region is left for WM_NCPAINT. The internal-paint request ends once no client update
// remains.
void Validate(Window* w, const RegionObject* clientArea, bool children) {
    w->paintValidated = true;
    if (w->updateRgn) {
        if (!clientArea) {
            w->updateRgn->rects = CombineRects(w->updateRgn->rects, RectBands(w->client), RGN_DIFF);
        } else {
            Rgn a(new RegionObject(*clientArea));
            OffsetRgn(a.get(), w->client.left, w->client.top);
            CombineRgn(w->updateRgn.get(), w->updateRgn.get(), a.get(), RGN_DIFF);
        }
        if (w->updateRgn->rects.empty()) w->updateRgn.reset();
    }
    if (!w->updateRgn || !HasClientUpdate(w)) w->internalPaint = false;
    if (children)
        for (Window* c : w->children) Validate(c, nullptr, true);
}

} // namespace

BOOL ValidateRect(HWND wnd, const RECT* rc) {
    Window* w = wnd ? W(wnd) : D().desktopWnd;
    if (!w) return FALSE;
    if (!rc) {
        Validate(w, nullptr, false);
        return TRUE;
    }
    Rgn a = MakeRgn(*rc);
    Validate(w, a.get(), false);
    return TRUE;
}

BOOL ValidateRgn(HWND wnd, HRGN rgn) {
    Window* w = wnd ? W(wnd) : D().desktopWnd;
    if (!w) return FALSE;
    // A null region reaches Validate as null and so validates the whole client.
    Validate(w, rgn, false);
    return TRUE;
}

namespace {

void UpdateTree(Window* w, bool children) {
    if (!W(w)) return;
    if (NeedsPaint(w)) PaintWindowNow(w);
    if (!children || !W(w)) return;
    // The child list is copied because painting may create or destroy children. W() is rechecked
    // after every message sent.
    auto kids = w->children;
    for (Window* c : kids)
        if (W(c) && (c->style & WS_VISIBLE)) UpdateTree(c, true);
}

void EraseNow(Window* w, bool children) {
    // Sends the frame paint, then the background erase. The erase DC clips to the visible client
    // cut to the pending update, moved to screen coordinates by WindowOrigin, and draws from the
    // client origin.
    if (!W(w) || !ReallyVisible(w) || RedrawSuspended(w)) return;
    if (w->ncDirty) {
        FramePainted(w);
        Send(w, WM_NCPAINT, 1, 0);
    }
    if (W(w) && w->eraseDirty) {
        w->eraseDirty = false;
        w->paintClip = VisibleRegion(w, true, (w->style & WS_CLIPCHILDREN) != 0, (w->style & WS_CLIPSIBLINGS) != 0);
        if (w->updateRgn) {
            Rgn u(new RegionObject(*w->updateRgn));
            POINT o = WindowOrigin(w);
            OffsetRgn(u.get(), o.x, o.y);
            CombineRgn(w->paintClip.get(), w->paintClip.get(), u.get(), RGN_AND);
        }
        HDC dc = MakeDC(w, *w->paintClip, ClientOrigin(w));
        Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        if (dc) ReleaseDC(w, dc);
        if (W(w)) w->paintClip.reset();
    }
    if (!children || !W(w)) return;
    auto kids = w->children;
    for (Window* c : kids) EraseNow(c, true);
}

} // namespace

BOOL UpdateWindow(HWND wnd) {
    Window* w = W(wnd);
    if (!w) return FALSE;
    // Paints w and its visible descendants that have something due, then presents the surface.
    UpdateTree(w, true);
    CurrentBackend().Present();
    return TRUE;
}

BOOL RedrawWindow(HWND wnd, const RECT* rc, HRGN rgn, UINT flags) {
    Window* w = wnd ? W(wnd) : D().desktopWnd;
    if (!w) return FALSE;
    // Children are included when RDW_ALLCHILDREN asks, or when the window does not clip them and
    // RDW_NOCHILDREN is absent.
    bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
    // area ends up in window coordinates. A region or rectangle given is client-relative and is
    // shifted. With neither, it is the whole window under RDW_FRAME, otherwise the client.
    Rgn area;
    if (rgn) {
        area.reset(new RegionObject(*rgn));
        OffsetRgn(area.get(), w->client.left, w->client.top);
    } else if (rc) {
        RECT r = *rc;
        OffsetRect(&r, w->client.left, w->client.top);
        area = MakeRgn(r);
    } else {
        area = MakeRgn((flags & RDW_FRAME) ? RECT{0, 0, w->rect.Width(), w->rect.Height()} : w->client);
    }
    if (flags & RDW_INVALIDATE) {
        InvalidateWindowArea(w, *area, (flags & RDW_ERASE) != 0, (flags & RDW_FRAME) != 0, children);
        // RDW_FRAME marks the frame for repaint even when area stays inside the client; a hidden
        // window is never marked.
        if (flags & RDW_FRAME) w->ncDirty = (w->style & WS_VISIBLE) != 0;
    }
    if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
    if (flags & RDW_VALIDATE) {
        Rgn clientArea(new RegionObject(*area));
        // Validate takes client coordinates, so the area is shifted back.
        OffsetRgn(clientArea.get(), -w->client.left, -w->client.top);
        Validate(w, clientArea.get(), children);
        // Validating the whole window also takes the frame's turn away.
        if (!(flags & RDW_NOFRAME) && !rc && !rgn) w->ncDirty = false;
        if (flags & RDW_NOERASE) w->eraseDirty = false;
    }
    if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    if (flags & RDW_UPDATENOW) {
        UpdateTree(w, children || (flags & RDW_ALLCHILDREN));
        CurrentBackend().Present();
    } else if (flags & RDW_ERASENOW) {
        EraseNow(w, children);
    }
    return TRUE;
}

// Reports the bounding box of the client part of the update region, in client coordinates, and
// returns FALSE when it is empty. With erase, a pending erase runs first, sending WM_NCPAINT and
// WM_ERASEBKGND.
BOOL GetUpdateRect(HWND wnd, RECT* rc, BOOL erase) {
    Window* w = W(wnd);
    if (!w) return FALSE;
    RECT box{};
    if (w->updateRgn) {
        Rgn c(new RegionObject(*w->updateRgn));
        AndRect(*c, w->client);
        box = c->Box();
        OffsetRect(&box, -w->client.left, -w->client.top);
    }
    if (rc) *rc = box;
    if (erase && w->eraseDirty) EraseNow(w, false);
    return IsRectEmpty(&box) ? FALSE : TRUE;
}

// rgn is overwritten with the client part of the update in client coordinates. The return value is
// its complexity.
int GetUpdateRgn(HWND wnd, HRGN rgn, BOOL erase) {
    Window* w = W(wnd);
    if (!w || !rgn) return ERROR;
    rgn->rects.clear();
    if (w->updateRgn) {
        Rgn c(new RegionObject(*w->updateRgn));
        AndRect(*c, w->client);
        OffsetRgn(c.get(), -w->client.left, -w->client.top);
        rgn->rects = c->rects;
    }
    if (erase && w->eraseDirty) EraseNow(w, false);
    return rgn->Complexity();
}

// Only one window can be locked. Locking while another is locked fails. Passing null unlocks and
// invalidates the previously locked window fully; it is repainted later, not here.
BOOL LockWindowUpdate(HWND wnd) {
    auto& d = D();
    if (wnd && d.lockWindow) return FALSE;
    Window* old = W(d.lockWindow);
    d.lockWindow = wnd;
    if (Window* w = W(wnd)) w->redrawOff = true;
    if (old && old != wnd) {
        old->redrawOff = false;
        RedrawWindow(old, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    return TRUE;
}

HDC BeginPaint(HWND wnd, PAINTSTRUCT* ps) {
    Window* w = W(wnd);
    if (!w || !ps) return nullptr;
    // The frame is painted before the client. The procedure may destroy the window during
    // WM_NCPAINT.
    if (w->ncDirty) {
        FramePainted(w);
        Send(w, WM_NCPAINT, 1, 0);
        if (!W(w)) return nullptr;
    }
    POINT wo = WindowOrigin(w);
    POINT co = ClientOrigin(w);
    std::vector<RECT> update =
        CombineRects(w->updateRgn ? w->updateRgn->rects : std::vector<RECT>{}, RectBands(w->client), RGN_AND);
    // A pending internal paint with no client update paints the whole client.
    if (w->internalPaint && update.empty()) update = RectBands(w->client);
    // rcPaint is the update's bounding box in client coordinates. Example: client {4,30,...} and
    // update {10,40,50,60} give {6,10,46,30}.
    RECT box = BandsBox(update);
    OffsetRect(&box, -w->client.left, -w->client.top);
    ps->rcPaint = box;
    // The update is in window coordinates. It is moved to the screen and cut to the cached visible
    // area to form the clip for the DC.
    OffsetBands(update, wo.x, wo.y);
    w->paintClip = SpareRegion();
    w->paintClip->rects = CombineRects(update, PaintVisibleBands(w), RGN_AND);
    // Validation happens before WM_ERASEBKGND. fErase is TRUE only when an erase was due and the
    // handler returned 0.
    Validate(w, nullptr, false);
    ps->hdc = MakeDC(w, *w->paintClip, co);
    ps->fErase = FALSE;
    if (w->eraseDirty) {
        w->eraseDirty = false;
        ps->fErase = Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(ps->hdc), 0) ? FALSE : TRUE;
    }
    return ps->hdc;
}

BOOL EndPaint(HWND wnd, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc) ReleaseDC(wnd, ps->hdc);
    // The paint clip goes back to the spare slot rather than being freed.
    if (Window* w = W(wnd)) KeepSpareRegion(std::move(w->paintClip));
    return TRUE;
}

HDC GetDCEx(HWND wnd, HRGN clip, DWORD flags) {
    Window* w = wnd ? W(wnd) : D().desktopWnd;
    if (!w) return nullptr;
    bool window = (flags & DCX_WINDOW) != 0;
    // A clip style or the matching DCX flag is enough to exclude children or siblings.
    bool clipChildren = (flags & DCX_CLIPCHILDREN) || (w->style & WS_CLIPCHILDREN);
    bool clipSiblings = (flags & DCX_CLIPSIBLINGS) || (w->style & WS_CLIPSIBLINGS);
    Rgn vis = VisibleRegion(w, !window, clipChildren, clipSiblings);
    // clip is combined as given with the visible region, which is in screen coordinates.
    if (clip && (flags & DCX_INTERSECTRGN)) CombineRgn(vis.get(), vis.get(), clip, RGN_AND);
    if (clip && (flags & DCX_EXCLUDERGN)) CombineRgn(vis.get(), vis.get(), clip, RGN_DIFF);
    return MakeDC(w, *vis, window ? WindowOrigin(w) : ClientOrigin(w));
}

void CollectOpenDCDrawing(std::vector<RECT>& out) {
    // Gathers what every open DC has drawn so far, without releasing any of them.
    for (const auto& [dc, wnd] : OpenDCs()) TakeSurfaceDrawing(dc, out);
}

HDC GetDC(HWND wnd) { return GetDCEx(wnd, nullptr, 0); }
HDC GetWindowDC(HWND wnd) { return GetDCEx(wnd, nullptr, DCX_WINDOW); }

// An unknown or already released DC returns 0. Otherwise what it drew is marked dirty on the
// screen before the DC is deleted.
int ReleaseDC(HWND, HDC dc) {
    auto& dcs = OpenDCs();
    auto it = dcs.find(dc);
    if (it == dcs.end()) return 0;
    dcs.erase(it);
    static std::vector<RECT> drawn; // kept: a paint releases one device context at least
    drawn.clear();
    TakeSurfaceDrawing(dc, drawn);
    if (!drawn.empty()) MarkScreenDirty(drawn);
    DeleteSurfaceDC(dc);
    return 1;
}

// Works in client coordinates. src is the visible part of the scroll area. dst is src moved by
// (dx,dy), kept inside the clip, the area and the visible part. Example: a 100x100 area with dy
// -10 copies to rows 0..90 and leaves rows 90..100 invalid.
int ScrollWindowEx(HWND wnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN updateRgn, RECT* update,
                   UINT flags) {
    Window* w = W(wnd);
    if (!w) return ERROR;
    RECT client{0, 0, w->client.Width(), w->client.Height()};
    RECT area = client;
    if (scroll) IntersectRect(&area, &area, scroll);
    RECT clipRc = client;
    if (clip) IntersectRect(&clipRc, &clipRc, clip);
    POINT co = ClientOrigin(w);

    // What can be copied: the visible part of the scrolled area, moved, and
    // still visible and inside the clip rectangle.
    Rgn vis = VisibleRegion(w, true, (w->style & WS_CLIPCHILDREN) != 0, true);
    OffsetRgn(vis.get(), -co.x, -co.y); // client coordinates
    Rgn src = MakeRgn(area);
    CombineRgn(src.get(), src.get(), vis.get(), RGN_AND);
    Rgn dst(new RegionObject(*src));
    OffsetRgn(dst.get(), dx, dy);
    AndRect(*dst, clipRc);
    AndRect(*dst, area);
    CombineRgn(dst.get(), dst.get(), vis.get(), RGN_AND);

    // The pixel copy is skipped while hidden or suspended. The invalid area is still worked out
    // and returned.
    if (!dst->rects.empty() && ReallyVisible(w) && !RedrawSuspended(w)) {
        RECT sb = src->Box();
        // Copying through a temporary image keeps overlapping source and destination rows from
        // overwriting each other mid-copy.
        cairo_surface_t* tmp = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sb.Width(), sb.Height());
        cairo_t* t = cairo_create(tmp);
        cairo_set_source_surface(t, D().surface, -(co.x + sb.left), -(co.y + sb.top));
        cairo_paint(t);
        cairo_destroy(t);
        Rgn screenDst(new RegionObject(*dst));
        OffsetRgn(screenDst.get(), co.x, co.y);
        cairo_t* cr = SurfaceCairo(*screenDst, {0, 0});
        // The saved pixels are placed at the source box moved by (dx,dy), and only inside the
        // screen destination clip.
        cairo_set_source_surface(cr, tmp, co.x + sb.left + dx, co.y + sb.top + dy);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(tmp);
        MarkScreenDirty(screenDst->rects);
    }

    // The uncovered part of the clip area needs painting; a pending update
    // inside the scrolled area moves with the pixels.
    Rgn invalid = MakeRgn(clipRc);
    AndRect(*invalid, area);
    CombineRgn(invalid.get(), invalid.get(), dst.get(), RGN_DIFF);
    // Pending update inside the scroll area moves with the pixels: it is removed from its old
    // place and re-added shifted and clipped. Update outside the area stays where it was.
    if (w->updateRgn) {
        Rgn moved(new RegionObject(*w->updateRgn));
        OffsetRgn(moved.get(), -w->client.left, -w->client.top);
        AndRect(*moved, area);
        Rgn areaRgn = MakeRgn(area);
        Rgn keep(new RegionObject(*w->updateRgn));
        Rgn areaW(new RegionObject(*areaRgn));
        OffsetRgn(areaW.get(), w->client.left, w->client.top);
        CombineRgn(keep.get(), keep.get(), areaW.get(), RGN_DIFF);
        w->updateRgn = std::move(keep);
        OffsetRgn(moved.get(), dx, dy);
        AndRect(*moved, clipRc);
        CombineRgn(invalid.get(), invalid.get(), moved.get(), RGN_OR);
    }
    // Children overlapping the scroll area (all of them with no scroll rectangle) are moved by
    // (dx,dy) with SetWindowPos.
    if (flags & SW_SCROLLCHILDREN) {
        auto kids = w->children;
        for (Window* c : kids) {
            RECT cr = c->rect;
            if (scroll && !IntersectRect(&cr, &cr, &area)) continue;
            SetWindowPos(c, nullptr, c->rect.left + dx, c->rect.top + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (updateRgn) updateRgn->rects = invalid->rects;
    if (update) *update = invalid->Box();
    if (flags & SW_INVALIDATE) InvalidateRgn(w, invalid.get(), (flags & SW_ERASE) ? TRUE : FALSE);
    // Returns the invalid region's complexity; ScrollWindow maps it to success unless it is ERROR.
    return invalid->Complexity();
}

BOOL ScrollWindow(HWND wnd, int dx, int dy, const RECT* scroll, const RECT* clip) {
    return ScrollWindowEx(wnd, dx, dy, scroll, clip, nullptr, nullptr, SW_INVALIDATE | SW_ERASE) != ERROR;
}

} // namespace tv::win
