// The key area (section 0): every key set laid out as one table, after the
// compile pass.
#pragma once

#include <cstddef>
#include <cstdint>

namespace xq32 {

struct Compiler;

// The key area is built in one buffer of this size; a list that would not
// fit ends the run (fatal 304).
inline constexpr size_t kKeyAreaLimit = 8192;

// A table's 2-byte head is its length, with this bit set for the table of a
// `keydef` (the global table's is clear).
inline constexpr uint32_t kNamedTable = 0x8000;
// A key's value with this bit set leads to a second-key list: the rest is
// the list's distance.
inline constexpr uint32_t kSecondKeysValue = 0x80000000;

// Lays out c.ui.keyArea: the table count, the table of the global key
// assignments, then one table per `keydef` in declaration order. Each key
// definition's symbol takes its table's offset, and the references to it
// are placed there; `PromptKeys` is noted for the configuration area; the
// tables are named in c.ui.keyDefTables and in the map.
void layOutKeyArea(Compiler& c);

} // namespace xq32
