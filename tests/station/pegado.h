#pragma once
// A megabyte pasted into a field of the station's windows as a cashier pastes
// it (Ctrl+V through the input queue), and what is weighed after it: the
// screen's pixels around the field, and the text each key lays out (bytes, not
// time, so that a loaded machine weighs the same).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace tv {
class TWinControl;
}

namespace estacion {

// About a megabyte of bar codes, as another program copies it.
std::string Megabyte();
// The text copied by another program of the desktop.
void CopieOtroPrograma(const std::string& texto);
// The screen's pixels over `zona`, those over `campo` left out, once every
// window has painted.
std::vector<tv::win::COLORREF> Alrededor(tv::TWinControl* zona, tv::TWinControl* campo);
// The bytes of text laid out while the input `teclas` queues is handled and
// painted.
std::uint64_t Trazado(const std::function<void()>& teclas);

} // namespace estacion
