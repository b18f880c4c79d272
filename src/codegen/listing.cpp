/*
 * Keeps the map items with 16-bit per-kind totals, and the debugger line records with a flag
 * telling whether their offsets still ascend. While they do, shift, dropFrom and remapBehind find
 * the first affected record by binary search and touch only the tail; once the flag drops, they
 * scan all records.
 */
#include "codegen/listing.h"

#include <algorithm>
#include <cstddef>

namespace xq32 {

void addMapItem(MapListing& map, MapKind kind, std::string_view name, int codeSize, int stackSize,
                bool publicItem) {
    // With the map off, neither the item nor its code size is counted.
    if (!map.enabled) return;
    map.items.push_back(MapItem{kind, std::string(name), codeSize, stackSize, publicItem});
    addMapTotal(map, kind, codeSize);
}

void addMapTotal(MapListing& map, MapKind kind, int amount) {
    uint16_t& total = map.totals[static_cast<size_t>(kind)];
    // The total wraps modulo 65536: 65530 plus 10 leaves 4.
    total = static_cast<uint16_t>(total + amount);
}

void setMapTotal(MapListing& map, MapKind kind, int amount) {
    map.totals[static_cast<size_t>(kind)] = static_cast<uint16_t>(amount);
}

void DebugLines::add(int file, int offset, int line) {
    if (!records.empty() && records.back().offset > offset) ascending = false;
    records.push_back(DebugLineRecord{file, offset, line});
}

size_t DebugLines::firstBehind(int position) const {
    if (!ascending) return 0;
    const auto behind =
        std::partition_point(records.begin(), records.end(),
                             [position](const DebugLineRecord& r) { return r.offset <= position; });
    return static_cast<size_t>(behind - records.begin());
}

void DebugLines::checkOrderAt(size_t first) {
    if (first > 0 && first < records.size() && records[first - 1].offset > records[first].offset)
        ascending = false;
}

void DebugLines::shift(int delta, int position) {
    const size_t first = firstBehind(position);
    for (size_t i = first; i < records.size(); ++i)
        if (records[i].offset > position) records[i].offset += delta;
    checkOrderAt(first);
}

void DebugLines::dropFrom(int position) {
    if (!ascending) {
        std::erase_if(records,
                      [position](const DebugLineRecord& r) { return r.offset >= position; });
        return;
    }
    // Searching from position - 1 also drops records at position: offsets 3, 7, 10 at 7 keep only
    // 3.
    records.erase(records.begin() + static_cast<std::ptrdiff_t>(firstBehind(position - 1)),
                  records.end());
}

} // namespace xq32
