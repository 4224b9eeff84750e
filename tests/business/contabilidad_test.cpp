// Accounting periods, accounts, cost centres and voucher numbers.
#include <gtest/gtest.h>

#include "app/data/avisos.h"
#include "app/data/dm.h"
#include "app/data/dmcnt.h"
#include "framework/data/field.h"
#include "tests/business/negocio.h"

using namespace tv;
using namespace tv::app;

namespace {

class Contabilidad : public negociotest::NegocioTest {
protected:
    void TearDown() override {
        // Passing nullptr removes the new-account window hook, so the lambda installed in
        // AMissingAccountIsOfferedToTheNewAccountWindow does not stay installed for later tests;
        // that lambda captures the test's locals by reference.
        instale_ventana_cuenta_nueva(nullptr);
        NegocioTest::TearDown();
    }
    // Sets the shared fdmcnt period and then composes a date for the given day. mes is zero-based:
    // 0 gives "01" and 12 gives the adjustments period "13". admin selects the slash-separated
    // form, for example "2026/09/07".
    std::string Fecha(const std::string& ano, int mes, int dia, bool admin = false) {
        fdmcnt->ano_actual = ano;
        fdmcnt->mes_actual = mes;
        std::string f;
        if (admin)
            fdmcnt->compone_fecha_admin(dia, f);
        else
            fdmcnt->compone_fecha(dia, f);
        return f;
    }
    // The SYSDBA row holds the stored period as year and unpadded period, so January 2026 reads
    // "2026/0" and the adjustments period of 2025 reads "2025/12".
    std::string PeriodoGuardado() {
        return Valor("select user_anocnt || '/' || user_percnt from usuario where user_cod = 'SYSDBA'");
    }
    // Inserts a voucher header of type 11 and prefix '0000' dated 2026/01/10. numero is pasted
    // into the SQL as it is, so callers pass plain digits.
    void Comprobante(int consec, const std::string& numero) {
        Sql("insert into comprobante_encabezado (enco_consec, tico_cod, prco_pref, enco_numero, enco_fecha) values (" +
            std::to_string(consec) + ", 11, '0000', '" + numero + "', '2026/01/10')");
    }
};

} // namespace

TEST_F(Contabilidad, ComposesDatesInsideThePeriod) {
    // Each case gives the expected composed date and the number of beeps. A day past the month's
    // length is lowered to the last day with one beep: February 2026 has 28 days, so day 29 gives
    // "20260228". Day 0 is raised to 1, also with one beep. The adjustments period (mes 12) allows
    // 31 days.
    struct Caso {
        const char* ano;
        int mes, dia;
        const char* fecha;
        int pitidos;
    } casos[] = {
        {"2026", 0, 5, "20260105", 0},   {"2026", 11, 31, "20261231", 0},
        {"2026", 12, 31, "20261331", 0}, // adjustments: month 13, 31 days
        {"2024", 1, 29, "20240229", 0},  {"2026", 1, 29, "20260228", 1},
        {"2000", 1, 29, "20000229", 0},  {"2100", 1, 29, "21000228", 1}, // Gregorian leap rule
        {"2026", 3, 31, "20260430", 1},  {"2026", 3, 0, "20260401", 1},  // no day 0
    };
    for (const Caso& c : casos) {
        // Beeps are counted as a difference, so beeps left over from earlier cases or earlier code
        // do not matter.
        int antes = pitidos();
        EXPECT_EQ(Fecha(c.ano, c.mes, c.dia), c.fecha) << c.ano << " " << c.mes << " " << c.dia;
        EXPECT_EQ(pitidos() - antes, c.pitidos) << c.fecha;
    }
    EXPECT_EQ(Fecha("2026", 8, 7, true), "2026/09/07");
    // A month past the adjustments period has no length: dias_mes leaves its output string as it
    // was, and compone_fecha throws for that same month.
    std::string dias = "sin cambio";
    fdmcnt->mes_actual = 13;
    fdmcnt->dias_mes(dias);
    EXPECT_EQ(dias, "sin cambio");
    std::string f;
    EXPECT_ANY_THROW(fdmcnt->compone_fecha(1, f));
}

TEST_F(Contabilidad, PeriodsMoveAcrossYearEndsAndTheAdjustmentsPeriod) {
    // The demo company starts its books in January 2025.
    fdmcnt->ano_actual = "2026";
    // Stepping back from January 2026 (mes 0) lands on the 2025 adjustments period (12), not on
    // December (11). Each step also writes the new period to the SYSDBA user row.
    fdmcnt->mes_actual = 0;
    fdmcnt->mes_menos();
    EXPECT_EQ(fdmcnt->ano_actual, "2025");
    EXPECT_EQ(fdmcnt->mes_actual, 12);
    EXPECT_EQ(PeriodoGuardado(), "2025/12");
    fdmcnt->mes_mas();
    EXPECT_EQ(fdmcnt->ano_actual, "2026");
    EXPECT_EQ(fdmcnt->mes_actual, 0);
    EXPECT_EQ(PeriodoGuardado(), "2026/0");

    // Within a year the adjustments period sits between December and the next January: 11 → 12 →
    // 11.
    fdmcnt->ano_actual = "2025";
    fdmcnt->mes_actual = 11;
    fdmcnt->mes_mas();
    EXPECT_EQ(fdmcnt->mes_actual, 12);
    fdmcnt->mes_menos();
    EXPECT_EQ(fdmcnt->mes_actual, 11);

    // January of the first year is as far back as the books go.
    fdmcnt->mes_actual = 0;
    // At 2025/0, the first period with books, mes_menos leaves year and month unchanged and beeps
    // once.
    int antes = pitidos();
    fdmcnt->mes_menos();
    EXPECT_EQ(fdmcnt->ano_actual, "2025");
    EXPECT_EQ(fdmcnt->mes_actual, 0);
    EXPECT_EQ(pitidos() - antes, 1);
    // With "MES DE INICIO" set to "4", mes_actual can go down from 4 to 3 but not below 3 in 2025.
    // A second mes_menos stays at 3.
    Configure("CONTABILIDAD", "GENERAL", "MES DE INICIO", "4");
    fdmcnt->mes_actual = 4;
    fdmcnt->mes_menos();
    EXPECT_EQ(fdmcnt->mes_actual, 3);
    fdmcnt->mes_menos();
    EXPECT_EQ(fdmcnt->mes_actual, 3);
}

TEST_F(Contabilidad, AUserCodeWithAQuoteIsALiteralAndAFailedUpdateKeepsThePeriod) {
    // The quote is doubled only inside this SQL literal. fdm->usuario holds the raw code, so
    // mes_mas must match the row whose code is the literal O'NEIL and move its period from 3 to 4.
    Sql("insert into usuario (user_cod, user_nombre, user_anocnt, user_percnt) values ('O''NEIL', 'x', '2026', 3)");
    fdm->usuario = "O'NEIL";
    fdmcnt->ano_actual = "2026";
    fdmcnt->mes_actual = 3;
    fdmcnt->mes_mas();
    EXPECT_EQ(Valor("select user_percnt from usuario where user_cod = 'O''NEIL'"), "4");

    // A period the column cannot hold fails the update: nothing moves.
    fdmcnt->ano_actual = "99999";
    fdmcnt->mes_actual = 5;
    EXPECT_ANY_THROW(fdmcnt->mes_mas());
    EXPECT_EQ(fdmcnt->ano_actual, "99999");
    EXPECT_EQ(fdmcnt->mes_actual, 5);
}

TEST_F(Contabilidad, ValideCuentaAnswersEachErrorCode) {
    // Adding an auxiliary account under 110505 makes 110505 a parent that has auxiliaries, which
    // the fourth case relies on.
    Sql("insert into cuentas (cuen_cod, cuen_nom) values ('11050501', 'Caja menor sede norte')");
    struct Caso {
        const char* cuenta;
        bool valida;
        const char* mensaje;
    } casos[] = {
        {"110510", true, nullptr},
        {"123", false, "El código de cuenta está incompleto o demasiado largo."},
        {"1105", false, "La cuenta es de nivel inferior al mínimo afectable."},
        {"110505", false, "La cuenta indicada tiene auxiliares definidos."},
        {"1105'1", false, "La cuenta especificada no existe."}, // the quote is part of the code
    };
    for (const Caso& c : casos) {
        // Notices are cleared for each case, so each case expects exactly its own message, or none
        // for a valid account.
        avisos_.mostrados.clear();
        EXPECT_EQ(fdmcnt->valide_cuenta(c.cuenta), c.valida) << c.cuenta;
        EXPECT_EQ(avisos_.Textos(), c.mensaje ? std::vector<std::string>{c.mensaje} : std::vector<std::string>{})
            << c.cuenta;
    }
}

TEST_F(Contabilidad, AMissingAccountIsOfferedToTheNewAccountWindow) {
    // Without the chart-of-accounts windows there is nothing to offer.
    EXPECT_FALSE(fdmcnt->valide_cuenta("999999"));
    EXPECT_EQ(avisos_.Textos(), std::vector<std::string>{"La cuenta especificada no existe."});

    int abiertas = 0;
    std::string vista;
    // The hook counts how often it is opened and records fdmcnt->cuenta_nueva at call time.
    // Returning true stands for the account having been created.
    instale_ventana_cuenta_nueva([&] {
        ++abiertas, vista = fdmcnt->cuenta_nueva;
        return true;
    });
    avisos_.mostrados.clear();
    // Answers are consumed in order. The first "no" makes valide_cuenta return false without
    // opening the window. The second "yes" opens it with cuenta_nueva set to "999999", and
    // valide_cuenta returns the hook's true. Both calls ask the same question.
    avisos_.respuestas = {false, true};
    EXPECT_FALSE(fdmcnt->valide_cuenta("999999"));
    EXPECT_EQ(abiertas, 0);
    EXPECT_TRUE(fdmcnt->valide_cuenta("999999"));
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(vista, "999999");
    EXPECT_EQ(avisos_.Textos(), (std::vector<std::string>{"La cuenta especificada no existe. Desea Crearla?",
                                                          "La cuenta especificada no existe. Desea Crearla?"}));
}

TEST_F(Contabilidad, NamesCentresAndAssets) {
    std::string nombre = "previo";
    // nom_cuenta overwrites its output. An existing account gives a non-empty name. A code
    // containing quotes is matched as a literal code, finds nothing and leaves nombre empty.
    fdmcnt->nom_cuenta("110505", nombre);
    EXPECT_FALSE(nombre.empty());
    fdmcnt->nom_cuenta("1105' or '1'='1", nombre);
    EXPECT_EQ(nombre, "");

    // An existing project and centre pass with no notice. A quote in the centre code finds no row
    // and shows the not-found notice.
    EXPECT_TRUE(fdmcnt->valide_centro("GEN", "ADM"));
    EXPECT_TRUE(avisos_.mostrados.empty());
    EXPECT_FALSE(fdmcnt->valide_centro("GEN", "X'Y"));
    EXPECT_EQ(avisos_.Textos(), std::vector<std::string>{"Proyecto-Centro no encontrado."});

    // desc_activo gives the description for a code containing a quote. For an empty code or an
    // unknown code it clears the output instead of keeping "Nevera exhibidora".
    Sql("insert into activos_fijos (acfj_cod, acfj_desc) values ('AF''1', 'Nevera exhibidora')");
    fdmcnt->desc_activo("AF'1", nombre);
    EXPECT_EQ(nombre, "Nevera exhibidora");
    fdmcnt->desc_activo("", nombre);
    EXPECT_EQ(nombre, "");
    fdmcnt->desc_activo("NOEXISTE", nombre);
    EXPECT_EQ(nombre, "");
}

TEST_F(Contabilidad, VoucherNumbers) {
    // Prefix 11/'0000' holds 000012 as its next number, and vouchers 000012, 000013 and 000014 are
    // already used by consecutives 9001 to 9003.
    Sql("insert into prefijos_conta (tico_cod, prco_pref, pref_numero) values (11, '0000', '000012')");
    Comprobante(9001, "000012");
    Comprobante(9002, "000013");
    Comprobante(9003, "000014");
    // "13" matches voucher 000013, so the number is compared zero-padded to six digits. The match
    // stores that voucher's enco_consec, "9002", in consecutivo_comprobante. A miss clears it, as
    // the unknown prefix "00'0" shows.
    EXPECT_TRUE(fdmcnt->existe_ComContable(11, "0000", "13"));
    EXPECT_EQ(fdmcnt->consecutivo_comprobante, "9002");
    EXPECT_FALSE(fdmcnt->existe_ComContable(11, "0000", ""));
    EXPECT_FALSE(fdmcnt->existe_ComContable(11, "00'0", "13"));
    EXPECT_EQ(fdmcnt->consecutivo_comprobante, "");

    // A one-field record whose NUMERO field valide_NumComConta reads and may overwrite with a new
    // number.
    auto* r = Registro({"NUMERO:s"});
    TField* numero = r->FieldByName("NUMERO");
    // A free number is taken as it is.
    numero->SetAsString("000020");
    EXPECT_TRUE(fdmcnt->valide_NumComConta(11, "0000", "000012", numero));
    EXPECT_EQ(Valor("select pref_numero from prefijos_conta where tico_cod = 11"), "000012");
    // A typed number in use offers to consult it.
    numero->SetAsString("13");
    // The first answer accepts "Consultar?": the call returns true and leaves
    // consecutivo_comprobante at 9002. The second answer declines: the call returns false and
    // clears it.
    avisos_.respuestas = {true, false};
    EXPECT_TRUE(fdmcnt->valide_NumComConta(11, "0000", "000012", numero));
    EXPECT_EQ(fdmcnt->consecutivo_comprobante, "9002");
    EXPECT_FALSE(fdmcnt->valide_NumComConta(11, "0000", "000012", numero));
    EXPECT_EQ(fdmcnt->consecutivo_comprobante, "");
    EXPECT_EQ(avisos_.Textos().back(), "Comprobante 13 previamente registrado. Consultar?");
    // The automatic number in use moves past every used one.
    numero->SetAsString("000012");
    EXPECT_TRUE(fdmcnt->valide_NumComConta(11, "0000", "000012", numero));
    EXPECT_EQ(numero->AsString(), "000015");
    EXPECT_EQ(Valor("select pref_numero from prefijos_conta where tico_cod = 11"), "000015");
}
