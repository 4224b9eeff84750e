/*
 * Puts the setup dialog on a real form. NewComSetupView returns a form-backed view when an
 * application and a screen exist, and the headless TComSetupData otherwise. The form finds its six
 * combo boxes by component name.
 */
#include "serial/comsetupform.h"

#include <string>

#include "core/exceptions.h"
#include "framework/ui/application.h"
#include "framework/ui/checkcontrols.h"
#include "framework/ui/screen.h"
#include "i18n/gnugettext.h"
#include "serial/comcombobox.h"
#include "serial/comsetup.h"

namespace tv {

namespace {

// The window behind RunComSetupDialog; it frees the window when done.
class TComSetupFormView : public TComSetupView {
public:
    explicit TComSetupFormView(TComSetupFrm* form) : form_(form), alive_(form->Alive()) {}
    ~TComSetupFormView() override {
        // The flag from form->Alive() is checked rather than form_ itself, because a raw pointer
        // cannot tell whether the form still exists.
        if (*alive_) form_->Free();
    }
    TComSelect& Combo(int index) override { return form_->Combo(index)->Selection(); }
    bool ShowModal() override { return form_->ShowModal() == mrOk; }

private:
    TComSetupFrm* form_;
    std::shared_ptr<bool> alive_;
};

} // namespace

TComSetupFrm::TComSetupFrm(TComponent* owner) : TForm(owner) {}

TComSetupFrm::~TComSetupFrm() = default;

void TComSetupFrm::Publish(TPublisher& p) { p.Method("FormCreate", &TComSetupFrm::FormCreate); }

TComComboBox* TComSetupFrm::Combo(int index) const {
    // The combos are named Combo1 to Combo6. A missing name, or a component of another class,
    // throws the same out-of-bounds error as TComSetupData.
    auto* combo = dynamic_cast<TComComboBox*>(FindComponent("Combo" + std::to_string(index)));
    if (!combo) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return combo;
}

void TComSetupFrm::FormCreate(TObject*) {
    // The combos are excluded from translation before the form is translated in the cport domain.
    for (int i = 1; i <= 6; ++i) TP_Ignore(this, "Combo" + std::to_string(i));
    TranslateComponent(this, "cport");
}

void RegisterComSetupClasses() {
    RegisterClasses({TGroupBox::StaticClass(), TComComboBox::StaticClass(), TComSetupFrm::StaticClass()});
}

std::unique_ptr<TComSetupView> NewComSetupView() {
    if (!Application || !Screen) return std::make_unique<TComSetupData>();
    RegisterComSetupClasses();
    return std::make_unique<TComSetupFormView>(NewForm<TComSetupFrm>(nullptr));
}

} // namespace tv
