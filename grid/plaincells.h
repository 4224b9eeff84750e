#pragma once
// What a repaint works out once for the data cells that only the grid's own
// drawing shows (plaincells.cpp): the columns' looks and the record entered
// for the row being drawn.
#include <optional>
#include <string>
#include <vector>

#include "grid/dbgrideh.h"

namespace tv {

struct TCustomDBGridEh::TPlainCellsEh {
    struct Column {
        bool plain = false; // drawn here; otherwise by DrawCell
        TColumnEh* column = nullptr;
        TFont* font = nullptr;
        TColor color = clWindow;
        bool rowColors = false; // the odd and even rows' colours replace its own
        TAlignment alignment = taLeftJustify;
        TTextLayout layout = tlTop;
        bool endEllipsis = false;
        bool rightToLeftReading = false;
    };
    std::vector<Column> columns; // by data column
    int records = 0;             // data rows that hold records
    int vmargin = 2;
    TColor odd = clWindow, even = clWindow;
    bool countRows = false; // the odd and even colours differ

    // The row whose record the fields read, entered at its first plain cell.
    int row = -1;
    bool current = false; // the row is the current record's
    TColor rowColor = clWindow;
    bool rowColorKnown = false;
    std::optional<TGridActiveRowGuard> entered;
    std::string text; // the cell's text, its room kept from cell to cell
    // The canvas's font is the one a plain cell left: nothing else has drawn
    // since, so a font that looks the same need not be assigned again.
    bool fontKept = false;
    // Whether the grid has the focus, asked once while only plain cells are drawn.
    std::optional<bool> focused;

    // A cell was drawn the whole way: its events may have changed the
    // canvas or the focus.
    void Forget() {
        fontKept = false;
        focused.reset();
    }

    // Gives the row's record back to the current one.
    void LeaveRow() {
        entered.reset();
        row = -1;
    }
};

} // namespace tv
