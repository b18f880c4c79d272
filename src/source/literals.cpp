// Literal values: conversions between the two constant forms of a string
// value (a character held inline, a string with its own bytes), folding of
// constant string comparisons and concatenations, and the `chrset` and
// `tabset` set constructors.
#include "source/literals.h"

#include <algorithm>

#include "builtins/calls.h"
#include "codegen/code_buffer.h"
#include "diag/diagnostics.h"
#include "diag/expect.h"
#include "driver/compiler.h"
#include "expr/expressions.h"
#include "source/lexer.h"
#include "source/number.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// The escape letters of `chrset` text, compared in lower case. A letter's
// position is the control code it stands for (\a is 7, \r is 13); positions
// 0 to 2 select the numeric forms \d, \x and \o. The three "x" fillers are
// never reached because the first "x" is found first.
constexpr std::string_view kEscapeLetters = "dxoxxxxabtnvfr";

// The numeric escapes: base and the exact number of digits.
struct NumericEscape {
    int base;
    size_t digits;
};
constexpr NumericEscape kNumericEscapes[] = {{10, 3}, {16, 2}, {8, 3}};

constexpr int kBadCharacter = -1;
// Bytes of a set text that are looked at; the rest is ignored.
constexpr size_t kMaxSetText = 256;
constexpr int kSetBytes = 32;
constexpr int kChrSetCommand = 0x356;

char lowerAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
}

int digitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    ch = lowerAscii(ch);
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
    return 99;
}

// One character of `chrset` text at `pos` with its escape resolved; moves
// `pos` past it. kBadCharacter for an escape that cannot be used.
int readSetCharacter(std::string_view text, size_t& pos) {
    const char ch = text[pos++];
    if (ch != '\\') return static_cast<unsigned char>(ch);
    if (pos >= text.size()) return kBadCharacter;
    const char letter = text[pos++];
    const size_t index = kEscapeLetters.find(lowerAscii(letter));
    if (index == std::string_view::npos) return static_cast<unsigned char>(letter);
    if (index >= std::size(kNumericEscapes)) return static_cast<int>(index);
    const NumericEscape form = kNumericEscapes[index];
    if (text.size() - pos < form.digits) return kBadCharacter;
    int value = 0;
    for (size_t i = 0; i < form.digits; ++i) {
        const int digit = digitValue(text[pos + i]);
        if (digit >= form.base) return kBadCharacter;
        value = value * form.base + digit;
    }
    pos += form.digits;
    return value > 255 ? kBadCharacter : value;
}

void setBit(BitSet256& bits, int n, bool on) {
    const uint8_t mask = static_cast<uint8_t>(1u << (n % 8));
    uint8_t& byte = bits[static_cast<size_t>(n / 8)];
    byte = on ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

// The bytes of a constant string value; a character counts as a
// one-character string.
std::string constantText(const Operand& op) {
    if (basicType(op.type) == T_CHAR) return std::string(1, static_cast<char>(op.value & 0xFF));
    return op.text;
}

// Unsigned byte-wise comparison over the shorter length; then the shorter
// text is the smaller.
int compareTexts(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace

SetText buildCharacterSet(std::string_view text) {
    SetText set;
    size_t pos = 0;
    bool on = true;
    if (!text.empty() && text[0] == '~') {
        set.bits.fill(0xFF);
        on = false;
        pos = 1;
    }
    while (pos < text.size()) {
        const int first = readSetCharacter(text, pos);
        int last = first;
        // A "-" that ends the text is a character of its own.
        if (pos + 1 < text.size() && text[pos] == '-') {
            ++pos;
            last = readSetCharacter(text, pos);
        }
        if (first == kBadCharacter || last == kBadCharacter || last < first) {
            set.valid = false;
            break;
        }
        for (int ch = first; ch <= last; ++ch)
            setBit(set.bits, ch, on);
    }
    return set;
}

SetText buildTabSet(std::string_view text) {
    SetText set;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        int used = 0;
        const int32_t column = convertNumber(text.substr(pos), 10, 0, &used);
        if (used == 0 || column < 1 || column > 255) {
            set.valid = false;
            break;
        }
        setBit(set.bits, column, true);
        pos += static_cast<size_t>(used);
    }
    return set;
}

void toStringOperand(Compiler& c, Operand& op, bool emit) {
    if (basicType(op.type) != T_CHAR) return;
    if (op.constant) {
        op.text = constantText(op);
        if (emit) {
            truncateTo(c, op.start);
            emitStringLiteral(c, op.text);
        }
    } else if (emit) {
        // A one-character temporary receives the character. It is no place
        // to append to, so the in-temporary flag is left as it was.
        const bool savedInTemporary = c.expr.temps.inTemporary;
        emitPush(c);
        allocateTemporary(c, 1);
        emitOpcode(c, OP_SWAP);
        emitOpcode(c, OP_CHRASSIGN);
        emitByte(c, 1);
        c.expr.temps.inTemporary = savedInTemporary;
    }
    op.type = T_STRING;
    op.length = 1;
}

void toCharacterOperand(Compiler& c, Operand& op, bool emit) {
    if (basicType(op.type) != T_STRING) return;
    if (op.constant) {
        op.value = op.text.empty() ? 0 : static_cast<unsigned char>(op.text[0]);
        op.text.clear();
        if (emit) {
            truncateTo(c, op.start);
            emitIntLiteral(c, op.value);
        }
    } else if (emit) {
        // The first character lies two bytes after the string's address.
        emitOpcode(c, OP_INC);
        emitOpcode(c, OP_INC);
        emitOpcode(c, OP_LDCHR);
    }
    op.type = T_CHAR;
    op.length = 1;
}

int stringExpression(Compiler& c, Operand& op) {
    compileStringExpression(c, op);
    return op.constant ? static_cast<int>(op.text.size()) : op.length;
}

int constantString(Compiler& c, Operand& op) {
    const TokenPos at = tokenPos(c);
    const int length = stringExpression(c, op);
    if (!op.constant) reportAt(c, at, "constant string required", 212);
    return length;
}

int constantStringInto(Compiler& c, std::string& out) {
    const int mark = codePosition(c);
    Operand op;
    constantString(c, op);
    out = op.constant ? op.text : std::string();
    op.text.clear();
    truncateTo(c, mark);
    return static_cast<int>(out.size());
}

int foldCompare(Compiler& c, Operand& left, Operand& right, int op) {
    const int order = compareTexts(constantText(left), constantText(right));
    left.text.clear();
    right.text.clear();
    switch (op) {
    case TK_GT: return order > 0;
    case TK_GE: return order >= 0;
    case TK_LE: return order <= 0;
    case TK_LT: return order < 0;
    case TK_NE: return order != 0;
    case TK_EQEQ: return order == 0;
    default: fatalHere(c, "type mismatch error", 302);
    }
}

void foldConcatenate(Compiler& c, Operand& left, Operand& right) {
    std::string joined = constantText(left) + constantText(right);
    right.text.clear();
    truncateTo(c, left.start);
    emitStringLiteral(c, joined);
    left.text = std::move(joined);
    left.type = T_STRING;
    left.constant = true;
    left.length = static_cast<int>(left.text.size());
}

// chrset ( text ) | tabset ( text )
void compileSetConstructor(Compiler& c, Operand& op, int kind) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    const TokenPos at = tokenPos(c);
    const int mark = codePosition(c);
    Operand text;
    compileStringExpression(c, text);
    op.type = T_STRING;
    op.length = kSetBytes;
    if (text.constant) {
        const std::string bytes = text.text.substr(0, kMaxSetText);
        text.text.clear();
        truncateTo(c, mark);
        const SetText set = kind == TK_CHRSET ? buildCharacterSet(bytes) : buildTabSet(bytes);
        if (!set.valid)
            reportAt(c, at, kind == TK_CHRSET ? "Invalid Character Set" : "Invalid Tab Set", 206);
        expectPunctuation(c, TK_RPAREN);
        op.text.assign(set.bits.begin(), set.bits.end());
        op.constant = true;
        emitStringLiteral(c, op.text);
        return;
    }
    if (kind == TK_TABSET) reportAt(c, at, "constant string required", 212);
    // Built at run time into a 32-byte temporary, which is too short to
    // append to: the in-temporary flag is left as it was.
    const bool savedInTemporary = c.expr.temps.inTemporary;
    emitPush(c);
    allocateTemporary(c, kSetBytes);
    emitOpcode(c, OP_SWAP);
    emitOpcode(c, OP_PUSHSTR);
    emitCommand(c, kChrSetCommand);
    c.expr.temps.inTemporary = savedInTemporary;
    expectPunctuation(c, TK_RPAREN);
    op.constant = false;
}

} // namespace xq32
