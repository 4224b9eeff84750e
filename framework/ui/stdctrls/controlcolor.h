#pragma once
// How the edit, combo box and list box answer the colour question their
// window reflects to them (CN_CTLCOLOR*): the text in the font's colour on
// the control's colour, and the control's brush, made that colour, for the
// background.
#include "platform/window/messages.h"

namespace tv {

class TBrush;
class TControl;

void AnswerControlColor(const TControl& control, TBrush& brush, win::Message& msg);

} // namespace tv
