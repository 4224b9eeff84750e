/*
 * Sets up the purchases data module once its stored form is loaded. The interfaces list reads
 * through the shared interfaces query, the posting chain contacmp and the purchase documents are
 * linked, and the in-memory suggested-purchases dataset gets its columns. abre_interfaz picks a
 * purchases interface for a prefix. The two posting methods hand a document id and interface to
 * contabilice_documento over contacmp, so they work only after Loaded.
 */
#include "app/data/dmcmp.h"

#include "app/data/avisos.h"
#include "app/data/consultas.h"
#include "app/data/contabilizacion_documentos.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/fielddefs.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"

namespace tv::app {

Tfdmcmp* fdmcmp = nullptr;

Tfdmcmp::Tfdmcmp(TComponent* owner) : TDataModule(owner) { fdmcmp = this; }

Tfdmcmp::~Tfdmcmp() {
    DestroyComponents();
    // Clears the global only while it still points here, so a newer module that took over fdmcmp
    // keeps it.
    if (fdmcmp == this) fdmcmp = nullptr;
}

void Tfdmcmp::Publish(TPublisher& p) { TfdmcmpComponents::PublishComponents<Tfdmcmp>(p); }

void Tfdmcmp::Loaded() {
    TDataModule::Loaded();
    enlace_consulta(fdm->QInterfaces, PInterfaces, CInterfaces, fdm->Tallyvo);
    DInterfaces->SetDataSet(CInterfaces);
    // contacmp is filled only here, which is why posting before Loaded has no chain to use.
    contacmp = enlace_cadena(SContacmp, PContacmp, CContacmp, true);
    // clang-format off
    enlace_documentos({
        {TFactcomp, DFactcomp, "FACTURAS_COMPRA", "FACO_ID", {{TFactcompdet, "FACTURAS_COMPRAS_DETALLE"}}, SPIdFactcomp, "CAMBIE_ID_COMPRAS"},
        {TRemiprov, DRemiprov, "REMISION_PROVEEDOR", "REPR_ID", {{TRemiprovdet, "REMISION_PROVEEDOR_DET"}}, SPIdRemiprov, "CAMBIE_ID_REMIPROV"},
        {TOrdencomp, DOrdencomp, "ORDENES_COMPRA", "ORDC_ID", {{TOrdencompdet, "ORDENES_COMPRA_DETALLE"}}, SPIdOrdencomp, "CAMBIE_ID_ORDENCOMP"},
        {TDevolprov, DDevolprov, "DEVOLUCIONES_COMPRAS", "DVCO_ID", {{TDevolprovdet, "DEVOLUCIONES_COMPRAS_DET"}}, SPIdDevolprov, "CAMBIE_ID_DEVOLPROV"},
        {TCoticomp, DCoticomp, "COTIZACION_PROVEEDOR", "COPR_ID", {{TCoticompdet, "COTIZACIONES_PROVEEDOR_DET"}}, SPIdCoticomp, "CAMBIE_ID_COTICOMP"},
    });
    // clang-format on
    // Suggested purchases, kept in memory by the windows that fill them.
    Csugerido->FieldDefs().Add("Articulo", ftString, 15, false);
    Csugerido->FieldDefs().Add("Bodega", ftString, 2, false);
    Csugerido->FieldDefs().Add("Sugerido", ftFMTBcd, 4, false);
    // Index 2 is Sugerido only because it is the third field added; inserting a field before it
    // would move the precision onto another column.
    Csugerido->FieldDefs()[2].SetPrecision(15);
    Csugerido->FieldDefs().Add("Unidad", ftString, 8, false);
    // The datasets the stored form keeps whole (the interfaces' upkeep) go on the company connection.
    enlace_conexion(this, fdm->Tallyvo);
}

int Tfdmcmp::abre_interfaz(int tipo, const std::string& prefijo, bool preguntar) {
    bool escogida = false;
    int id =
        escoja_interfaz(this, CInterfaces, DInterfaces,
                        consulta_interfaces("INTERFAZ_COMPRAS", "INCO", tipo) + " and pref_pre = " + sql_texto(prefijo),
                        preguntar, &escogida);
    // escogida tells a chosen row apart from no choice at all; a chosen row whose id is 0 is
    // reported, yet 0 is still returned to the caller.
    if (escogida && id == 0) muestre_mensaje("La interfaz contable para este documento es incorrecta (ID=0).");
    return id;
}

int Tfdmcmp::contabilice_facturac(int id, int interfaz) {
    // The codes 21 here and 24 for returns are passed on unchanged, together with the shared
    // scratch dataset fdm->CBorrar.
    return contabilice_documento(contacmp, fdm->CBorrar, "contabil_factcomp", 21, id, interfaz);
}
int Tfdmcmp::contabilice_devolucionc(int id, int interfaz) {
    return contabilice_documento(contacmp, fdm->CBorrar, "contabil_devolcomp", 24, id, interfaz);
}

} // namespace tv::app
