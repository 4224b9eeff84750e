#pragma once
// The device context behind HDC: its target, its state and the stack of saved
// states. Shared by the files of the drawing layer only.
#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/wintypes.h"

namespace tv::win {

struct PrinterJob;
struct Recorder;

enum class DCKind { Surface, Memory, Printer, Metafile, Recording };

// An axis-aligned affine map: what PlayEnhMetaFile puts after the mapping mode.
struct Scale2D {
    double sx = 1, sy = 1, tx = 0, ty = 0;
    bool Identity() const { return sx == 1 && sy == 1 && tx == 0 && ty == 0; }
};

struct DCState {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2; // OPAQUE
    int rop2 = 13;  // R2_COPYPEN
    int polyFillMode = 1;
    int stretchMode = 1;
    UINT textAlign = 0;
    POINT pos;
    POINT brushOrg;
    int mapMode = 1; // MM_TEXT
    POINT windowOrg, viewportOrg;
    SIZE windowExt{1, 1}, viewportExt{1, 1};
    Scale2D world;
    // Device coordinates; null: no clip region. A clip held by a state or a
    // saved state is never changed in place: the same pointer is the same clip.
    std::shared_ptr<std::vector<RECT>> clip;
};

struct DeviceContext {
    explicit DeviceContext(DCKind k);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    DCKind kind;
    DCState st;
    std::vector<DCState> saved;
    // A clip of one rectangle made by IntersectClipRect, kept for the next
    // one: reused only once no state holds it any more.
    std::shared_ptr<std::vector<RECT>> spareClip;

    // Target. Surface DCs borrow it; memory DCs take it from the selected bitmap.
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    double deviceScale = 1; // printer: points per device pixel
    int originX = 0, originY = 0;
    std::shared_ptr<std::vector<RECT>> deviceClip; // surface pixels; null: whole surface
    // A surface context drew since it was made or since the window system
    // last asked (TakeSurfaceDrawing): what a backend must show again.
    bool drew = false;
    HBITMAP bitmap = nullptr; // memory DCs
    HWND wnd = nullptr;

    // What GetDeviceCaps tells.
    int dpiX = 96, dpiY = 96;
    int width = 0, height = 0;         // drawable area in device pixels
    int physWidth = 0, physHeight = 0; // paper, printers only
    int offsetX = 0, offsetY = 0;      // unprintable margin, printers only
    int technology = 1;                // DT_RASDISPLAY

    std::unique_ptr<Recorder> recorder;
    int callDepth = 0;
    PrinterJob* job = nullptr;
    std::vector<std::shared_ptr<GdiObject>> keep; // objects owned while playing a metafile

    bool clipDirty = true;
    // Whether Cairo's clip is the device context's (drawClip within the
    // CallClip in force; on a scaled context its clip in points), as
    // BeginDraw last set it and nothing reset behind its back since. Cairo is
    // clipped only when it draws: what is written straight into the pixels
    // keeps to drawClip by itself.
    bool cairoClipKnown = false;
    // Whether Cairo holds no clip at all (a text drawn where the clip would
    // change no pixel).
    bool cairoUnclipped = false;
    // What BeginDraw clipped Cairo to, in surface pixels (null: the whole
    // surface), and a rectangle in device pixels a drawing call clips itself
    // to for its length (CallClip): what is written into the pixels straight
    // keeps inside both.
    std::shared_ptr<std::vector<RECT>> drawClip;
    std::optional<RECT> callClip;

    // The solid source this context gave Cairo last, held so that its address
    // stands for no other pattern while it is known (SetSourceColor).
    cairo_pattern_t* solidSource = nullptr;
    COLORREF solidColor = 0;
    // A surface context's target never changes: its pixel rows, once looked
    // up (pixelrows.h); null until then.
    std::uint32_t* rowsData = nullptr;
    std::ptrdiff_t rowsStride = 0;
    int rowsWidth = 0, rowsHeight = 0;
};

// Every device context in existence, so a deleted object can be taken out of them.
std::unordered_set<DeviceContext*>& LiveDeviceContexts();

// Checks a handle; raises nothing, returns null for a released, deleted or
// foreign one.
DeviceContext* Dc(HDC dc);

// The Cairo context with the target ready (a memory device context's bitmap
// taken for writing) and drawClip up to date, without the drawing state
// BeginDraw sets and with Cairo's own clip left as it was: for work written
// straight into the pixels.
cairo_t* PrepareTarget(DeviceContext* dc);

// The Cairo context ready for drawing in device pixels (origin and clip
// applied), or null when the device context has nothing to draw on. Without
// `clipped`, Cairo's clip is left as it is for the caller to settle with
// ClipCairo or UnclipCairo before it draws.
cairo_t* BeginDraw(DeviceContext* dc, bool clipped = true);

// Clips Cairo to the device context's clip (and the CallClip in force) when
// it does not hold it already.
void ClipCairo(DeviceContext* dc, cairo_t* cr);
// Takes every clip off Cairo, for drawing that lies inside the clip anyway;
// a CallClip in force gets its clip back when it ends.
void UnclipCairo(DeviceContext* dc, cairo_t* cr);

// Clips Cairo to a rectangle of device pixels for the length of a drawing
// call, on top of the device context's clip (set first when Cairo lacks it).
class CallClip {
public:
    CallClip(DeviceContext* dc, cairo_t* cr, const RECT& r);
    ~CallClip();
    CallClip(const CallClip&) = delete;
    CallClip& operator=(const CallClip&) = delete;

private:
    DeviceContext* dc_;
    cairo_t* cr_;
    std::optional<RECT> outer_;
};

// Whether all that drawing can reach through the device context's clips lies
// inside `r` (device pixels), once BeginDraw has run: clipping a call to `r`
// would change no pixel (a label drawing its text in its own rectangle).
bool ClipWithin(const DeviceContext* dc, const RECT& r);

// Logical to device coordinates (double precision, before rounding).
void LogicalToDevice(const DeviceContext* dc, double& x, double& y);
void DeviceToLogical(const DeviceContext* dc, double& x, double& y);
// Device pixels per logical unit along each axis (signed).
double ScaleX(const DeviceContext* dc);
double ScaleY(const DeviceContext* dc);
// A logical rectangle as a normalised device rectangle.
RECT RectToDevice(const DeviceContext* dc, const RECT& r);

// Drawing on a device context's pixels under a raster mode: `paint` builds
// and fills a shape on the Cairo context it is given; with a copying mode it
// paints straight on the target in `color`, otherwise it paints a mask and the
// mode is applied to the covered pixels.
// `bounds` (device pixels), when given, holds all the shape covers: a mask
// is made only that large.
void PaintWithRop(DeviceContext* dc, int rop2, COLORREF color, const std::function<void(cairo_t*)>& paint,
                  const RECT* bounds = nullptr);

// The clip in effect, in surface pixels (device clip and clip region); null
// for none. Used by pixel loops.
std::shared_ptr<std::vector<RECT>> EffectiveClip(DeviceContext* dc);

void SetSourceColor(cairo_t* cr, COLORREF c);
// The same on the device context's Cairo context, left as it is when its
// source already is the colour this device context set last: a grid sets the
// text colour of every cell.
void SetSourceColor(DeviceContext* dc, cairo_t* cr, COLORREF c);

} // namespace tv::win
