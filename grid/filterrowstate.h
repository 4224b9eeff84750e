#pragma once
// The data grid's filter row: its editor, the cell being edited, the codes
// behind the value list's extra items, and the last press on a filter cell,
// which the editor takes once to tell a double click; starting, finishing
// and walking an edit, the value list the editor drops down, and a press on
// a filter cell.
#include <string>
#include <vector>

#include "framework/ui/controls.h"

namespace tv {

class TCustomDBGridEh;
class TInplaceFilterEditEh;

struct TFilterRowStateEh {
    explicit TFilterRowStateEh(TCustomDBGridEh& grid) : grid_(grid) {}

    TInplaceFilterEditEh* Editor = nullptr;
    int Col = -1;
    bool Editing = false;
    std::vector<int> ListCodes;
    win::POINT PressPoint{0, 0};
    win::DWORD PressTime = 0;

    void RememberPress(win::POINT screenPoint, win::DWORD time);
    // The last press, once: false when none is left.
    bool TakePress(win::POINT& point, win::DWORD& time);

    // Whether a column's filter cell can be edited, and its text.
    bool FilterCellEnabled(int dataCol) const;
    std::string FilterCellText(int dataCol) const;
    // Starts an edit in the current column's filter cell, or finishes the edit.
    void ShowFilterEditor(bool show);
    void StartFilterEdit(int dataCol);
    void FinishFilterEdit();
    // The next or previous filter cell (toEnd: the last or the first).
    void MoveFilterCell(bool forward, bool toEnd);
    // Up on the first record (or with Ctrl) goes into the filter row.
    bool TakesUp(TShiftState shift);

    // The editor's text changed: the edited column's condition follows it.
    void TextChanged(win::HWND from);

    // The editor's list: the column's values under the extra items.
    void FillValueList();
    // An extra item chosen does its work instead of becoming the text.
    void ListChosen(bool& accept);
    // A press on a filter cell starts its edit; true when it took the press.
    bool DispatchPress(Message& msg);

private:
    TCustomDBGridEh& grid_;
};

} // namespace tv
