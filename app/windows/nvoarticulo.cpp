/*
 * Opens the article dataset straight into an insert and fills each new row with defaults; the
 * after-insert handler is published by name so the stored window definition can bind it.
 */
#include "app/windows/nvoarticulo.h"

#include "app/data/dm.h"
#include "framework/data/clientdataset.h"
#include "framework/data/field.h"

namespace tv::app {

void Tfnvoarticulo::Publish(TPublisher& p) {
    p.Method("CArticuloAfterInsert", &Tfnvoarticulo::CArticuloAfterInsert);
    TfnvoarticuloComponents::PublishComponents<Tfnvoarticulo>(p);
}

bool Tfnvoarticulo::Prepare() {
    CArticulo->Open();
    CArticulo->Insert();
    return true;
}

void Tfnvoarticulo::Reinicie() { CArticulo->Insert(); }

// Runs after each Insert, from Prepare and from Reinicie alike, so every fresh row carries the
// current user and tax code 0.
void Tfnvoarticulo::CArticuloAfterInsert(TDataSet*) {
    CArticulo->FieldByName("ARTI_DESVAR")->SetAsString("S");
    CArticulo->FieldByName("ARTI_TIPO")->SetAsString("A");
    CArticulo->FieldByName("ARTI_EXIST")->SetAsString("B");
    CArticulo->FieldByName("ARTI_UNIDAD")->SetAsString("UNIDAD");
    CArticulo->FieldByName("ARTI_USUARIO")->SetAsString(fdm->usuario);
    CArticulo->FieldByName("TAIV_COD")->SetAsInteger(0);
}

} // namespace tv::app
