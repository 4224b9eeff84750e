#pragma once
// Tfnvacuenta, the new-account window: creates accounts of the company's chart
// one after another, with their flags, type and inflation-adjustment accounts,
// typed or taken from the official chart (PUC). The accounting module opens
// it when the user agrees to create a missing account.
#include <string>

#include "forms/Tfnvacuenta.h"
#include "framework/ui/forms.h"

namespace tv {
class TDataSet;
class TField;
} // namespace tv

namespace tv::app {

class Tfnvacuenta : public TForm, public TfnvacuentaComponents {
    TV_CLASS(Tfnvacuenta, TForm)
public:
    explicit Tfnvacuenta(TComponent* owner = nullptr);
    ~Tfnvacuenta() override;
    static void Publish(TPublisher& p);

    void FormCreate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormKeyDown(TObject* sender, win::WORD& key, TShiftState shift);
    void SBGrabarClick(TObject* sender);
    void SBCancelarClick(TObject* sender);
    void BitBtn1Click(TObject* sender);
    void SpeedButton1Click(TObject* sender);
    void CkRetencionesClick(TObject* sender);
    void CkAjustableClick(TObject* sender);
    void CCuentasAfterInsert(TDataSet* dataset);
    void CCuentasCUEN_CODChange(TField* sender);
    void CCuentasCUEN_CTAJUSTEChange(TField* sender);
    void CCuentasCUEN_CTACORRECIONChange(TField* sender);
    void Enteratab(TObject* sender, char32_t& key);

    // False when the user may not use accounting: the window then closes.
    bool Permitida() const { return permitida_; }

private:
    void ValideAjuste(TField* campo);
    // Percentage and minimum base are typed only for accounts that keep
    // withholding information.
    void HabiliteRetencion();
    void NuevaFila();

    bool permitida_ = true;
};

// The new-account window while it is open; cleared when it frees itself.
extern Tfnvacuenta* fnvacuenta;

// Opens the window for Tfdmcnt::cuenta_nueva. One window at a time: while one
// is open it comes to the front and the new code is refused (false).
bool abra_cuenta_nueva();

} // namespace tv::app
