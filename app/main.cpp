// The point-of-sale station: unit start-up, the application with its data
// modules and its two permanent windows, the message loop.
//   tallyvo [--headless] [--size WxH] [--fullscreen] [--help] [--version]
// The desktop backend shows the station in a window of the user's desktop;
// --headless (or TALLYVO_BACKEND=headless) runs it without a display.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/arranque.h"
#include "app/startup/estacion.h"
#include "app/startup/lineaordenes.h"
#include "app/windows/consprecios.h"
#include "framework/ui/application.h"

using namespace tv;

int main(int argc, char** argv) {
    const app::LineaOrdenes linea = app::lea_linea_ordenes(std::vector<std::string>(argv + 1, argv + argc));
    switch (linea.accion) {
    case app::LineaOrdenes::Accion::Ayuda: std::fputs(app::texto_ayuda().c_str(), stdout); return 0;
    case app::LineaOrdenes::Accion::Version: std::printf("tallyvo (Tallyvo POS) %s\n", TALLYVO_VERSION); return 0;
    case app::LineaOrdenes::Accion::Error:
        std::fprintf(stderr, "tallyvo: %s\nPruebe «tallyvo --help» para ver las opciones.\n", linea.error.c_str());
        return 2;
    case app::LineaOrdenes::Accion::Ejecutar: break;
    }
    const char* entorno = std::getenv("TALLYVO_BACKEND");
    app::Arranque arranque;
    if (!linea.sin_pantalla && !(entorno && std::string(entorno) == "headless")) {
        win::SdlOptions& opciones = arranque.escritorio.emplace();
        opciones.fullScreen = linea.pantalla_completa;
        if (linea.ancho > 0) {
            opciones.width = linea.ancho;
            opciones.height = linea.alto;
        }
    }
    arranque.puerto_serie = true;
    // The login needs neither the hidden price query nor the business
    // modules: they are made, in the same order, once it is on screen.
    arranque.al_mostrarse = [] {
        Application->CreateForm(app::fconsprecios);
        app::cree_modulos_negocio(Application);
    };
    return app::corra_estacion(std::move(arranque));
}
