// The compiled image: every part that the writers put into the macro file,
// the editor's interface block and settings, or C source, assembled once
// after the compile pass from the compile state.
//
// Writers take the image, never the compile state:
//   macroFileBytes(image)        the macro file (MacroHeader or ConfigArea form)
//   sections 0 to 2 and image.config   burn-in and the separate interface files
//   image.code, image.keyArea, image.publicRoutines, image.keyDefTables
//                                C source and header
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "expr/compiler.h"
#include "output/macro_file.h"

namespace xq32 {

struct Compiler;

struct CompiledImage {
    std::string sourceName;  // the main source, as opened
    std::string macroName;   // where the macro file goes
    bool configForm = false; // a `config` block was compiled: ConfigArea header
    // Headers: the entry table, the section table (the dollar entry is
    // filled by the macro-file form), and the configuration area with its
    // settings and the offsets of `KeyAssignments` and `PromptKeys`.
    MacroHeader header;
    ConfigArea config;
    std::string rawDollar;                 // the first "$" line (A bytes)
    std::vector<uint8_t> packedDollar;     // the later ones, packed (K bytes)
    std::vector<uint8_t> keyArea;          // section 0 as laid out
    std::vector<NamedOffset> keyDefTables; // the key definitions' tables in it
    std::vector<uint8_t> publicTable;      // section 1
    std::vector<uint8_t> code;             // section 2
    std::vector<uint8_t> debugBlock;       // option -v
    // C output: the header's name, and the public procedures and menus with
    // their code offsets, in declaration order (the source is macroName).
    std::string headerName;
    std::vector<NamedOffset> publicRoutines;
};

// The public table, built after the compile pass (fatal 315 when full):
// "++main++" when there is any code, then every public procedure of the
// global scope in name order. Under C output it holds only its head.
std::vector<uint8_t> buildPublicTable(Compiler& c);

// Assembles the image once the compile pass and the fixups are done; the
// public table is the one buildPublicTable gave.
CompiledImage buildImage(const Compiler& c, std::vector<uint8_t> publicTable);

// Every byte of the macro file.
std::vector<uint8_t> macroFileBytes(const CompiledImage& image);

} // namespace xq32
