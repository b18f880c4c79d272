// Batch runs: a wild card or an "@" list compiles several files, one child
// run of this program each.
#pragma once

#include <string>
#include <vector>

namespace xq32 {

struct Compiler;

void runBatch(Compiler& c);

} // namespace xq32
