/*
 * Tests the compiler's symbol table. It covers case-insensitive name order; scopes that keep both
 * a declaration-order list and a name-sorted tree; lookups through indexes; register variables
 * whose members live in their own tree; and the lookup of catalogue records by first letter and
 * binary search. It also covers reserved names, routine declarations that place pending address
 * fixups, predefined and command-line constants, colour expressions, and the end-of-scope checks
 * that report unused or undefined symbols. Most tests build one Compiler, capture its console
 * output in a string and match the report codes, positions and messages. Errors that stop
 * compilation are seen as a thrown FatalError.
 */
#include "symtab/symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/catalogue.h"
#include "builtins/editor_variables.h"
#include "codegen/fixups.h"
#include "decl/procedures.h"
#include "driver/session.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "source/files.h"
#include "source/lexer.h"
#include "symtab/predefined.h"
#include "test_support.h"

namespace xq32 {
namespace {

// The catalogue indexes alone, without the predefined names.
void buildIndexes(Compiler& c) {
    // Installs only the builtin and editor-variable indexes, so reserved-name checks work while
    // the global tree stays empty.
    c.syms.builtinIndex = builtinIndex();
    c.syms.variableIndex = editorVariableIndex();
}

// True when one line of `text` holds every one of `parts`.
bool hasLine(const std::string& text, std::initializer_list<std::string_view> parts) {
    // Splits on '\n'. A last line with no newline still runs to the end of the text, and an empty
    // text has no line, so the result is false.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        bool all = true;
        // Parts may appear in any order within the line, but all of them must be on the same line.
        for (std::string_view part : parts)
            all = all && line.find(part) != std::string_view::npos;
        if (all) return true;
        start = end + 1;
    }
    return false;
}

// A compiler whose console output is collected in `out`.
struct SymtabTest : ::testing::Test {
    Compiler c;
    std::string out;

    xq32::test::ScratchDir scratch; // files of this test only

    SymtabTest() {
        // Diagnostics go to out instead of the screen, so each test can search the text that was
        // reported.
        c.diag.console.capture = &out;
        c.diag.console.quiet = true;
    }

    // Opens `text` as the main source and reads its first token.
    void source(const std::string& text) {
        // Writes the text to a file in this test's scratch directory, opens it as the main source
        // and reads the first token, so the parser routines start on it.
        openSource(c.lex, nullptr, scratch.write("source.s", text));
        nextToken(c.lex);
    }

    Symbol* local(const char* name, int cls, int type, int flags, int line = 1, int column = 1) {
        // Declares in the local scope (false) in file 0 and returns the symbol, the first element
        // of declare's pair; the second tells whether the name already existed. The class, type
        // and usage flags are then set directly.
        Symbol* s = declare(c.syms, name, SourcePosition{0, line, column}, false).first;
        s->cls = cls;
        s->type = type;
        s->flags = flags;
        return s;
    }

    // Names of a tree in declaration order.
    static std::vector<std::string> declarationOrder(const SymbolTree& tree) {
        std::vector<std::string> names;
        // The first/next chain keeps declaration order, apart from the sorted tree.
        for (const Symbol* s = tree.first; s; s = s->next)
            names.push_back(s->name);
        return names;
    }
    // An in-order walk of the left/right links yields the tree's names in compareNames order.
    static void inOrder(const Symbol* s, std::vector<std::string>& names) {
        if (!s) return;
        inOrder(s->left, names);
        names.push_back(s->name);
        inOrder(s->right, names);
    }
};

// ---- Name order and trees -----------------------------------------------------

TEST(CompareNames, UpperCaseBytesUnsignedPrefixFirst) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"count", "COUNT", 0},
        {"abc", "ABD", -1},
        {"ab", "abc", -1},
        {"abc", "ab", 1},
        {"a_", "aZ", 1},
        {"a_", "az", 1},
        {"a1", "aA", -1},
        {"\xe0", "z", 1},
        {"", "a", -1},
        {"", "", 0},
        {"AddLine", "AddLine+", -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.a) + " vs " + k.b);
        int r = compareNames(k.a, k.b);
        // Reduces any result to -1, 0 or 1. Names compare as upper-case unsigned bytes, so '_'
        // (0x5F) sorts after 'Z' (0x5A), '1' sorts before 'A', a byte of 0xE0 sorts after 'Z', and
        // a prefix comes first.
        EXPECT_EQ((r > 0) - (r < 0), k.sign);
    }
}

TEST_F(SymtabTest, TreesKeepDeclarationOrderAndSortByName) {
    const std::vector<std::string> names = {"Mango",    "apple", "_hidden", "Zebra",     "a1",
                                            "APPLEPIE", "b",     "A_b",     "\xe9t\xe9", "ab"};
    // Each name is new, so declare's found flag must be false. The column only keeps the positions
    // apart.
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_FALSE(
            declare(c.syms, names[i], SourcePosition{0, 1, static_cast<int>(i)}, true).second);

    EXPECT_EQ(declarationOrder(c.syms.global), names);
    EXPECT_EQ(c.syms.global.last->name, names.back());

    std::vector<std::string> walked;
    inOrder(c.syms.global.root, walked);
    std::vector<std::string> sorted = names;
    // The expected tree order is the list sorted with the same comparison the tree uses.
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return compareNames(a, b) < 0; });
    EXPECT_EQ(walked, sorted);

    // Every name is found whatever its case; names that only share a first
    // character or a prefix are not confused.
    for (const std::string& name : names) {
        std::string upper = name;
        // Only ASCII letters change case, so the name holding bytes above 0x7F is looked up
        // exactly as declared.
        for (char& ch : upper)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
        const Symbol* s = findInTree(c.syms, c.syms.global, upper);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->name, name);
    }
    // Prefixes, extensions and the empty name must miss, even when they share first characters
    // with declared names.
    for (const char* missing : {"appl", "applepies", "a", "_", "zz", ""})
        EXPECT_EQ(findInTree(c.syms, c.syms.global, missing), nullptr) << missing;
}

// Lookups go through an index beside the tree: every name is found in any
// case however many were declared and in whatever order (sorted names make
// the tree a list), and the tree still gives them in name order.
TEST_F(SymtabTest, ManyNamesAreFoundInAnyCase) {
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i)
        names.push_back("Name" + std::to_string(1000 + i));
    // Since 1009 is prime, 997 * i % 1009 gives 300 distinct numbers in scrambled order (0, 997,
    // 985, ...). The 300 NameNNNN entries come in sorted order, which would make a plain tree a
    // list.
    for (int i = 0; i < 300; ++i)
        names.push_back("x" + std::to_string(997 * i % 1009));
    for (const std::string& name : names)
        EXPECT_FALSE(declare(c.syms, name, SourcePosition{0, 1, 1}, true).second) << name;
    for (const std::string& name : names) {
        std::string upper = name, lower = name;
        for (char& ch : upper)
            ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
        for (char& ch : lower)
            ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
        Symbol* s = findUserSymbol(c.syms, upper);
        ASSERT_NE(s, nullptr) << upper;
        EXPECT_EQ(s->name, name);
        EXPECT_EQ(findUserSymbol(c.syms, lower), s);
        // The fifth argument suppresses the duplicate report, so a repeated declaration in another
        // case returns found without throwing.
        EXPECT_TRUE(declare(c.syms, lower, SourcePosition{0, 2, 1}, true, true).second);
    }
    // Near misses around the declared range must not be found: one below, one digit longer, and
    // the bare prefix.
    EXPECT_EQ(findUserSymbol(c.syms, "Name999"), nullptr);
    EXPECT_EQ(findUserSymbol(c.syms, "Name10000"), nullptr);
    EXPECT_EQ(findUserSymbol(c.syms, "x"), nullptr);
    EXPECT_EQ(declarationOrder(c.syms.global), names);
    std::vector<std::string> walked;
    inOrder(c.syms.global.root, walked);
    EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end(), [](const auto& a, const auto& b) {
        return compareNames(a, b) < 0;
    }));
    EXPECT_EQ(walked.size(), names.size());
}

TEST_F(SymtabTest, DeclareFillsTheNewSymbol) {
    Symbol* s = declare(c.syms, "Total", SourcePosition{0, 12, 7}, true).first;
    // A new symbol starts with value -1 and no flags. global is 1 only when it was declared in the
    // global scope.
    EXPECT_EQ(s->value, -1);
    EXPECT_EQ(s->flags, 0);
    EXPECT_EQ(s->global, 1);
    EXPECT_EQ(s->declLine, 12);
    EXPECT_EQ(s->declColumn, 7);
    EXPECT_EQ(s->name, "Total");
    EXPECT_EQ(declare(c.syms, "total", SourcePosition{0, 1, 1}, false).first->global, 0);
}

TEST_F(SymtabTest, DuplicateInOneScopeReportsTheNewSpellingAtItsPosition) {
    declare(c.syms, "Count", SourcePosition{0, 2, 9}, true);
    // The same name in the other scope is no duplicate.
    EXPECT_FALSE(declare(c.syms, "COUNT", SourcePosition{0, 2, 20}, false).second);
    EXPECT_TRUE(out.empty()) << out;

    EXPECT_THROW(declare(c.syms, "count", SourcePosition{0, 3, 5}, true), FatalError);
    // The report names the new spelling and its position, not the first declaration.
    EXPECT_TRUE(hasLine(out, {"Error", "2327", "(3,5)", "duplicate identifier 'count'"})) << out;
}

TEST_F(SymtabTest, DuplicateReportCanBeSuppressed) {
    Symbol* first = declare(c.syms, "Count", SourcePosition{0, 2, 9}, true).first;
    // With the report suppressed, the original symbol comes back with its first spelling and line,
    // unchanged.
    auto [again, found] = declare(c.syms, "count", SourcePosition{0, 3, 5}, true, true);
    EXPECT_TRUE(found);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->name, "Count");
    EXPECT_EQ(again->declLine, 2);
    EXPECT_TRUE(out.empty()) << out;
}

TEST_F(SymtabTest, LocalHidesGlobalUntilTheLocalTreeIsCleared) {
    Symbol* global = declare(c.syms, "i", SourcePosition{0, 1, 1}, true).first;
    // The local declaration shadows the global one for lookups.
    Symbol* localI = declare(c.syms, "I", SourcePosition{0, 5, 1}, false).first;
    EXPECT_EQ(findUserSymbol(c.syms, "i"), localI);
    // Clearing the local tree empties its declaration list too, and lookups fall back to the
    // global scope.
    c.syms.local.clear();
    EXPECT_EQ(c.syms.local.first, nullptr);
    EXPECT_EQ(findUserSymbol(c.syms, "i"), global);
}

TEST_F(SymtabTest, LookupsMarkUsedOnlyWhileMarking) {
    Symbol* s = declare(c.syms, "x", SourcePosition{0, 1, 1}, true).first;
    // Lookups set SF_USED only while marking is on, so a lookup made with marking off leaves the
    // symbol looking unused.
    c.syms.marking = false;
    findUserSymbol(c.syms, "x");
    EXPECT_EQ(s->flags & SF_USED, 0);
    c.syms.marking = true;
    findUserSymbol(c.syms, "X");
    EXPECT_EQ(s->flags & SF_USED, SF_USED);
}

// ---- Register variables -------------------------------------------------------

struct RegisterTest : SymtabTest {
    Symbol* regs = nullptr;
    RegisterTest() {
        // A global data symbol of register type, filled with ten members in a fixed order.
        regs = declare(c.syms, "regs", SourcePosition{0, 1, 1}, true).first;
        regs->cls = SC_DATA;
        regs->type = T_REGISTER;
        for (const char* m : {"flags", "ax", "bx", "cx", "dx", "si", "di", "bp", "es", "ds"})
            declareMember(c.syms, *regs, m);
    }
};

TEST_F(RegisterTest, MembersBelongToTheirRegister) {
    ASSERT_TRUE(regs->members);
    EXPECT_EQ(
        declarationOrder(*regs->members),
        (std::vector<std::string>{"flags", "ax", "bx", "cx", "dx", "si", "di", "bp", "es", "ds"}));
    const Symbol* ax = findInTree(c.syms, *regs->members, "AX");
    ASSERT_NE(ax, nullptr);
    EXPECT_EQ(ax->parent, regs);
    EXPECT_EQ(ax->global, 1);
    EXPECT_EQ(ax->cls, SC_DATA);
    EXPECT_EQ(ax->type, T_INT);
    // Members are global int data with flags 0x1E, the value the use-check tests treat as silent
    // for data.
    EXPECT_EQ(ax->flags, 0x1E);
    // A member's qualified name joins its parent's name and its own with a full stop. A symbol
    // with no parent keeps its plain name.
    EXPECT_EQ(qualifiedName(*ax), "regs.ax");
    EXPECT_EQ(qualifiedName(*regs), "regs");
    // Members live in their own tree, not in the scope of the register.
    EXPECT_EQ(findUserSymbol(c.syms, "ax"), nullptr);
}

TEST_F(RegisterTest, MemberAccessFindsTheMember) {
    source("regs.ax");
    const Symbol* ax = findUserSymbolWithMember(c.syms, true);
    ASSERT_NE(ax, nullptr);
    EXPECT_EQ(qualifiedName(*ax), "regs.ax");
    // The lookup consumes the register name and the full stop but leaves the member token as the
    // current token.
    EXPECT_EQ(c.lex.token.text, "ax"); // left for the caller to consume
    // Reaching a member also sets the 0x12 bits on the register itself.
    EXPECT_EQ(regs->flags & 0x12, 0x12);
}

TEST_F(RegisterTest, UnknownMemberYieldsNone) {
    source("regs.zz");
    EXPECT_EQ(findUserSymbolWithMember(c.syms, true), nullptr);
    EXPECT_EQ(c.lex.token.text, "zz");
}

TEST_F(RegisterTest, WithoutMemberAccessTheNameIsTheRegister) {
    source("regs.ax");
    // Without member access only the register name is resolved, and the current token is still
    // that name.
    EXPECT_EQ(findUserSymbolWithMember(c.syms, false), regs);
    EXPECT_EQ(c.lex.token.text, "regs");
}

TEST_F(RegisterTest, MemberAccessRequiresAFullStop) {
    source("regs ax");
    // With member access required, a name not followed by '.' is a fatal error.
    EXPECT_THROW(findUserSymbolWithMember(c.syms, true), FatalError);
    EXPECT_NE(out.find("'.' expected"), std::string::npos) << out;
}

// ---- Catalogue search ----------------------------------------------------------

struct TestRecord {
    bool systemOnly;
    const char* name;
};

// The records must already be sorted by compareNames for the index to be built.
constexpr TestRecord kTestCatalogue[] = {
    {false, "AddLine"}, {false, "AddLine+"}, {false, "Alarm"},  {false, "BegFile"},
    {true, "BegLine"},  {false, "Exit"},     {false, "fClose"}, {false, "FFName"},
    {false, "fOpen"},   {true, "SetInt"},    {false, "SetStr"}, {false, "Zoom"},
};

// Built at compile time, like the catalogues' own indexes.
constexpr CatalogueIndexTables kTestIndex = buildCatalogueIndex(kTestCatalogue);
// The index is built and checked at compile time. first[26] holds the record count, here 12.
static_assert(kTestIndex.sorted && kTestIndex.first[26] == 12);

TEST(CatalogueIndex, FirstLetterEntriesAndLowerCaseCopies) {
    CatalogueIndex index = kTestIndex.view();
    // first[k] is the position of the first record whose name starts with letter k.
    EXPECT_EQ(index.first[0], 0); // a
    EXPECT_EQ(index.first[1], 3); // b
    // Letters with no records take the start of the next letter, so c and d both point at 5, like
    // e, and give an empty span.
    EXPECT_EQ(index.first[2], 5); // c: empty, like d
    EXPECT_EQ(index.first[4], 5); // e
    EXPECT_EQ(index.first[5], 6); // f
    EXPECT_EQ(index.first['s' - 'a'], 9);
    EXPECT_EQ(index.first['z' - 'a'], 11);
    EXPECT_EQ(index.first[26], 12);
    // lowerNames holds lower-case copies, used for the case-insensitive binary search.
    EXPECT_STREQ(index.lowerNames[1].data(), "addline+");
    EXPECT_STREQ(index.lowerNames[7].data(), "ffname");
}

TEST(CatalogueIndex, BinarySearchWithinTheLetter) {
    CatalogueIndex index = kTestIndex.view();
    struct Case {
        const char* name;
        bool systemMode;
        int position; // -1: not found
    };
    const Case cases[] = {
        {"addline", false, 0},
        {"ADDLINE", false, 0},
        {"AddLine", false, 0},
        {"addline+", false, 1},
        {"alarm", false, 2},
        {"FCLOSE", false, 6},
        {"ffname", false, 7},
        {"fopen", false, 8},
        {"setstr", false, 10},
        {"zoom", false, 11},
        {"begline", true, 4},
        {"setint", true, 9},
        // System-only records are hidden outside system mode.
        {"begline", false, -1},
        {"SetInt", false, -1},
        // Never found: prefixes, unknown names, names not starting with a letter.
        {"add", true, -1},
        {"addlines", true, -1},
        {"cursor", true, -1},
        {"_addline", true, -1},
        {"1addline", true, -1},
        {"", true, -1},
        {"+", true, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The search only looks within the span of the name's first letter, so names that don't
        // start with a letter are never found.
        const TestRecord* r = findInCatalogue(index, std::span<const TestRecord>(kTestCatalogue),
                                              k.name, k.systemMode);
        if (k.position < 0)
            EXPECT_EQ(r, nullptr);
        else
            EXPECT_EQ(r, &kTestCatalogue[k.position]);
    }
}

TEST_F(SymtabTest, EveryCatalogueRecordIsFoundByItsName) {
    buildIndexes(c);
    // In system mode every record must be found by its own name and by its lower-case spelling.
    c.files.systemMode = 1;
    for (const BuiltinCommand& command : builtinCatalogue()) {
        EXPECT_EQ(findBuiltin(c.syms, command.name), &command) << command.name;
        std::string lower = command.name;
        for (char& ch : lower)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
        EXPECT_EQ(findBuiltin(c.syms, lower), &command) << lower;
        // One character more or less names another record or none.
        for (std::string other : {std::string(command.name) + "e", lower.substr(1),
                                  lower.substr(0, lower.size() - 1)}) {
            const BuiltinCommand* found = findBuiltin(c.syms, other);
            EXPECT_TRUE(found == nullptr || compareNames(found->name, other) == 0) << other;
        }
    }
    for (const EditorVariable& variable : editorVariables())
        EXPECT_EQ(findEditorVariable(c.syms, variable.name), &variable) << variable.name;
    // Outside system mode a record is found only when it is not system-only.
    c.files.systemMode = 0;
    for (const BuiltinCommand& command : builtinCatalogue())
        EXPECT_EQ(findBuiltin(c.syms, command.name) != nullptr, !command.systemOnly)
            << command.name;
}

// ---- Reserved words -----------------------------------------------------------

TEST_F(SymtabTest, BuiltinNameIsReserved) {
    buildIndexes(c);
    c.files.systemMode = 0;
    // A builtin's name cannot be declared, even in the local scope. Report 2342 is given at the
    // declaration's position.
    EXPECT_THROW(declare(c.syms, "message", SourcePosition{0, 4, 9}, false), FatalError);
    EXPECT_TRUE(hasLine(out, {"2342", "(4,9)", "Reserved keyword 'message'"})) << out;
}

TEST_F(SymtabTest, SystemOnlyBuiltinNameIsFreeOutsideSystemMode) {
    buildIndexes(c);
    c.files.systemMode = 0;
    // SetInt is system-only, so outside system mode it is an ordinary free name.
    EXPECT_FALSE(declare(c.syms, "SetInt", SourcePosition{0, 1, 1}, true).second);
    EXPECT_TRUE(out.empty()) << out;
    c.files.systemMode = 1;
    // In system mode SetStr, which is not system-only, is still reserved.
    EXPECT_THROW(declare(c.syms, "SetStr", SourcePosition{0, 1, 1}, true), FatalError);
}

TEST_F(SymtabTest, KeywordCannotBeDeclared) {
    source("proc");
    // Language keywords are rejected the same way as builtins.
    EXPECT_THROW(declareCurrentIdentifier(c.syms, false), FatalError);
    EXPECT_NE(out.find("Reserved keyword 'proc'"), std::string::npos) << out;
}

TEST_F(SymtabTest, DeclareCurrentIdentifierUsesTheTokenPosition) {
    // Lines and columns count from 1, so "Width" after a newline and three spaces is at (2,4).
    source("\n   Width");
    Symbol* s = declareCurrentIdentifier(c.syms, false);
    EXPECT_EQ(s->name, "Width");
    EXPECT_EQ(s->declLine, 2);
    EXPECT_EQ(s->declColumn, 4);
    EXPECT_EQ(s->global, 0);
    EXPECT_EQ(c.lex.token.text, "Width"); // the caller reads on
}

// ---- Routines -------------------------------------------------------------------

TEST_F(SymtabTest, NewRoutineTakesClassTypeAndPublicFlag) {
    source("Go Menu1 next");
    c.syms.publicDeclaration = true;
    // publicDeclaration makes the new routine SF_PUBLIC. Each call consumes one identifier token,
    // so two calls leave the lexer on "next".
    auto [go, found] = declareOrFindRoutine(c, T_INT, SC_PROC);
    EXPECT_FALSE(found);
    EXPECT_EQ(go->cls, SC_PROC);
    EXPECT_EQ(go->type, T_INT);
    EXPECT_EQ(go->flags, SF_PUBLIC);
    EXPECT_EQ(go->global, 1);
    c.syms.publicDeclaration = false;
    Symbol* menu = declareOrFindRoutine(c, T_INT, SC_MENU).first;
    EXPECT_EQ(menu->flags, 0);
    EXPECT_EQ(c.lex.token.text, "next");
}

TEST_F(SymtabTest, DefinitionPlacesPendingReferences) {
    enterPredefinedSymbols(c.syms);
    Symbol* mainProc = c.syms.specialRoutines[0];
    // The special routine Main starts with a pending address fixup. Its value holds the index that
    // addFixup returned, as for a routine called before it was defined.
    int pending = addFixup(c.code, c.code.addresses, -1, 10, kAddressKind);
    mainProc->value = pending;
    c.code.length = 0x40;
    // Outside any block, naming the routine defines it at the current code length 0x40.
    c.code.block.kind = BlockKind::None;
    source("\n  main");
    auto [s, found] = declareOrFindRoutine(c, T_NONE, SC_PROC);
    EXPECT_TRUE(found);
    EXPECT_EQ(s, mainProc);
    EXPECT_TRUE(out.empty()) << out;
    // Defining the routine places the pending reference at 0x40. It also moves the declaration
    // position to the definition, while the stored spelling "Main" is kept.
    EXPECT_EQ(c.code.addresses.records.back().destination, 0x40);
    EXPECT_EQ(s->declLine, 2);
    EXPECT_EQ(s->declColumn, 3);
    EXPECT_EQ(s->name, "Main");
}

TEST_F(SymtabTest, ForwardAndKeyDefinitionsLeavePendingReferences) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        Compiler d;
        d.diag.console.capture = &out;
        d.diag.console.quiet = true;
        Symbol* k = declare(d.syms, "Keys", SourcePosition{0, 1, 1}, true).first;
        k->cls = SC_KEYDEF;
        int pending = addFixup(d.code, d.code.addresses, -1, 10, kAddressKind);
        k->value = pending;
        d.code.length = 0x40;
        d.lex.token.kind = TK_IDENT;
        d.lex.token.text = "keys";
        d.lex.token.line = 9;
        // Two cases that must not place the fixup: a forward declaration of an already defined
        // routine, and naming the routine inside a KeyDef block.
        if (variant == 0) {
            // A forward declaration may follow the definition.
            d.syms.forwardDeclaration = true;
            k->flags = SF_DEFINED_ROUTINE;
        } else {
            d.code.block.kind = BlockKind::KeyDef;
        }
        declareOrFindRoutine(d, T_NONE, SC_KEYDEF);
        EXPECT_TRUE(out.empty()) << out;
        // The fixup keeps its destination and the declaration line is not moved.
        EXPECT_EQ(d.code.addresses.records.back().destination, pending);
        EXPECT_EQ(k->declLine, 1);
    }
}

TEST_F(SymtabTest, RedeclarationWithAnotherResultTypeIsAnError) {
    enterPredefinedSymbols(c.syms);
    source("Main");
    auto [s, found] = declareOrFindRoutine(c, T_INT, SC_PROC);
    EXPECT_TRUE(found);
    // A different result type is an error (2217) but not fatal: compilation goes on, one error is
    // counted and the first type stays.
    EXPECT_TRUE(hasLine(out, {"Error", "2217", "(1,1)", "Error in redeclaration of 'Main'"}))
        << out;
    EXPECT_EQ(c.diag.errors, 1);
    EXPECT_EQ(s->type, T_NONE); // the first declaration stands
}

TEST_F(SymtabTest, SecondDefinitionIsADuplicate) {
    source("Draw draw");
    Symbol* s = declareOrFindRoutine(c, T_NONE, SC_PROC).first;
    // Once marked as defined, a second definition under any case spelling is a fatal duplicate.
    s->flags |= SF_DEFINED_ROUTINE;
    EXPECT_THROW(declareOrFindRoutine(c, T_NONE, SC_PROC), FatalError);
    EXPECT_NE(out.find("duplicate identifier 'draw'"), std::string::npos) << out;
}

// ---- Predefined symbols and -d definitions ---------------------------------------

TEST_F(SymtabTest, PredefinedConstantValues) {
    enterPredefinedSymbols(c.syms);
    struct Case {
        const char* name;
        int type;
        int32_t value;
    };
    const Case cases[] = {
        {"MaxInt", T_INT, 2147483647},
        {"minint", T_INT, -2147483647 - 1},
        {"EDITOR_VERSION", T_INT, 0x4500},
        {"INTERNAL_VERSION", T_INT, 12401},
        {"MaxLineLen", T_INT, 32000},
        {"_UI_MACRO_", T_INT, 0},
        {"true", T_BOOL, 1},
        {"Off", T_BOOL, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const Symbol* s = findUserSymbol(c.syms, k.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->cls, SC_DATA);
        EXPECT_EQ(s->type, k.type);
        EXPECT_EQ(s->intValue, k.value);
        // Predefined constants get flags 0x1F, which the use-check tests treat as silent, and
        // position (0,0,0).
        EXPECT_EQ(s->flags, 0x1F);
        EXPECT_EQ(s->declFile, 0);
        EXPECT_EQ(s->declLine, 0);
        EXPECT_EQ(s->declColumn, 0);
    }
    // setUiMacro keeps a pointer to _UI_MACRO_ in uiMacro and sets its value.
    setUiMacro(c.syms, 1);
    EXPECT_EQ(c.syms.uiMacro, findUserSymbol(c.syms, "_UI_MACRO_"));
    EXPECT_EQ(c.syms.uiMacro->intValue, 1);
}

TEST_F(SymtabTest, PredefinedSymbolsInTableOrder) {
    enterPredefinedSymbols(c.syms);
    std::vector<std::string> expected;
    for (const PredefinedConstant& k : kPredefinedConstants)
        expected.push_back(k.name);
    for (const SpecialRoutine& r : kSpecialRoutines)
        expected.push_back(r.name);
    // Predefined constants are entered first, in table order, followed by the special routines.
    EXPECT_EQ(declarationOrder(c.syms.global), expected);

    for (size_t i = 0; i < kSpecialRoutines.size(); ++i) {
        const Symbol* s = c.syms.specialRoutines[i];
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->name, kSpecialRoutines[i].name);
        EXPECT_EQ(s->cls, kSpecialRoutines[i].symbolClass);
        EXPECT_EQ(s->type, kSpecialRoutines[i].type);
        // Special routines start with flags 0x01, no code address (-1) and no parameters. The
        // fourth is a menu.
        EXPECT_EQ(s->flags, 0x01);
        EXPECT_EQ(s->value, -1);
        EXPECT_FALSE(s->hasParams);
    }
    EXPECT_EQ(c.syms.specialRoutines[3]->cls, SC_MENU);
}

TEST_F(SymtabTest, EntryPointsListTheSpecialRoutines) {
    enterPredefinedSymbols(c.syms);
    // entryPoints gives the four special routines' values, with -1 for each one that has no code.
    EXPECT_EQ(entryPoints(c.syms, kListOther), (std::array<int32_t, 4>{-1, -1, -1, -1}));
    c.syms.specialRoutines[0]->value = 0x10;
    c.syms.specialRoutines[3]->value = 0x200;
    EXPECT_EQ(entryPoints(c.syms, kListUserInterface),
              (std::array<int32_t, 4>{0x10, -1, -1, 0x200}));
    // With these values set, both listing kinds give the same array.
    EXPECT_EQ(entryPoints(c.syms, kListOther), (std::array<int32_t, 4>{0x10, -1, -1, 0x200}));
}

TEST_F(SymtabTest, CommandLineDefinitionIsAnIntegerConstant) {
    enterPredefinedSymbols(c.syms);
    buildIndexes(c);
    defineCommandLineSymbol(c.syms, "DEBUG_LEVEL", 3);
    const Symbol* s = findUserSymbol(c.syms, "debug_level");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->cls, SC_DATA);
    EXPECT_EQ(s->type, T_INT);
    EXPECT_EQ(s->flags, 0x1F);
    EXPECT_EQ(s->intValue, 3);
    EXPECT_EQ(s->global, 1);
    // A -d definition has no source position, so file, line and column are all -1. It is declared
    // globally and goes to the end of the global list.
    EXPECT_EQ(s->declFile, -1);
    EXPECT_EQ(s->declLine, -1);
    EXPECT_EQ(s->declColumn, -1);
    EXPECT_EQ(c.syms.global.last, s);
}

TEST_F(SymtabTest, CommandLineDefinitionOfAPredefinedNameIsADuplicate) {
    enterPredefinedSymbols(c.syms);
    buildIndexes(c);
    // Clashing with a predefined constant is a fatal duplicate, reported at (-1,-1). The
    // predefined value stays.
    EXPECT_THROW(defineCommandLineSymbol(c.syms, "maxint", 5), FatalError);
    EXPECT_TRUE(hasLine(out, {"(-1,-1)", "duplicate identifier 'maxint'"})) << out;
    EXPECT_EQ(findUserSymbol(c.syms, "MaxInt")->intValue, 2147483647);
}

TEST_F(SymtabTest, CommandLineDefinitionOfABuiltinIsReserved) {
    buildIndexes(c);
    c.files.systemMode = 0;
    // Builtin names are reserved for -d definitions just as for declarations.
    EXPECT_THROW(defineCommandLineSymbol(c.syms, "AddLine", 1), FatalError);
    EXPECT_NE(out.find("Reserved keyword 'AddLine'"), std::string::npos) << out;
}

// ---- Colour expressions ----------------------------------------------------------

TEST_F(SymtabTest, ColourExpressions) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // The expected values read as background << 4 | foreground. bright adds 0x08, and blink or
    // intense sets 0x80: blue (1) behind bright white gives 0x1F, and blink with yellow (6) on red
    // (4) gives 0xC6.
    const Case cases[] = {
        {"color(white)", 7},
        {"color(black)", 0},
        {"COLOR ( Bright White On Blue )", 0x1F},
        {"color(bright white on blue)", 0x1F},
        {"color(blink yellow on red)", 0xC6},
        {"color(blink intense bright black)", 0x88},
        {"color(intense magenta on cyan)", 0xB5},
        {"color(green on white)", 0x72},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Compiler d;
        d.diag.console.capture = &out;
        d.diag.console.quiet = true;
        openSource(d.lex, nullptr, scratch.write("colour.s", std::string(k.text) + " after"));
        // The expression is parsed from the colour keyword through the closing parenthesis and
        // leaves the next token current.
        ASSERT_EQ(nextToken(d.lex), TK_COLOR);
        EXPECT_EQ(colourExpression(d), k.value);
        EXPECT_EQ(d.lex.token.text, "after");
    }
    EXPECT_TRUE(out.empty()) << out;
}

TEST_F(SymtabTest, ColourWordsOutOfOrderAreUndefined) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Words must come in order: blink or intense, then bright, then a colour, then optionally on
    // and a colour. A word out of place is reported as an undefined symbol.
    const Case cases[] = {
        {"color(on blue)", "Undefined symbol 'on' encountered"},
        {"color(bright blink red)", "Undefined symbol 'blink' encountered"},
        {"color(red on pink)", "Undefined symbol 'pink' encountered"},
        {"color(brown)", "Undefined symbol 'brown' encountered"},
        {"color white", "'(' expected"},
        {"color(white", "')' expected"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        Compiler d;
        std::string text;
        d.diag.console.capture = &text;
        d.diag.console.quiet = true;
        openSource(d.lex, nullptr, scratch.write("colour.s", k.text));
        nextToken(d.lex);
        EXPECT_THROW(colourExpression(d), FatalError);
        EXPECT_NE(text.find(k.message), std::string::npos) << text;
    }
}

// ---- Use checks --------------------------------------------------------------------

TEST_F(SymtabTest, UseChecksByUsageBits) {
    struct Case {
        int cls;
        int flags;
        const char* code; // nullptr: nothing reported
        const char* expected;
    };
    // Usage flags decide the report. Data with 0 is never used, 0x1C is assigned but never used,
    // and 0x02 is not defined. 0x1E, 0x1F and 0x01 are silent for data; 0x01 and 0x5A are silent
    // for routines.
    const Case cases[] = {
        {SC_DATA, 0, "Note    0001", "'x' declared but never used"},
        {SC_DATA, 0x1C, "Note    0002", "'x' is assigned a value but never used"},
        {SC_DATA, 0x02, "Error   2224", "'x' declared but not defined"},
        {SC_DATA, 0x1E, nullptr, nullptr},
        {SC_DATA, 0x1F, nullptr, nullptr},
        {SC_DATA, 0x01, nullptr, nullptr},
        {SC_PROC, 0x18, "Note    0001", "'x' declared but never used"},
        {SC_PROC, 0x02, "Error   2224", "'x' declared but not defined"},
        {SC_PROC, 0x01, nullptr, nullptr},
        {SC_PROC, 0x5A, nullptr, nullptr},
        {SC_LABEL, 0x1C, "Note    0001", "'x' declared but never used"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "class " << k.cls << " flags " << k.flags);
        Compiler d;
        std::string text;
        d.diag.console.capture = &text;
        d.diag.console.quiet = true;
        Symbol* s = declare(d.syms, "x", SourcePosition{0, 7, 3}, false).first;
        s->cls = k.cls;
        s->type = T_INT;
        s->flags = k.flags;
        // Checking the local scope (false) always releases the local tree, whether or not anything
        // was reported.
        checkScope(d.syms, false);
        if (k.code)
            EXPECT_TRUE(hasLine(text, {k.code, "(7,3)", k.expected})) << text;
        else
            EXPECT_TRUE(text.empty()) << text;
        EXPECT_EQ(d.syms.local.first, nullptr);
        EXPECT_EQ(d.syms.local.root, nullptr);
    }
}

TEST_F(SymtabTest, LocalCheckWalksDeclarationOrderAndReleasesTheTree) {
    local("b", SC_DATA, T_INT, 0, 4, 1);
    local("a", SC_DATA, T_INT, 0x1C, 5, 1);
    local("c", SC_DATA, T_INT, 0x1E, 6, 1);
    checkScope(c.syms, false);
    size_t b = out.find("'b' declared but never used");
    size_t a = out.find("'a' is assigned a value but never used");
    ASSERT_NE(b, std::string::npos) << out;
    ASSERT_NE(a, std::string::npos) << out;
    // Reports follow declaration order, not name order, so b comes before a.
    EXPECT_LT(b, a);
    EXPECT_EQ(out.find("'c'"), std::string::npos) << out;
    EXPECT_EQ(c.syms.local.first, nullptr);
    EXPECT_EQ(c.syms.local.last, nullptr);
    // The local tree gives up the symbols it owned, so the names can no longer be found.
    EXPECT_TRUE(c.syms.local.owned.empty());
    EXPECT_EQ(findUserSymbol(c.syms, "b"), nullptr);
}

TEST_F(SymtabTest, RegisterMembersFollowTheirRegister) {
    // A register that was used and defined is silent, and so are its members with their default
    // 0x1E flags.
    Symbol* regs = local("regs", SC_DATA, T_REGISTER, SF_USED | SF_DEFINED, 2, 5);
    for (const char* m : {"flags", "ax", "bx"})
        declareMember(c.syms, *regs, m);
    local("later", SC_DATA, T_INT, 0, 9, 1);
    checkScope(c.syms, false);
    // A register used through its members and the members themselves are silent.
    EXPECT_EQ(out.find("regs"), std::string::npos) << out;

    out.clear();
    regs = local("regs", SC_DATA, T_REGISTER, 0, 2, 5);
    for (const char* m : {"flags", "ax"})
        declareMember(c.syms, *regs, m);
    findInTree(c.syms, *regs->members, "ax")->flags = 0; // never touched, to see the member walk
    local("later", SC_DATA, T_INT, 0, 9, 1);
    checkScope(c.syms, false);
    size_t reg = out.find("'regs' declared but never used");
    size_t member = out.find("'regs.ax' declared but never used");
    // An unused member is reported under its qualified name at (0,0). This report comes after its
    // register's and before later locals, so the member walk happens right after its register.
    EXPECT_TRUE(hasLine(out, {"(0,0)", "'regs.ax'"})) << out;
    size_t later = out.find("'later' declared but never used");
    ASSERT_NE(reg, std::string::npos) << out;
    ASSERT_NE(member, std::string::npos) << out;
    ASSERT_NE(later, std::string::npos) << out;
    EXPECT_LT(reg, member);
    EXPECT_LT(member, later);
    // Members keeping the default flags stay silent even when the register is reported.
    EXPECT_EQ(out.find("regs.flags"), std::string::npos) << out;
}

TEST_F(SymtabTest, SwitchedOffNotesAreNeitherShownNorCounted) {
    local("quiet1", SC_DATA, T_INT, 0);
    local("quiet2", SC_DATA, T_INT, 0x1C);
    local("broken", SC_DATA, T_INT, 0x02);
    // Switch 0 turns off the "declared but never used" note. Switched-off notes are neither
    // printed nor counted, so only the other two reports count.
    c.diag.switches[0] = false; // DeclaredButNeverUsed
    checkScope(c.syms, false);
    EXPECT_EQ(out.find("quiet1"), std::string::npos) << out;
    EXPECT_NE(out.find("'quiet2' is assigned a value but never used"), std::string::npos) << out;
    EXPECT_NE(out.find("'broken' declared but not defined"), std::string::npos) << out;
    EXPECT_EQ(c.diag.reported, 2);
    EXPECT_EQ(c.diag.errors, 1);
}

TEST_F(SymtabTest, FinalCheckKeepsTheGlobalTree) {
    enterPredefinedSymbols(c.syms);
    Symbol* g = declare(c.syms, "Counter", SourcePosition{0, 3, 9}, true).first;
    g->cls = SC_DATA;
    g->type = T_INT;
    g->flags = 0x1C;
    Symbol* f = declare(c.syms, "Later", SourcePosition{0, 4, 9}, true).first;
    f->cls = SC_PROC;
    f->flags = SF_USED; // forward, called, never defined
    Symbol* title = declare(c.syms, "Title", SourcePosition{0, 5, 9}, true).first;
    title->cls = SC_DATA;
    title->type = T_STRING;
    title->flags = 0x1F;
    title->text = "kept";
    // The final check (true) covers the global scope but keeps the tree, so globals can still be
    // looked up afterwards.
    checkScope(c.syms, true);
    // Predefined constants and the undefined special routines are exempt.
    EXPECT_EQ(out.find("MaxInt"), std::string::npos) << out;
    EXPECT_EQ(out.find("Main"), std::string::npos) << out;
    EXPECT_TRUE(hasLine(out, {"(3,9)", "'Counter' is assigned a value but never used"})) << out;
    // A routine that was called but never defined is an error, the only one counted here.
    EXPECT_TRUE(hasLine(out, {"(4,9)", "'Later' declared but not defined"})) << out;
    EXPECT_EQ(out.find("Title"), std::string::npos) << out;
    EXPECT_EQ(c.diag.errors, 1);
    EXPECT_EQ(findInTree(c.syms, c.syms.global, "Counter"), g);
    // A global string constant keeps its text through the final check.
    EXPECT_EQ(title->text, "kept"); // only local constants give up their text
}

} // namespace
} // namespace xq32
