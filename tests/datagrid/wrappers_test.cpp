// The thin wrappers under the grid: the memory stream's growth, the drawing
// parameters left alone, texts through messages, locale comparison and
// bookmark order.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

#include "framework/data/clientdataset.h"
#include "framework/data/field.h"
#include "grid/platformwrappers.h"
#include "platform/gdi/gdi.h"
#include "platform/window/defwindowproc.h"
#include "platform/window/window.h"
#include "support/headless_ui.h"

namespace tvtest {

using namespace tv;

// The cases expect the capacity to be rounded up to a whole number of 8192-byte steps, never below
// one step for a non-empty write. For example, 8193 bytes need two steps (16384) and 20000 bytes
// need three (3 x 8192 = 24576).
TEST(MemoryStreamEh, GrowsInStepsOfTwiceTheHalfDelta) {
    struct Case {
        int written, capacity;
    } cases[] = {{1, 8192}, {8192, 8192}, {8193, 16384}, {20000, 24576}};
    for (const Case& c : cases) {
        TMemoryStreamEh s;
        std::string bytes(static_cast<std::size_t>(c.written), 'x');
        s.Write(bytes.data(), c.written);
        EXPECT_EQ(s.Capacity(), c.capacity) << c.written;
        EXPECT_EQ(s.Size(), c.written);
    }
    TMemoryStreamEh big;
    // A step is twice HalfMemoryDelta, so with 32768 a single byte already reserves 65536.
    big.HalfMemoryDelta = 32768;
    big.Write("a", 1);
    EXPECT_EQ(big.Capacity(), 65536);
    // Clear gives back the whole buffer instead of keeping the reserved capacity.
    big.Clear();
    EXPECT_EQ(big.Capacity(), 0);
}

TEST(PlatformWrappers, DrawTextInRectLeavesTheCallersParameters) {
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::DRAWTEXTPARAMS params;
    params.iLeftMargin = 3;
    win::RECT r{0, 0, 200, 50};
    // The wrapper is expected to draw with a copy of the parameters. The caller's struct keeps the
    // margin of 3, and its uiLengthDrawn, which a draw-text call fills in, stays 0.
    int h = PlatformDrawTextInRect(dc, "Hola mundo", -1, &r, 0, params);
    EXPECT_GT(h, 0);
    EXPECT_EQ(params.uiLengthDrawn, 0u);
    EXPECT_EQ(params.iLeftMargin, 3);
    win::DeleteDC(dc);
}

// A window that takes a text and gives it back as a text-returning control
// does: into the caller's buffer, as long as the buffer's first word allows.
TEST(PlatformWrappers, TextsGoThroughMessagesBothWays) {
    // The returned value is held for the whole test so that the headless UI stays up while the
    // window below exists.
    auto clock = StartHeadlessUI();
    constexpr win::UINT kTake = win::WM_USER + 1, kGive = win::WM_USER + 2;
    std::string held;
    // Set by the window procedure from the first two bytes of the receiving buffer. It shows how
    // much room PlatformReceiveStringMessage offered.
    std::uint16_t room = 0;
    win::WNDCLASS wc;
    wc.lpszClassName = "TextoPorMensajes";
    // On kTake it copies the caller's C string and returns 1. On kGive it reads the allowed size
    // from the buffer's first word and copies at most that many bytes, with no terminator,
    // returning the count. Every other message goes to DefWindowProc.
    wc.lpfnWndProc = [&](win::HWND h, win::UINT m, win::WPARAM wp, win::LPARAM lp) -> win::LRESULT {
        if (m == kTake) held = reinterpret_cast<const char*>(lp);
        if (m != kGive) return m == kTake ? 1 : win::DefWindowProc(h, m, wp, lp);
        char* buffer = reinterpret_cast<char*>(lp);
        std::memcpy(&room, buffer, sizeof room);
        const std::size_t n = std::min<std::size_t>(held.size(), room);
        std::memcpy(buffer, held.data(), n);
        return win::LRESULT(n);
    };
    ASSERT_TRUE(win::RegisterClass(wc));
    win::HWND w = win::CreateWindowEx(0, "TextoPorMensajes", "", win::WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    ASSERT_TRUE(w);
    EXPECT_EQ(PlatformSendStringMessage(w, kTake, 0, "Peña ½"), 1);
    // The text with non-ASCII letters must come back byte for byte, so the receiving side has to
    // build its string from the returned count.
    EXPECT_EQ(PlatformReceiveStringMessage(w, kGive, 0), "Peña ½");
    EXPECT_EQ(room, 4096);
    // 5000 characters exceed the 4096 bytes of room, so only the first 4096 come back.
    std::string big(5000, 'x');
    PlatformSendMessage(w, kTake, 0, const_cast<char*>(big.c_str()));
    EXPECT_EQ(PlatformReceiveStringMessage(w, kGive, 0), std::string(4096, 'x'));
    win::DestroyWindow(w);
    win::UnregisterClass("TextoPorMensajes");
}

TEST(PlatformWrappers, LocaleComparisonAndCase) {
    // LocaleCompareText ignores case and LocaleCompareStr does not, accented capitals included.
    EXPECT_EQ(LocaleCompareText("ÁRBOL", "árbol"), 0);
    EXPECT_NE(LocaleCompareStr("ÁRBOL", "árbol"), 0);
    EXPECT_LT(LocaleCompareStr("abc", "abd"), 0);
    EXPECT_EQ(LocaleUpperCase("ñandú"), "ÑANDÚ");
    EXPECT_EQ(LocaleLowerCase("CAÑA"), "caña");
    EXPECT_EQ(IdentityInt(-7), -7);
    win::RECT r{1, 2, 3, 4};
    // Only right is checked, as a sign that the rectangle was zeroed.
    ClearRect(r);
    EXPECT_EQ(r.right, 0);
}

TEST(PlatformWrappers, BookmarksCompareInDatasetOrder) {
    TClientDataSet ds;
    ds.FieldDefs().Add("N", ftInteger);
    ds.CreateDataSet();
    for (int i = 1; i <= 3; ++i) {
        ds.Append();
        ds.FieldByName("N")->SetAsInteger(i);
        ds.Post();
    }
    ds.First();
    TBookmark first = ds.Bookmark();
    ds.Last();
    TBookmark last = ds.Bookmark();
    // The sign follows record order: the first record's bookmark sorts before the last's, and a
    // bookmark equals itself.
    EXPECT_LT(CompareDataSetBookmarks(&ds, first, last), 0);
    EXPECT_GT(CompareDataSetBookmarks(&ds, last, first), 0);
    EXPECT_EQ(CompareDataSetBookmarks(&ds, last, last), 0);
}

} // namespace tvtest
