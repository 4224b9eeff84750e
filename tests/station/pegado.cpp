/*
 * Helpers for the paste tests. They build just over a megabyte of text, hand it to the headless
 * backend as another program's copy, collect a zone's screen pixels outside one field, and measure
 * the text bytes laid out while queued input is handled and every window repaints.
 */
#include "pegado.h"

#include "framework/ui/application.h"
#include "framework/ui/controls.h"
#include "platform/backend/headless.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"

namespace estacion {

using namespace tv;
using namespace tv::win;

std::string Megabyte() {
    std::string texto;
    while (texto.size() < (1u << 20)) texto += "7702001000017 ";
    return texto + "FIN";
}

void CopieOtroPrograma(const std::string& texto) { CopyInAnotherProgram(texto); }

std::vector<COLORREF> Alrededor(TWinControl* zona, TWinControl* campo) {
    Application->ProcessMessages();
    UpdateAllWindows();
    RECT z, c;
    GetWindowRect(zona->Handle(), &z);
    GetWindowRect(campo->Handle(), &c);
    std::vector<COLORREF> v;
    HDC dc = GetDC(nullptr);
    for (int y = z.top; y < z.bottom; ++y)
        for (int x = z.left; x < z.right; ++x)
            if (!(x >= c.left && x < c.right && y >= c.top && y < c.bottom)) v.push_back(GetPixel(dc, x, y));
    ReleaseDC(nullptr, dc);
    return v;
}

std::uint64_t Trazado(const std::function<void()>& teclas) {
    Application->ProcessMessages();
    UpdateAllWindows();
    // The difference of the counter before and after, with painting flushed on both sides, covers
    // only the work the queued keys caused.
    const std::uint64_t antes = TextBytesLaidOut();
    teclas();
    Application->ProcessMessages();
    UpdateAllWindows();
    return TextBytesLaidOut() - antes;
}

} // namespace estacion
