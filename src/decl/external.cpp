// `dll` and `binary` blocks. The headers inside them are ordinary procedure
// headers read with the routine-declaration flag set: no body, parameters
// passed as longs (var strings by reference) and marked used, and `pascal`
// allowed before the name. The code a header compiles (PARMS, FRAME, RET) is
// cut away again.
#include "decl/external.h"

#include <string>
#include <vector>

#include "codegen/code_buffer.h"
#include "decl/declarations.h"
#include "decl/procedures.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/preprocessor.h"
#include "platform/platform.h"
#include "source/expect.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr int kBinaryAlignment = 16;
constexpr int kBinaryFill = 0x90;
constexpr int kRoutineFlags = SF_ROUTINE | SF_USED | SF_DEFINED_ROUTINE; // 0x9A

// One routine of a dll block.
struct DllEntry {
    Symbol* symbol;
    std::string alias; // empty: the routine's own name
    int position;      // its convention byte
};

void emitName(Compiler& c, const std::string& name) {
    emitBytes(c.code, name.data(), static_cast<int>(name.size()));
    emitByte(c.code, 0);
}

// The text of a string literal at the current token, read past; otherwise
// fatal 336 "<what> expected".
std::string stringLiteral(Compiler& c, const char* what) {
    std::string text(c.lex.token.text);
    expect(c.lex, TK_STRING_LIT, what);
    return text;
}

// [ ":" alias ]
std::string aliasOf(Compiler& c) {
    if (c.lex.token.kind != TK_COLON) return {};
    nextToken(c.lex);
    const SourcePosition at = c.lex.here();
    std::string alias = stringLiteral(c, "alias");
    if (alias.size() > kDllAliasLimit) {
        alias.resize(kDllAliasLimit);
        reportAt(c.diag, at, "String truncated", 105);
    }
    return alias;
}

// A typed header of the block, compiled and cut away again.
Symbol* routineHeader(Compiler& c) {
    const int mark = codePosition(c.code);
    Symbol* s = typedHeader(c);
    truncateTo(c.code, mark);
    return s;
}

void defineRoutine(Symbol& s, int binaryStart, int value) {
    s.flags |= kRoutineFlags;
    s.binaryStart = binaryStart;
    s.value = value;
}

// Copies a binary file into the image at the code position. Fatal 305 (at
// `binary`) when it cannot be opened, 332 when it reaches the capacity.
void copyBinaryFile(Compiler& c, const SourcePosition& at, const std::string& path) {
    const int slot = openFileAt(c.files, at, platform::OpenMode::Read, path);
    const long room = c.code.capacity - codePosition(c.code);
    std::vector<uint8_t> bytes(static_cast<size_t>(room > 0 ? room : 0));
    long total = 0;
    while (total < room) {
        const long n = readFileSlot(c.files, slot, bytes.data() + total, room - total);
        if (n <= 0) break;
        total += n;
    }
    closeFile(c.files, slot);
    if (total >= room) fatalHere(c.diag, "Macro too long", 332);
    emitBytes(c.code, bytes.data(), static_cast<int>(total));
}

// The routines of a binary file: typed-header ":" offset, until `end`.
void fileRoutines(Compiler& c, int blockStart) {
    while (c.lex.token.kind != TK_END) {
        if (c.lex.token.kind == TK_HASH) {
            directive(c);
            continue;
        }
        Symbol* s = routineHeader(c);
        expect(c.lex, TK_COLON, "':'");
        const int32_t offset = compileConstant(c) & 0xFFFF;
        defineRoutine(*s, blockStart, blockStart + offset);
    }
}

// The items of an inline block, until `end`: procedure headers, global
// integer and string declarations laid into the block, and numbers (one
// byte each). A header followed by ":" offset starts there in the block,
// otherwise at the block's next byte.
void inlineItems(Compiler& c, int blockStart) {
    while (c.lex.token.kind != TK_END) {
        const int mark = codePosition(c.code);
        Symbol* s = nullptr;
        switch (c.lex.token.kind) {
        case TK_HASH: directive(c); continue;
        case TK_NUMBER:
            emitByte(c.code, c.lex.token.value);
            nextToken(c.lex);
            continue;
        case TK_PROC: s = procedureHeader(c, T_NONE); break;
        case TK_STRING: s = declareStrings(c, true); break;
        case TK_INTEGER: s = declareIntegers(c, true); break;
        default: syntaxError(c.lex);
        }
        if (s == nullptr || s->cls != SC_PROC) continue;
        truncateTo(c.code, mark);
        int value = codePosition(c.code);
        if (c.lex.token.kind == TK_COLON) {
            nextToken(c.lex);
            value = blockStart + (compileConstant(c) & 0xFFFF);
        }
        defineRoutine(*s, blockStart, value);
    }
}

} // namespace

// dll library { typed-header [":" alias] } end
// Shape: the descriptor of external.h.
void compileDllBlock(Compiler& c) {
    const ScopedValue<bool> routines(c.syms.routineDeclaration, true);
    const int start = codePosition(c.code);
    nextToken(c.lex);
    std::string library = stringLiteral(c, "library name");
    int kind = kDllKind;
    if (!library.empty() && library.front() == '<') {
        library.erase(0, 1);
        if (!library.empty() && library.back() == '>') library.pop_back();
        kind = kDllKindBracketed;
    }
    emitByte(c.code, kind);
    emitLong(c.code, 0);

    std::vector<DllEntry> entries;
    while (c.lex.token.kind != TK_END) {
        if (c.lex.token.kind == TK_HASH) {
            directive(c);
            continue;
        }
        Symbol* s = routineHeader(c);
        std::string alias = aliasOf(c);
        const int position = codePosition(c.code);
        defineRoutine(*s, 0, position);
        emitByte(c.code, kDllPascal);
        emitLong(c.code, 0);
        entries.push_back(DllEntry{s, std::move(alias), position});
    }
    expectKeyword(c.lex, TK_END);

    if (!entries.empty()) {
        patchLong(c.code, start + 1, codePosition(c.code));
        emitName(c, library);
        for (const DllEntry& e : entries) {
            patchLong(c.code, e.position + 1, codePosition(c.code));
            if ((e.symbol->flags & SF_NOT_PASCAL) != 0)
                patchByte(c.code, e.position, kDllNotPascal);
            emitName(c, e.alias.empty() ? e.symbol->name : e.alias);
        }
    }
    addMapItem(c.map, MapKind::Binary, library, codePosition(c.code) - start, 0);
}

// binary [file-name] { item } end
// Shape: 0x90 up to a multiple of 16, then the file's bytes, or the inline
// numbers and global storage.
void compileBinaryBlock(Compiler& c) {
    const SourcePosition at = c.lex.here();
    reportHere(c.diag, format("'%s' not supported in the Win32 version. %s", {"Binary", ""}), 227);
    nextToken(c.lex);
    const ScopedValue<bool> routines(c.syms.routineDeclaration, true);
    const int start = codePosition(c.code);
    while (codePosition(c.code) % kBinaryAlignment != 0)
        emitByte(c.code, kBinaryFill);
    const int blockStart = codePosition(c.code);

    bool named = false;
    Token nameToken;
    const std::string path = fileNameOperand(c, false, named, &nameToken);
    if (named) {
        nextToken(c.lex);
        copyBinaryFile(c, at, path);
        const int end = codePosition(c.code);
        fileRoutines(c, blockStart);
        nextToken(c.lex);
        truncateTo(c.code, end);
    } else {
        inlineItems(c, blockStart);
        nextToken(c.lex);
    }
    addMapItem(c.map, MapKind::Binary, named ? nameToken.text : std::string(),
               codePosition(c.code) - start, 0);
}

} // namespace xq32
