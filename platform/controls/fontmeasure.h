#pragma once
// A control's font selected into a memory device context for as long as the
// object lives, to measure text as the control draws it. A control without a
// font of its own (null) draws in the default GUI font.
#include <string>

#include "platform/gdi/text.h"
#include "platform/wintypes.h"

namespace tv::win {

// The font a control draws in: its own, or the default GUI font.
HGDIOBJ ControlFont(HFONT font);

class FontMeasure {
public:
    explicit FontMeasure(HFONT font);
    ~FontMeasure();
    FontMeasure(const FontMeasure&) = delete;
    FontMeasure& operator=(const FontMeasure&) = delete;

    HDC Dc() const { return dc_; }
    const TEXTMETRIC& Metrics() const { return tm_; }
    // The font's height, at least 1.
    int Height() const;
    int Width(const std::string& text) const;

private:
    HDC dc_;
    HGDIOBJ old_;
    TEXTMETRIC tm_{};
};

} // namespace tv::win
