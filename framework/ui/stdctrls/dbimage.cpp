/*
 * Shows a blob field's bytes as a bitmap. DataChange only copies the bytes and marks them
 * undecoded. Picture decodes them on first use, usually the next Paint, and bytes that fail to
 * load become an empty bitmap. Paint fills the background unless a stretched opaque picture will
 * cover it. It then draws the picture stretched over the client area, or at its own size, centred
 * or at the top left.
 */
#include "framework/ui/stdctrls/dbimage.h"

#include "framework/data/datasource.h"
#include "framework/data/field.h"

namespace tv {

using namespace tv::win;

TDBImage::TDBImage(TComponent* owner)
    : TCustomControl(owner), link_(std::make_unique<TFieldDataLink>()), picture_(std::make_unique<TBitmap>()) {
    SetBounds(0, 0, 105, 105);
    link_->SetControl(this);
    link_->OnDataChange = [this](TObject*) { DataChange(); };
    link_->OnActiveChange = [this](TObject*) { DataChange(); };
    // Its painting fills its whole client area: nothing is erased first.
    controlStyle_.Include(csOpaque);
}

TDBImage::~TDBImage() {
    link_->OnDataChange = link_->OnActiveChange = nullptr;
    link_->SetDataSource(nullptr);
}

void TDBImage::Publish(TPublisher& p) {
    p.Component("DataSource", &TDBImage::DataSource, &TDBImage::SetDataSource);
    p.String("DataField", &TDBImage::DataField, &TDBImage::SetDataField);
    p.Boolean("Stretch", &TDBImage::Stretch, &TDBImage::SetStretch).Default(false);
    p.Boolean("Center", &TDBImage::Center, &TDBImage::SetCenter).Default(true);
}

void TDBImage::SetDataSource(TDataSource* v) {
    link_->SetDataSource(v);
    if (v) v->FreeNotification(this);
    DataChange();
}

void TDBImage::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    if (operation == opRemove && link_ && component == link_->DataSource()) SetDataSource(nullptr);
}

void TDBImage::SetStretch(bool v) {
    stretch_ = v;
    Invalidate();
}

void TDBImage::SetCenter(bool v) {
    center_ = v;
    Invalidate();
}

void TDBImage::DataChange() {
    TField* f = link_->Field();
    // Non-blob, null or missing fields all give empty bytes and so an empty picture.
    bytes_ = f && f->IsBlob() && !f->IsNull() ? f->AsString() : std::string();
    decoded_ = false;
    Invalidate();
}

TBitmap* TDBImage::Picture() const {
    if (!decoded_) {
        decoded_ = true;
        // Every decode starts from a fresh bitmap, so a failed load leaves no earlier picture
        // behind.
        picture_ = std::make_unique<TBitmap>();
        if (!bytes_.empty()) {
            try {
                picture_->LoadFromBytes(bytes_);
            } catch (const Exception&) {
                picture_ = std::make_unique<TBitmap>();
            }
        }
    }
    return picture_.get();
}

void TDBImage::Paint() {
    TCanvas* c = Canvas();
    RECT r = ClientRect();
    TBitmap* picture = Picture();
    // A picture stretched over the whole area without transparency hides
    // what would be filled under it.
    if (!stretch_ || !picture->DrawsOpaque()) {
        c->Brush()->SetColor(Color());
        c->FillRect(r);
    }
    if (picture->Empty()) return;
    RECT d;
    if (stretch_) {
        d = r;
    } else {
        int w = picture->Width(), h = picture->Height();
        // Centring 45 pixels in 105 gives an offset of 30. A picture larger than the area gets a
        // negative offset and is cut on both sides.
        int x = center_ ? (r.Width() - w) / 2 : 0, y = center_ ? (r.Height() - h) / 2 : 0;
        d = {x, y, x + w, y + h};
    }
    c->StretchDraw(d, picture);
}

} // namespace tv
