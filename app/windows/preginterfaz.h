#pragma once
// Tfpreginterfaz, the small dialog in which the user picks the accounting
// interface to apply when a document type and prefix have several.
#include "forms/Tfpreginterfaz.h"
#include "framework/ui/forms.h"
#include "grid/gridtypes.h"

namespace tv {
class TColumnEh;
class TDataSource;
} // namespace tv

namespace tv::app {

class Tfpreginterfaz : public TForm, public TfpreginterfazComponents {
    TV_CLASS(Tfpreginterfaz, TForm)
public:
    explicit Tfpreginterfaz(TComponent* owner = nullptr);
    ~Tfpreginterfaz() override;
    static void Publish(TPublisher& p);

    void FormCreate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormKeyDown(TObject* sender, win::WORD& key, TShiftState shift);
    void DBGridEh1DblClick(TObject* sender);
    void DBGridEh1DrawColumnCell(TObject* sender, const win::RECT& rect, int dataCol, TColumnEh* column,
                                 TGridDrawState state);
};

// The dialog of the choice under way; cleared when it frees itself.
extern Tfpreginterfaz* fpreginterfaz;

// Shows the dialog over `interfaces` (owned by `modulo`); true when the user
// confirmed, the chosen interface being the list's current row.
bool pregunte_interfaz(TComponent* modulo, TDataSource* interfaces);

} // namespace tv::app
