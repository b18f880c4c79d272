// Symbols and scopes: the case-insensitive trees of declared names, the
// declaration rules, and the lookups of user symbols and catalogue records.
#include "symtab/symbols.h"

#include "builtins/catalogue.h"
#include "codegen/fixups.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "install/editor_variables.h"
#include "source/lexer.h"

namespace xq32 {

namespace {

// Case mapping of the single-byte "C" code page.
constexpr unsigned char upper(unsigned char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<unsigned char>(ch - 'a' + 'A') : ch;
}
constexpr unsigned char lower(unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
}

unsigned char firstByte(std::string_view name) {
    return name.empty() ? 0 : static_cast<unsigned char>(name.front());
}

// Order of a name against a tree node. The first characters are compared
// cheaply (each OR 0x20) before the full comparison: when they differ the
// names cannot be equal, and their upper-case forms give the direction.
int compareWithNode(std::string_view name, const Symbol& node) {
    unsigned char a = firstByte(name);
    unsigned char b = firstByte(node.name);
    if ((a | 0x20) != (b | 0x20)) return upper(a) < upper(b) ? -1 : 1;
    return compareNames(name, node.name);
}

// The walk shared by declarations and lookups: the link where `name` hangs,
// which holds the equal symbol when there is one.
Symbol** findLink(SymbolTree& tree, std::string_view name) {
    Symbol** link = &tree.root;
    while (*link) {
        int order = compareWithNode(name, **link);
        if (order == 0) break;
        link = order < 0 ? &(*link)->left : &(*link)->right;
    }
    return link;
}

// Inserts a new symbol (value -1, flags 0) or finds the existing one.
std::pair<Symbol*, bool> insert(Compiler& c, SymbolTree& tree, std::string_view name, int file,
                                int line, int column, bool global) {
    Symbol** link = findLink(tree, name);
    if (*link) return {*link, true};
    auto owned = std::make_unique<Symbol>();
    Symbol* s = owned.get();
    s->global = global ? 1 : 0;
    s->fileNumber = c.files.current->fileNumber;
    s->declFile = file;
    s->declLine = line;
    s->declColumn = column;
    s->name = std::string(name);
    tree.owned.push_back(std::move(owned));
    if (tree.last)
        tree.last->next = s;
    else
        tree.first = s;
    tree.last = s;
    *link = s;
    return {s, false};
}

// The reserved-word test on the current token: only an identifier may be
// declared.
void requireIdentifierToken(Compiler& c) {
    const Token& t = c.lex.token;
    if (t.kind != TK_IDENT)
        report(c, format("Reserved keyword '%s'", {t.text}), t.column, t.line, t.file, 342);
}

} // namespace

int compareNames(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = upper(static_cast<unsigned char>(a[i]));
        unsigned char y = upper(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// ---- Catalogue indexes ------------------------------------------------------

std::array<char, 32> lowerCaseCopy(std::string_view name) {
    std::array<char, 32> copy{};
    size_t n = std::min(name.size(), copy.size() - 1);
    for (size_t i = 0; i < n; ++i)
        copy[i] = static_cast<char>(lower(static_cast<unsigned char>(name[i])));
    return copy;
}

int searchCatalogue(const CatalogueIndex& index, std::string_view name) {
    unsigned char first = firstByte(name);
    if (first == '_') return -1;
    unsigned char letter = lower(first);
    if (letter < 'a' || letter > 'z') return -1;
    size_t entry = static_cast<size_t>(letter - 'a');
    int low = index.first[entry];
    int high = index.first[entry + 1] - 1;
    while (low <= high) {
        int middle = (low + high) / 2;
        const std::array<char, 32>& copy = index.lowerNames[static_cast<size_t>(middle)];
        int order;
        if ((static_cast<unsigned char>(copy[0]) | 0x20) != (first | 0x20))
            order = upper(static_cast<unsigned char>(copy[0])) < upper(first) ? -1 : 1;
        else
            order = compareNames(std::string_view(copy.data()), name);
        if (order == 0) return middle;
        if (order > 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return -1;
}

void buildCatalogueIndexes(Compiler& c) {
    c.syms.builtinIndex = buildCatalogueIndex(builtinCatalogue());
    c.syms.variableIndex = buildCatalogueIndex(editorVariables());
}

const BuiltinCommand* findBuiltin(const Compiler& c, std::string_view name) {
    return findInCatalogue(c.syms.builtinIndex, builtinCatalogue(), name, c.systemMode != 0);
}

const EditorVariable* findEditorVariable(const Compiler& c, std::string_view name) {
    return findInCatalogue(c.syms.variableIndex, editorVariables(), name, c.systemMode != 0);
}

// ---- Declarations -----------------------------------------------------------

std::pair<Symbol*, bool> declare(Compiler& c, std::string_view name, int file, int line, int column,
                                 bool global, bool noDuplicateReport) {
    if (findBuiltin(c, name))
        report(c, format("Reserved keyword '%s'", {name}), column, line, file, 342);
    SymbolTree& tree = global ? c.syms.global : c.syms.local;
    auto result = insert(c, tree, name, file, line, column, global);
    if (result.second && !noDuplicateReport)
        report(c, format("duplicate identifier '%fs'", {name}), column, line, file, 327);
    return result;
}

Symbol* declareCurrentIdentifier(Compiler& c, bool global) {
    requireIdentifierToken(c);
    const Token& t = c.lex.token;
    return declare(c, t.text, t.file, t.line, t.column, global).first;
}

std::pair<Symbol*, bool> declareOrFindRoutine(Compiler& c, int type, int cls) {
    requireIdentifierToken(c);
    const Token& t = c.lex.token;
    auto [s, found] = declare(c, t.text, t.file, t.line, t.column, true, true);
    if (found) {
        if (s->cls != cls || s->type != type)
            report(c, format("Error in redeclaration of '%s'", {t.text}), t.column, t.line, t.file,
                   217);
        if (!c.syms.forwardDeclaration) {
            if ((s->flags & SF_DEFINED_ROUTINE) != 0)
                report(c, format("duplicate identifier '%fs'", {t.text}), t.column, t.line, t.file,
                       327);
            // Menus and key definitions place their own address once their
            // code or table is laid out.
            if (c.declarationKind != DK_KEYDEF && c.declarationKind != DK_MENU) {
                placeTarget(c.addresses, c.code.length, s->value);
                s->declFile = t.file;
                s->declLine = t.line;
                s->declColumn = t.column;
            }
        }
    } else {
        s->cls = cls;
        s->type = type;
        s->flags = c.syms.publicDeclaration ? SF_PUBLIC : 0;
    }
    nextToken(c);
    return {s, found};
}

Symbol* declareMember(Compiler& c, Symbol& reg, std::string_view name) {
    if (!reg.members) reg.members = std::make_unique<SymbolTree>();
    Symbol* s = insert(c, *reg.members, name, 0, 0, 0, reg.global != 0).first;
    s->cls = SC_DATA;
    s->type = T_INT;
    s->flags = SF_USED | SF_ASSIGNED;
    s->parent = &reg;
    return s;
}

// ---- Lookups ----------------------------------------------------------------

Symbol* findInTree(Compiler& c, SymbolTree& tree, std::string_view name) {
    Symbol* s = *findLink(tree, name);
    if (s && c.syms.marking) s->flags |= SF_USED;
    return s;
}

Symbol* findUserSymbol(Compiler& c, std::string_view name) {
    if (Symbol* s = findInTree(c, c.syms.local, name)) return s;
    return findInTree(c, c.syms.global, name);
}

Symbol* findUserSymbolWithMember(Compiler& c, bool memberAccess) {
    Symbol* s = findUserSymbol(c, c.lex.token.text);
    if (!s || s->type != T_REGISTER || !memberAccess) return s;
    s->flags |= SF_USED | SF_DEFINED;
    if (nextToken(c) != TK_DOT) fatalHere(c, "'.' expected", 336);
    nextToken(c);
    if (!s->members) return nullptr;
    return findInTree(c, *s->members, c.lex.token.text);
}

int matchWord(Compiler& c, const char* const* words) {
    const std::string& text = c.lex.token.text;
    int found = -1;
    for (int i = 0; words[i] && found < 0; ++i)
        if (compareNames(text, words[i]) == 0) found = i;
    if (found < 0) reportHere(c, format("Undefined symbol '%s' encountered", {text}), 335);
    nextToken(c);
    return found < 0 ? 0 : found;
}

std::string qualifiedName(const Symbol& s) {
    if (!s.parent) return s.name;
    return qualifiedName(*s.parent) + "." + s.name;
}

} // namespace xq32
