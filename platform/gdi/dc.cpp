/*
 * Creates and frees device contexts, keeps the stack of their saved states, and sets their colours
 * and modes. SaveDC pushes a copy of the whole state `st`, and RestoreDC moves one saved copy back
 * and drops it along with every later copy. Each setter first opens a CallScope with a record of
 * its arguments and a lambda that makes the same call on another context. It then returns the
 * value it replaced. GetDeviceCaps answers from the context's own size, resolution and kind.
 */
#include "platform/gdi/dc.h"

#include <cmath>

#include "platform/gdi/devicecontext.h"
#include "platform/gdi/recorder.h"

namespace tv::win {

void SelectDefaultBitmap(DeviceContext* dc);
void ReleaseBitmap(DeviceContext* dc);
void DeletePrinterJob(DeviceContext* dc);

// Starts at 96 and is only replaced by a positive value, so the millimetre sizes in GetDeviceCaps
// never divide by zero for contexts that take this resolution.
static int g_screenDpi = 96;
int ScreenPixelsPerInch() { return g_screenDpi; }
void SetScreenPixelsPerInch(int dpi) {
    if (dpi > 0) g_screenDpi = dpi;
}

HDC CreateCompatibleDC(HDC reference) {
    auto* dc = new DeviceContext(DCKind::Memory);
    // A null or unknown reference keeps the screen resolution the constructor set.
    if (DeviceContext* ref = Dc(reference)) {
        dc->dpiX = ref->dpiX;
        dc->dpiY = ref->dpiY;
    }
    SelectDefaultBitmap(dc);
    return dc;
}

BOOL DeleteDC(HDC hdc) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return FALSE;
    if (dc->kind == DCKind::Memory) ReleaseBitmap(dc);
    if (dc->kind == DCKind::Printer) DeletePrinterJob(dc);
    // The surface is read before the context is freed, and destroyed only afterwards, once the
    // destructor has let go of the Cairo context drawing on it.
    if (dc->kind == DCKind::Recording && dc->surface) {
        cairo_surface_t* s = dc->surface;
        delete dc;
        cairo_surface_destroy(s);
        return TRUE;
    }
    delete dc;
    return TRUE;
}

int SaveDC(HDC hdc) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return 0;
    CallScope scope(dc, "SaveDC", [&] { return CallRecord{"", [](HDC t) { SaveDC(t); }}; });
    // The new depth is returned: 1 for the first save, which is the level RestoreDC takes for it.
    dc->saved.push_back(dc->st);
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int level) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return FALSE;
    CallScope scope(dc, "RestoreDC", [&] { return CallRecord{Args(level), [level](HDC t) { RestoreDC(t, level); }}; });
    int count = int(dc->saved.size());
    // With three saved states, level -1 gives index 2 (the latest) and level 1 gives index 0.
    // Level 0, or any level beyond the count, fails.
    int index = level < 0 ? count + level : level - 1;
    if (index < 0 || index >= count) return FALSE;
    // A clip region is never changed in place: the same one means the same
    // clip, and Cairo's stays as it is.
    if (dc->st.clip != dc->saved[std::size_t(index)].clip) dc->clipDirty = true;
    dc->st = std::move(dc->saved[std::size_t(index)]);
    // Only the states saved before the restored one are kept: restoring index 0 empties the stack.
    dc->saved.resize(std::size_t(index));
    return TRUE;
}

// Defines a setter that returns the field's old value, or a value-initialized Type (0 for int)
// when the handle is not a live context.
#define TV_SETTER(Name, Field, Type)                                                                                   \
    Type Name(HDC hdc, Type value) {                                                                                   \
        DeviceContext* dc = Dc(hdc);                                                                                   \
        if (!dc) return Type{};                                                                                        \
        CallScope scope(dc, #Name, [&] { return CallRecord{Args(value), [value](HDC t) { Name(t, value); }}; });       \
        Type old = dc->st.Field;                                                                                       \
        dc->st.Field = value;                                                                                          \
        return old;                                                                                                    \
    }

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return CLR_INVALID;
    CallScope scope(dc, "SetTextColor", [&] {
        return CallRecord{FormatColor(color), [color](HDC t) { SetTextColor(t, color); }};
    });
    COLORREF old = dc->st.textColor;
    // Only the low 24 bits are stored, so the getter never returns a high byte the caller passed
    // in.
    dc->st.textColor = color & 0xFFFFFF;
    return old;
}
COLORREF GetTextColor(HDC dc) { return Dc(dc) ? Dc(dc)->st.textColor : CLR_INVALID; }

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return CLR_INVALID;
    CallScope scope(dc, "SetBkColor", [&] {
        return CallRecord{FormatColor(color), [color](HDC t) { SetBkColor(t, color); }};
    });
    COLORREF old = dc->st.bkColor;
    dc->st.bkColor = color & 0xFFFFFF;
    return old;
}
COLORREF GetBkColor(HDC dc) { return Dc(dc) ? Dc(dc)->st.bkColor : CLR_INVALID; }

TV_SETTER(SetBkMode, bkMode, int)
int GetBkMode(HDC dc) { return Dc(dc) ? Dc(dc)->st.bkMode : 0; }
TV_SETTER(SetROP2, rop2, int)
int GetROP2(HDC dc) { return Dc(dc) ? Dc(dc)->st.rop2 : 0; }
TV_SETTER(SetPolyFillMode, polyFillMode, int)
int GetPolyFillMode(HDC dc) { return Dc(dc) ? Dc(dc)->st.polyFillMode : 0; }
TV_SETTER(SetStretchBltMode, stretchMode, int)
int GetStretchBltMode(HDC dc) { return Dc(dc) ? Dc(dc)->st.stretchMode : 0; }

BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* old) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return FALSE;
    CallScope scope(dc, "SetBrushOrgEx", [&] {
        // The replayed call passes no `old` point, since nobody is there to read it.
        return CallRecord{Args(x, y), [x, y](HDC t) { SetBrushOrgEx(t, x, y, nullptr); }};
    });
    if (old) *old = dc->st.brushOrg;
    dc->st.brushOrg = {x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, POINT* pt) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !pt) return FALSE;
    *pt = dc->st.pos;
    return TRUE;
}

// Every colour is its own nearest; only the high byte is dropped.
COLORREF GetNearestColor(HDC, COLORREF color) { return color & 0xFFFFFF; }

int GetDeviceCaps(HDC hdc, int index) {
    DeviceContext* dc = Dc(hdc);
    if (!dc) return 0;
    // Pixels to millimetres, rounded: 1920 pixels at 96 dpi gives 1920 × 25.4 / 96 = 508.
    auto mm = [](int px, int dpi) { return int(std::lround(px * 25.4 / dpi)); };
    // A context counts as a printer by its kind or by the technology it reports, and only then do
    // the PHYSICAL indexes return its page fields; otherwise they return 0.
    bool printer = dc->kind == DCKind::Printer || dc->technology == DT_RASPRINTER;
    switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return dc->technology;
    case HORZSIZE: return mm(dc->width, dc->dpiX);
    case VERTSIZE: return mm(dc->height, dc->dpiY);
    case HORZRES: return dc->width;
    case VERTRES: return dc->height;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case NUMBRUSHES:
    case NUMPENS: return -1;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX: return dc->dpiX;
    case LOGPIXELSY: return dc->dpiY;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case PHYSICALWIDTH: return printer ? dc->physWidth : 0;
    case PHYSICALHEIGHT: return printer ? dc->physHeight : 0;
    case PHYSICALOFFSETX: return printer ? dc->offsetX : 0;
    case PHYSICALOFFSETY: return printer ? dc->offsetY : 0;
    default: return 0;
    }
}

} // namespace tv::win
