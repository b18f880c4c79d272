// The key area (section 0): every key set laid out as one table, after the
// compile pass.
#pragma once

#include <cstddef>

namespace xq32 {

struct Compiler;

// The key area is built in one buffer of this size; a list that would not
// fit ends the run (fatal 304).
inline constexpr size_t kKeyAreaLimit = 8192;

// Lays out c.ui.keyArea: the table count, the table of the global key
// assignments, then one table per `keydef` in declaration order. Each key
// definition's symbol takes its table's offset, and the references to it
// are placed there; `PromptKeys` is noted for the configuration area; the
// tables are named in c.ui.keyDefTables and in the map.
void layOutKeyArea(Compiler& c);

} // namespace xq32
