// Statements: assignment, calls, labels and the control statements, each
// compiled in one pass with forward jumps recorded as fixups.
//
// In the shapes below, S: marks a position a jump goes to and [x] stands
// for the code of x.
#include "expr/statements.h"

#include <string>

#include "builtins/calls.h"
#include "builtins/catalogue.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/preprocessor.h"
#include "expr/string_constants.h"
#include "source/expect.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr const char* kBreakOutsideLoop = "'Break' statement only allowed in loops";
// Type bits that choose the store of an assignment.
constexpr int kStoreBits = TB_BYREF | TB_STRING | TB_INTEGER;

// Does the current token end a statement list? That depends on the kind of
// code block: a key definition's statements end at the next declaration.
bool endsStatementList(const Compiler& c) {
    const BlockKind kind = blockKind(c);
    switch (c.lex.token.kind) {
    case TK_DLL:
    case TK_ELSE:
    case TK_WHEN:
    case TK_ENDDO:
    case TK_ENDIF:
    case TK_UNTIL:
    case TK_BINARY:
    case TK_ELSEIF:
    case TK_ENDFOR:
    case TK_ENDCASE:
    case TK_ENDLOOP:
    case TK_ENDWHILE:
    case TK_OTHERWISE:
    case TK_RPAREN:
    case TK_EOF: return true;
    case TK_END:
        return kind == BlockKind::Procedure || kind == BlockKind::KeyDef ||
               kind == BlockKind::CmdMap;
    case TK_LBRACKET: return kind == BlockKind::CmdMap;
    case TK_MENU:
    case TK_PROC:
    case TK_CONFIG:
    case TK_KEYDEF:
    case TK_PUBLIC:
    case TK_STRING:
    case TK_DATADEF:
    case TK_FORWARD:
    case TK_HELPDEF:
    case TK_INTEGER:
    case TK_MENUBAR:
    case TK_CONSTANT:
    case TK_PROTECTED:
    case TK_CMDMAP:
    case TK_REGISTER:
    case TK_KEY: return kind == BlockKind::KeyDef;
    default: return false;
    }
}

bool currentWordIs(const Compiler& c, const char* word) {
    const Token& t = c.lex.token;
    return t.kind == TK_IDENT && compareNames(t.text, word) == 0;
}

// A backward-jump target at the current position. The label record marks
// it as a landing point while the loop body is compiled.
int loopTop(Compiler& c, int recordKind) {
    const int top = codePosition(c.code);
    addFixup(c.code, jumpTableForEmit(c.code), top, -1, recordKind);
    return top;
}

int newTarget(Compiler& c) {
    return newIdentifier(jumpTableForEmit(c.code));
}

// Saves the loop start and exit of the enclosing loop; restores them when
// the construct ends (the exit-seen flag is left alone).
class LoopScope {
  public:
    explicit LoopScope(Compiler& c)
        : c_(c), start_(c.code.block.loop.loopStart), exit_(c.code.block.loop.loopExit) {
        c.code.block.loop.loopExit = newTarget(c);
    }
    ~LoopScope() {
        c_.code.block.loop.loopStart = start_;
        c_.code.block.loop.loopExit = exit_;
    }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
    // break lands here.
    void placeExit() { placeTargetHere(c_, c_.code.block.loop.loopExit); }

  private:
    Compiler& c_;
    int start_;
    int exit_;
};

// if condition statements { elseif condition statements } [ else statements ] endif
// Shape: [cond] JF A [then] JMP E A: [else part] E:
void compileIf(Compiler& c, bool nested) {
    nextToken(c.lex);
    compileCondition(c);
    const int skip = emitJump(c.code, true, -1, OP_JF);
    compileStatements(c);
    if (c.lex.token.kind == TK_ELSE) {
        nextToken(c.lex);
        const int end = emitJump(c.code, false, -1, OP_JMP);
        placeTargetHere(c, skip);
        compileStatements(c);
        placeTargetHere(c, end);
    } else if (c.lex.token.kind == TK_ELSEIF) {
        const int end = emitJump(c.code, false, -1, OP_JMP);
        placeTargetHere(c, skip);
        compileIf(c, true);
        placeTargetHere(c, end);
    } else {
        placeTargetHere(c, skip);
    }
    if (!nested) expectKeyword(c.lex, TK_ENDIF);
}

// while condition statements endwhile
// Shape: S: [cond] JF X [body] JMP S X:        (continue: JMP S)
void compileWhile(Compiler& c) {
    LoopScope scope(c);
    const int top = loopTop(c, kAddressKind);
    c.code.block.loop.loopStart = top;
    nextToken(c.lex);
    compileCondition(c);
    const int done = emitJump(c.code, true, -1, OP_JF);
    compileStatements(c);
    expectKeyword(c.lex, TK_ENDWHILE);
    emitJump(c.code, false, top, OP_JMP);
    placeTargetHere(c, done);
    scope.placeExit();
}

// repeat statements until condition
// Shape: R: [body] C: [cond] JF R              (continue: JMP C)
void compileRepeat(Compiler& c) {
    LoopScope scope(c);
    const int top = loopTop(c, OP_JF);
    c.code.block.loop.loopStart = newTarget(c);
    nextToken(c.lex);
    compileStatements(c);
    recordLine(c);
    expectKeyword(c.lex, TK_UNTIL);
    placeTargetHere(c, c.code.block.loop.loopStart);
    compileCondition(c);
    emitJump(c.code, true, top, OP_JF);
    scope.placeExit();
}

// loop statements endloop
// Shape: S: [body] JMP S                       (continue: JMP S)
void compileLoop(Compiler& c) {
    // Whether this loop is ever left; the enclosing loop's answer stays.
    const ScopedValue<bool> exitSeen(c.code.block.loop.exitSeen, false);
    LoopScope scope(c);
    c.code.block.loop.loopStart = loopTop(c, kAddressKind);
    const SourcePosition at = c.lex.here();
    nextToken(c.lex);
    compileStatements(c);
    if (!c.code.block.loop.exitSeen) reportAt(c.diag, at, "Possibly infinite loop", 3);
    expectKeyword(c.lex, TK_ENDLOOP);
    emitJump(c.code, false, c.code.block.loop.loopStart, OP_JMP);
    scope.placeExit();
}

// for v = first (to | downto) limit [by step] statements endfor
// Shape (to, no by): [v = first] [limit] ST L; LD v;
//   S: PUSH; LD L; SWAP; LT; JT X [body] C: LD v; INC; ST v; JMP S X:
// The limit (and the step) are evaluated once, into hidden slots. The step
// leaves the new value of v in the accumulator for the test at S; continue
// goes to the step (C), never past it.
void compileFor(Compiler& c) {
    nextToken(c.lex);
    Symbol& v = *compileAssignmentStatement(c);
    v.flags |= SF_USED;
    bool up = true;
    if (currentWordIs(c, "downto"))
        up = false;
    else if (!currentWordIs(c, "to"))
        fatalHere(c.diag, "'to' or 'downto' expected", 336);
    nextToken(c.lex);

    int savedReserved = 0;
    const int limit = reserveHiddenSlot(c, savedReserved);
    compileInteger(c);
    emitStoreLocal(c.code, limit);
    int step = 0;
    const bool hasStep = c.lex.token.kind == TK_BY;
    if (hasStep) {
        nextToken(c.lex);
        compileInteger(c);
        int unused = 0;
        step = reserveHiddenSlot(c, unused);
        emitStoreLocal(c.code, step);
    }
    emitLoadValue(c.code, v);

    LoopScope scope(c);
    const int top = loopTop(c, kAddressKind);
    emitPush(c.code);
    emitLoadLocal(c.code, limit);
    if (up) emitOpcode(c.code, OP_SWAP);
    emitOpcode(c.code, OP_LT);
    const int done = emitJump(c.code, false, -1, OP_JT);
    c.code.block.loop.loopStart = newTarget(c);
    compileStatements(c);
    expectKeyword(c.lex, TK_ENDFOR);

    placeTargetHere(c, c.code.block.loop.loopStart);
    const bool reference = (v.type & TB_BYREF) != 0;
    if (reference) {
        emitLoadInt(c.code, v);
        emitPush(c.code);
    }
    emitLoadValue(c.code, v);
    if (hasStep) {
        emitPush(c.code);
        emitLoadLocal(c.code, step);
        emitOpcode(c.code, up ? OP_ADD : OP_SUB);
    } else {
        emitOpcode(c.code, up ? OP_INC : OP_DEC);
    }
    if (reference)
        emitStoreIndirect(c.code);
    else
        emitStoreInt(c.code, v);
    emitJump(c.code, false, top, OP_JMP);
    placeTargetHere(c, done);
    scope.placeExit();
    releaseHiddenSlot(c, savedReserved);
}

// do count times statements enddo
// Shape: [count] ST N; [PUSH LDLIT0 SWAP LT JF K]
//   S: [body] C: LD N; DEC; ST N; JT S K:      (continue: JMP C)
// The test before the loop is left out when the count is a positive constant.
void compileDo(Compiler& c) {
    nextToken(c.lex);
    int savedReserved = 0;
    const int counter = reserveHiddenSlot(c, savedReserved);
    Operand count;
    compileNumeric(c, count);
    emitStoreLocal(c.code, counter);
    if (!currentWordIs(c, "times")) fatalHere(c.diag, "'times' expected", 336);
    nextToken(c.lex);
    const bool guarded = !(count.constant && count.value > 0);
    int skip = 0;
    if (guarded) {
        emitPush(c.code);
        emitOpcode(c.code, OP_LDLIT0);
        emitOpcode(c.code, OP_SWAP);
        emitOpcode(c.code, OP_LT);
        skip = emitJump(c.code, false, -1, OP_JF);
    }

    LoopScope scope(c);
    const int top = loopTop(c, kAddressKind);
    c.code.block.loop.loopStart = newTarget(c);
    compileStatements(c);
    expectKeyword(c.lex, TK_ENDDO);
    placeTargetHere(c, c.code.block.loop.loopStart);
    emitLoadLocal(c.code, counter);
    emitOpcode(c.code, OP_DEC);
    emitStoreLocal(c.code, counter);
    emitJump(c.code, false, top, OP_JT);
    if (guarded) placeTargetHere(c, skip);
    scope.placeExit();
    releaseHiddenSlot(c, savedReserved);
}

// An element of a `when` list must be of the selector's class.
void compileWhenElement(Compiler& c, Operand& element, const Operand& selector) {
    const SourcePosition at = c.lex.here();
    compileExpression(c, element);
    if (typeClass(element.type) != typeClass(selector.type))
        fatalAt(c.diag, at, "type mismatch error", 302);
}

// case selector { when element { , element } statements } [otherwise statements] endcase
// with element = value | low .. high. The selector stays on the stack while
// the elements are tested against a copy (DUP) and is popped on every path.
// Shape of case x when 1 [s1] when 2, 3 [s2] otherwise [s3] endcase:
//   [x] PUSH; DUP LDLIT1 EQ JF A; POP [s1] JMP E;
//   A: DUP LD 2 EQ JT M; DUP LD 3 EQ JF B; M: POP [s2] JMP E; B: POP [s3] E:
void compileCase(Compiler& c) {
    Temporaries& t = c.code.block.temps;
    const int savedReserved = t.reserved;
    nextToken(c.lex);
    Operand selector;
    compileExpression(c, selector);
    normalise(c, selector);
    t.reserved = t.used; // the selector's temporaries live through the statement
    emitPush(c.code);
    int end = -1;
    while (c.lex.token.kind == TK_WHEN) {
        recordLine(c);
        int match = -1;     // the statements of this `when`
        int nextWhen = -1;  // the next `when`, after a single last element
        int rangeNext = -1; // the next element, after a range that failed
        for (;;) {
            if (rangeNext != -1) {
                placeTargetHere(c, rangeNext);
                rangeNext = -1;
            }
            emitOpcode(c.code, OP_DUP);
            nextToken(c.lex);
            Operand element;
            compileWhenElement(c, element, selector);
            if (c.lex.token.kind == TK_DOTDOT) {
                emitTestAgainst(c, false, false, element, selector); // selector < low
                emitOpcode(c.code, OP_NOT);
                rangeNext = emitJump(c.code, true, -1, OP_JF);
                emitOpcode(c.code, OP_DUP);
                nextToken(c.lex);
                Operand high;
                compileWhenElement(c, high, selector);
                emitTestAgainst(c, true, false, high, selector); // high < selector
                if (c.lex.token.kind == TK_COMMA) {
                    match = emitJump(c.code, true, match, OP_JF);
                } else {
                    emitOpcode(c.code, OP_NOT);
                    rangeNext = emitJump(c.code, true, rangeNext, OP_JF);
                }
            } else {
                emitTestAgainst(c, false, true, element, selector);
                if (c.lex.token.kind == TK_COMMA) {
                    emitOpcode(c.code, OP_NOT);
                    match = emitJump(c.code, true, match, OP_JF);
                } else {
                    nextWhen = emitJump(c.code, true, -1, OP_JF);
                }
            }
            if (c.lex.token.kind != TK_COMMA) break;
        }
        if (match != -1) placeTargetHere(c, match);
        emitOpcode(c.code, OP_POP);
        compileStatements(c);
        if (nextWhen != -1 || rangeNext != -1) {
            end = emitJump(c.code, false, end, OP_JMP);
            if (nextWhen != -1) placeTargetHere(c, nextWhen);
            if (rangeNext != -1) placeTargetHere(c, rangeNext);
        }
    }
    emitOpcode(c.code, OP_POP);
    if (c.lex.token.kind == TK_OTHERWISE) {
        recordLine(c);
        nextToken(c.lex);
        compileStatements(c);
    }
    expectKeyword(c.lex, TK_ENDCASE);
    if (end != -1) placeTargetHere(c, end);
    t.reserved = savedReserved;
}

// goto label
void compileGotoStatement(Compiler& c) {
    nextToken(c.lex);
    if (c.lex.token.kind != TK_IDENT) fatalHere(c.diag, "label identifier expected", 336);
    const Token& label = c.lex.token;
    emitJumpToLabel(c.code, c.syms, label.text, label, OP_JMP);
    nextToken(c.lex);
    c.code.block.loop.exitSeen = true;
}

// break | continue
void compileLoopJump(Compiler& c, int target) {
    if (target == 0)
        reportHere(c.diag, kBreakOutsideLoop, 208);
    else
        emitJump(c.code, false, target, OP_JMP);
    nextToken(c.lex);
}

// return ( [value] [, statements] )
void compileReturn(Compiler& c) {
    {
        const ValueContext value(c.code, true);
        nextToken(c.lex);
        expectPunctuation(c.lex, TK_LPAREN);
        const Symbol* proc = blockKind(c) == BlockKind::Procedure ? c.proc.current : nullptr;
        const int resultType = proc != nullptr ? proc->type : 0;
        if (isNumericType(resultType)) {
            compileInteger(c);
        } else if (isStringClass(resultType)) {
            Operand value;
            compileStringExpression(c, value);
        }
        if (c.files.systemMode && c.lex.token.kind == TK_COMMA) {
            // Statements run after the value is computed; it is kept on the stack.
            nextToken(c.lex);
            emitPush(c.code);
            compileStatements(c);
            emitOpcode(c.code, OP_POP);
        }
        expectPunctuation(c.lex, TK_RPAREN);
    }
    emitOpcode(c.code, OP_RET);
    c.code.block.loop.exitSeen = true;
}

// A statement that starts with a name: a label, a call or an assignment.
void compileIdentifierStatement(Compiler& c) {
    const Token name = c.lex.token;
    Symbol* s = nullptr;
    {
        const UnmarkedLookups unmarked(c.syms);
        s = findUserSymbol(c.syms, name.text);
    }
    if (s == nullptr) {
        if (const BuiltinCommand* command = findBuiltin(c.syms, name.text)) {
            compileBuiltinCall(c, *command);
            return;
        }
        nextToken(c.lex);
        if (c.lex.token.kind != TK_COLON)
            fatalAt(c.diag, format("Undefined symbol '%s' encountered", {name.text}), name.column,
                    name.line, name.file, 335);
        defineLabel(c.code, c.syms, name.text, name);
        nextToken(c.lex);
        return;
    }
    switch (s->cls) {
    case SC_LABEL:
        defineLabel(c.code, c.syms, name.text, name);
        nextToken(c.lex);
        expectPunctuation(c.lex, TK_COLON);
        return;
    case SC_PROC:
    case SC_MENU:
        s->flags |= SF_USED;
        compileUserCall(c, *s);
        return;
    case SC_DATA:
        // An assignment to a var parameter is seen by the caller.
        if ((s->type & TB_BYREF) != 0) s->flags |= SF_USED;
        compileAssignmentStatement(c);
        return;
    default: fatalHere(c.diag, format("Invalid use of identifier '%s'", {name.text}), 328);
    }
}

// statement
void compileStatement(Compiler& c) {
    switch (c.lex.token.kind) {
    case TK_IDENT: compileIdentifierStatement(c); return;
    case TK_IF: compileIf(c, false); return;
    case TK_WHILE: compileWhile(c); return;
    case TK_REPEAT: compileRepeat(c); return;
    case TK_LOOP: compileLoop(c); return;
    case TK_FOR: compileFor(c); return;
    case TK_DO: compileDo(c); return;
    case TK_CASE: compileCase(c); return;
    case TK_GOTO: compileGotoStatement(c); return;
    case TK_BREAK:
        compileLoopJump(c, c.code.block.loop.loopExit);
        c.code.block.loop.exitSeen = true;
        return;
    case TK_CONTINUE: compileLoopJump(c, c.code.block.loop.loopStart); return;
    case TK_RETURN: compileReturn(c); return;
    case TK_HALT:
        nextToken(c.lex);
        emitOpcode(c.code, OP_HALT);
        c.code.block.loop.exitSeen = true;
        return;
    case TK_IIF: {
        Operand unused;
        compileOperand(c, unused);
        return;
    }
    case TK_HASH: directive(c); return;
    default: fatalHere(c.diag, "syntax error", 333);
    }
}

// '[' start ( ':' count | ']' | '..' end ) ']' before the "=" of a string
// target: pushes the start and the count.
void subStringTarget(Compiler& c) {
    expectPunctuation(c.lex, TK_LBRACKET);
    compileInteger(c);
    emitPush(c.code);
    switch (c.lex.token.kind) {
    case TK_COLON:
        nextToken(c.lex);
        compileInteger(c);
        break;
    case TK_RBRACKET: emitIntLiteral(c.code, 1); break;
    case TK_DOTDOT:
        // end - start + 1
        nextToken(c.lex);
        emitPush(c.code);
        compileInteger(c);
        emitOpcode(c.code, OP_SUB);
        emitOpcode(c.code, OP_NEG);
        emitOpcode(c.code, OP_INC);
        break;
    default: fatalHere(c.diag, "syntax error", 333);
    }
    emitPush(c.code);
    expectPunctuation(c.lex, TK_RBRACKET);
}

// '[' index ']' before the "=" of an integer array target: pushes the
// element's reference.
void elementTarget(Compiler& c, const Symbol& target) {
    emitAddressOf(c.code, target);
    emitPush(c.code);
    expectPunctuation(c.lex, TK_LBRACKET);
    compileInteger(c);
    expectPunctuation(c.lex, TK_RBRACKET);
    emitOpcode(c.code, OP_INDEX);
    emitWord(c.code, target.size * target.count);
    emitPush(c.code);
}

} // namespace

// statements = { statement }, up to a terminator of the current block.
void compileStatements(Compiler& c) {
    const NestingLevel level(c.expr.nesting);
    if (level.tooDeep()) internalError(c.diag, "Statements nested too deeply");
    while (!endsStatementList(c)) {
        resetTemporariesForStatement(c);
        const int kind = c.lex.token.kind;
        if (kind != TK_LOOP && kind != TK_REPEAT) recordLine(c);
        compileStatement(c);
    }
}

void compileCondition(Compiler& c) {
    const SourcePosition at = c.lex.here();
    Operand condition;
    compileTruthValue(c, condition);
    if (!c.expr.comparisonSeen) reportAt(c.diag, at, "Comparison required in expression", 226);
}

// [ '[' ... ']' ] '=' expression
void compileAssignment(Compiler& c, bool allowTargetForm, Symbol& target) {
    const ValueContext valueContext(c.code, true);
    const SourcePosition at = c.lex.here();
    const bool isString = isStringClass(target.type);
    const bool isArray = (target.type & TB_ARRAY) != 0;
    bool subTarget = false;
    bool indexed = false;
    if (allowTargetForm && c.lex.token.kind == TK_LBRACKET) {
        if (isString) {
            subStringTarget(c);
            subTarget = true;
        } else if (isArray) {
            elementTarget(c, target);
            indexed = true;
        }
    }
    expectPunctuation(c.lex, TK_ASSIGN);
    // An array is only assigned element by element.
    if (isArray && !indexed) fatalAt(c.diag, at, "Invalid assignment", 347);

    // Where the value goes.
    if ((target.type & TB_BYREF) != 0 && !isArray) {
        emitLoadInt(c.code, target);
        emitPush(c.code);
    } else if (isString) {
        if ((target.type & TB_PARAM) != 0)
            fatalAt(c.diag, at, "cannot reassign constant string parameter", 338);
        emitAddressOf(c.code, target);
        emitPush(c.code);
    }

    Operand value;
    compileExpression(c, value);
    normalise(c, value);

    const int store = target.type & kStoreBits;
    if (store != TB_INTEGER && store != TB_STRING && store != (TB_BYREF | TB_INTEGER) &&
        store != (TB_BYREF | TB_STRING))
        fatalAt(c.diag, at, "Invalid assignment", 347);
    if (typeClass(target.type) != typeClass(value.type))
        fatalAt(c.diag, at, "type mismatch error", 302);
    if (subTarget) toStringOperand(c, value, true);
    const bool character = basicType(value.type) == T_CHAR;
    switch (store) {
    case TB_INTEGER: emitStoreInt(c.code, target); break;
    case TB_STRING:
        emitOpcode(c.code, subTarget ? OP_SUBASSIGN : character ? OP_CHRASSIGN : OP_STRASSIGN);
        emitByte(c.code, target.size);
        break;
    case TB_BYREF | TB_INTEGER: emitStoreIndirect(c.code); break;
    default:
        // The maximum length travels with the reference, in the slot below.
        emitPush(c.code);
        emitLoadIntBelow(c.code, target);
        emitOpcode(c.code, subTarget   ? OP_SUBASSIGNREF
                           : character ? OP_CHRASSIGNREF
                                       : OP_STRASSIGNREF);
        break;
    }
    value.text.clear();
    target.flags |= SF_ASSIGNED;
    c.expr.comparisonSeen = false;
}

// name [ '[' ... ']' ] '=' expression
Symbol* compileAssignmentStatement(Compiler& c) {
    Symbol* target = nullptr;
    {
        const UnmarkedLookups unmarked(c.syms);
        target = findAssignable(c);
    }
    nextToken(c.lex);
    compileAssignment(c, true, *target);
    return target;
}

} // namespace xq32
