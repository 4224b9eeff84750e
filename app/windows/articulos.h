#pragma once
// Tfarticulos, the article list: searches the articles by code or description,
// opens the new-article and edit-article windows, deletes an article after
// asking, hands the chosen code back through Tfdm::codigo_articulo, and
// copies, prints and exports the grid.
#include "app/windows/listabusqueda.h"
#include "forms/Tfarticulos.h"

namespace tv::app {

class Tfarticulos : public TListaBusqueda, public TfarticulosComponents {
    TV_CLASS(Tfarticulos, TListaBusqueda)
public:
    explicit Tfarticulos(TComponent* owner = nullptr);
    ~Tfarticulos() override;
    static void Publish(TPublisher& p);

    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void FormKeyDown(TObject* sender, win::WORD& key, TShiftState shift);
    void SpeedButton1Click(TObject* sender);
    void SBNuevoClick(TObject* sender);
    void SBModificarClick(TObject* sender);
    void SBBorrarClick(TObject* sender);
    void SBSelecClick(TObject* sender);
    void SpeedButton2Click(TObject* sender);
    void ckfiltroClick(TObject* sender);

    // The statement the search button runs for what the search panel shows.
    std::string TextoBusqueda() const;

private:
    std::string CodigoActual() const;
};

// The list while it is open; cleared when it frees itself.
extern Tfarticulos* farticulos;

} // namespace tv::app
