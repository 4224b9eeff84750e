/*
 * Lays out one paragraph of a RichDocument with Pango. The paragraph's characters become a UTF-8
 * string with a map from characters to byte offsets, and each run of one character format becomes
 * a set of attributes. Pango breaks and aligns the lines, and they are kept as document positions
 * and extents. Caret, hit-test and range queries convert positions through the same map, adding
 * shift_, the alignment applied here to paragraphs that do not wrap. Drawn turns a line into a
 * RichDrawnLine, and DrawRichLines renders such lines with Cairo, or records them as one
 * replayable call when the device context is capturing.
 */
#include "platform/controls/richeditlayout.h"

// The platform types first: glib defines TRUE and FALSE as macros.
#include <algorithm>
#include <cmath>

#include "core/strutils.h"
#include "platform/controls/richedit.h"
#include "platform/gdi/devicecontext.h"
#include "platform/gdi/fonts.h"
#include "platform/gdi/recorder.h"
#include "platform/gdi/text.h"

namespace tv::win {

namespace {

// A vertical tab is laid out as this line separator, a break inside the paragraph.
constexpr char kLineSeparator[] = "\u2028";

// Sets the size absolutely in Pango units and keeps it at least half a unit. The caller frees the
// description.
PangoFontDescription* Describe(const RichCharFormat& f, double em) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, ResolveFontFamily(f.face).c_str());
    pango_font_description_set_weight(d, f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, std::max(em, 0.5) * PANGO_SCALE);
    return d;
}

// The range is in bytes of the layout's text; the list takes ownership of the attribute.
void Insert(PangoAttrList* list, PangoAttribute* a, int from, int to) {
    a->start_index = guint(from);
    a->end_index = guint(to);
    pango_attr_list_insert(list, a);
}

// The attributes of one run; `force` replaces every colour.
void AddSpan(PangoAttrList* list, const RichSpan& s, double unitsPerHalfPoint, COLORREF autoColor,
             std::optional<COLORREF> force) {
    // The font attribute copies the description, so it is freed right after.
    PangoFontDescription* d = Describe(s.format, s.format.halfPoints * unitsPerHalfPoint);
    Insert(list, pango_attr_font_desc_new(d), s.from, s.to);
    pango_font_description_free(d);
    if (s.format.underline) Insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), s.from, s.to);
    if (s.format.strike) Insert(list, pango_attr_strikethrough_new(TRUE), s.from, s.to);
    // A forced colour wins, then automatic colour, then the character's own.
    COLORREF c = force ? *force : s.format.autoColor ? autoColor : s.format.color;
    // COLORREF keeps red in the low byte, then green and blue. Multiplying by 257 stretches each
    // 8-bit channel to 16 bits, so 0xFF becomes 0xFFFF.
    Insert(list,
           pango_attr_foreground_new(guint16((c & 0xFF) * 257), guint16(((c >> 8) & 0xFF) * 257),
                                     guint16(((c >> 16) & 0xFF) * 257)),
           s.from, s.to);
}

// The lines' text joined by newlines, given as an argument of the recorded call.
std::string Describe(const std::vector<RichDrawnLine>& lines) {
    std::string text;
    for (const RichDrawnLine& l : lines) text += (text.empty() ? "" : "\n") + l.text;
    return text;
}

} // namespace

void DrawRichLines(HDC hdc, std::shared_ptr<const std::vector<RichDrawnLine>> lines, COLORREF autoColor,
                   std::optional<COLORREF> force) {
    DeviceContext* dc = Dc(hdc);
    if (!dc || !lines || lines->empty()) return;
    const RichDrawnLine& first = lines->front();
    // The lambda holds its own copy of the shared pointer, so the lines outlive this call when a
    // recorder keeps it for playback on another target.
    CallScope scope(dc, "DrawRichText",
                    Args(int(std::lround(first.x)), int(std::lround(first.baseline)), Describe(*lines)),
                    [lines, autoColor, force](HDC target) { DrawRichLines(target, lines, autoColor, force); });
    if (scope.Captured()) return;
    cairo_t* cr = BeginDraw(dc);
    if (!cr) return;
    // Lines carry sizes in logical units; font sizes scale by the vertical factor and
    // justification width by the horizontal one.
    double sx = std::abs(ScaleX(dc)), sy = std::abs(ScaleY(dc));
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    for (const RichDrawnLine& line : *lines) {
        if (line.text.empty()) continue;
        PangoLayout* layout = pango_layout_new(TextContext());
        pango_layout_set_text(layout, line.text.data(), int(line.text.size()));
        PangoAttrList* attrs = pango_attr_list_new();
        for (const RichSpan& s : line.spans) AddSpan(attrs, s, line.unitsPerHalfPoint * sy, autoColor, force);
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
        // Each line is drawn alone, so it is also its layout's last line. Without
        // justify_last_line, Pango would not spread it.
        if (line.justifyWidth > 0) {
            pango_layout_set_width(layout, int(line.justifyWidth * sx * PANGO_SCALE));
            pango_layout_set_justify(layout, TRUE);
            pango_layout_set_justify_last_line(layout, TRUE);
        }
        double x = line.x, y = line.baseline;
        LogicalToDevice(dc, x, y);
        // cairo_move_to places the layout's top-left corner, so the layout's baseline offset is
        // taken off to put the baseline at y.
        cairo_move_to(cr, x, y - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    cairo_restore(cr);
}

RichParagraphLayout::RichParagraphLayout(const RichDocument& doc, int para, double unitsPerInch, double width,
                                         bool wrap)
    : doc_(doc), para_(para), start_(doc.ParagraphStart(para)), end_(doc.ParagraphEnd(para)),
      unitsPerHalfPoint_(unitsPerInch / 144.0), width_(width) {
    // byteOfChar_[k] is the byte offset of character start_ + k, with a last entry for the end.
    // "aé" gives 0, 1, 3.
    for (int i = start_; i < end_; ++i) {
        byteOfChar_.push_back(int(text_.size()));
        char32_t c = doc.Text()[size_t(i)];
        if (c == U'\v')
            text_ += kLineSeparator;
        else
            Utf8Append(text_, c);
    }
    byteOfChar_.push_back(int(text_.size()));

    layout_ = pango_layout_new(TextContext());
    pango_layout_set_text(layout_, text_.data(), int(text_.size()));
    // The layout's base font is the paragraph mark's, so an empty paragraph still gets that font's
    // line height.
    RichCharFormat mark = doc.ParagraphMarkFormat(para);
    PangoFontDescription* base = Describe(mark, mark.halfPoints * unitsPerHalfPoint_);
    pango_layout_set_font_description(layout_, base);
    pango_font_description_free(base);
    PangoAttrList* attrs = pango_attr_list_new();
    // Runs of equal format become one span each.
    for (int i = start_; i < end_;) {
        int j = i + 1;
        while (j < end_ && doc.CharFormat(j) == doc.CharFormat(i)) ++j;
        AddSpan(attrs, RichSpan{ByteOf(i), ByteOf(j), doc.CharFormat(i)}, unitsPerHalfPoint_, 0, std::nullopt);
        i = j;
    }
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);

    WORD align = doc.ParaFormat(para).alignment;
    // Without wrapping or with no width, the layout has no width, and Pango breaks only at line
    // separators.
    if (wrap && width > 0) {
        pango_layout_set_width(layout_, int(width * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        // PFA_JUSTIFY aligns to the left here; justification is a separate flag.
        pango_layout_set_alignment(layout_, align == PFA_CENTER  ? PANGO_ALIGN_CENTER
                                            : align == PFA_RIGHT ? PANGO_ALIGN_RIGHT
                                                                 : PANGO_ALIGN_LEFT);
        justify_ = align == PFA_JUSTIFY;
        pango_layout_set_justify(layout_, justify_);
    }

    // The do-while always records at least one line, even for empty text, which the line queries
    // rely on.
    PangoLayoutIter* it = pango_layout_get_iter(layout_);
    do {
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(it);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(it, nullptr, &logical);
        RichLayoutLine l;
        // Pango's byte indices map back to document positions through byteOfChar_.
        l.start = start_ + CharOfByte(line->start_index);
        l.end = start_ + CharOfByte(line->start_index + line->length);
        l.top = logical.y / double(PANGO_SCALE);
        l.height = logical.height / double(PANGO_SCALE);
        // The baseline is kept as an offset from the line's own top.
        l.baseline = pango_layout_iter_get_baseline(it) / double(PANGO_SCALE) - l.top;
        l.x = logical.x / double(PANGO_SCALE);
        l.width = logical.width / double(PANGO_SCALE);
        lines_.push_back(l);
    } while (pango_layout_iter_next_line(it));
    pango_layout_iter_free(it);
    // A line ends before the blanks and the line break it wraps at.
    for (RichLayoutLine& l : lines_)
        while (l.end > l.start && (doc.Text()[size_t(l.end - 1)] == U' ' || doc.Text()[size_t(l.end - 1)] == U'\v'))
            --l.end;
    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    height_ = logical.height / double(PANGO_SCALE);
    // A layout with no width has no width to align against, so the shift is done here. For width
    // 100 and text 60 wide, centred gives 20 and right gives 40. The shift is never negative, so
    // wider text stays at the left.
    if (!(wrap && width > 0) && align != PFA_LEFT && align != PFA_JUSTIFY) {
        double w = logical.width / double(PANGO_SCALE);
        shift_ = std::max(0.0, align == PFA_CENTER ? (width - w) / 2 : width - w);
        // Pango aligns each line within the widest one.
        for (RichLayoutLine& l : lines_) l.x += shift_;
    }
}

RichParagraphLayout::~RichParagraphLayout() {
    if (layout_) g_object_unref(layout_);
}

// Positions outside the paragraph are clamped to its first or end byte.
int RichParagraphLayout::ByteOf(int pos) const {
    return byteOfChar_[size_t(std::clamp(pos - start_, 0, int(byteOfChar_.size()) - 1))];
}

// The first character starting at or after the byte; a byte inside a character maps to the next
// one. The result counts from start_.
int RichParagraphLayout::CharOfByte(int byte) const {
    auto it = std::lower_bound(byteOfChar_.begin(), byteOfChar_.end(), byte);
    return int(it - byteOfChar_.begin());
}

int RichParagraphLayout::LineOf(int pos) const {
    int found = 0;
    for (int i = 0; i < int(lines_.size()); ++i)
        if (pos >= lines_[size_t(i)].start) found = i;
    return found;
}

// The strong cursor's x, plus the shift applied to non-wrapping paragraphs.
double RichParagraphLayout::CaretX(int pos) const {
    PangoRectangle strong;
    pango_layout_get_cursor_pos(layout_, ByteOf(pos), &strong, nullptr);
    return strong.x / double(PANGO_SCALE) + shift_;
}

int RichParagraphLayout::CharAt(int line, double x) const {
    line = std::clamp(line, 0, int(lines_.size()) - 1);
    PangoLayoutLine* l = pango_layout_get_line_readonly(layout_, line);
    int index = 0, trailing = 0;
    // Pango gives the byte of the grapheme under x and, in trailing, how far past it the nearer
    // edge lies; both are added to get a position.
    pango_layout_line_x_to_index(l, int((x - shift_) * PANGO_SCALE), &index, &trailing);
    int pos = start_ + CharOfByte(index) + trailing;
    const RichLayoutLine& rl = lines_[size_t(line)];
    // Past a wrapped line's end the caret stays on that line.
    int last = line + 1 < int(lines_.size()) ? std::max(rl.start, lines_[size_t(line + 1)].start - 1) : end_;
    return std::clamp(pos, rl.start, last);
}

std::vector<std::pair<double, double>> RichParagraphLayout::Ranges(int line, int from, int to) const {
    std::vector<std::pair<double, double>> out;
    PangoLayoutLine* l = pango_layout_get_line_readonly(layout_, line);
    int* ranges = nullptr;
    int n = 0;
    // Pango returns pairs of x edges in Pango units in an array the caller frees.
    pango_layout_line_get_x_ranges(l, ByteOf(from), ByteOf(to), &ranges, &n);
    for (int i = 0; i < n; ++i)
        out.push_back({ranges[2 * i] / double(PANGO_SCALE) + shift_, ranges[2 * i + 1] / double(PANGO_SCALE) + shift_});
    g_free(ranges);
    return out;
}

RichDrawnLine RichParagraphLayout::Drawn(int line, double left, double top) const {
    const RichLayoutLine& l = lines_[size_t(line)];
    RichDrawnLine d;
    d.unitsPerHalfPoint = unitsPerHalfPoint_;
    d.x = left + l.x;
    d.baseline = top + l.top + l.baseline;
    int from = ByteOf(l.start);
    for (int i = l.start; i < l.end;) {
        int j = i + 1;
        while (j < l.end && doc_.CharFormat(j) == doc_.CharFormat(i)) ++j;
        // Span offsets count from the line's first byte, the start of the drawn text.
        d.spans.push_back(RichSpan{ByteOf(i) - from, ByteOf(j) - from, doc_.CharFormat(i)});
        i = j;
    }
    // The text stops at l.end, so trailing blanks and the separator are not drawn.
    d.text = text_.substr(size_t(from), size_t(ByteOf(l.end) - from));
    // Each line of a justified paragraph but its last is spread over the full width from the
    // paragraph's left edge. The last line keeps its position, as Pango's justification leaves it
    // unspread.
    if (justify_ && line + 1 < int(lines_.size())) {
        d.justifyWidth = width_;
        d.x = left;
    }
    return d;
}

} // namespace tv::win
