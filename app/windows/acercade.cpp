/*
 * The about box sets its size to 296 by 205 before placing itself through ubique_ventana, and
 * frees itself when closed.
 */
#include "app/windows/acercade.h"

#include "app/windows/ventanas.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/graphiccontrols.h"

namespace tv::app {

Tfacercade::Tfacercade(TComponent* owner) : TForm(owner) {}
Tfacercade::~Tfacercade() = default;

void Tfacercade::Publish(TPublisher& p) {
    p.Method("FormCreate", &Tfacercade::FormCreate);
    p.Method("FormClose", &Tfacercade::FormClose);
    TfacercadeComponents::PublishComponents<Tfacercade>(p);
}

void Tfacercade::FormCreate(TObject*) {
    SetHeight(205);
    SetWidth(296);
    ubique_ventana(this, Height(), Width());
}

// caFree frees the form on closing, so each showing needs a new instance.
void Tfacercade::FormClose(TObject*, TCloseAction& action) { action = caFree; }

} // namespace tv::app
