// Third parties on the demo company: suppliers, clients, drivers, their
// withholdings and collectors.
#include <gtest/gtest.h>

#include "app/data/dm.h"
#include "app/data/dmter.h"
#include "core/datetime.h"
#include "framework/data/field.h"
#include "tests/support/app/modulos.h"

using namespace tv;
using namespace tv::app;

namespace {
class Terceros : public apptest::ModulosTest {
protected:
    void SetUp() override {
        ModulosTest::SetUp();
        // A single record holding the fields that the third-party lookups fill. Each name carries
        // a type suffix after the colon.
        doc_ = Registro({"RTEFTE:c", "RTEIVA:c", "RTEICA:c", "SIMPLIFICADO:s", "VENDEDOR:i", "COBRADOR:s"});
    }
    // Looks up a field of the fixture's record by name.
    TField* F(const char* nombre) { return doc_->FieldByName(nombre); }
    tv::TClientDataSet* doc_ = nullptr;
};
} // namespace

TEST_F(Terceros, ExistenceNamesAndFlags) {
    EXPECT_TRUE(fdmter->existe_nit("52345678"));
    EXPECT_FALSE(fdmter->existe_nit("999"));
    // Quotes in the NIT are taken as part of the value, so the text matches no third party.
    EXPECT_FALSE(fdmter->existe_nit("52345678' or '1'='1"));
    EXPECT_EQ(fdmter->dv("900555111"), 6);

    std::string texto;
    // The text comes back as "S" for an active supplier.
    fdmter->valide_proveedor("860001234", texto);
    EXPECT_EQ(texto, "S");
    fdmter->valide_solocliente("52345678", texto);
    EXPECT_EQ(texto, "S");
    fdmter->nom_tercero("52345678", texto);
    EXPECT_EQ(texto, "Ana María Rodríguez");
    EXPECT_TRUE(fdmter->valide_conductor("1020304050"));
    EXPECT_FALSE(fdmter->valide_conductor("52345678"));
    fdmter->nombre_conductor("1020304050", texto);
    EXPECT_EQ(texto, "Jairo Méndez (conductor)");

    EXPECT_TRUE(fdmter->valide_tercero("52345678"));
    EXPECT_FALSE(fdmter->valide_tercero("NADIE"));
    // Only the unknown third party raised a box; the earlier lookups showed nothing.
    EXPECT_EQ(avisos_.Textos(), std::vector<std::string>{"Tercero Inactivo o no encontrado."});

    // An inactive supplier is no supplier for documents, but keeps its name.
    Sql("update terceros set terc_estado = 'N' where terc_nit = '860001234'");
    // Once the supplier is inactive, valide_proveedor and nom_tercero return empty text, while
    // nombre_proveedor still finds the name.
    fdmter->valide_proveedor("860001234", texto);
    EXPECT_EQ(texto, "");
    fdmter->nombre_proveedor("860001234", texto);
    EXPECT_EQ(texto, "Distribuidora Andina de Alimentos S.A.");
    fdmter->nom_tercero("860001234", texto);
    EXPECT_EQ(texto, "");
}

TEST_F(Terceros, SupplierWithholdingsFillOnlyEmptyFields) {
    std::string nombre;
    // A withholding that is already set is kept. RTEICA holding "0" counts as empty, so it takes
    // the supplier's rate of 0.414 (4140 raw).
    F("RTEFTE")->SetAsCurrency(Currency(3));
    F("RTEICA")->SetAsString("0");
    fdmter->valide_proveedor_ret("860001234", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), F("SIMPLIFICADO"), nombre);
    EXPECT_EQ(nombre, "Distribuidora Andina de Alimentos S.A.");
    EXPECT_EQ(F("RTEFTE")->AsCurrency(), Currency(3));
    EXPECT_EQ(F("RTEICA")->AsCurrency(), Currency::FromRaw(4140));
    EXPECT_EQ(F("SIMPLIFICADO")->AsString(), "N");

    // The simplified regime always takes the configured VAT withholding, written either way.
    F("RTEIVA")->SetAsCurrency(Currency(7));
    fdmter->valide_proveedor_ret("79888777", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), F("SIMPLIFICADO"), nombre);
    // RTEIVA already held 7 and is overwritten with the default of 15 because the supplier is in
    // the simplified regime.
    EXPECT_EQ(F("RTEIVA")->AsCurrency(), Currency(15));
    EXPECT_EQ(F("SIMPLIFICADO")->AsString(), "S");
    // The setting uses a decimal comma: "15,5" becomes 15.5, which is 155000 raw.
    Configure("COMPRAS", "FACTURAS", "PORCENTAJE DE RETENCION DE IVA PARA REGIMEN SIMPLIFICADO", "15,5");
    fdmter->valide_proveedor_ret("79888777", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), F("SIMPLIFICADO"), nombre);
    EXPECT_EQ(F("RTEIVA")->AsCurrency(), Currency::FromRaw(155000));

    Sql("update terceros set terc_estado = 'N' where terc_nit = '79888777'");
    F("RTEFTE")->Clear();
    // For an inactive supplier the name comes back empty and the cleared RTEFTE stays null.
    fdmter->valide_proveedor_ret("79888777", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), F("SIMPLIFICADO"), nombre);
    EXPECT_EQ(nombre, "");
    EXPECT_TRUE(F("RTEFTE")->IsNull());

    // valide_retenciones still fills fields for this inactive supplier. It overwrites RTEFTE with
    // 2.5 and RTEIVA with 0, replacing the 15.5 written before, and returns the name.
    fdmter->valide_retenciones("79888777", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), nombre);
    EXPECT_EQ(F("RTEFTE")->AsCurrency(), Currency::FromRaw(25000));
    EXPECT_EQ(F("RTEIVA")->AsCurrency(), Currency(0));
    EXPECT_EQ(nombre, "Hernando Quintero (régimen simplificado)");
    // Only a supplier has a withholding base; a third party that is not a supplier gets 0.
    EXPECT_EQ(fdmter->base_rtfte("860001234"), Currency(1145000));
    EXPECT_EQ(fdmter->base_rtfte("52345678"), Currency(0));
    EXPECT_EQ(fdmter->precio_proveedor("860001234", "000001", EncodeDate(2025, 6, 1)), Currency(1800));
    // With no supplier NIT there is no price, so it returns 0.
    EXPECT_EQ(fdmter->precio_proveedor("", "000001", EncodeDate(2025, 6, 1)), Currency(0));
}

TEST_F(Terceros, ClientsCopyTheirTermsUnlessBlocked) {
    std::string nombre;
    // An active client copies its withholdings (2.5, 15 and 0.966) and its salesperson into the
    // record.
    fdmter->valide_cliente("900555111", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), F("VENDEDOR"), nombre);
    EXPECT_EQ(nombre, "Restaurante El Fogón S.A.S.");
    EXPECT_EQ(F("RTEFTE")->AsCurrency(), Currency::FromRaw(25000));
    EXPECT_EQ(F("RTEIVA")->AsCurrency(), Currency(15));
    EXPECT_EQ(F("RTEICA")->AsCurrency(), Currency::FromRaw(9660));
    EXPECT_EQ(F("VENDEDOR")->AsInteger(), 2);
    EXPECT_EQ(fdmter->base_rtfte_cli("900555111"), Currency(1145000));
    EXPECT_EQ(fdmter->descuento_max("900555111"), Currency(5));
    EXPECT_EQ(fdmter->cupo_credito("900555111"), Currency(15000000));
    Sql("update clientes set clie_cupo = null where terc_nit = '52345678'");
    // A null credit limit and an unknown client both read as 0.
    EXPECT_EQ(fdmter->cupo_credito("52345678"), Currency(0));
    EXPECT_EQ(fdmter->cupo_credito("NADIE"), Currency(0));
    fdmter->nombre_cliente("52345678", nombre);
    EXPECT_EQ(nombre, "Ana María Rodríguez");

    Sql("update clientes set clie_estado = 'B' where terc_nit = '900555111'");
    F("RTEFTE")->SetAsCurrency(Currency(1));
    // A client in state 'B' gets the marker text as its name. Its fields are left untouched
    // (RTEFTE keeps 1), and a single box is shown.
    fdmter->valide_cliente("900555111", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), F("VENDEDOR"), nombre);
    EXPECT_EQ(nombre, "**__INACTIVO__**");
    EXPECT_EQ(F("RTEFTE")->AsCurrency(), Currency(1));
    EXPECT_EQ(avisos_.Textos(),
              std::vector<std::string>{"Cliente inactivo o bloqueado. consulte el estado del cliente."});
    fdmter->valide_cliente("NADIE", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), F("VENDEDOR"), nombre);
    // An unknown client leaves the name empty.
    EXPECT_EQ(nombre, "");
}

TEST_F(Terceros, CollectorsAndOverdueBalances) {
    std::string nombre;
    EXPECT_EQ(fdmter->cobrador_cliente("52345678"), 1);
    // A third party that is not a client has collector 0.
    EXPECT_EQ(fdmter->cobrador_cliente("860001234"), 0);
    fdmter->valide_clientCartera("52345678", F("COBRADOR"), nombre);
    EXPECT_EQ(F("COBRADOR")->AsString(), "1");
    // The client's collector 2 is retired, so COBRADOR is cleared to null while the name is still
    // returned.
    fdmter->valide_clientCartera("900555111", F("COBRADOR"), nombre); // collector 2 has retired
    EXPECT_TRUE(F("COBRADOR")->IsNull());
    EXPECT_EQ(nombre, "Restaurante El Fogón S.A.S.");
    F("COBRADOR")->SetAsString("1");
    // valide_retenCartera also clears a preset collector that is no longer valid, and copies the
    // client's VAT withholding.
    fdmter->valide_retenCartera("900555111", F("RTEFTE"), F("RTEIVA"), F("RTEICA"), F("COBRADOR"), nombre);
    EXPECT_TRUE(F("COBRADOR")->IsNull());
    EXPECT_EQ(F("RTEIVA")->AsCurrency(), Currency(15));

    EXPECT_EQ(fdmter->cartera_vencida_cliente("1020304050", EncodeDate(2026, 3, 1)), Currency(0));
    EXPECT_EQ(fdmter->cartera_vencida_cliente("", EncodeDate(2026, 3, 1)), Currency(0));
    Sql("insert into movimiento_clientes (mvcl_id, terc_nit, mvcl_tiporef, mvcl_idref, mvcl_tipodoc, mvcl_iddoc, "
        "mvcl_fecha, mvcl_vence, mvcl_valor) values (99001, '1020304050', 31, 99001, 31, 99001, '2026/01/01', "
        "'2026/01/31', 50000)");
    // The inserted movement fell due on 2026/01/31, so it counts as overdue on 2026/03/01. On
    // 2026/01/15 it is not yet due and adds nothing.
    EXPECT_EQ(fdmter->cartera_vencida_cliente("1020304050", EncodeDate(2026, 3, 1)), Currency(50000));
    EXPECT_EQ(fdmter->cartera_vencida_cliente("1020304050", EncodeDate(2026, 1, 15)), Currency(0));
}
