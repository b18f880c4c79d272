// The compiler driver: command line, the compile session and shutdown.
#pragma once

#include <string>
#include <vector>

namespace xq32 {

struct Compiler;

// Runs one invocation of the compiler with the given arguments (without the
// program name) and returns the exit status: 0 clean or notes only,
// 1 warnings, 2 errors.
int runCompiler(Compiler& c, const std::string& programPath, const std::vector<std::string>& args);

// What the command line asks for. Options come first (entering -d
// definitions as they are met), then the source and the macro name.
enum class Outcome { Prompt, Compile, Batch, Syntax };
Outcome parseCommandLine(Compiler& c, const std::vector<std::string>& args);

// Closes every file (deleting partial outputs) and removes a stale macro
// file after errors. Runs at most once.
void shutdown(Compiler& c);

} // namespace xq32
