/*
 * Builds the pixel fixtures the drawing tests check against. A Canvas owns a bitmap selected into
 * a memory device context and reads pixels straight from the bitmap's scan lines, so a test draws
 * through dc() and then checks Pixel, Count or Pixels. StripedSurface and SurfacePixels do the
 * same for Cairo image surfaces, writing and reading 32-bit words row by row across the stride.
 * The PNG and JPEG writers, the file helpers and Run let tests make picture files and pass them to
 * outside programs. A global test environment brings the desktop up before the first test.
 */
#include "gdi/canvas.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <jpeglib.h>
#include <png.h>
#include <stdexcept>

namespace gditest {

// Each word is opaque alpha with red from x*3, green from y*6 and blue from (x+y)*2; for x=1, y=2
// that gives 0xFF030C06.
cairo_surface_t* StripedSurface(cairo_format_t format, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(format, width, height);
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s));
    // The stride is in bytes and may be wider than width*4, so rows are indexed in 32-bit words by
    // stride/4 rather than by width.
    const int stride = cairo_image_surface_get_stride(s) / 4;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            data[y * stride + x] =
                0xFF000000u | std::uint32_t(x * 3) << 16 | std::uint32_t(y * 6) << 8 | std::uint32_t((x + y) * 2);
    // Tells Cairo the data was written directly, so later drawing on the surface starts from these
    // pixels.
    cairo_surface_mark_dirty(s);
    return s;
}

std::vector<std::uint32_t> SurfacePixels(cairo_surface_t* s) {
    // Flushes first so drawing Cairo still holds is in the data before it is read; the padding at
    // the end of each row is dropped.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s));
    const int stride = cairo_image_surface_get_stride(s) / 4;
    std::vector<std::uint32_t> out;
    for (int y = 0; y < h; ++y) out.insert(out.end(), data + y * stride, data + y * stride + w);
    return out;
}

Canvas::Canvas(int width, int height, COLORREF fill, int bpp) : width_(width), height_(height) {
    bmp_ = CreateDIBitmap(width, height, bpp);
    dc_ = CreateCompatibleDC(nullptr);
    old_ = SelectObject(dc_, bmp_);
    Fill(fill);
}

// Puts the original object back before deleting the DC and the bitmap, so the bitmap is no longer
// selected into the DC when it is deleted.
Canvas::~Canvas() {
    SelectObject(dc_, old_);
    DeleteDC(dc_);
    DeleteObject(bmp_);
}

COLORREF Canvas::Pixel(int x, int y) const {
    // Bytes are stored blue, green, red, and the step per pixel comes from the bitmap's depth; x
    // and y must lie inside the bitmap.
    const BYTE* p = ScanLine(bmp_, y) + std::size_t(x) * (BitmapBitsPerPixel(bmp_) / 8);
    return RGB(p[2], p[1], p[0]);
}

int Canvas::Alpha(int x, int y) const {
    // Bitmaps without a fourth byte per pixel read as fully opaque.
    if (BitmapBitsPerPixel(bmp_) != 32) return 255;
    return ScanLine(bmp_, y)[std::size_t(x) * 4 + 3];
}

std::vector<COLORREF> Canvas::Pixels() const {
    std::vector<COLORREF> out;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(Pixel(x, y));
    return out;
}

// The rectangle is half-open: right and bottom are excluded, so RECT{0,0,2,2} checks four pixels.
int Canvas::Count(COLORREF c, RECT r) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (Pixel(x, y) == c) ++n;
    return n;
}

void Canvas::Fill(COLORREF c) {
    int bytes = BitmapBitsPerPixel(bmp_) / 8;
    for (int y = 0; y < height_; ++y) {
        BYTE* p = ScanLine(bmp_, y);
        for (int x = 0; x < width_; ++x, p += bytes) {
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
            // 32-bit bitmaps also get opaque alpha, which Alpha then reads as 255.
            if (bytes == 4) p[3] = 255;
        }
    }
}

void WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means rows are packed tight at width*4 bytes; on failure, the library's
    // message goes into the exception.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("png write failed: ") + image.message);
}

void WriteJpeg(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb, int quality,
               bool progressive) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = 3;
    // The component count and colour space are set before jpeg_set_defaults, which picks its
    // defaults from them.
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        // Rows are packed tight at width*3 bytes and written one scan line per call.
        JSAMPROW row = const_cast<unsigned char*>(rgb.data()) + std::size_t(c.next_scanline) * width * 3;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    // A file that cannot be opened yields an empty vector.
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string Run(const std::string& command, int* exitCode) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    // The exit code is taken from pclose's wait status with WEXITSTATUS; if popen fails, an empty
    // string is returned and exitCode is left untouched.
    int rc = ::pclose(p);
    if (exitCode) *exitCode = WEXITSTATUS(rc);
    return out;
}

} // namespace gditest

#include <gtest/gtest.h>

#include "platform/window/sysmetrics.h"

namespace {
// The system colour table is filled when the desktop comes up; asking for a
// metric brings it up before any test draws an edge.
class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override { tv::win::GetSystemMetrics(tv::win::SM_CXSCREEN); }
};
// Registered during static initialisation, so gtest runs SetUp before the first test; gtest takes
// ownership of the environment.
const auto* g_desktop = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);
} // namespace
