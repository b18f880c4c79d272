// Symbols and scopes: the case-insensitive trees of declared names, the
// declaration rules, and the lookups of user symbols and catalogue records.
#include "symtab/symbols.h"

#include "diag/format.h"
#include "platform/case.h"
#include "source/hash.h"

namespace xq32 {

namespace {

unsigned char firstByte(std::string_view name) {
    return name.empty() ? 0 : static_cast<unsigned char>(name.front());
}

// Order of a name against a tree node. The first characters are compared
// cheaply (each OR 0x20) before the full comparison: when they differ the
// names cannot be equal, and their upper-case forms give the direction.
int compareWithNode(std::string_view name, const Symbol& node) {
    unsigned char a = firstByte(name);
    unsigned char b = firstByte(node.name);
    if ((a | 0x20) != (b | 0x20)) return upperCase(a) < upperCase(b) ? -1 : 1;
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

// Equal without regard to case (the name order's equality).
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (kUpperCase[static_cast<unsigned char>(a[i])] !=
            kUpperCase[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

// The hash of a name in the lookup index (hashWithoutCase). The name is
// usually the identifier the lexer has just read and hashed while reading
// it: the same view is the same text.
uint32_t nameHash(const SymbolTable& syms, std::string_view name) {
    const std::string_view word = syms.lex.hashedWord;
    if (!word.empty() && name.data() == word.data() && name.size() == word.size())
        return syms.lex.hashedWordHash;
    return hashWithoutCase(name);
}

// The symbol of the tree named `name` (hash: nameHash), or nullptr.
Symbol* lookup(const SymbolTree& tree, std::string_view name, uint32_t hash) {
    if (tree.index.empty()) return nullptr;
    const size_t mask = tree.index.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Symbol* s = tree.index[i];
        if (!s) return nullptr;
        if (s->nameHash == hash && sameName(s->name, name)) return s;
    }
}

void addToIndex(std::vector<Symbol*>& index, Symbol* s) {
    const size_t mask = index.size() - 1;
    size_t i = s->nameHash & mask;
    while (index[i])
        i = (i + 1) & mask;
    index[i] = s;
}

// Keeps the index at most half full.
void indexSymbol(SymbolTree& tree, Symbol* s) {
    if (2 * tree.owned.size() > tree.index.size()) {
        std::vector<Symbol*> larger(tree.index.empty() ? 16 : 2 * tree.index.size());
        for (Symbol* t : tree.index)
            if (t) addToIndex(larger, t);
        tree.index.swap(larger);
    }
    addToIndex(tree.index, s);
}

// Inserts a new symbol (value -1, flags 0) or finds the existing one.
std::pair<Symbol*, bool> insert(SymbolTable& syms, SymbolTree& tree, std::string_view name,
                                const SourcePosition& at, bool global) {
    const uint32_t hash = nameHash(syms, name);
    if (Symbol* existing = lookup(tree, name, hash)) return {existing, true};
    Symbol** link = findLink(tree, name);
    auto owned = std::make_unique<Symbol>();
    Symbol* s = owned.get();
    s->nameHash = hash;
    s->global = global ? 1 : 0;
    s->fileNumber = syms.lex.files.current->fileNumber;
    s->declFile = at.file;
    s->declLine = at.line;
    s->declColumn = at.column;
    s->name = std::string(name);
    tree.owned.push_back(std::move(owned));
    indexSymbol(tree, s);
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
void requireIdentifierToken(SymbolTable& syms) {
    const Token& t = syms.lex.token;
    if (t.kind != TK_IDENT) reportAt(syms.diag, t, format("Reserved keyword '%s'", {t.text}), 342);
}

} // namespace

int compareNames(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = upperCase(static_cast<unsigned char>(a[i]));
        unsigned char y = upperCase(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// ---- Catalogue indexes ------------------------------------------------------

int searchCatalogue(const CatalogueIndex& index, std::string_view name, bool systemMode) {
    unsigned char first = firstByte(name);
    if (first == '_') return -1;
    unsigned char letter = lowerCase(first);
    if (letter < 'a' || letter > 'z' || index.slots.empty()) return -1;
    const uint32_t hash = catalogueHash(name);
    const size_t mask = index.slots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int entry = index.slots[slot];
        if (entry == 0) return -1;
        const size_t position = static_cast<size_t>(entry - 1);
        if (index.hashes[position] != hash) continue;
        const char* copy = index.lowerNames[position].data();
        size_t i = 0;
        while (i < name.size() && copy[i] != 0 && copy[i] == static_cast<char>(lowerCase(name[i])))
            ++i;
        if (i == name.size() && copy[i] == 0)
            return index.systemOnly[position] && !systemMode ? -1 : static_cast<int>(position);
    }
}

// ---- Declarations -----------------------------------------------------------

std::pair<Symbol*, bool> declare(SymbolTable& syms, std::string_view name, const SourcePosition& at,
                                 bool global, bool noDuplicateReport) {
    if (searchCatalogue(syms.builtinIndex, name, syms.systemMode()) >= 0)
        reportAt(syms.diag, at, format("Reserved keyword '%s'", {name}), 342);
    SymbolTree& tree = global ? syms.global : syms.local;
    auto result = insert(syms, tree, name, at, global);
    if (result.second && !noDuplicateReport)
        reportAt(syms.diag, at, format("duplicate identifier '%fs'", {name}), 327);
    return result;
}

Symbol* declareCurrentIdentifier(SymbolTable& syms, bool global) {
    requireIdentifierToken(syms);
    const Token& t = syms.lex.token;
    return declare(syms, t.text, t, global).first;
}

Symbol* declareConstantName(SymbolTable& syms, bool global) {
    Symbol* s = declareCurrentIdentifier(syms, global);
    s->cls = SC_DATA;
    s->type = T_INT;
    s->flags = SF_CONST | SF_USED | SF_ASSIGNED;
    return s;
}

RoutineName declareRoutineName(SymbolTable& syms, int type, int cls) {
    requireIdentifierToken(syms);
    const Token& t = syms.lex.token;
    auto [s, found] = declare(syms, t.text, t, true, true);
    bool placeHere = false;
    if (found) {
        if (s->cls != cls || s->type != type)
            reportAt(syms.diag, t, format("Error in redeclaration of '%s'", {t.text}), 217);
        if (!syms.forwardDeclaration) {
            if ((s->flags & SF_DEFINED_ROUTINE) != 0)
                reportAt(syms.diag, t, format("duplicate identifier '%fs'", {t.text}), 327);
            // Menus and key definitions place their own address once their
            // code or table is laid out.
            if (cls != SC_KEYDEF && cls != SC_MENU) {
                placeHere = true;
                s->declFile = t.file;
                s->declLine = t.line;
                s->declColumn = t.column;
            }
        }
    } else {
        s->cls = cls;
        s->type = type;
        s->flags = syms.publicDeclaration ? SF_PUBLIC : 0;
    }
    nextToken(syms.lex);
    return {s, found, placeHere};
}

Symbol* declareMember(SymbolTable& syms, Symbol& reg, std::string_view name) {
    if (!reg.members) reg.members = std::make_unique<SymbolTree>();
    Symbol* s = insert(syms, *reg.members, name, SourcePosition{}, reg.global != 0).first;
    s->cls = SC_DATA;
    s->type = T_INT;
    s->flags = SF_USED | SF_ASSIGNED;
    s->parent = &reg;
    return s;
}

// ---- Lookups ----------------------------------------------------------------

namespace {

Symbol* findMarked(SymbolTable& syms, const SymbolTree& tree, std::string_view name,
                   uint32_t hash) {
    Symbol* s = lookup(tree, name, hash);
    if (s && syms.marking) s->flags |= SF_USED;
    return s;
}

} // namespace

Symbol* findInTree(SymbolTable& syms, SymbolTree& tree, std::string_view name) {
    return findMarked(syms, tree, name, nameHash(syms, name));
}

Symbol* findUserSymbol(SymbolTable& syms, std::string_view name) {
    const uint32_t hash = nameHash(syms, name);
    if (Symbol* s = findMarked(syms, syms.local, name, hash)) return s;
    return findMarked(syms, syms.global, name, hash);
}

Symbol* findUserSymbolWithMember(SymbolTable& syms, bool memberAccess) {
    Symbol* s = findUserSymbol(syms, syms.lex.token.text);
    if (!s || s->type != T_REGISTER || !memberAccess) return s;
    s->flags |= SF_USED | SF_DEFINED;
    if (nextToken(syms.lex) != TK_DOT) fatalHere(syms.diag, "'.' expected", 336);
    nextToken(syms.lex);
    if (!s->members) return nullptr;
    return findInTree(syms, *s->members, syms.lex.token.text);
}

int matchWord(SymbolTable& syms, const char* const* words) {
    const std::string_view text = syms.lex.token.text;
    int found = -1;
    for (int i = 0; words[i] && found < 0; ++i)
        if (compareNames(text, words[i]) == 0) found = i;
    if (found < 0) reportHere(syms.diag, format("Undefined symbol '%s' encountered", {text}), 335);
    nextToken(syms.lex);
    return found < 0 ? 0 : found;
}

std::string qualifiedName(const Symbol& s) {
    if (!s.parent) return s.name;
    return qualifiedName(*s.parent) + "." + s.name;
}

} // namespace xq32
