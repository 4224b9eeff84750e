#pragma once
// Tfdmfact, the sales module: invoice copy names, the sales interfaces and
// the posting of invoices and client returns.
#include <string>

#include "app/data/contabilizacion.h"
#include "forms/Tfdmfact.h"
#include "framework/ui/forms.h"

namespace tv::app {

class Tfdmfact : public TDataModule, public TfdmfactComponents {
    TV_CLASS(Tfdmfact, TDataModule)
public:
    explicit Tfdmfact(TComponent* owner = nullptr);
    ~Tfdmfact() override;
    static void Publish(TPublisher& p);

    // Ids of documents the numbering services found (Tfdm::existe_numero).
    std::string id_factura, id_remision, id_pedido, id_devolucion, id_cotizacion;

    // The name of an invoice's copy number; `primera` is not used.
    std::string nombre_copia(int primera, int copia);

    int abre_interfaz(int tipo, const std::string& prefijo, bool preguntar);
    int contabilice_factura(int id, int interfaz);
    int contabilice_devolucion(int id, int interfaz);

protected:
    void Loaded() override;

private:
    TCadenaContable contafactura;
};

extern Tfdmfact* fdmfact;

} // namespace tv::app
