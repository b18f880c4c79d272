// One compile session: start-up, the top-level loop and the post-pass.
#pragma once

namespace xq32 {

struct Compiler;

// Enters the predefined names and builds the dictionaries.
void initialiseSession(Compiler& c);
// Opens the source, runs the top-level loop, the post-pass and the writers.
void compileSession(Compiler& c);

} // namespace xq32
