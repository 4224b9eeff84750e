/*
 * Answers a reflected colour request. It sets the device context's text colour to the font colour
 * and its background colour to the control's colour, then recolours the given brush and returns
 * its handle as the message result.
 */
#include "framework/ui/stdctrls/controlcolor.h"

#include "framework/ui/controls.h"
#include "framework/ui/graphics.h"
#include "platform/gdi/dc.h"

namespace tv {

using namespace tv::win;

void AnswerControlColor(const TControl& control, TBrush& brush, Message& msg) {
    HDC dc = reinterpret_cast<HDC>(msg.WParam);
    SetTextColor(dc, ColorToRGB(control.Font()->Color()));
    SetBkColor(dc, ColorToRGB(control.Color()));
    brush.SetColor(control.Color());
    msg.Result = reinterpret_cast<LRESULT>(brush.Handle());
}

} // namespace tv
