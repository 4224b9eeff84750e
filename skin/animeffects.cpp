/*
 * Publishes the animation-effect settings of a skin as named, defaulted properties and copies them
 * between instances. TacAnimEffects owns one object for each effect group and publishes each as a
 * nested object; its Assign forwards to the matching sub-objects' Assign. The button events live
 * in one namespace-scope set rather than per object.
 */
#include "skin/animeffects.h"

namespace tv {

// Names the TacBtnEvent members in enum order so the publisher can store the set as text.
const TEnumInfo TacBtnEventInfo{"TacBtnEvent", {"beMouseEnter", "beMouseLeave", "beMouseDown", "beMouseUp"}};

namespace {
// A single set at namespace scope: every TacBtnEffects reads and writes this same value.
TacBtnEvents btnEvents{beMouseEnter, beMouseLeave, beMouseDown, beMouseUp};
} // namespace

TacBtnEvents TacBtnEffects::Events() const { return btnEvents; }
void TacBtnEffects::SetEvents(TacBtnEvents v) { btnEvents = v; }

void TacBtnEffects::Publish(TPublisher& p) {
    // The default lists all four events, matching the set's initial value.
    p.Set("Events", &TacBtnEffects::Events, &TacBtnEffects::SetEvents, TacBtnEventInfo)
        .Default(TacBtnEvents{beMouseEnter, beMouseLeave, beMouseDown, beMouseUp});
}

void TacFormAnimation::Publish(TPublisher& p) {
    p.Boolean("Active", &TacFormAnimation::Active, &TacFormAnimation::SetActive).Default(true);
    p.Integer("Time", &TacFormAnimation::Time, &TacFormAnimation::SetTime).Default(0);
}

// Copies fields only from another TacFormAnimation; any other source goes to the base class.
void TacFormAnimation::Assign(TPersistent* source) {
    if (auto* a = dynamic_cast<TacFormAnimation*>(source)) {
        active_ = a->active_;
        time_ = a->time_;
        return;
    }
    TPersistent::Assign(source);
}

// Each effect group is created here and owned through unique_ptr, so the getters never see null.
TacAnimEffects::TacAnimEffects()
    : buttons_(std::make_unique<TacBtnEffects>()), dialogShow_(std::make_unique<TacDialogShow>()),
      formShow_(std::make_unique<TacFormShow>()), pageChange_(std::make_unique<TacPageChange>()),
      skinChanging_(std::make_unique<TacSkinChanging>()) {}
TacAnimEffects::~TacAnimEffects() = default;

void TacAnimEffects::Publish(TPublisher& p) {
    p.Object("Buttons", &TacAnimEffects::Buttons, &TacAnimEffects::SetButtons);
    p.Object("DialogShow", &TacAnimEffects::DialogShow, &TacAnimEffects::SetDialogShow);
    p.Object("FormShow", &TacAnimEffects::FormShow, &TacAnimEffects::SetFormShow);
    p.Object("PageChange", &TacAnimEffects::PageChange, &TacAnimEffects::SetPageChange);
    p.Object("SkinChanging", &TacAnimEffects::SkinChanging, &TacAnimEffects::SetSkinChanging);
}

// Each sub-object copies through its own Assign, so its type's rules apply; a source of another
// type is handed to the base.
void TacAnimEffects::Assign(TPersistent* source) {
    if (auto* a = dynamic_cast<TacAnimEffects*>(source)) {
        dialogShow_->Assign(a->dialogShow_.get());
        formShow_->Assign(a->formShow_.get());
        pageChange_->Assign(a->pageChange_.get());
        skinChanging_->Assign(a->skinChanging_.get());
        return;
    }
    TPersistent::Assign(source);
}

} // namespace tv
