// Constant strings in expressions: conversions between the two constant
// forms of a string value (a character held inline, a string with its own
// bytes), folding of constant comparisons and concatenations, and the
// `chrset` and `tabset` set constructors.
#include "expr/string_constants.h"

#include <algorithm>

#include "builtins/catalogue.h"
#include "codegen/code_buffer.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "source/expect.h"
#include "source/literals.h"

namespace xq32 {

namespace {

// Bytes of a set text that are looked at; the rest is ignored.
constexpr size_t kMaxSetText = 256;
constexpr int kSetBytes = 32;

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

void toStringOperand(Compiler& c, Operand& op, bool emit) {
    if (basicType(op.type) != T_CHAR) return;
    if (op.constant) {
        op.text = constantText(op);
        if (emit) {
            truncateTo(c.code, op.start);
            emitStringLiteral(c.code, op.text);
        }
    } else if (emit) {
        // A one-character temporary receives the character. It is no place
        // to append to, so the in-temporary flag is left as it was.
        const ScopedValue<bool> inTemporary(c.code.block.temps.inTemporary);
        emitPush(c.code);
        allocateTemporary(c, 1);
        emitOpcode(c.code, OP_SWAP);
        emitOpcode(c.code, OP_CHRASSIGN);
        emitByte(c.code, 1);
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
            truncateTo(c.code, op.start);
            emitIntLiteral(c.code, op.value);
        }
    } else if (emit) {
        // The first character lies two bytes after the string's address.
        emitOpcode(c.code, OP_INC);
        emitOpcode(c.code, OP_INC);
        emitOpcode(c.code, OP_LDCHR);
    }
    op.type = T_CHAR;
    op.length = 1;
}

int stringExpression(Compiler& c, Operand& op) {
    compileStringExpression(c, op);
    return op.constant ? static_cast<int>(op.text.size()) : op.length;
}

int constantString(Compiler& c, Operand& op) {
    const SourcePosition at = c.lex.here();
    const int length = stringExpression(c, op);
    if (!op.constant) reportAt(c.diag, at, "constant string required", 212);
    return length;
}

int constantStringInto(Compiler& c, std::string& out) {
    const int mark = codePosition(c.code);
    Operand op;
    constantString(c, op);
    out = op.constant ? op.text : std::string();
    op.text.clear();
    truncateTo(c.code, mark);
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
    default: fatalHere(c.diag, "type mismatch error", 302);
    }
}

void foldConcatenate(Compiler& c, Operand& left, Operand& right) {
    std::string joined = constantText(left) + constantText(right);
    right.text.clear();
    truncateTo(c.code, left.start);
    emitStringLiteral(c.code, joined);
    left.text = std::move(joined);
    left.type = T_STRING;
    left.constant = true;
    left.length = static_cast<int>(left.text.size());
}

// chrset ( text ) | tabset ( text )
void compileSetConstructor(Compiler& c, Operand& op, int kind) {
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_LPAREN);
    const SourcePosition at = c.lex.here();
    const int mark = codePosition(c.code);
    Operand text;
    compileStringExpression(c, text);
    op.type = T_STRING;
    op.length = kSetBytes;
    if (text.constant) {
        const std::string bytes = text.text.substr(0, kMaxSetText);
        text.text.clear();
        truncateTo(c.code, mark);
        const SetText set = kind == TK_CHRSET ? buildCharacterSet(bytes) : buildTabSet(bytes);
        if (!set.valid)
            reportAt(c.diag, at, kind == TK_CHRSET ? "Invalid Character Set" : "Invalid Tab Set",
                     206);
        expectPunctuation(c.lex, TK_RPAREN);
        op.text.assign(set.bits.begin(), set.bits.end());
        op.constant = true;
        emitStringLiteral(c.code, op.text);
        return;
    }
    if (kind == TK_TABSET) reportAt(c.diag, at, "constant string required", 212);
    // Built at run time into a 32-byte temporary, which is too short to
    // append to: the in-temporary flag is left as it was.
    {
        const ScopedValue<bool> inTemporary(c.code.block.temps.inTemporary);
        emitPush(c.code);
        allocateTemporary(c, kSetBytes);
        emitOpcode(c.code, OP_SWAP);
        emitOpcode(c.code, OP_PUSHSTR);
        emitCommand(c.code, commandCode("ChrSet"));
    }
    expectPunctuation(c.lex, TK_RPAREN);
    op.constant = false;
}

} // namespace xq32
