// Declared names: symbols, their scopes, and lookup.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diag/diagnostics.h"
#include "source/lexer.h"
#include "symtab/predefined.h"

namespace xq32 {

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

// One parameter of a parameter list: the parameter kind (a type code) and the
// pass mode that decides what the caller emits after the argument's value.
// User procedures and the built-in signatures carry the same entries.
struct ParamEntry {
    int32_t kind;
    int32_t mode;
    friend constexpr bool operator==(const ParamEntry&, const ParamEntry&) = default;
};

// Parameter kinds that are not plain type codes: the definitions a built-in
// command takes by address, and the forms only built-in signatures use.
enum ParameterKind : int {
    PK_INTEGER = T_INT,
    PK_CHARACTER = T_CHAR,
    PK_STRING = T_STRING,
    PK_STRING_VALUE = T_STRPARAM,
    PK_PROCEDURE = T_PROCREF,
    PK_REGISTER = T_REGISTER,
    PK_VARIABLE = TB_BYREF,
    PK_INTEGER_VARIABLE = T_VARINT,
    PK_STRING_VARIABLE = T_VARSTR,
    PK_KEYDEF = 0x3000,
    PK_KEYDEF_PARAM = T_KEYDEFPARAM,
    PK_CMDMAP = 0x4000,
    PK_CMDMAP_PARAM = T_CMDMAPPARAM,
    PK_MENU = 0x5000,
    PK_MENU_OR_INTEGER_VARIABLE = 0x5C12,
    PK_DATADEF = 0x6000,
    PK_DATADEF_PARAM = T_DATADEFPARAM,
    PK_HELPDEF = 0x7000,
    PK_HELPDEF_PARAM = T_HELPDEFPARAM,
};

// Pass modes: what the caller emits after an argument's value. The mode
// word may carry the two bits below.
enum PassMode : int {
    PM_ACCUMULATOR = 1,
    PM_CHARACTER = 2,         // PUSHCHR
    PM_WORD = 3,              // PUSHINT
    PM_LONG = 4,              // PUSHARG
    PM_STRING_VALUE = 5,      // PUSHSTR
    PM_STRING_COPY = 6,       // a 255-character temporary (PUSHTMPSTR)
    PM_PUSH = 7,              // integer parameters of user procedures
    PM_PUSH_2 = 8,            // PUSH
    PM_TYPED_REFERENCE = 10,  // the reference and the type of what it refers to
    PM_TEXT_POINTER = 11,     // the address of the text behind the length
    PM_STRING_REFERENCE = 12, // reference and maximum length
    PM_TEXT_POINTER_REFERENCE = 13,
    PM_PUSH_3 = 14,           // var integer parameters of user procedures
    PM_PUSH_4 = 15,           // string parameters of user procedures
    PM_PUSHED_REFERENCE = 16, // var string parameters: reference and maximum length, pushed
};
// An argument that may be left empty (it passes -1), and the form that
// passes the value in a temporary of the length in the low bits.
inline constexpr int kModeOmittable = 0x8000;
inline constexpr int kModeTemporary = 0x4000;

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
    std::string name;      // as written at the first declaration
    uint32_t nameHash = 0; // hashText(name) without regard to case, for the lookup index
};

// One scope: a binary search tree keyed without regard to case, which gives
// the names in order, plus the list of its symbols in order of declaration.
// Beside them an index serves the lookups, which run for every identifier:
// an open-addressing hash table of the symbols by name without regard to
// case, of a power-of-two size at least twice the number of symbols (the
// tree alone, unbalanced, grows as deep as it is long when names are
// declared in order).
struct SymbolTree {
    Symbol* root = nullptr;
    Symbol* first = nullptr;
    Symbol* last = nullptr;
    std::vector<std::unique_ptr<Symbol>> owned;
    std::vector<Symbol*> index; // empty, or with at least one free slot
    void clear() {
        root = first = last = nullptr;
        owned.clear();
        index.clear();
    }
};

// First-letter index over a catalogue of records sorted by name without
// regard to case: entry i of `first` is the position of the first record
// whose name begins with letter 'a' + i; entry 26 is the end. The index
// keeps a lower-case copy of every name and whether the record exists only
// in system mode, so it serves without the records themselves. This is a
// view of the tables that buildCatalogueIndex makes while the compiler is
// built (see CatalogueIndexTables).
//
// A lookup runs for every call of a command and every declaration (the
// reserved-word test), so beside the copies there is a hash table of them:
// `slots` (a power of two, at least twice the records) holds position + 1
// of each record, or 0, at catalogueHash(name) and the slots after it; the
// records' names differ without regard to case, so the record it finds is
// the one the binary search of the sorted letter section finds.
struct CatalogueIndex {
    std::array<uint16_t, 27> first{};
    std::span<const std::array<char, 32>> lowerNames;
    std::span<const bool> systemOnly;
    std::span<const uint32_t> hashes; // catalogueHash of each record's name
    std::span<const uint16_t> slots;
};

// The hash of a catalogue name: h = 5381, then h = h * 33 + b for the
// lower-case form of every byte b, modulo 2^32.
constexpr uint32_t catalogueHash(std::string_view name) {
    uint32_t h = 5381;
    for (char c : name) {
        const unsigned char b = static_cast<unsigned char>(c);
        h = h * 33 + (b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b - 'A' + 'a') : b);
    }
    return h;
}

constexpr size_t catalogueSlots(size_t records) {
    size_t n = 16;
    while (n < 2 * records)
        n *= 2;
    return n;
}

// The tables behind a CatalogueIndex of N records.
template <size_t N> struct CatalogueIndexTables {
    std::array<uint16_t, 27> first{};
    std::array<std::array<char, 32>, N> lowerNames{};
    std::array<bool, N> systemOnly{};
    std::array<uint32_t, N> hashes{};
    std::array<uint16_t, catalogueSlots(N)> slots{};
    // The checks the lookup relies on: names in ascending order (upper-case
    // bytes compared unsigned, a prefix first), each beginning with a letter,
    // no two equal without regard to case.
    bool sorted = true;

    constexpr CatalogueIndex view() const {
        return {first, lowerNames, systemOnly, hashes, slots};
    }
};

// The variable records of the debugger information (option -v), kept when
// each scope ends, and the totals counted while declaring.
struct DebugVariableRecord {
    int file = 0; // source file number
    int32_t address = 0;
    int type = 0;
    int size = 0;
    std::string name; // qualified, at most 64 characters
    int owner = 0;    // procedure number, 0 global, -1 the closing record
};

struct DebugVariables {
    bool enabled = false; // option -v
    int localCount = 0;   // locals and parameters counted during declaration
    int globalCount = 0;  // globals counted during declaration
    std::vector<DebugVariableRecord> records;
};

inline constexpr size_t kDebugNameLimit = 64;

// The symbol part of the compile state. Declarations read their names from
// the current token.
struct SymbolTable {
    SymbolTable(Diagnostics& d, Lexer& l) : diag(d), lex(l) {}
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

    Diagnostics& diag;
    Lexer& lex;
    SymbolTree global;
    SymbolTree local;
    bool marking = true;            // lookups mark symbols used
    bool publicDeclaration = false; // a public or protected header is being read
    bool forwardDeclaration = false;
    bool routineDeclaration = false; // inside a binary or dll block
    CatalogueIndex builtinIndex;
    CatalogueIndex variableIndex;
    std::array<Symbol*, kSpecialRoutines.size()> specialRoutines{}; // in the table's order
    Symbol* uiMacro = nullptr;                                      // the predefined _UI_MACRO_
    // Running counter of debugger entries: the number that the procedure
    // being compiled records, and the owner of its local-variable records.
    // Procedure numbers start at 1; 0 owns the global variables.
    int debugIndex = 1;
    DebugVariables debug;

    bool systemMode() const { return lex.files.systemMode != 0; }
};

// Name order: bytes mapped to upper case, compared unsigned; a prefix sorts first.
int compareNames(std::string_view a, std::string_view b);

// Lower-case copy of a catalogue name ("C" locale), cut to fit a 32-byte slot.
constexpr std::array<char, 32> lowerCaseCopy(std::string_view name) {
    std::array<char, 32> copy{};
    size_t n = std::min(name.size(), copy.size() - 1);
    for (size_t i = 0; i < n; ++i)
        copy[i] =
            name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
    return copy;
}

// Builds the first-letter index of a catalogue whose records are sorted by
// name without regard to case and whose names all begin with a letter. The
// catalogues are constant, so their indexes are built with the compiler
// (constexpr) rather than at every start.
template <class Record, size_t N>
constexpr CatalogueIndexTables<N> buildCatalogueIndex(const Record (&records)[N]) {
    CatalogueIndexTables<N> index;
    size_t position = 0;
    for (size_t letter = 0; letter < 26; ++letter) {
        index.first[letter] = static_cast<uint16_t>(position);
        while (position < N) {
            std::array<char, 32> copy = lowerCaseCopy(records[position].name);
            if (copy[0] != static_cast<char>('a' + letter)) break;
            index.lowerNames[position] = copy;
            index.systemOnly[position] = records[position].systemOnly;
            ++position;
        }
    }
    index.first[26] = static_cast<uint16_t>(position);
    if (position != N) index.sorted = false;
    const size_t mask = index.slots.size() - 1;
    for (size_t i = 0; i < N; ++i) {
        const std::string_view name(index.lowerNames[i].data());
        if (i > 0) {
            // Lower-case copies of names that begin with letters sort as the
            // names do, except where a byte lies between 'Z' and 'a'.
            const std::string_view before(index.lowerNames[i - 1].data());
            for (char c : name)
                if (c > 'Z' && c < 'a') index.sorted = false;
            if (!(before < name)) index.sorted = false;
        }
        index.hashes[i] = catalogueHash(name);
        size_t slot = index.hashes[i] & mask;
        while (index.slots[slot] != 0)
            slot = (slot + 1) & mask;
        index.slots[slot] = static_cast<uint16_t>(i + 1);
    }
    return index;
}

// The position of the record of an indexed catalogue named `name`, or -1
// (the record that a binary search of the letter's section finds). Names that begin with "_" or any other
// non-letter are never found. With `systemMode` false a system-only record
// is not found either.
int searchCatalogue(const CatalogueIndex& index, std::string_view name, bool systemMode);

// The record named `name`, or nullptr.
template <class Record>
const Record* findInCatalogue(const CatalogueIndex& index, std::span<const Record> records,
                              std::string_view name, bool systemMode) {
    int position = searchCatalogue(index, name, systemMode);
    if (position < 0 || static_cast<size_t>(position) >= records.size()) return nullptr;
    return &records[static_cast<size_t>(position)];
}

// The predefined constants, then the special routines, into the global tree.
void enterPredefinedSymbols(SymbolTable& syms);
// A -d definition: a global integer constant like the predefined ones,
// declared at no source position (file -1).
Symbol* defineCommandLineSymbol(SymbolTable& syms, std::string_view name, int32_t value);
// The value of the predefined _UI_MACRO_ (1 when the compilation writes the
// user interface).
void setUiMacro(SymbolTable& syms, int32_t value);
// The four entry-point slots of one list (kListUserInterface or kListOther):
// the value of each special routine that belongs to the list, -1 otherwise.
std::array<int32_t, 4> entryPoints(const SymbolTable& syms, uint8_t list);

// Use checks at the end of a scope: final = true for the global tree at the
// end of the compilation, false for the local tree, which is then released.
void checkScope(SymbolTable& syms, bool final);
// A debugger variable record owned by procedure `owner` (0 for the global
// scope); none while a forward declaration or a binary or dll block is read.
// The closing record (owner -1) ends the records that the writer walks.
void recordDebugVariable(SymbolTable& syms, const Symbol& variable, int owner);
void endDebugVariables(SymbolTable& syms);
// Counts a declared variable or a procedure's parameters into the debugger
// totals (option -v).
void countDebugVariable(SymbolTable& syms, bool global);
void countDebugParameters(SymbolTable& syms, int count);

// Declares `name` in the global or local tree. Returns the symbol and whether
// it existed already (then it is the existing one).
std::pair<Symbol*, bool> declare(SymbolTable& syms, std::string_view name, const SourcePosition& at,
                                 bool global, bool noDuplicateReport = false);
Symbol* declareCurrentIdentifier(SymbolTable& syms, bool global);
// A constant named by the current token (an integer, used, assigned), in
// the global or local tree.
Symbol* declareConstantName(SymbolTable& syms, bool global);

// Procedures, menus and definitions that may be declared forward: declares
// the name of the current token or finds its earlier declaration, and reads
// the next token. `placeHere` is true when the caller defines the routine
// at the current code position now: its pending references are then to be
// placed there (key definitions and menus place theirs once laid out).
struct RoutineName {
    Symbol* symbol;
    bool existed;
    bool placeHere;
};
RoutineName declareRoutineName(SymbolTable& syms, int type, int cls);
// Declares a member of a register variable.
Symbol* declareMember(SymbolTable& syms, Symbol& reg, std::string_view name);

Symbol* findInTree(SymbolTable& syms, SymbolTree& tree, std::string_view name);
Symbol* findUserSymbol(SymbolTable& syms, std::string_view name);
Symbol* findUserSymbolWithMember(SymbolTable& syms, bool memberAccess);
// Matches the current token against a null-terminated word list; consumes it.
int matchWord(SymbolTable& syms, const char* const* words);
std::string qualifiedName(const Symbol& s);

// Lookups that do not mark what they find as used, for as long as the guard
// lives (tests such as `defined` and `sizeof`, and the statement compiler's
// look at a name before it knows what the statement is).
class UnmarkedLookups {
  public:
    explicit UnmarkedLookups(SymbolTable& syms) : syms_(syms), saved_(syms.marking) {
        syms.marking = false;
    }
    ~UnmarkedLookups() { syms_.marking = saved_; }
    UnmarkedLookups(const UnmarkedLookups&) = delete;
    UnmarkedLookups& operator=(const UnmarkedLookups&) = delete;

  private:
    SymbolTable& syms_;
    bool saved_;
};

} // namespace xq32
