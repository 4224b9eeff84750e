#pragma once
// The data grid's hints: a title's own hint, and tool tips that show the
// whole text of a cut-off title, data or footer cell over the cell, in the
// cell's font (the hint font, made on first use).
#include <memory>
#include <string>

#include "framework/ui/controls.h"

namespace tv {

class TColumnEh;
class TCustomDBGridEh;
struct THintInfo;

class TGridToolTipsEh {
public:
    explicit TGridToolTipsEh(TCustomDBGridEh& grid) : grid_(grid) {}

    // CM_HINTSHOWPAUSE: no pause over cells where tool tips apply.
    void ShowPause(Message& msg);
    // CM_HINTSHOW: the title's hint or the cell's tool tip.
    void Show(Message& msg);

private:
    struct TCellToolTipEh;
    bool AppliesAt(int x, int y);
    // What a data cell's tip shows.
    std::string HintCellText(TColumnEh* column);
    TFont* HintFont();
    void TitleTip(TCellToolTipEh& t, int atY);
    void DataCellTip(TCellToolTipEh& t);
    void FooterTip(TCellToolTipEh& t);
    bool Wanted(TCellToolTipEh& t);
    void Place(THintInfo& info, const TCellToolTipEh& t);

    TCustomDBGridEh& grid_;
    std::unique_ptr<TFont> hintFont_;
};

} // namespace tv
