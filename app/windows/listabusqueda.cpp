/*
 * Base form for the searchable grid lists. Its pop-up menu commands forward to the menugrilla
 * helpers, and grid cells are painted through pinte_celda_piel. The free routines build the search
 * statement, reopen the list with the previous statement when a new one fails, move focus to the
 * search edit on Shift+F12, and prepare the window. prepare_lista also sets the global
 * incremental-search pause shared by every DBGridEh grid.
 */
#include "app/windows/listabusqueda.h"

#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "app/windows/celdapiel.h"
#include "app/windows/menugrilla.h"
#include "app/windows/ventanas.h"
#include "framework/data/clientdataset.h"
#include "framework/data/provider.h"
#include "framework/ui/basiccontrols.h"
#include "framework/ui/checkcontrols.h"
#include "framework/ui/menus.h"
#include "framework/ui/speedbutton.h"
#include "framework/ui/stdctrls/dbnavigator.h"
#include "framework/ui/stdctrls/edit.h"
#include "framework/ui/stdctrls/filedialogs.h"
#include "grid/dbgrideh.h"
#include "grid/gridunit.h"
#include "gridservices/print/printdbgrideh.h"
#include "platform/window/input.h"
#include "skin/skinprovider.h"

namespace tv::app {

// seleccion_ is used only as the default file name offered when saving the selection.
TListaBusqueda::TListaBusqueda(TComponent* owner, std::string seleccion)
    : TForm(owner), seleccion_(std::move(seleccion)) {}

void TListaBusqueda::Publish(TPublisher& p) {
    p.Method("ppmCopyClick", &TListaBusqueda::ppmCopyClick);
    p.Method("ppmSelectAllClick", &TListaBusqueda::ppmSelectAllClick);
    p.Method("ppmPreviewClick", &TListaBusqueda::ppmPreviewClick);
    p.Method("ppmSaveSelectionClick", &TListaBusqueda::ppmSaveSelectionClick);
    p.Method("DBGridEh1DrawColumnCell", &TListaBusqueda::DBGridEh1DrawColumnCell);
    TListaBusquedaComponents::PublishComponents<TListaBusqueda>(p);
}

void TListaBusqueda::ppmCopyClick(TObject*) { copie_seleccion(this); }
void TListaBusqueda::ppmSelectAllClick(TObject*) { seleccione_todo(this); }
void TListaBusqueda::ppmPreviewClick(TObject*) { imprima_grilla(this, PrintDBGridEh1); }
void TListaBusqueda::ppmSaveSelectionClick(TObject*) { guarde_seleccion(this, SaveDialog1, seleccion_); }

void TListaBusqueda::DBGridEh1DrawColumnCell(TObject*, const win::RECT& rect, int dataCol, TColumnEh* column,
                                             TGridDrawState state) {
    pinte_celda_piel(DBGridEh1, rect, dataCol, column, state);
}

std::string consulta_busqueda(const std::string& sql, const std::string& enlace, const std::string& columna,
                              const std::string& texto, bool en_cualquier_parte, const std::string& orden) {
    std::string consulta = sql;
    // With empty text no condition is added, only the order. Example: sql "select * from a",
    // enlace " where ", columna "nom", texto "pan" with en_cualquier_parte gives "select * from a
    // where nom like " followed by sql_texto("%pan%") and " order by " orden. Without
    // en_cualquier_parte it gives "nom >= " with sql_texto("pan").
    if (!texto.empty())
        consulta += enlace + columna +
                    (en_cualquier_parte ? " like " + sql_texto("%" + texto + "%") : " >= " + sql_texto(texto));
    return consulta + " order by " + orden;
}

void abra_busqueda(TClientDataSet* lista, const std::string& sql, const std::string& anterior) {
    try {
        abra(lista, sql);
    } catch (...) {
        // If the fallback open also throws, that new exception propagates in place of the first
        // one.
        abra(lista, anterior);
        throw;
    }
}

bool foco_busqueda(TWinControl* buscar, win::WORD& key, TShiftState shift) {
    // Only exactly Shift is accepted; Ctrl+Shift+F12 or a plain F12 is left for others.
    if (key != win::VK_F12 || shift != TShiftState{ssShift}) return false;
    key = 0;
    buscar->SetFocus();
    return true;
}

void prepare_lista(TCustomForm* ventana, int alto, int ancho) {
    fdm->ConfigurarProviders(ventana);
    // A context without a search duration keeps the grid's own pause.
    if (fdm->duracion_busquedas > 0) DBGridEhIncSearchPause = fdm->duracion_busquedas;
    // The window is placed using its current size, and only then given the requested height and
    // width.
    ubique_ventana(ventana, ventana->Height(), ventana->Width());
    ventana->SetHeight(alto);
    ventana->SetWidth(ancho);
}

} // namespace tv::app
