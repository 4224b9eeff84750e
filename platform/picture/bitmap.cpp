/*
 * Holds a bitmap's pixels in two forms and copies between them only when needed. One form is a
 * Cairo image surface with top-down rows of premultiplied 32-bit pixels. The other is bottom-up
 * rows in bits_, either 24-bit triples or unpremultiplied 32-bit pixels, each row padded to a
 * multiple of four bytes. newer_ says which form holds the latest pixels: a call for reading syncs
 * the stale side and marks both the same, and a call for writing syncs first and then marks its
 * own side newer. blank_ lets a fresh black bitmap skip copying. The 24-bit row conversions use an
 * SSSE3 shuffle when the processor has it.
 */
#include "platform/picture/bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "core/exceptions.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/liveobjects.h"
#include "platform/picture/bitmapobject.h"

namespace tv::win {

namespace {

// memcpy reads a word at any byte offset, which pixel triples need.
std::uint32_t Load32(const BYTE* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void Store32(BYTE* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

} // namespace

BitmapObject::BitmapObject(int w, int h, int bitsPerPixel)
    : GdiObject(GdiKind::Bitmap), width(w), height(h), bpp(bitsPerPixel) {
    // Zero sizes are accepted and only negative ones are refused.
    if (w < 0 || h < 0) throw EInvalidGraphic("Invalid bitmap size " + std::to_string(w) + " x " + std::to_string(h));
    if (bpp != 24 && bpp != 32)
        throw EInvalidGraphic("Unsupported bitmap depth: " + std::to_string(bpp) + " bits per pixel");
    // The product is taken in size_t, so large sizes cannot overflow int before the check against
    // 2^28 pixels.
    if (std::size_t(w) * std::size_t(h) > std::size_t(1) << 28)
        throw EOutOfResources("Bitmap too large: " + std::to_string(w) + " x " + std::to_string(h));
    // For example, a width of 5 at 24 bits uses 15 bytes, and (15 + 3) & ~3 gives a stride of 16.
    stride = ((w * (bpp / 8)) + 3) & ~3;
    surface_ = cairo_image_surface_create(bpp == 32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
    if (!SurfaceUsable()) {
        // Larger than Cairo draws on: the rows alone.
        MakeBits(true);
        newer_ = Newer::Bits;
        return;
    }
    // Cairo's new surface is zeroed: black for 24 bits, whose fourth byte
    // nothing reads; 32 bits start opaque.
    if (bpp == 32) {
        BYTE* data = cairo_image_surface_get_data(surface_);
        const int sstride = cairo_image_surface_get_stride(surface_);
        for (int y = 0; y < h; ++y)
            std::fill_n(reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * sstride), w, 0xFF000000u);
        cairo_surface_mark_dirty(surface_);
    }
    newer_ = Newer::Surface;
    // A blank bitmap holds only the fresh black, so Bits and Copy can make it without reading the
    // surface.
    blank_ = true;
}

BitmapObject::BitmapObject(int w, int h, cairo_surface_t* surface)
    : GdiObject(GdiKind::Bitmap), width(w), height(h), bpp(24), surface_(surface) {
    stride = ((w * 3) + 3) & ~3;
    newer_ = Newer::Surface;
}

BitmapObject* BitmapObject::OverSurfaceRows(int w, int h, SurfaceRows rows) {
    // The address of this static key identifies the user data on each surface.
    static cairo_user_data_key_t owner;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(rows.get(), CAIRO_FORMAT_RGB24, w, h, BytesPerSurfaceRow(w));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw EOutOfResources("Bitmap too large: " + std::to_string(w) + " x " + std::to_string(h));
    }
    // The rows live as long as the surface, which a pattern may still hold.
    if (cairo_surface_set_user_data(s, &owner, rows.get(), std::free) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw EOutOfResources("Bitmap too large: " + std::to_string(w) + " x " + std::to_string(h));
    }
    rows.release();
    // Cairo did not write these rows, so it must be told they hold pixels.
    cairo_surface_mark_dirty(s);
    return new BitmapObject(w, h, s);
}

BitmapObject::~BitmapObject() { cairo_surface_destroy(surface_); }

// The bits are synced first so that no later writes are lost, and the surface then becomes the
// newer side.
cairo_surface_t* BitmapObject::SurfaceForWriting() {
    if (newer_ == Newer::Bits) SyncToSurface();
    newer_ = Newer::Surface;
    blank_ = false;
    return surface_;
}

// Reading leaves a newer surface marked as newer.
cairo_surface_t* BitmapObject::SurfaceForReading() {
    if (newer_ == Newer::Bits) {
        SyncToSurface();
        newer_ = Newer::Same;
    }
    return surface_;
}

BYTE* BitmapObject::Bits(bool writing) {
    // The rows are made only when first asked for.
    if (!bits_ && !Empty()) {
        // The same black as the surface without reading it, or rows the
        // surface is about to be copied into.
        MakeBits(blank_);
        if (blank_) newer_ = Newer::Same;
    }
    if (newer_ == Newer::Surface) {
        SyncToBits();
        newer_ = Newer::Same;
    }
    // After a write, the next surface access copies the rows back.
    if (writing) {
        newer_ = Newer::Bits;
        blank_ = false;
    }
    return bits_.get();
}

void BitmapObject::MakeBits(bool black) {
    const std::size_t size = std::size_t(stride) * std::size_t(height);
    // Zeroed rows are black at 24 bits. At 32 bits each pixel needs an opaque alpha, and those
    // rows have no padding.
    if (black && bpp == 24) {
        bits_.reset(new BYTE[size]());
        return;
    }
    bits_ = std::make_unique_for_overwrite<BYTE[]>(size);
    if (black) {
        for (std::size_t i = 0; i < size; i += 4) Store32(bits_.get() + i, 0xFF000000u);
        return;
    }
    // Only the rows' padding is left for the copy not to write.
    const int used = width * (bpp / 8);
    if (used < stride)
        for (int y = 0; y < height; ++y) std::memset(bits_.get() + std::size_t(y) * stride + used, 0, stride - used);
}

BitmapObject* BitmapObject::Copy() {
    auto* copy = new BitmapObject(width, height, bpp);
    // The new bitmap is already the same black.
    if (Empty() || blank_) return copy;
    // Bits(false) syncs the source if it needs to, and Bits(true) marks the copy's rows as newer.
    if (newer_ == Newer::Bits || !SurfaceUsable() || !copy->SurfaceUsable()) {
        std::memcpy(copy->Bits(true), Bits(false), std::size_t(stride) * std::size_t(height));
        return copy;
    }
    // The copy's surface has the same format and size, so its rows have the same stride and one
    // memcpy copies them all.
    cairo_surface_flush(surface_);
    const int sstride = cairo_image_surface_get_stride(surface_);
    std::memcpy(cairo_image_surface_get_data(copy->surface_), cairo_image_surface_get_data(surface_),
                std::size_t(sstride) * std::size_t(height));
    cairo_surface_mark_dirty(copy->surface_);
    copy->blank_ = false;
    return copy;
}

namespace {

// One row of blue-green-red triples into opaque pixels, four pixels from three words.
void TriplesToPixelsFrom(int x, const BYTE* src, std::uint32_t* dst, int width) {
    // The first pixel is a's low three bytes, the second is a's top byte with b's low two, the
    // third is b's top two with c's low byte, and the fourth is c's top three.
    for (; x + 4 <= width; x += 4, src += 12) {
        const std::uint32_t a = Load32(src), b = Load32(src + 4), c = Load32(src + 8);
        dst[x] = 0xFF000000u | (a & 0xFFFFFFu);
        dst[x + 1] = 0xFF000000u | (a >> 24) | ((b & 0xFFFFu) << 8);
        dst[x + 2] = 0xFF000000u | (b >> 16) | ((c & 0xFFu) << 16);
        dst[x + 3] = 0xFF000000u | (c >> 8);
    }
    // The leftover pixels go one at a time, with the first byte as blue.
    for (; x < width; ++x, src += 3)
        dst[x] = 0xFF000000u | (std::uint32_t(src[2]) << 16) | (std::uint32_t(src[1]) << 8) | src[0];
}

void PixelsToTriplesFrom(int x, const std::uint32_t* src, BYTE* dst, int width) {
    // Four pixels are three words; the last group of a row writes only its own bytes.
    for (; x + 4 <= width; x += 4, dst += 12) {
        const std::uint32_t p = src[x], q = src[x + 1], r = src[x + 2], t = src[x + 3];
        // This packs the pixels back the other way, dropping each pixel's top byte.
        Store32(dst, (p & 0xFFFFFFu) | (q << 24));
        Store32(dst + 4, ((q >> 8) & 0xFFFFu) | (r << 16));
        Store32(dst + 8, ((r >> 16) & 0xFFu) | (t << 8));
    }
    for (; x < width; ++x, dst += 3) {
        dst[0] = BYTE(src[x]);
        dst[1] = BYTE(src[x] >> 8);
        dst[2] = BYTE(src[x] >> 16);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// With SSSE3 one byte shuffle moves four pixels. A group reads (or writes) 16
// bytes for its 12, so it runs only while the row holds 16 more; the rest
// goes pixel group by group as above.
__attribute__((target("ssse3"))) void TriplesToPixelsSsse3(const BYTE* src, std::uint32_t* dst, int width) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    int x = 0;
    // A group at pixel x reads up to byte 3x + 16, which lies within the row's 3 × width bytes
    // when x + 6 ≤ width. For example, a width of 10 runs groups at 0 and 4, and the rest starts
    // at 8.
    for (; x + 6 <= width; x += 4, src += 12) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_or_si128(_mm_shuffle_epi8(v, spread), opaque));
    }
    TriplesToPixelsFrom(x, src, dst, width);
}

__attribute__((target("ssse3"))) void PixelsToTriplesSsse3(const std::uint32_t* src, BYTE* dst, int width) {
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    int x = 0;
    // The same bound keeps the 16-byte store inside the row of triples.
    for (; x + 6 <= width; x += 4, dst += 12) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_shuffle_epi8(v, pack));
    }
    PixelsToTriplesFrom(x, src, dst, width);
}

bool HasSsse3() {
    // The processor is asked once, and the answer is kept for every later call.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}
#endif

void TriplesToPixels(const BYTE* src, std::uint32_t* dst, int width) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasSsse3()) return TriplesToPixelsSsse3(src, dst, width);
#endif
    TriplesToPixelsFrom(0, src, dst, width);
}

void PixelsToTriples(const std::uint32_t* src, BYTE* dst, int width) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasSsse3()) return PixelsToTriplesSsse3(src, dst, width);
#endif
    PixelsToTriplesFrom(0, src, dst, width);
}

} // namespace

// Bottom-up rows become top-down surface rows.
void BitmapObject::SyncToSurface() {
    if (Empty()) return;
    cairo_surface_flush(surface_);
    BYTE* data = cairo_image_surface_get_data(surface_);
    int sstride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height; ++y) {
        const BYTE* src = bits_.get() + std::size_t(height - 1 - y) * stride;
        auto* dst = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * sstride);
        if (bpp == 24) {
            TriplesToPixels(src, dst, width);
        } else {
            for (int x = 0; x < width; ++x, src += 4) {
                std::uint32_t a = src[3];
                if (a == 255) {
                    dst[x] = Load32(src);
                    continue;
                }
                // Premultiplying with rounding: alpha 128 and a channel of 255 give (32640 + 127)
                // / 255 = 128.
                auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
                dst[x] = (a << 24) | (pm(src[2]) << 16) | (pm(src[1]) << 8) | pm(src[0]);
            }
        }
    }
    cairo_surface_mark_dirty(surface_);
}

void BitmapObject::SyncToBits() {
    if (Empty()) return;
    cairo_surface_flush(surface_);
    const BYTE* data = cairo_image_surface_get_data(surface_);
    int sstride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height; ++y) {
        BYTE* dst = bits_.get() + std::size_t(height - 1 - y) * stride;
        auto* src = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * sstride);
        if (bpp == 24) {
            PixelsToTriples(src, dst, width);
        } else {
            for (int x = 0; x < width; ++x, dst += 4) {
                std::uint32_t p = src[x], a = p >> 24;
                if (a == 255) {
                    Store32(dst, p);
                    continue;
                }
                // Unpremultiplying with rounding, capped at 255; alpha 0 gives black. For example,
                // alpha 128 and 64 give (16320 + 64) / 128 = 128.
                auto um = [a](std::uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
                dst[0] = BYTE(um(p & 0xFF));
                dst[1] = BYTE(um((p >> 8) & 0xFF));
                dst[2] = BYTE(um((p >> 16) & 0xFF));
                dst[3] = BYTE(a);
            }
        }
    }
}

static BitmapObject* Bmp(HBITMAP bmp) {
    // A handle that is not live throws here, whereas the size getters below return 0 for it.
    if (!LiveObject(bmp)) throw EInvalidGraphic("No bitmap");
    return static_cast<BitmapObject*>(bmp);
}

HBITMAP CreateDIBitmap(int width, int height, int bitsPerPixel) {
    return new BitmapObject(width, height, bitsPerPixel);
}

// The device context is ignored, and a 32-bit bitmap is always made.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) { return new BitmapObject(width, height, 32); }

HBITMAP CopyBitmap(HBITMAP bmp) { return Bmp(bmp)->Copy(); }

int BitmapWidth(HBITMAP bmp) { return LiveObject(bmp) ? bmp->width : 0; }
int BitmapHeight(HBITMAP bmp) { return LiveObject(bmp) ? bmp->height : 0; }
int BitmapBitsPerPixel(HBITMAP bmp) { return LiveObject(bmp) ? bmp->bpp : 0; }
int BytesPerRow(HBITMAP bmp) { return Bmp(bmp)->stride; }

BYTE* ScanLine(HBITMAP bmp, int y) {
    BitmapObject* b = Bmp(bmp);
    // An out-of-range row throws instead of returning a pointer.
    if (y < 0 || y >= b->height) throw EInvalidGraphic("Scan line index out of range");
    return b->Row(y, true);
}

} // namespace tv::win
