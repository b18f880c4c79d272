// Command maps: code to run in place of built-in commands, with a few fixed
// hooks, compiled into a data block in the code.
#pragma once

#include <cstddef>

namespace xq32 {

struct Compiler;

// A map holds at most this many commands; one more is fatal 337.
inline constexpr size_t kMaxCommandMapEntries = 64;

// At `cmdmap`.
void commandMap(Compiler& c);

} // namespace xq32
