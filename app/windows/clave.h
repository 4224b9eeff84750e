#pragma once
// Tfclave, the password prompt that authorises the closing of the point of
// sale or a return, against the passwords kept in the settings.
#include "forms/Tfclave.h"
#include "framework/ui/forms.h"

namespace tv::app {

class Tfclave : public TForm, public TfclaveComponents {
    TV_CLASS(Tfclave, TForm)
public:
    explicit Tfclave(TComponent* owner = nullptr);
    ~Tfclave() override;
    static void Publish(TPublisher& p);

    void FormKeyDown(TObject* sender, win::WORD& key, TShiftState shift);
    void Enteratab(TObject* sender, char32_t& key);
    void BitBtn1Click(TObject* sender);
};

} // namespace tv::app
