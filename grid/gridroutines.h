#pragma once
// Routines of the data grid's unit that its files share: its error, a
// message taken from the queue, text measures for cells and hints, and
// whether fields can take a value.
#include <string>
#include <vector>

#include "framework/ui/graphics.h"
#include "framework/ui/grids/gridtypes.h"

namespace tv {

class TField;

[[noreturn]] void RaiseGridError(const std::string& msg);
void KillMessage(win::HWND wnd, win::UINT msg);
int GetTextWidth(TCanvas* canvas, const std::string& text);
bool CheckHintTextRect(win::UINT format, TCanvas* canvas, int hMargin, bool wordWrap, const win::RECT& rect,
                       const std::string& text, int vMargin, int& textWidth, int& textHeight);
bool PointInGridRect(int col, int row, const TGridRect& rect);
void OverturnUpRect(win::RECT& rect);
bool FieldsCanModify(const std::vector<TField*>& fields);

} // namespace tv
