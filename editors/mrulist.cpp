/*
 * Keeps a most-recently-used list of strings. AddText appends new text or moves a matching entry
 * to the end, and the oldest entries at the front are deleted once the count exceeds Limit.
 * MatchingItems fills a target list with the entries that begin with a text, letting OnFilterItem
 * overrule each decision, and can give up when a key press waits in the window message queue.
 * SetActive, DropDown and CloseUp only raise their events.
 */
#include "editors/mrulist.h"

#include "core/properties.h"
#include "core/scopeguards.h"
#include "core/strutils.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "platform/window/styles.h"

namespace tv {

using namespace win;

TMRUListEh::TMRUListEh(TPersistent* owner) : owner_(owner), items_(std::make_unique<TStringList>()) {}

TMRUListEh::~TMRUListEh() = default;

void TMRUListEh::Publish(TPublisher& p) {
    p.Boolean("AutoAdd", &TMRUListEh::AutoAdd, &TMRUListEh::SetAutoAdd).Default(true);
    p.Boolean("Active", &TMRUListEh::Active, &TMRUListEh::SetActive).Default(false);
    p.Boolean("CaseSensitive", &TMRUListEh::CaseSensitive, &TMRUListEh::SetCaseSensitive).Default(false);
    p.Strings("Items", &TMRUListEh::Items, &TMRUListEh::SetItems);
    p.Integer("Limit", &TMRUListEh::Limit, &TMRUListEh::SetLimit).Default(100);
    p.Integer("Rows", &TMRUListEh::Rows, &TMRUListEh::SetRows).Default(7);
}

void TMRUListEh::SetActive(bool v) {
    if (active_ == v) return;
    active_ = v;
    if (OnActiveChanged) OnActiveChanged(this);
}

void TMRUListEh::SetLimit(int v) {
    limit_ = v;
    CutToLimit();
}

// Deletes from index 0, the oldest end; a negative limit empties the list just as zero does.
void TMRUListEh::CutToLimit() {
    while (items_->Count() > std::max(limit_, 0)) items_->Delete(0);
}

void TMRUListEh::AddText(const std::string& text) {
    // Blank or whitespace-only text is ignored.
    if (Trim(text).empty()) return;
    for (int i = 0; i < items_->Count(); ++i) {
        std::string item = items_->Strings(i);
        bool same = caseSensitive_ ? item == text : AnsiCompareText(item, text) == 0;
        if (same) {
            // A match moves to the end instead of being added again, keeping its stored spelling:
            // with ["a","b"] and case-insensitive compare, adding "A" gives ["b","a"].
            items_->Move(i, items_->Count() - 1);
            return;
        }
    }
    items_->Add(text);
    CutToLimit();
}

bool TMRUListEh::BeginsWith(const std::string& item, const std::string& text) const {
    // Only the item's first characters, as many UTF-8 characters as the text has, are compared; a
    // shorter item gives a shorter head that cannot equal the text.
    std::string head = item.substr(0, Utf8Offset(item, Utf8Length(text)));
    return caseSensitive_ ? AnsiCompareStr(head, text) == 0 : AnsiCompareText(head, text) == 0;
}

bool TMRUListEh::MatchingItems(TStrings* target, const std::string& text) {
    return MatchingItems(target, [&](const std::string& item) {
        bool accept = BeginsWith(item, text);
        // The handler gets accept by reference and may change the decision.
        if (OnFilterItem) OnFilterItem(this, accept);
        return accept;
    });
}

bool TMRUListEh::MatchingItems(TStrings* target, const std::function<bool(const std::string&)>& accepts) {
    // The target is cleared even when the scan is later abandoned.
    TUpdateLock<TStrings> lock(target);
    target->Clear();
    for (int i = 0; i < items_->Count(); ++i) {
        // Every 100 items, when cancelIfKeyInQueue_ is set, a queued WM_KEYDOWN is peeked without
        // removal; finding one returns false and leaves the target partly filled.
        if (i % 100 == 0 && cancelIfKeyInQueue_) {
            MSG m;
            if (PeekMessage(&m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) return false;
        }
        std::string item = items_->Strings(i);
        if (accepts(item)) target->Add(item);
    }
    return true;
}

void TMRUListEh::DropDown() {
    if (OnDropDown) OnDropDown(this);
}

void TMRUListEh::CloseUp(bool accept) {
    if (OnCloseUp) OnCloseUp(this, accept);
}

void TMRUListEh::Assign(TPersistent* source) {
    auto* m = dynamic_cast<TMRUListEh*>(source);
    if (!m) {
        TPersistent::Assign(source);
        return;
    }
    SetActive(m->Active());
    items_->Assign(m->Items());
    // The limit is applied after the items are copied, so the copied list is cut to it; Rows and
    // CaseSensitive are copied without events.
    SetLimit(m->Limit());
    rows_ = m->Rows();
    caseSensitive_ = m->CaseSensitive();
}

} // namespace tv
