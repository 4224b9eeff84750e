/*
 * Implements the shared test fixtures: a journal that records Loaded calls in order, Assign
 * overrides that copy fields only between objects of the same class, a control that publishes
 * properties of many kinds plus two custom stream properties, and a function that registers the
 * fixture classes by name. The control creates its font, string list and owned collection in its
 * constructor and deletes them in its destructor. Its buddy reference is kept valid through free
 * notification: SetBuddy subscribes to the new buddy, and Notification clears the field when that
 * buddy is freed.
 */
#include "components/fixtures.h"

#include "core/streams.h"

namespace fx {

std::vector<std::string>& Journal() {
    // A function-local static, so the journal exists on first use whatever the order of static
    // initialization.
    static std::vector<std::string> j;
    return j;
}

void TTestFont::Assign(tv::TPersistent* source) {
    // Copies the fields only from another TTestFont; any other source is passed to the base
    // Assign.
    if (auto* f = dynamic_cast<TTestFont*>(source)) {
        name_ = f->name_;
        height_ = f->height_;
        style_ = f->style_;
        return;
    }
    TPersistent::Assign(source);
}

void TTestItem::Assign(tv::TPersistent* source) {
    // Copies caption and value from another TTestItem; other sources go to
    // TCollectionItem::Assign.
    if (auto* i = dynamic_cast<TTestItem*>(source)) {
        caption_ = i->caption_;
        value_ = i->value_;
        return;
    }
    TCollectionItem::Assign(source);
}

// The collection is a TOwnedCollection with this control as owner, which gives its name path the
// "Grid1.Items" form.
TTestControl::TTestControl(tv::TComponent* owner)
    : TComponent(owner), font_(new TTestFont), lines_(new tv::TStringList),
      items_(new tv::TOwnedCollection(this, TTestItem::StaticClass())) {}

TTestControl::~TTestControl() {
    delete font_;
    delete lines_;
    delete items_;
}

void TTestControl::SetWidth(int v) {
    width_ = v;
    // Records whether the width was set while stored data was being read, which requires both
    // csLoading and csReading.
    loadingWhenSet = ComponentState().Contains(tv::csLoading) && ComponentState().Contains(tv::csReading);
}

void TTestControl::SetBuddy(TTestControl* v) {
    if (buddy_ == v) return;
    // Withdraws the notice request from the old buddy before subscribing to the new one, so
    // freeing the old buddy cannot clear the new reference. The early return keeps the same buddy
    // from being removed and re-added.
    if (buddy_) buddy_->RemoveFreeNotification(this);
    buddy_ = v;
    if (buddy_) buddy_->FreeNotification(this);
}

void TTestControl::Notification(tv::TComponent* component, tv::TOperation operation) {
    TComponent::Notification(component, operation);
    // Clears buddy_ when the buddy is freed, so the field never points at a freed control.
    if (operation == tv::opRemove && component == buddy_) buddy_ = nullptr;
}

void TTestControl::Publish(tv::TPublisher& p) {
    // A property whose value equals its Default is not written, and Hint is written only when
    // HasHint says so.
    p.Integer("Left", &TTestControl::Left, &TTestControl::SetLeft).Default(0).Scaled();
    p.Integer("Width", &TTestControl::Width, &TTestControl::SetWidth).Default(75).Scaled();
    p.String("Caption", &TTestControl::Caption, &TTestControl::SetCaption);
    p.Integer("Color", &TTestControl::Color, &TTestControl::SetColor).Default(-16777201).Idents(ColorIdents);
    p.Enum("Align", &TTestControl::Align, &TTestControl::SetAlign, AlignInfo).Default(alNone);
    p.Set("Anchors", &TTestControl::Anchors, &TTestControl::SetAnchors, AnchorInfo).Default(TAnchors{akLeft, akTop});
    p.Boolean("Enabled", &TTestControl::Enabled, &TTestControl::SetEnabled).Default(true);
    p.Char("Accel", &TTestControl::Accel, &TTestControl::SetAccel).Default(0);
    p.Object("Font", &TTestControl::Font, &TTestControl::SetFont);
    p.Strings("Lines", &TTestControl::Lines, &TTestControl::SetLines);
    p.Collection("Items", &TTestControl::Items, &TTestControl::SetItems);
    p.Component("Buddy", &TTestControl::Buddy, &TTestControl::SetBuddy);
    p.String("Hint", &TTestControl::Hint, &TTestControl::SetHint).Stored(&TTestControl::HasHint);
    p.Event("OnClick", &TTestControl::OnClick);
    p.Event("OnMeasure", &TTestControl::OnMeasure);
}

// Each custom property is written only when it differs from the ancestor's value or, with no
// ancestor, when it is non-empty or non-zero.
void TTestControl::DefineProperties(tv::TFiler& filer) {
    TComponent::DefineProperties(filer);
    auto* ancestor = dynamic_cast<TTestControl*>(filer.Ancestor());
    filer.DefineBinaryProperty(
        "SecretData", [this](tv::TStream& s) { secret = s.ReadToEnd(); },
        [this](tv::TStream& s) { s.WriteString(secret); }, ancestor ? ancestor->secret != secret : !secret.empty());
    filer.DefineProperty(
        "Checksum", [this](tv::TReader& r) { checksum = static_cast<int>(r.ReadInteger()); },
        [this](tv::TWriter& w) { w.WriteInteger(checksum); },
        ancestor ? ancestor->checksum != checksum : checksum != 0);
}

void TTestControl::Loaded() {
    TComponent::Loaded();
    // widthDuringLoad captures the width once loading has finished, and the journal records the
    // order of Loaded calls.
    widthDuringLoad = width_;
    Journal().push_back("Loaded " + Name());
}

void TTestForm::Loaded() {
    TComponent::Loaded();
    Journal().push_back("Loaded " + Name());
}

// Registering these classes lets the form reader build them from their names.
void RegisterFixtures() {
    tv::RegisterClasses(
        {TTestControl::StaticClass(), TTestForm::StaticClass(), TTestForm2::StaticClass(), TTestItem::StaticClass()});
}

} // namespace fx
