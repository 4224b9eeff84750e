/*
 * Makes and queries device contexts of the Surface kind, which draw onto a Cairo surface owned
 * elsewhere. CreateSurfaceDC sets the origin, the size and an optional copied device clip.
 * TakeSurfaceDrawing reads and clears the context's drew flag to report the area that may have
 * changed, and WindowFromDC returns the window that SetDCWindow stored.
 */
#include "platform/gdi/surfacedc.h"

#include <utility>

#include "platform/gdi/devicecontext.h"
#include "platform/gdi/liveobjects.h"
#include "platform/region.h"

namespace tv::win {

HDC CreateSurfaceDC(cairo_surface_t* surface, int originX, int originY, const RegionObject* deviceClip) {
    auto* dc = new DeviceContext(DCKind::Surface);
    dc->surface = surface;
    dc->cr = cairo_create(surface);
    dc->cairoUnclipped = true;
    dc->originX = originX;
    dc->originY = originY;
    // Only image surfaces tell their size, so for other surfaces the width and height stay unset
    // unless a device clip follows.
    if (cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        dc->width = cairo_image_surface_get_width(surface) - originX;
        dc->height = cairo_image_surface_get_height(surface) - originY;
    }
    if (deviceClip) {
        // A region that is no longer live becomes an empty clip, but its bounding box still sets
        // the size.
        dc->deviceClip =
            std::make_shared<std::vector<RECT>>(LiveObject(deviceClip) ? deviceClip->rects : std::vector<RECT>{});
        RECT box = deviceClip->Box();
        dc->width = box.right - originX;
        dc->height = box.bottom - originY;
    }
    return dc;
}

void DeleteSurfaceDC(HDC hdc) {
    DeviceContext* dc = Dc(hdc);
    // Contexts of any other kind are left alone.
    if (dc && dc->kind == DCKind::Surface) delete dc;
}

void TakeSurfaceDrawing(HDC hdc, std::vector<RECT>& out) {
    DeviceContext* dc = Dc(hdc);
    // std::exchange clears the flag as it reads it, so each drawing is reported once.
    if (!dc || dc->kind != DCKind::Surface || !std::exchange(dc->drew, false)) return;
    if (dc->deviceClip) {
        out.insert(out.end(), dc->deviceClip->begin(), dc->deviceClip->end());
    } else if (cairo_surface_get_type(dc->surface) == CAIRO_SURFACE_TYPE_IMAGE) {
        out.push_back(
            RECT{0, 0, cairo_image_surface_get_width(dc->surface), cairo_image_surface_get_height(dc->surface)});
    }
}

void SetDCWindow(HDC hdc, HWND wnd) {
    if (DeviceContext* dc = Dc(hdc)) dc->wnd = wnd;
}

HWND WindowFromDC(HDC hdc) {
    DeviceContext* dc = Dc(hdc);
    return dc ? dc->wnd : nullptr;
}

} // namespace tv::win
