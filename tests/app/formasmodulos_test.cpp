// What the data modules' stored forms hold: the design-time datasets other
// windows bind to, with their texts and links, and the client datasets'
// stored fields with the types, sizes, scales and required flags their
// queries answer; every text prepares on a company database.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/data/dm.h"
#include "core/strutils.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/provider.h"
#include "framework/data/sql/sqlconnection.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"
#include "framework/data/sql/sqltable.h"
#include "tests/support/app/modulos.h"

using namespace tv;
using namespace tv::app;

namespace {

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
    const char* modulo;
    const char* nombre;
    const char* clase;
    const char* texto;
    const char* enlace;
};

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
    {"fdmcnt", "TConCuentas", "TSQLQuery", nullptr, "DConceptos"},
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
};

std::string Texto(TComponent* c) {
    if (auto* s = dynamic_cast<TSQLStoredProc*>(c)) return s->StoredProcName();
    if (auto* d = dynamic_cast<TCustomSQLDataSet*>(c)) return Trim(d->PSGetCommandText());
    return {};
}

std::string Enlace(TComponent* c) {
    TComponent* e = nullptr;
    if (auto* d = dynamic_cast<TCustomSQLDataSet*>(c)) e = d->DataSource();
    if (auto* p = dynamic_cast<TDataSetProvider*>(c)) e = p->DataSet();
    if (auto* s = dynamic_cast<TDataSource*>(c)) e = s->DataSet();
    if (auto* cds = dynamic_cast<TClientDataSet*>(c)) return cds->ProviderName();
    return e ? e->Name() : std::string();
}

} // namespace

TEST_F(FormasModulos, DesignTimeDatasetsComeWithTheirTextsAndLinks) {
    for (const Componente& k : kComponentes) {
        SCOPED_TRACE(std::string(k.modulo) + "." + k.nombre);
        TComponent* c = Modulo(k.modulo)->FindComponent(k.nombre);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ClassName(), k.clase);
        EXPECT_EQ(Texto(c), k.texto ? k.texto : "");
        EXPECT_EQ(Enlace(c), k.enlace ? k.enlace : "");
    }
    // The provider of the documents' cost lets its client dataset send its own text.
    auto* p = static_cast<TDataSetProvider*>(Modulo("fdmArt")->FindComponent("PCostodoc"));
    EXPECT_TRUE(p->Options().Contains(poAllowCommandText));
}

// Every text of the modules' datasets on the company connection is a statement
// the company database prepares: its tables, columns and procedures exist.
TEST_F(FormasModulos, EveryTextPreparesOnTheCompanyDatabase) {
    std::vector<std::string> fallidos;
    int preparados = 0;
    for (int m = 0; m < aplicacion_.ComponentCount(); ++m) {
        TComponent* modulo = aplicacion_.Components(m);
        for (int i = 0; i < modulo->ComponentCount(); ++i) {
            auto* d = dynamic_cast<TCustomSQLDataSet*>(modulo->Components(i));
            if (!d || d->SQLConnection() != fdm->Tallyvo || Texto(d).empty()) continue;
            if (auto* s = dynamic_cast<TSQLStoredProc*>(d)) {
                // A procedure is described by name when it first runs.
                if (Valor("select count(*) from rdb$procedures where rdb$procedure_name = '" + s->StoredProcName() +
                          "'") != "1")
                    fallidos.push_back(modulo->Name() + "." + d->Name() + ": no existe " + s->StoredProcName());
                ++preparados;
                continue;
            }
            try {
                d->SetPrepared(true);
                d->SetPrepared(false);
                ++preparados;
            } catch (const Exception& e) {
                fallidos.push_back(modulo->Name() + "." + d->Name() + ": " + e.Message());
            }
        }
    }
    EXPECT_EQ(fallidos, std::vector<std::string>{});
    EXPECT_GT(preparados, 100);
}
