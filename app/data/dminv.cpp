/*
 * Sets up the inventory data module. Loaded links the interfaces list and the posting chain
 * containv, then the inventory documents, the cost-update procedure and the import and assembly
 * tables, all on the company connection. abre_interfaz lets the user pick an inventory interface
 * for a document type and prefix. Each contabilice_ method posts one kind of inventory movement
 * through contabilice_documento, with its own procedure name and code.
 */
#include "app/data/dminv.h"

#include "app/data/consultas.h"
#include "app/data/contabilizacion_documentos.h"
#include "app/data/dm.h"
#include "app/data/sqltexto.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"

namespace tv::app {

TfdmInv* fdmInv = nullptr;

TfdmInv::TfdmInv(TComponent* owner) : TDataModule(owner) { fdmInv = this; }

TfdmInv::~TfdmInv() {
    DestroyComponents();
    if (fdmInv == this) fdmInv = nullptr;
}

void TfdmInv::Publish(TPublisher& p) { TfdmInvComponents::PublishComponents<TfdmInv>(p); }

void TfdmInv::Loaded() {
    TDataModule::Loaded();
    // The inventory list reads through the module's own query.
    enlace_cadena(QInterfaz, PInterfaces, CInterfaces);
    DInterfaces->SetDataSet(CInterfaces);
    // containv is the single chain that every posting method below shares; unlike the sales and
    // purchases chains, it is built without the trailing true flag.
    containv = enlace_cadena(SContainv, PContainv, CContainv);
    // clang-format off
    enlace_documentos({
        {TEntrada, DEntrada, "ENTRADAS", "ENTR_ID", {{TEntdetalle, "ENTRADAS_DETALLE"}}, SPIdEntrada, "CAMBIE_ID_ENTRADA"},
        {TSalida, DSalida, "SALIDAS", "SALI_ID", {{TSaldetalle, "SALIDAS_DETALLE"}}, SPIdSalida, "CAMBIE_ID_SALIDA"},
        {TTraslado, DTraslado, "TRASFERENCIAS", "TRAN_ID", {{TTrasdetalle, "TRASFERENCIAS_DETALLE"}}, SPIdTraslado, "CAMBIE_ID_TRANSFER"},
        {TEnsamble, DEnsamble, "ENSAMBLES", "ENSA_ID", {{TEnsdetalle, "ENSAMBLES_DETALLE"}}, SPIdEnsamble, "CAMBIE_ID_ENSAMBLE"},
        {TDesensamble, DDesensamble, "DESENSAMBLES", "DESE_ID", {{TDesdetalle, "DESENSAMBLES_DETALLE"}}, SPIdDesensamble, "CAMBIE_ID_DESENSAMBLE"},
        {TAjuste, DAjuste, "AJUSTES", "AJUS_ID", {{TAjudetalle, "AJUSTES_DETALLE"}}, SPIdAjuste, "CAMBIE_ID_AJUSTEINV"},
        {TReserva, DReserva, "RESERVAS", "RESE_ID", {{TResdetalle, "RESERVAS_DETALLE"}}, SPIdReserva, "CAMBIE_ID_RESERVA"},
        {TOrdeninv, DOrdeninv, "ORDENES_INVENTARIO", "ORIN_ID", {{TOrdinvdetalle, "ORDENINVENTARIO_DETALLE"}}, SPIdOrdeninv, "CAMBIE_ID_ORDENMCIA"},
    });
    // clang-format on
    enlace_procedimientos({{SActualicecosto, "ACTUALICE_COSTO"}});
    enlace_tablas({
        {TImportacion, "SELECT * FROM IMPORTACION_INVENTARIO"},
        {TMaquinas, "SELECT * FROM ENSAMBLE_MAQUINA"},
        {TOperarios, "SELECT * FROM ENSAMBLE_OPERARIO"},
    });
    // The datasets the stored form keeps whole (the interfaces' upkeep) go on the company connection.
    enlace_conexion(this, fdm->Tallyvo);
}

int TfdmInv::abre_interfaz(int tipo, const std::string& prefijo, bool preguntar) {
    // As in sales, an interface whose id is 0 is returned without warning; the prefix is added to
    // the listing query as quoted text.
    return escoja_interfaz(
        this, CInterfaces, DInterfaces,
        consulta_interfaces("INTERFAZ_INVENTARIO", "ININ", tipo) + " and pref_pre = " + sql_texto(prefijo), preguntar);
}

// The posting methods differ only in procedure name and code. The codes run from 11 to 16 in the
// order entry, exit, transfer, adjustment, assembly and disassembly, and all share fdm->CBorrar.
int TfdmInv::contabilice_entrada(int id, int interfaz) {
    return contabilice_documento(containv, fdm->CBorrar, "contabil_entrada", 11, id, interfaz);
}
int TfdmInv::contabilice_salida(int id, int interfaz) {
    return contabilice_documento(containv, fdm->CBorrar, "contabil_salida", 12, id, interfaz);
}
int TfdmInv::contabilice_traslado(int id, int interfaz) {
    return contabilice_documento(containv, fdm->CBorrar, "contabil_traslamercancia", 13, id, interfaz);
}
int TfdmInv::contabilice_ajuste(int id, int interfaz) {
    return contabilice_documento(containv, fdm->CBorrar, "contabil_ajuste", 14, id, interfaz);
}
int TfdmInv::contabilice_ensamble(int id, int interfaz) {
    return contabilice_documento(containv, fdm->CBorrar, "contabil_ensamble", 15, id, interfaz);
}
int TfdmInv::contabilice_desensamble(int id, int interfaz) {
    return contabilice_documento(containv, fdm->CBorrar, "contabil_desensamble", 16, id, interfaz);
}

} // namespace tv::app
