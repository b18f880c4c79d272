// One compile session: start-up, the top-level loop and the post-pass.
#pragma once

#include <cstdint>
#include <string_view>

namespace xq32 {

struct Compiler;

// Enters the predefined names and builds the dictionaries.
void initialiseSession(Compiler& c);
// A -d definition from the command line.
void defineCommandLineSymbol(Compiler& c, std::string_view name, int32_t value);
// Opens the source, runs the top-level loop, the post-pass and the writers.
void compileSession(Compiler& c);

} // namespace xq32
