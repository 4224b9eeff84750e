#include "platform/gdi/textcarets.h"

#include <algorithm>
#include <cmath>

#include "core/strutils.h"
#include "platform/gdi/fonts.h"

namespace tv::win {

struct TextCarets::Impl {
    std::shared_ptr<const TextLayout> layout;
    std::vector<int> bytes; // byte index in the layout of each position, one past the end last
    double scale = 1;       // device pixels per logical unit
    int n = 0;

    int Logical(int pangoUnits) const { return int(std::lround(pangoUnits / double(PANGO_SCALE) / scale)); }
    int PosOfByte(int index) const {
        auto it = std::upper_bound(bytes.begin(), bytes.end(), index);
        return std::max(0, int(it - bytes.begin()) - 1);
    }
    // The leading (x) and trailing (x + width) edge of a character, in Pango units.
    PangoRectangle Char(int pos) const {
        PangoRectangle r;
        pango_layout_index_to_pos(layout->layout, bytes[size_t(pos)], &r);
        return r;
    }
};

TextCarets::TextCarets(HDC hdc, std::u32string_view text, bool rtl) : impl_(std::make_unique<Impl>()) {
    impl_->n = int(text.size());
    DeviceContext* dc = Dc(hdc);
    if (!dc || text.empty()) return;
    impl_->scale = std::max(1e-6, std::abs(ScaleX(dc)));
    std::string utf8 = Utf32ToUtf8(text);
    std::shared_ptr<const TextLayout> layout = MakeLayout(CurrentDeviceFont(dc), utf8, rtl);
    // The layout starts with a right-to-left mark when it reads so.
    int shift = int(std::string_view(pango_layout_get_text(layout->layout)).size() - utf8.size());
    if (shift < 0) return;
    impl_->bytes.reserve(text.size() + 1);
    int b = shift;
    for (char32_t c : text) {
        impl_->bytes.push_back(b);
        b += int(Utf32ToUtf8(std::u32string_view(&c, 1)).size());
    }
    impl_->bytes.push_back(b);
    impl_->layout = std::move(layout);
}

TextCarets::~TextCarets() = default;

int TextCarets::CaretX(int pos) const {
    const Impl& m = *impl_;
    if (!m.layout) return 0;
    pos = std::clamp(pos, 0, m.n);
    if (pos == 0) return m.Logical(m.Char(0).x);
    PangoRectangle r = m.Char(pos - 1);
    return m.Logical(r.x + r.width);
}

int TextCarets::PosAtX(int x) const {
    const Impl& m = *impl_;
    if (!m.layout) return 0;
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(m.layout->layout, int(std::lround(x * m.scale * PANGO_SCALE)), 0, &index, &trailing);
    if (index < m.bytes.front()) return 0;
    return std::clamp(m.PosOfByte(index) + trailing, 0, m.n);
}

// To the caret nearest on that side; of two at the same place, the one
// nearer in the text.
int TextCarets::Step(int pos, int direction) const {
    const Impl& m = *impl_;
    if (!m.layout) return pos;
    pos = std::clamp(pos, 0, m.n);
    int from = CaretX(pos), best = pos, bestX = 0;
    for (int i = 0; i <= m.n; ++i) {
        int x = CaretX(i);
        if (direction < 0 ? x >= from : x <= from) continue;
        bool nearer = best == pos || (direction < 0 ? x > bestX : x < bestX) ||
                      (x == bestX && std::abs(i - pos) < std::abs(best - pos));
        if (nearer) {
            best = i;
            bestX = x;
        }
    }
    return best;
}

std::vector<std::pair<int, int>> TextCarets::Extents(int from, int to) const {
    const Impl& m = *impl_;
    std::vector<std::pair<int, int>> out;
    if (!m.layout) return out;
    from = std::clamp(from, 0, m.n);
    to = std::clamp(to, from, m.n);
    for (int i = from; i < to; ++i) {
        PangoRectangle r = m.Char(i);
        int a = m.Logical(r.x), e = m.Logical(r.x + r.width);
        out.emplace_back(std::min(a, e), std::max(a, e));
    }
    return out;
}

} // namespace tv::win
