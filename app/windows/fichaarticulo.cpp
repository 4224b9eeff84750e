/*
 * Shared base for the single-article windows, with Prepare and Reinicie supplied by each subclass.
 * FormCreate binds PArticulo to the article module's TArticulo, hooks the providers, and lets
 * Prepare open CArticulo before the window is placed and sized. When Prepare fails, the window
 * closes at creation. F2 and Esc click the save and cancel buttons. Save posts and applies,
 * staying in edit mode when the database rejects the row; cancel drops the row and any pending
 * updates and hands back to Reinicie.
 */
#include "app/windows/fichaarticulo.h"

#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/data/dmart.h"
#include "app/windows/ventanas.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/fields_blob.h"
#include "framework/data/fields_datetime.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/speedbutton.h"
#include "framework/ui/stdctrls/dbedit.h"
#include "platform/window/input.h"
#include "skin/skinprovider.h"

namespace tv::app {

TFichaArticulo::TFichaArticulo(TComponent* owner) : TForm(owner) {}
TFichaArticulo::~TFichaArticulo() = default;

void TFichaArticulo::Publish(TPublisher& p) {
    p.Method("FormCreate", &TFichaArticulo::FormCreate);
    p.Method("FormClose", &TFichaArticulo::FormClose);
    p.Method("FormKeyDown", &TFichaArticulo::FormKeyDown);
    p.Method("SBGrabarClick", &TFichaArticulo::SBGrabarClick);
    p.Method("SBCancelarClick", &TFichaArticulo::SBCancelarClick);
    p.Method("SBSalirClick", &TFichaArticulo::SBSalirClick);
    p.Method("Enteratab", &TFichaArticulo::Enteratab);
    TFichaArticuloComponents::PublishComponents<TFichaArticulo>(p);
}

void TFichaArticulo::FormCreate(TObject*) {
    // Set before Prepare runs, because Prepare is what opens CArticulo.
    PArticulo->SetDataSet(fdmArt->TArticulo);

    fdm->ConfigurarProviders(this);
    const bool listo = Prepare();
    ubique_ventana(this, Height(), Width());
    SetHeight(190);
    SetWidth(395);
    // The window is placed and sized even when it is about to close.
    if (!listo) cierre_al_crear(this);
}

void TFichaArticulo::FormClose(TObject*, TCloseAction& action) {
    CArticulo->Close();
    action = caFree;
}

void TFichaArticulo::FormKeyDown(TObject*, win::WORD& key, TShiftState shift) {
    if (!sin_modificadores(shift)) return;
    if (key == win::VK_F2) {
        key = 0;
        SBGrabar->Click();
    } else if (key == win::VK_ESCAPE) {
        key = 0;
        SBCancelar->Click();
    }
}

void TFichaArticulo::SBGrabarClick(TObject*) {
    CArticulo->Post();
    // ApplyUpdates returns the number of rejected rows with a limit of 0. One rejected row gives
    // 1, so the window stays open instead of closing.
    if (CArticulo->ApplyUpdates(0) > 0) {
        // The central handler told why; what was typed stays for the user to mend.
        CArticulo->Edit();
        DBEdit1->SetFocus();
        return;
    }
    Close();
}

void TFichaArticulo::SBCancelarClick(TObject*) {
    // Cancel drops the unposted edits, and CancelUpdates empties the change log as well.
    CArticulo->Cancel();
    // A row a failed save left pending goes too.
    CArticulo->CancelUpdates();
    // The subclass puts CArticulo back in its editing state; for the edit window that means Edit
    // on the same row.
    Reinicie();
    DBEdit1->SetFocus();
}

void TFichaArticulo::SBSalirClick(TObject*) { Close(); }

void TFichaArticulo::Enteratab(TObject* sender, char32_t& key) { enter_a_tab(this, sender, key); }

} // namespace tv::app
