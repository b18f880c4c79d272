// Constant strings in expressions: the operations that let the expression
// compiler fold string expressions and convert between characters and
// strings, and the `chrset` and `tabset` set constructors.
#pragma once

#include <string>

namespace xq32 {

struct Compiler;
struct Operand;

// Character <-> string conversions, with code when `emit` is set.
void toStringOperand(Compiler& c, Operand& op, bool emit);
void toCharacterOperand(Compiler& c, Operand& op, bool emit);

// A string expression (a character becomes a one-character string);
// returns its length. Fatal 302 when the expression is not a string.
int stringExpression(Compiler& c, Operand& op);
// A string expression that must be constant (error 212 otherwise).
int constantString(Compiler& c, Operand& op);
// constantString, copied into `out`; the code emitted for the expression is
// removed again.
int constantStringInto(Compiler& c, std::string& out);

// Both operands constant strings or characters: 1 when `left op right`
// holds (op is a comparison token kind), else 0; other operators are fatal
// 302. Both texts are released.
int foldCompare(Compiler& c, Operand& left, Operand& right, int op);
// Both operands constant: `left` becomes the joined string constant, emitted
// in place of the code of both.
void foldConcatenate(Compiler& c, Operand& left, Operand& right);

// `chrset(text)` or `tabset(text)` (kind is the keyword's token kind); the
// current token is the keyword. The result is a 32-byte string.
void compileSetConstructor(Compiler& c, Operand& op, int kind);

} // namespace xq32
