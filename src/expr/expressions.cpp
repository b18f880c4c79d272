// Expressions: the entry points, operands (literals, variables, sub-strings,
// key names, calls and the intrinsic functions) and the temporary strings.
// Binary and unary operators are in operators.cpp.
//
// Every operand emits its code as soon as it is read; an `Operand` tells the
// caller what that code leaves in the accumulator, or the value when it is
// known at compile time.
#include "expr/expressions.h"

#include <algorithm>
#include <string>

#include "builtins/calls.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/expect.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "expr/statements.h"
#include "install/editor_variables.h"
#include "install/settings_record.h"
#include "keys/key_names.h"
#include "source/lexer.h"
#include "source/literals.h"
#include "symtab/symbols.h"

namespace xq32 {

TokenPos tokenPos(const Compiler& c) {
    const Token& t = c.lex.token;
    return {t.file, t.line, t.column};
}

void reportAt(Compiler& c, const TokenPos& at, const std::string& message, int number) {
    report(c, message, at.column, at.line, at.file, number);
}

void fatalAtPos(Compiler& c, const TokenPos& at, const std::string& message, int number) {
    fatalAt(c, message, at.column, at.line, at.file, number);
}

namespace {

constexpr const char* kTypeMismatch = "type mismatch error";
// A temporary that can hold any string.
constexpr int kTemporaryLength = 255;
constexpr int kMaxStringLength = 255;
constexpr int kStrCommand = 0x30C;
constexpr int kKeyNameCommand = 0x341;

bool isConstantSymbol(const Symbol& s) {
    return s.cls == SC_DATA && (s.flags & SF_CONST) != 0;
}

bool isVariable(const Symbol& s) {
    return s.cls == SC_DATA && s.type != T_REGISTER;
}

// Temporaries lie below the locals of the current procedure.
int localsSize(const Compiler& c) {
    return c.proc.frameSize;
}

// n characters and their length word, below everything in use.
int allocate(Compiler& c, int n) {
    Temporaries& t = c.expr.temps;
    t.used += n + 2;
    t.peak = std::max(t.peak, t.used);
    t.lastOffset = -(localsSize(c) + t.used);
    return t.lastOffset;
}

// Looks a name up without marking it used.
Symbol* findUnmarked(Compiler& c, std::string_view name) {
    const bool savedMarking = c.syms.marking;
    c.syms.marking = false;
    Symbol* s = findUserSymbol(c, name);
    c.syms.marking = savedMarking;
    return s;
}

void integerResult(Operand& op, bool constant) {
    op.type = T_INT;
    op.length = 4;
    op.constant = constant;
    op.booleanOrigin = 0;
    op.text.clear();
}

void constantInteger(Compiler& c, Operand& op, int32_t value) {
    integerResult(op, true);
    op.value = value;
    emitIntLiteral(c, value);
}

// The result of a call: whatever the call left in the accumulator.
void callResult(Operand& op, int type) {
    op.type = type;
    op.constant = false;
    op.length = isStringClass(type) ? kTemporaryLength : 4;
}

// A literal text, as a string literal token gives it: inside code blocks a
// single character is a character constant.
void literalOperand(Compiler& c, Operand& op, const std::string& text) {
    op.constant = true;
    if (c.declarationKind >= DK_PROC && text.size() == 1) {
        op.type = T_CHAR;
        op.length = 1;
        op.value = static_cast<unsigned char>(text[0]);
        emitIntLiteral(c, op.value);
        return;
    }
    op.type = T_STRING;
    op.text = text;
    op.length = static_cast<int>(text.size());
    emitStringLiteral(c, text);
}

// number
void numberOperand(Compiler& c, Operand& op) {
    const int32_t value = c.lex.token.value;
    constantInteger(c, op, value);
    if (value == 0 || value == 1) op.type = T_BOOL;
    nextToken(c);
}

// The code of the key named by the current key token's text. A name that
// is no key may be a constant's name; otherwise error 213 and no key.
int32_t keyCode(Compiler& c) {
    const Token& t = c.lex.token;
    const KeyParse key = parseKeyName(t.text);
    switch (key.status) {
    case KeyParse::Ok: return key.code;
    case KeyParse::Numeric: {
        const KeyNameResult name = keyCodeName(key.code);
        if (name.ok) reportHere(c, format("ORN name for key <%s> is <%s>", {t.text, name.text}), 5);
        return key.code;
    }
    case KeyParse::Bad: {
        const Symbol* s = findUserSymbol(c, t.text);
        if (s != nullptr && isConstantSymbol(*s)) return s->intValue & 0xFFFF;
        if (key.modifierForm)
            reportHere(c, format("unknown key '%s' in <%s>", {key.badWord, t.text}), 213);
        else
            reportHere(c, format("unknown key <%s>", {t.text}), 213);
        return kNoKey;
    }
    case KeyParse::Empty: break;
    }
    return kNoKey;
}

// < key text >: the key code, an unsigned 16-bit number.
void keyNameOperand(Compiler& c, Operand& op) {
    readKeyName(c);
    const int32_t code = keyCode(c);
    nextToken(c);
    constantInteger(c, op, code);
}

// s [ start ( ':' count | '..' end | ']' ) ']' -- the address of s is in
// the accumulator. The part is copied into a temporary; s[i] is s[i:1].
void subString(Compiler& c, Operand& op, const Symbol& s) {
    Temporaries& t = c.expr.temps;
    emitPush(c);
    nextToken(c);
    Operand start;
    compileNumeric(c, start);
    if (c.lex.token.kind == TK_RBRACKET) {
        // The "]" comes back after a count of 1.
        pushBackToken(c);
        c.lex.token.kind = TK_COLON;
        c.lex.token.text.assign(1, ':');
    }
    const int declared = (s.type & TB_PARAM) != 0 ? kMaxStringLength : s.size;
    int n = declared;
    const bool savedInTemporary = t.inTemporary;
    if (c.lex.token.kind == TK_COLON) {
        nextToken(c);
        emitPush(c);
        Operand count;
        compileNumeric(c, count);
        emitPush(c);
        if (start.constant && count.constant)
            n = (start.value >= 1 && count.value >= 1) ? std::min(count.value, kMaxStringLength)
                                                       : 0;
    } else if (c.lex.token.kind == TK_DOTDOT) {
        nextToken(c);
        emitPush(c);
        const int mark = codePosition(c);
        emitPush(c);
        Operand end;
        compileNumeric(c, end);
        if (start.constant && end.constant) {
            const int64_t count = static_cast<int64_t>(end.value) - start.value + 1;
            truncateTo(c, mark);
            emitIntLiteral(c, static_cast<int32_t>(static_cast<uint32_t>(count)));
            emitPush(c);
            n = (start.value >= 1 && end.value >= start.value)
                    ? static_cast<int>(std::min<int64_t>(count, kMaxStringLength))
                    : 0;
        } else {
            // end - start + 1
            emitOpcode(c, OP_SUB);
            emitOpcode(c, OP_NEG);
            emitOpcode(c, OP_INC);
            emitPush(c);
        }
    } else {
        expectPunctuation(c, TK_RBRACKET);
    }
    allocateTemporary(c, n);
    emitOpcode(c, OP_SUBSTR);
    emitByte(c, n);
    expectPunctuation(c, TK_RBRACKET);
    t.inTemporary = savedInTemporary;
    op.type = T_STRING;
    op.length = n;
    op.constant = false;
}

// a [ index ] of an integer array (system mode).
void arrayElement(Compiler& c, Operand& op, const Symbol& s) {
    emitAddressOf(c, s);
    emitPush(c);
    expectPunctuation(c, TK_LBRACKET);
    Operand index;
    compileNumeric(c, index);
    expectPunctuation(c, TK_RBRACKET);
    emitOpcode(c, OP_INDEX);
    emitWord(c, s.count);
    emitLoadIndirect(c);
    integerResult(op, false);
}

// A named constant, a variable, a register member, a sub-string, an array
// element, or (system mode) an assignment used as a value.
void variableOperand(Compiler& c, Operand& op) {
    Symbol& s = *findVariable(c);
    op.constant = false;
    op.value = 0;
    op.text.clear();
    op.length = s.size;
    op.type = s.type;
    if (isConstantSymbol(s)) {
        nextToken(c);
        op.constant = true;
        if (isStringClass(s.type)) {
            op.text = s.text;
            op.length = static_cast<int>(s.text.size());
        } else {
            op.value = s.intValue;
            op.length = 4;
        }
        emitConstant(c, op);
        return;
    }
    const std::string name = c.lex.token.text;
    const TokenPos at = tokenPos(c);
    nextToken(c);
    if (isStringClass(s.type)) {
        // Parameters hold a reference to the caller's string.
        if ((s.type & TB_PARAM) != 0)
            emitLoadInt(c, s);
        else
            emitAddressOf(c, s);
        if (c.lex.token.kind == TK_LBRACKET) subString(c, op, s);
    } else if (c.systemMode && (s.type & TB_ARRAY) != 0) {
        arrayElement(c, op, s);
    } else if (c.systemMode && c.lex.token.kind == TK_ASSIGN) {
        // The assigned value stays in the accumulator; an assignment is no
        // read of the variable.
        compileAssignment(c, true, s);
        op.length = 4;
        return;
    } else {
        emitLoadValue(c, s);
        op.length = 4;
    }
    if ((s.flags & SF_INIT) == 0)
        reportAt(c, at, format("Variable '%s' possibly used before initialization", {name}), 101);
}

// A name: a call of a procedure, menu or built-in command, or a variable.
void identifierOperand(Compiler& c, Operand& op) {
    const std::string name = c.lex.token.text;
    if (Symbol* s = findUserSymbol(c, name)) {
        if (s->cls == SC_PROC || s->cls == SC_MENU) {
            callResult(op, compileUserCall(c, *s));
            return;
        }
        if (s->cls == SC_DATA) {
            variableOperand(c, op);
            return;
        }
        fatalHere(c, format("Invalid use of identifier '%s'", {name}), 328);
    }
    if (const BuiltinCommand* command = findBuiltin(c, name)) {
        callResult(op, compileBuiltinCall(c, *command));
        return;
    }
    fatalHere(c, format("Undefined symbol '%s' encountered", {name}), 335);
}

// abs ( numeric )
void absOperand(Compiler& c, Operand& op) {
    nextToken(c);
    const TokenPos at = compileParenthesised(c, op);
    if (!isNumericType(op.type)) fatalAtPos(c, at, kTypeMismatch, 302);
    op.length = 4;
    if (op.constant && op.value < 0) {
        op.value = static_cast<int32_t>(0u - static_cast<uint32_t>(op.value));
        op.type = T_INT;
        truncateTo(c, op.start);
        emitIntLiteral(c, op.value);
        return;
    }
    normalise(c, op);
    emitOpcode(c, OP_ABS);
    if (!op.constant) op.type = T_INT;
}

// chr ( numeric ): the same value, typed as a character.
void chrOperand(Compiler& c, Operand& op) {
    nextToken(c);
    const TokenPos at = compileParenthesised(c, op);
    if (!isNumericType(op.type)) fatalAtPos(c, at, kTypeMismatch, 302);
    if (op.constant && (op.value < 0 || op.value > 255))
        fatalAtPos(c, at, "constant out of range", 340);
    normalise(c, op);
    op.type = T_CHAR;
    op.length = 1;
}

// asc ( string ): the code of its first character.
void ascOperand(Compiler& c, Operand& op) {
    nextToken(c);
    const TokenPos at = compileParenthesised(c, op);
    if (!isStringClass(op.type)) fatalAtPos(c, at, kTypeMismatch, 302);
    if (op.constant && basicType(op.type) == T_STRING && op.text.empty())
        fatalAtPos(c, at, "syntax error", 333);
    toCharacterOperand(c, op, true);
    op.type = T_INT;
    op.length = 4;
}

// length ( string )
void lengthOperand(Compiler& c, Operand& op) {
    nextToken(c);
    const TokenPos at = compileParenthesised(c, op);
    if (!isStringClass(op.type)) fatalAtPos(c, at, kTypeMismatch, 302);
    if (basicType(op.type) == T_CHAR) {
        if (op.constant) truncateTo(c, op.start);
        op.value = 1;
        emitIntLiteral(c, 1);
    } else if (op.constant) {
        op.value = static_cast<int32_t>(op.text.size());
        op.text.clear();
        truncateTo(c, op.start);
        emitIntLiteral(c, op.value);
    } else {
        emitOpcode(c, OP_STRLEN);
    }
    op.type = T_INT;
    op.length = 4;
}

// sizeof ( name ): the item count of a menu, the maximum length of a
// string, the element count of an array.
void sizeofOperand(Compiler& c, Operand& op) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    integerResult(op, true);
    op.value = 0;
    const Token& t = c.lex.token;
    if (t.kind != TK_IDENT) fatalHere(c, "Variable or Menu identifier expected", 336);
    const Symbol* s = findUnmarked(c, t.text);
    if (s == nullptr) {
        reportHere(c, format("'%s' not yet declared", {t.text}), 221);
    } else if (s->cls == SC_MENU) {
        const bool defined =
            (s->flags & SF_INIT) != 0 && s->value >= 0 && s->value + 3 < c.code.length;
        if (defined)
            op.value = c.code.bytes[static_cast<size_t>(s->value) + 3];
        else
            reportHere(c, format("'%s' not yet declared", {t.text}), 221);
    } else if (s->cls == SC_DATA && isStringClass(s->type)) {
        if (s->type == T_STRING) {
            op.value = s->size;
        } else if (s->type == T_VARSTR) {
            op.constant = false;
            emitLoadIntBelow(c, *s);
        } else {
            reportHere(c, format("Size of '%s' not known", {t.text}), 222);
        }
    } else if (s->cls == SC_DATA && isNumericType(s->type)) {
        if ((s->type & TB_ARRAY) != 0)
            op.value = s->count;
        else
            reportHere(c, format("Size of '%s' not known", {t.text}), 222);
    } else {
        fatalHere(c, "Variable or Menu identifier expected", 336);
    }
    nextToken(c);
    expectPunctuation(c, TK_RPAREN);
    if (op.constant) emitIntLiteral(c, op.value);
}

// The text of a number in a base from 2 to 36 (lower-case digits above 9);
// base 10 is signed, the others unsigned. Other bases give no text.
std::string numberText(int32_t value, int32_t base) {
    if (base < 2 || base > 36) return {};
    const bool negative = base == 10 && value < 0;
    uint32_t rest = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    std::string digits;
    do {
        const uint32_t digit = rest % static_cast<uint32_t>(base);
        digits.insert(digits.begin(),
                      static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10));
        rest /= static_cast<uint32_t>(base);
    } while (rest != 0);
    return negative ? "-" + digits : digits;
}

// str ( value [, base] ): folded in system mode when both are constant.
void strOperand(Compiler& c, Operand& op) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    allocateTemporary(c, kTemporaryLength);
    emitPush(c);
    Operand value;
    compileNumeric(c, value);
    emitOpcode(c, OP_PUSHARG);
    bool baseConstant = true;
    int32_t base = 10;
    if (c.lex.token.kind == TK_COMMA) {
        nextToken(c);
        Operand given;
        compileNumeric(c, given);
        baseConstant = given.constant;
        base = given.value;
    } else {
        emitIntLiteral(c, 0);
    }
    expectPunctuation(c, TK_RPAREN);
    if (c.systemMode && value.constant && baseConstant) {
        giveBackTemporary(c);
        truncateTo(c, op.start);
        op.text = numberText(value.value, base);
        op.type = T_STRING;
        op.length = static_cast<int>(op.text.size());
        op.constant = true;
        emitStringLiteral(c, op.text);
        return;
    }
    emitOpcode(c, OP_PUSHINT);
    emitCommand(c, kStrCommand);
    callResult(op, T_STRING);
}

// min ( a , b ) | max ( a , b ): never folded.
void minMaxOperand(Compiler& c, Operand& op, int opcode) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    compileInteger(c);
    expectPunctuation(c, TK_COMMA);
    emitPush(c);
    compileInteger(c);
    emitOpcode(c, opcode);
    expectPunctuation(c, TK_RPAREN);
    integerResult(op, false);
}

// keyname ( code ): a constant code becomes its name as a literal.
void keynameOperand(Compiler& c, Operand& op) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    Operand code;
    compileNumeric(c, code);
    if (code.constant) {
        truncateTo(c, op.start);
        literalOperand(c, op, keyCodeName(static_cast<KeyCode>(code.value & 0xFFFF)).text);
        expectPunctuation(c, TK_RPAREN);
        return;
    }
    emitOpcode(c, OP_PUSHINT);
    allocateTemporary(c, kTemporaryLength);
    emitPush(c);
    emitCommand(c, kKeyNameCommand);
    expectPunctuation(c, TK_RPAREN);
    callResult(op, T_STRING);
}

// One branch of `iif`: a character becomes a string, a truth value is
// normalised, so that both branches leave the same kind of value.
void iifBranch(Compiler& c, Operand& branch) {
    compileExpression(c, branch);
    if (basicType(branch.type) == T_CHAR) toStringOperand(c, branch, true);
    normalise(c, branch);
    branch.text.clear();
}

// iif ( condition , a , b )
void iifOperand(Compiler& c, Operand& op) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    const bool savedValueContext = c.valueContext;
    c.valueContext = false;
    compileCondition(c);
    const int otherwise = emitJump(c, true, -1, OP_JF);
    c.valueContext = true;
    expectPunctuation(c, TK_COMMA);
    Operand a;
    iifBranch(c, a);
    const int done = emitJump(c, false, -1, OP_JMP);
    placeTargetHere(c, otherwise);
    expectPunctuation(c, TK_COMMA);
    const TokenPos atB = tokenPos(c);
    Operand b;
    iifBranch(c, b);
    placeTargetHere(c, done);
    expectPunctuation(c, TK_RPAREN);
    if (typeClass(a.type) != typeClass(b.type)) fatalAtPos(c, atB, kTypeMismatch, 302);
    c.valueContext = savedValueContext;
    forgetLastOpcode(c);
    op.constant = false;
    op.booleanOrigin = 0;
    op.text.clear();
    if (isStringClass(a.type)) {
        op.type = T_STRING;
        op.length = std::max(a.length, b.length);
    } else {
        // A truth value only when both branches give one.
        op.type = (basicType(a.type) == T_BOOL && basicType(b.type) == T_BOOL) ? T_BOOL : T_INT;
        op.length = 4;
    }
}

// cfgint ( variable ) | cfgstr ( variable ): the slot of a setting.
void configSlotOperand(Compiler& c, Operand& op, int kind) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    const Token& t = c.lex.token;
    const EditorVariable* v = t.kind == TK_IDENT ? findEditorVariable(c, t.text) : nullptr;
    if (v == nullptr) fatalHere(c, "configuration variable expected", 336);
    if (v->note != nullptr)
        reportHere(c, format("'%s' not used in the Win32 version. %s", {t.text, v->note}), 108);
    int slot;
    if (kind == TK_CFGSTR) {
        slot = stringSlot(*v);
        if (slot < 0) fatalHere(c, "Invalid config string", 347);
    } else {
        slot = compareNames(v->name, "StartupVideoMode") == 0 ? kStartupVideoModeHighSlot
                                                              : integerSlot(*v);
        if (slot < 0) fatalHere(c, "Invalid config type", 347);
    }
    nextToken(c);
    expectPunctuation(c, TK_RPAREN);
    constantInteger(c, op, slot);
}

// defined ( name ), in preprocessor conditions: 1 for a declared name.
void definedOperand(Compiler& c, Operand& op) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    if (c.lex.token.kind != TK_IDENT) fatalHere(c, "identifier expected", 336);
    const bool declared = findUnmarked(c, c.lex.token.text) != nullptr;
    nextToken(c);
    expectPunctuation(c, TK_RPAREN);
    constantInteger(c, op, declared ? 1 : 0);
}

// Strings and characters; the mismatch is reported at the expression's
// first token.
void requireStringClass(Compiler& c, const Operand& op, const TokenPos& at) {
    if (!isStringClass(op.type)) fatalAtPos(c, at, kTypeMismatch, 302);
}

} // namespace

// expression = operand { binary-operator operand }
int compileExpression(Compiler& c, Operand& op) {
    Temporaries& t = c.expr.temps;
    const bool savedInTemporary = t.inTemporary;
    t.inTemporary = false;
    op.booleanOrigin = 0;
    c.expr.comparisonSeen = true;
    compileOperand(c, op);
    while (isBinaryOperator(c.lex.token.kind))
        compileBinaryStep(c, op);
    t.inTemporary = savedInTemporary;
    return op.type;
}

void compileTruthValue(Compiler& c, Operand& op) {
    const TokenPos at = tokenPos(c);
    compileExpression(c, op);
    if (!isNumericType(op.type)) fatalAtPos(c, at, "numeric expression expected", 336);
}

// Values that are used as numbers are normalised: a truth value made by
// `and`, `or` or a comparison with 0 becomes 0 or 1.
void compileNumeric(Compiler& c, Operand& op) {
    compileTruthValue(c, op);
    normalise(c, op);
}

void compileInteger(Compiler& c) {
    Operand scratch;
    compileNumeric(c, scratch);
}

int32_t compileIntegerValue(Compiler& c) {
    Operand op;
    compileNumeric(c, op);
    return op.value;
}

int32_t compileConstant(Compiler& c) {
    const TokenPos at = tokenPos(c);
    const int mark = codePosition(c);
    Operand op;
    compileNumeric(c, op);
    if (!op.constant) reportAt(c, at, "constant expression expected", 211);
    truncateTo(c, mark);
    return op.value;
}

// ( expression )
TokenPos compileParenthesised(Compiler& c, Operand& op) {
    expectPunctuation(c, TK_LPAREN);
    const TokenPos at = tokenPos(c);
    compileExpression(c, op);
    expectPunctuation(c, TK_RPAREN);
    return at;
}

void compileValue(Compiler& c, Operand& op) {
    const TokenPos at = tokenPos(c);
    compileExpression(c, op);
    if (basicType(op.type) == T_CHAR)
        toStringOperand(c, op, true);
    else if (!isNumericType(op.type) && !isStringClass(op.type))
        fatalAtPos(c, at, "String or Numeric expression expected", 345);
    normalise(c, op);
}

void compileStringExpression(Compiler& c, Operand& op) {
    const TokenPos at = tokenPos(c);
    compileExpression(c, op);
    requireStringClass(c, op, at);
    toStringOperand(c, op, true);
}

void compileCharacter(Compiler& c, Operand& op) {
    const TokenPos at = tokenPos(c);
    compileExpression(c, op);
    requireStringClass(c, op, at);
    toCharacterOperand(c, op, true);
}

// operand = unary-operator operand | name | ( expression ) | number
//         | string | key name | intrinsic function
void compileOperand(Compiler& c, Operand& op) {
    const NestingLevel level(c.expr.nesting);
    if (level.tooDeep()) internalError(c, "Expression nested too deeply");
    op.start = codePosition(c);
    op.constant = true;
    op.type = 0;
    op.booleanOrigin = 0;
    op.value = 0;
    op.length = 0;
    op.text.clear();
    const Token& t = c.lex.token;
    switch (t.kind) {
    case TK_TILDE:
    case TK_NOT:
    case TK_MINUS:
    case TK_PLUS: compileUnary(c, op); return;
    case TK_IDENT: identifierOperand(c, op); return;
    case TK_LPAREN:
        expectPunctuation(c, TK_LPAREN);
        compileExpression(c, op);
        expectPunctuation(c, TK_RPAREN);
        return;
    case TK_NUMBER: numberOperand(c, op); return;
    case TK_STRING_LIT: {
        const std::string text = t.text;
        literalOperand(c, op, text);
        nextToken(c);
        return;
    }
    case TK_KEY:
    case TK_LT:
    case TK_LE: keyNameOperand(c, op); return;
    case TK_COLOR: constantInteger(c, op, colourExpression(c)); return;
    case TK_ABS: absOperand(c, op); return;
    case TK_CHR: chrOperand(c, op); return;
    case TK_ASC: ascOperand(c, op); return;
    case TK_LENGTH: lengthOperand(c, op); return;
    case TK_SIZEOF: sizeofOperand(c, op); return;
    case TK_STR: strOperand(c, op); return;
    case TK_MIN: minMaxOperand(c, op, OP_MIN); return;
    case TK_MAX: minMaxOperand(c, op, OP_MAX); return;
    case TK_KEYNAME: keynameOperand(c, op); return;
    case TK_IIF: iifOperand(c, op); return;
    case TK_CHRSET:
    case TK_TABSET: compileSetConstructor(c, op, t.kind); return;
    case TK_DEFINED: definedOperand(c, op); return;
    case TK_CFGINT:
    case TK_CFGSTR:
        if (c.systemMode) {
            configSlotOperand(c, op, t.kind);
            return;
        }
        break;
    default: break;
    }
    reportHere(c, format("Unknown operand '%s'", {t.text}), 204);
    op.value = 0;
    op.type = 0;
}

void emitConstant(Compiler& c, Operand& op) {
    truncateTo(c, op.start);
    if (isStringClass(op.type) && basicType(op.type) != T_CHAR)
        emitStringLiteral(c, op.text);
    else
        emitIntLiteral(c, op.value);
}

Symbol* findVariable(Compiler& c) {
    Symbol* s = c.lex.token.kind == TK_IDENT ? findUserSymbolWithMember(c, true) : nullptr;
    if (s == nullptr || !isVariable(*s))
        fatalHere(c, format("Variable '%s' not found", {c.lex.token.text}), 318);
    return s;
}

Symbol* findAssignable(Compiler& c) {
    Symbol* s = findVariable(c);
    if (isConstantSymbol(*s)) reportHere(c, "Constant identifier not allowed", 210);
    return s;
}

namespace {

// A non-constant variable of the family `family` (0x10 or 0x20), consumed.
Symbol* expectVariable(Compiler& c, int family, const char* what) {
    if (c.lex.token.kind == TK_IDENT) {
        Symbol* s = findUserSymbolWithMember(c, true);
        if (s != nullptr && isVariable(*s) && !isConstantSymbol(*s) &&
            typeClass(s->type) == family) {
            nextToken(c);
            return s;
        }
    }
    fatalHere(c, format("%s expected", {what}), 336);
}

} // namespace

Symbol* expectStringVariable(Compiler& c) {
    return expectVariable(c, TB_STRING, "String variable");
}

Symbol* expectIntegerVariable(Compiler& c) {
    return expectVariable(c, TB_INTEGER, "Integer variable");
}

void resetTemporariesForProcedure(Compiler& c) {
    Temporaries& t = c.expr.temps;
    t.reserved = 0;
    t.peak = 0;
    resetTemporariesForStatement(c);
}

void resetTemporariesForStatement(Compiler& c) {
    Temporaries& t = c.expr.temps;
    t.lastOffset = localsSize(c);
    t.used = t.reserved;
    t.inTemporary = false;
}

int allocateTemporary(Compiler& c, int n) {
    Temporaries& t = c.expr.temps;
    t.savedUsed = t.used;
    t.savedPeak = t.peak;
    t.savedLastOffset = t.lastOffset;
    t.savedInTemporary = t.inTemporary;
    const int offset = allocate(c, n);
    emitOpcode(c, OP_LDLADDR);
    emitWord(c, offset);
    t.inTemporary = true;
    return offset;
}

void giveBackTemporary(Compiler& c) {
    Temporaries& t = c.expr.temps;
    t.used = t.savedUsed;
    t.peak = t.savedPeak;
    t.lastOffset = t.savedLastOffset;
    t.inTemporary = t.savedInTemporary;
}

// A 4-byte slot (a two-character temporary) held until the construct ends;
// nothing is emitted for it.
int reserveHiddenSlot(Compiler& c, int& savedReserved) {
    Temporaries& t = c.expr.temps;
    savedReserved = t.reserved;
    const int offset = allocate(c, 2);
    t.reserved = t.used;
    return offset;
}

void releaseHiddenSlot(Compiler& c, int savedReserved) {
    c.expr.temps.reserved = savedReserved;
}

} // namespace xq32
