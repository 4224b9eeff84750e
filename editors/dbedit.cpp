/*
 * Publishes this editor's properties: the common editor set first, then Text and EditMask, each
 * stored only when its own predicate says so.
 */
#include "editors/dbedit.h"

#include "editors/editimage.h"
#include "editors/fielddatalink.h"
#include "editors/mrulist.h"
#include "editors/publishedit.h"
#include "framework/data/datasource.h"
#include "framework/ui/imagelist.h"

namespace tv {

namespace {

// Only an unbound editor keeps its text in a stored form.
bool TextStored(const TDBEditEh* e) {
    // IsDataIndependent and Text are reached through a non-const pointer, which lets the const
    // IsTextStored use them.
    auto* self = const_cast<TDBEditEh*>(e);
    return self->IsDataIndependent() && !self->Text().empty();
}

} // namespace

void TDBEditEh::Publish(TPublisher& p) {
    PublishEditorCommon<TDBEditEh>(p);
    // Text is stored only for an unbound editor whose text is non-empty.
    p.String("Text", &TDBEditEh::Text, &TDBEditEh::SetText).Stored(&TDBEditEh::IsTextStored);
    p.String("EditMask", &TDBEditEh::EditMask, &TDBEditEh::SetEditMask).Stored(&TDBEditEh::EditMaskAssigned);
}

bool TDBEditEh::IsTextStored() const { return TextStored(this); }

} // namespace tv
