// Calls: built-in commands (with their variants and repeat counts), user
// procedures, `binary` and `dll` routines and menus. Both kinds of call share
// one argument compiler driven by a parameter list of (kind, pass mode)
// entries, so a built-in signature and a user parameter list compile alike.
#include "builtins/calls.h"

#include <string>

#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/expect.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "expr/expressions.h"
#include "install/config_calls.h"
#include "source/files.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// Parameter kinds that are not plain type codes of the symbol table.
enum ParameterKind : int {
    PK_INTEGER = 0x12,
    PK_CHARACTER = 0x24,
    PK_STRING = 0x28,
    PK_STRING_VALUE = 0x428,
    PK_PROCEDURE = 0x42,
    PK_REGISTER = 0x100,
    PK_VARIABLE = 0x800,
    PK_INTEGER_VARIABLE = 0xC12,
    PK_STRING_VARIABLE = 0xC28,
    PK_KEYDEF = 0x3000,
    PK_KEYDEF_PARAM = 0x3400,
    PK_CMDMAP = 0x4000,
    PK_CMDMAP_PARAM = 0x4400,
    PK_MENU = 0x5000,
    PK_MENU_OR_INTEGER_VARIABLE = 0x5C12,
    PK_DATADEF = 0x6000,
    PK_DATADEF_PARAM = 0x6400,
    PK_HELPDEF = 0x7000,
    PK_HELPDEF_PARAM = 0x7400,
};

// Pass-mode bits: an argument that may be left empty, and the form that
// passes the value in a temporary of the length in the low bits.
constexpr int kModeOmittable = 0x8000;
constexpr int kModeTemporary = 0x4000;

// Pass modes (the mode word without the bits above).
enum PassMode : int {
    PM_ACCUMULATOR = 1,
    PM_CHARACTER = 2,
    PM_WORD = 3,
    PM_LONG = 4,
    PM_STRING_VALUE = 5,
    PM_STRING_COPY = 6,
    PM_PUSH = 7,
    PM_PUSH_2 = 8,
    PM_TYPED_REFERENCE = 10,
    PM_TEXT_POINTER = 11,
    PM_STRING_REFERENCE = 12,
    PM_TEXT_POINTER_REFERENCE = 13,
    PM_PUSH_3 = 14,
    PM_PUSH_4 = 15,
    PM_PUSHED_REFERENCE = 16,
};

// SubStr's integers, left out, take everything up to the end of the string.
constexpr int kSubStrDefaultLength = 255;
// The temporary that receives a user procedure's string result.
constexpr int kTemporaryLength = 255;

// What the argument compiler remembers while it works through one call.
struct ArgumentState {
    // For one argument: the kind name quoted by the 16-bit address note, and
    // whether the note was raised; whether the argument was left out.
    const char* kindName = "";
    bool addressNoteRaised = false;
    bool leftOut = false;
    // The symbol of the last variable argument read (modes 10, 12, 13, 16).
    Symbol* lastVariable = nullptr;
};

[[noreturn]] void plainSyntaxError(Compiler& c) {
    fatalHere(c, "syntax error", 333);
}

[[noreturn]] void typeExpected(Compiler& c, const char* typeName) {
    fatalHere(c, format("'%s' type expected", {typeName}), 336);
}

// The user symbol the current token names, or nullptr.
Symbol* namedSymbol(Compiler& c) {
    if (c.lex.token.kind != TK_IDENT) return nullptr;
    return findUserSymbol(c, c.lex.token.text);
}

bool isConstantSymbol(const Symbol& s) {
    return (s.flags & SF_CONST) != 0;
}

// A variable argument passes its storage: the reference a parameter holds
// (string and by-reference parameters keep a reference in their slot), or
// the variable's own address.
void emitReferenceOrAddress(Compiler& c, const Symbol& s) {
    if ((s.type & TB_PARAM) != 0)
        emitLoadInt(c, s);
    else
        emitAddressOf(c, s);
}

// The maximum length that travels with a string reference: the declared
// length of a string variable, the hidden slot of a `var string` parameter.
void emitMaximumLength(Compiler& c, const Symbol* s) {
    if (s != nullptr && s->type == T_VARSTR) {
        emitLoadIntBelow(c, *s);
    } else if (s != nullptr && (s->type & TB_STRING) != 0 && (s->type & TB_PARAM) == 0) {
        emitIntLiteral(c, s->size);
    } else {
        plainSyntaxError(c);
    }
}

// PUSHARG, the maximum length unless the argument was left out, PUSHINT.
void emitStringReferencePair(Compiler& c, const ArgumentState& st) {
    emitOpcode(c, OP_PUSHARG);
    if (!st.leftOut) emitMaximumLength(c, st.lastVariable);
    emitOpcode(c, OP_PUSHINT);
}

// The temporary's LDLADDR becomes `opcode` (PUSHTMP or PUSHTMPSTR) with the
// length byte appended: the argument travels in a buffer of its own.
void passInTemporary(Compiler& c, int opcode, int length) {
    int position = codePosition(c);
    allocateTemporary(c, length);
    c.code.bytes[static_cast<size_t>(position)] = static_cast<uint8_t>(opcode);
    c.code.lastOp = position;
    emitByte(c, length);
}

// The value loaded for an argument left out at the end of the list.
void loadDefault(Compiler& c, int kind, std::string_view commandName) {
    if ((kind & TB_PROC) != 0) {
        emitIntLiteral(c, -1);
    } else if ((kind & TB_INTEGER) != 0) {
        emitIntLiteral(c, compareNames(commandName, "SubStr") == 0 ? kSubStrDefaultLength : 0);
    } else if ((kind & TB_STRING) != 0 && (kind & TB_BYREF) != 0) {
        emitIntLiteral(c, 0);
    } else {
        emitStringLiteral(c, "");
    }
}

// A definition named by the argument: its address, or, for a parameter of
// the same kind of definition, the address the parameter holds.
void compileDefinitionArgument(Compiler& c, int kind, int symbolClass, const char* typeName,
                               const char* kindName, ArgumentState& st) {
    Symbol* s = namedSymbol(c);
    int parameterType = (kind & ~TB_PARAM) | TB_PARAM;
    if (s != nullptr && s->cls == SC_DATA && s->type == parameterType) {
        emitLoadInt(c, *s);
    } else if (s != nullptr && s->cls == symbolClass) {
        st.kindName = kindName;
        st.addressNoteRaised = emitAddressArgument(c, *s, kindName);
    } else {
        typeExpected(c, typeName);
    }
    nextToken(c);
}

// Compiles one argument by its parameter kind into the accumulator and
// returns the pass mode to use (the signature's, except where the argument
// decides otherwise).
int compileArgumentValue(Compiler& c, int kind, int mode, ArgumentState& st) {
    switch (kind) {
    case PK_INTEGER: {
        Operand value;
        compileNumeric(c, value);
        break;
    }
    case PK_CHARACTER: {
        Operand value;
        compileCharacter(c, value);
        break;
    }
    case PK_STRING:
    case PK_STRING_VALUE: {
        Operand value;
        compileStringExpression(c, value);
        break;
    }
    case PK_PROCEDURE: {
        Symbol* s = namedSymbol(c);
        if (s == nullptr || s->cls != SC_PROC) typeExpected(c, "Proc");
        st.kindName = "function";
        st.addressNoteRaised = emitAddressArgument(c, *s, st.kindName);
        nextToken(c);
        break;
    }
    case PK_REGISTER: {
        Symbol* s = namedSymbol(c);
        if (s == nullptr || s->cls != SC_DATA || s->type != T_REGISTER) typeExpected(c, "Register");
        emitAddressOf(c, *s);
        nextToken(c);
        break;
    }
    case PK_VARIABLE: {
        Symbol* s = c.lex.token.kind == TK_IDENT ? findUserSymbolWithMember(c, true) : nullptr;
        if (s == nullptr || s->cls != SC_DATA || isConstantSymbol(*s) ||
            (s->type & (TB_INTEGER | TB_STRING)) == 0)
            fatalHere(c, format("%s expected", {"variable"}), 336);
        if ((s->type & TB_INTEGER) != 0) s->flags |= SF_ASSIGNED;
        emitReferenceOrAddress(c, *s);
        st.lastVariable = s;
        nextToken(c);
        break;
    }
    case PK_INTEGER_VARIABLE: {
        Symbol* s = expectIntegerVariable(c);
        s->flags |= SF_ASSIGNED;
        emitReferenceOrAddress(c, *s);
        st.lastVariable = s;
        break;
    }
    case PK_STRING_VARIABLE: {
        Symbol* s = expectStringVariable(c);
        emitReferenceOrAddress(c, *s);
        st.lastVariable = s;
        break;
    }
    case PK_KEYDEF:
    case PK_KEYDEF_PARAM:
        compileDefinitionArgument(c, kind, SC_KEYDEF, "KeyDef", "keydef ptr", st);
        break;
    case PK_CMDMAP:
    case PK_CMDMAP_PARAM:
        compileDefinitionArgument(c, kind, SC_CMDMAP, "CmdMap", "cmdmap ptr", st);
        break;
    case PK_DATADEF:
    case PK_DATADEF_PARAM:
        compileDefinitionArgument(c, kind, SC_DATADEF, "Data", "datadef ptr", st);
        break;
    case PK_HELPDEF:
    case PK_HELPDEF_PARAM:
        compileDefinitionArgument(c, kind, SC_HELPDEF, "Help", "helpdef ptr", st);
        break;
    case PK_MENU: {
        Symbol* s = namedSymbol(c);
        if (s == nullptr || s->cls != SC_MENU) typeExpected(c, "Menu");
        st.kindName = "menu";
        st.addressNoteRaised = emitAddressArgument(c, *s, st.kindName);
        nextToken(c);
        break;
    }
    case PK_MENU_OR_INTEGER_VARIABLE: {
        Symbol* s = namedSymbol(c);
        if (s != nullptr && s->cls == SC_MENU) {
            st.kindName = "menu integer ptr";
            st.addressNoteRaised = emitAddressArgument(c, *s, st.kindName);
            nextToken(c);
            break;
        }
        // An integer variable holding a menu's address: its value, passed
        // as a long whatever the signature says.
        Symbol* v = expectIntegerVariable(c);
        emitLoadInt(c, *v);
        st.lastVariable = v;
        return PM_LONG;
    }
    default: plainSyntaxError(c);
    }
    return mode;
}

// What follows the argument's value, by its pass mode.
void emitPassMode(Compiler& c, int mode, const ArgumentState& st) {
    mode &= ~kModeOmittable;
    if ((mode & kModeTemporary) != 0) {
        passInTemporary(c, OP_PUSHTMP, mode - kModeTemporary);
        return;
    }
    switch (mode) {
    case PM_ACCUMULATOR: break;
    case PM_CHARACTER: emitOpcode(c, OP_PUSHCHR); break;
    case PM_WORD: emitOpcode(c, OP_PUSHINT); break;
    case PM_LONG: emitOpcode(c, OP_PUSHARG); break;
    case PM_STRING_VALUE: emitOpcode(c, OP_PUSHSTR); break;
    case PM_STRING_COPY: passInTemporary(c, OP_PUSHTMPSTR, kTemporaryLength); break;
    case PM_PUSH:
    case PM_PUSH_2:
    case PM_PUSH_3:
    case PM_PUSH_4: emitPush(c); break;
    case PM_TYPED_REFERENCE: {
        // The reference followed by the type of what it refers to.
        bool isString = st.lastVariable != nullptr && (st.lastVariable->type & TB_STRING) != 0;
        if (isString) {
            emitStringReferencePair(c, st);
            emitIntLiteral(c, T_STRING);
        } else {
            emitOpcode(c, OP_PUSHARG);
            emitIntLiteral(c, 0);
            emitOpcode(c, OP_PUSHINT);
            emitIntLiteral(c, T_INT);
        }
        emitOpcode(c, OP_PUSHARG);
        break;
    }
    case PM_TEXT_POINTER:
        // The text starts behind the string's 16-bit length.
        emitOpcode(c, OP_INC);
        emitOpcode(c, OP_INC);
        emitOpcode(c, OP_PUSHARG);
        break;
    case PM_STRING_REFERENCE: emitStringReferencePair(c, st); break;
    case PM_TEXT_POINTER_REFERENCE:
        emitOpcode(c, OP_INC);
        emitOpcode(c, OP_INC);
        emitStringReferencePair(c, st);
        break;
    case PM_PUSHED_REFERENCE:
        emitPush(c);
        emitMaximumLength(c, st.lastVariable);
        emitPush(c);
        break;
    default: plainSyntaxError(c);
    }
}

// A routine or menu operand of CALL, MENU or MENUSTR: the address once it is
// known, else a pending reference resolved at the end of the compilation.
void emitRoutineAddress(Compiler& c, Symbol& s, bool defined) {
    if (defined) {
        emitCheckedWord(c, s.value);
        return;
    }
    s.value = addFixup(c, c.addresses, s.value, codePosition(c), kAddressKind);
    emitCheckedWord(c, s.value);
}

// Kinds whose addresses are reported when they do not fit 16 bits.
bool reportsWideAddress(std::string_view kindName) {
    return kindName == "menu integer ptr" || kindName == "cmdmap ptr" || kindName == "keydef ptr" ||
           kindName == "helpdef ptr";
}

// A command without parameters: nothing but its code, or, for a repeatable
// command, an optional repeat count.
void compileWithoutSignature(Compiler& c, const BuiltinCommand& command) {
    if (c.lex.token.kind == TK_RPAREN) {
        emitCommand(c, command.code);
        return;
    }
    // Any other command leaves the argument to the ")" check of the caller.
    if ((command.handler & kHandlerRepeatable) == 0) return;

    int mark = codePosition(c);
    Operand count;
    compileNumeric(c, count);
    // A negative constant count runs the command no times, like 0: there is
    // no sensible number of repetitions to unroll, and a loop would count
    // down past zero.
    if (count.constant && count.value < 0) {
        truncateTo(c, mark);
        return;
    }
    // A count of 0 known only at run time skips the loop.
    int skip = -1;
    if (!count.constant) {
        emitOpcode(c, OP_JFS);
        skip = codePosition(c);
        emitByte(c, 0);
    }
    emitPush(c);
    int commandStart = codePosition(c);
    emitCommand(c, command.code);
    int d = codePosition(c) - commandStart;
    emitOpcode(c, OP_LOOPCMD);
    emitByte(c, -(d + 1)); // back to the command instruction

    // A small constant count is cheaper written out than looped.
    if (count.constant && count.value < 256 && count.value * d < codePosition(c) - mark) {
        truncateTo(c, mark);
        for (int32_t i = 0; i < count.value; ++i)
            emitCommand(c, command.code);
    } else if (!count.constant) {
        c.code.bytes[static_cast<size_t>(skip)] = static_cast<uint8_t>(codePosition(c) - skip);
    }
}

// Handlers 0 and 1: a string result gets a temporary of the result length,
// pushed before the arguments; the arguments; the command.
void compilePlainCall(Compiler& c, const BuiltinCommand& command) {
    bool stringResult = command.resultType == T_STRING;
    if (stringResult) {
        allocateTemporary(c, command.resultLength);
        emitPush(c);
    }
    if (!command.params.empty()) {
        compileArguments(c, command.name, command.omittable, command.params);
        emitCommand(c, command.code);
    } else {
        compileWithoutSignature(c, command);
    }
    // Commands from 0x400 up leave their string in the accumulator; the
    // others fill the pushed temporary themselves.
    if (stringResult && command.code >= 0x400) {
        emitOpcode(c, OP_STRASSIGN);
        emitByte(c, command.resultLength);
    }
}

} // namespace

bool emitAddressArgument(Compiler& c, Symbol& symbol, const char* kindName) {
    emitOpcode(c, OP_LDLITINT);
    int destination = addFixup(c, c.addresses, symbol.value, codePosition(c), kAddressKind);
    symbol.value = destination;
    bool raised = false;
    if ((destination < -32768 || destination > 32767) && reportsWideAddress(kindName)) {
        const Token& t = c.lex.token;
        // Not fatal while errors are demoted; then the caller may add the
        // PUSHINT remark.
        reportHere(c,
                   format("\n(%s:%d:%d) LDLITINT %s may not work with offset: %d\n",
                          {fileName(c, t.file), t.line, t.column, kindName, destination}),
                   347);
        raised = true;
    }
    emitCheckedWord(c, destination);
    return raised;
}

void compileArguments(Compiler& c, std::string_view commandName, int omittable,
                      std::span<const ParamEntry> signature) {
    if (signature.empty()) return;
    bool savedArgumentList = c.argumentList;
    c.argumentList = true;
    ArgumentState st;
    const int n = static_cast<int>(signature.size());
    for (int i = 0; i < n; ++i) {
        const ParamEntry& parameter = signature[static_cast<size_t>(i)];
        int remaining = n - i; // parameters left, this one included
        int mode = parameter.mode;
        st.kindName = "";
        st.addressNoteRaised = false;
        st.leftOut = false;
        if (remaining <= omittable && c.lex.token.kind == TK_RPAREN) {
            loadDefault(c, parameter.kind, commandName);
            st.leftOut = true;
        } else {
            if (i > 0) expectPunctuation(c, TK_COMMA);
            int token = c.lex.token.kind;
            bool empty = (mode & kModeOmittable) != 0 &&
                         (token == TK_COMMA || (token == TK_RPAREN && i == n - 1));
            if (empty)
                emitIntLiteral(c, -1);
            else
                mode = compileArgumentValue(c, parameter.kind, mode, st);
        }
        emitPassMode(c, mode, st);
        if (st.addressNoteRaised && (mode & ~kModeOmittable) == PM_WORD)
            reportHere(c, "Followed by PUSHINT\n", 347);
    }
    c.argumentList = savedArgumentList;
}

int compileBuiltinCall(Compiler& c, const BuiltinCommand& command) {
    bool savedInTemporary = c.expr.temps.inTemporary;
    c.expr.temps.inTemporary = false;
    if (command.note != nullptr)
        reportHere(
            c,
            format("'%s' not supported in the Win32 version. %s", {c.lex.token.text, command.note}),
            227);
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);

    // With arguments, a command with a variant uses the record that follows.
    const BuiltinCommand* record = &command;
    if ((command.handler & kHandlerMask) == kHandlerVariant && c.lex.token.kind != TK_RPAREN)
        record = &command + 1;

    int resultType = record->resultType;
    int handler = record->handler & kHandlerMask;
    switch (handler) {
    case kHandlerPlain:
    case kHandlerVariant: compilePlainCall(c, *record); break;
    case kHandlerQuery:
    case kHandlerToggle:
    case kHandlerSet:
    case kHandlerQueryInt:
    case kHandlerQueryStr:
    case kHandlerSetInt:
    case kHandlerSetStr:
    case kHandlerToggleInt: resultType = compileSetQueryToggle(c, handler); break;
    case kHandlerFormatted: compileFormattedList(c, *record); break;
    default: plainSyntaxError(c);
    }

    expectPunctuation(c, TK_RPAREN);
    c.expr.temps.inTemporary = savedInTemporary;
    return resultType;
}

int compileUserCall(Compiler& c, Symbol& symbol) {
    bool defined = (symbol.flags & SF_INIT) != 0;
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);

    bool stringResult = symbol.type == T_STRING;
    if (stringResult) {
        allocateTemporary(c, kTemporaryLength);
        emitPush(c);
    }

    if (symbol.cls == SC_PROC && (symbol.flags & SF_ROUTINE) != 0) {
        emitOpcode(c, OP_BINARGS);
        compileArguments(c, symbol.name, 0, symbol.params);
        emitOpcode(c, OP_CALLBIN);
        emitCheckedWord(c, symbol.value);
    } else if (symbol.cls == SC_PROC) {
        compileArguments(c, symbol.name, 0, symbol.params);
        emitOpcode(c, OP_CALL);
        emitRoutineAddress(c, symbol, defined);
    } else if (symbol.cls == SC_MENU) {
        if (c.lex.token.kind != TK_RPAREN) {
            Operand argument;
            compileStringExpression(c, argument);
            emitOpcode(c, OP_MENUSTR);
        } else {
            emitOpcode(c, OP_MENU);
        }
        emitRoutineAddress(c, symbol, defined);
    } else {
        fatalHere(c, format("Procedure or Menu '%s' not found", {symbol.name}), 343);
    }

    expectPunctuation(c, TK_RPAREN);
    if (stringResult) {
        emitOpcode(c, OP_STRASSIGN);
        emitByte(c, kTemporaryLength);
    }
    return symbol.cls == SC_MENU ? T_INT : symbol.type;
}

} // namespace xq32
