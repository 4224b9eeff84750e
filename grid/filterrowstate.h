#pragma once
// The data grid's filter row: its editor, the cell being edited, the codes
// behind the value list's extra items, and the last press on a filter cell,
// which the editor takes once to tell a double click.
#include <vector>

#include "platform/wintypes.h"

namespace tv {

class TInplaceFilterEditEh;

struct TFilterRowStateEh {
    TInplaceFilterEditEh* Editor = nullptr;
    int Col = -1;
    bool Editing = false;
    std::vector<int> ListCodes;
    win::POINT PressPoint{0, 0};
    win::DWORD PressTime = 0;

    void RememberPress(win::POINT screenPoint, win::DWORD time);
    // The last press, once: false when none is left.
    bool TakePress(win::POINT& point, win::DWORD& time);
};

} // namespace tv
