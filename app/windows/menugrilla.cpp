/*
 * Commands of the grid pop-up menu, each acting on the grid that is the form's active control and
 * doing nothing when that control is not a TDBGridEh. Copy and select-all also require both the
 * grid's capability and the matching edit action. Printing points the shared print component at
 * the grid, substitutes today's date, and opens the preview. Saving offers the given name, reads
 * the extension of the chosen dialog filter, picks the exporter listed for it, appends the
 * extension when the name lacks it, and exports.
 */
#include "app/windows/menugrilla.h"

#include <algorithm>
#include <string_view>

#include "core/datetime.h"
#include "core/strutils.h"
#include "framework/ui/forms.h"
#include "framework/ui/stdctrls/filedialogs.h"
#include "grid/dbgrideh.h"
#include "gridservices/exchange/exporthtml.h"
#include "gridservices/exchange/exportrtf.h"
#include "gridservices/exchange/exporttext.h"
#include "gridservices/exchange/exportxls.h"
#include "gridservices/exchange/gridclipboard.h"
#include "gridservices/exchange/gridexport.h"
#include "gridservices/print/printdbgrideh.h"

namespace tv::app {

namespace {

// A null or non-grid active control gives nullptr.
TDBGridEh* GrillaEnfocada(TCustomForm* ventana) { return dynamic_cast<TDBGridEh*>(ventana->ActiveControl()); }

// The export of each extension the dialogs' filters offer; a filter is found
// by its extension, so the stored forms may list them in any order.
struct TFormato {
    TClass exportador;
    const char* extension;
};

// The extension of the filter chosen in the dialog ("*.CSV" gives "CSV");
// empty when the index names no filter or its mask is not "*.ext".
std::string ExtensionElegida(const TOpenDialog& dialogo) {
    if (dialogo.FilterIndex() < 1) return {};
    // "description|mask|description|mask...": the mask is part 2 * index - 1.
    const std::string_view filtro = dialogo.Filter();
    std::size_t inicio = 0;
    // Each pass skips one '|'. Example: filter "Texto|*.txt|CSV|*.csv" with index 2 runs three
    // passes, so inicio lands after the third bar and the mask is "*.csv"; index 1 gives "*.txt".
    for (int parte = 2 * dialogo.FilterIndex() - 1; parte > 0; --parte) {
        inicio = filtro.find('|', inicio);
        if (inicio == std::string_view::npos) return {};
        ++inicio;
    }
    // For the last mask find returns npos, and substr then takes the rest of the filter.
    const std::string_view mascara = filtro.substr(inicio, filtro.find('|', inicio) - inicio);
    // Compound or wildcard masks are rejected: "*.txt;*.csv" through ';', and "*.*" through the
    // '*' at position 2.
    if (mascara.size() < 3 || mascara.compare(0, 2, "*.") != 0 || mascara.find_first_of(";*?", 2) != std::string::npos)
        return {};
    return std::string(mascara.substr(2));
}

} // namespace

void copie_seleccion(TCustomForm* ventana) {
    TDBGridEh* g = GrillaEnfocada(ventana);
    if (g && g->CanCopySelection() && g->EditActions().Contains(geaCopyEh)) GridCopyToClipboard(g, false);
}

void seleccione_todo(TCustomForm* ventana) {
    TDBGridEh* g = GrillaEnfocada(ventana);
    if (g && g->CanSelectAll() && g->EditActions().Contains(geaSelectAllEh)) g->Selection().SelectAll();
}

void imprima_grilla(TCustomForm* ventana, TPrintDBGridEh* impresion) {
    TDBGridEh* g = GrillaEnfocada(ventana);
    if (!g) return;
    impresion->SetDBGridEh(g);
    impresion->SetSubstitutionPairs({"%[Today]", DateToStr(Date())});
    impresion->OpenPreview();
}

void guarde_seleccion(TCustomForm* ventana, TSaveDialog* dialogo, const std::string& nombre) {
    dialogo->SetFileName(nombre);
    TDBGridEh* g = GrillaEnfocada(ventana);
    if (!g || !dialogo->Execute()) return;
    static const TFormato formatos[] = {
        {TDBGridEhExportAsText::StaticClass(), "txt"}, {TDBGridEhExportAsCSV::StaticClass(), "csv"},
        {TDBGridEhExportAsHTML::StaticClass(), "htm"}, {TDBGridEhExportAsRTF::StaticClass(), "rtf"},
        {TDBGridEhExportAsXLS::StaticClass(), "xls"},
    };
    const std::string extension = ExtensionElegida(*dialogo);
    const auto f = std::find_if(std::begin(formatos), std::end(formatos),
                                [&](const TFormato& f) { return SameText(extension, f.extension); });
    // An extension missing from the table writes nothing and reports nothing.
    if (f == std::end(formatos)) return;
    std::string archivo = dialogo->FileName();
    // Only the last three characters are compared. "datos.csv" ends in "csv" and is kept, while
    // "datos" ends in "tos" and becomes "datos.csv". A name of three characters or fewer is
    // compared whole.
    const std::string cola = archivo.size() > 3 ? archivo.substr(archivo.size() - 3) : archivo;
    if (!SameText(cola, f->extension)) archivo += std::string(".") + f->extension;
    ExportGridToFile(f->exportador, g, archivo, false);
}

} // namespace tv::app
