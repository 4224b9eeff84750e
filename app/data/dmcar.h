#pragma once
// Tfdmcar, the receivables module: the client documents a payment or note
// refers to and their balances, the receivables interfaces and the posting
// of client notes and applications.
#include <string>

#include "app/data/cuentasterceros.h"
#include "core/currency.h"
#include "core/datetime.h"
#include "forms/Tfdmcar.h"

namespace tv {
class TField;
} // namespace tv

namespace tv::app {

class Tfdmcar : public TCuentasTerceros, public TfdmcarComponents {
    TV_CLASS(Tfdmcar, TCuentasTerceros)
public:
    explicit Tfdmcar(TComponent* owner = nullptr);
    ~Tfdmcar() override;
    static void Publish(TPublisher& p);

    // Ids of documents the numbering services found (Tfdm::existe_numero).
    std::string id_ndcl, id_nccl, id_apcl, id_pacl;

    // The text field receives the branch of the client movement.
    bool valide_doc_cartera(const std::string& nit, int tipo, const std::string& prefijo, const std::string& numero,
                            TDateTime fecha, TField* campo_id, TField* campo_rtfte, TField* campo_rtiva,
                            TField* campo_rtica, TField* campo_dtof, TField* campo_saldo, TField* campo_texto);
    Currency saldo_doc_cartera(int tipo, int id, TDateTime fecha);

    int contabilice_aplica(int id, int interfaz);

protected:
    void Loaded() override;
};

extern Tfdmcar* fdmcar;

} // namespace tv::app
