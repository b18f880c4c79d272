// Data declarations: `integer`, `string`, `constant` and `register`.
//
// At top level a variable's storage is laid into the code image at the
// current code position and initialised at compile time; inside a procedure
// it is a slot of the procedure's frame, initialised by code. Every declare
// routine is entered with the declaration's keyword as the current token
// and leaves the token after the declaration current.
#include "decl/declarations.h"

#include <algorithm>
#include <string>

#include "codegen/code_buffer.h"
#include "decl/procedures.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/preprocessor.h"
#include "expr/statements.h"
#include "expr/string_constants.h"
#include "expr/wrapping.h"
#include "source/expect.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// A procedure's locals and parameters are addressed by signed 16-bit frame
// offsets, so its local data stops at 32767 bytes.
constexpr int kMaxLocalData = 32767;
constexpr int kMaxStringLength = 255;
// A global string without explicit length takes its initialiser's length,
// up to this many characters.
constexpr int kMaxUnsizedString = 1024;
constexpr int kRegisterSize = 40;
constexpr const char* kRegisterMembers[] = {"flags", "ax", "bx", "cx", "dx",
                                            "si",    "di", "bp", "es", "ds"};

bool routineBlock(const Compiler& c) {
    return c.syms.routineDeclaration;
}

// Zero bytes at the code position; the code buffer ends the run with
// "Macro too long" when they do not fit.
void emitZeros(Compiler& c, int n) {
    for (int i = 0; i < n; ++i)
        emitByte(c.code, 0);
}

// Makes sure the image reaches `end`, zero-filling what is added.
void extendTo(Compiler& c, int end) {
    if (c.code.length < end) emitZeros(c, end - c.code.length);
}

// A local initialiser is an assignment to the variable; it does not count as
// a use of it.
void localInitialiser(Compiler& c, Symbol& s) {
    resetTemporariesForStatement(c);
    compileAssignment(c, false, s);
    s.flags &= ~SF_USED;
}

// `[` count `]` after an integer name (system mode): the element count, or -1
// for the open form `[]`, which only global arrays may use.
int32_t arrayCount(Compiler& c, bool global) {
    nextToken(c.lex);
    if (c.lex.token.kind == TK_RBRACKET) {
        if (!global) fatalHere(c.diag, "syntax error", 333);
        nextToken(c.lex);
        return -1;
    }
    int32_t count = compileConstant(c);
    if (count <= 0) fatalHere(c.diag, "syntax error", 333);
    expectPunctuation(c.lex, TK_RBRACKET);
    return count;
}

// `[` value, value, ... `]` of a global array. A "," moves on and leaves a 0
// placeholder, so omitted elements are 0; values beyond a fixed count are
// dropped with one warning, while an open array grows to the last index.
void arrayInitialiser(Compiler& c, Symbol& s) {
    const bool open = s.count < 0;
    expectPunctuation(c.lex, TK_LBRACKET);
    int32_t index = 0;
    bool warned = false;
    auto store = [&](int32_t value) {
        if (!open && index >= s.count) return false;
        int position = s.value + 4 * index;
        extendTo(c, position + 4);
        patchLong(c.code, position, value);
        return true;
    };
    while (c.lex.token.kind != TK_RBRACKET) {
        if (c.lex.token.kind == TK_COMMA) {
            ++index;
            store(0);
            nextToken(c.lex);
            continue;
        }
        SourcePosition at = c.lex.here();
        int32_t value = compileConstant(c);
        if (!store(value) && !warned) {
            warned = true;
            reportAt(c.diag, at, "Too many elements in array.... additional elements ignored", 107);
        }
        if (c.lex.token.kind != TK_COMMA) break;
    }
    expectPunctuation(c.lex, TK_RBRACKET);
    if (open) {
        s.count = index + 1;
        extendTo(c, s.value + 4 * s.count);
    }
}

// One name of an integer declaration, with its storage and initialiser.
Symbol* oneInteger(Compiler& c, bool global) {
    requireDeclarationName(c.lex, "variable or constant");
    Symbol* s = declareCurrentIdentifier(c.syms, global);
    s->cls = SC_DATA;
    s->type = T_INT;
    s->flags = 0;
    nextToken(c.lex);

    int32_t count = 0;
    bool array = false;
    if (c.files.systemMode && c.lex.token.kind == TK_LBRACKET) {
        array = true;
        count = arrayCount(c, global);
        s->type = T_INTARRAY;
        s->size = 4;
        s->count = count;
    }
    // Beyond the image's capacity the count only has to stay too large.
    int bytes = array ? static_cast<int>(std::min<int64_t>(4 * int64_t{count < 0 ? 1 : count},
                                                           kCodeCapacity + 1))
                      : 4;
    if (global) {
        s->value = c.code.length;
        emitZeros(c, bytes);
    } else {
        s->value = -reserveLocal(c, bytes);
    }
    countDebugVariable(c.syms, global);

    if (array && count < 0 && c.lex.token.kind != TK_ASSIGN) expectPunctuation(c.lex, TK_ASSIGN);
    if (c.lex.token.kind == TK_ASSIGN) {
        if (!global) {
            localInitialiser(c, *s);
        } else {
            nextToken(c.lex);
            if (array)
                arrayInitialiser(c, *s);
            else
                patchLong(c.code, s->value, compileConstant(c));
        }
        s->flags |= SF_ASSIGNED;
    } else if (global) {
        s->flags |= SF_ASSIGNED; // its storage is zero
    }
    if (routineBlock(c)) s->flags |= SF_USED;
    return s;
}

// A global string's storage: the 16-bit current length, the text, and zero
// bytes up to the maximum length.
void globalString(Compiler& c, Symbol& s) {
    const int offset = s.value;
    int maximum = -1;
    if (c.lex.token.kind != TK_RBRACKET) maximum = stringLength(c);
    expectPunctuation(c.lex, TK_RBRACKET);
    s.flags = SF_ASSIGNED | (routineBlock(c) ? SF_USED : 0);

    int current = 0;
    if (c.lex.token.kind == TK_ASSIGN) {
        nextToken(c.lex);
        SourcePosition at = c.lex.here();
        std::string text;
        constantStringInto(c, text);
        // The literal, length first, is exactly the string's storage.
        emitWord(c.code, static_cast<int>(text.size()));
        emitBytes(c.code, text.data(), static_cast<int>(text.size()));
        current = static_cast<int>(text.size());
        int limit = maximum < 0 ? kMaxUnsizedString : maximum;
        if (maximum < 0) maximum = std::min(current, limit);
        if (current > limit) {
            reportAt(c.diag, at, "String truncated", 105);
            current = limit;
        }
    } else {
        if (maximum < 0) {
            reportHere(c.diag, "constant expression expected", 211);
            maximum = 0;
        }
        emitWord(c.code, 0);
    }
    int end = offset + 2 + maximum;
    extendTo(c, end);
    patchWord(c.code, offset, current);
    for (int i = offset + 2 + current; i < end; ++i)
        patchByte(c.code, i, 0);
    truncateTo(c.code, end);
    s.size = maximum;
}

// One name of a string declaration.
Symbol* oneString(Compiler& c, bool global) {
    requireDeclarationName(c.lex, "variable");
    Symbol* s = declareCurrentIdentifier(c.syms, global);
    s->cls = SC_DATA;
    s->type = T_STRING;
    s->flags = 0;
    countDebugVariable(c.syms, global);
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LBRACKET);
    if (global) {
        s->value = c.code.length;
        globalString(c, *s);
        return s;
    }
    if (c.lex.token.kind == TK_RBRACKET)
        fatalHere(c.diag, "length required for local strings", 336);
    int length = stringLength(c);
    s->value = -reserveLocal(c, length + 2);
    s->size = length;
    expectPunctuation(c.lex, TK_RBRACKET);
    if (c.lex.token.kind == TK_ASSIGN) {
        localInitialiser(c, *s);
    } else {
        emitOpcode(c.code, OP_INITLSTR);
        emitCheckedWord(c.code, s->value);
    }
    if (routineBlock(c)) s->flags |= SF_USED;
    return s;
}

Symbol* declareConstant(Compiler& c) {
    requireDeclarationName(c.lex, "variable or constant");
    return declareConstantName(c.syms, constantsAreGlobal(c));
}

} // namespace

int reserveLocal(Compiler& c, int bytes) {
    if (c.code.block.localsSize + bytes > kMaxLocalData)
        internalError(c.diag, "Local data exceeds 32767 bytes");
    c.code.block.localsSize += bytes;
    return c.code.block.localsSize;
}

int stringLength(Compiler& c) {
    SourcePosition at = c.lex.here();
    int32_t length = compileConstant(c);
    if (length < 0 || length > kMaxStringLength) fatalAt(c.diag, at, "invalid string length", 329);
    return length;
}

// integer name [ `[` count `]` ] [ = value ] { , ... }   or   integer proc ...
Symbol* declareIntegers(Compiler& c, bool topLevel) {
    nextToken(c.lex);
    if (topLevel && c.lex.token.kind == TK_PROC) return procedureHeader(c, T_INT);
    const int start = c.code.length;
    for (;;) {
        Symbol* s = oneInteger(c, topLevel);
        if (c.lex.token.kind == TK_COMMA) {
            nextToken(c.lex);
            continue;
        }
        if (topLevel) addMapTotal(c.map, MapKind::Variable, c.code.length - start);
        return s;
    }
}

// string name `[` [length] `]` [ = value ] { , ... }   or   string proc ...
Symbol* declareStrings(Compiler& c, bool topLevel) {
    nextToken(c.lex);
    if (topLevel && c.lex.token.kind == TK_PROC) return procedureHeader(c, T_STRING);
    const int start = c.code.length;
    for (;;) {
        Symbol* s = oneString(c, topLevel);
        if (c.lex.token.kind == TK_COMMA) {
            nextToken(c.lex);
            continue;
        }
        if (topLevel) addMapTotal(c.map, MapKind::Variable, c.code.length - start);
        return s;
    }
}

// constant name [ = value ] { , ... }: a name without value takes the
// previous value of the list plus one, the first 1 (after 2147483647 comes
// -2147483648).
Symbol* declareConstants(Compiler& c) {
    int32_t previous = 0;
    for (;;) {
        nextToken(c.lex);
        Symbol* s = declareConstant(c);
        nextToken(c.lex);
        int32_t value = wrappingAdd(previous, 1);
        if (c.lex.token.kind == TK_ASSIGN) {
            nextToken(c.lex);
            value = constantValue(c);
        }
        s->intValue = value;
        previous = value;
        if (c.lex.token.kind != TK_COMMA) return s;
    }
}

// register name: a record of ten integer members.
Symbol* declareRegister(Compiler& c) {
    const bool global = blockKind(c) == BlockKind::None;
    nextToken(c.lex);
    requireDeclarationName(c.lex, "variable");
    Symbol* s = declareCurrentIdentifier(c.syms, global);
    s->cls = SC_DATA;
    s->type = T_REGISTER;
    s->flags = 0;
    s->size = kRegisterSize;
    s->members = std::make_unique<SymbolTree>();
    s->value = global ? c.code.length : -(c.code.block.localsSize + kRegisterSize);
    nextToken(c.lex);
    for (int i = 0; i < 10; ++i) {
        Symbol* m = declareMember(c.syms, *s, kRegisterMembers[i]);
        if (global) {
            m->value = c.code.length;
            emitZeros(c, 4);
        } else {
            reserveLocal(c, 4);
            m->value = s->value + 4 * i;
        }
        countDebugVariable(c.syms, global);
    }
    if (routineBlock(c)) s->flags |= SF_USED;
    return s;
}

// The declarations at the head of a procedure body, up to its first
// statement.
void localDeclarations(Compiler& c) {
    for (;;) {
        switch (c.lex.token.kind) {
        case TK_REGISTER: declareRegister(c); break;
        case TK_HASH: directive(c); break;
        case TK_CONSTANT: declareConstants(c); break;
        case TK_STRING: declareStrings(c, false); break;
        case TK_INTEGER: declareIntegers(c, false); break;
        default: return;
        }
    }
}

} // namespace xq32
