// Bank document numbering per account, and the bank interfaces.
#include <gtest/gtest.h>

#include "app/data/contabilizacion.h"
#include "app/data/dmbnc.h"
#include "framework/data/field.h"
#include "tests/business/negocio.h"

using namespace tv;
using namespace tv::app;

namespace {

class Bancos : public negociotest::NegocioTest {
protected:
    // Inserts a cheque with the fixed prefix '0000' and a fixed date on the given account. The
    // number is stored exactly as passed, including its zeros.
    void Cheque(int id, int cuenta, const std::string& numero) {
        Sql("insert into cheques (cheq_id, cuba_cod, prba_pref, cheq_numero, cheq_fecha) values (" +
            std::to_string(id) + ", " + std::to_string(cuenta) + ", '0000', '" + numero + "', '2026/02/01')");
    }
    // Reads the stored consecutive for a document type and account, as text.
    std::string Consecutivo(int tipo, int cuenta) {
        return Valor("select prba_numero from prefijos_bancos where tido_cod = " + std::to_string(tipo) +
                     " and cuba_cod = " + std::to_string(cuenta));
    }
};

} // namespace

TEST_F(Bancos, EachAccountKeepsItsOwnNumbering) {
    // Numbering is kept per pair of document type and account. Registering the same pair twice
    // adds no row, and a new pair starts at 000001.
    fdmbnc->registre_prefijoBnco(72, 1);
    fdmbnc->registre_prefijoBnco(72, 2);
    fdmbnc->registre_prefijoBnco(72, 1); // a second time changes nothing
    EXPECT_EQ(Valor("select count(*) from prefijos_bancos where tido_cod = 72"), "2");
    EXPECT_EQ(Consecutivo(72, 1), "000001");

    Cheque(801, 1, "000012");
    Cheque(802, 1, "000013");
    Cheque(803, 2, "000012");
    // The typed "12" matches the stored "000012". Each search sets id_cheq to the cheque found on
    // that account, or to "" when none is found.
    EXPECT_TRUE(fdmbnc->existe_numerobco(72, "1", "0000", "12"));
    EXPECT_EQ(fdmbnc->id_cheq, "801");
    EXPECT_TRUE(fdmbnc->existe_numerobco(72, "2", "0000", "12"));
    EXPECT_EQ(fdmbnc->id_cheq, "803");
    EXPECT_FALSE(fdmbnc->existe_numerobco(72, "2", "0000", "13"));
    EXPECT_EQ(fdmbnc->id_cheq, "");
    // Neutral answers: an empty number leaves the slot, bad accounts and prefixes find nothing.
    fdmbnc->id_cheq = "previo";
    EXPECT_FALSE(fdmbnc->existe_numerobco(72, "1", "0000", ""));
    EXPECT_EQ(fdmbnc->id_cheq, "previo");
    // An account or prefix text that does not fit the query matches nothing instead of raising an
    // error.
    EXPECT_FALSE(fdmbnc->existe_numerobco(72, "1 or 1=1", "0000", "12"));
    EXPECT_FALSE(fdmbnc->existe_numerobco(72, "1", "00'0", "12"));
    // Type 70 has no cheques here, so the same number finds nothing.
    EXPECT_FALSE(fdmbnc->existe_numerobco(70, "1", "0000", "12"));

    // The proposed number, used twice over on account 1, moves past both.
    Sql("update prefijos_bancos set prba_numero = '000012' where tido_cod = 72 and cuba_cod = 1");
    auto* r = Registro({"NUMERO:s"});
    TField* numero = r->FieldByName("NUMERO");
    numero->SetAsString("000012");
    // The proposed 000012 and the next 000013 are both taken on account 1, so the field becomes
    // 000014. Only account 1's stored consecutive moves, and no box is shown.
    EXPECT_TRUE(fdmbnc->valide_numerobnco(72, "1", "0000", numero, "000012"));
    EXPECT_EQ(numero->AsString(), "000014");
    EXPECT_EQ(Consecutivo(72, 1), "000014");
    EXPECT_EQ(Consecutivo(72, 2), "000001");
    EXPECT_TRUE(avisos_.mostrados.empty());
}

TEST_F(Bancos, ATypedNumberInUseOffersTheDocument) {
    Cheque(801, 1, "000012");
    auto* r = Registro({"NUMERO:s"});
    TField* numero = r->FieldByName("NUMERO");
    numero->SetAsString("12"); // differs from "000012" as typed
    // The queued answers go to the two questions in order: yes, then no.
    avisos_.respuestas = {true, false};
    // Answering yes to the offer returns true and leaves the found cheque's id for opening.
    EXPECT_TRUE(fdmbnc->valide_numerobnco(72, "1", "0000", numero, "000012"));
    EXPECT_EQ(fdmbnc->id_cheq, "801");
    // Answering no rejects the number and clears id_cheq.
    EXPECT_FALSE(fdmbnc->valide_numerobnco(72, "1", "0000", numero, "000012"));
    EXPECT_EQ(fdmbnc->id_cheq, "");
    EXPECT_EQ(avisos_.Textos(), (std::vector<std::string>{"Documento 12 previamente registrado. Consultar?",
                                                          "Documento 12 previamente registrado. Consultar?"}));
    // An empty field is accepted and keeps what was found before.
    fdmbnc->id_cheq = "801";
    numero->SetAsString("");
    // An empty field is accepted without a search.
    EXPECT_TRUE(fdmbnc->valide_numerobnco(72, "1", "0000", numero, "000012"));
    EXPECT_EQ(fdmbnc->id_cheq, "801");
}

TEST_F(Bancos, ReturnedChequesFollowTheSetting) {
    // With exactly "si", returned cheques (type 77) use the general prefix table with prefix
    // '0000' once, not a per-account row. The value "SI" below is not taken the same way.
    Configure("BANCOS", "DEVOLUCIONES", "CONSECUTIVOS POR CUENTA", "si");
    fdmbnc->registre_prefijoBnco(77, 1);
    fdmbnc->registre_prefijoBnco(77, 1);
    EXPECT_EQ(Valor("select count(*) from prefijos where tido_cod = 77 and pref_pre = '0000'"), "1");
    EXPECT_EQ(Valor("select count(*) from prefijos_bancos where tido_cod = 77"), "0");
    Configure("BANCOS", "DEVOLUCIONES", "CONSECUTIVOS POR CUENTA", "SI");
    fdmbnc->registre_prefijoBnco(77, 1);
    // With "SI" the type gets a per-account row, as cheques do.
    EXPECT_EQ(Valor("select count(*) from prefijos_bancos where tido_cod = 77"), "1");
}

TEST_F(Bancos, InterfacesAreFilteredByAccountExceptSharedReturnedCheques) {
    Sql("insert into interfaz_bancos values (501, 'Cheques cuenta 1', 72, '0000', 1)");
    Sql("insert into interfaz_bancos values (502, 'Cheques cuenta 2', 72, '0000', 2)");
    // The doubled quote stores the prefix A'B.
    Sql("insert into interfaz_bancos values (503, 'Devoluciones', 77, 'A''B', 2)");
    EXPECT_EQ(fdmbnc->abre_interfaz(72, 1, "0000", true), 501);
    EXPECT_EQ(fdmbnc->abre_interfaz(72, 2, "0000", true), 502);
    // When no interface is asked for, the result is 0 and no box is shown.
    EXPECT_EQ(fdmbnc->abre_interfaz(72, 2, "0000", false), 0); // not asked: none taken
    EXPECT_TRUE(avisos_.mostrados.empty());
    // Without the setting the interfaces are filtered by account, so account 1 has none and a box
    // is shown.
    EXPECT_EQ(fdmbnc->abre_interfaz(77, 1, "A'B", true), 0); // per account: account 1 has none
    EXPECT_EQ(avisos_.Textos(),
              std::vector<std::string>{
                  "No se han definido interfaces para el documento. No podrá grabar hasta no definirla."});
    Configure("BANCOS", "DEVOLUCIONES", "CONSECUTIVOS POR CUENTA", "si");
    // With "si" the returned-cheque interface of account 2 is found for account 1 too.
    EXPECT_EQ(fdmbnc->abre_interfaz(77, 1, "A'B", true), 503);
}
