// Run-time access to the editor's settings. A setting kept in the settings
// record is read and changed through its slot (QUERYINT, SETINT, TOGGLE,
// QUERYSTR, SETSTR); a live value kept by the editor through the command
// that the variable's catalogue row names.
#include "builtins/config_calls.h"

#include <string>

#include "builtins/calls.h"
#include "builtins/catalogue.h"
#include "builtins/editor_variables.h"
#include "codegen/code_buffer.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "source/expect.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// Internal command codes of the slot-access built-ins.
constexpr int kQueryIntCode = 0x300;
constexpr int kQueryStrCode = 0x301;
constexpr int kSetIntCode = 0x302;
constexpr int kSetStrCode = 0x303;
constexpr int kToggleIntCode = 0x304;
// A string read into an argument gets a copy of its own this long.
constexpr int kCopyLength = 255;

[[noreturn]] void cannot(Compiler& c, const char* operation) {
    fatalHere(c.diag, format("Cannot %s '%s'", {operation, c.lex.token.text}), 301);
}

// The slot byte of SETINT, QUERYINT and TOGGLE; a variable without a field
// of its own addresses a spare slot.
int slotByte(const EditorVariable& v) {
    int slot = integerSlot(v);
    return slot >= 0 ? slot : kNoLocationSlot;
}

int stringSlotOrFail(Compiler& c, const EditorVariable& v) {
    int slot = stringSlot(v);
    if (slot < 0) internalError(c.diag, "Invalid config string");
    return slot;
}

void emitWithByte(Compiler& c, int opcode, int operand) {
    emitOpcode(c.code, opcode);
    emitByte(c.code, operand);
}

// Set(name, value)
int compileSet(Compiler& c) {
    const EditorVariable& v = lookUpVariable(c);
    bool liveReadOnly = (v.flags & kLive) != 0 && (v.flags & kLiveSettable) == 0;
    if ((v.flags & kCannotSet) != 0 || liveReadOnly) cannot(c, "Set");
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_COMMA);
    if ((v.flags & kLiveSettable) != 0) {
        compileInteger(c);
        emitOpcode(c.code, OP_PUSHARG);
        emitCommand(c.code, v.location);
    } else if (v.type == T_STRING) {
        Operand value;
        compileStringExpression(c, value);
        emitWithByte(c, OP_SETSTR, stringSlotOrFail(c, v));
    } else {
        compileInteger(c);
        emitWithByte(c, OP_SETINT, slotByte(v));
    }
    return v.type;
}

// Query(name)
int compileQuery(Compiler& c) {
    const EditorVariable& v = lookUpVariable(c);
    bool settableOnly = (v.flags & kLiveSettable) != 0 && (v.flags & kLive) == 0;
    if ((v.flags & kCannotQuery) != 0 || settableOnly) cannot(c, "Query");
    nextToken(c.lex);
    if ((v.flags & kLive) != 0) {
        // A live value that can be set is read by the command after its setter.
        emitCommand(c.code, v.location + ((v.flags & kLiveSettable) != 0 ? 1 : 0));
    } else if (v.type == T_STRING) {
        int slot = stringSlotOrFail(c, v);
        // An argument gets a copy of the string in a fresh temporary.
        bool copy = c.expr.argumentList;
        if (copy) {
            allocateTemporary(c, kCopyLength);
            emitPush(c.code);
        }
        emitWithByte(c, OP_QUERYSTR, slot);
        if (copy) emitWithByte(c, OP_STRASSIGN, kCopyLength);
    } else {
        emitWithByte(c, OP_QUERYINT, slotByte(v));
    }
    return v.type;
}

// Toggle(name): only a boolean setting.
int compileToggle(Compiler& c) {
    const EditorVariable& v = lookUpVariable(c);
    if (v.type != T_BOOL) cannot(c, "Toggle");
    nextToken(c.lex);
    emitWithByte(c, OP_TOGGLE, slotByte(v));
    return v.type;
}

// QueryInt(slot), QueryStr(slot), SetInt(slot, n), SetStr(slot, s),
// ToggleInt(slot): the slot number is passed, the rest is the editor's.
int compileSlotAccess(Compiler& c, int handler) {
    compileInteger(c);
    emitOpcode(c.code, OP_PUSHARG);
    switch (handler) {
    case kHandlerQueryInt: emitCommand(c.code, kQueryIntCode); return T_INT;
    case kHandlerQueryStr: emitCommand(c.code, kQueryStrCode); return T_STRING;
    case kHandlerSetInt:
        expectPunctuation(c.lex, TK_COMMA);
        compileInteger(c);
        emitCommand(c.code, kSetIntCode);
        return T_INT;
    case kHandlerSetStr: {
        expectPunctuation(c.lex, TK_COMMA);
        Operand value;
        compileStringExpression(c, value);
        emitCommand(c.code, kSetStrCode);
        return T_STRING;
    }
    default: emitCommand(c.code, kToggleIntCode); return T_INT;
    }
}

} // namespace

// A name may be written like a keyword (`Break`), so any token's text is
// looked up.
const EditorVariable& lookUpVariable(Compiler& c) {
    const Token& t = c.lex.token;
    const EditorVariable* v = nullptr;
    if (t.kind != TK_STRING_LIT && t.kind != TK_KEY) v = findEditorVariable(c.syms, t.text);
    if (v == nullptr) fatalHere(c.diag, "configuration variable expected", 336);
    if (v->note != nullptr)
        reportHere(c.diag, format("'%s' not used in the Win32 version. %s", {t.text, v->note}),
                   108);
    return *v;
}

int compileSetQueryToggle(Compiler& c, int handler) {
    switch (handler & kHandlerMask) {
    case kHandlerQuery: return compileQuery(c);
    case kHandlerToggle: return compileToggle(c);
    case kHandlerSet: return compileSet(c);
    case kHandlerQueryInt:
    case kHandlerQueryStr:
    case kHandlerSetInt:
    case kHandlerSetStr:
    case kHandlerToggleInt: return compileSlotAccess(c, handler & kHandlerMask);
    default: fatalHere(c.diag, "syntax error", 333);
    }
}

} // namespace xq32
