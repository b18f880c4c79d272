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
#include "builtins/catalogue.h"
#include "builtins/editor_variables.h"
#include "builtins/settings_record.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/statements.h"
#include "expr/string_constants.h"
#include "expr/wrapping.h"
#include "source/expect.h"
#include "source/key_names.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr const char* kTypeMismatch = "type mismatch error";
// A temporary that can hold any string.
constexpr int kTemporaryLength = 255;
constexpr int kMaxStringLength = 255;

bool isConstantSymbol(const Symbol& s) {
    return s.cls == SC_DATA && (s.flags & SF_CONST) != 0;
}

bool isVariable(const Symbol& s) {
    return s.cls == SC_DATA && s.type != T_REGISTER;
}

// n characters and their length word, below everything in use.
int allocate(Compiler& c, int n) {
    Temporaries& t = c.code.block.temps;
    t.used += n + 2;
    t.peak = std::max(t.peak, t.used);
    t.lastOffset = -(c.code.block.localsSize + t.used);
    return t.lastOffset;
}

// Looks a name up without marking it used.
Symbol* findUnmarked(Compiler& c, std::string_view name) {
    const UnmarkedLookups unmarked(c.syms);
    return findUserSymbol(c.syms, name);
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
    emitIntLiteral(c.code, value);
}

// The result of a call: whatever the call left in the accumulator.
void callResult(Operand& op, int type) {
    op.type = type;
    op.constant = false;
    op.length = isStringClass(type) ? kTemporaryLength : 4;
}

// A literal text, as a string literal token gives it: inside code blocks a
// single character is a character constant.
void literalOperand(Compiler& c, Operand& op, std::string_view text) {
    op.constant = true;
    if (holdsCode(blockKind(c)) && text.size() == 1) {
        op.type = T_CHAR;
        op.length = 1;
        op.value = static_cast<unsigned char>(text[0]);
        emitIntLiteral(c.code, op.value);
        return;
    }
    op.type = T_STRING;
    op.text = text;
    op.length = static_cast<int>(text.size());
    emitStringLiteral(c.code, text);
}

// number
void numberOperand(Compiler& c, Operand& op) {
    const int32_t value = c.lex.token.value;
    constantInteger(c, op, value);
    if (value == 0 || value == 1) op.type = T_BOOL;
    nextToken(c.lex);
}

} // namespace

int32_t keyCode(Compiler& c) {
    const Token& t = c.lex.token;
    const KeyParse key = parseKeyName(t.text);
    switch (key.status) {
    case KeyParse::Ok: return key.code;
    case KeyParse::Numeric: {
        const KeyNameResult name = keyCodeName(key.code);
        if (name.ok)
            reportHere(c.diag,
                       format("ORN name for key <%s> is <%s>", {shownKeyText(t.text), name.text}),
                       5);
        return key.code;
    }
    case KeyParse::Bad: {
        const Symbol* s = findUserSymbol(c.syms, t.text);
        if (s != nullptr && isConstantSymbol(*s)) return s->intValue & 0xFFFF;
        const std::string written = shownKeyText(t.text);
        if (key.modifierForm)
            reportHere(c.diag,
                       format("unknown key '%s' in <%s>", {shownKeyText(key.badWord), written}),
                       213);
        else
            reportHere(c.diag, format("unknown key <%s>", {written}), 213);
        return kNoKey;
    }
    case KeyParse::Empty: break;
    }
    return kNoKey;
}

namespace {

// < key text >: the key code, an unsigned 16-bit number.
void keyNameOperand(Compiler& c, Operand& op) {
    readKeyName(c.lex);
    const int32_t code = keyCode(c);
    nextToken(c.lex);
    constantInteger(c, op, code);
}

// s [ start ( ':' count | '..' end | ']' ) ']' -- the address of s is in
// the accumulator. The part is copied into a temporary; s[i] is s[i:1].
void subString(Compiler& c, Operand& op, const Symbol& s) {
    Temporaries& t = c.code.block.temps;
    emitPush(c.code);
    nextToken(c.lex);
    Operand start;
    compileNumeric(c, start);
    if (c.lex.token.kind == TK_RBRACKET) {
        // The "]" comes back after a count of 1.
        pushBackToken(c.lex);
        c.lex.token.kind = TK_COLON;
        c.lex.token.text = ":";
    }
    const int declared = (s.type & TB_PARAM) != 0 ? kMaxStringLength : s.size;
    int n = declared;
    const ScopedValue<bool> inTemporary(t.inTemporary);
    if (c.lex.token.kind == TK_COLON) {
        nextToken(c.lex);
        emitPush(c.code);
        Operand count;
        compileNumeric(c, count);
        emitPush(c.code);
        if (start.constant && count.constant)
            n = (start.value >= 1 && count.value >= 1) ? std::min(count.value, kMaxStringLength)
                                                       : 0;
    } else if (c.lex.token.kind == TK_DOTDOT) {
        nextToken(c.lex);
        emitPush(c.code);
        const int mark = codePosition(c.code);
        emitPush(c.code);
        Operand end;
        compileNumeric(c, end);
        if (start.constant && end.constant) {
            const int32_t count = wrappingAdd(wrappingSubtract(end.value, start.value), 1);
            truncateTo(c.code, mark);
            emitIntLiteral(c.code, count);
            emitPush(c.code);
            // With 1 <= start <= end the count is 1 to 2147483647.
            n = (start.value >= 1 && end.value >= start.value) ? std::min(count, kMaxStringLength)
                                                               : 0;
        } else {
            // end - start + 1
            emitOpcode(c.code, OP_SUB);
            emitOpcode(c.code, OP_NEG);
            emitOpcode(c.code, OP_INC);
            emitPush(c.code);
        }
    } else {
        expectPunctuation(c.lex, TK_RBRACKET);
    }
    allocateTemporary(c, n);
    emitOpcode(c.code, OP_SUBSTR);
    emitByte(c.code, n);
    expectPunctuation(c.lex, TK_RBRACKET);
    op.type = T_STRING;
    op.length = n;
    op.constant = false;
}

// a [ index ] of an integer array (system mode).
void arrayElement(Compiler& c, Operand& op, const Symbol& s) {
    emitAddressOf(c.code, s);
    emitPush(c.code);
    expectPunctuation(c.lex, TK_LBRACKET);
    Operand index;
    compileNumeric(c, index);
    expectPunctuation(c.lex, TK_RBRACKET);
    emitOpcode(c.code, OP_INDEX);
    emitWord(c.code, s.count);
    emitLoadIndirect(c.code);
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
        nextToken(c.lex);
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
    const std::string_view name = c.lex.token.text;
    const SourcePosition at = c.lex.here();
    nextToken(c.lex);
    if (isStringClass(s.type)) {
        // Parameters hold a reference to the caller's string.
        if ((s.type & TB_PARAM) != 0)
            emitLoadInt(c.code, s);
        else
            emitAddressOf(c.code, s);
        if (c.lex.token.kind == TK_LBRACKET) subString(c, op, s);
    } else if (c.files.systemMode && (s.type & TB_ARRAY) != 0) {
        arrayElement(c, op, s);
    } else if (c.files.systemMode && c.lex.token.kind == TK_ASSIGN) {
        // The assigned value stays in the accumulator; an assignment is no
        // read of the variable.
        compileAssignment(c, true, s);
        op.length = 4;
        return;
    } else {
        emitLoadValue(c.code, s);
        op.length = 4;
    }
    if ((s.flags & SF_INIT) == 0)
        reportAt(c.diag, at, format("Variable '%s' possibly used before initialization", {name}),
                 101);
}

// A name: a call of a procedure, menu or built-in command, or a variable.
void identifierOperand(Compiler& c, Operand& op) {
    const std::string_view name = c.lex.token.text;
    if (Symbol* s = findUserSymbol(c.syms, name)) {
        if (s->cls == SC_PROC || s->cls == SC_MENU) {
            callResult(op, compileUserCall(c, *s));
            return;
        }
        if (s->cls == SC_DATA) {
            variableOperand(c, op);
            return;
        }
        fatalHere(c.diag, format("Invalid use of identifier '%s'", {name}), 328);
    }
    if (const BuiltinCommand* command = findBuiltin(c.syms, name)) {
        callResult(op, compileBuiltinCall(c, *command));
        return;
    }
    fatalHere(c.diag, format("Undefined symbol '%s' encountered", {name}), 335);
}

// abs ( numeric )
void absOperand(Compiler& c, Operand& op) {
    nextToken(c.lex);
    const SourcePosition at = compileParenthesised(c, op);
    if (!isNumericType(op.type)) fatalAt(c.diag, at, kTypeMismatch, 302);
    op.length = 4;
    if (op.constant && op.value < 0) {
        op.value = static_cast<int32_t>(0u - static_cast<uint32_t>(op.value));
        op.type = T_INT;
        truncateTo(c.code, op.start);
        emitIntLiteral(c.code, op.value);
        return;
    }
    normalise(c, op);
    emitOpcode(c.code, OP_ABS);
    if (!op.constant) op.type = T_INT;
}

// chr ( numeric ): the same value, typed as a character.
void chrOperand(Compiler& c, Operand& op) {
    nextToken(c.lex);
    const SourcePosition at = compileParenthesised(c, op);
    if (!isNumericType(op.type)) fatalAt(c.diag, at, kTypeMismatch, 302);
    if (op.constant && (op.value < 0 || op.value > 255))
        fatalAt(c.diag, at, "constant out of range", 340);
    normalise(c, op);
    op.type = T_CHAR;
    op.length = 1;
}

// asc ( string ): the code of its first character.
void ascOperand(Compiler& c, Operand& op) {
    nextToken(c.lex);
    const SourcePosition at = compileParenthesised(c, op);
    if (!isStringClass(op.type)) fatalAt(c.diag, at, kTypeMismatch, 302);
    if (op.constant && basicType(op.type) == T_STRING && op.text.empty())
        fatalAt(c.diag, at, "syntax error", 333);
    toCharacterOperand(c, op, true);
    op.type = T_INT;
    op.length = 4;
}

// length ( string )
void lengthOperand(Compiler& c, Operand& op) {
    nextToken(c.lex);
    const SourcePosition at = compileParenthesised(c, op);
    if (!isStringClass(op.type)) fatalAt(c.diag, at, kTypeMismatch, 302);
    if (basicType(op.type) == T_CHAR) {
        if (op.constant) truncateTo(c.code, op.start);
        op.value = 1;
        emitIntLiteral(c.code, 1);
    } else if (op.constant) {
        op.value = static_cast<int32_t>(op.text.size());
        op.text.clear();
        truncateTo(c.code, op.start);
        emitIntLiteral(c.code, op.value);
    } else {
        emitOpcode(c.code, OP_STRLEN);
    }
    op.type = T_INT;
    op.length = 4;
}

// sizeof ( name ): the item count of a menu, the maximum length of a
// string, the element count of an array.
void sizeofOperand(Compiler& c, Operand& op) {
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    integerResult(op, true);
    op.value = 0;
    const Token& t = c.lex.token;
    if (t.kind != TK_IDENT) fatalHere(c.diag, "Variable or Menu identifier expected", 336);
    const Symbol* s = findUnmarked(c, t.text);
    if (s == nullptr) {
        reportHere(c.diag, format("'%s' not yet declared", {t.text}), 221);
    } else if (s->cls == SC_MENU) {
        const bool defined =
            (s->flags & SF_INIT) != 0 && s->value >= 0 && s->value + 3 < c.code.length;
        if (defined)
            op.value = byteAt(c.code, s->value + 3);
        else
            reportHere(c.diag, format("'%s' not yet declared", {t.text}), 221);
    } else if (s->cls == SC_DATA && isStringClass(s->type)) {
        if (s->type == T_STRING) {
            op.value = s->size;
        } else if (s->type == T_VARSTR) {
            op.constant = false;
            emitLoadIntBelow(c.code, *s);
        } else {
            reportHere(c.diag, format("Size of '%s' not known", {t.text}), 222);
        }
    } else if (s->cls == SC_DATA && isNumericType(s->type)) {
        if ((s->type & TB_ARRAY) != 0)
            op.value = s->count;
        else
            reportHere(c.diag, format("Size of '%s' not known", {t.text}), 222);
    } else {
        fatalHere(c.diag, "Variable or Menu identifier expected", 336);
    }
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_RPAREN);
    if (op.constant) emitIntLiteral(c.code, op.value);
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
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    allocateTemporary(c, kTemporaryLength);
    emitPush(c.code);
    Operand value;
    compileNumeric(c, value);
    emitOpcode(c.code, OP_PUSHARG);
    bool baseConstant = true;
    int32_t base = 10;
    if (c.lex.token.kind == TK_COMMA) {
        nextToken(c.lex);
        Operand given;
        compileNumeric(c, given);
        baseConstant = given.constant;
        base = given.value;
    } else {
        emitIntLiteral(c.code, 0);
    }
    expectPunctuation(c.lex, TK_RPAREN);
    if (c.files.systemMode && value.constant && baseConstant) {
        giveBackTemporary(c);
        truncateTo(c.code, op.start);
        op.text = numberText(value.value, base);
        op.type = T_STRING;
        op.length = static_cast<int>(op.text.size());
        op.constant = true;
        emitStringLiteral(c.code, op.text);
        return;
    }
    emitOpcode(c.code, OP_PUSHINT);
    emitCommand(c.code, commandCode("Str"));
    callResult(op, T_STRING);
}

// min ( a , b ) | max ( a , b ): never folded.
void minMaxOperand(Compiler& c, Operand& op, int opcode) {
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    compileInteger(c);
    expectPunctuation(c.lex, TK_COMMA);
    emitPush(c.code);
    compileInteger(c);
    emitOpcode(c.code, opcode);
    expectPunctuation(c.lex, TK_RPAREN);
    integerResult(op, false);
}

// keyname ( code ): a constant code becomes its name as a literal.
void keynameOperand(Compiler& c, Operand& op) {
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    Operand code;
    compileNumeric(c, code);
    if (code.constant) {
        truncateTo(c.code, op.start);
        literalOperand(c, op, keyCodeName(static_cast<KeyCode>(code.value & 0xFFFF)).text);
        expectPunctuation(c.lex, TK_RPAREN);
        return;
    }
    emitOpcode(c.code, OP_PUSHINT);
    allocateTemporary(c, kTemporaryLength);
    emitPush(c.code);
    emitCommand(c.code, commandCode("KeyName"));
    expectPunctuation(c.lex, TK_RPAREN);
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
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    int otherwise = 0;
    {
        // The condition's jumps may look back; the branches are values.
        const ValueContext condition(c.code, false);
        compileCondition(c);
        otherwise = emitJump(c.code, true, -1, OP_JF);
    }
    const ValueContext branches(c.code, true);
    expectPunctuation(c.lex, TK_COMMA);
    Operand a;
    iifBranch(c, a);
    const int done = emitJump(c.code, false, -1, OP_JMP);
    placeTargetHere(c, otherwise);
    expectPunctuation(c.lex, TK_COMMA);
    const SourcePosition atB = c.lex.here();
    Operand b;
    iifBranch(c, b);
    placeTargetHere(c, done);
    expectPunctuation(c.lex, TK_RPAREN);
    if (typeClass(a.type) != typeClass(b.type)) fatalAt(c.diag, atB, kTypeMismatch, 302);
    forgetLastOpcode(c.code);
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
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    const Token& t = c.lex.token;
    const EditorVariable* v = t.kind == TK_IDENT ? findEditorVariable(c.syms, t.text) : nullptr;
    if (v == nullptr) fatalHere(c.diag, "configuration variable expected", 336);
    if (v->note != nullptr)
        reportHere(c.diag, format("'%s' not used in the Win32 version. %s", {t.text, v->note}),
                   108);
    int slot;
    if (kind == TK_CFGSTR) {
        slot = stringSlot(*v);
        if (slot < 0) fatalHere(c.diag, "Invalid config string", 347);
    } else {
        slot = compareNames(v->name, "StartupVideoMode") == 0 ? kStartupVideoModeHighSlot
                                                              : integerSlot(*v);
        if (slot < 0) fatalHere(c.diag, "Invalid config type", 347);
    }
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_RPAREN);
    constantInteger(c, op, slot);
}

// defined ( name ), in preprocessor conditions: 1 for a declared name.
void definedOperand(Compiler& c, Operand& op) {
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    if (c.lex.token.kind != TK_IDENT) fatalHere(c.diag, "identifier expected", 336);
    const bool declared = findUnmarked(c, c.lex.token.text) != nullptr;
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_RPAREN);
    constantInteger(c, op, declared ? 1 : 0);
}

// Strings and characters; the mismatch is reported at the expression's
// first token.
void requireStringClass(Compiler& c, const Operand& op, const SourcePosition& at) {
    if (!isStringClass(op.type)) fatalAt(c.diag, at, kTypeMismatch, 302);
}

} // namespace

// expression = operand { binary-operator operand }
int compileExpression(Compiler& c, Operand& op) {
    const ScopedValue<bool> inTemporary(c.code.block.temps.inTemporary, false);
    op.booleanOrigin = 0;
    c.expr.comparisonSeen = true;
    compileOperand(c, op);
    while (isBinaryOperator(c.lex.token.kind))
        compileBinaryStep(c, op);
    return op.type;
}

void compileTruthValue(Compiler& c, Operand& op) {
    const SourcePosition at = c.lex.here();
    compileExpression(c, op);
    if (!isNumericType(op.type)) fatalAt(c.diag, at, "numeric expression expected", 336);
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
    const SourcePosition at = c.lex.here();
    const int mark = codePosition(c.code);
    Operand op;
    compileNumeric(c, op);
    if (!op.constant) reportAt(c.diag, at, "constant expression expected", 211);
    truncateTo(c.code, mark);
    return op.value;
}

// ( expression )
SourcePosition compileParenthesised(Compiler& c, Operand& op) {
    expectPunctuation(c.lex, TK_LPAREN);
    const SourcePosition at = c.lex.here();
    compileExpression(c, op);
    expectPunctuation(c.lex, TK_RPAREN);
    return at;
}

void compileValue(Compiler& c, Operand& op) {
    const SourcePosition at = c.lex.here();
    compileExpression(c, op);
    if (basicType(op.type) == T_CHAR)
        toStringOperand(c, op, true);
    else if (!isNumericType(op.type) && !isStringClass(op.type))
        fatalAt(c.diag, at, "String or Numeric expression expected", 345);
    normalise(c, op);
}

void compileStringExpression(Compiler& c, Operand& op) {
    const SourcePosition at = c.lex.here();
    compileExpression(c, op);
    requireStringClass(c, op, at);
    toStringOperand(c, op, true);
}

void compileCharacter(Compiler& c, Operand& op) {
    const SourcePosition at = c.lex.here();
    compileExpression(c, op);
    requireStringClass(c, op, at);
    toCharacterOperand(c, op, true);
}

// operand = unary-operator operand | name | ( expression ) | number
//         | string | key name | intrinsic function
void compileOperand(Compiler& c, Operand& op) {
    const NestingLevel level(c.expr.nesting);
    if (level.tooDeep()) internalError(c.diag, "Expression nested too deeply");
    op.start = codePosition(c.code);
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
        expectPunctuation(c.lex, TK_LPAREN);
        compileExpression(c, op);
        expectPunctuation(c.lex, TK_RPAREN);
        return;
    case TK_NUMBER: numberOperand(c, op); return;
    case TK_STRING_LIT: {
        const std::string_view text = t.text;
        literalOperand(c, op, text);
        nextToken(c.lex);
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
        if (c.files.systemMode) {
            configSlotOperand(c, op, t.kind);
            return;
        }
        break;
    default: break;
    }
    reportHere(c.diag, format("Unknown operand '%s'", {t.text}), 204);
    op.value = 0;
    op.type = 0;
}

void emitConstant(Compiler& c, Operand& op) {
    truncateTo(c.code, op.start);
    if (isStringClass(op.type) && basicType(op.type) != T_CHAR)
        emitStringLiteral(c.code, op.text);
    else
        emitIntLiteral(c.code, op.value);
}

Symbol* findVariable(Compiler& c) {
    Symbol* s = c.lex.token.kind == TK_IDENT ? findUserSymbolWithMember(c.syms, true) : nullptr;
    if (s == nullptr || !isVariable(*s))
        fatalHere(c.diag, format("Variable '%s' not found", {c.lex.token.text}), 318);
    return s;
}

Symbol* findAssignable(Compiler& c) {
    Symbol* s = findVariable(c);
    if (isConstantSymbol(*s)) reportHere(c.diag, "Constant identifier not allowed", 210);
    return s;
}

namespace {

// A non-constant variable of the family `family` (0x10 or 0x20), consumed.
Symbol* expectVariable(Compiler& c, int family, const char* what) {
    if (c.lex.token.kind == TK_IDENT) {
        Symbol* s = findUserSymbolWithMember(c.syms, true);
        if (s != nullptr && isVariable(*s) && !isConstantSymbol(*s) &&
            typeClass(s->type) == family) {
            nextToken(c.lex);
            return s;
        }
    }
    fatalHere(c.diag, format("%s expected", {what}), 336);
}

} // namespace

Symbol* expectStringVariable(Compiler& c) {
    return expectVariable(c, TB_STRING, "String variable");
}

Symbol* expectIntegerVariable(Compiler& c) {
    return expectVariable(c, TB_INTEGER, "Integer variable");
}

void resetTemporariesForStatement(Compiler& c) {
    Temporaries& t = c.code.block.temps;
    t.lastOffset = c.code.block.localsSize;
    t.used = t.reserved;
    t.inTemporary = false;
}

int allocateTemporary(Compiler& c, int n) {
    Temporaries& t = c.code.block.temps;
    t.savedUsed = t.used;
    t.savedPeak = t.peak;
    t.savedLastOffset = t.lastOffset;
    t.savedInTemporary = t.inTemporary;
    const int offset = allocate(c, n);
    emitOpcode(c.code, OP_LDLADDR);
    emitWord(c.code, offset);
    t.inTemporary = true;
    return offset;
}

void giveBackTemporary(Compiler& c) {
    Temporaries& t = c.code.block.temps;
    t.used = t.savedUsed;
    t.peak = t.savedPeak;
    t.lastOffset = t.savedLastOffset;
    t.inTemporary = t.savedInTemporary;
}

// A 4-byte slot (a two-character temporary) held until the construct ends;
// nothing is emitted for it.
int reserveHiddenSlot(Compiler& c, int& savedReserved) {
    Temporaries& t = c.code.block.temps;
    savedReserved = t.reserved;
    const int offset = allocate(c, 2);
    t.reserved = t.used;
    return offset;
}

void releaseHiddenSlot(Compiler& c, int savedReserved) {
    c.code.block.temps.reserved = savedReserved;
}

namespace {

// Colour names in the order of their values (black is 0).
constexpr const char* kColourNames[] = {"black",   "blue",   "green", "cyan", "red",
                                        "magenta", "yellow", "white", nullptr};

constexpr int kBlinkBit = 0x80;
constexpr int kBrightBit = 0x08;

// Consumes the current token when it is the word `word`.
bool acceptWord(Compiler& c, const char* word) {
    if (compareNames(c.lex.token.text, word) != 0) return false;
    nextToken(c.lex);
    return true;
}

} // namespace

// color ( [blink] [intense] [bright] colour [on colour] )
int32_t colourExpression(Compiler& c) {
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    int value = 0;
    if (acceptWord(c, "blink")) value |= kBlinkBit;
    if (acceptWord(c, "intense")) value |= kBlinkBit;
    if (acceptWord(c, "bright")) value |= kBrightBit;
    value += matchWord(c.syms, kColourNames);
    if (acceptWord(c, "on")) value += 16 * matchWord(c.syms, kColourNames);
    expectPunctuation(c.lex, TK_RPAREN);
    return value & 0xFFFF;
}

// A one-character string literal gives its character code; anything else is
// a constant expression.
int32_t constantValue(Compiler& c) {
    const Token& t = c.lex.token;
    if (t.kind == TK_STRING_LIT && t.length == 1) {
        int32_t value = static_cast<unsigned char>(t.text[0]);
        nextToken(c.lex);
        return value;
    }
    return compileConstant(c);
}

} // namespace xq32
