/*
 * Writes the grid as an RTF table. ExportStream clears the colour and font tables and runs the
 * base export into a memory cache, filling both tables through ColorIndex and FontIndex as cells
 * are written. It then writes the header with both tables and copies the cache after it;
 * EmitSuffix's brace closes the group that the header opens. Every table row writes, in order: the
 * row start, one cell definition per column (borders, shading, right edge in twips), one paragraph
 * per cell, and then the row end.
 */
#include "gridservices/exchange/exportrtf.h"

#include <cstdio>

#include "core/strutils.h"
#include "grid/platformwrappers.h"
#include "gridservices/exchange/titlelevels.h"
#include "platform/gdi/dc.h"

namespace tv {

std::string RTFEscaped(const std::string& text) {
    std::string out;
    std::u32string chars = Utf8ToUtf32(text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n' || c == '\r') {
            // CR LF, LF and a lone CR are each one line break.
            if (c == '\r' && i + 1 < chars.size() && chars[i + 1] == '\n') ++i;
            out += "\\line ";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x10000) {
            out += "\\u" + std::to_string(static_cast<std::int16_t>(c)) + "\\'3f";
        } else {
            char32_t v = c - 0x10000;
            out += "\\u" + std::to_string(static_cast<std::int16_t>(0xD800 + (v >> 10))) + "\\'3f";
            out += "\\u" + std::to_string(static_cast<std::int16_t>(0xDC00 + (v & 0x3FF))) + "\\'3f";
        }
    }
    return out;
}

int TDBGridEhExportAsRTF::ColorIndex(TColor color) {
    win::COLORREF rgb = ColorToRGB(color);
    char key[16];
    // The key holds three fixed-width decimal fields in R, G, B order, such as "255  0  0" for
    // red, so ExportStream can cut it back apart with substr. A colour already in the list keeps
    // its first index.
    std::snprintf(key, sizeof key, "%3u%3u%3u", unsigned(rgb & 0xFF), unsigned((rgb >> 8) & 0xFF),
                  unsigned((rgb >> 16) & 0xFF));
    for (std::size_t i = 0; i < colors_.size(); ++i)
        if (colors_[i] == key) return static_cast<int>(i);
    colors_.emplace_back(key);
    return static_cast<int>(colors_.size()) - 1;
}

int TDBGridEhExportAsRTF::FontIndex(const std::string& name) {
    // Names match case-insensitively, so the spelling seen first is the one that goes into the
    // font table.
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (AnsiCompareText(fonts_[i], name) == 0) return static_cast<int>(i);
    fonts_.push_back(name);
    return static_cast<int>(fonts_.size()) - 1;
}

int TDBGridEhExportAsRTF::PixelsPerInch() const {
    TCanvas* canvas = DBGridEh()->Canvas();
    // Falls back to 96 when the grid has no canvas or handle, or when the device reports no
    // resolution.
    int ppi = canvas && DBGridEh()->HandleAllocated() ? win::GetDeviceCaps(canvas->Handle(), win::LOGPIXELSX) : 0;
    return ppi > 0 ? ppi : 96;
}

void TDBGridEhExportAsRTF::ExportStream(TStream& stream, bool all) {
    TMemoryStreamEh cache;
    cache.HalfMemoryDelta = 0x10000 / 2;
    colors_.clear();
    fonts_.clear();
    // Black must come first: the \brdrcf0 in PutCellDef draws every border in colour 0.
    ColorIndex(clBlack);
    ColorIndex(clWhite);
    ColorIndex(clBtnFace);
    TDBGridEhExport::ExportStream(cache, all);
    // No selection: nothing at all, as the other formats, rather than an unclosed document.
    if (cache.Size() == 0) return;
    std::string head = "{\\rtf0\\ansi\r\n{\\colortbl";
    for (const std::string& key : colors_) {
        int r = std::stoi(key.substr(0, 3)), g = std::stoi(key.substr(3, 3)), b = std::stoi(key.substr(6, 3));
        head += "\\red" + std::to_string(r) + "\\green" + std::to_string(g) + "\\blue" + std::to_string(b) + ";";
    }
    head += "\r\n}\r\n{\\fonttbl";
    for (std::size_t i = 0; i < fonts_.size(); ++i) head += "\\f" + std::to_string(i) + "\\fnil " + fonts_[i] + ";";
    head += "\r\n}\r\n";
    stream.WriteString(head);
    stream.WriteBuffer(cache.Memory(), cache.Size());
}

void TDBGridEhExportAsRTF::EmitSuffix() { Put("}"); }

std::string TDBGridEhExportAsRTF::TextRun(TFont* font, const std::string& text, TColor background) {
    TFontStyles st = font->Style();
    // \fs counts half-points, so a 10-point font gives \fs20. The space before the text ends the
    // last control word, so the text cannot run into it.
    std::string out = "\\fs" + std::to_string(font->Size() * 2);
    if (st.Contains(fsBold)) out += "\\b";
    if (st.Contains(fsItalic)) out += "\\i";
    if (st.Contains(fsStrikeOut)) out += "\\strike";
    if (st.Contains(fsUnderline)) out += "\\ul";
    out += "\\f" + std::to_string(FontIndex(font->Name()));
    out += "\\cf" + std::to_string(ColorIndex(font->Color()));
    out += "\\cb" + std::to_string(ColorIndex(background));
    return out + " " + RTFEscaped(text);
}

void TDBGridEhExportAsRTF::PutParagraph(TAlignment alignment, const std::string& margin, const std::string& run) {
    const char* a = alignment == taRightJustify ? "\\qr" : alignment == taCenter ? "\\qc" : "\\ql";
    // The braces keep each cell's formatting inside its own group. \sb and \sa add the margin
    // before and after the paragraph, and an empty margin adds none.
    std::string out = std::string("\\pard\\intbl{") + a;
    if (!margin.empty()) out += "\\sb" + margin + "\\sa" + margin;
    PutLine(out + run + "\\cell}");
}

void TDBGridEhExportAsRTF::PutCellDef(int borders, TColor shading, int rightEdge) {
    static const std::pair<int, const char*> sides[] = {
        {bdLeft, "\\clbrdrl"}, {bdTop, "\\clbrdrt"}, {bdBottom, "\\clbrdrb"}, {bdRight, "\\clbrdrr"}};
    // Each set bit adds one single-line border. For example, bdAll & ~bdTop (13) gives left,
    // bottom and right.
    for (auto& [bit, word] : sides)
        if (borders & bit) PutLine(std::string(word) + "\\brdrs\\brdrcf0");
    // Full shading with the pattern colour serves as the cell's background.
    Put("\\clshdng10000\\clcfpat" + std::to_string(ColorIndex(shading)));
    PutLine("\\cellx" + std::to_string(rightEdge));
}

std::vector<int> TDBGridEhExportAsRTF::RightEdges(TColumnsEhList& columns) const {
    std::vector<int> edges;
    int ppi = PixelsPerInch(), sum = 0;
    for (TColumnEh* c : columns) {
        // Pixels are converted to twips at 1440 per inch, and the edges accumulate. For example,
        // widths 64 and 100 at 96 ppi give edges 960 and 2460.
        sum += static_cast<int>(static_cast<double>(c->Width()) / ppi * 1440);
        edges.push_back(sum);
    }
    return edges;
}

void TDBGridEhExportAsRTF::PutRowStart() {
    Put("\\trowd");
    // Opens a row definition with a 40-twip half-gap between cells. The cell definitions must
    // follow before any paragraph of the row.
    PutLine("\\trgaph40");
}

void TDBGridEhExportAsRTF::EmitTitle(TColumnsEhList& columns) {
    std::vector<int> edges = RightEdges(columns);
    TTitleLevels levels;
    if (!DBGridEh()->UseMultiTitle() || !levels.Build(DBGridEh(), columns)) {
        PutRowStart();
        for (int c = 0; c < columns.Count(); ++c) PutCellDef(bdAll, columns.Items(c)->Title()->Color(), edges[c]);
        PutLine("{\\trrh0");
        for (TColumnEh* c : columns)
            PutParagraph(c->Title()->Alignment(), Margin(),
                         TextRun(c->Title()->Font(), c->Title()->Caption(), c->Title()->Color()));
        PutLine("\\pard\\intbl\\row}");
        return;
    }
    // Half the vertical title margin, in twips, less 20. For example, VTitleMargin 10 at 96 ppi
    // gives 75 - 20 = 55.
    int margin = static_cast<int>(DBGridEh()->VTitleMargin() / 2.0 / PixelsPerInch() * 1440 - 20);
    int n = levels.ColumnCount();
    // For each level and column, the borders to leave off so that a spanned block reads as one
    // cell. Lower levels are marked by the spans above them, so a span's own level must be written
    // before the levels under it.
    std::vector<std::vector<int>> suppressed(static_cast<std::size_t>(levels.LevelCount()), std::vector<int>(n, 0));
    for (int level : levels.WritingOrder()) {
        PutRowStart();
        std::vector<bool> uncovered(n, false);
        for (int c = 0; c < n; ++c) {
            int rowSpan = 1, colSpan = 1;
            if (levels.Span(level, c, rowSpan, colSpan)) {
                uncovered[c] = true;
                // For example, rowSpan 2 and colSpan 2 at level 2, column 0 give bottom 1 and last
                // 1. Cell (2,0) loses its right and bottom borders, (2,1) its left and bottom,
                // (1,0) its top and right, and (1,1) its top and left.
                int bottom = level - rowSpan + 1, last = c + colSpan - 1;
                for (int l = bottom; l <= level; ++l)
                    for (int k = c; k <= last; ++k) {
                        int& s = suppressed[l][k];
                        if (k != c) s |= bdLeft;
                        if (k != last) s |= bdRight;
                        if (l != level) s |= bdTop;
                        if (l != bottom) s |= bdBottom;
                    }
            }
            TColor shade = level == 0 ? columns.Items(c)->Title()->Color() : DBGridEh()->FixedColor();
            // Columns to the right that a span at this level covers are marked before the loop
            // reaches them, so their own definitions already leave out the inner borders.
            PutCellDef(bdAll & ~suppressed[level][c], shade, edges[c]);
        }
        PutLine("{\\trrh0");
        for (int c = 0; c < n; ++c) {
            TColumnEh* column = columns.Items(c);
            TFont* font = level == 0 ? column->Title()->Font() : DBGridEh()->TitleFont();
            TColor shade = level == 0 ? column->Title()->Color() : DBGridEh()->FixedColor();
            if (uncovered[c])
                PutParagraph(taCenter, std::to_string(margin), TextRun(font, levels.Node(level, c)->Text(), shade));
            else
                PutParagraph(taCenter, "", TextRun(font, "", shade));
        }
        PutLine("\\pard\\intbl\\row}");
    }
}

void TDBGridEhExportAsRTF::EmitRecord(TColumnsEhList& columns) {
    std::vector<int> edges = RightEdges(columns);
    PutRowStart();
    for (int c = 0; c < columns.Count(); ++c) {
        TColumnEh* column = columns.Items(c);
        TFont font;
        // The cell definitions come before any text, so the handler is asked for the background
        // here. The font copy only receives the handler's changes and is then dropped.
        font.Assign(column->Font());
        TColor background = column->Color();
        if (DBGridEh()->OnGetCellParams) DBGridEh()->OnGetCellParams(DBGridEh(), column, &font, background, {});
        PutCellDef(bdAll, background, edges[c]);
    }
    PutLine("{\\trrh0");
    TDBGridEhExport::EmitRecord(columns);
    PutLine("\\pard\\intbl\\row}");
}

void TDBGridEhExportAsRTF::EmitDataCell(TColumnEh*, TColCellParamsEh* params) {
    PutParagraph(params->Alignment, Margin(), TextRun(params->Font(), params->Text, params->Background));
}

void TDBGridEhExportAsRTF::EmitFooter(TColumnsEhList& columns, int footerRow) {
    std::vector<int> edges = RightEdges(columns);
    PutRowStart();
    for (int c = 0; c < columns.Count(); ++c) {
        TFooterCell cell;
        // The footer's background is fetched here for the cell definitions, before the base export
        // writes the footer cells' text.
        GetFooterCell(columns.Items(c), footerRow, c, cell);
        PutCellDef(bdAll, cell.background, edges[c]);
    }
    PutLine("{\\trrh0");
    TDBGridEhExport::EmitFooter(columns, footerRow);
    PutLine("\\pard\\intbl\\row}");
}

void TDBGridEhExportAsRTF::EmitFooterCell(int, int, const std::string& text, TAlignment alignment, TColor background,
                                          TFont* font, TColumnEh*) {
    PutParagraph(alignment, Margin(), TextRun(font, text, background));
}

} // namespace tv
