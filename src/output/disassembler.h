// The readable form of a compiled macro file (the xqdis program). The
// layout of the text is described at the top of disassembler.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace xq32 {

// What lies at a code offset instead of instructions. The macro file does
// not record where definitions lie in the code, so xqdis is told.
enum class CodeItem : uint8_t {
    HelpDefinition, // header, title, packed lines
    DataDefinition, // packed lines (nothing for a definition without lines)
    DllDescriptor,  // a dll block's library and routines
    PackedText,     // packed lines alone (the key-assignments help text)
};
struct CodeHint {
    CodeItem item;
    size_t offset; // in the code section
};

// Prints `file` into `out`, decoding the code at each hint's offset as that
// item. Returns the exit status: 0 for a complete file, 1 for a file that is
// not a macro file (then `error` says why and `out` stays empty) or that is
// truncated or damaged (then `out` ends with a line starting "truncated" or
// "corrupt"). Never reads outside `file`.
int disassemble(const std::vector<uint8_t>& file, std::string& out, std::string& error,
                const std::vector<CodeHint>& hints = {});

} // namespace xq32
