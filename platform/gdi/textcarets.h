#pragma once
// Where the caret of a one-line text stands as the text is drawn, reading left
// to right or right to left: Pango orders the runs of each script on the
// screen, so a caret, a press and the arrows follow that order, not the
// characters' own.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/wintypes.h"

namespace tv::win {

class TextCarets {
public:
    // The text in the font selected into the device context, as ExtTextOut
    // draws it (ETO_RTLREADING when `rtl`).
    TextCarets(HDC dc, std::u32string_view text, bool rtl);
    ~TextCarets();
    TextCarets(const TextCarets&) = delete;
    TextCarets& operator=(const TextCarets&) = delete;

    // Logical units from the text's left edge. The caret of a position stands
    // where the character before it ends (the first character's start for 0).
    int CaretX(int pos) const;
    // The position nearest to x.
    int PosAtX(int x) const;
    // The position one step left (direction < 0) or right on the screen; the
    // same position at either end of the text.
    int Step(int pos, int direction) const;
    // Left and right edges on the screen of the characters from `from` to `to`,
    // a piece for each character.
    std::vector<std::pair<int, int>> Extents(int from, int to) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace tv::win
