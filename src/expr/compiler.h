// The state of one compilation. One object, owned by the driver and passed
// by reference to the parsers of every construct; nothing else holds mutable
// state.
//
// The lower layers keep their own parts of it and are handed only those:
// the diagnostics, the file table and the lexer, the symbol table, the code
// buffer with its fixups and block. This header sits where the parsers
// begin: everything above the code generator includes it, nothing below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "builtins/settings_record.h"
#include "codegen/code_buffer.h"
#include "codegen/listing.h"
#include "diag/diagnostics.h"
#include "source/files.h"
#include "source/lexer.h"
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

// Raw text lines ("$" lines): the first is kept as the macro's leading text,
// later ones as records of a 16-bit length and the text.
struct DollarText {
    bool seenFirst = false;
    std::string first; // at most 256 characters
    std::vector<std::string> later;
};

// The procedure being compiled.
struct ProcedureState {
    Symbol* current = nullptr;
    int bodies = 0;          // bodies compiled so far
    int headerTokenKind = 0; // token kind current at the prologue
};

// Expression state that lives in the compile state.
struct ExpressionState {
    bool comparisonSeen = false;
    bool argumentList = false; // compiling the arguments of a call
    int nesting = 0;           // operands and statement lists open one inside the other
};

// A named part of the image: a key definition's table in the key area.
struct NamedOffset {
    std::string name;
    int offset = 0;
};

// A key of a key set and what it runs: a one-byte built-in command (0-143),
// 254 for the first key of two-key sequences, or 256 + the code position of
// a body (the key's own, or the procedure its body called).
struct KeyNode {
    uint16_t key = 0;
    int32_t value = 0;
    int bodyLength = 0;          // of the key's own body; 0 for a command or a procedure
    std::vector<KeyNode> second; // the second keys of its two-key sequences
};

// A key name to be shown in a compiled menu, once all keys are known: the
// menu's own entry, then one per item that has a command.
struct MenuKeyEntry {
    bool menu = false;              // the menu's entry, not an item's
    int width = 0;                  // the item's width
    int position = 0;               // the menu's position, or the item's key-name word
    const Symbol* keyDef = nullptr; // the key definition searched; none: the global keys
    int32_t command = 0;            // the item's command reference
    int commandSize = 0;            // the size of its code (0 when it has none of its own)
};

// What the constructs of a user interface leave for the image besides code:
// the key area, the settings of `config` blocks and the offsets that the
// configuration area names.
struct InterfaceState {
    std::vector<uint8_t> keyArea; // section 0, laid out after the compile pass
    // The key definitions that have a table, in declaration order, with the
    // table's offset in the key area (the C output splits the area there).
    std::vector<NamedOffset> keyDefTables;
    bool configCompiled = false; // a `config` block was compiled
    SettingsRecord settings;
    uint32_t keyAssignments = 0xFFFFFFFF; // code offset of the help `KeyAssignments`
    uint32_t promptKeys = 0xFFFFFFFF;     // key-area offset of the key definition `PromptKeys`
    // The key sets: [0] the global key assignments, then one per `keydef`
    // (the symbol's keyList); assignments go into the current one.
    std::vector<std::vector<KeyNode>> keySets = std::vector<std::vector<KeyNode>>(1);
    int currentKeySet = 0;
    std::vector<MenuKeyEntry> menuKeyEntries;
};

struct Compiler {
    Options opt;
    // File-name slots (at most 254 characters each).
    std::string sourceName, macroName, mapName, editorName, headerName;
    // The text after the letter of every -d option, for batch children.
    std::vector<std::string> forwardedDefinitions;
    std::string programPath; // how this program was started
    bool sourceOpened = false;
    bool macroFileOpened = false; // a macro file was opened for writing in this run
    int conditionalDepth = 0;     // open conditional sections, across include files
    int mapSlot = -1;             // the open map file, or -1

    // A compilation of a document in memory (driver/document.h): no file
    // is created, and the bytes of the macro file of a clean compilation go
    // to `image` (when set) instead.
    bool inMemory = false;
    std::vector<uint8_t>* image = nullptr;

    Diagnostics diag;
    FileTable files{diag};
    Lexer lex{diag, files};
    SymbolTable syms{diag, lex};
    CodeBuffer code{diag};
    MapListing map;
    ExpressionState expr;
    ProcedureState proc;
    DollarText dollar;
    InterfaceState ui;

    Compiler() = default;
    Compiler(const Compiler&) = delete;
    Compiler& operator=(const Compiler&) = delete;
};

// Gives a piece of compile state a value for as long as the guard lives and
// the value it had back at its end, also when a fatal report ends the run.
template <class T> class ScopedValue {
  public:
    ScopedValue(T& state, T value) : state_(state), saved_(state) { state = value; }
    explicit ScopedValue(T& state) : state_(state), saved_(state) {}
    ~ScopedValue() { state_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

  private:
    T& state_;
    T saved_;
};

// The kind of construct being compiled (set by the block scopes of codegen).
inline BlockKind blockKind(const Compiler& c) {
    return c.code.block.kind;
}

// Constants are global at top level and in key definitions, else local.
inline bool constantsAreGlobal(const Compiler& c) {
    return blockKind(c) == BlockKind::None || blockKind(c) == BlockKind::KeyDef;
}

// A debugger line record for the statement at the current token.
inline void recordLine(Compiler& c) {
    addLineRecord(c.code, c.files.debug.current, c.lex.token.line);
}

} // namespace xq32
