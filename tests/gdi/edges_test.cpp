// Edges and frame controls, pixel by pixel on small bitmaps.
#include <gtest/gtest.h>

#include "gdi/canvas.h"
#include "platform/gdi/edges.h"
#include "platform/window/sysmetrics.h"

using namespace tv::win;
using gditest::Canvas;

namespace {
// Untouched canvas pixels are expected to read as this colour, so it marks places a call must not
// paint.
const COLORREF kWhite = RGB(255, 255, 255);
// Expectations go through GetSysColor, so they follow the current colour scheme rather than fixed
// RGB values.
COLORREF Sys(int i) { return GetSysColor(i); }
} // namespace

// Each case gives the system colour indices for the outer ring's top-left and bottom-right sides
// and for the inner ring's. On a 10 x 8 rectangle the outer ring is columns 0 and 9 and rows 0 and
// 7, and the inner ring lies one pixel further in.
TEST(DrawEdge, EachBorderKindPutsItsColoursOnBothRings) {
    struct Case {
        UINT edge;
        int outerTL, outerBR, innerTL, innerBR;
    };
    const Case cases[] = {
        {EDGE_RAISED, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW},
        {EDGE_SUNKEN, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
        {EDGE_ETCHED, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW},
        {EDGE_BUMP, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
    };
    for (const Case& k : cases) {
        Canvas c(10, 8);
        RECT r{0, 0, 10, 8};
        // The pixel checks mean nothing if drawing failed, so a failure stops this case here.
        ASSERT_TRUE(DrawEdge(c.dc(), &r, k.edge, BF_RECT));
        SCOPED_TRACE(k.edge);
        EXPECT_EQ(c.Pixel(0, 0), Sys(k.outerTL));
        EXPECT_EQ(c.Pixel(5, 0), Sys(k.outerTL));
        EXPECT_EQ(c.Pixel(0, 4), Sys(k.outerTL));
        EXPECT_EQ(c.Pixel(9, 7), Sys(k.outerBR));
        // Pixels (9,0) and (0,7) are each shared by one top-left side and one bottom-right side.
        EXPECT_EQ(c.Pixel(9, 0), Sys(k.outerBR)) << "the odd corners take the bottom-right colour";
        EXPECT_EQ(c.Pixel(0, 7), Sys(k.outerBR));
        EXPECT_EQ(c.Pixel(1, 1), Sys(k.innerTL));
        EXPECT_EQ(c.Pixel(8, 6), Sys(k.innerBR));
        // (5,4) lies inside both rings.
        EXPECT_EQ(c.Pixel(5, 4), kWhite) << "no middle without BF_MIDDLE";
        EXPECT_EQ(r.left, 0) << "no adjustment without BF_ADJUST";
    }
}

// BDR_SUNKENOUTER is a single ring, and only the left and top sides are asked for.
TEST(DrawEdge, SidesMiddleAndAdjust) {
    Canvas c(10, 10);
    RECT r{0, 0, 10, 10};
    DrawEdge(c.dc(), &r, BDR_SUNKENOUTER, BF_LEFT | BF_TOP | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(c.Pixel(0, 5), Sys(COLOR_3DSHADOW));
    EXPECT_EQ(c.Pixel(5, 0), Sys(COLOR_3DSHADOW));
    EXPECT_EQ(c.Pixel(9, 5), Sys(COLOR_3DFACE)) << "no right edge: the middle runs to the side";
    EXPECT_EQ(c.Pixel(5, 9), Sys(COLOR_3DFACE));
    // BF_ADJUST moves only the drawn sides inward, each by the ring's one-pixel width. Right and
    // bottom stay at 10.
    EXPECT_EQ(r.left, 1);
    EXPECT_EQ(r.top, 1);
    EXPECT_EQ(r.right, 10);
    EXPECT_EQ(r.bottom, 10);

    RECT r2{0, 0, 10, 10};
    // Two rings on all four sides move each side in by 2, so left goes 0 to 2 and right goes 10 to
    // 8.
    DrawEdge(c.dc(), &r2, EDGE_RAISED, BF_RECT | BF_ADJUST);
    EXPECT_EQ(r2.left, 2);
    EXPECT_EQ(r2.right, 8);

    Canvas flat(6, 6);
    RECT r3{0, 0, 6, 6};
    // With BF_FLAT, opposite corners share one colour instead of the raised light and dark pair.
    DrawEdge(flat.dc(), &r3, EDGE_RAISED, BF_RECT | BF_FLAT | BF_MIDDLE);
    EXPECT_EQ(flat.Pixel(0, 0), Sys(COLOR_3DSHADOW));
    EXPECT_EQ(flat.Pixel(5, 5), Sys(COLOR_3DSHADOW));
    // (2,2) is inside the two-pixel border, where BF_MIDDLE fills with the face colour.
    EXPECT_EQ(flat.Pixel(2, 2), Sys(COLOR_3DFACE));
}

// Each case gives the expected interior colour and the system colour index of the mark. RGB(1,2,3)
// is a background the drawing should never produce, so a zero count of it shows every pixel was
// painted.
TEST(DrawFrameControl, CheckBoxStates) {
    const COLORREF window = Sys(COLOR_WINDOW), face = Sys(COLOR_3DFACE);
    struct Case {
        UINT state;
        COLORREF inside;
        int markColour; // -1: no mark
    };
    const Case cases[] = {
        {DFCS_BUTTONCHECK, window, -1},
        {DFCS_BUTTONCHECK | DFCS_CHECKED, window, COLOR_WINDOWTEXT},
        {DFCS_BUTTON3STATE | DFCS_CHECKED, face, COLOR_GRAYTEXT},
        {DFCS_BUTTONCHECK | DFCS_INACTIVE, face, -1},
        {DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE, face, COLOR_GRAYTEXT},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.state);
        Canvas c(13, 13, RGB(1, 2, 3));
        RECT r{0, 0, 13, 13};
        ASSERT_TRUE(DrawFrameControl(c.dc(), &r, DFC_BUTTON, k.state));
        // The box's outer border is sunken: shadow on the top-left, highlight on the bottom-right.
        EXPECT_EQ(c.Pixel(0, 0), Sys(COLOR_3DSHADOW));
        EXPECT_EQ(c.Pixel(12, 12), Sys(COLOR_3DHIGHLIGHT));
        EXPECT_EQ(c.Pixel(2, 2), k.inside);
        EXPECT_EQ(c.Count(RGB(1, 2, 3)), 0) << "the box covers the rectangle";
        if (k.markColour < 0) {
            // The interior from 2 to 11 is 9 x 9 = 81 pixels, all of the inside colour when there
            // is no mark.
            EXPECT_EQ(c.Count(k.inside, RECT{2, 2, 11, 11}), 81);
        } else {
            EXPECT_EQ(c.Count(Sys(k.markColour), RECT{2, 2, 11, 11}), 21) << "a 7 x 3 tick";
        }
    }
}

TEST(DrawFrameControl, TheTickGrowsWithTheBox) {
    // A printed check box at 600 dpi is large; its tick is scaled with it.
    Canvas c(60, 60);
    RECT r{0, 0, 60, 60};
    DrawFrameControl(c.dc(), &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    // The two-pixel border on each side leaves size - 4 for the interior, split into 9 units. A
    // 13-pixel box gives 1 unit and the 21 pixels above. Here (60 - 4) / 9 = 6 in integer
    // division, so 21 * 36 = 756 mark pixels are expected.
    int unit = (60 - 4) / 9;
    EXPECT_EQ(c.Count(Sys(COLOR_WINDOWTEXT)), 21 * unit * unit);
}

TEST(DrawFrameControl, PushButtonsAndScrollArrows) {
    Canvas up(16, 16), pushed(16, 16), flat(16, 16);
    RECT r{0, 0, 16, 16};
    DrawFrameControl(up.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH);
    DrawFrameControl(pushed.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    DrawFrameControl(flat.dc(), &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT);
    // The bottom-right pixel tells the three apart: dark shadow when raised, highlight when pushed
    // in, and plain shadow when flat.
    EXPECT_EQ(up.Pixel(15, 15), Sys(COLOR_3DDKSHADOW));
    EXPECT_EQ(pushed.Pixel(15, 15), Sys(COLOR_3DHIGHLIGHT));
    EXPECT_EQ(flat.Pixel(15, 15), Sys(COLOR_3DSHADOW));
    EXPECT_EQ(up.Pixel(8, 8), Sys(COLOR_3DFACE));

    // Arrow rows: the widest row is at the base of the triangle.
    auto rows = [](const Canvas& c, COLORREF ink) {
        // Ink is counted row by row, and rows without ink are skipped. Front is then the topmost
        // inked row and back is the bottommost.
        std::vector<int> widths;
        for (int y = 0; y < c.height(); ++y) {
            int n = c.Count(ink, RECT{0, y, c.width(), y + 1});
            if (n) widths.push_back(n);
        }
        return widths;
    };
    COLORREF text = Sys(COLOR_BTNTEXT);
    // An up arrow has its one-pixel tip at the top, so its first row is narrower than its last.
    // The down and combo box arrows point the other way.
    for (UINT kind : {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLCOMBOBOX}) {
        Canvas c(17, 17);
        RECT a{0, 0, 17, 17};
        DrawFrameControl(c.dc(), &a, DFC_SCROLL, kind);
        std::vector<int> w = rows(c, text);
        ASSERT_GE(w.size(), 3u) << kind;
        if (kind == DFCS_SCROLLUP)
            EXPECT_LT(w.front(), w.back());
        else
            EXPECT_GT(w.front(), w.back());
        EXPECT_EQ(w.front() == 1 || w.back() == 1, true) << "the tip is one pixel";
    }
    // This reuses the 16 x 16 rectangle r on a 17 x 17 canvas. An inactive arrow must be drawn in
    // grey text with no button-text pixels, and more than a few grey pixels show a real glyph.
    Canvas inactive(17, 17);
    DrawFrameControl(inactive.dc(), &r, DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_INACTIVE);
    EXPECT_EQ(inactive.Count(text), 0);
    EXPECT_GT(inactive.Count(Sys(COLOR_GRAYTEXT)), 3);
}

// Each canvas is compared with every earlier one, so no two of the five caption kinds may render
// identically.
TEST(DrawFrameControl, CaptionButtonsDrawTheirGlyphs) {
    std::vector<std::vector<COLORREF>> seen;
    for (UINT kind : {DFCS_CAPTIONCLOSE, DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE, DFCS_CAPTIONHELP}) {
        Canvas c(18, 16);
        RECT r{0, 0, 18, 16};
        ASSERT_TRUE(DrawFrameControl(c.dc(), &r, DFC_CAPTION, kind));
        EXPECT_GT(c.Count(Sys(COLOR_BTNTEXT)), 2) << kind;
        for (const auto& other : seen) EXPECT_NE(other, c.Pixels()) << "each glyph differs";
        seen.push_back(c.Pixels());
    }
}
