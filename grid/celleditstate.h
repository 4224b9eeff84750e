#pragma once
// The cell the data grid edits: the editor's text the grid keeps for it, the
// key that goes with the text in a lookup cell, and a column being left.
#include <string>

#include "core/variant.h"

namespace tv {

struct TCellEditStateEh {
    std::string Text;
    Variant KeyValue = Null();
    // ColExit runs: a column change it makes is not re-entered.
    bool InColExit = false;
};

} // namespace tv
