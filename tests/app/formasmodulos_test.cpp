// What the data modules' stored forms hold: the design-time datasets other
// windows bind to, with their texts and links, and the client datasets'
// stored fields with the types, sizes, scales and required flags their
// queries answer; every text prepares on a company database.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/data/consultas.h"
#include "app/data/dm.h"
#include "app/data/dmter.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/fields_blob.h"
#include "framework/data/fields_datetime.h"
#include "framework/data/fields_numeric.h"
#include "framework/data/fields_string.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"
#include "framework/data/sql/sqltable.h"
#include "tests/support/app/modulos.h"

using namespace tv;
using namespace tv::app;

namespace {

// Fixture for the module forms. Modulo finds a data module of the application by name, reports a
// missing one as a non-fatal failure tagged with its name, and returns what it found.
class FormasModulos : public apptest::ModulosTest {
protected:
    TComponent* Modulo(const std::string& nombre) {
        TComponent* m = aplicacion_.FindComponent(nombre);
        EXPECT_NE(m, nullptr) << nombre;
        return m;
    }
};

// A dataset's text (statement, table or procedure) and what it follows or
// feeds: the master data source, the provider's dataset, the data source's
// dataset, the client dataset's provider.
struct Componente {
    // Name of the owning data module, as looked up through Modulo.
    const char* modulo;
    // Component name. The same name recurs in several modules, TInterfaz for one, so it is only
    // unique together with modulo.
    const char* nombre;
    // Compared with ClassName, so the class must match exactly, not just derive from it.
    const char* clase;
    // Expected result of Texto: a procedure name for stored procedures, otherwise the command
    // text. Null and empty both mean no text, and both skip the connection check.
    const char* texto;
    // Expected result of Enlace: a component name, or for a client dataset its provider's name;
    // null means none.
    const char* enlace;
};

// Rows are checked one by one in this order. For TSQLTable rows the expected text is a SELECT, as
// PSGetCommandText gives it, not a bare table name. Each interface module repeats the same four
// components with its own tables and procedure.
const Componente kComponentes[] = {
    {"fdmArt", "TGrupos", "TSQLTable", "SELECT * FROM GRUPO", nullptr},
    {"fdmArt", "DGrupo", "TDataSource", nullptr, "TGrupos"},
    {"fdmArt", "TSubgrupo", "TSQLTable",
     "SELECT * FROM SUBGRUPO WHERE GRUP_COD = :GRUP_COD ORDER BY GRUP_COD, SUBG_COD", "DGrupo"},
    {"fdmArt", "TMarcas", "TSQLTable", "SELECT * FROM MARCAS", nullptr},
    {"fdmArt", "TBodega", "TSQLTable", "SELECT * FROM BODEGA", nullptr},
    {"fdmArt", "QBodega", "TSQLQuery", "SELECT * FROM BODEGA", nullptr},
    {"fdmArt", "TBoddest", "TSQLTable", "SELECT * FROM BODEGA", nullptr},
    {"fdmArt", "TArticuloBarras", "TSQLQuery", "SELECT * FROM BARRAS_ARTICULO WHERE ARTI_COD = :ARTI_COD", nullptr},
    {"fdmArt", "TArticuloContabil", "TSQLQuery", "SELECT * FROM ARTICULO_CONTABIL WHERE ARTI_COD = :ARTI_COD", nullptr},
    {"fdmArt", "TArticuloproducto", "TSQLQuery", "SELECT * FROM ARTICULO_PRODUCTO WHERE ARTI_COD = :ARTI_COD", nullptr},
    {"fdmArt", "TArticuloUnidad", "TSQLQuery", "SELECT * FROM ARTICULO_UNIDAD WHERE ARTI_COD = :ARTI_COD", nullptr},
    {"fdmArt", "TArticuloPrecios", "TSQLQuery", "SELECT * FROM PRECIOS_ARTICULO WHERE ARTI_COD = :ARTI_COD", nullptr},
    {"fdmArt", "TArtiAlerta", "TSQLQuery", "SELECT * FROM ARTICULO_ALERTAS WHERE ARTI_COD = :ARTI_COD", nullptr},
    {"fdmArt", "TTarifiva", "TSQLTable", "SELECT * FROM TARIFA_IVA", nullptr},
    {"fdmArt", "TArticulos", "TSQLTable", "SELECT * FROM ARTICULO", nullptr},
    {"fdmArt", "TStands", "TSQLQuery", "SELECT * FROM STANDS WHERE ARTI_COD = :ARTI AND STAND_BODEGA = :BOD", nullptr},
    {"fdmArt", "Qkardex", "TSQLQuery",
     "SELECT * FROM MOVIMIENTO_ARTICULO WHERE ARTI_COD = :ARTI_COD AND MOAR_FECHA BETWEEN :FECHAINI AND :FECHAFIN "
     "ORDER BY MOAR_FECHA, MOAR_ID",
     nullptr},
    {"fdmArt", "Qmovimes", "TSQLQuery", "SELECT * FROM BALANCE_ARTICULO_MES(:ANO, :MES)", nullptr},
    {"fdmArt", "QReservart", "TSQLQuery",
     "SELECT D.* FROM RESERVAS R, RESERVAS_DETALLE D WHERE R.RESE_ID = D.RESE_ID AND R.RESE_ESTADO = 'A' AND "
     "D.ARTI_COD = :ARTI_COD",
     nullptr},
    {"fdmArt", "QExistencias", "TSQLQuery", "SELECT * FROM EXISTENCIAS_UNIDAD(:ARTI_COD, :FECHA, :UNIDAD)", nullptr},
    {"fdmArt", "QValidarti", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QConsarticulo", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QSig", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QBuscarti", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QBuscmovi", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QMovlotes", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QAlertas", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QReviprecio", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QFoto", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QNumArt", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QReparticulos", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QArtiprod", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "QCostodoc", "TSQLQuery", nullptr, nullptr},
    {"fdmArt", "PCostodoc", "TDataSetProvider", nullptr, "QCostodoc"},
    {"fdmArt", "CCostodoc", "TClientDataSet", nullptr, "PCostodoc"},
    {"fdmter", "TTercero", "TSQLQuery", "SELECT * FROM TERCEROS WHERE TERC_NIT = :NIT", nullptr},
    {"fdmter", "DTerceros", "TDataSource", nullptr, "TTercero"},
    {"fdmter", "TClientes", "TSQLQuery", "SELECT * FROM CLIENTES WHERE TERC_NIT = :TERC_NIT", "DTerceros"},
    {"fdmter", "TProveedores", "TSQLQuery", "SELECT * FROM PROVEEDORES WHERE TERC_NIT = :TERC_NIT", "DTerceros"},
    {"fdmter", "TSucursal", "TSQLQuery", "SELECT * FROM CLIENTE_SUCURSALES WHERE TERC_NIT = :TERC_NIT", "DTerceros"},
    {"fdmter", "TContactos", "TSQLQuery", "SELECT * FROM TERCEROS_CONTACTOS WHERE TERC_NIT = :TERC_NIT", "DTerceros"},
    {"fdmter", "TCiudades", "TSQLQuery", "SELECT * FROM CIUDADES ORDER BY CIUD_NOM", nullptr},
    {"fdmter", "TPaises", "TSQLQuery", "SELECT * FROM PAISES ORDER BY PAIS_NOM", nullptr},
    {"fdmter", "Ttipoid", "TSQLTable", "SELECT * FROM TIPO_ID", nullptr},
    {"fdmter", "TCobrador", "TSQLTable", "SELECT * FROM COBRADORES", nullptr},
    {"fdmter", "TVendedor", "TSQLTable", "SELECT * FROM VENDEDORES", nullptr},
    {"fdmter", "TComiventa", "TSQLTable", "SELECT * FROM COMISIONES", nullptr},
    {"fdmter", "TZona", "TSQLTable", "SELECT * FROM ZONAS", nullptr},
    {"fdmter", "TGruposprv", "TSQLTable", "SELECT * FROM GRUPOS_PROVEEDORES", nullptr},
    {"fdmter", "TCajeros", "TSQLTable", "SELECT * FROM CAJEROS", nullptr},
    {"fdmter", "TTiponota", "TSQLTable", "SELECT * FROM TIPO_NOTA_CLIENTE", nullptr},
    {"fdmter", "TComicobro", "TSQLTable", "SELECT * FROM COMISION_COBRO", nullptr},
    {"fdmter", "TPremios", "TSQLTable", "SELECT * FROM PREMIOS", nullptr},
    {"fdmter", "TDiaspuntos", "TSQLTable", "SELECT * FROM DIAS_PUNTOS", nullptr},
    {"fdmter", "TArtipuntos", "TSQLTable", "SELECT * FROM ARTICULOS_PUNTOS", nullptr},
    {"fdmter", "TComipuntos", "TSQLTable", "SELECT * FROM COMISIONES_PUNTOS", nullptr},
    {"fdmter", "TVehimarca", "TSQLTable", "", nullptr},
    {"fdmter", "TVehilinea", "TSQLTable", "", nullptr},
    {"fdmter", "TVehicarroc", "TSQLTable", "", nullptr},
    {"fdmter", "TTipovehi", "TSQLTable", "", nullptr},
    {"fdmter", "TAseguradora", "TSQLTable", "", nullptr},
    {"fdmter", "tmpagos", "TSQLQuery", "SELECT * FROM PAGOS_CLIENTES WHERE PACL_ID = :ID", nullptr},
    {"fdmter", "Dmpagos", "TDataSource", nullptr, "tmpagos"},
    {"fdmter", "tdpagos", "TSQLQuery", "SELECT * FROM PAGOS_CLIENTES_DETALLE WHERE PACL_ID = :PACL_ID", "Dmpagos"},
    {"fdmter", "TNotacliente", "TSQLQuery", nullptr, nullptr},
    {"fdmter", "TRedeptos", "TSQLQuery", "SELECT * FROM REDENCION_PUNTOS WHERE REPU_ID = :ID", nullptr},
    {"fdmter", "TPuntoscli", "TSQLQuery", nullptr, nullptr},
    {"fdmter", "TPuntosvend", "TSQLQuery", nullptr, nullptr},
    {"fdmter", "TRedeptosv", "TSQLQuery", "SELECT * FROM REDENCION_PUNTOS_VENDEDOR WHERE RPVE_ID = :ID", nullptr},
    {"fdmter", "TVehiculo", "TSQLQuery", nullptr, nullptr},
    {"fdmter", "QConductor", "TSQLQuery", "SELECT * FROM TERCEROS WHERE TERC_CONDUCTOR = 'S'", nullptr},
    {"fdmter", "SIdpuntos", "TSQLStoredProc", "CAMBIE_ID_REDIPTOS", nullptr},
    {"fdmter", "SId_redptosv", "TSQLStoredProc", "CAMBIE_ID_REDPTOSV", nullptr},
    {"fdmcnt", "TConceptos", "TSQLQuery", "SELECT * FROM CONCEPTOS WHERE CONC_COD = :ID", nullptr},
    {"fdmcnt", "DConceptos", "TDataSource", nullptr, "TConceptos"},
    {"fdmcnt", "TConCuentas", "TSQLQuery", "SELECT * FROM CUENTAS WHERE CUEN_COD = :CUEN_COD", "DConceptos"},
    {"fdmcnt", "TRegiauto", "TSQLQuery", nullptr, nullptr},
    {"fdmcnt", "DRegiauto", "TDataSource", nullptr, "TRegiauto"},
    {"fdmcnt", "TRegiconc", "TSQLQuery", nullptr, "DRegiauto"},
    {"fdmcnt", "TFormatos", "TSQLQuery", nullptr, nullptr},
    {"fdmcnt", "DFormatos", "TDataSource", nullptr, "TFormatos"},
    {"fdmcnt", "TFormdatos", "TSQLQuery", nullptr, "DFormatos"},
    {"fdmcnt", "TFormtexto", "TSQLQuery", nullptr, "DFormatos"},
    {"fdmcnt", "TConfmedios", "TSQLQuery", nullptr, nullptr},
    {"fdmcnt", "DConfmedios", "TDataSource", nullptr, "TConfmedios"},
    {"fdmcnt", "Tmmedmagcuenta", "TSQLQuery", nullptr, "DConfmedios"},
    {"fdmcnt", "TPlanillad", "TSQLQuery", nullptr, nullptr},
    {"fdmcnt", "DPlanillad", "TDataSource", nullptr, "TPlanillad"},
    {"fdmcnt", "TPlanilladctas", "TSQLQuery", nullptr, "DPlanillad"},
    {"fdmcnt", "TPlandatos", "TSQLQuery", nullptr, nullptr},
    {"fdmcnt", "DPlandatos", "TDataSource", nullptr, "TPlandatos"},
    {"fdmcnt", "TPlandatosdet", "TSQLQuery", nullptr, "DPlandatos"},
    {"fdmcnt", "TActivos", "TSQLQuery", "SELECT * FROM ACTIVOS_FIJOS WHERE ACFJ_COD = :ID", nullptr},
    {"fdmcnt", "TSaldiniciales", "TSQLQuery", "SELECT * FROM SALDOS_INICIALES WHERE SAIN_ITEM = :ID", nullptr},
    {"fdmcnt", "TMedmagdata", "TSQLQuery", nullptr, nullptr},
    {"fdmcnt", "QAuxiliar", "TSQLQuery", "SELECT * FROM AUXILIAR_CUENTA_MES('110505', 2009, 1)", nullptr},
    {"fdmcnt", "QSaldoterc", "TSQLQuery", "SELECT * FROM BALANCE_TERCERO_MES(2009, 1)", nullptr},
    {"fdmcnt", "QSaldoart", "TSQLQuery", "SELECT * FROM BALANCE_ARTICULO_MES(2009, 1)", nullptr},
    {"fdmcnt", "QComproba", "TSQLQuery",
     "SELECT * FROM COMPROBANTE_ENCABEZADO E, COMPROBANTE_DETALLE D WHERE E.ENCO_CONSEC = D.ENCO_CONSEC", nullptr},
    {"fdmcnt", "QPlantilla", "TSQLQuery",
     "SELECT * FROM PLANTILLA_ENCABEZADO E, PLANTILLA_DETALLE D WHERE E.PLAN_ID = D.PLAN_ID", nullptr},
    {"fdmcnt", "QAjustesinf", "TSQLQuery", "SELECT * FROM AJUSTES_INFLACION", nullptr},
    {"fdmcnt", "QCierterc", "TSQLQuery", "SELECT * FROM CIERRE_TERCEROS", nullptr},
    {"fdmcnt", "QCieranual", "TSQLQuery", "SELECT * FROM CIERRE_ANUAL", nullptr},
    {"fdmcnt", "QTipocomp", "TSQLQuery", "SELECT * FROM TIPO_COMPROBANTE ORDER BY TICO_COD", nullptr},
    // The upkeep of each document module's accounting interfaces.
    {"fdmInv", "TInterfaz", "TSQLQuery", "SELECT * FROM INTERFAZ_INVENTARIO", nullptr},
    {"fdmInv", "DInterfaz", "TDataSource", nullptr, "TInterfaz"},
    {"fdmInv", "TInterfazctas", "TSQLQuery", "SELECT * FROM INTERFAZ_INVENTARIO_CTAS WHERE ININ_ID = :ININ_ID",
     "DInterfaz"},
    {"fdmInv", "SPIdInterfaz", "TSQLStoredProc", "CAMBIE_ID_INTINVENTARIO", nullptr},
    {"fdmcmp", "TInterfaz", "TSQLQuery", "SELECT * FROM INTERFAZ_COMPRAS", nullptr},
    {"fdmcmp", "DInterfaz", "TDataSource", nullptr, "TInterfaz"},
    {"fdmcmp", "TInterfazctas", "TSQLQuery", "SELECT * FROM INTERFAZ_COMPRAS_CTAS WHERE INCO_ID = :INCO_ID",
     "DInterfaz"},
    {"fdmcmp", "SPIdInterfaz", "TSQLStoredProc", "CAMBIE_ID_INTERCOMPRA", nullptr},
    {"fdmfact", "TInterfaz", "TSQLQuery", "SELECT * FROM INTERFAZ_VENTAS", nullptr},
    {"fdmfact", "DInterfaz", "TDataSource", nullptr, "TInterfaz"},
    {"fdmfact", "TInterfazctas", "TSQLQuery", "SELECT * FROM INTERFAZ_VENTAS_CTAS WHERE INVE_ID = :INVE_ID",
     "DInterfaz"},
    {"fdmfact", "SPIdInterfaz", "TSQLStoredProc", "CAMBIE_ID_INTERVTA", nullptr},
    {"fdmcar", "TInterfaz", "TSQLQuery", "SELECT * FROM INTERFAZ_CARTERA", nullptr},
    {"fdmcar", "DInterfaz", "TDataSource", nullptr, "TInterfaz"},
    {"fdmcar", "TInterfazctas", "TSQLQuery", "SELECT * FROM INTERFAZ_CARTERA_CTAS WHERE INCA_ID = :INCA_ID",
     "DInterfaz"},
    {"fdmcar", "SPIdInterfaz", "TSQLStoredProc", "CAMBIE_ID_INTERCARTERA", nullptr},
    {"fdmcxp", "TInterfaz", "TSQLQuery", "SELECT * FROM INTERFAZ_CXPAGAR", nullptr},
    {"fdmcxp", "DInterfaz", "TDataSource", nullptr, "TInterfaz"},
    {"fdmcxp", "TInterfazctas", "TSQLQuery", "SELECT * FROM INTERFAZ_CXPAGAR_CTAS WHERE INCP_ID = :INCP_ID",
     "DInterfaz"},
    {"fdmcxp", "SPIdInterfaz", "TSQLStoredProc", "CAMBIE_ID_INTERCXPAGAR", nullptr},
    {"fdmcja", "TInterfaz", "TSQLQuery", "SELECT * FROM INTERFAZ_CAJA", nullptr},
    {"fdmcja", "DInterfaz", "TDataSource", nullptr, "TInterfaz"},
    {"fdmcja", "TInterfazctas", "TSQLQuery", "SELECT * FROM INTERFAZ_CAJA_CTAS WHERE INCJ_ID = :INCJ_ID", "DInterfaz"},
    {"fdmcja", "SPIdInterfaz", "TSQLStoredProc", "CAMBIE_ID_INTERCAJA", nullptr},
    {"fdmbnc", "TInterfaz", "TSQLQuery", "SELECT * FROM INTERFAZ_BANCOS", nullptr},
    {"fdmbnc", "DInterfaz", "TDataSource", nullptr, "TInterfaz"},
    {"fdmbnc", "TInterfazctas", "TSQLQuery", "SELECT * FROM INTERFAZ_BANCOS_CTAS WHERE INBA_ID = :INBA_ID",
     "DInterfaz"},
    {"fdmbnc", "SPIdInterfaz", "TSQLStoredProc", "CAMBIE_ID_INTERBANCO", nullptr},
};

// The stored fields of a dataset, in order, each as NAME:KIND: S<size> a
// string, C<size> a fixed char, I an integer, N<scale> a decimal of precision
// 15, D a date, T a time, B a blob; a trailing "!" marks it required.
struct Campos {
    // Module name, as for Componente.
    const char* modulo;
    // Name of the dataset within that module. It need not be a client dataset, as the Ttipoid
    // table shows.
    const char* conjunto;
    // Every field in the dataset's order, encoded as Descripcion writes it.
    std::vector<std::string> campos;
};

// Each list is compared whole, so an added, missing or reordered field fails its row. For example,
// CCuentaconta's CUEN_PORC, of precision 15 and scale 4, must read CUEN_PORC:N4.
const Campos kCampos[] = {
    {"fdm", "CConfiguracion", {"CONF_MODULO:S20!", "CONF_CATEGORIA:S20!", "CONF_PROPIEDAD:S100!", "CONF_VALOR:S100"}},
    {"fdm", "CNomcampos", {"NOMBRE:S30", "DESCRIPCION:S50"}},
    {"fdm",
     "CCompania",
     {"COMP_COD:C3!", "COM_NOMBRE:S80", "COMP_NIT:S21", "COMP_LOGO:B", "COMP_DIR:S140", "COMP_TELS:S140",
      "COMP_ENCABEZADO:S140"}},
    {"fdm", "CAgencia", {"SUCU_ID:I!", "SUCU_NOMBRE:S60", "SUCU_DIRECCION:S60", "SUCU_TELEFONOS:S60"}},
    {"fdm",
     "CCuentaconta",
     {"CUEN_COD:S20", "CUEN_NOM:S60", "CUEN_TERCERO:C1", "CUEN_CENTRO:C1", "CUEN_RETENCION:C1", "CUEN_AJUSDB:C1",
      "CUEN_TIPO:C1", "CUEN_CTAJUSTE:S20", "CUEN_CTACORRECION:S20", "CUEN_BASEMIN:N2", "CUEN_PORC:N4"}},
    {"fdm", "CConsolide", {"CEFA_ID:I", "CEFA_ITEM:I", "CEFA_TIPODES:I", "CEFA_TIPOORI:I", "CEFA_IDORI:I"}},
    {"fdm", "CReplica", {"RPCO_COD:C3", "RPCP_NOMBRE:S80", "RPCO_SERVIDOR:S60", "RPCO_ERRO:C1"}},
    {"fdm",
     "CReplarticulo",
     {"RPAE_ID:I", "RPAE_FECHA:D", "RPAE_HORA:T", "ARTI_COD:S15", "RPAE_CIA:S3", "RPAE_TIPO:C1", "RPAE_SERVIDOR:S60"}},
    {"fdmArt", "CCompania2", {"BODEGA:S2", "EXISTENCIA:N4", "RESERVADO:N4", "ORDENADO:N4", "STAND:S15"}},
    {"fdmArt", "CValarticulo", {"TIPO:C1", "DESCRIPCION:S60", "UNIDAD:S8", "ID:S15", "LOTE:C1"}},
    {"fdmArt", "CArticuloUnidad", {"UNIDAD:S8", "FACCAN:N4", "FACPRE:N4"}},
    {"fdmArt", "CLotes", {"LOTE:S15", "SALDO:N4", "VENCE:D"}},
    {"fdmArt", "CListapre", {"NOMLISTA:S30", "CODLISTA:I"}},
    {"fdmArt", "CSeleclote", {"LOTE:S15"}},
    {"fdmArt", "CMaxlote", {"LOTE:S15", "SALDO:N4"}},
    {"fdmArt", "CSaldolote", {"SALDO:N4"}},
    {"fdmArt", "CFactor", {"FACTOR:N4"}},
    {"fdmArt", "CValexistencia", {"BODEGA:S2", "EXISTENCIA:N4", "RESERVADO:N4", "ORDENADO:N4", "STAND:S15"}},
    {"fdmArt", "CMinimo", {"MINIMO:N4"}},
    {"fdmArt", "CUltcosto", {"UCOSTO:N2"}},
    {"fdmArt", "CCostoprom", {"COSTO:N2"}},
    {"fdmArt", "CPrecioart", {"PRAR_FIJO:N2", "PRAR_CONSUMO:N2"}},
    {"fdmArt", "CStand", {"STAND_COD:S15!"}},
    {"fdmter", "CExisteterc", {"TERC_NIT:S21!", "TERC_NOM:S60!", "TERC_CLIE:C1", "TERC_PROV:C1"}},
    {"fdmter",
     "CTerceros",
     {"TERC_NIT:S21", "TERC_NOM:S60", "PROV_RETEFTE:N2", "PROV_RTEIVA:N2", "PROV_RTEICA:N2", "PROV_RTFTEBASE:N2",
      "PROV_SIMPLIFICADO:C1"}},
    {"fdmter",
     "CValcliente",
     {"TERC_NIT:S21", "TERC_NOM:S60", "VEND_COD:I", "CLIE_RTEFTE:N2", "CLIE_RTEIVA:N2", "CLIE_RTEICA:N2",
      "CLIE_RTFTEBASE:N2", "CLIE_DTOMAX:N2", "CLIE_ESTADO:C1!", "CLIE_CUPO:N2"}},
    {"fdmter", "CPrecprov", {"COSTO:N2"}},
    {"fdmter", "CTercero", {"TERC_NIT:S21", "TERC_NOM:S60"}},
    {"fdmter", "CValidtercero", {"OK:C1"}},
    {"fdmter", "Cvalideretenciones", {"TERC_NOM:S60", "PROV_RETEFTE:N4", "PROV_RTEIVA:N4", "PROV_RTEICA:N4"}},
    {"fdmter",
     "CCliente",
     {"TERC_NIT:S21", "TERC_NOM:S60", "CLIE_RTEFTE:N2", "CLIE_RTEIVA:N2", "CLIE_RTEICA:N2", "CLIE_RTFTEBASE:N2",
      "CLIE_DTOMAX:N2", "COBR_COD:I"}},
    {"fdmter", "CClientes", {"TERC_NIT:S21", "TERC_NOM:S60", "COBR_COD:I!", "COBR_ESTADO:C1"}},
    {"fdmter",
     "CValideretencart",
     {"TERC_NOM:S60", "CLIE_RTEFTE:N4", "CLIE_RTEIVA:N4", "CLIE_RTEICA:N4", "COBR_COD:I!", "COBR_ESTADO:C1"}},
    {"fdmter", "CTerceroa", {"TERC_NIT:S21", "TERC_NOM:S60"}},
    {"fdmcnt", "CCuentas", {"CUEN_COD:S20!", "CUEN_NOM:S60!"}},
    {"fdmcnt", "CValidcuenta", {"ERROR:I"}},
    {"fdmcnt", "CValidcentro", {"OK:C1"}},
    {"fdmInv", "CInterfaces", {"ID:I!", "NOMBRE:S60"}},
    {"fdmcmp", "CInterfaces", {"ID:I!", "NOMBRE:S60"}},
    {"fdmfact", "CInterfaces", {"ID:I!", "NOMBRE:S60"}},
    {"fdmcja", "CInterfaces", {"ID:I!", "NOMBRE:S60"}},
    {"fdmbnc", "CInterfaces", {"ID:I!", "NOMBRE:S60"}},
    {"fdmcar", "CInterfaces", {"ID:I!", "NOMBRE:S60"}},
    {"fdmcxp", "CInterfaces", {"ID:I!", "NOMBRE:S60"}},
    {"fdmcxp",
     "CValidedoccxp",
     {"ID:I", "SALDO:N2", "RTFTE:N2", "RTIVA:N2", "RTICA:N2", "DTOF:N2", "ERROR:I", "NUMPROV:S8"}},
    {"fdmcxp", "CSaldodocx", {"SALDO:N2"}},
    {"fdmcar", "CValidedoccar", {"ID:I", "SALDO:N2", "RTFTE:N2", "RTIVA:N2", "RTICA:N2", "DTOF:N2", "ERROR:I"}},
    {"fdmcar", "CSaldodoc", {"SALDO:N2"}},
    {"fdmcja",
     "CDocencaja",
     {"DPCA_ID:I!", "FOPA_ID:I!", "CAJA_ID:I!", "DPCA_BANCO:S2!", "DPCA_CUENTA:S20!", "DPCA_NUMERO:S20!",
      "DPCA_FECHA:D!", "DPCA_MONTO:N2", "DPCA_TIPOENT:I", "DPCA_IDENT:I", "DPCA_TIPOSAL:I", "DPCA_IDSAL:I"}},
    {"fdmter", "Ttipoid", {"TIID_COD:C1!", "TIID_NOM:S30", "TIID_CODIGO:I"}},
};

// Encodes one field as NAME:KIND for comparison with kCampos. A class without a letter of its own
// is written by its class name, so an unexpected type shows up by name in the failure.
std::string Descripcion(TField* f) {
    std::string d = f->FieldName() + ":";
    // String fields give C when fixed-width and S otherwise, followed by Size as the length. For
    // FMTBCD fields Size holds the scale: precision 15 gives N and the scale, and any other
    // precision gives N, the precision and a dot before the scale. So precision 18 with scale 2
    // gives N18.2, which no expected list holds.
    if (auto* s = dynamic_cast<TStringField*>(f))
        d += (s->FixedChar() ? "C" : "S") + std::to_string(s->Size());
    else if (dynamic_cast<TFMTBCDField*>(f))
        d += (f->Precision() == 15 ? "N" : "N" + std::to_string(f->Precision()) + ".") + std::to_string(f->Size());
    else if (dynamic_cast<TIntegerField*>(f))
        d += "I";
    else if (dynamic_cast<TDateField*>(f))
        d += "D";
    else if (dynamic_cast<TTimeField*>(f))
        d += "T";
    else if (dynamic_cast<TBlobField*>(f))
        d += "B";
    else
        d += f->ClassName();
    // A required field gains a trailing !, as in CONF_MODULO:S20!.
    return f->Required() ? d + "!" : d;
}

// Text a component runs: the procedure name for a stored procedure, tested first, or else the
// trimmed command text of any other SQL dataset. Anything else, such as a data source or a
// provider, gives an empty string, matching a null texto.
std::string Texto(TComponent* c) {
    if (auto* s = dynamic_cast<TSQLStoredProc*>(c)) return s->StoredProcName();
    if (auto* d = dynamic_cast<TCustomSQLDataSet*>(c)) return Trim(d->PSGetCommandText());
    return {};
}

// Name of what a component follows or feeds: an SQL dataset's master data source, a provider's or
// a data source's dataset, or a client dataset's provider name, returned as a string rather than
// looked up. No link gives an empty string. So TSubgrupo gives DGrupo, DGrupo gives TGrupos,
// PCostodoc gives QCostodoc and CCostodoc gives PCostodoc.
std::string Enlace(TComponent* c) {
    TComponent* e = nullptr;
    if (auto* d = dynamic_cast<TCustomSQLDataSet*>(c)) e = d->DataSource();
    if (auto* p = dynamic_cast<TDataSetProvider*>(c)) e = p->DataSet();
    if (auto* s = dynamic_cast<TDataSource*>(c)) e = s->DataSet();
    if (auto* cds = dynamic_cast<TClientDataSet*>(c)) return cds->ProviderName();
    return e ? e->Name() : std::string();
}

} // namespace

// Walks kComponentes in order, and the trace names module and component. ASSERT_NE ends the whole
// test at the first component not found.
TEST_F(FormasModulos, DesignTimeDatasetsComeWithTheirTextsAndLinks) {
    for (const Componente& k : kComponentes) {
        SCOPED_TRACE(std::string(k.modulo) + "." + k.nombre);
        // The module is looked up by name each time and the component found within it, so
        // same-named components in different modules stay apart.
        TComponent* c = Modulo(k.modulo)->FindComponent(k.nombre);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ClassName(), k.clase);
        // A null texto or enlace is compared as an empty string.
        EXPECT_EQ(Texto(c), k.texto ? k.texto : "");
        EXPECT_EQ(Enlace(c), k.enlace ? k.enlace : "");
        // A text off the company connection would escape the check that it prepares there.
        if (auto* d = dynamic_cast<TCustomSQLDataSet*>(c); d && k.texto && *k.texto) {
            EXPECT_EQ(d->SQLConnection(), fdm->Tallyvo);
        }
    }
    // The provider of the documents' cost lets its client dataset send its own text.
    auto* p = static_cast<TDataSetProvider*>(Modulo("fdmArt")->FindComponent("PCostodoc"));
    EXPECT_TRUE(p->Options().Contains(poAllowCommandText));
}

// Every text of the modules' datasets on the company connection is a statement
// the company database prepares: its tables, columns and procedures exist.
TEST_F(FormasModulos, EveryTextPreparesOnTheCompanyDatabase) {
    // Failures are gathered rather than asserted one by one, so a single run lists every text that
    // does not prepare.
    std::vector<std::string> fallidos;
    int preparados = 0;
    // Every component of the application is treated as a module, and every component it owns is
    // visited.
    for (int m = 0; m < aplicacion_.ComponentCount(); ++m) {
        TComponent* modulo = aplicacion_.Components(m);
        for (int i = 0; i < modulo->ComponentCount(); ++i) {
            auto* d = dynamic_cast<TCustomSQLDataSet*>(modulo->Components(i));
            // Skipped: non-SQL components, datasets on other connections and empty texts, which
            // have nothing to prepare.
            if (!d || d->SQLConnection() != fdm->Tallyvo || Texto(d).empty()) continue;
            if (auto* s = dynamic_cast<TSQLStoredProc*>(d)) {
                // A procedure is described by name when it first runs.
                if (Valor("select count(*) from rdb$procedures where rdb$procedure_name = '" + s->StoredProcName() +
                          "'") != "1")
                    fallidos.push_back(modulo->Name() + "." + d->Name() + ": no existe " + s->StoredProcName());
                // Counted like a prepared text, found or not; a missing one is already in
                // fallidos.
                ++preparados;
                continue;
            }
            try {
                // Preparing has the server parse the statement without running it. Unknown tables,
                // columns or procedures fail here, and parameter markers need no values; the
                // statement is unprepared at once.
                d->SetPrepared(true);
                d->SetPrepared(false);
                ++preparados;
            } catch (const Exception& e) {
                // The message is kept with module and dataset name, so the list points at the
                // failing text.
                fallidos.push_back(modulo->Name() + "." + d->Name() + ": " + e.Message());
            }
        }
    }
    // Comparing with an empty vector prints the whole list of failures.
    EXPECT_EQ(fallidos, std::vector<std::string>{});
    // More than 100 must have been checked, so the filters cannot pass by skipping everything.
    EXPECT_GT(preparados, 100);
}

// For each kCampos row, describes the dataset's fields in order and compares the list whole.
TEST_F(FormasModulos, ClientDatasetsHoldTheirStoredFields) {
    for (const Campos& k : kCampos) {
        SCOPED_TRACE(std::string(k.modulo) + "." + k.conjunto);
        TComponent* modulo = Modulo(k.modulo);
        // Cast to TDataSet, not TClientDataSet, so a table such as Ttipoid is checked the same
        // way.
        auto* d = dynamic_cast<TDataSet*>(modulo->FindComponent(k.conjunto));
        // A missing dataset ends the test here.
        ASSERT_NE(d, nullptr);
        std::vector<std::string> campos;
        for (int i = 0; i < d->FieldCount(); ++i) {
            TField* f = d->Fields()[i];
            campos.push_back(Descripcion(f));
            // Each is a component of the module's own, named after its dataset.
            EXPECT_FALSE(f->IsDefaultField());
            // Dataset name and field name joined, as in CConfiguracionCONF_MODULO, must find this
            // very field in the module.
            EXPECT_EQ(modulo->FindComponent(k.conjunto + f->FieldName()), f);
        }
        EXPECT_EQ(campos, k.campos);
    }
    // The interface lists of every module but inventory read through the central query.
    for (const char* m : {"fdmcmp", "fdmfact", "fdmcar", "fdmcxp", "fdmcja", "fdmbnc"}) {
        auto* p = static_cast<TDataSetProvider*>(Modulo(m)->FindComponent("PInterfaces"));
        // The provider reads fdm's QInterfaces, and the module holds no query of that name, so the
        // six modules share one query.
        EXPECT_EQ(p->DataSet(), fdm->QInterfaces) << m;
        EXPECT_EQ(Modulo(m)->FindComponent("QInterfaces"), nullptr) << m;
    }
}

// A supplier's percentages take the scale of the dataset that holds them: two
// decimals in the supplier query, four in the withholdings query. What the
// database keeps is read whole, so the document still gets a rate of 0.414.
TEST_F(FormasModulos, SupplierPercentagesKeepTheirDatasetsScale) {
    // One supplier row joined from terceros and proveedores, with the columns CTerceros stores;
    // Cvalideretenciones stores only some of them.
    const std::string sql = "select t.terc_nit, terc_nom, prov_retefte, prov_rteiva, prov_rteica, prov_rtftebase, "
                            "prov_simplificado from terceros t, proveedores p where t.terc_nit = p.terc_nit and "
                            "t.terc_nit = '860001234'";
    // Raw currency is in ten-thousandths. Writing 24567, that is 2.4567, reads back as 24600, that
    // is 2.46, in CTerceros, whose PROV_RETEFTE has scale 2. It comes back unchanged in
    // Cvalideretenciones, whose field has scale 4.
    const struct {
        const char* conjunto;
        std::int64_t escrito;
    } casos[] = {{"CTerceros", 24600}, {"Cvalideretenciones", 24567}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.conjunto);
        // The dataset is looked up on fdmter by name and opened on the supplier query through
        // abra.
        auto* c = static_cast<TClientDataSet*>(fdmter->FindComponent(k.conjunto));
        abra(c, sql);
        // The supplier row must exist in the test data, or there is nothing to read.
        ASSERT_FALSE(c->IsEmpty());
        EXPECT_EQ(c->FieldByName("PROV_RTEICA")->AsCurrency(), Currency::FromRaw(4140));
        // Edit and Cancel keep the written value in the record buffer only; Close leaves the
        // dataset shut for whatever opens it next.
        c->Edit();
        c->FieldByName("PROV_RETEFTE")->SetAsCurrency(Currency::FromRaw(24567));
        // Read back before any Post, so the scale is applied as the value is set.
        EXPECT_EQ(c->FieldByName("PROV_RETEFTE")->AsCurrency(), Currency::FromRaw(k.escrito));
        c->Cancel();
        c->Close();
    }
}
