#pragma once
// Tfacceso, the login window: a server entry, the user and the password
// (leaving the password connects the general database), the company (leaving
// it connects the company database and loads its settings and price lists),
// the price list and the work date. F2 confirms, F9 opens the serial-device
// configuration for administrators, Esc leaves.
#include <string>
#include <vector>

#include "forms/Tfacceso.h"
#include "framework/ui/forms.h"

namespace tv::app {

class Tfacceso : public TForm, public TfaccesoComponents {
    TV_CLASS(Tfacceso, TForm)
public:
    explicit Tfacceso(TComponent* owner = nullptr);
    ~Tfacceso() override;
    static void Publish(TPublisher& p);

    // Server entries of "SERVIDORES.cfg".
    std::vector<std::string> servidores;

    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormKeyDown(TObject* sender, win::WORD& key, TShiftState shift);
    void Enteratab(TObject* sender, char32_t& key);
    void TClaveExit(TObject* sender);
    void TCiaExit(TObject* sender);
    void BitBtn1Click(TObject* sender);
    void BitBtn2Click(TObject* sender);
    void BitBtn3Click(TObject* sender);

    // The code of the price list chosen in LLista; empty when none is.
    std::string lista_elegida();

private:
    void EnlaceComponentes();
    // What the general and company steps found stops counting once the user
    // or the password changes.
    void OlvideUsuario(TObject* sender);
    void OlvideCompania();
    // Whether the focus is going back to the server, the user or the password.
    bool VuelveAtras() const;
    void CargueListas(int sucursal);
};

} // namespace tv::app
