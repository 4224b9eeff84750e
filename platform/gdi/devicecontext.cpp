#include "platform/gdi/devicecontext.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/gdi/dc.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/objectimpl.h"
#include "platform/gdi/recorder.h"
#include "platform/picture/bitmapobject.h"

namespace tv::win {

std::unordered_set<DeviceContext*>& LiveDeviceContexts() {
    static auto* live = new std::unordered_set<DeviceContext*>; // outlives static destruction
    return *live;
}

DeviceContext::DeviceContext(DCKind k) : kind(k) {
    LiveDeviceContexts().insert(this);
    st.pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    st.brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    st.font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    dpiX = dpiY = ScreenPixelsPerInch();
}

namespace {
// The device context found last: a painting makes dozens of calls on one.
DeviceContext* g_lastFound = nullptr;
} // namespace

DeviceContext::~DeviceContext() {
    if (g_lastFound == this) g_lastFound = nullptr;
    LiveDeviceContexts().erase(this);
    if (solidSource) cairo_pattern_destroy(solidSource);
    if (cr) cairo_destroy(cr);
}

DeviceContext* Dc(HDC dc) {
    if (dc && dc == g_lastFound) return dc;
    if (!dc || !LiveDeviceContexts().count(dc)) return nullptr;
    g_lastFound = dc;
    return dc;
}

static void ClipToRects(cairo_t* cr, const std::vector<RECT>& rects, double dx, double dy) {
    cairo_new_path(cr);
    for (const RECT& r : rects) cairo_rectangle(cr, r.left + dx, r.top + dy, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr);
}

// Whether the device context clips nothing (then Cairo unclipped holds its clip).
static bool ClipsNothing(const DeviceContext* dc) {
    return !dc->callClip && (dc->deviceScale == 1 ? !dc->drawClip : !dc->deviceClip && !dc->st.clip);
}

namespace {

// Whether the clip region is at most one rectangle over a visible area (a
// control painted in its parent's device context).
bool OneRectClip(const DeviceContext* dc) { return dc->st.clip && dc->st.clip->size() <= 1 && dc->deviceClip; }

// The clip in effect when OneRectClip: the rectangle cut by each piece of
// the visible area, in surface pixels, into `out`.
void PiecesOfOneRect(const DeviceContext* dc, std::vector<RECT>& out) {
    out.clear();
    if (dc->st.clip->empty()) return;
    const RECT& c = dc->st.clip->front();
    const RECT u{c.left + dc->originX, c.top + dc->originY, c.right + dc->originX, c.bottom + dc->originY};
    BandsMeet(*dc->deviceClip, u, 0, 0, [&out](const RECT& piece) {
        out.push_back(piece);
        return false;
    });
}

} // namespace

cairo_t* PrepareTarget(DeviceContext* dc) {
    if (!dc) return nullptr;
    if (dc->kind == DCKind::Memory) {
        auto* bmp = static_cast<BitmapObject*>(dc->bitmap);
        if (!bmp || bmp->Empty()) return nullptr;
        bmp->SurfaceForWriting();
    }
    cairo_t* cr = dc->cr;
    if (!cr) return nullptr;
    if (dc->kind == DCKind::Surface) dc->drew = true;
    if (dc->clipDirty) {
        if (dc->deviceScale == 1) {
            // One clip of whole pixels, their intersection: a control drawn
            // in a window that its children cut up mostly gets one rectangle,
            // which Cairo draws through fastest.
            if (OneRectClip(dc)) {
                // Each child painted in its parent's context (a new clip per
                // child): the pieces are made in a buffer kept for it, and
                // go into the vector of the clip before when nothing else
                // holds it, so that no clip is allocated and freed per child.
                static thread_local std::vector<RECT> pieces;
                PiecesOfOneRect(dc, pieces);
                if (!dc->drawClip || !EqualBands(pieces, *dc->drawClip)) {
                    if (dc->drawClip && dc->drawClip.use_count() == 1)
                        dc->drawClip->swap(pieces);
                    else
                        dc->drawClip = std::make_shared<std::vector<RECT>>(pieces);
                    dc->cairoClipKnown = dc->cairoUnclipped && ClipsNothing(dc);
                }
            } else {
                std::shared_ptr<std::vector<RECT>> clip = EffectiveClip(dc);
                const bool same = clip == dc->drawClip || (clip && dc->drawClip && EqualBands(*clip, *dc->drawClip));
                if (!same) {
                    dc->drawClip = std::move(clip);
                    dc->cairoClipKnown = dc->cairoUnclipped && ClipsNothing(dc);
                }
            }
        } else {
            dc->drawClip.reset();
            dc->cairoClipKnown = false;
        }
        dc->clipDirty = false;
    }
    return cr;
}

void ClipCairo(DeviceContext* dc, cairo_t* cr) {
    if (dc->cairoClipKnown) return;
    // Cairo's transformation is kept where it can be: setting it, even back
    // to the same, drops the font Cairo scaled for the text before.
    cairo_matrix_t now;
    cairo_get_matrix(cr, &now);
    const bool shifted = dc->deviceScale == 1 && now.xx == 1 && now.yy == 1 && now.xy == 0 && now.yx == 0;
    if (!shifted) {
        cairo_identity_matrix(cr);
        if (dc->deviceScale != 1) cairo_scale(cr, dc->deviceScale, dc->deviceScale);
    }
    // Surface pixels as Cairo takes them now.
    const double dx = shifted ? -now.x0 : 0, dy = shifted ? -now.y0 : 0;
    cairo_reset_clip(cr);
    if (dc->deviceScale == 1) {
        if (dc->drawClip) ClipToRects(cr, *dc->drawClip, dx, dy);
    } else {
        if (dc->deviceClip) ClipToRects(cr, *dc->deviceClip, dx, dy);
        if (dc->st.clip) ClipToRects(cr, *dc->st.clip, dc->originX + dx, dc->originY + dy);
    }
    if (const std::optional<RECT>& r = dc->callClip) {
        cairo_new_path(cr);
        cairo_rectangle(cr, r->left + dc->originX + dx, r->top + dc->originY + dy, r->right - r->left,
                        r->bottom - r->top);
        cairo_clip(cr);
    }
    if (!shifted) cairo_set_matrix(cr, &now);
    dc->cairoClipKnown = true;
    dc->cairoUnclipped = ClipsNothing(dc);
}

void UnclipCairo(DeviceContext* dc, cairo_t* cr) {
    if (dc->cairoUnclipped) return;
    cairo_reset_clip(cr);
    dc->cairoUnclipped = true;
    dc->cairoClipKnown = ClipsNothing(dc);
}

cairo_t* BeginDraw(DeviceContext* dc, bool clipped) {
    cairo_t* cr = PrepareTarget(dc);
    if (!cr) return nullptr;
    // A transformation set again, even the same, drops the font Cairo scaled
    // for the text before: each cell of a grid would scale its font anew.
    // Scaled by s, then moved by the origin: s * origin is exact, as Cairo's
    // own product of the two is.
    const double s = dc->deviceScale;
    cairo_matrix_t now;
    cairo_get_matrix(cr, &now);
    if (now.xx != s || now.yx != 0 || now.xy != 0 || now.yy != s || now.x0 != s * dc->originX ||
        now.y0 != s * dc->originY) {
        cairo_identity_matrix(cr);
        if (s != 1) cairo_scale(cr, s, s);
        cairo_translate(cr, dc->originX, dc->originY);
    }
    if (clipped) ClipCairo(dc, cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_line_width(cr, 1);
    if (cairo_get_dash_count(cr) != 0) cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    return cr;
}

CallClip::CallClip(DeviceContext* dc, cairo_t* cr, const RECT& r) : dc_(dc), cr_(cr), outer_(dc->callClip) {
    ClipCairo(dc, cr);
    cairo_save(cr);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_clip(cr);
    RECT inner = r;
    if (outer_)
        inner = RECT{std::max(r.left, outer_->left), std::max(r.top, outer_->top), std::min(r.right, outer_->right),
                     std::min(r.bottom, outer_->bottom)};
    dc->callClip = inner;
}

CallClip::~CallClip() {
    cairo_restore(cr_);
    // A clip Cairo was given or lost meanwhile is undone with the rest.
    dc_->cairoClipKnown = false;
    dc_->cairoUnclipped = false;
    dc_->callClip = outer_;
}

bool ClipWithin(const DeviceContext* dc, const RECT& r) {
    auto inside = [&r](const RECT& c, LONG dx, LONG dy) {
        return c.left + dx >= r.left && c.top + dy >= r.top && c.right + dx <= r.right && c.bottom + dy <= r.bottom;
    };
    if (dc->callClip && inside(*dc->callClip, 0, 0)) return true;
    if (!dc->drawClip || dc->clipDirty) return false;
    return std::all_of(dc->drawClip->begin(), dc->drawClip->end(),
                       [&](const RECT& c) { return inside(c, -dc->originX, -dc->originY); });
}

static bool Scaled(const DeviceContext* dc) { return dc->st.mapMode != MM_TEXT; }

void LogicalToDevice(const DeviceContext* dc, double& x, double& y) {
    const DCState& s = dc->st;
    if (Scaled(dc)) {
        x = (x - s.windowOrg.x) * s.viewportExt.cx / double(s.windowExt.cx) + s.viewportOrg.x;
        y = (y - s.windowOrg.y) * s.viewportExt.cy / double(s.windowExt.cy) + s.viewportOrg.y;
    } else {
        x = x - s.windowOrg.x + s.viewportOrg.x;
        y = y - s.windowOrg.y + s.viewportOrg.y;
    }
    x = x * s.world.sx + s.world.tx;
    y = y * s.world.sy + s.world.ty;
}

void DeviceToLogical(const DeviceContext* dc, double& x, double& y) {
    const DCState& s = dc->st;
    x = (x - s.world.tx) / s.world.sx;
    y = (y - s.world.ty) / s.world.sy;
    if (Scaled(dc)) {
        x = (x - s.viewportOrg.x) * s.windowExt.cx / double(s.viewportExt.cx) + s.windowOrg.x;
        y = (y - s.viewportOrg.y) * s.windowExt.cy / double(s.viewportExt.cy) + s.windowOrg.y;
    } else {
        x = x - s.viewportOrg.x + s.windowOrg.x;
        y = y - s.viewportOrg.y + s.windowOrg.y;
    }
}

double ScaleX(const DeviceContext* dc) {
    const DCState& s = dc->st;
    double m = Scaled(dc) ? s.viewportExt.cx / double(s.windowExt.cx) : 1.0;
    return m * s.world.sx;
}

double ScaleY(const DeviceContext* dc) {
    const DCState& s = dc->st;
    double m = Scaled(dc) ? s.viewportExt.cy / double(s.windowExt.cy) : 1.0;
    return m * s.world.sy;
}

RECT RectToDevice(const DeviceContext* dc, const RECT& r) {
    if (!Scaled(dc) && dc->st.world.Identity()) {
        // Whole units moved by whole units (asked for each cell of a grid):
        // the same numbers as through doubles, without them.
        const std::int64_t dx = std::int64_t(dc->st.viewportOrg.x) - dc->st.windowOrg.x,
                           dy = std::int64_t(dc->st.viewportOrg.y) - dc->st.windowOrg.y;
        const std::int64_t x1 = r.left + dx, x2 = r.right + dx, y1 = r.top + dy, y2 = r.bottom + dy;
        return RECT{LONG(std::min(x1, x2)), LONG(std::min(y1, y2)), LONG(std::max(x1, x2)), LONG(std::max(y1, y2))};
    }
    double x1 = r.left, y1 = r.top, x2 = r.right, y2 = r.bottom;
    LogicalToDevice(dc, x1, y1);
    LogicalToDevice(dc, x2, y2);
    RECT d{LONG(std::lround(std::min(x1, x2))), LONG(std::lround(std::min(y1, y2))),
           LONG(std::lround(std::max(x1, x2))), LONG(std::lround(std::max(y1, y2)))};
    return d;
}

void SetSourceColor(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void SetSourceColor(DeviceContext* dc, cairo_t* cr, COLORREF c) {
    // The pattern kept is never freed while known, so no other source can
    // take its address.
    if (dc->solidSource && dc->solidColor == c && cairo_get_source(cr) == dc->solidSource) return;
    SetSourceColor(cr, c);
    cairo_pattern_t* set = cairo_pattern_reference(cairo_get_source(cr));
    if (dc->solidSource) cairo_pattern_destroy(dc->solidSource);
    dc->solidSource = set;
    dc->solidColor = c;
}

static std::vector<RECT> Intersect(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    std::vector<RECT> out;
    for (const RECT& x : a)
        for (const RECT& y : b) {
            RECT r{std::max(x.left, y.left), std::max(x.top, y.top), std::min(x.right, y.right),
                   std::min(x.bottom, y.bottom)};
            if (r.left < r.right && r.top < r.bottom) out.push_back(r);
        }
    return out;
}

std::shared_ptr<std::vector<RECT>> EffectiveClip(DeviceContext* dc) {
    if (OneRectClip(dc)) {
        auto out = std::make_shared<std::vector<RECT>>();
        PiecesOfOneRect(dc, *out);
        return out;
    }
    std::shared_ptr<std::vector<RECT>> user;
    if (dc->st.clip) {
        user = std::make_shared<std::vector<RECT>>(*dc->st.clip);
        for (RECT& r : *user) {
            r.left += dc->originX;
            r.right += dc->originX;
            r.top += dc->originY;
            r.bottom += dc->originY;
        }
    }
    if (!dc->deviceClip) return user;
    if (!user) return dc->deviceClip;
    return std::make_shared<std::vector<RECT>>(Intersect(*dc->deviceClip, *user));
}

static std::uint32_t Rop2Apply(int mode, std::uint32_t p, std::uint32_t d) {
    unsigned table = unsigned(mode - 1) & 0xF;
    std::uint32_t r = 0;
    if (table & 1) r |= ~p & ~d;
    if (table & 2) r |= ~p & d;
    if (table & 4) r |= p & ~d;
    if (table & 8) r |= p & d;
    return r & 0xFFFFFF;
}

void PaintWithRop(DeviceContext* dc, int rop2, COLORREF color, const std::function<void(cairo_t*)>& paint,
                  const RECT* bounds) {
    cairo_t* cr = BeginDraw(dc);
    if (!cr || rop2 == R2_NOP) return;
    COLORREF solid = color;
    bool copy = true;
    switch (rop2) {
    case R2_COPYPEN: break;
    case R2_BLACK: solid = 0; break;
    case R2_WHITE: solid = 0xFFFFFF; break;
    case R2_NOTCOPYPEN: solid = ~color & 0xFFFFFF; break;
    default: copy = false;
    }
    cairo_surface_t* target = cairo_get_target(cr);
    if (!copy && cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) copy = true;
    if (copy) {
        SetSourceColor(cr, solid);
        paint(cr);
        return;
    }
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    // Only the pixels the clip lets through are read and written: a focus
    // rectangle in a button no longer reads the whole screen.
    double ax, ay, bx, by;
    cairo_clip_extents(cr, &ax, &ay, &bx, &by);
    cairo_user_to_device(cr, &ax, &ay);
    cairo_user_to_device(cr, &bx, &by);
    int x0 = std::clamp(static_cast<int>(std::floor(std::min(ax, bx))), 0, w);
    int x1 = std::clamp(static_cast<int>(std::ceil(std::max(ax, bx))), 0, w);
    int y0 = std::clamp(static_cast<int>(std::floor(std::min(ay, by))), 0, h);
    int y1 = std::clamp(static_cast<int>(std::ceil(std::max(ay, by))), 0, h);
    if (bounds) {
        // The shape's box as well: a focus rectangle in a grid repainted
        // whole reads and writes its cell, not the grid.
        double sx0 = bounds->left, sy0 = bounds->top, sx1 = bounds->right, sy1 = bounds->bottom;
        cairo_user_to_device(cr, &sx0, &sy0);
        cairo_user_to_device(cr, &sx1, &sy1);
        x0 = std::max(x0, static_cast<int>(std::floor(std::min(sx0, sx1))));
        x1 = std::min(x1, static_cast<int>(std::ceil(std::max(sx0, sx1))));
        y0 = std::max(y0, static_cast<int>(std::floor(std::min(sy0, sy1))));
        y1 = std::min(y1, static_cast<int>(std::ceil(std::max(sy0, sy1))));
    }
    if (x0 >= x1 || y0 >= y1) return;
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, x1 - x0, y1 - y0);
    cairo_t* m = cairo_create(mask);
    if (auto clip = EffectiveClip(dc)) ClipToRects(m, *clip, -x0, -y0);
    cairo_matrix_t mx;
    cairo_get_matrix(cr, &mx);
    mx.x0 -= x0;
    mx.y0 -= y0;
    cairo_set_matrix(m, &mx);
    cairo_set_antialias(m, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(m, cairo_get_line_width(cr));
    cairo_set_source_rgb(m, 0, 0, 0);
    paint(m);
    cairo_destroy(m);
    cairo_surface_flush(mask);
    cairo_surface_flush(target);
    const BYTE* mdata = cairo_image_surface_get_data(mask);
    int mstride = cairo_image_surface_get_stride(mask);
    BYTE* data = cairo_image_surface_get_data(target);
    int stride = cairo_image_surface_get_stride(target);
    std::uint32_t pen =
        (std::uint32_t(GetRValue(color)) << 16) | (std::uint32_t(GetGValue(color)) << 8) | GetBValue(color);
    for (int y = y0; y < y1; ++y) {
        const BYTE* mrow = mdata + std::size_t(y - y0) * mstride;
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = x0; x < x1; ++x)
            if (mrow[x - x0] >= 128) row[x] = (row[x] & 0xFF000000u) | Rop2Apply(rop2, pen, row[x]);
    }
    cairo_surface_mark_dirty(target);
    cairo_surface_destroy(mask);
}

} // namespace tv::win
