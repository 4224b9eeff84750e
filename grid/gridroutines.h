#pragma once
// Routines of the data grid's unit that its files share: its error, a
// message taken from the queue, text measures for cells and hints,
// whether fields can take a value, and a numeric field's image.
#include <string>
#include <vector>

#include "framework/data/dbtypes.h"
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
// The numeric types whose values step and name an image by their value.
bool IsNumericStepType(TFieldType t);
// A numeric field's value as an image index (-1: null, or beyond an index's range).
int NumericImageIndex(const TField* f);

} // namespace tv
