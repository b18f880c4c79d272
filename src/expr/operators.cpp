// Operators: the operator table, binary steps with their constant folding
// and look-back peepholes, unary operators, string concatenation and
// comparison, and the membership test of `in`.
//
// Code is emitted as the operands are read. When both operands of an
// operator turn out to be constants, the code end is moved back to the left
// operand's start and one literal is emitted instead.
#include <cstdint>

#include "builtins/calls.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/string_constants.h"
#include "expr/wrapping.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// Flags of an operator record; the low four bits are the precedence, and a
// smaller precedence binds tighter.
constexpr uint8_t kTruth = 0x80;  // the result is a truth value
constexpr uint8_t kUnary = 0x40;  // may start an operand
constexpr uint8_t kBinary = 0x20; // stands between two operands
constexpr uint8_t kPrecedenceMask = 0x0F;

struct OperatorRecord {
    uint8_t flags;
    uint8_t opcode; // the instruction of the non-constant form, 0 for none
};

// Indexed by token kind; kinds 0 and 1 are no operators.
// clang-format off
constexpr OperatorRecord kOperators[] = {
    /*  0         */ {0, 0},
    /*  1 name    */ {0, 0},
    /*  2 [       */ {0x01, 0},
    /*  3 (       */ {0x01, 0},
    /*  4 ~       */ {kUnary | 2, OP_BITNOT},
    /*  5 not     */ {kUnary | kTruth | 2, OP_NOT},
    /*  6 mod     */ {kBinary | 3, OP_MOD},
    /*  7 /       */ {kBinary | 3, OP_DIV},
    /*  8 *       */ {kBinary | 3, OP_MUL},
    /*  9 -       */ {kUnary | kBinary | 5, OP_SUB},
    /* 10 +       */ {kUnary | kBinary | 5, OP_ADD},
    /* 11 shr     */ {kBinary | 6, OP_SHR},
    /* 12 shl     */ {kBinary | 6, OP_SHL},
    /* 13 >       */ {kBinary | kTruth | 7, OP_GT},
    /* 14 >=      */ {kBinary | kTruth | 7, OP_GE},
    /* 15 <=      */ {kBinary | kTruth | 7, OP_LE},
    /* 16 <       */ {kBinary | kTruth | 7, OP_LT},
    /* 17 <>      */ {kBinary | kTruth | 8, OP_NE},
    /* 18 ==      */ {kBinary | kTruth | 8, OP_EQ},
    /* 19 &       */ {kBinary | 9, OP_AND},
    /* 20 ^       */ {kBinary | 10, OP_XOR},
    /* 21 |       */ {kBinary | 11, OP_OR},
    /* 22 in      */ {kBinary | 12, 0},
    /* 23 and     */ {kBinary | kTruth | 13, 0},
    /* 24 or      */ {kBinary | kTruth | 14, 0},
    /* 25 =       */ {kBinary | 15, 0},
    /* 26 ,       */ {0x10, 0},
};
// clang-format on
constexpr int kOperatorCount = static_cast<int>(std::size(kOperators));
static_assert(kOperatorCount == TK_COMMA + 1, "one operator record per token kind 0..26");

constexpr const char* kTypeMismatch = "type mismatch error";
constexpr int kTemporaryLength = 255;

const OperatorRecord* record(int kind) {
    return (kind >= 0 && kind < kOperatorCount) ? &kOperators[kind] : nullptr;
}

bool hasTruthResult(int kind) {
    return (kOperators[kind].flags & kTruth) != 0;
}

// The string opcode of a comparison token, 0 for other tokens.
int stringComparison(int kind) {
    switch (kind) {
    case TK_GT: return OP_SGT;
    case TK_GE: return OP_SGE;
    case TK_LE: return OP_SLE;
    case TK_LT: return OP_SLT;
    case TK_NE: return OP_SNE;
    case TK_EQEQ: return OP_SEQ;
    default: return 0;
    }
}

bool isComparison(int kind) {
    return stringComparison(kind) != 0;
}

// Shift counts are limited to 32, then only their low five bits count: a
// count of 32 or more leaves the value as it is.
int shiftCount(int32_t count) {
    return (count < 32 ? count : 32) & 31;
}

// Both operands constant: the result replaces the code of both.
void fold(Compiler& c, Operand& left, const Operand& right, int k, const SourcePosition& at) {
    const int32_t l = left.value;
    const int32_t r = right.value;
    int32_t result = 0;
    switch (k) {
    case TK_MOD:
    case TK_SLASH:
        if (r == 0) {
            reportAt(c.diag, at, "Division by zero", 103);
        } else if (r == -1) {
            // The one quotient without a 32-bit value wraps; the remainder is 0.
            result = k == TK_MOD ? 0 : wrappingNegate(l);
        } else {
            result = k == TK_MOD ? l % r : l / r;
        }
        break;
    case TK_STAR: result = wrappingMultiply(l, r); break;
    case TK_PLUS: result = wrappingAdd(l, r); break;
    case TK_MINUS: result = wrappingSubtract(l, r); break;
    case TK_SHL: result = wrappingShiftLeft(l, shiftCount(r)); break;
    case TK_SHR: result = l >> shiftCount(r); break;
    case TK_GT: result = l > r; break;
    case TK_GE: result = l >= r; break;
    case TK_LE: result = l <= r; break;
    case TK_LT: result = l < r; break;
    case TK_NE: result = l != r; break;
    case TK_EQEQ: result = l == r; break;
    case TK_AMP: result = l & r; break;
    case TK_CARET: result = l ^ r; break;
    case TK_PIPE: result = l | r; break;
    case TK_AND:
    case TK_OR:
        // The short-circuit jump over the right operand goes with its code.
        removeLastFixup(c.code);
        result = k == TK_AND ? (l != 0 && r != 0) : (l != 0 || r != 0);
        break;
    default: fatalAt(c.diag, at, "Invalid constant operator", 347);
    }
    truncateTo(c.code, left.start);
    emitIntLiteral(c.code, result);
    left.value = result;
    left.constant = true;
    left.type = hasTruthResult(k) ? T_BOOL : T_INT;
    left.booleanOrigin = 0;
    left.length = 4;
}

// x + 1 is INC, x - 1 is DEC, x + 0 and x - 0 are nothing: the literal and
// the push before it are taken back. Only when the literal is the whole of
// the right operand and a plain PUSH precedes it; a literal that ends an
// `and`/`or` or `iif` operand is never the last opcode (the landing point of
// their jumps lies behind it).
void addOrSubtract(Compiler& c, const Operand& right, bool add) {
    const int last = lastOpcode(c.code);
    const int at = lastOpcodePosition(c.code);
    const bool literal = (last == OP_LDLIT0 || last == OP_LDLIT1) && at == right.start && at > 0 &&
                         byteAt(c.code, at - 1) == OP_PUSH;
    if (!literal) {
        emitOpcode(c.code, add ? OP_ADD : OP_SUB);
        return;
    }
    truncateTo(c.code, at - 1);
    if (last == OP_LDLIT1) emitOpcode(c.code, add ? OP_INC : OP_DEC);
}

// The code of a binary operator whose operands are not both constant.
void joinOperands(Compiler& c, Operand& left, Operand& right, int k, int mark, int shortCircuit,
                  const SourcePosition& at) {
    const int leftType = left.type;
    left.constant = false;
    left.text.clear();
    left.length = 4;
    left.booleanOrigin = hasTruthResult(k) ? kBooleanOrigin : 0;
    left.type = hasTruthResult(k) ? T_BOOL : T_INT;
    if (k != TK_AND && k != TK_OR) normalise(c, right);
    switch (k) {
    case TK_MINUS: addOrSubtract(c, right, false); break;
    case TK_PLUS: addOrSubtract(c, right, true); break;
    case TK_NE:
    case TK_EQEQ:
        if (right.constant && right.value == 0) {
            // x <> 0 is x itself and x == 0 is NOT x; the value keeps the
            // left operand's type and is normalised when used as a number.
            truncateTo(c.code, mark);
            if (k == TK_EQEQ) emitOpcode(c.code, OP_NOT);
            left.type = basicType(leftType);
        } else {
            emitOpcode(c.code, kOperators[k].opcode);
        }
        break;
    case TK_AND:
    case TK_OR: {
        // No operator code: the value that decided is in the accumulator.
        const bool plain = basicType(leftType) == T_INT || basicType(right.type) == T_INT;
        left.type = plain ? T_INT : T_BOOL;
        placeTarget(jumpTableForEmit(c.code), codePosition(c.code), shortCircuit);
        // The jump lands behind the last instruction: no later peephole may
        // take that instruction back. A NOT stays visible, because a jump
        // that folds it threads the short-circuit jump along.
        if (lastOpcode(c.code) != OP_NOT) forgetLastOpcode(c.code);
        break;
    }
    case TK_ASSIGN: fatalAt(c.diag, at, "invalid operation", 333);
    default: emitOpcode(c.code, kOperators[k].opcode); break;
    }
}

// A character converted to a one-character string at run time: the
// character in the accumulator goes into a fresh one-character temporary.
void characterToStringAtRunTime(Compiler& c) {
    Operand ch;
    ch.type = T_CHAR;
    ch.constant = false;
    toStringOperand(c, ch, true);
}

// left + right + ...: string concatenation. The left value is copied into
// a 255-character temporary unless it already is the expression's own
// temporary; each right operand is appended to it.
void concatenate(Compiler& c, Operand& left) {
    Temporaries& t = c.code.block.temps;
    while (c.lex.token.kind == TK_PLUS) {
        emitPush(c.code);
        bool tookTemporary = false;
        if (!t.inTemporary) {
            allocateTemporary(c, kTemporaryLength);
            emitOpcode(c.code, OP_SWAP);
            emitOpcode(c.code, basicType(left.type) == T_CHAR ? OP_CHRASSIGN : OP_STRASSIGN);
            emitByte(c.code, kTemporaryLength);
            emitPush(c.code);
            tookTemporary = true;
        }
        nextToken(c.lex);
        const SourcePosition rightAt = c.lex.here();
        Operand right;
        compileOperand(c, right);
        if (!isStringClass(right.type)) fatalAt(c.diag, rightAt, kTypeMismatch, 302);
        if (left.constant && right.constant) {
            if (tookTemporary) giveBackTemporary(c);
            foldConcatenate(c, left, right);
        } else {
            left.text.clear();
            emitOpcode(c.code, basicType(right.type) == T_CHAR ? OP_CHRCAT : OP_STRCAT);
            emitByte(c.code, kTemporaryLength);
            left.constant = false;
            left.length = kTemporaryLength;
        }
        left.type = T_STRING;
    }
}

// left op right with strings or characters; the right operand is a single
// operand. Never a constant expression, even when it is folded.
void compareStrings(Compiler& c, Operand& left, int k, const SourcePosition& at) {
    emitPush(c.code);
    nextToken(c.lex);
    const SourcePosition rightAt = c.lex.here();
    Operand right;
    compileOperand(c, right);
    if (!isStringClass(right.type)) fatalAt(c.diag, rightAt, kTypeMismatch, 302);
    if (left.constant && right.constant) {
        truncateTo(c.code, left.start);
        left.value = foldCompare(c, left, right, k);
        emitIntLiteral(c.code, left.value);
    } else {
        if (!isComparison(k)) fatalAt(c.diag, at, kTypeMismatch, 302);
        if (basicType(left.type) == T_CHAR && basicType(right.type) == T_CHAR) {
            emitOpcode(c.code, kOperators[k].opcode);
        } else {
            toStringOperand(c, right, true);
            if (basicType(left.type) == T_CHAR) {
                // The character lies on the stack: exchange it with the
                // right string, make it a string, and exchange back.
                emitOpcode(c.code, OP_SWAP);
                if (left.constant)
                    emitStringLiteral(c.code, std::string(1, static_cast<char>(left.value & 0xFF)));
                else
                    characterToStringAtRunTime(c);
                emitOpcode(c.code, OP_SWAP);
            }
            emitOpcode(c.code, stringComparison(k));
        }
        left.text.clear();
    }
    left.type = T_BOOL;
    left.constant = false;
    left.length = 4;
    left.booleanOrigin = 0;
}

// The class of an `in` or `case` element must be the tested value's.
void requireSameClass(Compiler& c, const Operand& element, const Operand& reference,
                      const SourcePosition& at) {
    if (typeClass(element.type) != typeClass(reference.type))
        fatalAt(c.diag, at, kTypeMismatch, 302);
}

// left in e1, e2 .. e3, ...: the value is kept in a hidden slot and tested
// against each element; a match jumps to the end with 1 in the accumulator.
void membershipTest(Compiler& c, Operand& left) {
    normalise(c, left);
    int savedReserved = 0;
    const int slot = reserveHiddenSlot(c, savedReserved);
    emitStoreLocal(c.code, slot);
    emitPush(c.code);
    int match = -1;
    int next = -1;
    for (;;) {
        nextToken(c.lex);
        SourcePosition at = c.lex.here();
        Operand element;
        compileExpression(c, element);
        requireSameClass(c, element, left, at);
        if (c.lex.token.kind == TK_DOTDOT) {
            // lo .. hi: not (left < lo), then not (hi < left).
            emitTestAgainst(c, false, false, element, left);
            emitOpcode(c.code, OP_NOT);
            next = emitJump(c.code, false, next, OP_JF);
            nextToken(c.lex);
            at = c.lex.here();
            Operand high;
            compileExpression(c, high);
            requireSameClass(c, high, left, at);
            emitTestAgainst(c, false, false, high, left);
            const int test = lastOpcode(c.code);
            dropLastOpcode(c.code);
            emitPush(c.code);
            emitLoadLocal(c.code, slot);
            emitOpcode(c.code, test);
            emitOpcode(c.code, OP_NOT);
            forgetLastOpcode(c.code);
            placeTargetHere(c, next);
        } else {
            emitTestAgainst(c, false, true, element, left);
        }
        if (c.lex.token.kind != TK_COMMA) break;
        match = emitJump(c.code, true, match, OP_JT);
        emitLoadLocal(c.code, slot);
        emitPush(c.code);
    }
    if (match != -1) placeTargetHere(c, match);
    releaseHiddenSlot(c, savedReserved);
    left.type = T_BOOL;
    left.constant = false;
    left.length = 4;
    left.booleanOrigin = 0;
    left.text.clear();
}

} // namespace

bool isBinaryOperator(int kind) {
    const OperatorRecord* r = record(kind);
    return r != nullptr && (r->flags & kBinary) != 0;
}

int operatorPrecedence(int kind) {
    const OperatorRecord* r = record(kind);
    return r != nullptr ? (r->flags & kPrecedenceMask) : 0;
}

void placeTargetHere(Compiler& c, int identifier) {
    placeTarget(jumpTableForEmit(c.code), codePosition(c.code), identifier);
    forgetLastOpcode(c.code);
}

void normalise(Compiler& c, Operand& op) {
    if (op.booleanOrigin != 0 && !op.constant && basicType(op.type) == T_INT) {
        emitOpcode(c.code, OP_TOBOOL);
        op.type = T_BOOL;
    }
    op.booleanOrigin = 0;
}

// binop operand { tighter-binop operand }
void compileBinaryStep(Compiler& c, Operand& left) {
    const int k = c.lex.token.kind;
    const SourcePosition at = c.lex.here();
    c.expr.comparisonSeen = true;
    if (k == TK_IN) {
        membershipTest(c, left);
        return;
    }
    const int mark = codePosition(c.code);
    if (!isNumericType(left.type)) {
        if (!isStringClass(left.type)) fatalAt(c.diag, at, kTypeMismatch, 302);
        if (k == TK_PLUS)
            concatenate(c, left);
        else
            compareStrings(c, left, k, at);
        return;
    }
    int shortCircuit = 0;
    if (k == TK_AND) {
        shortCircuit = emitJump(c.code, false, -1, OP_JF);
    } else if (k == TK_OR) {
        shortCircuit = emitJump(c.code, false, -1, OP_JT);
    } else {
        normalise(c, left);
        emitPush(c.code);
    }

    nextToken(c.lex);
    const SourcePosition rightAt = c.lex.here();
    Operand right;
    compileOperand(c, right);
    while (isBinaryOperator(c.lex.token.kind) &&
           operatorPrecedence(c.lex.token.kind) < operatorPrecedence(k))
        compileBinaryStep(c, right);
    if (!isNumericType(right.type)) fatalAt(c.diag, rightAt, kTypeMismatch, 302);

    if (left.constant && right.constant)
        fold(c, left, right, k, at);
    else
        joinOperands(c, left, right, k, mark, shortCircuit, at);
}

// ~ operand | not operand | - operand | + operand
void compileUnary(Compiler& c, Operand& op) {
    const int k = c.lex.token.kind;
    nextToken(c.lex);
    const SourcePosition at = c.lex.here();
    compileOperand(c, op);
    if (!isNumericType(op.type)) fatalAt(c.diag, at, kTypeMismatch, 302);
    op.length = 4;
    if (op.constant) {
        const int32_t v = op.value;
        switch (k) {
        case TK_TILDE: op.value = ~v; break;
        case TK_NOT: op.value = v == 0; break;
        case TK_MINUS: op.value = wrappingNegate(v); break;
        default: break;
        }
        op.type = k == TK_NOT ? T_BOOL : T_INT;
        truncateTo(c.code, op.start);
        emitIntLiteral(c.code, op.value);
        return;
    }
    normalise(c, op);
    switch (k) {
    case TK_TILDE:
        // ~~x is x.
        if (lastOpcode(c.code) == OP_BITNOT)
            dropLastOpcode(c.code);
        else
            emitOpcode(c.code, OP_BITNOT);
        op.type = T_INT;
        break;
    case TK_NOT: emitOpcode(c.code, OP_NOT); break;
    case TK_MINUS:
        // -(-x) is x.
        if (lastOpcode(c.code) == OP_NEG)
            dropLastOpcode(c.code);
        else
            emitOpcode(c.code, OP_NEG);
        op.type = T_INT;
        break;
    default: break;
    }
}

void emitTestAgainst(Compiler& c, bool swap, bool equality, Operand& candidate,
                     const Operand& reference) {
    auto integerTest = [&] {
        if (swap) emitOpcode(c.code, OP_SWAP);
        emitOpcode(c.code, equality ? OP_EQ : OP_LT);
    };
    auto stringTest = [&](bool exchange) {
        if (exchange) emitOpcode(c.code, OP_SWAP);
        emitOpcode(c.code, equality ? OP_SEQ : OP_SLT);
    };
    switch (basicType(reference.type)) {
    case T_BOOL:
    case T_INT: integerTest(); break;
    case T_STRING:
        toStringOperand(c, candidate, true);
        stringTest(swap);
        break;
    case T_CHAR:
        if (basicType(candidate.type) == T_CHAR || candidate.length == 1) {
            toCharacterOperand(c, candidate, true);
            integerTest();
        } else {
            // The reference is the one converted: with it in the accumulator
            // and the candidate on the stack the operands stand the other
            // way round, so the exchange is made when none was asked for.
            emitOpcode(c.code, OP_SWAP);
            characterToStringAtRunTime(c);
            stringTest(!swap);
        }
        break;
    default: break;
    }
}

} // namespace xq32
