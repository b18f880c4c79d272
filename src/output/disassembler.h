// The readable form of a compiled macro file (the xqdis program). The
// layout of the text is described at the top of disassembler.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace xq32 {

// Prints `file` into `out`. Returns the exit status: 0 for a complete file,
// 1 for a file that is not a macro file (then `error` says why and `out`
// stays empty) or that is truncated or damaged (then `out` ends with a line
// starting "truncated" or "corrupt"). Never reads outside `file`.
int disassemble(const std::vector<uint8_t>& file, std::string& out, std::string& error);

} // namespace xq32
