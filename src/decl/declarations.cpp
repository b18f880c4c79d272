// Data declarations: `integer`, `string`, `constant` and `register`.
//
// At top level a variable's storage is laid into the code image at the
// current code position and initialised at compile time; inside a procedure
// it is a slot of the procedure's frame, initialised by code. Every declare
// routine is entered with the declaration's keyword as the current token
// (declareOneConstant: with the constant's name) and leaves the token after
// the declaration current.
#include "decl/declarations.h"

#include <algorithm>
#include <string>

#include "codegen/code_buffer.h"
#include "decl/procedures.h"
#include "diag/diagnostics.h"
#include "diag/expect.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "expr/expressions.h"
#include "expr/statements.h"
#include "output/debug_info.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "source/literals.h"
#include "source/preprocessor.h"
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

// The name of a declaration: keywords are left to the reserved-word test of
// the declaration itself; any other token that is not an identifier is
// "<what> identifier expected".
void requireName(Compiler& c, const char* what) {
    int kind = c.lex.token.kind;
    if (kind == TK_IDENT || keywordText(kind) != nullptr || kind == TK_DEFINED) return;
    fatalHere(c, format("%s expected", {std::string(what) + " identifier"}), 336);
}

bool routineBlock(const Compiler& c) {
    return c.syms.routineDeclaration;
}

void putLong(Compiler& c, int position, int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        c.code.bytes[static_cast<size_t>(position + i)] = static_cast<uint8_t>(u >> (8 * i));
}

void putWord(Compiler& c, int position, int value) {
    c.code.bytes[static_cast<size_t>(position)] = static_cast<uint8_t>(value & 0xFF);
    c.code.bytes[static_cast<size_t>(position + 1)] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Zero bytes at the code position; the code buffer ends the run with
// "Macro too long" when they do not fit.
void emitZeros(Compiler& c, int n) {
    for (int i = 0; i < n; ++i)
        emitByte(c, 0);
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
    nextToken(c);
    if (c.lex.token.kind == TK_RBRACKET) {
        if (!global) fatalHere(c, "syntax error", 333);
        nextToken(c);
        return -1;
    }
    int32_t count = compileConstant(c);
    if (count <= 0) fatalHere(c, "syntax error", 333);
    expectPunctuation(c, TK_RBRACKET);
    return count;
}

// `[` value, value, ... `]` of a global array. A "," moves on and leaves a 0
// placeholder, so omitted elements are 0; values beyond a fixed count are
// dropped with one warning, while an open array grows to the last index.
void arrayInitialiser(Compiler& c, Symbol& s) {
    const bool open = s.count < 0;
    expectPunctuation(c, TK_LBRACKET);
    int32_t index = 0;
    bool warned = false;
    auto store = [&](int32_t value) {
        if (!open && index >= s.count) return false;
        int position = s.value + 4 * index;
        extendTo(c, position + 4);
        putLong(c, position, value);
        return true;
    };
    while (c.lex.token.kind != TK_RBRACKET) {
        if (c.lex.token.kind == TK_COMMA) {
            ++index;
            store(0);
            nextToken(c);
            continue;
        }
        TokenPos at = tokenPos(c);
        int32_t value = compileConstant(c);
        if (!store(value) && !warned) {
            warned = true;
            reportAt(c, at, "Too many elements in array.... additional elements ignored", 107);
        }
        if (c.lex.token.kind != TK_COMMA) break;
    }
    expectPunctuation(c, TK_RBRACKET);
    if (open) {
        s.count = index + 1;
        extendTo(c, s.value + 4 * s.count);
    }
}

// One name of an integer declaration, with its storage and initialiser.
Symbol* oneInteger(Compiler& c, bool global) {
    requireName(c, "variable or constant");
    Symbol* s = declareCurrentIdentifier(c, global);
    s->cls = SC_DATA;
    s->type = T_INT;
    s->flags = 0;
    nextToken(c);

    int32_t count = 0;
    bool array = false;
    if (c.systemMode && c.lex.token.kind == TK_LBRACKET) {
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
    countDebugVariable(c, global);

    if (array && count < 0 && c.lex.token.kind != TK_ASSIGN) expectPunctuation(c, TK_ASSIGN);
    if (c.lex.token.kind == TK_ASSIGN) {
        if (!global) {
            localInitialiser(c, *s);
        } else {
            nextToken(c);
            if (array)
                arrayInitialiser(c, *s);
            else
                putLong(c, s->value, compileConstant(c));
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
    expectPunctuation(c, TK_RBRACKET);
    s.flags = SF_ASSIGNED | (routineBlock(c) ? SF_USED : 0);

    int current = 0;
    if (c.lex.token.kind == TK_ASSIGN) {
        nextToken(c);
        TokenPos at = tokenPos(c);
        std::string text;
        constantStringInto(c, text);
        // The literal, length first, is exactly the string's storage.
        emitWord(c, static_cast<int>(text.size()));
        emitBytes(c, text.data(), static_cast<int>(text.size()));
        current = static_cast<int>(text.size());
        int limit = maximum < 0 ? kMaxUnsizedString : maximum;
        if (maximum < 0) maximum = std::min(current, limit);
        if (current > limit) {
            reportAt(c, at, "String truncated", 105);
            current = limit;
        }
    } else {
        if (maximum < 0) {
            reportHere(c, "constant expression expected", 211);
            maximum = 0;
        }
        emitWord(c, 0);
    }
    int end = offset + 2 + maximum;
    extendTo(c, end);
    putWord(c, offset, current);
    for (int i = offset + 2 + current; i < end; ++i)
        c.code.bytes[static_cast<size_t>(i)] = 0;
    truncateTo(c, end);
    s.size = maximum;
}

// One name of a string declaration.
Symbol* oneString(Compiler& c, bool global) {
    requireName(c, "variable");
    Symbol* s = declareCurrentIdentifier(c, global);
    s->cls = SC_DATA;
    s->type = T_STRING;
    s->flags = 0;
    countDebugVariable(c, global);
    nextToken(c);
    expectPunctuation(c, TK_LBRACKET);
    if (global) {
        s->value = c.code.length;
        globalString(c, *s);
        return s;
    }
    if (c.lex.token.kind == TK_RBRACKET) fatalHere(c, "length required for local strings", 336);
    int length = stringLength(c);
    s->value = -reserveLocal(c, length + 2);
    s->size = length;
    expectPunctuation(c, TK_RBRACKET);
    if (c.lex.token.kind == TK_ASSIGN) {
        localInitialiser(c, *s);
    } else {
        emitOpcode(c, OP_INITLSTR);
        emitCheckedWord(c, s->value);
    }
    if (routineBlock(c)) s->flags |= SF_USED;
    return s;
}

// Constants are global at top level and in key definitions, else local.
bool constantsAreGlobal(const Compiler& c) {
    return c.declarationKind == DK_NONE || c.declarationKind == DK_KEYDEF;
}

// The value of a constant: a one-character string literal gives its
// character code, anything else is a constant expression.
int32_t constantValue(Compiler& c) {
    const Token& t = c.lex.token;
    if (t.kind == TK_STRING_LIT && t.length == 1) {
        int32_t value = static_cast<unsigned char>(t.text[0]);
        nextToken(c);
        return value;
    }
    return compileConstant(c);
}

Symbol* declareConstantName(Compiler& c) {
    requireName(c, "variable or constant");
    Symbol* s = declareCurrentIdentifier(c, constantsAreGlobal(c));
    s->cls = SC_DATA;
    s->type = T_INT;
    s->flags = SF_CONST | SF_USED | SF_ASSIGNED;
    return s;
}

} // namespace

int reserveLocal(Compiler& c, int bytes) {
    if (c.proc.frameSize + bytes > kMaxLocalData)
        internalError(c, "Local data exceeds 32767 bytes");
    c.proc.frameSize += bytes;
    c.expr.localsSize = c.proc.frameSize;
    return c.proc.frameSize;
}

int stringLength(Compiler& c) {
    TokenPos at = tokenPos(c);
    int32_t length = compileConstant(c);
    if (length < 0 || length > kMaxStringLength) fatalAtPos(c, at, "invalid string length", 329);
    return length;
}

// integer name [ `[` count `]` ] [ = value ] { , ... }   or   integer proc ...
Symbol* declareIntegers(Compiler& c, bool topLevel) {
    nextToken(c);
    if (topLevel && c.lex.token.kind == TK_PROC) return procedureHeader(c, T_INT);
    const int start = c.code.length;
    for (;;) {
        Symbol* s = oneInteger(c, topLevel);
        if (c.lex.token.kind == TK_COMMA) {
            nextToken(c);
            continue;
        }
        if (topLevel) addMapTotal(c, MK_VARIABLE, c.code.length - start);
        return s;
    }
}

// string name `[` [length] `]` [ = value ] { , ... }   or   string proc ...
Symbol* declareStrings(Compiler& c, bool topLevel) {
    nextToken(c);
    if (topLevel && c.lex.token.kind == TK_PROC) return procedureHeader(c, T_STRING);
    const int start = c.code.length;
    for (;;) {
        Symbol* s = oneString(c, topLevel);
        if (c.lex.token.kind == TK_COMMA) {
            nextToken(c);
            continue;
        }
        if (topLevel) addMapTotal(c, MK_VARIABLE, c.code.length - start);
        return s;
    }
}

// constant name [ = value ] { , ... }: a name without value takes the
// previous value of the list plus one, the first 1.
Symbol* declareConstants(Compiler& c) {
    int32_t previous = 0;
    for (;;) {
        nextToken(c);
        Symbol* s = declareConstantName(c);
        nextToken(c);
        int32_t value = previous + 1;
        if (c.lex.token.kind == TK_ASSIGN) {
            nextToken(c);
            value = constantValue(c);
        }
        s->intValue = value;
        previous = value;
        if (c.lex.token.kind != TK_COMMA) return s;
    }
}

// name value: the value follows the name directly.
Symbol* declareOneConstant(Compiler& c) {
    Symbol* s = declareConstantName(c);
    nextToken(c);
    s->intValue = constantValue(c);
    return s;
}

// register name: a record of ten integer members.
Symbol* declareRegister(Compiler& c) {
    const bool global = c.declarationKind == DK_NONE;
    nextToken(c);
    requireName(c, "variable");
    Symbol* s = declareCurrentIdentifier(c, global);
    s->cls = SC_DATA;
    s->type = T_REGISTER;
    s->flags = 0;
    s->size = kRegisterSize;
    s->members = std::make_unique<SymbolTree>();
    s->value = global ? c.code.length : -(c.proc.frameSize + kRegisterSize);
    nextToken(c);
    for (int i = 0; i < 10; ++i) {
        Symbol* m = declareMember(c, *s, kRegisterMembers[i]);
        if (global) {
            m->value = c.code.length;
            emitZeros(c, 4);
        } else {
            reserveLocal(c, 4);
            m->value = s->value + 4 * i;
        }
        countDebugVariable(c, global);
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
