// The state of one compilation. One object, owned by the driver and passed
// by reference to every subsystem; nothing else holds mutable state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "decl/procedures.h"
#include "diag/diagnostics.h"
#include "expr/expressions.h"
#include "expr/statements.h"
#include "output/macro_file.h"
#include "output/map_file.h"
#include "source/files.h"
#include "source/lexer.h"
#include "symtab/hash.h"
#include "symtab/symbols.h"

namespace xq32 {

struct Options {
    bool burnIn = false;         // -b (also set by -s)
    bool writeToDisk = false;    // -s
    bool noPrompt = false;       // -!
    bool mapFile = false;        // -m
    bool showSyntax = false;     // -?
    bool debugInfo = false;      // -v
    bool quiet = false;          // -q
    bool keepSystemMode = false; // -i
    bool cOutput = false;        // -a
    bool systemConfig = false;   // -c
    bool altConfig = false;      // -~
    bool x = false;              // -x: accepted, no effect
};

// Declaration kinds: what kind of construct is being compiled.
enum DeclarationKind : int {
    DK_NONE = 0,
    DK_DATA = 1,   // data or help definition
    DK_CONFIG = 2, // configuration block
    DK_PROC = 3,   // procedure
    DK_KEYDEF = 4, // key definition
    DK_MENU = 5,   // menu or menu bar
    DK_CMDMAP = 6, // command map
};

// Raw text lines ("$" lines): the first is kept as the macro's leading text,
// later ones as records of a 16-bit length and the text.
struct DollarText {
    bool seenFirst = false;
    std::string first; // at most 256 characters
    std::vector<std::string> later;
};

struct Compiler {
    Options opt;
    // File-name slots (at most 254 characters each).
    std::string sourceName, macroName, mapName, editorName, headerName;
    // The text after the letter of every -d option, for batch children.
    std::vector<std::string> forwardedDefinitions;
    std::string programPath; // how this program was started
    int systemMode = 1;
    bool shutdownStarted = false;
    bool sourceOpened = false;
    bool macroFileOpened = false; // a macro file was opened for writing in this run
    int declarationKind = DK_NONE;
    bool valueContext = false; // compiling an assigned or returned value: no jump peepholes
    int conditionalDepth = 0;  // open conditional sections, across include files

    Console console;
    Diagnostics diag;
    FileTable files;
    Lexer lex;
    HashTable keywords;
    SymbolTable syms;
    CodeBuffer code;
    FixupTable jumps;     // jumps of the current procedure or code block
    FixupTable addresses; // references resolved after the whole source
    ExpressionState expr;
    LoopContext loop;
    ProcedureState proc;
    bool argumentList = false; // compiling the arguments of a call
    DollarText dollar;
    MapState map;
    OutputState output; // public table, headers, key area, debugger records

    Compiler();
    Compiler(const Compiler&) = delete;
    Compiler& operator=(const Compiler&) = delete;
};

} // namespace xq32
