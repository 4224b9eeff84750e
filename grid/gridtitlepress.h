#pragma once
// A title button held down: its pressed look while the mouse stays over it,
// the release over it that clicks it and toggles its sort marker, and the
// sort a Ctrl click leaves pending until Ctrl is let go or the focus leaves.
#include "framework/ui/controls.h"

namespace tv {

class TCustomDBGridEh;

struct TTitlePressEh {
    explicit TTitlePressEh(TCustomDBGridEh& grid) : grid_(grid) {}

    int PressedTitleCol = -1;      // the grid column of the title held down, -1 none
    bool TitlePressedLook = false; // it looks pressed: the mouse is over it
    bool RightTitlePress = false;  // a right press that goes on as a left one
    // Ctrl-clicked titles are sorted when Ctrl is let go or the focus leaves.
    bool SortMarkingPending = false;

    // A title is held down and the mouse followed.
    bool Tracked() const;
    // Far enough sideways, the press becomes a column move.
    void Move(int x, int y);
    // False when an event handler freed the grid.
    bool Release(TMouseButton& button, TShiftState shift, int x, int y);
    void End();
    void ApplyPendingSortMarking();

private:
    TCustomDBGridEh& grid_;
};

} // namespace tv
