/*
 * Holds an editor's image settings (an image list, an index into it, a width, visibility and
 * whether the image height is used) and tells the owning editor when they change. Each setter
 * ignores an unchanged value. A new index only repaints the editor. A new list or a change to a
 * layout setting sends the editor-image-changed message through EditImageChanged.
 */
#include "editors/editimage.h"

#include "core/properties.h"
#include "editors/editormessages.h"
#include "framework/ui/controls.h"
#include "framework/ui/imagelist.h"

namespace tv {

// editor_ may be null; every notification below checks it first, so an instance without an editor
// only stores values.
TEditImageEh::TEditImageEh(TControl* editor) : editor_(editor) {}

void TEditImageEh::Publish(TPublisher& p) {
    // The defaults registered for the property system are an index of -1, image height used,
    // hidden, and width 0.
    p.Integer("ImageIndex", &TEditImageEh::ImageIndex, &TEditImageEh::SetImageIndex).Default(-1);
    p.Component("Images", &TEditImageEh::Images, &TEditImageEh::SetImages);
    p.Boolean("UseImageHeight", &TEditImageEh::UseImageHeight, &TEditImageEh::SetUseImageHeight).Default(true);
    p.Boolean("Visible", &TEditImageEh::Visible, &TEditImageEh::SetVisible).Default(false);
    p.Integer("Width", &TEditImageEh::Width, &TEditImageEh::SetWidth).Default(0);
}

void TEditImageEh::Notify() {
    if (editor_) EditImageChanged(editor_);
}

void TEditImageEh::SetImageIndex(int v) {
    if (imageIndex_ == v) return;
    imageIndex_ = v;
    // A new index changes only what is drawn, not the layout, so a repaint is enough.
    if (editor_) editor_->Invalidate();
}

void TEditImageEh::SetImages(TCustomImageList* v) {
    if (images_ == v) return;
    images_ = v;
    if (!editor_) return;
    // The new list travels in the message. FreeNotification then asks the list to tell the editor
    // when the list is destroyed.
    EditImageChanged(editor_, v);
    if (v) v->FreeNotification(editor_);
}

void TEditImageEh::SetUseImageHeight(bool v) {
    if (useImageHeight_ == v) return;
    useImageHeight_ = v;
    Notify();
}

void TEditImageEh::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Notify();
}

void TEditImageEh::SetWidth(int v) {
    if (width_ == v) return;
    width_ = v;
    Notify();
}

void TEditImageEh::Assign(TPersistent* source) {
    // A source of any other type falls back to the base assignment. Values are copied through the
    // setters, so the editor gets the same notifications as for single changes, and the list is
    // set before its index.
    auto* s = dynamic_cast<TEditImageEh*>(source);
    if (!s) {
        TPersistent::Assign(source);
        return;
    }
    SetImages(s->Images());
    SetImageIndex(s->ImageIndex());
    SetVisible(s->Visible());
    SetWidth(s->Width());
}

} // namespace tv
