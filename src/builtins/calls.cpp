// Calls: built-in commands (with their variants and repeat counts), user
// procedures, `binary` and `dll` routines and menus. Both kinds of call share
// one argument compiler driven by a parameter list of (kind, pass mode)
// entries, so a built-in signature and a user parameter list compile alike.
#include "builtins/calls.h"

#include <iterator>
#include <string>

#include "builtins/config_calls.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "source/expect.h"
#include "source/files.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// SubStr's integers, left out, take everything up to the end of the string.
constexpr int kSubStrDefaultLength = 255;
// The temporary that receives a user procedure's string result.
constexpr int kTemporaryLength = 255;

// What the argument compiler remembers while it works through one call.
struct ArgumentState {
    // For one argument: the kind of address passed (quoted by the 16-bit
    // address note), whether the note was raised, whether the argument was
    // left out.
    AddressKind kindName = AddressKind::None;
    bool addressNoteRaised = false;
    bool leftOut = false;
    // The symbol of the last variable argument read (modes 10, 12, 13, 16).
    Symbol* lastVariable = nullptr;
};

[[noreturn]] void plainSyntaxError(Compiler& c) {
    fatalHere(c.diag, "syntax error", 333);
}

[[noreturn]] void typeExpected(Compiler& c, const char* typeName) {
    fatalHere(c.diag, format("'%s' type expected", {typeName}), 336);
}

// The user symbol the current token names, or nullptr.
Symbol* namedSymbol(Compiler& c) {
    if (c.lex.token.kind != TK_IDENT) return nullptr;
    return findUserSymbol(c.syms, c.lex.token.text);
}

bool isConstantSymbol(const Symbol& s) {
    return (s.flags & SF_CONST) != 0;
}

// A variable argument passes its storage: the reference a parameter holds
// (string and by-reference parameters keep a reference in their slot), or
// the variable's own address.
void emitReferenceOrAddress(Compiler& c, const Symbol& s) {
    if ((s.type & TB_PARAM) != 0)
        emitLoadInt(c.code, s);
    else
        emitAddressOf(c.code, s);
}

// The maximum length that travels with a string reference: the declared
// length of a string variable, the hidden slot of a `var string` parameter.
void emitMaximumLength(Compiler& c, const Symbol* s) {
    if (s != nullptr && s->type == T_VARSTR) {
        emitLoadIntBelow(c.code, *s);
    } else if (s != nullptr && (s->type & TB_STRING) != 0 && (s->type & TB_PARAM) == 0) {
        emitIntLiteral(c.code, s->size);
    } else {
        plainSyntaxError(c);
    }
}

// PUSHARG, the maximum length unless the argument was left out, PUSHINT.
void emitStringReferencePair(Compiler& c, const ArgumentState& st) {
    emitOpcode(c.code, OP_PUSHARG);
    if (!st.leftOut) emitMaximumLength(c, st.lastVariable);
    emitOpcode(c.code, OP_PUSHINT);
}

// The temporary's LDLADDR becomes `opcode` (PUSHTMP or PUSHTMPSTR) with the
// length byte appended: the argument travels in a buffer of its own.
void passInTemporary(Compiler& c, int opcode, int length) {
    int position = codePosition(c.code);
    allocateTemporary(c, length);
    replaceOpcode(c.code, position, opcode);
    emitByte(c.code, length);
}

// The value loaded for an argument left out at the end of the list.
void loadDefault(Compiler& c, int kind, std::string_view commandName) {
    if ((kind & TB_PROC) != 0) {
        emitIntLiteral(c.code, -1);
    } else if ((kind & TB_INTEGER) != 0) {
        emitIntLiteral(c.code, compareNames(commandName, "SubStr") == 0 ? kSubStrDefaultLength : 0);
    } else if ((kind & TB_STRING) != 0 && (kind & TB_BYREF) != 0) {
        emitIntLiteral(c.code, 0);
    } else {
        emitStringLiteral(c.code, "");
    }
}

// A definition named by the argument: its address, or, for a parameter of
// the same kind of definition, the address the parameter holds.
void compileDefinitionArgument(Compiler& c, int kind, int symbolClass, const char* typeName,
                               AddressKind kindName, ArgumentState& st) {
    Symbol* s = namedSymbol(c);
    int parameterType = (kind & ~TB_PARAM) | TB_PARAM;
    if (s != nullptr && s->cls == SC_DATA && s->type == parameterType) {
        emitLoadInt(c.code, *s);
    } else if (s != nullptr && s->cls == symbolClass) {
        st.kindName = kindName;
        st.addressNoteRaised = emitAddressArgument(c, *s, kindName);
    } else {
        typeExpected(c, typeName);
    }
    nextToken(c.lex);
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
        st.kindName = AddressKind::Function;
        st.addressNoteRaised = emitAddressArgument(c, *s, st.kindName);
        nextToken(c.lex);
        break;
    }
    case PK_REGISTER: {
        Symbol* s = namedSymbol(c);
        if (s == nullptr || s->cls != SC_DATA || s->type != T_REGISTER) typeExpected(c, "Register");
        emitAddressOf(c.code, *s);
        nextToken(c.lex);
        break;
    }
    case PK_VARIABLE: {
        Symbol* s = c.lex.token.kind == TK_IDENT ? findUserSymbolWithMember(c.syms, true) : nullptr;
        if (s == nullptr || s->cls != SC_DATA || isConstantSymbol(*s) ||
            (s->type & (TB_INTEGER | TB_STRING)) == 0)
            fatalHere(c.diag, format("%s expected", {"variable"}), 336);
        if ((s->type & TB_INTEGER) != 0) s->flags |= SF_ASSIGNED;
        emitReferenceOrAddress(c, *s);
        st.lastVariable = s;
        nextToken(c.lex);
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
        compileDefinitionArgument(c, kind, SC_KEYDEF, "KeyDef", AddressKind::KeyDefPtr, st);
        break;
    case PK_CMDMAP:
    case PK_CMDMAP_PARAM:
        compileDefinitionArgument(c, kind, SC_CMDMAP, "CmdMap", AddressKind::CmdMapPtr, st);
        break;
    case PK_DATADEF:
    case PK_DATADEF_PARAM:
        compileDefinitionArgument(c, kind, SC_DATADEF, "Data", AddressKind::DataDefPtr, st);
        break;
    case PK_HELPDEF:
    case PK_HELPDEF_PARAM:
        compileDefinitionArgument(c, kind, SC_HELPDEF, "Help", AddressKind::HelpDefPtr, st);
        break;
    case PK_MENU: {
        Symbol* s = namedSymbol(c);
        if (s == nullptr || s->cls != SC_MENU) typeExpected(c, "Menu");
        st.kindName = AddressKind::Menu;
        st.addressNoteRaised = emitAddressArgument(c, *s, st.kindName);
        nextToken(c.lex);
        break;
    }
    case PK_MENU_OR_INTEGER_VARIABLE: {
        Symbol* s = namedSymbol(c);
        if (s != nullptr && s->cls == SC_MENU) {
            st.kindName = AddressKind::MenuIntegerPtr;
            st.addressNoteRaised = emitAddressArgument(c, *s, st.kindName);
            nextToken(c.lex);
            break;
        }
        // An integer variable holding a menu's address: its value, passed
        // as a long whatever the signature says.
        Symbol* v = expectIntegerVariable(c);
        emitLoadInt(c.code, *v);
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
    case PM_CHARACTER: emitOpcode(c.code, OP_PUSHCHR); break;
    case PM_WORD: emitOpcode(c.code, OP_PUSHINT); break;
    case PM_LONG: emitOpcode(c.code, OP_PUSHARG); break;
    case PM_STRING_VALUE: emitOpcode(c.code, OP_PUSHSTR); break;
    case PM_STRING_COPY: passInTemporary(c, OP_PUSHTMPSTR, kTemporaryLength); break;
    case PM_PUSH:
    case PM_PUSH_2:
    case PM_PUSH_3:
    case PM_PUSH_4: emitPush(c.code); break;
    case PM_TYPED_REFERENCE: {
        // The reference followed by the type of what it refers to.
        bool isString = st.lastVariable != nullptr && (st.lastVariable->type & TB_STRING) != 0;
        if (isString) {
            emitStringReferencePair(c, st);
            emitIntLiteral(c.code, T_STRING);
        } else {
            emitOpcode(c.code, OP_PUSHARG);
            emitIntLiteral(c.code, 0);
            emitOpcode(c.code, OP_PUSHINT);
            emitIntLiteral(c.code, T_INT);
        }
        emitOpcode(c.code, OP_PUSHARG);
        break;
    }
    case PM_TEXT_POINTER:
        // The text starts behind the string's 16-bit length.
        emitOpcode(c.code, OP_INC);
        emitOpcode(c.code, OP_INC);
        emitOpcode(c.code, OP_PUSHARG);
        break;
    case PM_STRING_REFERENCE: emitStringReferencePair(c, st); break;
    case PM_TEXT_POINTER_REFERENCE:
        emitOpcode(c.code, OP_INC);
        emitOpcode(c.code, OP_INC);
        emitStringReferencePair(c, st);
        break;
    case PM_PUSHED_REFERENCE:
        emitPush(c.code);
        emitMaximumLength(c, st.lastVariable);
        emitPush(c.code);
        break;
    default: plainSyntaxError(c);
    }
}

// A routine or menu operand of CALL, MENU or MENUSTR: the address once it is
// known, else a pending reference resolved at the end of the compilation.
void emitRoutineAddress(Compiler& c, Symbol& s, bool defined) {
    if (defined) {
        emitCheckedWord(c.code, s.value);
        return;
    }
    s.value = addFixup(c.code, c.code.addresses, s.value, codePosition(c.code), kAddressKind);
    emitCheckedWord(c.code, s.value);
}

// How each kind of address is named by the note about addresses that do
// not fit a signed 16-bit operand, and whether it draws the note.
struct AddressKindRow {
    AddressKind kind;
    const char* name;
    bool reported;
};
constexpr AddressKindRow kAddressKinds[] = {
    {AddressKind::None, "", false},
    {AddressKind::Function, "function", false},
    {AddressKind::Menu, "menu", false},
    {AddressKind::MenuIntegerPtr, "menu integer ptr", true},
    {AddressKind::CmdMapPtr, "cmdmap ptr", true},
    {AddressKind::KeyDefPtr, "keydef ptr", true},
    {AddressKind::DataDefPtr, "datadef ptr", false},
    {AddressKind::HelpDefPtr, "helpdef ptr", true},
};

constexpr bool addressKindsInOrder() {
    for (size_t i = 0; i < std::size(kAddressKinds); ++i)
        if (static_cast<size_t>(kAddressKinds[i].kind) != i) return false;
    return true;
}
static_assert(addressKindsInOrder(), "kAddressKinds has one row per AddressKind, in order");

const AddressKindRow& addressKindRow(AddressKind kind) {
    return kAddressKinds[static_cast<size_t>(kind)];
}

// A command without parameters: nothing but its code, or, for a repeatable
// command, an optional repeat count.
void compileWithoutSignature(Compiler& c, const BuiltinCommand& command) {
    if (c.lex.token.kind == TK_RPAREN) {
        emitCommand(c.code, command.code);
        return;
    }
    // Any other command leaves the argument to the ")" check of the caller.
    if ((command.handler & kHandlerRepeatable) == 0) return;

    int mark = codePosition(c.code);
    Operand count;
    compileNumeric(c, count);
    // A negative constant count runs the command no times, like 0: there is
    // no sensible number of repetitions to unroll, and a loop would count
    // down past zero.
    if (count.constant && count.value < 0) {
        truncateTo(c.code, mark);
        return;
    }
    // A count of 0 known only at run time skips the loop.
    int skip = -1;
    if (!count.constant) {
        emitOpcode(c.code, OP_JFS);
        skip = codePosition(c.code);
        emitByte(c.code, 0);
    }
    emitPush(c.code);
    int commandStart = codePosition(c.code);
    emitCommand(c.code, command.code);
    int d = codePosition(c.code) - commandStart;
    emitOpcode(c.code, OP_LOOPCMD);
    emitByte(c.code, -(d + 1)); // back to the command instruction

    // A small constant count is cheaper written out than looped.
    if (count.constant && count.value < 256 && count.value * d < codePosition(c.code) - mark) {
        truncateTo(c.code, mark);
        for (int32_t i = 0; i < count.value; ++i)
            emitCommand(c.code, command.code);
    } else if (!count.constant) {
        patchByte(c.code, skip, codePosition(c.code) - skip);
    }
}

// Handlers 0 and 1: a string result gets a temporary of the result length,
// pushed before the arguments; the arguments; the command.
void compilePlainCall(Compiler& c, const BuiltinCommand& command) {
    bool stringResult = command.resultType == T_STRING;
    if (stringResult) {
        allocateTemporary(c, command.resultLength);
        emitPush(c.code);
    }
    if (!command.params.empty()) {
        compileArguments(c, command.name, command.omittable, command.params);
        emitCommand(c.code, command.code);
    } else {
        compileWithoutSignature(c, command);
    }
    // Commands from 0x400 up leave their string in the accumulator; the
    // others fill the pushed temporary themselves.
    if (stringResult && command.code >= 0x400) {
        emitOpcode(c.code, OP_STRASSIGN);
        emitByte(c.code, command.resultLength);
    }
}

} // namespace

bool emitAddressArgument(Compiler& c, Symbol& symbol, AddressKind kind) {
    const AddressKindRow& row = addressKindRow(kind);
    emitOpcode(c.code, OP_LDLITINT);
    int destination =
        addFixup(c.code, c.code.addresses, symbol.value, codePosition(c.code), kAddressKind);
    symbol.value = destination;
    bool raised = false;
    if ((destination < -32768 || destination > 32767) && row.reported) {
        const Token& t = c.lex.token;
        // Not fatal while errors are demoted; then the caller may add the
        // PUSHINT remark.
        reportHere(c.diag,
                   format("\n(%s:%d:%d) LDLITINT %s may not work with offset: %d\n",
                          {fileName(c.files, t.file), t.line, t.column, row.name, destination}),
                   347);
        raised = true;
    }
    emitCheckedWord(c.code, destination);
    return raised;
}

void compileArguments(Compiler& c, std::string_view commandName, int omittable,
                      std::span<const ParamEntry> signature) {
    if (signature.empty()) return;
    const ScopedValue<bool> argumentList(c.expr.argumentList, true);
    ArgumentState st;
    const int n = static_cast<int>(signature.size());
    for (int i = 0; i < n; ++i) {
        const ParamEntry& parameter = signature[static_cast<size_t>(i)];
        int remaining = n - i; // parameters left, this one included
        int mode = parameter.mode;
        st.kindName = AddressKind::None;
        st.addressNoteRaised = false;
        st.leftOut = false;
        if (remaining <= omittable && c.lex.token.kind == TK_RPAREN) {
            loadDefault(c, parameter.kind, commandName);
            st.leftOut = true;
        } else {
            if (i > 0) expectPunctuation(c.lex, TK_COMMA);
            int token = c.lex.token.kind;
            bool empty = (mode & kModeOmittable) != 0 &&
                         (token == TK_COMMA || (token == TK_RPAREN && i == n - 1));
            if (empty)
                emitIntLiteral(c.code, -1);
            else
                mode = compileArgumentValue(c, parameter.kind, mode, st);
        }
        emitPassMode(c, mode, st);
        if (st.addressNoteRaised && (mode & ~kModeOmittable) == PM_WORD)
            reportHere(c.diag, "Followed by PUSHINT\n", 347);
    }
}

int compileBuiltinCall(Compiler& c, const BuiltinCommand& command) {
    const ScopedValue<bool> inTemporary(c.code.block.temps.inTemporary, false);
    if (command.note != nullptr)
        reportHere(
            c.diag,
            format("'%s' not supported in the Win32 version. %s", {c.lex.token.text, command.note}),
            227);
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);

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

    expectPunctuation(c.lex, TK_RPAREN);
    return resultType;
}

int compileUserCall(Compiler& c, Symbol& symbol) {
    bool defined = (symbol.flags & SF_INIT) != 0;
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);

    bool stringResult = symbol.type == T_STRING;
    if (stringResult) {
        allocateTemporary(c, kTemporaryLength);
        emitPush(c.code);
    }

    if (symbol.cls == SC_PROC && (symbol.flags & SF_ROUTINE) != 0) {
        emitOpcode(c.code, OP_BINARGS);
        compileArguments(c, symbol.name, 0, symbol.params);
        emitOpcode(c.code, OP_CALLBIN);
        emitCheckedWord(c.code, symbol.value);
    } else if (symbol.cls == SC_PROC) {
        compileArguments(c, symbol.name, 0, symbol.params);
        emitOpcode(c.code, OP_CALL);
        emitRoutineAddress(c, symbol, defined);
    } else if (symbol.cls == SC_MENU) {
        if (c.lex.token.kind != TK_RPAREN) {
            Operand argument;
            compileStringExpression(c, argument);
            emitOpcode(c.code, OP_MENUSTR);
        } else {
            emitOpcode(c.code, OP_MENU);
        }
        emitRoutineAddress(c, symbol, defined);
    } else {
        fatalHere(c.diag, format("Procedure or Menu '%s' not found", {symbol.name}), 343);
    }

    expectPunctuation(c.lex, TK_RPAREN);
    if (stringResult) {
        emitOpcode(c.code, OP_STRASSIGN);
        emitByte(c.code, kTemporaryLength);
    }
    return symbol.cls == SC_MENU ? T_INT : symbol.type;
}

} // namespace xq32
