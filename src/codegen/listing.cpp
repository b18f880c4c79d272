#include "codegen/listing.h"

namespace xq32 {

void addMapItem(MapListing& map, MapKind kind, std::string_view name, int codeSize, int stackSize,
                bool publicItem) {
    if (!map.enabled) return;
    map.items.push_back(MapItem{kind, std::string(name), codeSize, stackSize, publicItem});
    addMapTotal(map, kind, codeSize);
}

void addMapTotal(MapListing& map, MapKind kind, int amount) {
    uint16_t& total = map.totals[static_cast<size_t>(kind)];
    total = static_cast<uint16_t>(total + amount);
}

void setMapTotal(MapListing& map, MapKind kind, int amount) {
    map.totals[static_cast<size_t>(kind)] = static_cast<uint16_t>(amount);
}

} // namespace xq32
