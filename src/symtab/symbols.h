// Declared names: symbols, their scopes, and lookup.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "builtins/catalogue.h"

namespace xq32 {

struct Compiler;
struct EditorVariable;

// Symbol classes.
enum SymbolClass : int {
    SC_LABEL = 1,
    SC_PROC = 2,
    SC_KEYDEF = 5,
    SC_CMDMAP = 6,
    SC_MENU = 7,
    SC_HELPDEF = 8,
    SC_DATADEF = 9,
    SC_DATA = 10,
};

// Type codes and their bits.
enum TypeCode : int {
    T_NONE = 0,
    T_BOOL = 0x11,
    T_INT = 0x12,
    T_CHAR = 0x24,
    T_STRING = 0x28,
    T_PROCREF = 0x42,
    T_REGISTER = 0x100,
    T_STRPARAM = 0x428,
    T_VARINT = 0xC12,
    T_VARSTR = 0xC28,
    T_INTARRAY = 0xE12,
    T_KEYDEFPARAM = 0x3400,
    T_CMDMAPPARAM = 0x4400,
    T_DATADEFPARAM = 0x6400,
    T_HELPDEFPARAM = 0x7400,
    TB_INTEGER = 0x10,
    TB_STRING = 0x20,
    TB_PROC = 0x40,
    TB_RECORD = 0x100,
    TB_ARRAY = 0x200,
    TB_PARAM = 0x400,
    TB_BYREF = 0x800,
};

// Symbol flags.
enum SymbolFlag : int {
    SF_CONST = 0x01, // constant or compiler-made: exempt from the use checks
    SF_USED = 0x02,
    SF_ASSIGNED = 0x1C, // the assigned mark (0x04 | 0x08 | 0x10)
    SF_INIT = 0x08,     // initialised; for routines: code exists
    SF_DEFINED = 0x10,  // assigned; for routines: defined
    SF_DEFINED_ROUTINE = 0x18,
    SF_PROTECTED = 0x20,
    SF_PUBLIC = 0x40,
    SF_ROUTINE = 0x80,
    SF_NOT_PASCAL = 0x100,
};

struct SymbolTree;

struct Symbol {
    Symbol* left = nullptr;  // names that sort lower
    Symbol* right = nullptr; // names that sort higher
    Symbol* next = nullptr;  // next symbol of the scope, in order of declaration
    int cls = 0;
    int type = 0;
    int global = 0;
    int flags = 0;
    int fileNumber = 0;
    int debugIndex = 0;
    int codeEnd = 0;
    int32_t value = -1; // storage or code address, or the pending forward identifier
    int binaryStart = 0;
    int size = 0;
    int32_t count = 0;
    // The data field, by kind of symbol:
    int32_t intValue = 0;                // integer constant
    std::string text;                    // string constant
    bool hasParams = false;              // procedure: parameter list present
    std::vector<ParamEntry> params;      // procedure parameter list
    std::unique_ptr<SymbolTree> members; // register variable
    int keyList = -1;                    // key definition: its key list
    Symbol* parent = nullptr;            // register member: its register variable
    int declFile = 0, declLine = 0, declColumn = 0;
    std::string name; // as written at the first declaration
};

// One scope: a binary search tree keyed without regard to case, plus the
// list of its symbols in order of declaration.
struct SymbolTree {
    Symbol* root = nullptr;
    Symbol* first = nullptr;
    Symbol* last = nullptr;
    std::vector<std::unique_ptr<Symbol>> owned;
    void clear() {
        root = first = last = nullptr;
        owned.clear();
    }
};

// First-letter index over a sorted catalogue: entry i is the position of the
// first record whose name begins with letter 'a' + i; entry 26 is the end.
struct CatalogueIndex {
    std::array<uint16_t, 27> first{};
    std::vector<std::array<char, 32>> lowerNames;
};

struct SymbolTable {
    SymbolTree global;
    SymbolTree local;
    bool marking = true;            // lookups mark symbols used
    bool publicDeclaration = false; // a public or protected header is being read
    bool forwardDeclaration = false;
    bool routineDeclaration = false; // inside a binary or dll block
    CatalogueIndex builtinIndex;
    CatalogueIndex variableIndex;
    std::array<Symbol*, 4> specialRoutines{}; // Main, WhenLoaded, WhenPurged, MainMenu
    Symbol* uiMacro = nullptr;                // the predefined _UI_MACRO_
    // Running counter of debugger entries: the number that the procedure
    // being compiled records, and the owner of its local-variable records.
    // Procedure numbers start at 1; 0 owns the global variables.
    int debugIndex = 1;
};

// Name order: bytes mapped to upper case, compared unsigned; a prefix sorts first.
int compareNames(std::string_view a, std::string_view b);

// Lower-case copy of a catalogue name, cut to fit a 32-byte slot.
std::array<char, 32> lowerCaseCopy(std::string_view name);

// Builds the first-letter index of a catalogue whose records are sorted by
// name without regard to case and whose names all begin with a letter.
template <class Record> CatalogueIndex buildCatalogueIndex(std::span<const Record> records) {
    CatalogueIndex index;
    index.lowerNames.resize(records.size());
    size_t position = 0;
    for (int letter = 0; letter < 26; ++letter) {
        index.first[static_cast<size_t>(letter)] = static_cast<uint16_t>(position);
        while (position < records.size()) {
            std::array<char, 32> copy = lowerCaseCopy(records[position].name);
            if (copy[0] != 'a' + letter) break;
            index.lowerNames[position] = copy;
            ++position;
        }
    }
    index.first[26] = static_cast<uint16_t>(position);
    return index;
}

// Binary search of the letter's section of an indexed catalogue: the position
// of the record named `name`, or -1. Names that begin with "_" or any other
// non-letter are never found.
int searchCatalogue(const CatalogueIndex& index, std::string_view name);

// The record named `name`, or nullptr; a system-only record is found only in
// system mode.
template <class Record>
const Record* findInCatalogue(const CatalogueIndex& index, std::span<const Record> records,
                              std::string_view name, bool systemMode) {
    int position = searchCatalogue(index, name);
    if (position < 0 || static_cast<size_t>(position) >= records.size()) return nullptr;
    const Record& record = records[static_cast<size_t>(position)];
    if (record.systemOnly && !systemMode) return nullptr;
    return &record;
}

void buildCatalogueIndexes(Compiler& c);

// The predefined constants, then the special routines, into the global tree.
void enterPredefinedSymbols(Compiler& c);
// The value of the predefined _UI_MACRO_ (1 when the compilation writes the
// user interface).
void setUiMacro(Compiler& c, int32_t value);
// `color(...)`: reads the tokens after `color` up to and including ")" and
// returns the attribute value.
int32_t colourExpression(Compiler& c);
// The four entry-point slots of one list (kListUserInterface or kListOther):
// the value of each special routine that belongs to the list, -1 otherwise.
std::array<int32_t, 4> entryPoints(const Compiler& c, uint8_t list);

// Use checks at the end of a scope: final = true for the global tree at the
// end of the compilation, false for the local tree, which is then released.
void checkScope(Compiler& c, bool final);

// Declares `name` in the global or local tree. Returns the symbol and whether
// it existed already (then it is the existing one).
std::pair<Symbol*, bool> declare(Compiler& c, std::string_view name, int file, int line, int column,
                                 bool global, bool noDuplicateReport = false);
Symbol* declareCurrentIdentifier(Compiler& c, bool global);
// Procedures, menus and definitions that may be declared forward; reads the
// next token. Returns the symbol and whether it existed.
std::pair<Symbol*, bool> declareOrFindRoutine(Compiler& c, int type, int cls);
// Declares a member of a register variable.
Symbol* declareMember(Compiler& c, Symbol& reg, std::string_view name);

Symbol* findInTree(Compiler& c, SymbolTree& tree, std::string_view name);
Symbol* findUserSymbol(Compiler& c, std::string_view name);
Symbol* findUserSymbolWithMember(Compiler& c, bool memberAccess);
const BuiltinCommand* findBuiltin(const Compiler& c, std::string_view name);
const EditorVariable* findEditorVariable(const Compiler& c, std::string_view name);
// Matches the current token against a null-terminated word list; consumes it.
int matchWord(Compiler& c, const char* const* words);
std::string qualifiedName(const Symbol& s);

} // namespace xq32
