#include "grid/incsearchstate.h"

#include "core/strutils.h"

namespace tv {

bool TIncSearchStateEh::End() {
    bool was = Active;
    Active = false;
    Text.clear();
    return was;
}

void TIncSearchStateEh::DropLastChar() {
    std::size_t n = Utf8Length(Text);
    Text = Text.substr(0, Utf8Offset(Text, n > 0 ? n - 1 : 0));
}

} // namespace tv
