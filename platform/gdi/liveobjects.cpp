#include "platform/gdi/liveobjects.h"

#include "platform/gdi/pointerset.h"

namespace tv::win {

namespace {
// Never freed: objects that outlive static destruction still unregister.
PointerSet& Live() {
    static auto* live = new PointerSet;
    return *live;
}
// The two objects found last: pixel loops ask about a bitmap or two (a copy's
// source and target) for every row.
const GdiObject* lastFound[2] = {nullptr, nullptr};
} // namespace

GdiObject::GdiObject(GdiKind k) : kind(k) { Live().Insert(this); }
GdiObject::GdiObject(const GdiObject& other) : kind(other.kind), stock(other.stock) { Live().Insert(this); }
GdiObject::~GdiObject() {
    for (const GdiObject*& found : lastFound)
        if (found == this) found = nullptr;
    Live().Erase(this);
}

bool IsGdiObject(const GdiObject* obj) {
    if (!obj) return false;
    if (obj == lastFound[0] || obj == lastFound[1]) return true;
    if (!Live().Contains(obj)) return false;
    lastFound[1] = lastFound[0];
    lastFound[0] = obj;
    return true;
}

} // namespace tv::win
