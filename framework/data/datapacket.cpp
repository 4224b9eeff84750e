/*
 * Gives TPacketFields its copy-on-write list and gives TDataPacket name lookup and row access
 * across its two row stores.
 */
#include "framework/data/datapacket.h"

#include "core/strutils.h"

namespace tv {

std::vector<TPacketField>& TPacketFields::Own() {
    // The list is made on first write. If another copy shares it, it is cloned first, so
    // SharesWith becomes false.
    if (!items_)
        items_ = std::make_shared<std::vector<TPacketField>>();
    else if (items_.use_count() > 1)
        items_ = std::make_shared<std::vector<TPacketField>>(*items_);
    return *items_;
}

int TDataPacket::FieldIndex(const std::string& name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (SameText(fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

std::span<const Variant> TDataPacket::RowValues(std::size_t i) const {
    if (i < rows.size()) return rows[i].values;
    // Indexes past `rows` count into `plain`: with 2 rows, index 5 is plain row 3.
    return {plain.Row(i - rows.size()), plain.Width()};
}

} // namespace tv
