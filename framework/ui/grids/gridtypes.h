#pragma once
// Cells, options, states and the per-axis drawing information of the base grid.
#include <functional>

#include "core/exceptions.h"
#include "core/properties.h"
#include "core/sets.h"

namespace tv {

TV_DECLARE_EXCEPTION(EInvalidGridOperation, Exception)

inline constexpr const char* SGridIndexOutOfRange = "Grid index out of range";
inline constexpr const char* SFixedColTooBig = "Fixed column count must be less than column count";
inline constexpr const char* SFixedRowTooBig = "Fixed row count must be less than row count";

struct TGridCoord {
    int X = 0, Y = 0;
    bool operator==(const TGridCoord&) const = default;
};

struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
    bool Contains(int col, int row) const { return col >= Left && col <= Right && row >= Top && row <= Bottom; }
};

// clang-format off
enum TGridOption {
    goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goDrawFocusSelected, goRowSizing,
    goColSizing, goRowMoving, goColMoving, goEditing, goTabs, goRowSelect, goAlwaysShowEditor, goThumbTracking
};
// clang-format on
using TGridOptions = TSet<TGridOption>;
extern const TEnumInfo TGridOptionInfo;

enum TGridDrawStateFlag { gdSelected, gdFocused, gdFixed };
using TGridDrawState = TSet<TGridDrawStateFlag>;

enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

enum TGridScrollDirectionFlag { sdLeft, sdRight, sdUp, sdDown };
using TGridScrollDirection = TSet<TGridScrollDirectionFlag>;

// One axis of the drawing information (columns across, rows down).
struct TGridAxisDrawInfo {
    int EffectiveLineWidth = 0;
    int FixedBoundary = 0;
    int GridBoundary = 0;
    int GridExtent = 0;
    int LastFullVisibleCell = 0;
    int FullVisBoundary = 0;
    int FixedCellCount = 0;
    int FirstGridCell = 0;
    int GridCellCount = 0;
    std::function<int(int)> GetExtent;
    // The room a cell takes with its line: nothing for a hidden cell.
    int Span(int cell) const {
        int e = GetExtent(cell);
        return e < 0 ? 0 : e + EffectiveLineWidth;
    }
};

struct TGridDrawInfo {
    TGridAxisDrawInfo Horz, Vert;
};

} // namespace tv
