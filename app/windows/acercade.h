#pragma once
// Tfacercade, the about box: the system's name and version.
#include "forms/Tfacercade.h"
#include "framework/ui/forms.h"

namespace tv::app {

class Tfacercade : public TForm, public TfacercadeComponents {
    TV_CLASS(Tfacercade, TForm)
public:
    explicit Tfacercade(TComponent* owner = nullptr);
    ~Tfacercade() override;
    static void Publish(TPublisher& p);

    void FormCreate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
};

} // namespace tv::app
