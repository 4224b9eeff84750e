// Article rules on a seeded company database: validation, units, stock,
// costs and the price rules.
#include <gtest/gtest.h>

#include "app/data/dm.h"
#include "app/data/dmart.h"
#include "core/datetime.h"
#include "core/stringlist.h"
#include "framework/data/field.h"
#include "tests/support/app/modulos.h"

using namespace tv;
using namespace tv::app;

namespace {

// Saturday 2026-03-07 and Monday 2026-03-09.
TDateTime Sabado(int hora) { return EncodeDateTime(2026, 3, 7, hora, 0, 0, 0); }
TDateTime Lunes(int hora) { return EncodeDateTime(2026, 3, 9, hora, 0, 0, 0); }

// Each test starts from article PT1, with base unit UNIDAD and a CAJA of 12 units. The CAJA
// carries a bar code. There are four price lists and two stock moves in warehouse 01. The clock
// returns ahora_, which a test changes to move the time.
class Articulos : public apptest::ModulosTest {
protected:
    void SetUp() override {
        ModulosTest::SetUp();
        // The lambda reads ahora_ through this, so a change made later in a test takes effect on
        // the next clock read.
        SetClock([this] { return ahora_; });
        Sql("insert into articulo (arti_cod, arti_des, arti_unidad, taiv_cod, arti_consumo, arti_peso, arti_ancho, "
            "arti_alto) values ('PT1', 'Café de prueba', 'UNIDAD', 3, 30, 500, 10, 20)");
        Sql("insert into articulo_unidad values ('PT1', 'CAJA', 12, 1)");
        Sql("insert into barras_articulo values ('7709990001', 'PT1', 'CAJA')");
        Sql("insert into precios_articulo values ('PT1', 1, 1025, 0, 0)");
        // Per the checks below, list 2 brings a consumption tax of 40 in place of the article's
        // 30, and it applies from 6 units.
        Sql("insert into precios_articulo values ('PT1', 2, 1075, 40, 6)"); // branch 1, from 6 units
        Sql("insert into precios_articulo values ('PT1', 3, 1250, 0, 0)");
        Sql("insert into precios_articulo values ('PT1', 4, 1350, 0, 0)");
        // Two moves of 10 units at 800 and 900 give a stock of 20, an average cost of 850 and a
        // last cost of 900. These are the figures the stock and cost tests use.
        Sql("insert into movimiento_articulo (moar_id, arti_cod, bode_cod, moar_fecha, moar_cant, moar_costo) "
            "values (90001, 'PT1', '01', '2026/01/05', 10, 800)");
        Sql("insert into movimiento_articulo (moar_id, arti_cod, bode_cod, moar_fecha, moar_cant, moar_costo) "
            "values (90002, 'PT1', '01', '2026/02/01', 10, 900)");
        // precio_articulo writes the consumption tax of the chosen price into this currency field.
        consumo_ = Registro({"CONSUMO:c"})->FieldByName("CONSUMO");
    }
    void TearDown() override {
        // The clock is reset before the base teardown, so the lambda cannot outlive the fixture it
        // reads.
        SetClock(nullptr);
        ModulosTest::TearDown();
    }
    // Always prices PT1 in UNIDAD. The quantity and the divisor are the only arguments the tests
    // vary.
    Currency Precio(int lista, Currency cantidad = 1, Currency divisor = 1) {
        return fdmArt->precio_articulo("PT1", "UNIDAD", lista, consumo_, cantidad, 1, divisor);
    }

    // Monday at noon falls outside the Saturday and early-Monday hours used in the point-of-sale
    // test.
    TDateTime ahora_ = Lunes(12);
    TField* consumo_ = nullptr;
};

} // namespace

TEST_F(Articulos, ValidationByCodeAndByBarCode) {
    auto* r = Registro({"ID:s", "DES:s", "UNIDAD:s"});
    TField *id = r->FieldByName("ID"), *des = r->FieldByName("DES"), *unidad = r->FieldByName("UNIDAD");
    // Looking up by bar code fills the article code, the description and the unit tied to that bar
    // code, CAJA.
    EXPECT_FALSE(fdmArt->valide_articulo("7709990001", id, des, unidad));
    EXPECT_EQ(id->AsString(), "PT1");
    EXPECT_EQ(des->AsString(), "Café de prueba");
    EXPECT_EQ(unidad->AsString(), "CAJA");

    // Text already in the document stays; the alert of today shows as a reminder.
    Sql("insert into articulo_alertas values (9901, 'PT1', '2026/03/01', '2026/03/31', 'Promoción 2x1')");
    des->SetAsString("Mi descripción");
    unidad->SetAsString("UNIDAD");
    fdmArt->valide_articulo("PT1", id, des, unidad);
    EXPECT_EQ(des->AsString(), "Mi descripción");
    EXPECT_EQ(unidad->AsString(), "UNIDAD");
    EXPECT_EQ(barra_.texto, "RECORDAR: Promoción 2x1");

    // An empty code shows no notice.
    EXPECT_FALSE(fdmArt->valide_articulo("", id, des, unidad));
    EXPECT_TRUE(avisos_.mostrados.empty());
    // A code that carries quotes is searched as plain text. It finds nothing and gives the single
    // notice "Código no encontrado".
    EXPECT_FALSE(fdmArt->valide_articulo("PT1' or ''='", id, des, unidad));
    EXPECT_EQ(avisos_.Textos(), std::vector<std::string>{"Código no encontrado"});
    // existe_articulo also accepts the bar code, and it is false for an empty code.
    EXPECT_TRUE(fdmArt->existe_articulo("7709990001"));
    EXPECT_FALSE(fdmArt->existe_articulo("NADA"));
    EXPECT_FALSE(fdmArt->existe_articulo(""));
}

TEST_F(Articulos, SmallLookUps) {
    std::string texto;
    fdmArt->estado_articulo("PT1", texto);
    EXPECT_EQ(texto, "A");
    // The empty code leaves texto at "A", the value the previous call gave.
    fdmArt->estado_articulo("", texto);
    EXPECT_EQ(texto, "A");
    EXPECT_FALSE(fdmArt->descvar_articulo("PT1"));
    EXPECT_TRUE(fdmArt->descvar_articulo(""));
    fdmArt->desc_articulo("PT1", texto);
    EXPECT_EQ(texto, "Café de prueba");
    // A code with a quote finds no article and empties the text.
    fdmArt->desc_articulo("P'T1", texto);
    EXPECT_EQ(texto, "");
    fdmArt->barras_articulo("PT1", texto);
    EXPECT_EQ(texto, "7709990001");
    Sql("insert into stands values ('A-12', 'PT1', '01')");
    // The stand is found only for warehouse 01. For 02 the text comes back empty.
    fdmArt->stand_articulo("PT1", "01", texto);
    EXPECT_EQ(texto, "A-12");
    fdmArt->stand_articulo("PT1", "02", texto);
    EXPECT_EQ(texto, "");
    EXPECT_TRUE(fdmArt->tiene_movimiento("PT1"));
    EXPECT_FALSE(fdmArt->tiene_movimiento("NADA"));

    auto* r = Registro({"IVA:c", "CONSUMO:c"});
    // VAT 19 comes from the article's tax class 3 in the seeded database, and consumption 30 comes
    // from arti_consumo.
    fdmArt->imptos_articulo("PT1", r->FieldByName("IVA"), r->FieldByName("CONSUMO"));
    EXPECT_EQ(r->FieldByName("IVA")->AsCurrency(), Currency(19));
    EXPECT_EQ(r->FieldByName("CONSUMO")->AsCurrency(), Currency(30));
}

TEST_F(Articulos, UnitsAndTheirFactors) {
    TStringList lista;
    lista.Add("vieja");
    // The list is replaced, not appended to. "vieja" is gone, and the base unit comes before CAJA.
    fdmArt->lista_unidades("PT1", &lista);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Strings(0), "UNIDAD");
    EXPECT_EQ(lista.Strings(1), "CAJA");
    EXPECT_EQ(fdmArt->factor_unidad("PT1", "CAJA"), Currency(12));
    // An unknown unit or an empty unit gives a factor of 1.
    EXPECT_EQ(fdmArt->factor_unidad("PT1", "KILO"), Currency(1));
    EXPECT_EQ(fdmArt->factor_unidad("PT1", ""), Currency(1));

    auto* r = Registro({"UNIDAD:s", "PESO:f", "VOLUMEN:f"});
    TField* unidad = r->FieldByName("UNIDAD");
    unidad->SetAsString("KILO");
    // An unknown unit is reset to the article's base unit, while a known one is kept.
    fdmArt->valide_unidad("PT1", unidad);
    EXPECT_EQ(unidad->AsString(), "UNIDAD");
    unidad->SetAsString("CAJA");
    fdmArt->valide_unidad("PT1", unidad);
    EXPECT_EQ(unidad->AsString(), "CAJA");

    // 500 g a unit, two boxes of twelve; one dimension missing leaves no volume.
    fdmArt->peso_y_volumen("PT1", "CAJA", Currency(2), r->FieldByName("PESO"), r->FieldByName("VOLUMEN"));
    // 2 boxes × 12 units × 500 = 12000, which is read back as 12.0.
    EXPECT_DOUBLE_EQ(r->FieldByName("PESO")->AsFloat(), 12.0);
    EXPECT_DOUBLE_EQ(r->FieldByName("VOLUMEN")->AsFloat(), 0.0);
    Sql("update articulo set arti_largo = 5 where arti_cod = 'PT1'");
    // With length 5: 10 × 20 × 5 = 1000 per unit. Three units give 3000, read back as 3.0.
    fdmArt->peso_y_volumen("PT1", "UNIDAD", Currency(3), r->FieldByName("PESO"), r->FieldByName("VOLUMEN"));
    EXPECT_DOUBLE_EQ(r->FieldByName("VOLUMEN")->AsFloat(), 3.0);
    fdmArt->peso_y_volumen("NADA", "UNIDAD", Currency(3), r->FieldByName("PESO"), r->FieldByName("VOLUMEN"));
    // An unknown article gives zero weight.
    EXPECT_DOUBLE_EQ(r->FieldByName("PESO")->AsFloat(), 0.0);
}

TEST_F(Articulos, ListPriceRoundedAndItsConsumptionTax) {
    Configure("FACTURACION", "ARTICULOS", "REDONDEO AL MULTIPLO DE DIEZ EN PRECIOS", "5");
    // With option 5, 1025 goes to 1000 and 1075 goes to 1100, the same results as the fifty
    // rounding tested below.
    EXPECT_EQ(Precio(1), Currency(1000));
    EXPECT_EQ(consumo_->AsCurrency(), Currency(30)); // the list has none: the article's
    EXPECT_EQ(Precio(2), Currency(1100));
    EXPECT_EQ(consumo_->AsCurrency(), Currency(40));
    Configure("FACTURACION", "ARTICULOS", "REDONDEO AL MULTIPLO DE DIEZ EN PRECIOS", "2");
    // With option 2, prices go to the nearest hundred, with ties going to the even hundred: 1250
    // gives 1200 and 1350 gives 1400.
    EXPECT_EQ(Precio(3), Currency(1200));
    EXPECT_EQ(Precio(4), Currency(1400));
    EXPECT_EQ(Precio(4, 1, 2), Currency(700)); // 675 to hundreds
    Configure("FACTURACION", "ARTICULOS", "REDONDEO AL MULTIPLO DE DIEZ EN PRECIOS", "-1");
    // With option -1, 1350 / 3 = 450 is kept to tenths. The raw value 4500000 is 450,0.
    EXPECT_EQ(Precio(4, 1, 3), Currency::FromRaw(4500000)); // 450,0

    consumo_->SetAsCurrency(Currency(7));
    // A list with no price returns 0 and leaves the consumption field at 7.
    EXPECT_EQ(Precio(99), Currency(0)); // no price in that list
    EXPECT_EQ(consumo_->AsCurrency(), Currency(7));
    // An empty code or a code with a quote also prices at 0.
    EXPECT_EQ(fdmArt->precio_articulo("", "UNIDAD", 1, consumo_, 1, 1, 1), Currency(0));
    EXPECT_EQ(fdmArt->precio_articulo("PT1'", "UNIDAD", 1, consumo_, 1, 1, 1), Currency(0));
}

TEST_F(Articulos, QuantityPriceWithAndWithoutAMatch) {
    Configure("FACTURACION", "DOCUMENTOS", "TRAER PRECIO MINIMO SEGUN CANTIDAD", "SI");
    // Ten units reach the 6-unit rule of list 2, so its 1075 with consumption 40 replaces list 3's
    // 1250. Both are rounded to hundreds.
    EXPECT_EQ(Precio(3, 10), Currency(1100)); // list 2 rules from 6 units at point of sale 1
    EXPECT_EQ(consumo_->AsCurrency(), Currency(40));
    EXPECT_EQ(Precio(3, 2), Currency(1200));  // no quantity price: the list's own
    EXPECT_EQ(Precio(3, -5), Currency(1200)); // a negative quantity finds none either
    // The exempt list never looks at the quantity.
    EXPECT_EQ(Precio(1, 10), Currency(1000));
    // Half a box is six units.
    EXPECT_EQ(fdmArt->precio_articulo("PT1", "CAJA", 3, consumo_, Currency::FromRaw(5000), 1, 1), Currency(1100));
    // A user of branch 1 takes the lists of the branch.
    fdm->sucursal = 1;
    // For branch 1, 6 units take list 2. For branch 2 the same quantity keeps list 3's own price.
    EXPECT_EQ(Precio(3, 6), Currency(1100));
    fdm->sucursal = 2;
    EXPECT_EQ(Precio(3, 6), Currency(1200));
}

TEST_F(Articulos, PriceOfTheHourAtThePointOfSale) {
    auto pos = [&](int lista, Currency cantidad = 1) {
        return fdmArt->precio_articulo_pos("PT1", "UNIDAD", lista, consumo_, cantidad, 1);
    };
    ahora_ = Sabado(15);
    EXPECT_EQ(pos(1), Currency(1200)); // "Sábado feliz" rules on Saturday from 14 to 18
    ahora_ = Sabado(19);
    EXPECT_EQ(pos(1), Currency(1000));
    ahora_ = Lunes(7);
    EXPECT_EQ(pos(1), Currency(1400)); // "Madrugadores" on Monday from 6 to 9
    // 09:01 is one minute past the end of the early-Monday rule, so the plain list price applies
    // again.
    ahora_ = Lunes(9) + 1.0 / 24 / 60; // 09:01
    EXPECT_EQ(pos(1), Currency(1000));
    ahora_ = Lunes(12);
    Configure("FACTURACION", "DOCUMENTOS", "TRAER PRECIO MINIMO SEGUN CANTIDAD", "SI");
    // Unlike precio_articulo, this function applies the quantity rule to list 1.
    EXPECT_EQ(pos(1, 10), Currency(1100)); // no exempt list here
}

TEST_F(Articulos, MinimumPriceFromCost) {
    // Average cost 850, last cost 900; VAT 19 %; rounding to hundreds.
    EXPECT_EQ(fdmArt->ultimo_costo("PT1", "UNIDAD", Date()), Currency(900));
    EXPECT_EQ(fdmArt->costo_promedio("PT1", "UNIDAD", Date()), Currency(850));
    // The CAJA cost is 850 × 12 = 10200. An empty unit gives a last cost of 0.
    EXPECT_EQ(fdmArt->costo_promedio("PT1", "CAJA", Date()), Currency(10200));
    EXPECT_EQ(fdmArt->ultimo_costo("PT1", "", Date()), Currency(0));
    // 850 × 1.19 = 1011,50, rounded to 1000. Without VAT, 850 is a tie and goes to the even
    // hundred, 800.
    EXPECT_EQ(fdmArt->precio_minimo("PT1", "UNIDAD", "S", 1), Currency(1000)); // 1011,50
    EXPECT_EQ(fdmArt->precio_minimo("PT1", "UNIDAD", "N", 1), Currency(800));  // 850, half to even
    Configure("FACTURACION", "ARTICULOS", "COSTO BASE PARA CALCULO DE PRECIOS DE VENTA AUTOMATICOS", "ULTIMO");
    // With the last cost, 900 × 1.19 = 1071, which rounds to 1100.
    EXPECT_EQ(fdmArt->precio_minimo("PT1", "UNIDAD", "S", 1), Currency(1100)); // 1071
    Configure("FACTURACION", "ARTICULOS", "COSTO BASE PARA CALCULO DE PRECIOS DE VENTA AUTOMATICOS", "MAYOR");
    // The greater of 850 and 900 is taken.
    EXPECT_EQ(fdmArt->precio_minimo("PT1", "UNIDAD", "N", 1), Currency(900));
    Configure("FACTURACION", "ARTICULOS", "REDONDEO AL MULTIPLO DE DIEZ EN PRECIOS", "5");
    // The last argument 4 divides 900 to 225. In fifties that is a tie, and it goes to the even
    // multiple, 200.
    EXPECT_EQ(fdmArt->precio_minimo("PT1", "UNIDAD", "N", 4), Currency(200)); // 225: half to the even fifty

    auto* r = Registro({"COSTO:c", "MARGEN:c"});
    // The cost is the average 850. The margin is 2 × 1200 − 2 × 850 = 700.
    fdmArt->utilidad_doc("PT1", "UNIDAD", Date(), Currency(2), Currency(1200), r->FieldByName("COSTO"),
                         r->FieldByName("MARGEN"), "N");
    EXPECT_EQ(r->FieldByName("COSTO")->AsCurrency(), Currency(850));
    EXPECT_EQ(r->FieldByName("MARGEN")->AsCurrency(), Currency(700));
}

TEST_F(Articulos, RoundingToFifties) {
    // Ties go to the even multiple of fifty: 25 to 0, 75 to 100, 125 to 100, 1025 to 1000, 1075 to
    // 1100. 1060 simply goes to the nearer value, 1050.
    const std::pair<int, int> casos[] = {{25, 0}, {75, 100}, {125, 100}, {1025, 1000}, {1075, 1100}, {1060, 1050}};
    for (auto [precio, esperado] : casos)
        EXPECT_EQ(fdmArt->redondeo_a_cincuenta(Currency(precio), Currency(0)), Currency(esperado)) << precio;
    // With a second argument of raw 115000 (11,50), 100 gives 1150.
    EXPECT_EQ(fdmArt->redondeo_a_cincuenta(Currency(100), Currency::FromRaw(115000)), Currency(1150));
}

TEST_F(Articulos, StockCheckOfADocumentLine) {
    auto chequeo = [&](const std::string& codigo, const std::string& bodega, Currency cantidad) {
        return fdmArt->existencia_insuficiente(codigo, bodega, Date(), cantidad, "UNIDAD", true);
    };
    // The stock in 01 is 20, so 5 units pass with no notice.
    EXPECT_TRUE(chequeo("PT1", "01", 5));
    EXPECT_TRUE(avisos_.mostrados.empty());
    // 25 units pass under the AVISAR policy, with a status-bar warning that shows the 20
    // available.
    EXPECT_TRUE(chequeo("PT1", "01", 25)); // AVISAR
    EXPECT_EQ(barra_.texto, "Advertencia: la existencia del artículo PT1 es insuficiente en la bodega 01. "
                            "Disponible: 20,00");
    Configure("INVENTARIO", "EXISTENCIAS", "ACCION A TOMAR SI LA EXISTENCIA ES INSUFICIENTE", "PROHIBIR");
    // PROHIBIR refuses the line with a notice.
    EXPECT_FALSE(chequeo("PT1", "01", 25));
    EXPECT_EQ(
        avisos_.Textos(),
        std::vector<std::string>{"la existencia del artículo PT1 es insuficiente en la bodega 01\nDisponible: 20,00"});
    // A policy none of the three proceeds silently to the reservation check...
    Configure("INVENTARIO", "EXISTENCIAS", "ACCION A TOMAR SI LA EXISTENCIA ES INSUFICIENTE", "");
    barra_.Tic();
    // With an empty policy, the reservation check runs and only warns.
    EXPECT_TRUE(chequeo("PT1", "01", 25));
    EXPECT_EQ(barra_.texto, "Advertencia: La existencia del artículo PT1 está reservada. Disponible: 20,00");
    Configure("INVENTARIO", "EXISTENCIAS", "ACCION A TOMAR SI LA EXISTENCIA ESTA RESERVADA", "PROHIBIR");
    avisos_.mostrados.clear();
    // PROHIBIR on the reservation refuses the line.
    EXPECT_FALSE(chequeo("PT1", "01", 25));
    EXPECT_EQ(avisos_.Textos(),
              std::vector<std::string>{"La existencia del artículo PT1 está reservada.\nDisponible: 20,00"});
    // ...and, when neither refuses, warns under the minimum.
    Configure("INVENTARIO", "EXISTENCIAS", "ACCION A TOMAR SI LA EXISTENCIA ESTA RESERVADA", "");
    Sql("update articulo set arti_min = 18 where arti_cod = 'PT1'");
    barra_.Tic();
    // 20 − 25 falls below the minimum of 18, so the line passes with a warning.
    EXPECT_TRUE(chequeo("PT1", "01", 25));
    EXPECT_EQ(barra_.texto, "Advertencia: La existencia quedará bajo el mínimo.");

    avisos_.mostrados.clear();
    // Warehouse 02 never had stock, so the line is refused whatever the quantity.
    EXPECT_FALSE(chequeo("PT1", "02", 1));
    EXPECT_EQ(avisos_.Textos(), std::vector<std::string>{"El artículo nunca ha tenido existencia en la bodega."});
    Sql("update articulo set arti_exist = 'N' where arti_cod = 'PT1'");
    // An article marked arti_exist 'N' skips the check. An empty code or an unknown code also
    // passes.
    EXPECT_TRUE(chequeo("PT1", "02", 1));
    EXPECT_TRUE(chequeo("", "01", 1));
    EXPECT_TRUE(chequeo("NO'EXISTE", "01", 1));
}

TEST_F(Articulos, LotsWhenNoneSuffices) {
    auto* r = Registro({"CANTIDAD:c"});
    TField* cantidad = r->FieldByName("CANTIDAD");
    cantidad->SetAsCurrency(Currency(3));
    std::string lote = "previo";
    // With no lot, the lot is emptied, the quantity drops to 0 and the status bar warns.
    fdmArt->seleccione_lote("PT1", "01", cantidad, "UNIDAD", lote);
    EXPECT_EQ(lote, "");
    EXPECT_EQ(cantidad->AsCurrency(), Currency(0));
    EXPECT_EQ(barra_.texto, "Advertencia: No hay ningún lote para ese artículo.");

    Sql("insert into lotes values ('PT1', 'L1', '2026/06/30')");
    Sql("insert into movimiento_articulo (moar_id, arti_cod, bode_cod, moar_fecha, moar_cant, moar_costo, lote_cod) "
        "values (90003, 'PT1', '01', '2026/02/01', 24, 900, 'L1')");
    cantidad->SetAsCurrency(Currency(3)); // three boxes are 36 units: more than the lot holds
    // Three boxes are 36 units, but L1 holds 24. The quantity is cut to the 2 boxes that the lot
    // covers.
    fdmArt->seleccione_lote("PT1", "01", cantidad, "CAJA", lote);
    EXPECT_EQ(lote, "L1");
    EXPECT_EQ(cantidad->AsCurrency(), Currency(2));
    cantidad->SetAsCurrency(Currency(1));
    fdmArt->seleccione_lote("PT1", "01", cantidad, "CAJA", lote);
    EXPECT_EQ(lote, "L1");
    EXPECT_EQ(fdmArt->saldo_lote("PT1", "01", "L1"), Currency(24));
    // An empty lot code gives a balance of 0.
    EXPECT_EQ(fdmArt->saldo_lote("PT1", "01", ""), Currency(0));
    TStringList lotes;
    // For a request of 10, only L1 is listed.
    fdmArt->lista_lotes("PT1", "01", Currency(10), &lotes);
    EXPECT_EQ(lotes.Count(), 1);
}
