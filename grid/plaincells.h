#pragma once
// What a repaint works out once for the data cells that only the grid's own
// drawing shows: the columns' looks, the record entered for the row being
// drawn and the cells gathered to be drawn together.
#include <optional>
#include <string>
#include <vector>

#include "grid/dbgrideh.h"
#include "platform/gdi/text.h"

namespace tv {

struct TCustomDBGridEh::TPlainCellsEh {
    explicit TPlainCellsEh(TCustomDBGridEh& grid) : grid_(grid) {}

    // Works out what is the same for every plain cell of this repaint; false
    // when no cell of the grid can be drawn here.
    bool Prepare();
    // Draws or gathers a data cell; false when it is for DrawCell.
    bool Paint(int gridCol, int gridRow, const win::RECT& rect, TGridDrawState state);
    // Draws the cells' texts gathered so far.
    void Flush();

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
        int textHeight = -1; // in its font, once measured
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
    // The canvas's font is the one a plain cell left: nothing else has drawn
    // since, so a font that looks the same need not be assigned again.
    bool fontKept = false;
    // Whether the grid has the focus, asked once while only plain cells are drawn.
    std::optional<bool> focused;
    // Cells gathered in the canvas's font and not drawn yet, and their texts
    // (by position; a text keeps its room from row to row).
    std::vector<win::TextCell> cells;
    std::vector<std::string> texts;

    // A cell is about to be drawn the whole way (after the cells gathered):
    // its events may change the canvas or the focus.
    void Forget() {
        fontKept = false;
        focused.reset();
    }

    // Gives the row's record back to the current one.
    void LeaveRow() {
        entered.reset();
        row = -1;
    }

private:
    TCustomDBGridEh& grid_;
};

} // namespace tv
