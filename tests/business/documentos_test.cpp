// The document datasets of the business modules.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "app/data/dmbnc.h"
#include "app/data/dmcar.h"
#include "app/data/dmcja.h"
#include "app/data/dmcmp.h"
#include "app/data/dmcnt.h"
#include "app/data/dmcxp.h"
#include "app/data/dmfact.h"
#include "app/data/dminv.h"
#include "framework/data/clientdataset.h"
#include "framework/data/datasource.h"
#include "framework/data/field.h"
#include "framework/data/params.h"
#include "framework/data/sql/sqlquery.h"
#include "framework/data/sql/sqlstoredproc.h"
#include "tests/business/negocio.h"

using namespace tv;
using namespace tv::app;

namespace {

class Documentos : public negociotest::NegocioTest {};

// A header is a TSQLQuery with no master DataSource whose SQL filters on ":ID". Its lines are the
// queries whose DataSource's dataset is that header.
bool EsEncabezado(TComponent* c) {
    auto* q = dynamic_cast<TSQLQuery*>(c);
    return q && !q->DataSource() && q->SQL().Text().find("= :ID") != std::string::npos;
}

} // namespace

// Each case gives how many headers a module has and how many line queries hang from them in total;
// cash, for example, has 9 headers with 14 line queries.
TEST_F(Documentos, EveryModuleOpensItsHeadersAndTheirLines) {
    struct Caso {
        TComponent* modulo;
        int encabezados, lineas;
    } casos[] = {{fdmInv, 8, 8}, {fdmcmp, 5, 5},  {fdmfact, 9, 11}, {fdmcar, 4, 1},
                 {fdmcxp, 4, 1}, {fdmcja, 9, 14}, {fdmbnc, 8, 2},   {fdmcnt, 4, 2}};
    for (const Caso& c : casos) {
        int encabezados = 0, lineas = 0;
        for (int i = 0; i < c.modulo->ComponentCount(); ++i) {
            TComponent* e = c.modulo->Components(i);
            if (!EsEncabezado(e)) continue;
            auto* encabezado = static_cast<TSQLQuery*>(e);
            ++encabezados;
            EXPECT_NO_THROW(encabezado->Open()) << e->Name();
            EXPECT_TRUE(encabezado->IsEmpty()) << e->Name(); // no document has id 0
            // Scans all components again for queries linked to this header. Each one is opened
            // while the header is open and closed before the next, and a count that differs from
            // the case's total fails the case.
            for (int j = 0; j < c.modulo->ComponentCount(); ++j) {
                auto* l = dynamic_cast<TSQLQuery*>(c.modulo->Components(j));
                if (!l || !l->DataSource() || l->DataSource()->DataSet() != encabezado) continue;
                ++lineas;
                EXPECT_NO_THROW(l->Open()) << l->Name();
                l->Close();
            }
            encabezado->Close();
        }
        EXPECT_EQ(encabezados, c.encabezados) << c.modulo->Name();
        EXPECT_EQ(lineas, c.lineas) << c.modulo->Name();
    }
}

TEST_F(Documentos, AnInvoiceOpensWithItsLinesAndNewIdsComeFromTheServer) {
    auto* factura = static_cast<TSQLQuery*>(fdmfact->FindComponent("TFactura"));
    auto* detalle = static_cast<TSQLQuery*>(fdmfact->FindComponent("TFactdetalle"));
    ASSERT_TRUE(factura && detalle);
    // The header's ID parameter starts at "0". It is set to the demo invoice before opening, and
    // the lines are opened after the header so they read the lines of its current row.
    EXPECT_EQ(factura->Params().ParamByName("ID").AsString(), "0");
    factura->Params().ParamByName("ID").SetAsString("1");
    factura->Open();
    detalle->Open();
    ASSERT_FALSE(factura->IsEmpty());
    EXPECT_EQ(factura->FieldByName("FACT_NUMERO")->AsString(), "000001");
    ASSERT_FALSE(detalle->IsEmpty());
    EXPECT_EQ(detalle->FieldByName("FACT_ID")->AsInteger(), 1);
    EXPECT_EQ(detalle->FieldByName("FADE_ITEM")->AsInteger(), 1);
    detalle->Close();
    factura->Close();

    auto* aplicacion = static_cast<TSQLQuery*>(fdmcxp->FindComponent("TApliprov"));
    ASSERT_TRUE(aplicacion);
    // TApliprov's ID parameter starts at "4", not "0".
    EXPECT_EQ(aplicacion->Params().ParamByName("ID").AsString(), "4");

    auto* nuevo = static_cast<TSQLStoredProc*>(fdmfact->FindComponent("SPIdFactura"));
    ASSERT_TRUE(nuevo);
    // Each ExecProc leaves a new id in the ID output parameter. Two runs give consecutive ids,
    // both above the demo invoice's id 1.
    nuevo->ExecProc();
    int primero = nuevo->Params().ParamByName("ID").AsInteger();
    nuevo->ExecProc();
    EXPECT_GT(primero, 1);
    EXPECT_EQ(nuevo->Params().ParamByName("ID").AsInteger(), primero + 1);
}

// Each document module keeps its accounting interfaces: a new one takes the id
// the server issues, past those the company already has, and the accounts
// shown are those of the interface the user stands on.
TEST_F(Documentos, EveryModuleKeepsItsInterfacesWithTheirAccounts) {
    // columnas is the prefix that builds the column names: "ININ" gives the key ININ_ID and the
    // name column ININ_NOMBRE. The accounts table is the interface table's name followed by
    // "_CTAS".
    struct Caso {
        TSQLQuery* interfaces;
        TSQLQuery* cuentas;
        TSQLStoredProc* nuevo_id;
        std::string tabla, columnas; // the columns' four-letter prefix
    } casos[] = {
        {fdmInv->TInterfaz, fdmInv->TInterfazctas, fdmInv->SPIdInterfaz, "INTERFAZ_INVENTARIO", "ININ"},
        {fdmcmp->TInterfaz, fdmcmp->TInterfazctas, fdmcmp->SPIdInterfaz, "INTERFAZ_COMPRAS", "INCO"},
        {fdmfact->TInterfaz, fdmfact->TInterfazctas, fdmfact->SPIdInterfaz, "INTERFAZ_VENTAS", "INVE"},
        {fdmcar->TInterfaz, fdmcar->TInterfazctas, fdmcar->SPIdInterfaz, "INTERFAZ_CARTERA", "INCA"},
        {fdmcxp->TInterfaz, fdmcxp->TInterfazctas, fdmcxp->SPIdInterfaz, "INTERFAZ_CXPAGAR", "INCP"},
        {fdmcja->TInterfaz, fdmcja->TInterfazctas, fdmcja->SPIdInterfaz, "INTERFAZ_CAJA", "INCJ"},
        {fdmbnc->TInterfaz, fdmbnc->TInterfazctas, fdmbnc->SPIdInterfaz, "INTERFAZ_BANCOS", "INBA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla);
        const std::string clave = c.columnas + "_ID";
        // mayor is the highest interface id already stored, or 0 when the table is empty; both ids
        // the server issues must exceed it.
        const int mayor = std::stoi(Valor("select coalesce(max(" + clave + "), 0) from " + c.tabla));
        c.nuevo_id->ExecProc();
        const int primera = c.nuevo_id->Params().ParamByName("ID").AsInteger();
        c.nuevo_id->ExecProc();
        const int segunda = c.nuevo_id->Params().ParamByName("ID").AsInteger();
        EXPECT_GT(primera, mayor);
        EXPECT_EQ(segunda, primera + 1);
        for (int id : {primera, segunda})
            Sql("insert into " + c.tabla + " (" + clave + ", " + c.columnas + "_NOMBRE, TIDO_COD, PREF_PRE) values (" +
                std::to_string(id) + ", 'Interfaz " + std::to_string(id) + "', 11, '0000')");
        // The first interface gets two accounts and the second gets one, so the two interfaces are
        // told apart by their account lists.
        const struct {
            int id, item;
            const char* cuenta;
        } cuentas[] = {{primera, 1, "110505"}, {primera, 2, "413505"}, {segunda, 1, "130505"}};
        for (const auto& k : cuentas)
            Sql("insert into " + c.tabla + "_CTAS values (" + std::to_string(k.id) + ", " + std::to_string(k.item) +
                ", '" + k.cuenta + "', 'TOTAL', 'D')");

        c.interfaces->Open();
        c.cuentas->Open();
        const std::pair<int, std::vector<std::string>> esperadas[] = {{segunda, {"130505"}},
                                                                      {primera, {"110505", "413505"}}};
        // The second interface is located before the first, so the accounts query must follow the
        // current interface row and not just keep what it read at open. Every account row read
        // must carry the located id.
        for (const auto& [id, esperada] : esperadas) {
            ASSERT_TRUE(c.interfaces->Locate(clave, Variant(id), {}));
            std::vector<std::string> leidas;
            for (c.cuentas->First(); !c.cuentas->Eof(); c.cuentas->Next()) {
                EXPECT_EQ(c.cuentas->FieldByName(clave)->AsInteger(), id);
                leidas.push_back(c.cuentas->FieldByName("CUEN_COD")->AsString());
            }
            // Sorted because the test does not fix the order in which the accounts query returns
            // rows.
            std::sort(leidas.begin(), leidas.end());
            EXPECT_EQ(leidas, esperada) << id;
        }
        c.cuentas->Close();
        c.interfaces->Close();
    }
}

TEST_F(Documentos, TablesReadWholeAndTheBankNumberingUnderItsType) {
    const std::pair<TComponent*, const char*> tablas[] = {{fdmInv, "TImportacion"},      {fdmInv, "TMaquinas"},
                                                          {fdmInv, "TOperarios"},        {fdmfact, "TAutorizaciones"},
                                                          {fdmfact, "TPresupuesto"},     {fdmfact, "THistorico"},
                                                          {fdmfact, "TTrasportadores"},  {fdmfact, "TPuntoequilibrio"},
                                                          {fdmfact, "TRutas"},           {fdmcar, "TGrupocartera"},
                                                          {fdmcar, "TComisiones"},       {fdmcja, "TTarjetas"},
                                                          {fdmcja, "TClaseegreso"},      {fdmcja, "TCajas"},
                                                          {fdmbnc, "TBancos"},           {fdmbnc, "TOperaciones"},
                                                          {fdmbnc, "TCuentasbanco"},     {fdmcnt, "TEstructura"},
                                                          {fdmcnt, "TUsuarios"},         {fdmcnt, "TPlantilla"},
                                                          {fdmcnt, "TPlantilladetalle"}, {fdmcnt, "TAjustesinf"},
                                                          {fdmcnt, "TCierterc"},         {fdmcnt, "TCieranual"},
                                                          {fdmcnt, "TImportacion"},      {fdmcnt, "TConceptoconta"},
                                                          {fdmcnt, "TPresupuesto"},      {fdmcnt, "TCambiosit"},
                                                          {fdmcnt, "TFlujoefe"},         {fdmcnt, "TCtasexport"},
                                                          {fdmcnt, "TPrefexport"},       {fdmcnt, "Tbuscconc"},
                                                          {fdmcnt, "TFtomediosm"}};
    // Each listed dataset is looked up by name, and it must exist and open without an error.
    for (const auto& [modulo, nombre] : tablas) {
        auto* q = dynamic_cast<TSQLQuery*>(modulo->FindComponent(nombre));
        ASSERT_TRUE(q) << nombre;
        EXPECT_NO_THROW(q->Open()) << nombre;
        q->Close();
    }
    auto* tipos = static_cast<TSQLQuery*>(fdmbnc->FindComponent("TTipodoc"));
    auto* prefijos = static_cast<TSQLQuery*>(fdmbnc->FindComponent("TPrefbancos"));
    tipos->Open();
    // With TTipodoc standing on type 72, TPrefbancos must return rows and its first row must
    // belong to type 72.
    ASSERT_TRUE(tipos->Locate("TIDO_COD", Variant(72), {}));
    prefijos->Open();
    ASSERT_FALSE(prefijos->IsEmpty());
    EXPECT_EQ(prefijos->FieldByName("TIDO_COD")->AsInteger(), 72);
    prefijos->Close();
    tipos->Close();
}

TEST_F(Documentos, SuggestedPurchasesLiveInMemory) {
    auto* sugerido = static_cast<TClientDataSet*>(fdmcmp->FindComponent("Csugerido"));
    ASSERT_TRUE(sugerido);
    // Csugerido lives only in memory: CreateDataSet builds it empty, and one appended and posted
    // row gives a RecordCount of 1 with 12.5 read back unchanged.
    sugerido->CreateDataSet();
    sugerido->Append();
    sugerido->FieldByName("Articulo")->SetAsString("000001");
    sugerido->FieldByName("Sugerido")->SetAsCurrency(Currency::FromDouble(12.5));
    sugerido->Post();
    EXPECT_EQ(sugerido->RecordCount(), 1);
    EXPECT_EQ(sugerido->FieldByName("Sugerido")->AsCurrency(), Currency::FromDouble(12.5));
    sugerido->Close();

    auto* consolidado = static_cast<TClientDataSet*>(fdmcja->FindComponent("CConsolfp"));
    ASSERT_TRUE(consolidado);
    // CConsolfp is opened directly and must expose all six listed fields.
    consolidado->Open();
    for (const char* campo : {"COFP_ID", "COFP_ITEM", "FOPA_ID", "COFP_BCO", "COFP_CTA", "COFP_NUM"})
        EXPECT_TRUE(consolidado->FindField(campo)) << campo;
    consolidado->Close();
}
