// The bare side of the start-up benchmark: the least an SDL2, Cairo, Pango and
// libpng program does to show the station's first picture (its main window
// with the login dialog over it) in a window of the same title and size. The
// geometry is the station's, written out here; the texts are laid out with
// Pango in the fonts the station resolves, with its font options; the
// pictures are decoded from the same stored definitions the station embeds.
//   bench_barelogin DEMO             shows the window until SIGTERM
//   bench_barelogin DEMO --png FILE  writes the picture to FILE instead
//   bench_barelogin DEMO --type      shows it and takes digits and Backspace
//                                    typed into the user's field (typing_bench)
// DEMO is the application folder: the first line of its SERVIDORES.cfg is the
// server the dialog shows.
#include <SDL.h>
#include <algorithm>
#include <cairo.h>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <initializer_list>
#include <pango/pangocairo.h>
#include <png.h>
#include <string>
#include <string_view>
#include <strings.h>
#include <thread>
#include <utility>
#include <vector>

// The stored definitions of the main window and the login, as the station embeds them.
asm(".section .rodata\n.balign 16\n"
    "principal_dfm: .incbin \"" BARE_FORMS "/Tfprincipal.dfm\"\n.byte 0\n"
    "acceso_dfm: .incbin \"" BARE_FORMS "/Tfacceso.dfm\"\n.byte 0\n.previous\n");
extern "C" const char principal_dfm[], acceso_dfm[];

namespace {

constexpr const char* kTitle = "POS - Tallyvo 2009";
constexpr int kWidth = 1024, kHeight = 768;

using Rgb = unsigned;
constexpr Rgb kFace = 0xd4d0c8, kShadow = 0x808080, kDark = 0x404040, kWhite = 0xffffff, kBlack = 0x000000;
constexpr Rgb kLight = kFace, kGray = 0x808080;

void Colour(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, (c >> 16 & 0xff) / 255.0, (c >> 8 & 0xff) / 255.0, (c & 0xff) / 255.0);
}

void Fill(cairo_t* cr, int l, int t, int r, int b, Rgb c) {
    if (r <= l || b <= t) return;
    Colour(cr, c);
    cairo_rectangle(cr, l, t, r - l, b - t);
    cairo_fill(cr);
}

struct Box {
    int l, t, r, b;
    Box Inset(int n) const { return {l + n, t + n, r - n, b - n}; }
};

// A one-pixel ring: top and left in one colour, bottom and right in another.
void Ring(cairo_t* cr, Box x, Rgb topLeft, Rgb bottomRight) {
    Fill(cr, x.l, x.t, x.r - 1, x.t + 1, topLeft);
    Fill(cr, x.l, x.t, x.l + 1, x.b - 1, topLeft);
    Fill(cr, x.l, x.b - 1, x.r, x.b, bottomRight);
    Fill(cr, x.r - 1, x.t, x.r, x.b, bottomRight);
}

void Raised(cairo_t* cr, Box x, bool soft = false) {
    Ring(cr, x, soft ? kWhite : kLight, kDark);
    Ring(cr, x.Inset(1), soft ? kLight : kWhite, kShadow);
}

void Sunken(cairo_t* cr, Box x) {
    Ring(cr, x, kShadow, kWhite);
    Ring(cr, x.Inset(1), kDark, kLight);
}

// A caption's band, from one colour at its left to another at its right.
void Gradient(cairo_t* cr, Box x, Rgb from, Rgb to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x.l, 0, x.r, 0);
    for (const auto& [at, c] : {std::pair{0.0, from}, std::pair{1.0, to}})
        cairo_pattern_add_color_stop_rgb(p, at, (c >> 16 & 0xff) / 255.0, (c >> 8 & 0xff) / 255.0, (c & 0xff) / 255.0);
    cairo_rectangle(cr, x.l, x.t, x.r - x.l, x.b - x.t);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

enum class Glyph { Close, Restore, Min };

// A caption button: its raised face and its black glyph.
void CaptionButton(cairo_t* cr, Box x, Glyph g) {
    Fill(cr, x.l, x.t, x.r, x.b, kFace);
    Raised(cr, x, true);
    const Box in = x.Inset(2);
    const int w = in.r - in.l, h = in.b - in.t;
    const int n = std::max(3, std::min(w, h) / 2 & ~1);
    const Rgb c = kBlack;
    const int gx = in.l + (w - n) / 2, gy = in.t + (h - n) / 2;
    switch (g) {
    case Glyph::Close:
        for (int i = 0; i < n; ++i) {
            Fill(cr, gx + i, gy + i, gx + i + 2, gy + i + 1, c);
            Fill(cr, gx + n - 1 - i, gy + i, gx + n + 1 - i, gy + i + 1, c);
        }
        break;
    case Glyph::Min: Fill(cr, gx + 1, gy + n - 2, gx + n - 1, gy + n, c); break;
    case Glyph::Restore: {
        const int m = n * 2 / 3;
        auto frame = [&](int bx, int by) {
            Fill(cr, bx, by, bx + m, by + 2, c);
            Fill(cr, bx, by, bx + 1, by + m, c);
            Fill(cr, bx + m - 1, by, bx + m, by + m, c);
            Fill(cr, bx, by + m - 1, bx + m, by + m, c);
        };
        frame(gx + n - m, gy);
        Fill(cr, gx, gy + n - m, gx + m, gy + n, kFace);
        frame(gx, gy + n - m);
        break;
    }
    }
}

// Texts: Pango over fontconfig at 96 dots an inch, unhinted, glyphs at their
// exact advances, drawn with grey antialiasing; a font's ascent and height are
// its metrics rounded to whole pixels, and a line's baseline lies at its top
// plus the ascent.
struct Font {
    PangoFontDescription* desc = nullptr;
    int ascent = 0, height = 0;
};

struct Texts {
    PangoContext* context = nullptr;
    Font ui, uiBold, form;

    Texts() {
        FcConfig* config = FcConfigCreate();
        if (config && FcConfigParseAndLoad(config, nullptr, FcTrue) && FcConfigBuildFonts(config))
            FcConfigSetCurrent(config);
        PangoFontMap* map = pango_cairo_font_map_new();
        context = pango_font_map_create_context(map);
        g_object_unref(map);
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(context, opts);
        cairo_font_options_destroy(opts);
        pango_cairo_context_set_resolution(context, 96);
        pango_context_set_round_glyph_positions(context, FALSE);
        // The desktop's own texts are in "Sans", the forms' in "MS Sans Serif".
        const std::string sans = Resolve({}), forms = Resolve({"Liberation Sans", "DejaVu Sans", "MS Sans Serif"});
        ui = Make(sans.c_str(), PANGO_WEIGHT_NORMAL, 11);
        uiBold = Make(sans.c_str(), PANGO_WEIGHT_BOLD, 11);
        form = Make(forms.c_str(), PANGO_WEIGHT_NORMAL, 11);
    }

    // The first of the families fontconfig has under that very name, else
    // its default sans-serif family.
    static std::string Resolve(std::initializer_list<const char*> families) {
        auto match = [](const char* name) {
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(""));
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
            FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result;
            FcPattern* found = FcFontMatch(nullptr, pattern, &result);
            FcChar8* family = nullptr;
            std::string got;
            if (found && FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch)
                got = reinterpret_cast<const char*>(family);
            if (found) FcPatternDestroy(found);
            FcPatternDestroy(pattern);
            return got;
        };
        for (const char* f : families)
            if (const std::string got = match(f); !strcasecmp(got.c_str(), f)) return got;
        const std::string got = match("sans-serif");
        return got.empty() ? "Sans" : got;
    }

    Font Make(const char* family, PangoWeight weight, double em) {
        Font f;
        f.desc = pango_font_description_new();
        pango_font_description_set_family(f.desc, family);
        pango_font_description_set_weight(f.desc, weight);
        pango_font_description_set_style(f.desc, PANGO_STYLE_NORMAL);
        pango_font_description_set_absolute_size(f.desc, em * PANGO_SCALE);
        PangoFontMetrics* m = pango_context_get_metrics(context, f.desc, nullptr);
        f.ascent = int(std::lround(pango_font_metrics_get_ascent(m) / double(PANGO_SCALE)));
        f.height = f.ascent + int(std::lround(pango_font_metrics_get_descent(m) / double(PANGO_SCALE)));
        pango_font_metrics_unref(m);
        return f;
    }

    enum Align { Left, Centre, Right };

    double Width(const Font& f, std::string_view text) {
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, f.desc);
        pango_layout_set_text(layout, text.data(), int(text.size()));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        g_object_unref(layout);
        return logical.width / double(PANGO_SCALE);
    }

    // The text cut at the end, with "...", to fit `limit` pixels: the longest
    // run of whole characters that fits, found by halving.
    std::string Ellipsis(const Font& f, const std::string& text, double limit) {
        if (Width(f, text) <= limit + 1e-6) return text;
        std::vector<std::size_t> cuts{0};
        for (std::size_t i = 0; i < text.size();) {
            std::size_t n = 1;
            while (i + n < text.size() && ((unsigned char)text[i + n] & 0xc0) == 0x80) ++n;
            i += n;
            cuts.push_back(i);
        }
        std::size_t lo = 0, hi = cuts.size() - 1;
        while (lo < hi) {
            const std::size_t mid = (lo + hi + 1) / 2;
            if (Width(f, text.substr(0, cuts[mid]) + "...") <= limit + 1e-6)
                lo = mid;
            else
                hi = mid - 1;
        }
        return text.substr(0, cuts[lo]) + "...";
    }

    // One line of text in a box, its top at the box's top or centred in its
    // height; `underline` marks the byte of an accelerator.
    void Line(cairo_t* cr, const Font& f, std::string_view text, Box x, Rgb c, Align a = Left, bool middle = false,
              int underline = -1, bool clip = false) {
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, f.desc);
        pango_layout_set_text(layout, text.data(), int(text.size()));
        if (underline >= 0) {
            PangoAttrList* attrs = pango_attr_list_new();
            PangoAttribute* u = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
            u->start_index = guint(underline);
            u->end_index = guint(underline + ((unsigned char)text[underline] >= 0xc0 ? 2 : 1));
            pango_attr_list_insert(attrs, u);
            pango_layout_set_attributes(layout, attrs);
            pango_attr_list_unref(attrs);
        }
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const double w = logical.width / double(PANGO_SCALE);
        const double y = x.t + (middle ? std::floor((x.b - x.t - f.height) / 2.0) : 0);
        double left = x.l;
        if (a == Centre) left = x.l + std::floor((x.r - x.l - w) / 2);
        if (a == Right) left = x.r - std::ceil(w);
        left = std::round(left);
        Colour(cr, c);
        if (clip) {
            cairo_save(cr);
            cairo_rectangle(cr, x.l, x.t, x.r - x.l, x.b - x.t);
            cairo_clip(cr);
        }
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
        cairo_move_to(cr, left, y + f.ascent - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
        pango_cairo_show_layout(cr, layout);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        if (clip) cairo_restore(cr);
        g_object_unref(layout);
    }

    // A label: its text at its top left, clipped to the label, which is as
    // high as the font and as wide as the text.
    void Label(cairo_t* cr, std::string_view text, int x, int y) {
        const int w = int(std::ceil(Width(form, text) - 1e-6));
        Line(cr, form, text, {x, y, x + w, y + form.height}, kBlack, Left, false, -1, true);
    }
};

// The pictures a stored definition holds, in order: each "Picture.Data" is
// hexadecimal digits of the class name (a length byte and "TBitmap"), the
// length of the picture file and the file itself, a PNG.
std::vector<cairo_surface_t*> Pictures(std::string_view dfm) {
    std::vector<cairo_surface_t*> out;
    static const std::string_view kStart = "Picture.Data = {";
    for (std::size_t at = dfm.find(kStart); at != std::string_view::npos; at = dfm.find(kStart, at)) {
        at += kStart.size();
        const std::size_t end = dfm.find('}', at);
        std::vector<unsigned char> bytes;
        int high = -1;
        for (std::size_t i = at; i < end; ++i) {
            const char c = dfm[i];
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (v < 0) continue;
            if (high < 0) {
                high = v;
            } else {
                bytes.push_back((unsigned char)(high << 4 | v));
                high = -1;
            }
        }
        at = end;
        const std::size_t skip = bytes.empty() ? 0 : 1 + bytes[0] + 4;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        cairo_surface_t* s = nullptr;
        if (bytes.size() > skip && png_image_begin_read_from_memory(&image, bytes.data() + skip, bytes.size() - skip)) {
            image.format = PNG_FORMAT_BGRA;
            s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(image.width), int(image.height));
            cairo_surface_flush(s);
            if (!png_image_finish_read(&image, nullptr, cairo_image_surface_get_data(s),
                                       cairo_image_surface_get_stride(s), nullptr)) {
                cairo_surface_destroy(s);
                s = nullptr;
            } else {
                cairo_surface_mark_dirty(s);
            }
        }
        out.push_back(s);
    }
    return out;
}

void Picture(cairo_t* cr, cairo_surface_t* p, int x, int y) {
    if (!p) return;
    cairo_set_source_surface(cr, p, x, y);
    cairo_paint(cr);
}

// A window's frame and caption, as the desktop draws them: `w` is the whole
// window, `frame` its frame's width; a window with a system menu shows its
// icon, one with a maximise box (maximised here) its restore and minimise
// buttons beside the close button.
void Caption(cairo_t* cr, Texts& t, Box w, int frame, bool active, bool sysMenu, const char* title, bool maxBox) {
    const int cap = 19;
    Fill(cr, w.l, w.t, w.r, w.b, kFace);
    Raised(cr, w);
    const Box band{w.l + frame, w.t + frame, w.r - frame, w.t + frame + cap - 1};
    Gradient(cr, band, active ? 0x0a246a : 0x808080, active ? 0xa6caf0 : 0xc0c0c0);
    Fill(cr, band.l, band.b, band.r, band.b + 1, kFace);
    const int bw = 16, bh = 14, top = w.t + frame + 2;
    const Box close{w.r - frame - 2 - bw, top, w.r - frame - 2, top + bh};
    int textLeft = w.l + frame + 3, textRight = close.l - 2;
    if (sysMenu) {
        const Box icon{w.l + frame + 2, w.t + frame + 2, w.l + frame + cap - 3, w.t + frame + cap - 3};
        Fill(cr, icon.l, icon.t, icon.r, icon.b, kFace);
        Raised(cr, icon);
        textLeft = w.l + frame + cap - 1 + 2;
    }
    Box max{}, min{};
    if (maxBox) {
        max = {close.l - 2 - bw, top, close.l - 2, top + bh};
        min = {max.l - bw, top, max.l, top + bh};
        textRight = min.l - 2;
    }
    t.Line(cr, t.uiBold, title, {textLeft, band.t, textRight, band.b}, active ? kWhite : kFace, Texts::Left, true);
    CaptionButton(cr, close, Glyph::Close);
    if (maxBox) {
        CaptionButton(cr, max, Glyph::Restore);
        CaptionButton(cr, min, Glyph::Min);
    }
}

// The skin's panel: a face with a one-pixel border whose corners are cut.
constexpr Rgb kPanel = 0xd9e8ed, kPanelLine = 0x7a8b9c, kPanelLight = 0xe6f1f7;

void Panel(cairo_t* cr, Box x, Rgb face, Rgb behind) {
    Fill(cr, x.l, x.t, x.r, x.b, face);
    Fill(cr, x.l + 1, x.t, x.r - 1, x.t + 1, kPanelLine);
    Fill(cr, x.l + 1, x.b - 1, x.r - 1, x.b, kPanelLine);
    Fill(cr, x.l, x.t + 1, x.l + 1, x.b - 1, kPanelLine);
    Fill(cr, x.r - 1, x.t + 1, x.r, x.b - 1, kPanelLine);
    Fill(cr, x.l + 1, x.t + 1, x.r - 1, x.t + 2, kPanelLight);
    for (int cx : {x.l, x.r - 1})
        for (int cy : {x.t, x.b - 1}) Fill(cr, cx, cy, cx + 1, cy + 1, behind);
}

// A drop-down button's arrow, centred in `in`, as tall as a quarter of it.
void DownArrow(cairo_t* cr, Box in) {
    const int n = std::max(1, (std::min(in.r - in.l, in.b - in.t) + 1) / 4);
    const int ax = in.l + (in.r - in.l) / 2, ay = in.t + (in.b - in.t) / 2;
    for (int i = 0; i < n; ++i) Fill(cr, ax - i, ay + n / 2 - i, ax + i + 1, ay + n / 2 - i + 1, kBlack);
}

// A push button's raised face, for a combo box's drop-down button, with
// its arrow of three rows.
void DropButton(cairo_t* cr, Box x) {
    Fill(cr, x.l, x.t, x.r, x.b, kFace);
    Raised(cr, x, true);
    DownArrow(cr, x.Inset(2));
}

// A flat editor's box: a shadow line over a light one, white inside, and
// its flat drop-down button at the right with an arrow of two rows.
void FlatBox(cairo_t* cr, Box x) {
    Fill(cr, x.l, x.t, x.r, x.b, kWhite);
    Ring(cr, x, kShadow, kWhite);
    Ring(cr, x.Inset(1), kLight, kLight);
    const Box b{x.r - 11, x.t + 2, x.r - 2, x.t + 16};
    Fill(cr, b.l, b.t, b.r, b.b, kFace);
    Ring(cr, b, kWhite, kShadow);
    DownArrow(cr, b.Inset(1));
}

// An edit's box: sunken, white inside.
void EditBox(cairo_t* cr, Box x) {
    Fill(cr, x.l, x.t, x.r, x.b, kWhite);
    Sunken(cr, x);
}

void Draw(cairo_t* cr, Texts& t, const std::string& server) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The main window, maximised: its frame lies past the screen's edges.
    Caption(cr, t, {-4, -4, kWidth + 4, kHeight + 4}, 4, false, true, "Tallyvo POS 2009", true);
    // Its menu bar, drawn by the skin: each item as wide as its caption's
    // whole pixels in Pango's "Sans 8" and 14 pixels more, the caption
    // centred in it.
    Fill(cr, 0, 19, kWidth, 38, kFace);
    struct Item {
        const char* caption;
        int mnemonic, width;
    };
    Item items[] = {{"Archivo", 0, 0},    {"Artículos", 1, 0}, {"Clientes", 0, 0}, {"Documentos", 0, 0},
                    {"Vendedores", 0, 0}, {"Informes", 0, 0},  {"Ventana", 0, 0},  {"Ayuda", 1, 0}};
    {
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
        cairo_t* measure = cairo_create(scratch);
        PangoLayout* layout = pango_cairo_create_layout(measure);
        PangoFontDescription* font = pango_font_description_from_string("Sans 8");
        pango_layout_set_font_description(layout, font);
        for (Item& i : items) {
            int h = 0;
            pango_layout_set_text(layout, i.caption, -1);
            pango_layout_get_pixel_size(layout, &i.width, &h);
            i.width += 14;
        }
        pango_font_description_free(font);
        g_object_unref(layout);
        cairo_destroy(measure);
        cairo_surface_destroy(scratch);
    }
    int x = 0;
    for (const Item& i : items) {
        Fill(cr, x, 19, x + i.width, 38, kPanel);
        // The skin centres the caption's extent as written, ampersand and all.
        std::string written(i.caption);
        written.insert(std::size_t(i.mnemonic), "&");
        const int cx = int(std::ceil(t.Width(t.ui, written) - 1e-6)), cy = t.ui.height;
        const int top = (19 - cy) / 2, left = 3 + (i.width - 6 - cx) / 2;
        t.Line(cr, t.ui, i.caption, {x + left, 19 + top, x + left + cx, 19 + top + cy}, 0x2b354d, Texts::Centre, true,
               i.mnemonic);
        x += i.width;
    }
    // The top panel: labels, two edits and the logo.
    Panel(cr, {0, 38, kWidth, 79}, kPanel, kFace);
    t.Label(cr, "Compañia:", 8, 51);
    t.Label(cr, "Usuario:", 392, 51);
    EditBox(cr, {72, 47, 377, 68});
    EditBox(cr, {448, 47, 689, 68});
    for (cairo_surface_t* p : Pictures(principal_dfm)) {
        Picture(cr, p, 904, 42);
        cairo_surface_destroy(p);
    }
    // The MDI client area, sunken, and the status bar with its two panels.
    Fill(cr, 0, 79, kWidth, 749, kGray);
    Sunken(cr, {0, 79, kWidth, 749});
    Fill(cr, 0, 749, kWidth, kHeight, kFace);
    Ring(cr, {0, 751, 600, kHeight}, kShadow, kWhite);
    Ring(cr, {600, 751, kWidth, kHeight}, kShadow, kWhite);
    t.Line(cr, t.form, "Mensaje:", {4, 751, 597, kHeight}, kBlack, Texts::Left, true);
    t.Line(cr, t.form, "Fecha y hora:", {604, 751, kWidth - 4, kHeight}, kBlack, Texts::Right, true);
    // The login dialog, centred.
    const int dw = 566, dh = 325, dx = (kWidth - dw) / 2, dy = (kHeight - dh) / 2;
    Caption(cr, t, {dx, dy, dx + dw, dy + dh}, 3, true, false, "Tallyvo - Punto de venta", false);
    const int cx = dx + 3, cy = dy + 3 + 19; // its client area
    // The left panel: the two pictures and the version.
    Panel(cr, {cx, cy, cx + 200, cy + 300}, kWhite, kFace);
    const std::vector<cairo_surface_t*> pictures = Pictures(acceso_dfm);
    Picture(cr, pictures[0], cx + 16, cy + 16);
    Picture(cr, pictures[1], cx + 60, cy + 124);
    t.Label(cr, "PUNTO DE VENTA VERSION 2009", cx + 16, cy + 200);
    t.Label(cr, "Revisión: 2009/04/23", cx + 16, cy + 224);
    // The right panel: labels, the fields and the buttons.
    const int px = cx + 200;
    Panel(cr, {px, cy, px + 360, cy + 300}, kPanel, kFace);
    static const char* const labels[] = {
        "Servidor : ", "Usuario:", "Clave : ", "Compañía:", "Lista precios:", "Fecha:"};
    for (int i = 0; i < 6; ++i) t.Label(cr, labels[i], px + 16, cy + 20 + 28 * i);
    EditBox(cr, {px + 96, cy + 44, px + 177, cy + 65});
    EditBox(cr, {px + 184, cy + 44, px + 345, cy + 65});
    EditBox(cr, {px + 96, cy + 72, px + 177, cy + 93});
    EditBox(cr, {px + 96, cy + 100, px + 145, cy + 121});
    EditBox(cr, {px + 152, cy + 100, px + 345, cy + 121});
    // The server's combo box: its text and its drop-down button.
    EditBox(cr, {px + 96, cy + 16, px + 345, cy + 37});
    DropButton(cr, {px + 327, cy + 18, px + 343, cy + 35});
    // The server's text is cut to its room, and clipped to it.
    const Box room{px + 101, cy + 19, px + 324, cy + 34};
    t.Line(cr, t.form, t.Ellipsis(t.form, server, room.r - room.l), room, kBlack, Texts::Left, true, -1, true);
    // The three buttons, the first and the last disabled.
    static const char* const buttons[] = {"F2: Entrar", "Esc: Salir", "F9:Configura"};
    for (int i = 0; i < 3; ++i) {
        const Box b{px + 16 + 112 * i, cy + 248, px + 121 + 112 * i, cy + 281};
        Fill(cr, b.l, b.t, b.r, b.b, kFace);
        Raised(cr, b);
        // The caption is clipped to its line.
        const int top = b.t + (b.b - b.t - t.form.height) / 2;
        t.Line(cr, t.form, buttons[i], {b.l, top, b.r, top + t.form.height}, i == 1 ? kBlack : kGray, Texts::Centre,
               false, -1, true);
    }
    // The price list and the date, flat, the date today's.
    FlatBox(cr, {px + 96, cy + 128, px + 345, cy + 146});
    FlatBox(cr, {px + 96, cy + 156, px + 201, cy + 174});
    char today[16];
    const std::time_t now = std::time(nullptr);
    std::strftime(today, sizeof today, "%Y/%m/%d", std::localtime(&now));
    t.Line(cr, t.form, today, {px + 98, cy + 158, px + 190, cy + 171}, kBlack);
    // The caret in the user's field, where the login puts the focus.
    Fill(cr, px + 99, cy + 46, px + 100, cy + 58, kBlack);
    for (cairo_surface_t* p : pictures) cairo_surface_destroy(p);
}

// The user's field typed into, as the station's edit does it: the text kept
// with one layout (its text set only when a key changed it, as the station's
// cache of laid-out texts keeps it), and at each key the field drawn again
// (its box, the text, the caret after it) and only the field copied to the
// window.
struct TypedField {
    Box box;
    PangoLayout* layout = nullptr;
    std::string text;

    TypedField(Texts& t, Box b) : box(b), layout(pango_layout_new(t.context)) {
        pango_layout_set_font_description(layout, t.form.desc);
    }
    ~TypedField() { g_object_unref(layout); }
    TypedField(const TypedField&) = delete;
    TypedField& operator=(const TypedField&) = delete;

    void Draw(cairo_t* cr, const Font& f) {
        EditBox(cr, box);
        pango_layout_set_text(layout, text.data(), int(text.size()));
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        const int left = box.l + 3, top = box.t + 2;
        Colour(cr, kBlack);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
        cairo_move_to(cr, left, top + f.ascent - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
        pango_cairo_show_layout(cr, layout);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        const int caret = left + int(std::lround(logical.width / double(PANGO_SCALE)));
        Fill(cr, caret, top, caret + 1, top + 12, kBlack);
    }
};

// The first server: the file's first line, ended by CR, LF or CR LF.
std::string ServerOf(const std::string& demo) {
    std::ifstream f(demo + "/SERVIDORES.cfg", std::ios::binary);
    std::string line;
    for (char c; f.get(c) && c != '\r' && c != '\n';) line += c;
    return line;
}

} // namespace

int main(int argc, char** argv) {
    const bool typing = argc == 3 && !std::strcmp(argv[2], "--type");
    if (argc != 2 && !typing && !(argc == 4 && !std::strcmp(argv[2], "--png"))) {
        std::fprintf(stderr, "usage: bench_barelogin DEMO [--png FILE | --type]\n");
        return 2;
    }
    const std::string server = ServerOf(argv[1]);
    if (argc == 4) {
        Texts texts;
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cairo_t* cr = cairo_create(s);
        Draw(cr, texts, server);
        cairo_destroy(cr);
        const bool ok = cairo_surface_write_to_png(s, argv[3]) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        return ok ? 0 : 1;
    }
    // The display opens on a thread of its own while the picture is drawn in
    // memory, as the station does; SDL's events start first, before any
    // other thread runs, and Pango reads the locale's name before the
    // display's opening sets the locale on its thread.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return 1;
    if (locale_t c = newlocale(LC_ALL_MASK, "C", nullptr)) uselocale(c);
    [[maybe_unused]] PangoLanguage* volatile language = pango_language_get_default();
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    std::thread opening([&] {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
        window =
            SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_SHOWN);
        if (window) surface = SDL_GetWindowSurface(window);
    });
    Texts texts;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(picture);
    Draw(cr, texts, server);
    cairo_destroy(cr);
    cairo_surface_flush(picture);
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(picture), kWidth, kHeight, 32,
                                           cairo_image_surface_get_stride(picture), SDL_PIXELFORMAT_RGB888);
    opening.join();
    if (!window || !image) return 1;
    auto show = [&] {
        // Valid until the window is resized: asked for again each time.
        if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
            SDL_BlitSurface(image, nullptr, s, nullptr);
            SDL_UpdateWindowSurface(window);
        }
    };
    show();
    // The login's user field, where the station puts the focus.
    const int px = (kWidth - 566) / 2 + 3 + 200, py = (kHeight - 325) / 2 + 3 + 19;
    TypedField field(texts, {px + 96, py + 44, px + 177, py + 65});
    cr = cairo_create(picture);
    auto typed = [&] {
        field.Draw(cr, texts.form);
        cairo_surface_flush(picture);
        if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
            SDL_Rect r{field.box.l, field.box.t, field.box.r - field.box.l, field.box.b - field.box.t};
            SDL_BlitSurface(image, &r, s, &r);
            SDL_UpdateWindowSurfaceRects(window, &r, 1);
        }
    };
    if (typing) SDL_StartTextInput();
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) show();
        if (!typing) continue;
        if (e.type == SDL_TEXTINPUT) {
            field.text += e.text.text;
            typed();
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE && !field.text.empty()) {
            field.text.pop_back();
            typed();
        }
    }
    cairo_destroy(cr);
    SDL_FreeSurface(image);
    cairo_surface_destroy(picture);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
