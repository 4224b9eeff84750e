/*
 * Runs the station from start to end. With a desktop, the windowed backend is installed first, and
 * a failure there ends the run at once. Then the units and windows are registered and initialised,
 * the application is built with its title, central modules, connections and main window, and the
 * two optional hooks are placed around the message loop. Teardown follows in reverse. Any error is
 * written to standard error and turns the returned status into 1.
 */
#include "app/startup/estacion.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "app/startup/arranque.h"
#include "app/startup/puertoserie.h"
#include "app/startup/unidades.h"
#include "app/windows/principal.h"
#include "app/windows/ventanas.h"
#include "core/exceptions.h"
#include "core/unitinit.h"
#include "framework/data/sql/fb_stoprequests.h"
#include "framework/ui/application.h"
#include "platform/backend/backend.h"
#include "platform/window/queue.h"

namespace tv::app {

int corra_estacion(Arranque arranque) {
    if (arranque.escritorio) {
        arranque.escritorio->title = kTituloEstacion;
        try {
            // If the backend cannot be built, the station returns 1 before any unit is registered,
            // so nothing needs finalising.
            win::SetBackend(std::make_unique<win::SdlBackend>(*arranque.escritorio));
        } catch (const Exception& e) {
            std::fprintf(stderr, "%s\n", e.Message().c_str());
            return 1;
        }
        // A stop request closes the station's windows and databases in order.
        fb::LeaveStopRequestsToProgram();
    }

    // Units and windows are registered before InitializeUnits and InitializeUI run.
    registre_unidades();
    registre_ventanas();
    InitializeUnits();
    InitializeUI();
    int estado = 0;
    try {
        Application->Initialize();
        Application->SetTitle(kTituloEstacion);
        cree_modulos_centrales(Application);
        conecte_aplicacion();
        if (arranque.puerto_serie) conecte_puerto_serie();
        Application->CreateForm(fprincipal);
        if (arranque.tras_principal) arranque.tras_principal();
        if (arranque.al_mostrarse)
            win::WhenShown([&estado, al_mostrarse = std::move(arranque.al_mostrarse)] {
                try {
                    al_mostrarse();
                } catch (const Exception& e) {
                    std::fprintf(stderr, "%s\n", e.Message().c_str());
                    estado = 1;
                    Application->Terminate();
                }
            });
        Application->Run();
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        estado = 1;
    }
    // Teardown runs whether Run returned or threw. The serial hooks are cleared first, then the UI
    // and units are finalised, and the backend is released last.
    if (arranque.puerto_serie) desconecte_puerto_serie();
    FinalizeUI();
    FinalizeUnits();
    win::SetBackend(nullptr);
    return estado;
}

} // namespace tv::app
