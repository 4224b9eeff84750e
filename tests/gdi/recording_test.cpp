/*
 * Checks a device context that paints onto a cairo image surface and also logs each top-level GDI
 * call made on it. Each entry is a RecordedCall: Line() gives the call's name and arguments, and
 * its objects field lists what was selected at that moment. The tests create the DC with
 * CreateRecordingDC, make ordinary drawing, state, clip and mapping calls, then read the log with
 * GetRecordedCalls and compare each line exactly or by its start. Calls made inside other calls,
 * such as DrawEdge's own drawing, add no entries, and neither does the ClipCoveredBy query.
 * ClearRecordedCalls empties the log.
 */
#include <gtest/gtest.h>

#include "platform/gdi/clipping.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/edges.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/recordingdc.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"

using namespace tv::win;

TEST(RecordingDC, LogsEachOuterCallWithItsArgumentsAndCurrentObjects) {
    HDC dc = CreateRecordingDC(120, 40);
    // The pen is selected before the lines are drawn so that the LineTo entry can show it among
    // its current objects.
    HPEN pen = CreatePen(PS_DOT, 1, RGB(255, 0, 0));
    SelectObject(dc, pen);
    MoveToEx(dc, 1, 2, nullptr);
    LineTo(dc, 50, 2);
    RECT r{0, 10, 80, 30};
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
    DrawText(dc, "Total", &r, DT_RIGHT | DT_SINGLELINE);
    const std::vector<RecordedCall>& calls = GetRecordedCalls(dc);
    // Five entries, not more, because whatever DrawEdge draws internally to build its edge is left
    // out of the log.
    ASSERT_EQ(calls.size(), 5u) << "inner calls of DrawEdge are not logged";
    EXPECT_EQ(calls[0].Line(), "SelectObject(pen dot 1 #FF0000)");
    EXPECT_EQ(calls[1].Line(), "MoveToEx(1, 2)");
    EXPECT_EQ(calls[2].Line(), "LineTo(50, 2)");
    EXPECT_NE(calls[2].objects.find("pen dot 1 #FF0000"), std::string::npos) << calls[2].objects;
    // Edge and border flags are printed as one hexadecimal number each, not by name.
    EXPECT_EQ(calls[3].Line(), "DrawEdge({0, 10, 80, 30}, 0xA, 0x80F)");
    // DrawText is logged under the name DrawTextEx, with its format flags printed as a single
    // hexadecimal number.
    EXPECT_EQ(calls[4].Line(), "DrawTextEx(\"Total\", {0, 10, 80, 30}, 0x22)");
    // No font was selected on this DC, yet the DrawText entry names one, so a new recording DC
    // starts with a default font already selected.
    EXPECT_NE(calls[4].objects.find("font \"MS Sans Serif\" -11"), std::string::npos) << calls[4].objects;

    // It draws as well.
    cairo_surface_t* s = GetRecordingSurface(dc);
    // The flush makes any pending cairo drawing reach the image data before that memory is read
    // directly.
    cairo_surface_flush(s);
    // Row 2 starts at 2 times the stride in bytes; index 1 of that row read as 32-bit words is
    // column 1, the first pixel of the dotted line that MoveToEx started at (1, 2).
    auto px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                     2 * cairo_image_surface_get_stride(s))[1];
    // The mask drops the alpha byte; cairo's 32-bit pixels keep red in bits 16 to 23, so pure red
    // compares as 0xFF0000.
    EXPECT_EQ(px & 0xFFFFFF, 0xFF0000u);
    ClearRecordedCalls(dc);
    EXPECT_TRUE(GetRecordedCalls(dc).empty());
    // The stock pen is selected back first so that the custom pen is not deleted while the DC
    // still holds it.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    DeleteDC(dc);
}

// The calls every control's painting makes describe themselves only when
// recorded; recorded, each still gives its arguments.
TEST(RecordingDC, LogsTheCallsOfEveryPaintWithTheirArguments) {
    HDC dc = CreateRecordingDC(120, 40);
    RECT r{2, 3, 40, 20};
    // COLOR_BTNFACE + 1 cast to a brush is the Win32 form of a system-colour brush; its entry
    // below is matched only up to "sys #", so the colour itself goes unchecked.
    HBRUSH face = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(255, 0, 16));
    // Background and map modes are logged as plain numbers rather than names.
    SetBkMode(dc, TRANSPARENT);
    IntersectClipRect(dc, 0, 0, 100, 30);
    FillRect(dc, &r, face);
    FillRect(dc, &r, green);
    TextOut(dc, 4, 5, "Pan");
    ExtTextOut(dc, 6, 7, ETO_OPAQUE, &r, "Leche");
    const std::vector<RecordedCall>& calls = GetRecordedCalls(dc);
    const std::vector<std::string> want = {"SetTextColor(#010203)",
                                           "SetBkColor(#FF0010)",
                                           "SetBkMode(1)",
                                           "IntersectClipRect(0, 0, 100, 30)",
                                           "FillRect({2, 3, 40, 20}, sys #",
                                           "FillRect({2, 3, 40, 20}, brush solid #008000)",
                                           "TextOut(4, 5, \"Pan\")",
                                           "ExtTextOut(6, 7, 0x2, {2, 3, 40, 20}, \"Leche\")"};
    ASSERT_EQ(calls.size(), want.size());
    // rfind(want[i], 0) == 0 holds only when the line starts with the expected text, so trailing
    // parts such as a system colour or a point list need not be written out.
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(calls[i].Line().rfind(want[i], 0), 0u) << calls[i].Line();
    DeleteDC(dc);
    DeleteObject(green);
}

// The shapes, states and mappings describe themselves only when recorded too.
TEST(RecordingDC, LogsShapesStatesAndMappingsWithTheirArguments) {
    HDC dc = CreateRecordingDC(120, 40);
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    const RECT r{1, 2, 30, 20};
    const POINT line[] = {{0, 0}, {5, 5}, {9, 1}};
    SaveDC(dc);
    SetViewportOrgEx(dc, 3, 4, nullptr);
    MoveToEx(dc, 1, 2, nullptr);
    LineTo(dc, 10, 12);
    // Only the name and opening parenthesis are expected, leaving the printed form of the point
    // list open.
    Polyline(dc, line, 3);
    Rectangle(dc, 2, 3, 8, 9);
    FrameRect(dc, &r, green);
    ExcludeClipRect(dc, 5, 6, 7, 8);
    OffsetClipRgn(dc, 2, 1);
    // The relative argument -1 is logged as given, not turned into a saved-state number.
    RestoreDC(dc, -1);
    SetMapMode(dc, MM_ANISOTROPIC);
    const std::vector<RecordedCall>& calls = GetRecordedCalls(dc);
    const std::vector<std::string> want = {"SaveDC()",
                                           "SetViewportOrgEx(3, 4)",
                                           "MoveToEx(1, 2)",
                                           "LineTo(10, 12)",
                                           "Polyline(",
                                           "Rectangle(2, 3, 8, 9)",
                                           "FrameRect({1, 2, 30, 20})",
                                           "ExcludeClipRect(5, 6, 7, 8)",
                                           "OffsetClipRgn(2, 1)",
                                           "RestoreDC(-1)",
                                           "SetMapMode(8)"};
    ASSERT_EQ(calls.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(calls[i].Line().rfind(want[i], 0), 0u) << calls[i].Line();
    DeleteDC(dc);
    DeleteObject(green);
}

// A recording is to be given the clip calls themselves: asked whether
// rectangles cover it, it answers no, and it records nothing for the asking.
TEST(RecordingDC, IsNeverCoveredWithoutTheCallsThatWouldSaySo) {
    HDC dc = CreateRecordingDC(120, 40);
    IntersectClipRect(dc, 0, 0, 50, 20);
    // The rectangle contains the whole 120 by 40 surface and the clip is only 50 by 20, yet the
    // answer is false; the size check below shows the query added no entry.
    EXPECT_FALSE(ClipCoveredBy(dc, {RECT{-10, -10, 200, 200}}));
    ASSERT_EQ(GetRecordedCalls(dc).size(), 1u);
    EXPECT_EQ(GetRecordedCalls(dc)[0].Line(), "IntersectClipRect(0, 0, 50, 20)");
    DeleteDC(dc);
}
