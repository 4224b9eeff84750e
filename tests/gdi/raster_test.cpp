// Raster operations, lines and shapes on memory bitmaps.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/exceptions.h"
#include "gdi/canvas.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/shapes.h"

using namespace tv::win;
using gditest::Canvas;

namespace {

// COLORREF keeps red in its low byte, so kRed is 0x0000FF and kBlue is 0xFF0000.
const COLORREF kWhite = RGB(255, 255, 255), kBlack = 0, kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// A canvas with a varied background, so XOR results are not trivial.
void Stripes(Canvas& c) {
    // Writes the bytes straight through ScanLine, three per pixel in blue, green, red order, so it
    // assumes a 24-bit canvas; the BYTE casts wrap the products modulo 256.
    for (int y = 0; y < c.height(); ++y) {
        BYTE* p = ScanLine(c.bitmap(), y);
        for (int x = 0; x < c.width(); ++x, p += 3) {
            p[0] = BYTE(x * 5);
            p[1] = BYTE(y * 7);
            p[2] = BYTE((x + y) * 3);
        }
    }
}

} // namespace

TEST(Raster, XorLinesDrawnTwiceLeaveTheSurfaceAsItWas) {
    // Each of these operations undoes itself: D ^ P, ~D and ~(D ^ P) give D again when applied
    // twice.
    for (int rop : {R2_XORPEN, R2_NOT, R2_NOTXORPEN}) {
        Canvas c(64, 48);
        Stripes(c);
        std::vector<COLORREF> before = c.Pixels();
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 30, 90));
        HGDIOBJ old = SelectObject(c.dc(), pen);
        SetROP2(c.dc(), rop);
        POINT pts[] = {{2, 3}, {50, 40}, {60, 5}, {2, 3}};
        // The whole drawing is repeated as one, so each pixel is toggled the same number of times
        // in both passes, even where the lines cross within a pass.
        auto draw = [&] {
            MoveToEx(c.dc(), 0, 20, nullptr);
            LineTo(c.dc(), 63, 20);
            MoveToEx(c.dc(), 30, 0, nullptr);
            LineTo(c.dc(), 30, 47);
            Polyline(c.dc(), pts, 4);
        };
        draw();
        // Some pixel was toggled an odd number of times, so one pass alone differs from the
        // background.
        EXPECT_NE(c.Pixels(), before) << rop;
        draw();
        EXPECT_EQ(c.Pixels(), before) << rop;
        SelectObject(c.dc(), old);
        DeleteObject(pen);
    }
    Canvas f(40, 30);
    Stripes(f);
    std::vector<COLORREF> before = f.Pixels();
    RECT r{3, 4, 30, 25};
    // DrawFocusRect also inverts, so a second call restores the stripes.
    DrawFocusRect(f.dc(), &r);
    EXPECT_NE(f.Pixels(), before);
    DrawFocusRect(f.dc(), &r);
    EXPECT_EQ(f.Pixels(), before);
}

// A raster operation inside a clip rectangle of a moved origin changes the
// clipped pixels as it would without the clip, and no others.
TEST(Raster, XorInsideAClipChangesWhatTheClipLetsThroughAndNothingElse) {
    auto draw = [](Canvas& c, bool clipped) {
        // The viewport origin (5, 3) moves the logical clip (10, 8)–(37, 29) to device pixels (15,
        // 11)–(42, 32), which is the inside test below.
        SetViewportOrgEx(c.dc(), 5, 3, nullptr);
        if (clipped) IntersectClipRect(c.dc(), 10, 8, 37, 29);
        SetROP2(c.dc(), R2_XORPEN);
        HPEN pen = CreatePen(PS_SOLID, 3, RGB(200, 30, 90));
        HGDIOBJ old = SelectObject(c.dc(), pen);
        // The line starts left of the canvas and is 3 pixels wide, so clipping at the canvas edge
        // and at the clip rectangle are both exercised.
        MoveToEx(c.dc(), -5, 0, nullptr);
        LineTo(c.dc(), 58, 44);
        RECT r{2, 12, 50, 20};
        DrawFocusRect(c.dc(), &r);
        SelectObject(c.dc(), old);
        DeleteObject(pen);
    };
    Canvas free(64, 48), clipped(64, 48);
    Stripes(free);
    Stripes(clipped);
    const std::vector<COLORREF> before = clipped.Pixels();
    draw(free, false);
    draw(clipped, true);
    int changed = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= 15 && x < 42 && y >= 11 && y < 32;
            // Inside the clip the pixel must match the unclipped drawing; outside it must be the
            // untouched stripes.
            const COLORREF want = inside ? free.Pixel(x, y) : before[static_cast<std::size_t>(y) * 64 + x];
            EXPECT_EQ(clipped.Pixel(x, y), want) << x << "," << y;
            changed += clipped.Pixel(x, y) != before[static_cast<std::size_t>(y) * 64 + x];
        }
    // Guards against a clip that lets nothing through, which would also pass the loop above.
    EXPECT_GT(changed, 20);
}

TEST(Raster, LinesLeaveTheirLastPixelOut) {
    Canvas c(20, 20);
    MoveToEx(c.dc(), 2, 5, nullptr);
    // The line paints x 2 through 11, ten pixels; its end point (12, 5) stays white.
    LineTo(c.dc(), 12, 5);
    EXPECT_EQ(c.Count(kBlack, RECT{2, 5, 12, 6}), 10);
    EXPECT_EQ(c.Pixel(12, 5), kWhite);
    EXPECT_EQ(c.Count(kBlack), 10);
    POINT pos;
    GetCurrentPositionEx(c.dc(), &pos);
    // LineTo still moves the current position to the left-out end point.
    EXPECT_EQ(pos.x, 12);
    LineTo(c.dc(), 12, 15);
    // The vertical line paints y 5 through 14, repainting the white (12, 5) and again leaving its
    // end (12, 15) out.
    EXPECT_EQ(c.Count(kBlack, RECT{12, 5, 13, 15}), 10);
    EXPECT_EQ(c.Pixel(12, 15), kWhite);
}

TEST(Raster, PolyPolylineDrawsEachRunOnItsOwn) {
    Canvas c(20, 20);
    POINT pts[] = {{0, 2}, {10, 2}, {0, 8}, {10, 8}, {5, 10}, {5, 19}};
    DWORD counts[] = {2, 2, 2};
    ASSERT_TRUE(PolyPolyline(c.dc(), pts, counts, 3));
    // Each two-point run leaves its last pixel out: 10 + 10, and 9 for y 10 through 18.
    EXPECT_EQ(c.Count(kBlack), 10 + 10 + 9);
    // Joining the runs would draw (10, 2) to (0, 8), which passes through (5, 5).
    EXPECT_EQ(c.Pixel(5, 5), kWhite) << "runs are not joined";
}

TEST(Raster, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    Canvas c(12, 12);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(c.dc(), red);
    // The outline covers x 2 through 8 and y 2 through 7, a 7 × 6 box; the brush fills the 5 × 4
    // inside it, and the pen takes the other 22.
    Rectangle(c.dc(), 2, 2, 9, 8);
    EXPECT_EQ(c.Pixel(2, 2), kBlack);
    EXPECT_EQ(c.Pixel(8, 7), kBlack);
    EXPECT_EQ(c.Pixel(9, 8), kWhite);
    EXPECT_EQ(c.Count(kRed), 5 * 4);
    EXPECT_EQ(c.Count(kBlack), 7 * 6 - 5 * 4);
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    // The canvas is reset to white before drawing again with no pen.
    c.Fill(kWhite);
    Rectangle(c.dc(), 2, 2, 9, 8);
    // With no pen the brush covers x 2 through 7 and y 2 through 6, six by five.
    EXPECT_EQ(c.Count(kRed), 6 * 5) << "with no pen the fill is one pixel smaller";
    SelectObject(c.dc(), old);
    DeleteObject(red);
}

TEST(Raster, FillFrameAndInvertRect) {
    Canvas c(10, 10);
    HBRUSH blue = CreateSolidBrush(kBlue);
    RECT r{1, 1, 9, 9};
    // FillRect leaves the right and bottom edges out, so 8 × 8 = 64 pixels.
    FillRect(c.dc(), &r, blue);
    EXPECT_EQ(c.Count(kBlue), 64);
    RECT f{0, 0, 10, 10};
    FrameRect(c.dc(), &f, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // The one-pixel frame of the whole 10 × 10 canvas is 100 − 64 = 36 pixels, exactly the ring
    // around the blue square.
    EXPECT_EQ(c.Count(kBlack), 36);
    RECT inv{0, 0, 5, 10};
    InvertRect(c.dc(), &inv);
    EXPECT_EQ(c.Pixel(0, 0), kWhite);
    // The black frame at (0, 0) inverts to white, and blue at (2, 2) inverts to RGB(255, 255, 0).
    EXPECT_EQ(c.Pixel(2, 2), RGB(255, 255, 0));
    DeleteObject(blue);
}

TEST(Raster, BitBltRasterOperations) {
    const COLORREF S = RGB(0xF0, 0x0F, 0x55), D = RGB(0x3C, 0xA5, 0x0F), P = RGB(0x11, 0x22, 0x33);
    // Masked to 24 bits because COLORREF's top byte is not a colour.
    auto inv = [](COLORREF c) { return ~c & 0xFFFFFF; };
    struct Case {
        DWORD rop;
        COLORREF expected;
    };
    const Case cases[] = {
        {SRCCOPY, S},           {SRCPAINT, S | D},    {SRCAND, S & D},           {SRCINVERT, S ^ D},
        {SRCERASE, S & inv(D)}, {NOTSRCCOPY, inv(S)}, {NOTSRCERASE, inv(S | D)}, {MERGEPAINT, inv(S) | D},
        {DSTINVERT, inv(D)},    {PATCOPY, P},         {PATINVERT, P ^ D},        {BLACKNESS, 0},
        {WHITENESS, 0xFFFFFF},  {MERGECOPY, P & S},
    };
    Canvas src(4, 4, S);
    for (const Case& k : cases) {
        Canvas dst(6, 6, D);
        HBRUSH brush = CreateSolidBrush(P);
        HGDIOBJ old = SelectObject(dst.dc(), brush);
        // The 4 × 4 block lands at x and y 1 through 4, so (2, 2) is inside it and (0, 0) and (5,
        // 5) are not.
        ASSERT_TRUE(BitBlt(dst.dc(), 1, 1, 4, 4, src.dc(), 0, 0, k.rop)) << std::hex << k.rop;
        EXPECT_EQ(dst.Pixel(2, 2), k.expected) << std::hex << k.rop;
        EXPECT_EQ(dst.Pixel(0, 0), D) << "outside the block";
        EXPECT_EQ(dst.Pixel(5, 5), D);
        SelectObject(dst.dc(), old);
        DeleteObject(brush);
    }
    Canvas pat(4, 4, D);
    HBRUSH brush = CreateSolidBrush(P);
    SelectObject(pat.dc(), brush);
    // Width 2 covers columns 0 and 1; column 2 keeps D.
    ASSERT_TRUE(PatBlt(pat.dc(), 0, 0, 2, 4, PATINVERT));
    EXPECT_EQ(pat.Pixel(1, 1), P ^ D);
    EXPECT_EQ(pat.Pixel(2, 1), D);
    // PatBlt has no source, so an operation that reads one fails.
    EXPECT_FALSE(PatBlt(pat.dc(), 0, 0, 2, 2, SRCCOPY)) << "a source operation needs a source";
    SelectObject(pat.dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST(Raster, StretchBltScalesAndMirrors) {
    Canvas src(2, 1);
    SetPixel(src.dc(), 0, 0, kRed);
    SetPixel(src.dc(), 1, 0, kBlue);
    Canvas dst(4, 2);
    // Doubling the width makes each source pixel two destination pixels.
    StretchBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(dst.Pixel(0, 0), kRed);
    EXPECT_EQ(dst.Pixel(1, 0), kRed);
    EXPECT_EQ(dst.Pixel(2, 0), kBlue);
    EXPECT_EQ(dst.Pixel(3, 0), kBlue);
    // A negative width from x = 4 mirrors the copy over columns 3 down to 0.
    StretchBlt(dst.dc(), 4, 1, -4, 1, src.dc(), 0, 0, 2, 1, SRCCOPY);
    EXPECT_EQ(dst.Pixel(0, 1), kBlue);
    EXPECT_EQ(dst.Pixel(3, 1), kRed);
}

TEST(Raster, TransparentBltLeavesTheKeyColourOut) {
    const COLORREF magenta = RGB(255, 0, 255);
    Canvas src(3, 1, magenta);
    SetPixel(src.dc(), 1, 0, kBlue);
    Canvas dst(3, 1, kRed);
    // Source pixels of the key colour are skipped, so the red below them stays.
    TransparentBlt(dst.dc(), 0, 0, 3, 1, src.dc(), 0, 0, 3, 1, magenta);
    EXPECT_EQ(dst.Pixel(0, 0), kRed);
    EXPECT_EQ(dst.Pixel(1, 0), kBlue);
    EXPECT_EQ(dst.Pixel(2, 0), kRed);
}

TEST(Raster, StretchDIBitsReadsBottomUpRows) {
    // Two rows of 24-bit pixels, padded to 4 bytes, bottom row first.
    std::vector<BYTE> bits = {0,   0, 255, 0,   0, 255, 0, 0,  // bottom: red red
                              255, 0, 0,   255, 0, 0,   0, 0}; // top: blue blue
    BITMAPINFO info;
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biBitCount = 24;
    Canvas dst(4, 4);
    // Returns 2, the number of source rows, and stretches each source pixel into a 2 × 2 block.
    EXPECT_EQ(StretchDIBits(dst.dc(), 0, 0, 4, 4, 0, 0, 2, 2, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY), 2);
    EXPECT_EQ(dst.Pixel(1, 0), kBlue);
    EXPECT_EQ(dst.Pixel(1, 3), kRed);
    info.bmiHeader.biBitCount = 16;
    // A 16-bit source is refused with 0.
    EXPECT_EQ(StretchDIBits(dst.dc(), 0, 0, 4, 4, 0, 0, 2, 2, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST(Bitmaps, RowsAreBottomUpInMemoryAndStayInStepWithDrawing) {
    Canvas c(5, 4);
    // Five 24-bit pixels are 15 bytes, padded to 16; row 1 lies 16 bytes below row 0 because the
    // rows are bottom-up in memory.
    EXPECT_EQ(ScanLine(c.bitmap(), 1) - ScanLine(c.bitmap(), 0), -BytesPerRow(c.bitmap()));
    EXPECT_EQ(BytesPerRow(c.bitmap()), 16);
    // Drawn through the device context, read through the rows...
    SetPixel(c.dc(), 3, 0, kRed);
    const BYTE* row = ScanLine(c.bitmap(), 0);
    // Pixel 3 starts at byte 9, its blue byte; byte 11 is red.
    EXPECT_EQ(row[9], 0);
    EXPECT_EQ(row[11], 255);
    // ...written through the rows, read through the device context.
    BYTE* last = ScanLine(c.bitmap(), 3);
    // Byte 0 is blue, so writing 255 there reads back as kBlue.
    last[0] = 255, last[1] = 0, last[2] = 0;
    EXPECT_EQ(GetPixel(c.dc(), 0, 3), kBlue);
    BITMAP bm;
    ASSERT_EQ(GetObject(c.bitmap(), sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 5);
    EXPECT_EQ(bm.bmBitsPixel, 24);
}

// The rows and the drawing surface agree at any width and either depth: a new
// bitmap is black in both, rows written are drawn, and what is drawn is in
// the rows, their padding left as it was. The widths take the copies between
// the two views through their groups of four pixels and every tail.
TEST(Bitmaps, RowsAndDrawingAgreeAtEveryWidthAndDepth) {
    for (int bpp : {24, 32})
        for (int w : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 21, 64, 67}) {
            SCOPED_TRACE(std::to_string(w) + " pixels, " + std::to_string(bpp) + " bits");
            const int h = 3, bytes = bpp / 8;
            // CreateDIBitmap allocates only 24- or 32-bit rows; other depths throw.
            HBITMAP bmp = CreateDIBitmap(w, h, bpp);
            HDC dc = CreateCompatibleDC(nullptr);
            HGDIOBJ old = SelectObject(dc, bmp);
            for (int y = 0; y < h; ++y) {
                const BYTE* row = ScanLine(bmp, y);
                for (int x = 0; x < w; ++x) {
                    EXPECT_EQ(row[x * bytes] | row[x * bytes + 1] | row[x * bytes + 2], 0);
                    if (bpp == 32) {
                        // A 32-bit bitmap starts with its fourth byte at 255.
                        EXPECT_EQ(row[x * 4 + 3], 255);
                    }
                    EXPECT_EQ(GetPixel(dc, x, y), kBlack);
                }
            }
            // Rows written, padding marked, then drawn.
            for (int y = 0; y < h; ++y) {
                BYTE* row = ScanLine(bmp, y);
                for (int x = 0; x < w; ++x) {
                    row[x * bytes] = BYTE(10 + x), row[x * bytes + 1] = BYTE(100 + y),
                            row[x * bytes + 2] = BYTE(200 + x);
                    if (bpp == 32) row[x * 4 + 3] = 255;
                }
                // The padding bytes past the last pixel are marked with 0xAB, to show that drawing
                // never writes them.
                for (int i = w * bytes; i < BytesPerRow(bmp); ++i) row[i] = 0xAB;
            }
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    EXPECT_EQ(GetPixel(dc, x, y), RGB(200 + x, 100 + y, 10 + x)) << x << "," << y;
            // Drawn, then read in the rows.
            SetPixel(dc, w - 1, 1, kRed);
            RECT first{0, 2, 1, 3};
            FillRect(dc, &first, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            for (int y = 0; y < h; ++y) {
                const BYTE* row = ScanLine(bmp, y);
                for (int x = 0; x < w; ++x) {
                    COLORREF want = y == 1 && x == w - 1 ? kRed
                                    : y == 2 && x == 0   ? kWhite
                                                         : RGB(200 + x, 100 + y, 10 + x);
                    EXPECT_EQ(RGB(row[x * bytes + 2], row[x * bytes + 1], row[x * bytes]), want) << x << "," << y;
                }
                for (int i = w * bytes; i < BytesPerRow(bmp); ++i) EXPECT_EQ(row[i], 0xAB) << "padding of row " << y;
            }
            SelectObject(dc, old);
            DeleteDC(dc);
            DeleteObject(bmp);
        }
}

// A copy holds what was last drawn or last written in the rows of its
// original, whichever came last, and nothing done to either afterwards
// reaches the other. A copy of a new bitmap is that bitmap's black.
TEST(Bitmaps, CopiesHoldTheLatestPixelsOfEitherView) {
    for (int bpp : {24, 32}) {
        SCOPED_TRACE(std::to_string(bpp) + " bits");
        const int w = 9, h = 3, bytes = bpp / 8;
        // Reads the pixel from the rows, in blue, green, red order.
        auto pixelOf = [&](HBITMAP b, int x, int y) {
            const BYTE* p = ScanLine(b, y) + x * bytes;
            return RGB(p[2], p[1], p[0]);
        };
        HBITMAP blank = CreateDIBitmap(w, h, bpp);
        // A copy of a bitmap that was never drawn or written.
        HBITMAP blankCopy = CopyBitmap(blank);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, blankCopy);
        EXPECT_EQ(GetPixel(dc, w - 1, h - 1), kBlack);
        SelectObject(dc, old);
        EXPECT_EQ(pixelOf(blankCopy, 0, 0), kBlack);
        if (bpp == 32) {
            EXPECT_EQ(ScanLine(blankCopy, 0)[3], 255);
        }

        // Drawn last: the copy takes the drawing.
        HBITMAP drawn = CreateDIBitmap(w, h, bpp);
        // Rows read before any drawing must show the new black.
        EXPECT_EQ(pixelOf(drawn, 2, 1), kBlack) << "rows read before the drawing";
        old = SelectObject(dc, drawn);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetPixel(dc, 2, 1, kRed);
        SelectObject(dc, old);
        // The copy is made after the drawing, with the bitmap no longer selected.
        HBITMAP drawnCopy = CopyBitmap(drawn);
        EXPECT_EQ(pixelOf(drawnCopy, 2, 1), kRed);
        EXPECT_EQ(pixelOf(drawnCopy, 0, 0), kWhite);
        if (bpp == 32) {
            EXPECT_EQ(ScanLine(drawnCopy, 1)[2 * 4 + 3], 255);
        }

        // Written in the rows after drawing: the copy takes the rows.
        BYTE* row = ScanLine(drawn, 2);
        // Writes blue at (5, 2) through the rows after the copy was made.
        row[5 * bytes] = 255, row[5 * bytes + 1] = 0, row[5 * bytes + 2] = 0;
        EXPECT_EQ(pixelOf(drawnCopy, 5, 2), kWhite) << "the earlier copy is apart";
        HBITMAP rowsCopy = CopyBitmap(drawn);
        old = SelectObject(dc, rowsCopy);
        // The new copy takes the rows' blue and keeps the red drawn earlier.
        EXPECT_EQ(GetPixel(dc, 5, 2), kBlue);
        EXPECT_EQ(GetPixel(dc, 2, 1), kRed);
        // Drawing on the copy leaves the original alone.
        SetPixel(dc, 0, 0, kBlack);
        SelectObject(dc, old);
        EXPECT_EQ(pixelOf(drawn, 0, 0), kWhite);
        EXPECT_EQ(pixelOf(rowsCopy, 0, 0), kBlack);

        DeleteDC(dc);
        for (HBITMAP b : {blank, blankCopy, drawn, drawnCopy, rowsCopy}) DeleteObject(b);
    }
}

TEST(Bitmaps, ZeroSizedBitmapsDrawNothingAndBadSizesAreRefused) {
    // A 0 × 0 bitmap can still be created and selected.
    HBITMAP empty = CreateDIBitmap(0, 0, 24);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, empty);
    ASSERT_NE(old, nullptr);
    RECT r{0, 0, 10, 10};
    // FillRect on an empty surface succeeds but draws nothing.
    EXPECT_TRUE(FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    Canvas dst(4, 4);
    // Copying from an empty source fails, and the destination keeps all 16 white pixels.
    EXPECT_FALSE(BitBlt(dst.dc(), 0, 0, 4, 4, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.Count(kWhite), 16);
    EXPECT_THROW(ScanLine(empty, 0), tv::EInvalidGraphic);
    // A bitmap can't be deleted while a context has it selected; once it is deselected it can.
    EXPECT_FALSE(DeleteObject(empty)) << "still selected";
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(empty));
    DeleteDC(dc);
    EXPECT_THROW(CreateDIBitmap(-1, 5, 24), tv::EInvalidGraphic);
    EXPECT_THROW(CreateDIBitmap(4, 4, 16), tv::EInvalidGraphic);
    // Stock objects refuse deletion.
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_PEN)));
}

TEST(Objects, DeletingASelectedPenLeavesTheDefaultInItsPlace) {
    Canvas c(10, 10);
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    SelectObject(c.dc(), red);
    // The state saved here still holds the red pen.
    SaveDC(c.dc());
    EXPECT_TRUE(DeleteObject(red));
    // Deleting the selected pen succeeds, and the context falls back to the stock black pen.
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    MoveToEx(c.dc(), 0, 0, nullptr);
    LineTo(c.dc(), 5, 0);
    EXPECT_EQ(c.Pixel(1, 0), kBlack);
    RestoreDC(c.dc(), -1);
    // The saved state's red pen was replaced with the black pen too, so RestoreDC brings back no
    // deleted pen.
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), GetStockObject(BLACK_PEN)) << "saved states too";
    LOGPEN lp;
    HPEN blue = CreatePen(PS_DASH, 3, kBlue);
    ASSERT_EQ(GetObject(blue, sizeof lp, &lp), int(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, UINT(PS_DASH));
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, kBlue);
    // A buffer smaller than a LOGPEN gets 0 and nothing written.
    EXPECT_EQ(GetObject(blue, 2, &lp), 0) << "buffer too small";
    EXPECT_EQ(GetObjectType(blue), OBJ_PEN);
    DeleteObject(blue);
}

TEST(Shapes, EllipsePolygonAndGradient) {
    Canvas c(40, 40);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(c.dc(), red);
    Ellipse(c.dc(), 0, 0, 40, 40);
    EXPECT_EQ(c.Pixel(20, 20), kRed);
    EXPECT_EQ(c.Pixel(1, 1), kWhite);
    // (20, 0) is on the outline, drawn by the pen; (1, 1) is outside the circle.
    EXPECT_EQ(c.Pixel(20, 0), kBlack);
    c.Fill(kWhite);
    // A pentagram: the centre is inside with winding, outside with alternate.
    POINT star[] = {{20, 0}, {32, 38}, {1, 14}, {39, 14}, {8, 38}};
    // With no pen only the brush paints, so (20, 22) shows just the fill.
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    SetPolyFillMode(c.dc(), ALTERNATE);
    Polygon(c.dc(), star, 5);
    // Even-odd filling leaves the doubly enclosed centre out.
    EXPECT_EQ(c.Pixel(20, 22), kWhite);
    SetPolyFillMode(c.dc(), WINDING);
    Polygon(c.dc(), star, 5);
    EXPECT_EQ(c.Pixel(20, 22), kRed);
    SelectObject(c.dc(), old);
    DeleteObject(red);

    Canvas g(256, 4);
    TRIVERTEX v[2];
    v[0].x = 0, v[0].y = 0, v[0].Red = v[0].Green = v[0].Blue = 0;
    // Vertex colours are 16 bits per channel, so 0xFF00 is 255.
    v[1].x = 256, v[1].y = 4, v[1].Red = v[1].Green = v[1].Blue = 0xFF00;
    GRADIENT_RECT gr{0, 1};
    ASSERT_TRUE(GradientFill(g.dc(), v, 2, &gr, 1, GRADIENT_FILL_RECT_H));
    EXPECT_LE(GetRValue(g.Pixel(0, 1)), 2);
    EXPECT_GE(GetRValue(g.Pixel(255, 1)), 253);
    // A horizontal gradient never decreases from left to right.
    for (int x = 1; x < 256; ++x) EXPECT_GE(GetRValue(g.Pixel(x, 1)), GetRValue(g.Pixel(x - 1, 1)));
    // Vertex index 5 is past the two vertices given, so the fill fails.
    GRADIENT_RECT bad{0, 5};
    EXPECT_FALSE(GradientFill(g.dc(), v, 2, &bad, 1, GRADIENT_FILL_RECT_H));
}

TEST(Brushes, PatternAndHatchBrushesTile) {
    Canvas checker(2, 2, kWhite);
    SetPixel(checker.dc(), 0, 0, kRed);
    SetPixel(checker.dc(), 1, 1, kRed);
    HBRUSH pattern = CreatePatternBrush(checker.bitmap());
    Canvas c(6, 4);
    RECT r{0, 0, 6, 4};
    FillRect(c.dc(), &r, pattern);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(c.Pixel(x, y), (x + y) % 2 ? kWhite : kRed) << x << "," << y;
    DeleteObject(pattern);

    HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kBlue);
    Canvas h(8, 16);
    // A transparent background leaves the gaps between the hatch lines unpainted.
    SetBkMode(h.dc(), TRANSPARENT);
    RECT hr{0, 0, 8, 16};
    FillRect(h.dc(), &hr, hatch);
    // 16 rows hold two hatch lines of 8 pixels each.
    EXPECT_EQ(h.Count(kBlue), 16) << "one line in every eight rows";
    // Within the first eight rows the line falls on the first row or the last.
    EXPECT_EQ(h.Count(kBlue, RECT{0, 0, 8, 1}) + h.Count(kBlue, RECT{0, 7, 8, 8}), 8);
    DeleteObject(hatch);
}

TEST(Pens, GeometricPensWithFlatEndsStopAtTheirPoints) {
    LOGBRUSH lb;
    lb.lbColor = kBlue;
    HPEN flat = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 5, lb);
    HPEN round = CreatePen(PS_SOLID, 5, kBlue);
    Canvas a(40, 20), b(40, 20);
    SelectObject(a.dc(), flat);
    SelectObject(b.dc(), round);
    for (HDC dc : {a.dc(), b.dc()}) {
        MoveToEx(dc, 10, 10, nullptr);
        LineTo(dc, 30, 10);
    }
    // With flat ends, 5 rows by 20 columns fill exactly from x 10 to 29.
    EXPECT_EQ(a.Count(kBlue, RECT{10, 0, 30, 20}), 20 * 5);
    EXPECT_EQ(a.Count(kBlue), 20 * 5) << "nothing past the ends";
    EXPECT_GT(b.Count(kBlue), 20 * 5) << "round ends reach past them";
    EXTLOGPEN info;
    ASSERT_GT(GetObject(flat, sizeof info, &info), 0);
    EXPECT_EQ(info.elpPenStyle & PS_ENDCAP_MASK, PS_ENDCAP_FLAT);
    // Both pens are deselected before they are deleted.
    SelectObject(a.dc(), GetStockObject(BLACK_PEN));
    SelectObject(b.dc(), GetStockObject(BLACK_PEN));
    DeleteObject(flat);
    DeleteObject(round);
}

TEST(Raster, OverlappingCopyWithinOneSurfaceScrolls) {
    Canvas c(10, 1);
    for (int x = 0; x < 10; ++x) SetPixel(c.dc(), x, 0, RGB(x * 20, 0, 0));
    // Source and destination overlap; the copy must read each pixel before it is overwritten, or
    // the first two values would repeat along the row.
    BitBlt(c.dc(), 2, 0, 8, 1, c.dc(), 0, 0, SRCCOPY);
    for (int x = 2; x < 10; ++x) EXPECT_EQ(c.Pixel(x, 0), RGB((x - 2) * 20, 0, 0)) << x;
    // Column 1 is left out of the copy and keeps its own value.
    EXPECT_EQ(c.Pixel(1, 0), RGB(20, 0, 0));
}
