// Renders a sample of every drawing primitive into a PNG file, to look at:
//   gdi_sample [out.png]
#include <cairo.h>
#include <cstdio>
#include <string>

#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/picture/bitmap.h"
#include "platform/picture/imagelist.h"
#include "platform/window/sysmetrics.h"

using namespace tv::win;

namespace {

void Label(HDC dc, int x, int y, const std::string& text) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(90, 90, 90));
    TextOut(dc, x, y, text);
    SetTextColor(dc, 0);
}

// Draws the top-left area: one 1-pixel line for each pen style, then a thick zigzag, then a band
// of XOR lines. Each pen is selected, used, and the previous object is selected back before
// DeleteObject, so the DC never keeps a deleted pen selected.
void Lines(HDC dc) {
    Label(dc, 10, 5, "Pens");
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT};
    for (int i = 0; i < 5; ++i) {
        HPEN pen = CreatePen(styles[i], 1, RGB(0, 0, 160));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, 10, 25 + i * 8, nullptr);
        LineTo(dc, 180, 25 + i * 8);
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    LOGBRUSH lb;
    lb.lbColor = RGB(200, 60, 0);
    // A 7-pixel geometric pen with flat ends and mitred joins, so the zigzag's four corners come
    // out as sharp points rather than rounded ones.
    HPEN geo = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 7, lb);
    HGDIOBJ old = SelectObject(dc, geo);
    POINT zig[] = {{15, 95}, {50, 70}, {85, 95}, {120, 70}, {155, 95}};
    Polyline(dc, zig, 5);
    SelectObject(dc, old);
    DeleteObject(geo);
    // XOR lines cross a filled box and invert it.
    RECT box{20, 105, 170, 125};
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    // With R2_XORPEN the white pen flips every pixel it touches, so the stripes show inverted over
    // the grey box. The mode is set back to R2_COPYPEN at the end so the later sections draw
    // normally.
    SetROP2(dc, R2_XORPEN);
    HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    old = SelectObject(dc, white);
    // x runs 10, 16, … 178, which gives 29 diagonal strokes. Each goes 20 pixels right over 30
    // down, from y = 100 to 130, so it reaches just past the box's top (105) and bottom (125).
    for (int x = 10; x < 180; x += 6) {
        MoveToEx(dc, x, 100, nullptr);
        LineTo(dc, x + 20, 130);
    }
    SelectObject(dc, old);
    DeleteObject(white);
    SetROP2(dc, R2_COPYPEN);
}

// The yellow brush fills the rectangle, the ellipse and the rounded rectangle, and the hatch brush
// then fills the star. The old brush is selected back before both brushes are deleted.
void Shapes(HDC dc) {
    Label(dc, 200, 5, "Shapes");
    HBRUSH yellow = CreateSolidBrush(RGB(250, 220, 80));
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 120, 0));
    HGDIOBJ old = SelectObject(dc, yellow);
    Rectangle(dc, 200, 25, 260, 65);
    Ellipse(dc, 270, 25, 340, 65);
    RoundRect(dc, 350, 25, 420, 65, 16, 16);
    SelectObject(dc, hatch);
    POINT star[] = {{230, 75}, {250, 130}, {200, 95}, {262, 95}, {212, 130}};
    // The five points visit the star's tips out of order, so its edges cross. With WINDING the
    // inner pentagon is filled as well, where ALTERNATE fill would leave it empty.
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, star, 5);
    SelectObject(dc, old);
    DeleteObject(yellow);
    DeleteObject(hatch);
    RECT focus{280, 80, 410, 125};
    // The three rectangles are nested: the focus outline is outermost, the black frame sits 5
    // pixels inside it, and the inverted patch lies inside the frame.
    DrawFocusRect(dc, &focus);
    RECT frame{285, 85, 405, 120};
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    RECT inv{300, 95, 340, 110};
    InvertRect(dc, &inv);
}

void Edges(HDC dc) {
    Label(dc, 440, 5, "DrawEdge / DrawFrameControl");
    // The six edges sit in a row 55 pixels apart, each 50 by 30. BF_MIDDLE fills their insides as
    // well as drawing the borders.
    const UINT edges[] = {EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP, BDR_SUNKENOUTER, BDR_RAISEDINNER};
    for (int i = 0; i < 6; ++i) {
        RECT r{440 + i * 55, 25, 490 + i * 55, 55};
        DrawEdge(dc, &r, edges[i], BF_RECT | BF_MIDDLE);
    }
    struct {
        UINT type, state;
    } controls[] = {
        {DFC_BUTTON, DFCS_BUTTONCHECK},
        {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED},
        {DFC_BUTTON, DFCS_BUTTON3STATE | DFCS_CHECKED},
        {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_FLAT},
        {DFC_BUTTON, DFCS_BUTTONRADIO},
        {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
        {DFC_BUTTON, DFCS_BUTTONPUSH},
        {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED},
        {DFC_SCROLL, DFCS_SCROLLUP},
        {DFC_SCROLL, DFCS_SCROLLDOWN},
        {DFC_SCROLL, DFCS_SCROLLLEFT},
        {DFC_SCROLL, DFCS_SCROLLRIGHT | DFCS_INACTIVE},
        {DFC_SCROLL, DFCS_SCROLLCOMBOBOX},
        {DFC_CAPTION, DFCS_CAPTIONCLOSE},
        {DFC_CAPTION, DFCS_CAPTIONMIN},
        {DFC_CAPTION, DFCS_CAPTIONMAX},
        {DFC_CAPTION, DFCS_CAPTIONRESTORE},
        {DFC_CAPTION, DFCS_CAPTIONHELP},
    };
    // i places each control in a grid of nine columns: col = i % 9 and row = i / 9, with cells 36
    // pixels across and 30 down. For example, entry 9 (DFCS_SCROLLDOWN) lands at col 0, row 1, so
    // its rectangle starts at (440, 95).
    int i = 0;
    for (auto c : controls) {
        int col = i % 9, row = i / 9;
        // The first six entries (the check boxes and radio buttons) get a 13 by 13 box and every
        // later entry gets 22 by 20. The type test alone would not be enough, because the two push
        // buttons at indexes 6 and 7 are DFC_BUTTON too.
        RECT r{440 + col * 36, 65 + row * 30, 440 + col * 36 + (c.type == DFC_BUTTON && i < 6 ? 13 : 22),
               65 + row * 30 + (c.type == DFC_BUTTON && i < 6 ? 13 : 20)};
        DrawFrameControl(dc, &r, c.type, c.state);
        ++i;
    }
}

void Texts(HDC dc) {
    Label(dc, 10, 145, "Text");
    const char* faces[] = {"Arial", "Arial Narrow", "MS Sans Serif", "Tahoma", "Default", "No Such Font"};
    for (int i = 0; i < 6; ++i) {
        // Arguments six and seven are italic and underline. Odd i gives bold, i == 2 gives italic
        // and i == 3 gives underline, so face 2 is italic only and face 3 is bold and underlined.
        // Lines are 18 pixels apart from y = 165.
        HFONT f = CreateFont(-14, 0, 0, 0, i % 2 ? FW_BOLD : FW_NORMAL, i == 2, i == 3, 0, 0, 0, 0, 0, 0, faces[i]);
        HGDIOBJ old = SelectObject(dc, f);
        TextOut(dc, 10, 165 + i * 18, std::string(faces[i]) + ": Año 2009, $1.500,00");
        SelectObject(dc, old);
        DeleteObject(f);
    }
    HFONT font = CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    // Without DT_NOPREFIX, DrawText takes & as marking the next character for underlining and &&
    // as a literal &, which is what the fifth sample shows.
    struct {
        const char* text;
        UINT format;
    } samples[] = {
        {"Ajuste de línea: el texto largo se parte entre palabras", DT_WORDBREAK},
        {"Columna\tcon\ttabuladores", DT_EXPANDTABS | DT_SINGLELINE},
        {"Una descripción muy larga que no cabe", DT_END_ELLIPSIS | DT_SINGLELINE},
        {"/srv/tallyvo/datos/01/tallyvo.fdb", DT_PATH_ELLIPSIS | DT_SINGLELINE},
        {"&Guardar y &&salir", DT_SINGLELINE},
        {"Derecha", DT_RIGHT | DT_SINGLELINE | DT_VCENTER},
        {"Centro", DT_CENTER | DT_SINGLELINE | DT_VCENTER},
    };
    // Each sample gets a 180 by 34 box framed in light grey, so wrapping, ellipsis and alignment
    // can be judged against its edges. Boxes step 38 pixels down from y = 280, so the seventh ends
    // at 280 + 6*38 + 34 = 542.
    int y = 280;
    for (auto s : samples) {
        RECT r{10, y, 190, y + 34};
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        DrawText(dc, s.text, &r, s.format);
        y += 38;
    }
    SelectObject(dc, old);
    DeleteObject(font);
    // Escapement and orientation are in tenths of a degree, so 900 turns the string through 90°.
    // It starts at y = 540, near the page's bottom, and runs upward.
    HFONT rotated = CreateFont(-16, 0, 900, 900, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    old = SelectObject(dc, rotated);
    TextOut(dc, 205, 540, "Texto girado 90°");
    SelectObject(dc, old);
    DeleteObject(rotated);
    // The opaque mode and pale yellow background matter because ETO_OPAQUE fills the 100 by 20
    // clip rectangle with that colour. ETO_CLIPPED then cuts the long string at the rectangle's
    // edge. The mode goes back to TRANSPARENT afterwards.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 180));
    RECT clip{230, 150, 330, 170};
    ExtTextOut(dc, 232, 152, ETO_OPAQUE | ETO_CLIPPED, &clip, "ExtTextOut recortado al rectángulo");
    SetBkMode(dc, TRANSPARENT);
}

// TRIVERTEX channels are 16-bit, so 0xFF00 is full intensity. The two vertices of a GRADIENT_RECT
// are opposite corners: this first fill runs from red at the left to blue at the right across 160
// by 30 pixels.
void Gradients(HDC dc) {
    Label(dc, 440, 135, "GradientFill");
    TRIVERTEX v[4];
    v[0].x = 440, v[0].y = 155, v[0].Red = 0xFF00, v[0].Green = 0, v[0].Blue = 0;
    v[1].x = 600, v[1].y = 185, v[1].Red = 0, v[1].Green = 0, v[1].Blue = 0xFF00;
    GRADIENT_RECT gr{0, 1};
    GradientFill(dc, v, 2, &gr, 1, GRADIENT_FILL_RECT_H);
    // Only the positions change, so the same red-to-blue pair now fills a 30 by 80 strip from top
    // to bottom.
    v[0].x = 610, v[0].y = 155;
    v[1].x = 640, v[1].y = 235;
    GradientFill(dc, v, 2, &gr, 1, GRADIENT_FILL_RECT_V);
    // The triangle's three corners are yellow, mid green and blue, and the colours are blended
    // across its inside.
    v[0].x = 440, v[0].y = 195, v[0].Red = 0xFF00, v[0].Green = 0xFF00, v[0].Blue = 0;
    v[1].x = 600, v[1].y = 195, v[1].Red = 0, v[1].Green = 0x8000, v[1].Blue = 0;
    v[2].x = 520, v[2].y = 235, v[2].Red = 0, v[2].Green = 0, v[2].Blue = 0xFF00;
    v[2].Alpha = 0;
    GRADIENT_TRIANGLE tri{0, 1, 2};
    GradientFill(dc, v, 3, &tri, 1, GRADIENT_FILL_TRIANGLE);
}

void Raster(HDC dc) {
    Label(dc, 440, 245, "BitBlt / StretchBlt / AlphaBlend / image lists");
    HBITMAP bmp = CreateDIBitmap(16, 16, 32);
    for (int y = 0; y < 16; ++y) {
        BYTE* p = ScanLine(bmp, y);
        for (int x = 0; x < 16; ++x, p += 4) {
            // bmp is a 16 by 16 DIB with 4 bytes per pixel, written directly through ScanLine.
            // p[0] rises 16 per column and p[1] 16 per row, reaching 240 at index 15. p[3] falls
            // 15 per column, from 255 at x = 0 to 30 at x = 15.
            p[0] = BYTE(x * 16), p[1] = BYTE(y * 16), p[2] = 200;
            p[3] = BYTE(255 - x * 15); // fades out to the right
        }
    }
    // The DIB is selected into a memory DC so the blit calls can read from it. It is selected back
    // out before mem and bmp are deleted at the end.
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(dc, 440, 265, 16, 16, mem, 0, 0, SRCCOPY);
    // StretchBlt scales the 16 by 16 source three times to 48 by 48. In the next call the negative
    // destination width mirrors the copy, which then covers x = 522 to 570.
    StretchBlt(dc, 465, 265, 48, 48, mem, 0, 0, 16, 16, SRCCOPY);
    StretchBlt(dc, 570, 265, -48, 48, mem, 0, 0, 16, 16, SRCCOPY); // mirrored
    // A black stripe behind the AlphaBlend copy makes the per-pixel alpha visible: with
    // AC_SRC_ALPHA the faded right-hand columns let the black show through.
    RECT stripe{580, 265, 660, 313};
    FillRect(dc, &stripe, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    BLENDFUNCTION bf;
    bf.AlphaFormat = AC_SRC_ALPHA;
    AlphaBlend(dc, 590, 265, 48, 48, mem, 0, 0, 16, 16, bf);
    // DSTINVERT does not use the source; it inverts the 48 by 48 destination area.
    BitBlt(dc, 665, 265, 48, 48, mem, 0, 0, DSTINVERT);
    SelectObject(mem, old);

    // An image list: red squares with a magenta key, drawn in its states.
    HBITMAP strip = CreateDIBitmap(32, 16, 24);
    for (int y = 0; y < 16; ++y) {
        BYTE* p = ScanLine(strip, y);
        for (int x = 0; x < 32; ++x, p += 3) {
            // Each 16-pixel half of the 32 by 16 strip has a 3-pixel border (a column or row index
            // below 3 or above 12) in the key colour, with a different inside colour per half. The
            // key bytes 255, 0, 255 equal RGB(255, 0, 255) in either byte order.
            bool key = (x % 16) < 3 || y < 3 || (x % 16) > 12 || y > 12;
            p[0] = key ? 255 : (x < 16 ? 0 : 200);
            p[1] = key ? 0 : 0;
            p[2] = key ? 255 : (x < 16 ? 220 : 0);
        }
    }
    // ImageList_AddMasked cuts the 32-pixel strip into two 16 by 16 images and takes the magenta
    // pixels as the mask.
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2);
    ImageList_AddMasked(list, strip, RGB(255, 0, 255));
    const UINT states[] = {ILD_NORMAL, ILD_TRANSPARENT, ILD_MASK, ILD_SELECTED, ILD_FOCUS};
    // The five draws sit 22 pixels apart and alternate between image 0 and image 1 (i % 2). The
    // disabled draw of image 0 takes the sixth slot, at x = 550.
    for (int i = 0; i < 5; ++i) ImageList_Draw(list, i % 2, dc, 440 + i * 22, 325, states[i]);
    ImageList_DrawDisabled(list, 0, dc, 440 + 5 * 22, 325);
    ImageList_Destroy(list);
    DeleteObject(strip);
    DeleteDC(mem);
    DeleteObject(bmp);
}

void ClipsAndMetafile(HDC dc) {
    Label(dc, 440, 355, "Clip regions / anisotropic mapping / metafile");
    // SaveDC and RestoreDC(dc, -1) bracket the clip changes. Without them, every later drawing on
    // the canvas would stay clipped to this box.
    SaveDC(dc);
    IntersectClipRect(dc, 440, 375, 540, 445);
    ExcludeClipRect(dc, 470, 395, 510, 425);
    HBRUSH teal = CreateSolidBrush(RGB(0, 150, 150));
    RECT all{400, 360, 560, 460};
    // The fill rectangle is larger than the clip region, so only the 100 by 70 box minus its 40 by
    // 30 hole gets painted, which leaves a teal frame.
    FillRect(dc, &all, teal);
    DeleteObject(teal);
    RestoreDC(dc, -1);

    // A small page recorded at 600 dpi, played back twice at two sizes.
    HDC mf = CreateEnhMetaFile(nullptr, 600, 400);
    // The page is recorded in 600 by 400 units. PlayEnhMetaFile scales it into each target
    // rectangle: 60 by 40 (a tenth) and 120 by 80 (a fifth).
    HBRUSH b = CreateSolidBrush(RGB(220, 230, 255));
    RECT page{0, 0, 600, 400};
    FillRect(mf, &page, b);
    DeleteObject(b);
    HFONT f = CreateFont(-60, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(mf, f);
    SetBkMode(mf, TRANSPARENT);
    TextOut(mf, 30, 30, "Factura");
    Rectangle(mf, 30, 150, 570, 370);
    // The stock font is selected back before f is deleted, so the metafile DC is not left holding
    // the font being deleted.
    SelectObject(mf, GetStockObject(DEFAULT_GUI_FONT));
    DeleteObject(f);
    // CloseEnhMetaFile ends the recording and returns the picture; mf is not used after this.
    HENHMETAFILE pic = CloseEnhMetaFile(mf);
    RECT small{560, 375, 620, 415}, large{630, 375, 750, 455};
    PlayEnhMetaFile(dc, pic, &small);
    PlayEnhMetaFile(dc, pic, &large);
    DeleteEnhMetaFile(pic);

    // Mirrored mapping: the arrow points the other way.
    SaveDC(dc);
    // MM_ANISOTROPIC lets x and y scale separately. A window extent of 100 against a viewport
    // extent of -100 maps logical x to -x, and the origin puts logical 0 at device (880, 375). For
    // example, the tip (90, 40) lands at (790, 415), pointing left.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, -100, 100, nullptr);
    SetViewportOrgEx(dc, 880, 375, nullptr);
    POINT arrow[] = {{10, 30}, {60, 30}, {60, 15}, {90, 40}, {60, 65}, {60, 50}, {10, 50}};
    HBRUSH orange = CreateSolidBrush(RGB(255, 150, 0));
    HGDIOBJ old = SelectObject(dc, orange);
    Polygon(dc, arrow, 7);
    SelectObject(dc, old);
    DeleteObject(orange);
    RestoreDC(dc, -1);
}

} // namespace

// A 900 by 580 24-bit DIB is selected into a memory DC and painted white. Each section then draws
// into its own area, and after the DC is released the DIB's cairo surface is written out as a PNG.
int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "gdi_sample.png";
    GetSystemMetrics(SM_CXSCREEN); // brings up the system colours
    const int w = 900, h = 580;
    HBITMAP canvas = CreateDIBitmap(w, h, 24);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, canvas);
    RECT all{0, 0, w, h};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Lines(dc);
    Shapes(dc);
    Edges(dc);
    Texts(dc);
    Gradients(dc);
    Raster(dc);
    ClipsAndMetafile(dc);
    SelectObject(dc, old);
    DeleteDC(dc);
    // The bitmap is freed before the status is checked, so it is freed whether or not the PNG
    // could be written.
    cairo_status_t st = cairo_surface_write_to_png(canvas->SurfaceForReading(), out.c_str());
    DeleteObject(canvas);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "gdi_sample: cannot write %s: %s\n", out.c_str(), cairo_status_to_string(st));
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
