/*
 * Keeps an ownership tree: each component lists the components it owns, deletes them when it is
 * destroyed, and keeps their names unique within it, compared with SameText. Insertions and
 * removals are broadcast through Notification, which each owner forwards down its list of owned
 * components. Free-notification links are kept on both sides, so either partner hears of the
 * other's destruction. Destruction runs in order: mark the subtree as destroying, unlink and tell
 * partners, delete owned components, then leave the owner. The design position is kept as two
 * 16-bit halves and written as Left and Top.
 */
#include "core/component.h"

#include <algorithm>
#include <exception>

#include "core/exceptions.h"
#include "core/formreader.h"
#include "core/formwriter.h"
#include "core/properties.h"
#include "core/rtlconsts.h"
#include "core/strutils.h"
#include "core/sysformat.h"

namespace tv {

namespace {
// Removes only the first match, and does nothing when the component is absent.
void EraseOne(std::vector<TComponent*>& v, TComponent* c) {
    auto it = std::find(v.begin(), v.end(), c);
    if (it != v.end()) v.erase(it);
}
} // namespace

// Only ASCII letters, digits and underscore are accepted, and the name may not start with a digit.
// An empty name is invalid.
bool IsValidIdent(std::string_view name) {
    if (name.empty()) return false;
    auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!alpha(name[0])) return false;
    for (char c : name)
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

TComponent::TComponent(TComponent* owner) {
    // The name is still empty here, so the duplicate check cannot fail. The owner's opInsert
    // notification runs while this object is still being constructed.
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    // Each partner is taken off both lists before it is told. This keeps the loop finite even if a
    // partner's Notification changes the lists.
    while (!freeNotifies_.empty()) {
        TComponent* partner = freeNotifies_.back();
        freeNotifies_.pop_back();
        EraseOne(partner->freeNotifies_, this);
        partner->Notification(this, opRemove);
    }
    DestroyComponents();
    // Owned components are already gone at this point, so leaving the owner notifies only this
    // component's siblings.
    if (owner_) owner_->RemoveComponent(this);
    RemoveFixupReferences(this);
}

void TComponent::Publish(TPublisher& p) {
    p.String("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
    p.Integer("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

TComponent* TComponent::Components(int index) const {
    // The error message carries the bad index.
    if (index < 0 || index >= ComponentCount()) throw EListError(Format(LoadResString(SListIndexError), index));
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    auto& v = owner_->components_;
    // Returns -1 when there is no owner.
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void TComponent::SetComponentIndex(int index) {
    if (!owner_) return;
    auto& v = owner_->components_;
    int cur = ComponentIndex();
    int last = static_cast<int>(v.size()) - 1;
    // Erasing first and then inserting into the shorter list leaves the component exactly at
    // index. For example, moving from 0 to 10 in a list of three ends at position 2.
    index = std::clamp(index, 0, last);
    if (cur == index) return;
    v.erase(v.begin() + cur);
    v.insert(v.begin() + index, this);
}

void TComponent::SetName(const std::string& name) {
    // The comparison is case-sensitive, so a change of case alone still goes through validation.
    if (name_ == name) return;
    if (!name.empty() && !IsValidIdent(name)) throw EComponentError(Format(LoadResString(SInvalidName), name));
    if (owner_)
        owner_->ValidateRename(this, name_, name);
    else
        ValidateRename(nullptr, name_, name);
    // The name is assigned only after every check has passed, so a throw keeps the old name.
    name_ = name;
}

void TComponent::ValidateRename(TComponent* component, const std::string& curName, const std::string& newName) {
    // A rename that only changes case finds the component itself and is allowed. An empty newName
    // never matches anything, so any number of components may be unnamed.
    if (component && curName != newName && !SameText(curName, newName) && component->owner_ == this &&
        FindComponent(newName))
        throw EComponentError(Format(LoadResString(SDuplicateName), newName));
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty()) return nullptr;
    // Components' names are identifiers, all ASCII: an ASCII name can only be
    // one of its own length. (A form's reading looks every new name up here.)
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    for (TComponent* c : components_)
        if ((!ascii || c->name_.size() == name.size()) && SameText(c->name_, name)) return c;
    return nullptr;
}

void TComponent::Insert(TComponent* component) {
    // The low-level pair Insert and Remove checks no names and sends no notifications.
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::Remove(TComponent* component) {
    ClearPublishedField(this, component);
    EraseOne(components_, component);
    component->owner_ = nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component || component->owner_ == this) return;
    // The name must be free in the new owner before the component leaves the old one.
    if (TComponent* other = FindComponent(component->name_); other && other != component)
        throw EComponentError(Format(LoadResString(SDuplicateName), component->name_));
    if (component->owner_) component->owner_->RemoveComponent(component);
    // The component's owner_ is not yet this, so the base ValidateRename does nothing here. Only
    // overrides can react.
    ValidateRename(component, std::string(), component->name_);
    Insert(component);
    if (state_.Contains(csDesigning)) component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::InsertComponents(const std::vector<TComponent*>& added) {
    const std::size_t before = components_.size();
    // As one InsertComponent after another: a failing one leaves those before it inserted.
    std::exception_ptr failure;
    try {
        for (TComponent* c : added) {
            if (!c || c->owner_ == this) continue;
            if (TComponent* other = FindComponent(c->name_); other && other != c)
                throw EComponentError(Format(LoadResString(SDuplicateName), c->name_));
            if (c->owner_) c->owner_->RemoveComponent(c);
            ValidateRename(c, std::string(), c->name_);
            Insert(c);
            if (state_.Contains(csDesigning)) c->SetDesigning(true);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Each is announced to the components that were there before it came.
    const std::vector<TComponent*> inserted(components_.begin() + static_cast<std::ptrdiff_t>(before),
                                            components_.end());
    const std::size_t heard = hearing_;
    // Only the components owned before the batch hear about it, because Notification stops at
    // hearing_. If a notification throws, that exception replaces the stored insertion failure.
    hearing_ = before;
    try {
        for (TComponent* c : inserted) Notification(c, opInsert);
    } catch (...) {
        hearing_ = heard;
        throw;
    }
    hearing_ = heard;
    if (failure) std::rethrow_exception(failure);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (!component || component->owner_ != this) return;
    // The component is still in the list, so it also hears of its own removal.
    Notification(component, opRemove);
    Remove(component);
}

void TComponent::DestroyComponents() {
    Destroying();
    while (!components_.empty()) {
        TComponent* c = components_.back();
        // Remove clears owner_ first, so the child's destructor does not call RemoveComponent and
        // sends no notification to the remaining siblings.
        Remove(c);
        delete c;
    }
}

void TComponent::DestroyComponents(const std::vector<TComponent*>& gone) {
    std::vector<TComponent*> owned;
    owned.reserve(gone.size());
    for (TComponent* c : gone)
        if (c && c->owner_ == this && std::find(owned.begin(), owned.end(), c) == owned.end()) {
            c->Destroying();
            owned.push_back(c);
        }
    // All leave the list first, so that the removal of each reaches only those that stay.
    std::erase_if(components_, [&](TComponent* c) { return std::find(owned.begin(), owned.end(), c) != owned.end(); });
    for (TComponent* c : owned) {
        Notification(c, opRemove);
        // owner_ is cleared so the destructor does not remove the component from this list a
        // second time.
        c->owner_ = nullptr;
        delete c;
    }
}

void TComponent::Destroying() {
    // The flag guard lets nested calls return early, so each subtree is marked only once.
    if (state_.Contains(csDestroying)) return;
    state_.Include(csDestroying);
    for (TComponent* c : components_) c->Destroying();
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    // Both lists are deduplicated. Null and self are ignored.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
        freeNotifies_.push_back(component);
    if (std::find(component->freeNotifies_.begin(), component->freeNotifies_.end(), this) ==
        component->freeNotifies_.end())
        component->freeNotifies_.push_back(this);
    state_.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    EraseOne(freeNotifies_, component);
    EraseOne(component->freeNotifies_, this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    // Partners are listed on both sides: either list empty, they are not partners.
    if (operation == opRemove && component && !freeNotifies_.empty() && !component->freeNotifies_.empty())
        RemoveFreeNotification(component);
    // The loop runs backward over at most hearing_ entries. A child's handler may shrink the list
    // while the loop runs, so indexes past the end are skipped instead of read.
    for (int i = static_cast<int>(std::min(components_.size(), hearing_)) - 1; i >= 0; --i) {
        if (i >= ComponentCount()) continue;
        components_[static_cast<std::size_t>(i)]->Notification(component, operation);
    }
}

void TComponent::SetDesigning(bool value, bool setChildren) {
    if (value)
        state_.Include(csDesigning);
    else
        state_.Exclude(csDesigning);
    if (setChildren)
        for (TComponent* c : components_) c->SetDesigning(value, true);
}

void TComponent::SetAncestor(bool value) {
    if (value)
        state_.Include(csAncestor);
    else
        state_.Exclude(csAncestor);
    // Unlike SetDesigning, this always reaches the whole subtree. SetInline affects only this
    // component.
    for (TComponent* c : components_) c->SetAncestor(value);
}

void TComponent::SetInline(bool value) {
    if (value)
        state_.Include(csInline);
    else
        state_.Exclude(csInline);
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::ReadState(TReader& reader) { reader.ReadData(this); }

void TComponent::GetChildren(const TGetChildProc& proc, TComponent* root) {
    // Only components without a parent are passed, and only when this component is the root.
    if (root != this) return;
    for (TComponent* c : components_)
        if (!c->HasParent()) proc(c);
}

TPersistent* TComponent::GetOwner() const { return owner_; }

std::string TComponent::GetNamePath() const { return name_; }

// --- design position ---------------------------------------------------------------

void TComponent::SetDesignPosition(int left, int top) {
    designLeft_ = left;
    designTop_ = top;
}

std::int32_t TComponent::DesignInfo() const {
    // Left goes in the low 16 bits and top in the high 16. For example, left 10 and top -1 pack to
    // 0xFFFF000A.
    return std::int32_t(std::uint32_t(std::uint16_t(designLeft_)) | std::uint32_t(std::uint16_t(designTop_)) << 16);
}

void TComponent::SetDesignInfo(std::int32_t info) {
    // Each half is sign-extended back through int16, so 0xFFFF reads as -1. A value outside the
    // int16 range does not survive the round trip: 70000 comes back as 4464.
    designLeft_ = std::int16_t(std::uint32_t(info) & 0xFFFF);
    designTop_ = std::int16_t(std::uint32_t(info) >> 16);
}

void TComponent::DefineProperties(TFiler& filer) {
    TPersistent::DefineProperties(filer);
    // Written as a pair, like the designer does, whenever it differs from the ancestor's.
    bool hasData;
    // Without an ancestor, any position other than 0,0 counts as data. One shared flag means Left
    // and Top are written or skipped together.
    if (auto* ancestor = dynamic_cast<TComponent*>(filer.Ancestor()))
        hasData = ancestor->designLeft_ != designLeft_ || ancestor->designTop_ != designTop_;
    else
        hasData = designLeft_ != 0 || designTop_ != 0;
    filer.DefineProperty(
        "Left", [this](TReader& r) { designLeft_ = int(r.ReadInteger()); },
        [this](TWriter& w) { w.WriteInteger(designLeft_); }, hasData);
    filer.DefineProperty(
        "Top", [this](TReader& r) { designTop_ = int(r.ReadInteger()); },
        [this](TWriter& w) { w.WriteInteger(designTop_); }, hasData);
}

} // namespace tv
