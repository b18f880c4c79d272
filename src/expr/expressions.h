// Expressions: precedence climbing straight into the code buffer, with
// typing and constant folding.
#pragma once

#include <cstdint>
#include <string>

#include "diag/diagnostics.h"

namespace xq32 {

struct Compiler;
struct Symbol;

// What a compiled (sub-)expression left in the accumulator, or its value
// when it is known at compile time.
struct Operand {
    int start = 0;         // code position where the operand's code begins
    int type = 0;          // basic type, or a variable's whole type word
    int booleanOrigin = 0; // 0x80: produced by a truth-valued operator, not normalised
    bool constant = false;
    int length = 0;    // strings: characters (constant) or maximum length
    int32_t value = 0; // integer constant
    std::string text;  // string constant (the compiler's copy)
};

// The parsers recurse once per nested operand (parenthesis, unary operator,
// argument) and per nested statement block. Deeper nesting than this is
// internal error 347, long before the recursion could exhaust the stack;
// no hand-written macro comes near it.
inline constexpr int kMaxNesting = 500;

// One level of `ExpressionState::nesting` for as long as it lives.
class NestingLevel {
  public:
    explicit NestingLevel(int& nesting) : nesting_(nesting) { ++nesting_; }
    ~NestingLevel() { --nesting_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    bool tooDeep() const { return nesting_ > kMaxNesting; }

  private:
    int& nesting_;
};

// Boolean origin of a value made by a truth-valued operator that has not been
// normalised to 0 or 1 yet.
inline constexpr int kBooleanOrigin = 0x80;

// The basic type of a type word (its low six bits) and the class tests.
constexpr int basicType(int type) {
    return type & 0x3F;
}
constexpr bool isNumericType(int type) {
    return (type & 0x10) != 0;
}
constexpr bool isStringClass(int type) {
    return (type & 0x20) != 0;
}
constexpr int typeClass(int type) {
    return type & 0x30;
}

int compileExpression(Compiler& c, Operand& op);
void compileNumeric(Compiler& c, Operand& op);
void compileInteger(Compiler& c);
int32_t compileIntegerValue(Compiler& c);
int32_t compileConstant(Compiler& c);
// "(" expression ")"; returns the position of the expression's first token.
SourcePosition compileParenthesised(Compiler& c, Operand& op);
void compileValue(Compiler& c, Operand& op);
void compileStringExpression(Compiler& c, Operand& op);
void compileCharacter(Compiler& c, Operand& op);
void compileOperand(Compiler& c, Operand& op);
Symbol* findVariable(Compiler& c);
Symbol* findAssignable(Compiler& c);
Symbol* expectStringVariable(Compiler& c);
Symbol* expectIntegerVariable(Compiler& c);

// A numeric expression whose truth value is all that counts (conditions):
// like compileNumeric, but a truth value is left as it is, not normalised.
void compileTruthValue(Compiler& c, Operand& op);

// Normalises a non-normalised truth value (emits TOBOOL).
void normalise(Compiler& c, Operand& op);
// Emits an operand's compile-time value in place of its code.
void emitConstant(Compiler& c, Operand& op);
// Compares the candidate in the accumulator with the pushed reference.
void emitTestAgainst(Compiler& c, bool swap, bool equality, Operand& candidate,
                     const Operand& reference);

// The operator table and the binary and unary steps (operators.cpp).
bool isBinaryOperator(int kind);
int operatorPrecedence(int kind);
// The current token is a binary operator; `left` is the operand so far.
void compileBinaryStep(Compiler& c, Operand& left);
// The current token is `~`, `not`, `-` or `+` at the start of an operand.
void compileUnary(Compiler& c, Operand& op);
// Places a forward target (from emitJump) at the current position; no
// peephole looks back across it afterwards.
void placeTargetHere(Compiler& c, int identifier);

// Temporaries.
void resetTemporariesForStatement(Compiler& c);
// Allocates n characters and emits its LDLADDR; returns the frame offset.
int allocateTemporary(Compiler& c, int n);
void giveBackTemporary(Compiler& c);
// A hidden integer slot for the length of a construct; returns its offset.
int reserveHiddenSlot(Compiler& c, int& savedReserved);
void releaseHiddenSlot(Compiler& c, int savedReserved);

// The code of the key named by the current key token's text (read by
// readKeyName). A name that is no key may be a constant's name; otherwise
// error 213 and no key (FFFF).
int32_t keyCode(Compiler& c);

// `color(...)`: reads the tokens after `color` up to and including ")" and
// returns the attribute value.
int32_t colourExpression(Compiler& c);
// The value of a constant declaration: a one-character string literal gives
// its character code, anything else is a constant expression.
int32_t constantValue(Compiler& c);

} // namespace xq32
