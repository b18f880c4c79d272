// Literal values: the constant-string operations that let the expression
// compiler fold string expressions, and the `chrset` and `tabset` set
// constructors with their own little text languages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace xq32 {

struct Compiler;
struct Operand;

// 256 bits: character code (or tab column) n is bit n % 8 of byte n / 8,
// counting from the least significant bit.
using BitSet256 = std::array<uint8_t, 32>;

// A set built from its text; `valid` is false when an item was bad (the set
// then holds what was built before it, and the rest of the text is ignored).
struct SetText {
    BitSet256 bits{};
    bool valid = true;
};

// `chrset` text: characters and ranges a-z, "~" at the start for the
// complement, and the escapes \a \b \t \n \v \f \r, \dNNN (decimal), \xHH
// (hexadecimal), \oNNN (octal), and \c for any other character c.
SetText buildCharacterSet(std::string_view text);
// `tabset` text: decimal tab columns 1 to 255 separated by blanks.
SetText buildTabSet(std::string_view text);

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
