#pragma once
// The station's life from its units' start-up to their end, shared by the
// program and the desktop sample of its windows: the display, the units, the
// application with its title, the central modules, the main window, the
// message loop and the orderly end. What follows the main window differs.
#include <functional>
#include <optional>

#include "platform/backend/sdlbackend.h"

namespace tv::app {

// The title of the station's window and of its application.
inline constexpr char kTituloEstacion[] = "POS - Tallyvo 2009";

struct Arranque {
    // The window on the user's desktop (its title is the station's); none:
    // without a display.
    std::optional<win::SdlOptions> escritorio;
    // The serial port's events run in the message loop.
    bool puerto_serie = false;
    // Once the main window exists, before the message loop.
    std::function<void()> tras_principal;
    // Once the first window is on screen; an error it raises is written to
    // standard error and ends the station with status 1.
    std::function<void()> al_mostrarse;
};

// Runs the station to its end. Returns 0, or 1 after an error written to
// standard error.
int corra_estacion(Arranque arranque);

} // namespace tv::app
