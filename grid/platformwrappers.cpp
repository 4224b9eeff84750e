/*
 * Each wrapper hands its strings, rectangles and buffers to one platform or framework call and
 * converts between std::string, counts and the platform's types on the way. The text calls cut the
 * string to the caller's count first, so a negative count or one past the end draws the whole
 * text. The memory stream rounds the capacity it asks for up to a whole step.
 */
#include "grid/platformwrappers.h"

#include <algorithm>

#include "core/properties.h"
#include "core/resources.h"
#include "core/strutils.h"
#include "framework/data/dataset.h"
#include "framework/data/datasource.h"
#include "framework/ui/picture.h"
#include "platform/controls/edit.h"
#include "platform/controls/editmessages.h"
#include "platform/gdi/mapping.h"
#include "platform/picture/bitmap.h"
#include "platform/region.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/sysmetrics.h"

namespace tv {

// Rounds a new capacity up to the next multiple of the step. For example, HalfMemoryDelta 4096
// gives a step of 8192, so 10000 becomes 16384. A HalfMemoryDelta below 1 counts as 1, giving a
// step of 2.
std::int64_t TMemoryStreamEh::Realloc(std::int64_t newCapacity) {
    const std::int64_t step = 2 * static_cast<std::int64_t>(std::max(1, HalfMemoryDelta));
    // Zero and a capacity equal to the current size pass through unrounded.
    if (newCapacity > 0 && newCapacity != Size()) newCapacity = (newCapacity + step - 1) / step * step;
    return newCapacity;
}

void NotifyPersistentChanged(TObject*) {}

std::string PCharToStringEh(const char* p) { return p ? std::string(p) : std::string(); }

int CompareDataSetBookmarks(TDataSet* dataSet, const TBookmark& b1, const TBookmark& b2) {
    return dataSet->CompareBookmarks(b1, b2);
}

TDataSet* GetDataSourceProperty(TDataSet* dataSet, const TPropInfo* prop) {
    if (!dataSet || !prop) return nullptr;
    // An Exception thrown while reading the property also gives nullptr, just as a value that is
    // not a TDataSource does.
    try {
        auto* ds = dynamic_cast<TDataSource*>(prop->GetObject(dataSet));
        return ds ? ds->DataSet() : nullptr;
    } catch (const Exception&) {
        return nullptr;
    }
}

namespace {
// Keeps the first len characters. A negative len, or one at or past the text's length, keeps the
// whole text: "abcdef" with 3 gives "abc", and with -1 or 9 gives "abcdef".
std::string Cut(const std::string& text, int len) {
    if (len < 0 || static_cast<std::size_t>(len) >= text.size()) return text;
    return text.substr(0, static_cast<std::size_t>(len));
}
} // namespace

int PlatformDrawText(win::HDC dc, const std::string& text, int len, win::RECT* rect, win::UINT format) {
    return win::DrawText(dc, Cut(text, len), rect, format);
}

int PlatformDrawTextInRect(win::HDC dc, const std::string& text, int len, win::RECT* rect, win::UINT format,
                           const win::DRAWTEXTPARAMS& params) {
    // The call takes a non-const pointer to its parameters, so it works on this local copy.
    win::DRAWTEXTPARAMS copy = params;
    return win::DrawTextEx(dc, Cut(text, len), rect, format, &copy);
}

int PlatformDrawTextEx(win::HDC dc, const std::string& text, int len, win::RECT* rect, win::UINT format) {
    return win::DrawTextEx(dc, Cut(text, len), rect, format, nullptr);
}

bool PlatformExtTextOut(win::HDC dc, int x, int y, win::UINT options, const win::RECT* clip, const std::string& text,
                        int count) {
    return win::ExtTextOut(dc, x, y, options, clip, Cut(text, count)) != 0;
}

win::UINT PlatformOutlineTextMetrics(win::HDC dc, win::UINT size, win::OUTLINETEXTMETRIC* otm) {
    return win::GetOutlineTextMetrics(dc, size, otm);
}

win::LRESULT PlatformSendMessage(win::HWND wnd, win::UINT msg, win::WPARAM wParam, void* lParam) {
    return win::SendMessage(wnd, msg, wParam, reinterpret_cast<win::LPARAM>(lParam));
}

win::LRESULT PlatformSendStringMessage(win::HWND wnd, win::UINT msg, win::WPARAM wParam, const std::string& text) {
    // The pointer stays valid only while this call runs; SendMessage returns after the message is
    // handled, so the string outlives its use.
    return win::SendMessage(wnd, msg, wParam, reinterpret_cast<win::LPARAM>(text.c_str()));
}

std::string PlatformReceiveStringMessage(win::HWND wnd, win::UINT msg, win::WPARAM wParam) {
    std::vector<char> buffer(4096, 0);
    const std::uint16_t size = 4096;
    std::copy_n(reinterpret_cast<const char*>(&size), sizeof size, buffer.data());
    win::LRESULT n = win::SendMessage(wnd, msg, wParam, reinterpret_cast<win::LPARAM>(buffer.data()));
    // The returned length is clamped to 0..4096, so the copy never reads past the buffer: a result
    // of 5000 gives all 4096 bytes, and -1 gives an empty string.
    n = std::clamp<win::LRESULT>(n, 0, static_cast<win::LRESULT>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

bool PlatformSystemParameters(win::UINT action, win::UINT param, void* buffer, win::UINT flags) {
    return win::SystemParametersInfo(action, param, buffer, flags) != 0;
}

bool PlatformInvalidateRect(win::HWND wnd, const win::RECT* rect, bool erase) {
    return win::InvalidateRect(wnd, rect, erase) != 0;
}

bool PlatformValidateRect(win::HWND wnd, const win::RECT* rect) { return win::ValidateRect(wnd, rect) != 0; }

int PlatformScrollWindowEx(win::HWND wnd, int dx, int dy, const win::RECT* scroll, const win::RECT* clip,
                           win::HRGN update, win::UINT flags) {
    // Null is passed in place of the rectangle that would receive the update area.
    return win::ScrollWindowEx(wnd, dx, dy, scroll, clip, update, nullptr, flags);
}

void CopyRectValues(win::RECT& dest, const win::RECT& src) { dest = src; }

void CopyRectValues2(win::RECT& dest, int left, int top, int right, int bottom) { dest = {left, top, right, bottom}; }

bool PlatformLPtoDP(win::HDC dc, win::RECT& rect) {
    win::POINT pts[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    bool ok = win::LPtoDP(dc, pts, 2) != 0;
    // Both corners are mapped as two points, and the rectangle is written back whether or not the
    // mapping succeeded.
    rect = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
    return ok;
}

win::HRGN PlatformPolygonRegion(const std::vector<win::POINT>& points, int count, int fillMode) {
    // The count is clamped to 0..points.size(). A larger count uses every point and a negative one
    // uses none, and only that prefix is copied and passed.
    count = std::clamp(count, 0, static_cast<int>(points.size()));
    std::vector<win::POINT> copy(points.begin(), points.begin() + count);
    return win::CreatePolygonRgn(copy.data(), count, fillMode);
}

void PlatformGetEditSel(win::HWND wnd, int& start, int& end) {
    win::DWORD s = 0, e = 0;
    win::edit::GetSel(wnd, &s, &e);
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

std::string LocaleUpperCase(const std::string& s) { return AnsiUpperCase(s); }
std::string LocaleLowerCase(const std::string& s) { return AnsiLowerCase(s); }
int LocaleCompareStr(const std::string& a, const std::string& b) { return AnsiCompareStr(a, b); }
int LocaleCompareText(const std::string& a, const std::string& b) { return AnsiCompareText(a, b); }

bool LoadBitmapFromResource(TBitmap* bitmap, const std::string& name) {
    // The name with ".bmp" appended is tried before the bare name, and the first resource found is
    // loaded from its bytes.
    auto res = FindResource(name + ".bmp");
    if (!res) res = FindResource(name);
    if (!res) return false;
    bitmap->LoadFromBytes(std::string(*res));
    return true;
}

win::HBITMAP PlatformLoadBitmap(const std::string& name) {
    TBitmap b;
    // Returns null when no resource is found or the bitmap got no handle. Otherwise it copies the
    // handle, because the local TBitmap is destroyed on return.
    if (!LoadBitmapFromResource(&b, name) || !b.Handle()) return nullptr;
    return win::CopyBitmap(b.Handle());
}

void RedimVariantArray(Variant& v, int highBound) { VarArrayRedim(v, highBound); }

} // namespace tv
