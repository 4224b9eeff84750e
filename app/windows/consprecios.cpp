/*
 * Price-query window. Leaving the code edit closes CArticulos, rebuilds its command text from the
 * edit's text and the main window's price list through fdmArt, and reopens it, so the data-aware
 * controls show that article's row. Focus then returns to the edit for the next code. Etiqueta
 * finds the label bound to a given column by scanning the window's owned components.
 */
#include "app/windows/consprecios.h"

#include "app/data/consultas.h"
#include "app/data/dmart.h"
#include "app/windows/principal.h"
#include "app/windows/ventanas.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/fields_blob.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/stdctrls/dbimage.h"
#include "framework/ui/stdctrls/dbmemo.h"
#include "framework/ui/stdctrls/dbtext.h"
#include "framework/ui/stdctrls/edit.h"

namespace tv::app {

Tfconsprecios* fconsprecios = nullptr;

Tfconsprecios::Tfconsprecios(TComponent* owner) : TForm(owner) {}

Tfconsprecios::~Tfconsprecios() {
    // The global is cleared only while it still points at this window, so destroying some other
    // instance leaves it alone.
    if (fconsprecios == this) fconsprecios = nullptr;
}

void Tfconsprecios::Publish(TPublisher& p) {
    p.Method("FormCreate", &Tfconsprecios::FormCreate);
    p.Method("Enteratab", &Tfconsprecios::Enteratab);
    p.Method("Edit1Exit", &Tfconsprecios::Edit1Exit);
    TfconspreciosComponents::PublishComponents<Tfconsprecios>(p);
}

void Tfconsprecios::EnlaceComponentes() {
    // The article module is created after the stored definition names it.
    PArticulos->SetDataSet(fdmArt->QArticulos);
}

void Tfconsprecios::FormCreate(TObject*) {
    EnlaceComponentes();
    if (fprincipal) NomCia->SetCaption(fprincipal->ECompania->Text());
}

void Tfconsprecios::Enteratab(TObject* sender, char32_t& key) { enter_a_tab(this, sender, key); }

void Tfconsprecios::Edit1Exit(TObject*) {
    CArticulos->Close();
    // Without a main window the query runs with an empty price list.
    const std::string lista = fprincipal ? fprincipal->lista_precios : std::string();
    CArticulos->SetCommandText(fdmArt->texto_consulta_precios(Edit1->Text(), lista));
    // Focus goes back to the edit before the exception is rethrown, so a failed open still leaves
    // the cashier ready to scan.
    try {
        CArticulos->Open();
    } catch (...) {
        // The failure goes to the central handler; the cashier scans again.
        Edit1->SetFocus();
        throw;
    }
    Edit1->SetFocus();
}

TDBText* Tfconsprecios::Etiqueta(const std::string& columna) const {
    // The walk is linear over the owned components. The first TDBText whose DataField equals the
    // column wins, and nullptr comes back when none matches.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* t = dynamic_cast<TDBText*>(Components(i)); t && t->DataField() == columna) return t;
    return nullptr;
}

} // namespace tv::app
