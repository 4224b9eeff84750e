// The data grid over a client dataset of 100,000 articles with 15 columns:
//   repaint  the whole grid, 40 rows and the titles, against the same cells
//            drawn with Cairo by a painter that keeps its context and one
//            Pango layout per cell between paints (backgrounds, grid lines,
//            text aligned as the field says and clipped where it reaches out
//            of its cell; the texts are read out of the fields beforehand)
//   export   the grid exported as CSV, against a plain loop writing the same
//            bytes from the same dataset: its own walk of the records, each
//            field's value formatted with the standard library and quoted by
//            the loop itself, into a string reserved as the exporter reserves
//   bench_grid_bench [rounds [rows [csv|bare|paint|barepaint]]]   fewer rows,
//            or one side alone, for a profiler
// Before the repaint's rounds the grid's client area and the bare surface are
// compared pixel for pixel; if they differ there is no ratio (GRID_SHOTS=DIR
// writes both pictures there as grid.png and bare.png).
#include <algorithm>
#include <cairo.h>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <pango/pangocairo.h>
#include <string>
#include <vector>

#include "bench/benchtable.h"
#include "core/exceptions.h"
#include "core/streams.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/ui/application.h"
#include "framework/ui/forms.h"
#include "grid/dbgrideh.h"
#include "grid/gridunit.h"
#include "gridservices/exchange/exporttext.h"
#include "gridservices/exchange/gridexport.h"
#include "platform/controls/standardclasses.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/objects.h"
#include "platform/window/desktop.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

using namespace tv;

namespace {

int kRows = 100000;
constexpr int kColWidth = 84;

struct FieldSpec {
    const char* name;
    TFieldType type;
    int size;
};
const FieldSpec kFields[] = {
    {"CODIGO", ftInteger, 0},  {"NOMBRE", ftString, 40}, {"REFERENCIA", ftString, 20}, {"UNIDAD", ftString, 10},
    {"PRECIO", ftCurrency, 0}, {"COSTO", ftFloat, 0},    {"EXISTENCIA", ftInteger, 0}, {"MINIMO", ftInteger, 0},
    {"MAXIMO", ftInteger, 0},  {"FECHA", ftDate, 0},     {"GRUPO", ftString, 20},      {"MARCA", ftString, 20},
    {"IVA", ftFloat, 0},       {"ACTIVO", ftString, 1},  {"NOTA", ftString, 40},
};
const char* const kWords[] = {"Arroz Diana 500 g", "Café Sello Rojo",  "Panela redonda", "Aceite Premier 1 L",
                              "Sal Refisal",       "Azúcar Manuelita", "Lentejas 500 g", "Fríjol bola roja",
                              "Chocolate Corona",  "Harina PAN",       "Atún Van Camps", "Leche Alquería; entera"};

void Fill(TClientDataSet* data) {
    for (const FieldSpec& f : kFields) data->FieldDefs().Add(f.name, f.type, f.size);
    data->CreateDataSet();
    std::vector<TField*> fs;
    for (const FieldSpec& f : kFields) fs.push_back(data->FieldByName(f.name));
    data->DisableControls();
    for (int i = 0; i < kRows; ++i) {
        const unsigned h = static_cast<unsigned>(i) * 2654435761u;
        data->Append();
        fs[0]->SetAsInteger(i + 1);
        fs[1]->SetAsString(kWords[h % 12]);
        fs[2]->SetAsString("REF-" + std::to_string(h % 99991));
        fs[3]->SetAsString(h % 4 ? "UNIDAD" : "PAQUETE");
        fs[4]->SetAsCurrency(Currency::FromRaw(static_cast<std::int64_t>(h % 5000000) * 100));
        fs[5]->SetAsFloat((h % 300000) / 7.0);
        fs[6]->SetAsInteger(static_cast<int>(h % 900));
        fs[7]->SetAsInteger(10);
        fs[8]->SetAsInteger(200);
        fs[9]->SetAsDateTime(TDateTime(45000 + (h % 1000)));
        fs[10]->SetAsString(h % 3 ? "ABARROTES" : "ASEO");
        fs[11]->SetAsString(h % 5 ? "GENÉRICA" : "\"LA \"FINA\"");
        fs[12]->SetAsFloat(h % 2 ? 19 : 5);
        fs[13]->SetAsString(h % 7 ? "S" : "N");
        if (h % 5 == 0) fs[14]->SetAsString("Consérvese en lugar fresco");
        data->Post();
    }
    data->First();
    data->EnableControls();
}

// The bare repaint keeps what the project keeps between paints: its Cairo
// context on the surface, its Pango context and one layout per cell, each
// measured by Pango once (as the project's cache keeps laid-out texts, with
// their measures). It draws the grid's own picture of its client area as a
// Cairo program best draws it: the indicator column (raised cells, the
// current row's arrow), the raised title cells, each data cell's background
// filled and its text clipped to the cell only where its ink would reach out
// of it, the current cell highlighted with its dotted focus frame (a
// difference with white, as an XOR shows it), the lines of the fixed cells
// and of the data cells as one path each, and the room below the rows.
// The border and the scroll bars are the window's frame, which neither side
// repaints.
class BarePainter {
public:
    // Colours of the classic palette the grid paints with.
    static constexpr std::uint32_t kFace = 0xD4D0C8, kLight = 0xFFFFFF, kShadow = 0x808080, kFixedLine = 0x000000,
                                   kLine = 0xC0C0C0, kWindow = 0xFFFFFF, kText = 0x000000, kHighlight = 0x0A246A,
                                   kHighlightText = 0xFFFFFF;
    static constexpr int kIndicator = 11; // the indicator column's width

    BarePainter(int width, int height, int rowHeight, const win::DeviceFont& font,
                const std::vector<std::vector<std::string>>& texts, const std::vector<bool>& right, int currentRow)
        : width_(width), height_(height), rowHeight_(rowHeight), currentRow_(currentRow) {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        cr_ = cairo_create(surface_);
        ctx_ = pango_cairo_create_context(cr_);
        cairo_font_options_t* opts = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(ctx_, opts);
        cairo_font_options_destroy(opts);
        pango_cairo_context_set_resolution(ctx_, 96);
        // Glyphs placed at their exact advances, as the grid places them.
        pango_context_set_round_glyph_positions(ctx_, FALSE);
        // The focus frame's dots: every other pixel, as a pattern over the surface.
        cairo_surface_t* dots = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 2);
        auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(dots));
        const int stride = cairo_image_surface_get_stride(dots) / 4;
        px[0] = 0, px[1] = 0xFFFFFFFF, px[stride] = 0xFFFFFFFF, px[stride + 1] = 0;
        cairo_surface_mark_dirty(dots);
        dots_ = cairo_pattern_create_for_surface(dots);
        cairo_pattern_set_extend(dots_, CAIRO_EXTEND_REPEAT);
        cairo_surface_destroy(dots);
        for (std::size_t r = 0; r < texts.size(); ++r) {
            cells_.emplace_back();
            for (std::size_t c = 0; c < texts[r].size(); ++c) {
                const std::string& text = texts[r][c];
                Cell cell;
                cell.layout = pango_layout_new(ctx_);
                pango_layout_set_font_description(cell.layout, font.desc.get());
                pango_layout_set_text(cell.layout, text.data(), static_cast<int>(text.size()));
                PangoRectangle ink, logical;
                pango_layout_get_pixel_extents(cell.layout, &ink, &logical);
                const double x = CellX(c), y = CellY(r);
                cell.x = right[c] && r > 0 ? x + kColWidth - 3 - logical.width : x + 2;
                cell.y = y + 2;
                // Whether the ink stays a pixel clear of the cell's edges.
                cell.clip = ink.width > 0 && (cell.x + ink.x - 1 < x || cell.y + ink.y - 1 < y ||
                                              cell.x + ink.x + ink.width + 1 > x + kColWidth ||
                                              cell.y + ink.y + ink.height + 1 > y + rowHeight_);
                cells_.back().push_back(cell);
            }
        }
    }
    ~BarePainter() {
        for (auto& row : cells_)
            for (Cell& cell : row) g_object_unref(cell.layout);
        cairo_pattern_destroy(dots_);
        g_object_unref(ctx_);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }

    cairo_surface_t* Surface() const { return surface_; }

    // Row 0 holds the titles; the current cell is the first column's in row currentRow.
    void Paint() {
        cairo_t* cr = cr_;
        const std::size_t rows = cells_.size(), cols = cells_[0].size();
        const double rowsEnd = CellY(rows); // past the last row's line
        // The room below the rows.
        Colour(kWindow);
        cairo_rectangle(cr, 0, rowsEnd, width_, height_ - rowsEnd);
        cairo_fill(cr);
        // The raised cells: the indicator column and the titles, their faces,
        // then their light and shadow edges.
        Colour(kFace);
        for (std::size_t r = 0; r < rows; ++r) cairo_rectangle(cr, 0, CellY(r), kIndicator, rowHeight_);
        for (std::size_t c = 0; c < cols; ++c) cairo_rectangle(cr, CellX(c), 0, kColWidth, rowHeight_);
        cairo_fill(cr);
        auto edges = [&](double x, double y, double w, double h, bool light) {
            if (light) {
                cairo_rectangle(cr, x, y, w - 1, 1);
                cairo_rectangle(cr, x, y + 1, 1, h - 2);
            } else {
                cairo_rectangle(cr, x + w - 1, y, 1, h - 1);
                cairo_rectangle(cr, x, y + h - 1, w, 1);
            }
        };
        for (bool light : {true, false}) {
            Colour(light ? kLight : kShadow);
            for (std::size_t r = 0; r < rows; ++r) edges(0, CellY(r), kIndicator, rowHeight_, light);
            for (std::size_t c = 0; c < cols; ++c) edges(CellX(c), 0, kColWidth, rowHeight_, light);
            cairo_fill(cr);
        }
        // The current row's arrow.
        Colour(kText);
        const double arrowTop = CellY(std::size_t(currentRow_)) + (rowHeight_ - 8) / 2 + 0.0;
        for (int i = 0; i < 8; ++i) cairo_rectangle(cr, 1, arrowTop + i, i < 4 ? i + 1 : 8 - i, 1);
        cairo_fill(cr);
        // The data cells' backgrounds.
        Colour(kWindow);
        for (std::size_t r = 1; r < rows; ++r)
            cairo_rectangle(cr, CellX(0), CellY(r), CellX(cols) - CellX(0), rowHeight_);
        cairo_fill(cr);
        Colour(kHighlight);
        cairo_rectangle(cr, CellX(0), CellY(std::size_t(currentRow_)), kColWidth, rowHeight_);
        cairo_fill(cr);
        for (std::size_t r = 0; r < rows; ++r) {
            const double y = CellY(r);
            for (std::size_t c = 0; c < cols; ++c) {
                const Cell& cell = cells_[r][c];
                const bool current = r == std::size_t(currentRow_) && c == 0;
                Colour(current ? kHighlightText : kText);
                if (cell.clip) {
                    cairo_save(cr);
                    cairo_rectangle(cr, CellX(c), y, kColWidth, rowHeight_);
                    cairo_clip(cr);
                }
                cairo_move_to(cr, cell.x, cell.y);
                pango_cairo_show_layout(cr, cell.layout);
                if (cell.clip) cairo_restore(cr);
                if (current) Colour(kText);
            }
        }
        // The focus frame: the current cell's edges, every other pixel turned.
        {
            const double x = CellX(0), y = CellY(std::size_t(currentRow_));
            cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
            cairo_set_source(cr, dots_);
            cairo_rectangle(cr, x, y, kColWidth, 1);
            cairo_rectangle(cr, x, y + rowHeight_ - 1, kColWidth, 1);
            cairo_rectangle(cr, x, y + 1, 1, rowHeight_ - 2);
            cairo_rectangle(cr, x + kColWidth - 1, y + 1, 1, rowHeight_ - 2);
            cairo_fill(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        // The lines, one pixel wide, right of and under each cell: the data
        // cells' lines, then the fixed cells' over them.
        Colour(kLine);
        for (std::size_t c = 0; c < cols; ++c)
            cairo_rectangle(cr, CellX(c) + kColWidth, CellY(1), 1, rowsEnd - CellY(1));
        for (std::size_t r = 1; r < rows; ++r)
            cairo_rectangle(cr, CellX(0), CellY(r) + rowHeight_, width_ - CellX(0), 1);
        cairo_fill(cr);
        Colour(kFixedLine);
        cairo_rectangle(cr, kIndicator, 0, 1, rowsEnd);
        for (std::size_t c = 0; c < cols; ++c) cairo_rectangle(cr, CellX(c) + kColWidth, 0, 1, rowHeight_);
        cairo_rectangle(cr, 0, rowHeight_, width_, 1);
        for (std::size_t r = 1; r < rows; ++r) cairo_rectangle(cr, 0, CellY(r) + rowHeight_, kIndicator, 1);
        cairo_fill(cr);
        cairo_surface_flush(surface_);
    }

private:
    struct Cell {
        PangoLayout* layout;
        double x, y; // where the layout is drawn
        bool clip;   // its ink reaches out of the cell
    };
    static double CellX(std::size_t c) { return kIndicator + 1 + double(c) * (kColWidth + 1); }
    double CellY(std::size_t r) const { return double(r) * (rowHeight_ + 1); }
    void Colour(std::uint32_t rgb) {
        cairo_set_source_rgb(cr_, (rgb >> 16) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    }

    int width_, height_, rowHeight_, currentRow_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    PangoContext* ctx_ = nullptr;
    cairo_pattern_t* dots_ = nullptr;
    std::vector<std::vector<Cell>> cells_;
};

// The bare export reads the dataset as a plain program would: its own walk
// of the records and each field's value, written with the standard library's
// conversions and its own quoting into a string reserved as the exporter
// reserves (at 64 KB, the records left at the bytes per record so far, and an
// eighth more). The texts are the fields' display texts in the station's
// format settings: currency "$1.234,56", decimals with a comma and 15
// significant digits, dates dd/mm/yyyy.
class BareCsvWriter {
public:
    BareCsvWriter(TClientDataSet* data, const std::vector<std::string>& titles) : data_(data), titles_(titles) {}

    [[gnu::noinline]] std::string Write() const {
        std::string out;
        for (std::size_t i = 0; i < titles_.size(); ++i) {
            if (i) out += kSep;
            Quoted(out, titles_[i]);
        }
        TFields& f = data_->Fields();
        const std::size_t records = static_cast<std::size_t>(data_->RecordCount());
        bool reserved = false;
        data_->DisableControls();
        std::size_t r = 0;
        for (data_->First(); !data_->Eof(); data_->Next(), ++r) {
            out += "\r\n";
            Int(out, f[0]->AsInteger());
            out += kSep;
            Quoted(out, f[1]->AsString());
            out += kSep;
            Quoted(out, f[2]->AsString());
            out += kSep;
            Quoted(out, f[3]->AsString());
            out += kSep;
            Money(out, f[4]->AsCurrency().Raw() / 100);
            out += kSep;
            Real(out, f[5]->AsFloat());
            out += kSep;
            Int(out, f[6]->AsInteger());
            out += kSep;
            Int(out, f[7]->AsInteger());
            out += kSep;
            Int(out, f[8]->AsInteger());
            out += kSep;
            Date(out, f[9]->AsDateTime());
            out += kSep;
            Quoted(out, f[10]->AsString());
            out += kSep;
            Quoted(out, f[11]->AsString());
            out += kSep;
            Real(out, f[12]->AsFloat());
            out += kSep;
            Quoted(out, f[13]->AsString());
            out += kSep;
            Quoted(out, f[14]->AsString());
            if (!reserved && out.size() >= 64 * 1024 && records > r + 1) {
                reserved = true;
                const std::size_t rest = out.size() * (records - r - 1) / (r + 1);
                out.reserve(out.size() + rest + rest / 8);
            }
        }
        data_->First();
        data_->EnableControls();
        return out;
    }

private:
    static constexpr char kSep = ';';

    static void Quoted(std::string& out, const std::string& text) {
        out += '"';
        for (std::size_t from = 0;;) {
            const std::size_t quote = text.find('"', from);
            if (quote == std::string::npos) {
                out.append(text, from);
                break;
            }
            out.append(text, from, quote + 1 - from);
            out += '"';
            from = quote + 1;
        }
        out += '"';
    }
    static void Digits(std::string& out, long long n, int width = 0) {
        char buf[24];
        char* end = std::to_chars(buf, buf + sizeof buf, n).ptr;
        for (int pad = width - static_cast<int>(end - buf); pad > 0; --pad) out += '0';
        out.append(buf, end);
    }
    static void Int(std::string& out, int n) {
        out += '"';
        Digits(out, n);
        out += '"';
    }
    // Whole pesos grouped by thousands, two decimals.
    static void Money(std::string& out, long long centavos) {
        out += "\"$";
        char buf[24];
        const std::size_t len = std::to_chars(buf, buf + sizeof buf, centavos / 100).ptr - buf;
        for (std::size_t i = 0; i < len; ++i) {
            if (i && (len - i) % 3 == 0) out += '.';
            out += buf[i];
        }
        out += ',';
        Digits(out, centavos % 100, 2);
        out += '"';
    }
    static void Real(std::string& out, double v) {
        char buf[32];
        char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15).ptr;
        std::replace(buf, end, '.', ',');
        out += '"';
        out.append(buf, end);
        out += '"';
    }
    // A date is days since 30 December 1899.
    static void Date(std::string& out, TDateTime date) {
        using namespace std::chrono;
        const year_month_day d(sys_days(1899y / December / 30) + days(static_cast<int>(date.Value())));
        out += '"';
        Digits(out, static_cast<unsigned>(d.day()), 2);
        out += '/';
        Digits(out, static_cast<unsigned>(d.month()), 2);
        out += '/';
        Digits(out, static_cast<int>(d.year()), 4);
        out += '"';
    }

    TClientDataSet* data_;
    const std::vector<std::string>& titles_;
};

// A rectangle of pixels, colour bits only.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

Shot Take(cairo_surface_t* s, int x0, int y0, int width, int height) {
    cairo_surface_flush(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    Shot shot{width, height, {}};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(d + std::ptrdiff_t(y0 + y) * stride) + x0;
        for (int x = 0; x < width; ++x) shot.pixels.push_back(row[x] & 0xFFFFFF);
    }
    return shot;
}

void Save(const Shot& shot, const std::string& file) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, shot.width, shot.height);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < shot.height; ++y)
        std::copy_n(shot.pixels.begin() + std::ptrdiff_t(y) * shot.width, shot.width,
                    reinterpret_cast<std::uint32_t*>(d + std::ptrdiff_t(y) * stride));
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    if (argc > 2) kRows = std::max(41, std::atoi(argv[2]));
    const std::string only = argc > 3 ? argv[3] : "";
    bool samePixels = true; // the repaint's two sides, checked before its rounds
    try {
        win::SetScreenSize(1400, 1000);
        win::RegisterStandardClasses();
        InitializeUI();
        InitializeGridUnit();
        auto* form = new TForm(nullptr);
        form->SetBounds(0, 0, 1390, 990);
        auto* data = new TClientDataSet(form);
        std::fprintf(stderr, "Creando %d artículos...\n", kRows);
        Fill(data);
        auto* source = new TDataSource(form);
        source->SetDataSet(data);
        auto* grid = new TDBGridEh(form);
        std::vector<std::string> titles;
        for (const FieldSpec& f : kFields) {
            TColumnEh* col = grid->Columns()->Add();
            col->SetFieldName(f.name);
            col->Title()->SetCaption(f.name);
            col->SetWidth(kColWidth);
            titles.push_back(f.name);
        }
        grid->SetDataSource(source);
        grid->SetParent(form);
        const int rowHeight = grid->DefaultRowHeight();
        grid->SetBounds(0, 0, 15 * (kColWidth + 1) + 24, 41 * (rowHeight + 1) + 24);
        form->Show();
        Application->ProcessMessages();
        win::UpdateAllWindows();
        const int visible = grid->VisibleRowCount();

        // The texts of the visible cells, as the fields show them.
        std::vector<std::vector<std::string>> texts(1, titles);
        std::vector<bool> right;
        for (int c = 0; c < data->FieldCount(); ++c) right.push_back(data->Fields()[c]->Alignment() == taRightJustify);
        data->DisableControls();
        for (int r = 0; r < visible && !data->Eof(); ++r, data->Next()) {
            std::vector<std::string> row;
            for (int c = 0; c < data->FieldCount(); ++c) row.push_back(data->Fields()[c]->DisplayText());
            texts.push_back(row);
        }
        data->First();
        data->EnableControls();
        Application->ProcessMessages();
        win::UpdateAllWindows();

        win::HDC dc = win::GetDC(grid->Handle());
        win::SelectObject(dc, grid->Font()->Handle());
        const win::DeviceFont font = win::CurrentDeviceFont(win::Dc(dc));
        win::ReleaseDC(grid->Handle(), dc);
        BarePainter bare(grid->ClientWidth(), grid->ClientHeight(), rowHeight, font, texts, right, 1);

        {
            // Both sides draw the same picture, pixel for pixel, or there is no ratio.
            grid->Invalidate();
            win::UpdateWindow(grid->Handle());
            bare.Paint();
            const win::POINT origin = grid->ClientToScreen({0, 0});
            const Shot mine =
                Take(win::GetDesktopSurface(), origin.x, origin.y, grid->ClientWidth(), grid->ClientHeight());
            const Shot theirs = Take(bare.Surface(), 0, 0, grid->ClientWidth(), grid->ClientHeight());
            long differ = 0, first = -1;
            for (std::size_t i = 0; i < mine.pixels.size(); ++i)
                if (mine.pixels[i] != theirs.pixels[i] && differ++ == 0) first = long(i);
            if (const char* dir = std::getenv("GRID_SHOTS")) {
                Save(mine, std::string(dir) + "/grid.png");
                Save(theirs, std::string(dir) + "/bare.png");
            }
            if (differ) {
                std::printf("repaint: %ld of %zu pixels differ between the grid and the bare painter (first at "
                            "%ld, %ld); no ratio\n",
                            differ, mine.pixels.size(), first % mine.width, first / mine.width);
                samePixels = false;
            }
        }

        constexpr int kPaints = 40;
        auto project = [&] {
            return bench::Time([&] {
                       for (int i = 0; i < kPaints; ++i) {
                           grid->Invalidate();
                           win::UpdateWindow(grid->Handle());
                       }
                   }) /
                   kPaints;
        };
        auto plain = [&] {
            return bench::Time([&] {
                       for (int i = 0; i < kPaints; ++i) bare.Paint();
                   }) /
                   kPaints;
        };
        if (only == "paint" || only == "barepaint") {
            for (int r = 0; r < rounds; ++r)
                std::printf("%s: %.3f ms\n", only.c_str(), only == "paint" ? project() : plain());
            delete form;
            FinalizeGridUnit();
            FinalizeUI();
            return 0;
        }
        if (only.empty() && samePixels) project(), plain();
        std::printf("%d visible rows x %zu columns\n", visible, titles.size());
        if (only.empty()) bench::Header();
        if (only.empty() && samePixels) {
            bench::Row("full repaint of a data grid, " + std::to_string(visible) + " rows x 15 columns",
                       bench::Interleave(rounds, project, plain), "ms");
        }

        // Each side grows its bytes from nothing inside the timing and drops
        // them after it. Blocks of 128 KB and more come fresh from the kernel
        // and go back to it when freed, in every round, as they do for the
        // first export of a process: left alone, glibc raises that threshold
        // to the largest block freed (16 MB after the first round) and then
        // keeps or returns the freed heap depending on where the blocks of the
        // rounds before, of either side, happened to lie, so a round found its
        // 15 MB already faulted in or not.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        const BareCsvWriter writer(data, titles);
        auto csv = [&] {
            TStringStream stream;
            return bench::Time([&] { ExportGridToStream(TDBGridEhExportAsCSV::StaticClass(), grid, stream, true); });
        };
        auto loop = [&] {
            std::string out;
            return bench::Time([&] { out = writer.Write(); });
        };
        if (only == "csv" || only == "bare") {
            for (int r = 0; r < rounds; ++r) std::printf("%s: %.3f ms\n", only.c_str(), only == "csv" ? csv() : loop());
            delete form;
            FinalizeGridUnit();
            FinalizeUI();
            return 0;
        }
        {
            // The same bytes on both sides, checked once before the rounds.
            TStringStream stream;
            ExportGridToStream(TDBGridEhExportAsCSV::StaticClass(), grid, stream, true);
            const std::string written = writer.Write();
            if (stream.DataString() != written)
                std::printf("  (the two sides wrote different bytes: %zu and %zu)\n", stream.DataString().size(),
                            written.size());
        }
        bench::Row("CSV export of " + std::to_string(kRows) + " rows x 15 columns",
                   bench::Interleave(rounds, csv, loop), "ms");

        delete form;
        FinalizeGridUnit();
        FinalizeUI();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 1;
    }
    return samePixels ? 0 : 1;
}
