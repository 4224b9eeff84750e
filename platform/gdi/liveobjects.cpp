#include "platform/gdi/liveobjects.h"

#include <unordered_set>

namespace tv::win {

namespace {
// Never freed: objects that outlive static destruction still unregister.
std::unordered_set<const GdiObject*>& Live() {
    static auto* live = new std::unordered_set<const GdiObject*>;
    return *live;
}
// The two objects found last: pixel loops ask about a bitmap or two (a copy's
// source and target) for every row.
const GdiObject* lastFound[2] = {nullptr, nullptr};
} // namespace

GdiObject::GdiObject(GdiKind k) : kind(k) { Live().insert(this); }
GdiObject::GdiObject(const GdiObject& other) : kind(other.kind), stock(other.stock) { Live().insert(this); }
GdiObject::~GdiObject() {
    for (const GdiObject*& found : lastFound)
        if (found == this) found = nullptr;
    Live().erase(this);
}

bool IsGdiObject(const GdiObject* obj) {
    if (!obj) return false;
    if (obj == lastFound[0] || obj == lastFound[1]) return true;
    if (Live().count(obj) == 0) return false;
    lastFound[1] = lastFound[0];
    lastFound[0] = obj;
    return true;
}

} // namespace tv::win
