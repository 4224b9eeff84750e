/*
 * Draws the connector glyphs of a tree view into one cell. Elements 6 to 9 draw only dotted lines.
 * Elements 0 to 5 draw a boxed minus (0 to 2) or plus (3 to 5), with dotted stubs leaving the box.
 * DottedLines gathers one-pixel dots in the button-shadow colour and paints them all in one
 * PolyPolyline call. dotPhase fixes the checkerboard parity the dots fall on, so that dots in
 * neighbouring cells line up.
 */
#include "editors/treelineglyph.h"

#include <vector>

#include "framework/ui/graphics.h"
#include "platform/gdi/gdi.h"
#include "platform/window/sysmetrics.h"

namespace tv {

using namespace win;

namespace {

class DottedLines {
public:
    void Add(int x, int y, int length, bool dotPhase, bool horizontal) {
        // A dot must lie where the parity of x+y matches dotPhase. Otherwise the start moves one
        // pixel along the line, and the length shrinks by one. For example, x=3, y=4 has odd
        // parity; with dotPhase false, a horizontal line then starts at x=4.
        if (dotPhase != ((x % 2 != 0) != (y % 2 != 0))) {
            (horizontal ? x : y) += 1;
            length -= 1;
        }
        if (length <= 0) return;
        const int step = 2;
        // This is the length divided by two, rounded up. A length of 5 gives dots at offsets 0, 2
        // and 4.
        int dots = length / step + (length % 2 != 0 ? 1 : 0);
        for (int i = 0; i < dots; ++i) {
            int dx = horizontal ? x + i * step : x, dy = horizontal ? y : y + i * step;
            points_.push_back(POINT{dx, dy});
            // Each two-point polyline ends before its second point, so it paints the single pixel
            // at its start.
            points_.push_back(horizontal ? POINT{dx + 1, dy} : POINT{dx, dy + 1});
            counts_.push_back(2);
        }
    }
    void Draw(TCanvas* canvas) {
        if (counts_.empty()) return;
        HDC dc = canvas->Handle();
        // The pen is made for each call and deselected before it is deleted, so the canvas keeps
        // its own pen afterwards.
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
        HGDIOBJ old = SelectObject(dc, pen);
        PolyPolyline(dc, points_.data(), counts_.data(), DWORD(counts_.size()));
        SelectObject(dc, old);
        DeleteObject(pen);
    }

private:
    std::vector<POINT> points_;
    std::vector<DWORD> counts_;
};

} // namespace

void DrawTreeLineGlyph(TCanvas* canvas, const RECT& rect, int element, double verticalScale, double horizontalScale,
                       bool dotPhase) {
    int cx = (rect.left + rect.right) / 2, cy = (rect.top + rect.bottom) / 2;
    int a = int(verticalScale), b = int(horizontalScale);
    int a2 = int(2 * verticalScale), b2 = int(2 * horizontalScale);
    // With scale 1, the box spans cx-4 to cx+4 (9 pixels), and the bar inside is inset 2 from each
    // side.
    int a4 = int(4 * verticalScale), b4 = int(4 * horizontalScale);
    DottedLines lines;
    if (element >= 6 && element <= 9) {
        if (element == 6 || element == 9) lines.Add(cx, rect.top, rect.Height(), dotPhase, false);
        if (element >= 6 && element <= 8) lines.Add(cx, cy, rect.right - cx, dotPhase, true);
        if (element == 7) lines.Add(cx, rect.top, cy - rect.top, dotPhase, false);
        if (element == 8) lines.Add(cx, cy, rect.bottom - cy, dotPhase, false);
        lines.Draw(canvas);
        return;
    }
    if (element < 0 || element > 5) return;
    // The box's last column and row are cx + b4 and cy + a4.
    int left = cx - b4, right = cx + b4, top = cy - a4, bottom = cy + a4;
    canvas->Brush()->SetColor(clWindow);
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Pen()->SetColor(clBtnShadow);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(1);
    // Rectangle leaves out its right and bottom edges, hence the +1.
    canvas->Rectangle(left, top, right + 1, bottom + 1);
    canvas->Pen()->SetColor(clWindowText);
    canvas->MoveTo(left + b2, cy);
    canvas->LineTo(right - b2 + 1, cy);
    if (element >= 3) {
        canvas->MoveTo(cx, top + a2);
        canvas->LineTo(cx, bottom - a2 + 1);
    }
    // The horizontal stub starts b pixels past the box, not touching it.
    int from = right + b;
    lines.Add(from, cy, rect.right - from, dotPhase, true);
    // Elements 0, 1, 3 and 4 also reach up to the cell top; elements 0, 2, 3 and 5 reach down to
    // the bottom.
    if (element == 0 || element == 1 || element == 3 || element == 4)
        lines.Add(cx, rect.top, top - rect.top, dotPhase, false);
    if (element == 0 || element == 2 || element == 3 || element == 5) {
        int down = bottom + a;
        lines.Add(cx, down, rect.bottom - down, dotPhase, false);
    }
    lines.Draw(canvas);
}

} // namespace tv
