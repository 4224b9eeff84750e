/*
 * Fills triangles or axis-aligned rectangles with colour gradients on a device context, taking the
 * vertex and mesh arrays of the Windows call. Vertices are mapped to whole device pixels. Each
 * triangle becomes a Cairo mesh patch with one colour per corner, and each rectangle becomes a
 * linear gradient between its two corners' colours. When the call is captured for replay, copies
 * of both arrays are kept and nothing is drawn.
 */
#include <cmath>

#include "platform/gdi/devicecontext.h"
#include "platform/gdi/recorder.h"
#include "platform/gdi/shapes.h"

namespace tv::win {

// Scales a 16-bit channel so that 65280 and above give full intensity; 32640, for instance, gives
// 0.5.
static double Channel(COLOR16 c) { return std::min(1.0, c / 65280.0); }

BOOL GradientFill(HDC hdc, const TRIVERTEX* vertices, ULONG vertexCount, const void* mesh, ULONG meshCount,
                  ULONG mode) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !vertices || !mesh || mode > GRADIENT_FILL_TRIANGLE) return FALSE;
    // Copies are taken so the recorded replay owns its data after the caller's arrays are gone.
    std::vector<TRIVERTEX> v(vertices, vertices + vertexCount);
    std::vector<ULONG> idx;
    ULONG per = mode == GRADIENT_FILL_TRIANGLE ? 3 : 2;
    const auto* m = static_cast<const ULONG*>(mesh);
    idx.assign(m, m + meshCount * per);
    // Every index is checked before anything is recorded or drawn, so a bad mesh changes nothing.
    for (ULONG i : idx)
        if (i >= vertexCount) return FALSE;
    CallScope scope(dc, "GradientFill", [&] {
        return CallRecord{Args(int(vertexCount), int(meshCount), int(mode)), [v, idx, mode, per](HDC t) {
                              GradientFill(t, v.data(), ULONG(v.size()), idx.data(), ULONG(idx.size() / per), mode);
                          }};
    });
    if (scope.Captured()) return TRUE;
    cairo_t* cr = BeginDraw(dc);
    // With no Cairo context to draw on, the call still reports success.
    if (!cr) return TRUE;
    auto dev = [dc](const TRIVERTEX& t) {
        double x = t.x, y = t.y;
        LogicalToDevice(dc, x, y);
        // Rounding puts every corner on a whole pixel, so shapes that share a vertex share the
        // same device corner.
        return std::pair<double, double>{std::round(x), std::round(y)};
    };
    for (ULONG k = 0; k < meshCount; ++k) {
        cairo_pattern_t* p = nullptr;
        // Each shape starts a fresh path so nothing of the previous shape is filled again.
        cairo_new_path(cr);
        if (mode == GRADIENT_FILL_TRIANGLE) {
            const TRIVERTEX* t[3] = {&v[idx[k * 3]], &v[idx[k * 3 + 1]], &v[idx[k * 3 + 2]]};
            p = cairo_pattern_create_mesh();
            cairo_mesh_pattern_begin_patch(p);
            for (int i = 0; i < 3; ++i) {
                auto [x, y] = dev(*t[i]);
                if (i == 0)
                    cairo_mesh_pattern_move_to(p, x, y);
                else
                    cairo_mesh_pattern_line_to(p, x, y);
                // The fill path traces the same three corners as the patch, so the fill covers
                // exactly the triangle.
                if (i == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            cairo_close_path(cr);
            for (int i = 0; i < 3; ++i)
                cairo_mesh_pattern_set_corner_color_rgb(p, unsigned(i), Channel(t[i]->Red), Channel(t[i]->Green),
                                                        Channel(t[i]->Blue));
            cairo_mesh_pattern_end_patch(p);
        } else {
            const TRIVERTEX& a = v[idx[k * 2]];
            const TRIVERTEX& b = v[idx[k * 2 + 1]];
            auto [x1, y1] = dev(a);
            auto [x2, y2] = dev(b);
            // The rectangle is normalised, but the gradient runs from a to b as given: with a at x
            // 10 and b at x 0, the rectangle spans 0 to 10 and a's colour sits at the right.
            cairo_rectangle(cr, std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
            p = mode == GRADIENT_FILL_RECT_H ? cairo_pattern_create_linear(x1, 0, x2, 0)
                                             : cairo_pattern_create_linear(0, y1, 0, y2);
            cairo_pattern_add_color_stop_rgb(p, 0, Channel(a.Red), Channel(a.Green), Channel(a.Blue));
            cairo_pattern_add_color_stop_rgb(p, 1, Channel(b.Red), Channel(b.Green), Channel(b.Blue));
        }
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The source holds its own reference, so the pattern can be released right after the fill.
        cairo_pattern_destroy(p);
    }
    return TRUE;
}

} // namespace tv::win
