/*
 * Keeps a list of column definitions whose names are unique when compared case-insensitively. Each
 * addition, clearing, or mutable access gives the list a fresh version number.
 */
#include "framework/data/fielddefs.h"

#include <atomic>

#include "core/strutils.h"
#include "core/sysformat.h"
#include "framework/data/dbconsts.h"
#include "framework/data/dberror.h"

namespace tv {

std::uint64_t TFieldDefs::NewVersion() {
    // One counter is shared by every list and is atomic, so no two lists or threads get the same
    // number. The first call returns 1.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

TFieldDef& TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required) {
    if (IndexOf(name) >= 0) DatabaseError(Format(LoadResString(dbconsts::SDuplicateFieldName), name));
    Changed();
    items_.push_back(std::make_unique<TFieldDef>(name, type, size, required));
    // Set after the push, so Count() is the new definition's 1-based position.
    items_.back()->SetFieldNo(Count());
    return *items_.back();
}

int TFieldDefs::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (SameText(items_[i]->Name(), name)) return static_cast<int>(i);
    return -1;
}

const TFieldDef* TFieldDefs::Find(const std::string& name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)].get();
}

TFieldDef* TFieldDefs::Find(const std::string& name) {
    const int i = IndexOf(name);
    if (i < 0) return nullptr;
    Changed();
    return items_[static_cast<std::size_t>(i)].get();
}

} // namespace tv
