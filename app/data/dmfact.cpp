/*
 * Sets up the sales data module. Loaded puts the copy-name query and the interfaces list on the
 * company connection, builds the posting chain contafactura, and links the sales documents,
 * procedures and tables. nombre_copia asks the NRO_COPIA procedure for a copy's name.
 * abre_interfaz lets the user pick a sales interface for a prefix, and the posting methods pass a
 * document id and interface to contabilice_documento over contafactura. Every method relies on
 * Loaded having run.
 */
#include "app/data/dmfact.h"

#include "app/data/consultas.h"
#include "app/data/contabilizacion_documentos.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"

namespace tv::app {

Tfdmfact* fdmfact = nullptr;

Tfdmfact::Tfdmfact(TComponent* owner) : TDataModule(owner) { fdmfact = this; }

Tfdmfact::~Tfdmfact() {
    DestroyComponents();
    if (fdmfact == this) fdmfact = nullptr;
}

void Tfdmfact::Publish(TPublisher& p) { TfdmfactComponents::PublishComponents<Tfdmfact>(p); }

void Tfdmfact::Loaded() {
    TDataModule::Loaded();
    TSQLConnection* tallyvo = fdm->Tallyvo;
    // nombre_copia opens QNrocopia directly, so its connection must be set here.
    QNrocopia->SetSQLConnection(tallyvo);
    enlace_consulta(fdm->QInterfaces, PInterfaces, CInterfaces, tallyvo);
    DInterfaces->SetDataSet(CInterfaces);
    // contafactura serves both posting methods. The documents linked next include FACTURA_CONCEPTO
    // twice: once through TFactConc with its procedure and once through TConcperiod without one.
    contafactura = enlace_cadena(QContafactura, PContafactura, CContafactura, true);
    // clang-format off
    enlace_documentos({
        {TFactura, DFactura, "FACTURAS", "FACT_ID", {{TFactdetalle, "FACTURAS_DETALLE"}}, SPIdFactura, "CAMBIE_ID_FACTURA"},
        {TRemision, DRemision, "REMISIONES_VENTA", "REVT_ID", {{TRemidetalle, "REMISIONES_VENTA_DETALLE"}}, SPIdRemision, "CAMBIE_ID_REMICLIE"},
        {TPedido, DPedido, "PEDIDOS", "PEDI_ID", {{TPedidetalle, "PEDIDOS_DETALLE"}}, SPIdPedido, "CAMBIE_ID_PEDIDO"},
        {TCotizacion, DCotizacion, "COTIZACIONES", "COTI_ID", {{TCotidetalle, "COTIZACIONES_DETALLE"}}, SPIdCotizacion, "CAMBIE_ID_COTIZACI"},
        {TDevolucion, DDevolucion, "DEVOLUCIONES_VENTAS", "DEVT_ID", {{TDevodetalle, "DEVOLUCIONES_VENTAS_DETALLE"}, {TDevodocrela, "DEVOLUCIONES_VENTAS_DOCRELA"}}, SPIdDevolucion, "CAMBIE_ID_DEVOLCLIE"},
        {TFactcont, DFactcont, "FACTURAS_CONTADO", "FCNT_ID", {{TFactcontdet, "FACTURAS_CONTADO_DETALLE"}, {TFactcontpago, "FACTURAS_CONTADO_PAGO"}}, SPIdFactcont, "CAMBIE_ID_FACTCONT"},
        {TFactConc, DFactConc, "FACTURA_CONCEPTO", "FACC_ID", {{TFactconcdet, "FACTURA_CONCEPTO_ITEMS"}}, SPIdFactConc, "CAMBIE_ID_FACTPER", "0", true},
        {TConcperiod, DConcperiod, "FACTURA_CONCEPTO", "FACC_ID", {{TConcperdet, "FACTURA_CONCEPTO_ITEMS"}}, nullptr, nullptr},
        {TRutero, DRutero, "RUTERO", "RUTE_ID", {{TRutedetalle, "RUTERO_DETALLE"}}, SPIdRutero, "CAMBIE_ID_RUTERO"},
    });
    // clang-format on
    enlace_procedimientos({
        {SCambioprecios, "CAMBIO_PRECIOS"},
        {SCopialista, "COPIA_LISTA_PRECIOS"},
        {SFormulaprecios, "FORMULA_PRECIOS"},
        {SFacturarconceptos, "FACTURAR_CONCEPTOS"},
    });
    enlace_tablas({
        {TAutorizaciones, "SELECT * FROM AUTORIZACIONES"},
        {TPresupuesto, "SELECT * FROM PRESUPUESTO_VENTAS"},
        {THistorico, "SELECT * FROM HISTORICO_VENTAS"},
        {TTrasportadores, "SELECT * FROM TRASPORTADORES"},
        {TPuntoequilibrio, "SELECT * FROM PUNTO_EQUILIBRIO"},
        {TRutas, "SELECT * FROM RUTAS_ENTREGA"},
    });
    // The datasets the stored form keeps whole (the interfaces' upkeep) go on the company connection.
    enlace_conexion(this, tallyvo);
}

std::string Tfdmfact::nombre_copia(int, int copia) {
    QNrocopia->Close();
    // The code 31 is fixed and only `copia` varies, so the first argument has no effect on the
    // result.
    QNrocopia->SQL().SetText("SELECT * FROM NRO_COPIA(31, " + IntToStr(copia) + ")");
    QNrocopia->Open();
    // The first column of the first row is the name; when no row comes back, the result is an
    // empty string.
    std::string nombre = QNrocopia->IsEmpty() ? std::string() : QNrocopia->Fields()[0]->AsString();
    // Closed again so that the next call starts from a fresh open.
    QNrocopia->Close();
    return nombre;
}

int Tfdmfact::abre_interfaz(int tipo, const std::string& prefijo, bool preguntar) {
    // Unlike the purchases module, no chosen flag is kept here, so an interface whose id is 0
    // comes back without any warning.
    return escoja_interfaz(
        this, CInterfaces, DInterfaces,
        consulta_interfaces("INTERFAZ_VENTAS", "INVE", tipo) + " and pref_pre = " + sql_texto(prefijo), preguntar);
}

int Tfdmfact::contabilice_factura(int id, int interfaz) {
    // Code 31 for invoices and 33 for returns are passed on unchanged, together with the shared
    // scratch dataset fdm->CBorrar.
    return contabilice_documento(contafactura, fdm->CBorrar, "contabil_factura", 31, id, interfaz);
}
int Tfdmfact::contabilice_devolucion(int id, int interfaz) {
    return contabilice_documento(contafactura, fdm->CBorrar, "contabil_devolcli", 33, id, interfaz);
}

} // namespace tv::app
