/*
 * Runs the article list. It registers itself in farticulos while it lives, binds its providers to
 * the modules and opens the article dataset. The search button runs a statement built from the
 * search panel. Buttons and function keys open the new-article and edit windows, delete after
 * confirmation, or select, which stores the current code in fdm->codigo_articulo and closes the
 * window.
 */
#include "app/windows/articulos.h"

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/data/dmart.h"
#include "app/data/sqltexto.h"
#include "app/windows/celdapiel.h"
#include "app/windows/edtarticulo.h"
#include "app/windows/listabusqueda.h"
#include "app/windows/menugrilla.h"
#include "app/windows/nvoarticulo.h"
#include "app/windows/ventanas.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/ui/application.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/checkcontrols.h"
#include "framework/ui/menus.h"
#include "framework/ui/speedbutton.h"
#include "framework/ui/stdctrls/dbnavigator.h"
#include "framework/ui/stdctrls/edit.h"
#include "framework/ui/stdctrls/filedialogs.h"
#include "grid/dbgrideh.h"
#include "grid/gridunit.h"
#include "grid/stfilter.h"
#include "gridservices/print/printdbgrideh.h"
#include "platform/window/input.h"
#include "skin/skinprovider.h"

namespace tv::app {

Tfarticulos* farticulos = nullptr;

Tfarticulos::Tfarticulos(TComponent* owner) : TListaBusqueda(owner, "Articulos") {}

Tfarticulos::~Tfarticulos() {
    // Clears the global only if it still points to this instance, so a newer list registered since
    // is kept.
    if (farticulos == this) farticulos = nullptr;
}

void Tfarticulos::Publish(TPublisher& p) {
    p.Method("FormCreate", &Tfarticulos::FormCreate);
    p.Method("FormActivate", &Tfarticulos::FormActivate);
    p.Method("FormClose", &Tfarticulos::FormClose);
    p.Method("FormKeyDown", &Tfarticulos::FormKeyDown);
    p.Method("SpeedButton1Click", &Tfarticulos::SpeedButton1Click);
    p.Method("SBNuevoClick", &Tfarticulos::SBNuevoClick);
    p.Method("SBModificarClick", &Tfarticulos::SBModificarClick);
    p.Method("SBBorrarClick", &Tfarticulos::SBBorrarClick);
    p.Method("SBSelecClick", &Tfarticulos::SBSelecClick);
    p.Method("SpeedButton2Click", &Tfarticulos::SpeedButton2Click);
    p.Method("ckfiltroClick", &Tfarticulos::ckfiltroClick);
    TfarticulosComponents::PublishComponents<Tfarticulos>(p);
}

void Tfarticulos::FormCreate(TObject*) {
    farticulos = this;
    // The modules are created after the stored definition names them.
    PArticulo->SetDataSet(fdmArt->QArticulos);
    PBorrar->SetDataSet(fdm->QBorrar);
    prepare_lista(this, 304, 512);
    CArticulo->Open();
}

void Tfarticulos::FormActivate(TObject*) {
    // Refreshing on each activation shows changes made while another window, such as the edit
    // window, had the focus.
    if (CArticulo->Active()) CArticulo->Refresh();
}

void Tfarticulos::FormClose(TObject*, TCloseAction& action) {
    CArticulo->Close();
    action = caFree;
}

void Tfarticulos::FormKeyDown(TObject*, win::WORD& key, TShiftState shift) {
    // The search field gets the key first through foco_busqueda, and keys with modifiers are
    // ignored.
    if (foco_busqueda(EBuscar, key, shift) || !sin_modificadores(shift)) return;
    TSpeedButton* boton = nullptr;
    switch (key) {
    case win::VK_F3: boton = SBBorrar; break;
    case win::VK_F4: boton = SBModificar; break;
    case win::VK_F5: boton = SBNuevo; break;
    case win::VK_RETURN: boton = SBSelec; break;
    case win::VK_ESCAPE:
        key = 0;
        Close();
        return;
    default: return;
    }
    // Only mapped keys are consumed; any other key returns earlier and passes on untouched.
    key = 0;
    boton->Click();
}

std::string Tfarticulos::TextoBusqueda() const {
    // Index 0, or no selection (-1), searches by code; any other index searches by description.
    const std::string columna = RBuscar->ItemIndex() <= 0 ? "arti_cod" : "arti_des";
    return consulta_busqueda("select arti_cod, arti_des, arti_unidad from articulo", " where ", columna,
                             EBuscar->Text(), CkBuscar->Checked(), columna);
}

void Tfarticulos::SpeedButton1Click(TObject*) { abra_busqueda(CArticulo, TextoBusqueda(), CArticulo->CommandText()); }

void Tfarticulos::SBNuevoClick(TObject*) { NewForm<Tfnvoarticulo>(Application); }

std::string Tfarticulos::CodigoActual() const {
    // Returns an empty code when the dataset is closed or has no rows.
    return CArticulo->Active() && !CArticulo->IsEmpty() ? CArticulo->FieldByName("ARTI_COD")->AsString()
                                                        : std::string();
}

void Tfarticulos::SBModificarClick(TObject*) {
    // The code is stored before the edit window is created, and is empty when nothing is selected.
    fdm->codigo_articulo = CodigoActual();
    NewForm<Tfedtarticulo>(Application);
}

void Tfarticulos::SBBorrarClick(TObject*) {
    const std::string codigo = CodigoActual();
    // With nothing selected, no confirmation is asked and nothing is deleted.
    if (codigo.empty()) return;
    if (!confirme("Desea borrar definitivamente el artículo " + codigo + " ?")) return;
    ejecute(CBorrar, "delete from articulo where arti_cod = " + sql_texto(codigo));
    // The grid is refreshed so the deleted article disappears.
    CArticulo->Refresh();
}

void Tfarticulos::SBSelecClick(TObject*) {
    fdm->codigo_articulo = CodigoActual();
    // Closes even when the list is empty, handing back an empty code.
    Close();
}

// "F8: Saldos" has no action in this station.
void Tfarticulos::SpeedButton2Click(TObject*) {}

// The checkbox shows or hides the grid's filter row.
void Tfarticulos::ckfiltroClick(TObject*) { DBGridEh1->STFilter()->SetVisible(ckfiltro->Checked()); }

} // namespace tv::app
