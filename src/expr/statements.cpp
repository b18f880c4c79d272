// Statements: assignment, calls, labels and the control statements, each
// compiled in one pass with forward jumps recorded as fixups.
//
// In the shapes below, S: marks a position a jump goes to and [x] stands
// for the code of x.
#include "expr/statements.h"

#include <string>

#include "builtins/calls.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/expect.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "expr/expressions.h"
#include "output/debug_info.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "source/preprocessor.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr const char* kBreakOutsideLoop = "'Break' statement only allowed in loops";
// Type bits that choose the store of an assignment.
constexpr int kStoreBits = TB_BYREF | TB_STRING | TB_INTEGER;

// Does the current token end a statement list? That depends on the kind of
// code block: a key definition's statements end at the next declaration.
bool endsStatementList(const Compiler& c) {
    const int kind = c.declarationKind;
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
    case TK_END: return kind == DK_PROC || kind == DK_KEYDEF || kind == DK_CMDMAP;
    case TK_LBRACKET: return kind == DK_CMDMAP;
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
    case TK_KEY: return kind == DK_KEYDEF;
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
    const int top = codePosition(c);
    addFixup(c, jumpTableForEmit(c), top, -1, recordKind);
    return top;
}

int newTarget(Compiler& c) {
    return newIdentifier(jumpTableForEmit(c));
}

// Saves the loop start and exit of the enclosing loop; restores them when
// the construct ends (the exit-seen flag is left alone).
class LoopScope {
  public:
    explicit LoopScope(Compiler& c) : c_(c), start_(c.loop.loopStart), exit_(c.loop.loopExit) {
        c.loop.loopExit = newTarget(c);
    }
    ~LoopScope() {
        c_.loop.loopStart = start_;
        c_.loop.loopExit = exit_;
    }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
    // break lands here.
    void placeExit() { placeTargetHere(c_, c_.loop.loopExit); }

  private:
    Compiler& c_;
    int start_;
    int exit_;
};

void lineRecord(Compiler& c) {
    if (c.opt.debugInfo) addLineRecord(c);
}

// if condition statements { elseif condition statements } [ else statements ] endif
// Shape: [cond] JF A [then] JMP E A: [else part] E:
void compileIf(Compiler& c, bool nested) {
    nextToken(c);
    compileCondition(c);
    const int skip = emitJump(c, true, -1, OP_JF);
    compileStatements(c);
    if (c.lex.token.kind == TK_ELSE) {
        nextToken(c);
        const int end = emitJump(c, false, -1, OP_JMP);
        placeTargetHere(c, skip);
        compileStatements(c);
        placeTargetHere(c, end);
    } else if (c.lex.token.kind == TK_ELSEIF) {
        const int end = emitJump(c, false, -1, OP_JMP);
        placeTargetHere(c, skip);
        compileIf(c, true);
        placeTargetHere(c, end);
    } else {
        placeTargetHere(c, skip);
    }
    if (!nested) expectKeyword(c, TK_ENDIF);
}

// while condition statements endwhile
// Shape: S: [cond] JF X [body] JMP S X:        (continue: JMP S)
void compileWhile(Compiler& c) {
    LoopScope scope(c);
    const int top = loopTop(c, kAddressKind);
    c.loop.loopStart = top;
    nextToken(c);
    compileCondition(c);
    const int done = emitJump(c, true, -1, OP_JF);
    compileStatements(c);
    expectKeyword(c, TK_ENDWHILE);
    emitJump(c, false, top, OP_JMP);
    placeTargetHere(c, done);
    scope.placeExit();
}

// repeat statements until condition
// Shape: R: [body] C: [cond] JF R              (continue: JMP C)
void compileRepeat(Compiler& c) {
    LoopScope scope(c);
    const int top = loopTop(c, OP_JF);
    c.loop.loopStart = newTarget(c);
    nextToken(c);
    compileStatements(c);
    lineRecord(c);
    expectKeyword(c, TK_UNTIL);
    placeTargetHere(c, c.loop.loopStart);
    compileCondition(c);
    emitJump(c, true, top, OP_JF);
    scope.placeExit();
}

// loop statements endloop
// Shape: S: [body] JMP S                       (continue: JMP S)
void compileLoop(Compiler& c) {
    const bool savedExitSeen = c.loop.exitSeen;
    LoopScope scope(c);
    c.loop.loopStart = loopTop(c, kAddressKind);
    const TokenPos at = tokenPos(c);
    nextToken(c);
    c.loop.exitSeen = false;
    compileStatements(c);
    if (!c.loop.exitSeen) reportAt(c, at, "Possibly infinite loop", 3);
    expectKeyword(c, TK_ENDLOOP);
    emitJump(c, false, c.loop.loopStart, OP_JMP);
    scope.placeExit();
    c.loop.exitSeen = savedExitSeen;
}

// for v = first (to | downto) limit [by step] statements endfor
// Shape (to, no by): [v = first] [limit] ST L; LD v;
//   S: PUSH; LD L; SWAP; LT; JT X [body] C: LD v; INC; ST v; JMP S X:
// The limit (and the step) are evaluated once, into hidden slots. The step
// leaves the new value of v in the accumulator for the test at S; continue
// goes to the step (C), never past it.
void compileFor(Compiler& c) {
    nextToken(c);
    Symbol& v = *compileAssignmentStatement(c);
    v.flags |= SF_USED;
    bool up = true;
    if (currentWordIs(c, "downto"))
        up = false;
    else if (!currentWordIs(c, "to"))
        fatalHere(c, "'to' or 'downto' expected", 336);
    nextToken(c);

    int savedReserved = 0;
    const int limit = reserveHiddenSlot(c, savedReserved);
    compileInteger(c);
    emitStoreLocal(c, limit);
    int step = 0;
    const bool hasStep = c.lex.token.kind == TK_BY;
    if (hasStep) {
        nextToken(c);
        compileInteger(c);
        int unused = 0;
        step = reserveHiddenSlot(c, unused);
        emitStoreLocal(c, step);
    }
    emitLoadValue(c, v);

    LoopScope scope(c);
    const int top = loopTop(c, kAddressKind);
    emitPush(c);
    emitLoadLocal(c, limit);
    if (up) emitOpcode(c, OP_SWAP);
    emitOpcode(c, OP_LT);
    const int done = emitJump(c, false, -1, OP_JT);
    c.loop.loopStart = newTarget(c);
    compileStatements(c);
    expectKeyword(c, TK_ENDFOR);

    placeTargetHere(c, c.loop.loopStart);
    const bool reference = (v.type & TB_BYREF) != 0;
    if (reference) {
        emitLoadInt(c, v);
        emitPush(c);
    }
    emitLoadValue(c, v);
    if (hasStep) {
        emitPush(c);
        emitLoadLocal(c, step);
        emitOpcode(c, up ? OP_ADD : OP_SUB);
    } else {
        emitOpcode(c, up ? OP_INC : OP_DEC);
    }
    if (reference)
        emitStoreIndirect(c);
    else
        emitStoreInt(c, v);
    emitJump(c, false, top, OP_JMP);
    placeTargetHere(c, done);
    scope.placeExit();
    releaseHiddenSlot(c, savedReserved);
}

// do count times statements enddo
// Shape: [count] ST N; [PUSH LDLIT0 SWAP LT JF K]
//   S: [body] C: LD N; DEC; ST N; JT S K:      (continue: JMP C)
// The test before the loop is left out when the count is a positive constant.
void compileDo(Compiler& c) {
    nextToken(c);
    int savedReserved = 0;
    const int counter = reserveHiddenSlot(c, savedReserved);
    Operand count;
    compileNumeric(c, count);
    emitStoreLocal(c, counter);
    if (!currentWordIs(c, "times")) fatalHere(c, "'times' expected", 336);
    nextToken(c);
    const bool guarded = !(count.constant && count.value > 0);
    int skip = 0;
    if (guarded) {
        emitPush(c);
        emitOpcode(c, OP_LDLIT0);
        emitOpcode(c, OP_SWAP);
        emitOpcode(c, OP_LT);
        skip = emitJump(c, false, -1, OP_JF);
    }

    LoopScope scope(c);
    const int top = loopTop(c, kAddressKind);
    c.loop.loopStart = newTarget(c);
    compileStatements(c);
    expectKeyword(c, TK_ENDDO);
    placeTargetHere(c, c.loop.loopStart);
    emitLoadLocal(c, counter);
    emitOpcode(c, OP_DEC);
    emitStoreLocal(c, counter);
    emitJump(c, false, top, OP_JT);
    if (guarded) placeTargetHere(c, skip);
    scope.placeExit();
    releaseHiddenSlot(c, savedReserved);
}

// An element of a `when` list must be of the selector's class.
void compileWhenElement(Compiler& c, Operand& element, const Operand& selector) {
    const TokenPos at = tokenPos(c);
    compileExpression(c, element);
    if (typeClass(element.type) != typeClass(selector.type))
        fatalAtPos(c, at, "type mismatch error", 302);
}

// case selector { when element { , element } statements } [otherwise statements] endcase
// with element = value | low .. high. The selector stays on the stack while
// the elements are tested against a copy (DUP) and is popped on every path.
// Shape of case x when 1 [s1] when 2, 3 [s2] otherwise [s3] endcase:
//   [x] PUSH; DUP LDLIT1 EQ JF A; POP [s1] JMP E;
//   A: DUP LD 2 EQ JT M; DUP LD 3 EQ JF B; M: POP [s2] JMP E; B: POP [s3] E:
void compileCase(Compiler& c) {
    Temporaries& t = c.expr.temps;
    const int savedReserved = t.reserved;
    nextToken(c);
    Operand selector;
    compileExpression(c, selector);
    normalise(c, selector);
    t.reserved = t.used; // the selector's temporaries live through the statement
    emitPush(c);
    int end = -1;
    while (c.lex.token.kind == TK_WHEN) {
        lineRecord(c);
        int match = -1;     // the statements of this `when`
        int nextWhen = -1;  // the next `when`, after a single last element
        int rangeNext = -1; // the next element, after a range that failed
        for (;;) {
            if (rangeNext != -1) {
                placeTargetHere(c, rangeNext);
                rangeNext = -1;
            }
            emitOpcode(c, OP_DUP);
            nextToken(c);
            Operand element;
            compileWhenElement(c, element, selector);
            if (c.lex.token.kind == TK_DOTDOT) {
                emitTestAgainst(c, false, false, element, selector); // selector < low
                emitOpcode(c, OP_NOT);
                rangeNext = emitJump(c, true, -1, OP_JF);
                emitOpcode(c, OP_DUP);
                nextToken(c);
                Operand high;
                compileWhenElement(c, high, selector);
                emitTestAgainst(c, true, false, high, selector); // high < selector
                if (c.lex.token.kind == TK_COMMA) {
                    match = emitJump(c, true, match, OP_JF);
                } else {
                    emitOpcode(c, OP_NOT);
                    rangeNext = emitJump(c, true, rangeNext, OP_JF);
                }
            } else {
                emitTestAgainst(c, false, true, element, selector);
                if (c.lex.token.kind == TK_COMMA) {
                    emitOpcode(c, OP_NOT);
                    match = emitJump(c, true, match, OP_JF);
                } else {
                    nextWhen = emitJump(c, true, -1, OP_JF);
                }
            }
            if (c.lex.token.kind != TK_COMMA) break;
        }
        if (match != -1) placeTargetHere(c, match);
        emitOpcode(c, OP_POP);
        compileStatements(c);
        if (nextWhen != -1 || rangeNext != -1) {
            end = emitJump(c, false, end, OP_JMP);
            if (nextWhen != -1) placeTargetHere(c, nextWhen);
            if (rangeNext != -1) placeTargetHere(c, rangeNext);
        }
    }
    emitOpcode(c, OP_POP);
    if (c.lex.token.kind == TK_OTHERWISE) {
        lineRecord(c);
        nextToken(c);
        compileStatements(c);
    }
    expectKeyword(c, TK_ENDCASE);
    if (end != -1) placeTargetHere(c, end);
    t.reserved = savedReserved;
}

// goto label
void compileGotoStatement(Compiler& c) {
    nextToken(c);
    if (c.lex.token.kind != TK_IDENT) fatalHere(c, "label identifier expected", 336);
    compileGoto(c, OP_JMP);
    c.loop.exitSeen = true;
}

// break | continue
void compileLoopJump(Compiler& c, int target) {
    if (target == 0)
        reportHere(c, kBreakOutsideLoop, 208);
    else
        emitJump(c, false, target, OP_JMP);
    nextToken(c);
}

// return ( [value] [, statements] )
void compileReturn(Compiler& c) {
    c.valueContext = true;
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    const Symbol* proc = c.declarationKind == DK_PROC ? c.proc.current : nullptr;
    const int resultType = proc != nullptr ? proc->type : 0;
    if (isNumericType(resultType)) {
        compileInteger(c);
    } else if (isStringClass(resultType)) {
        Operand value;
        compileStringExpression(c, value);
    }
    if (c.systemMode && c.lex.token.kind == TK_COMMA) {
        // Statements run after the value is computed; it is kept on the stack.
        nextToken(c);
        emitPush(c);
        compileStatements(c);
        emitOpcode(c, OP_POP);
    }
    expectPunctuation(c, TK_RPAREN);
    c.valueContext = false;
    emitOpcode(c, OP_RET);
    c.loop.exitSeen = true;
}

// A statement that starts with a name: a label, a call or an assignment.
void compileIdentifierStatement(Compiler& c) {
    const Token name = c.lex.token;
    const bool savedMarking = c.syms.marking;
    c.syms.marking = false;
    Symbol* s = findUserSymbol(c, name.text);
    c.syms.marking = savedMarking;
    if (s == nullptr) {
        if (const BuiltinCommand* command = findBuiltin(c, name.text)) {
            compileBuiltinCall(c, *command);
            return;
        }
        nextToken(c);
        if (c.lex.token.kind != TK_COLON)
            fatalAt(c, format("Undefined symbol '%s' encountered", {name.text}), name.column,
                    name.line, name.file, 335);
        defineLabel(c, name.text, name.file, name.line, name.column);
        nextToken(c);
        return;
    }
    switch (s->cls) {
    case SC_LABEL:
        defineLabel(c, name.text, name.file, name.line, name.column);
        nextToken(c);
        expectPunctuation(c, TK_COLON);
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
    default: fatalHere(c, format("Invalid use of identifier '%s'", {name.text}), 328);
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
        compileLoopJump(c, c.loop.loopExit);
        c.loop.exitSeen = true;
        return;
    case TK_CONTINUE: compileLoopJump(c, c.loop.loopStart); return;
    case TK_RETURN: compileReturn(c); return;
    case TK_HALT:
        nextToken(c);
        emitOpcode(c, OP_HALT);
        c.loop.exitSeen = true;
        return;
    case TK_IIF: {
        Operand unused;
        compileOperand(c, unused);
        return;
    }
    case TK_HASH: directive(c); return;
    default: fatalHere(c, "syntax error", 333);
    }
}

// '[' start ( ':' count | ']' | '..' end ) ']' before the "=" of a string
// target: pushes the start and the count.
void subStringTarget(Compiler& c) {
    expectPunctuation(c, TK_LBRACKET);
    compileInteger(c);
    emitPush(c);
    switch (c.lex.token.kind) {
    case TK_COLON:
        nextToken(c);
        compileInteger(c);
        break;
    case TK_RBRACKET: emitIntLiteral(c, 1); break;
    case TK_DOTDOT:
        // end - start + 1
        nextToken(c);
        emitPush(c);
        compileInteger(c);
        emitOpcode(c, OP_SUB);
        emitOpcode(c, OP_NEG);
        emitOpcode(c, OP_INC);
        break;
    default: fatalHere(c, "syntax error", 333);
    }
    emitPush(c);
    expectPunctuation(c, TK_RBRACKET);
}

// '[' index ']' before the "=" of an integer array target: pushes the
// element's reference.
void elementTarget(Compiler& c, const Symbol& target) {
    emitAddressOf(c, target);
    emitPush(c);
    expectPunctuation(c, TK_LBRACKET);
    compileInteger(c);
    expectPunctuation(c, TK_RBRACKET);
    emitOpcode(c, OP_INDEX);
    emitWord(c, target.size * target.count);
    emitPush(c);
}

} // namespace

// statements = { statement }, up to a terminator of the current block.
void compileStatements(Compiler& c) {
    const NestingLevel level(c.expr.nesting);
    if (level.tooDeep()) internalError(c, "Statements nested too deeply");
    while (!endsStatementList(c)) {
        resetTemporariesForStatement(c);
        const int kind = c.lex.token.kind;
        if (kind != TK_LOOP && kind != TK_REPEAT) lineRecord(c);
        compileStatement(c);
    }
}

void compileCondition(Compiler& c) {
    const TokenPos at = tokenPos(c);
    Operand condition;
    compileTruthValue(c, condition);
    if (!c.expr.comparisonSeen) reportAt(c, at, "Comparison required in expression", 226);
}

// [ '[' ... ']' ] '=' expression
void compileAssignment(Compiler& c, bool allowTargetForm, Symbol& target) {
    const bool savedValueContext = c.valueContext;
    c.valueContext = true;
    const TokenPos at = tokenPos(c);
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
    expectPunctuation(c, TK_ASSIGN);
    // An array is only assigned element by element.
    if (isArray && !indexed) fatalAtPos(c, at, "Invalid assignment", 347);

    // Where the value goes.
    if ((target.type & TB_BYREF) != 0 && !isArray) {
        emitLoadInt(c, target);
        emitPush(c);
    } else if (isString) {
        if ((target.type & TB_PARAM) != 0)
            fatalAtPos(c, at, "cannot reassign constant string parameter", 338);
        emitAddressOf(c, target);
        emitPush(c);
    }

    Operand value;
    compileExpression(c, value);
    normalise(c, value);

    const int store = target.type & kStoreBits;
    if (store != TB_INTEGER && store != TB_STRING && store != (TB_BYREF | TB_INTEGER) &&
        store != (TB_BYREF | TB_STRING))
        fatalAtPos(c, at, "Invalid assignment", 347);
    if (typeClass(target.type) != typeClass(value.type))
        fatalAtPos(c, at, "type mismatch error", 302);
    if (subTarget) toStringOperand(c, value, true);
    const bool character = basicType(value.type) == T_CHAR;
    switch (store) {
    case TB_INTEGER: emitStoreInt(c, target); break;
    case TB_STRING:
        emitOpcode(c, subTarget ? OP_SUBASSIGN : character ? OP_CHRASSIGN : OP_STRASSIGN);
        emitByte(c, target.size);
        break;
    case TB_BYREF | TB_INTEGER: emitStoreIndirect(c); break;
    default:
        // The maximum length travels with the reference, in the slot below.
        emitPush(c);
        emitLoadIntBelow(c, target);
        emitOpcode(c, subTarget ? OP_SUBASSIGNREF : character ? OP_CHRASSIGNREF : OP_STRASSIGNREF);
        break;
    }
    value.text.clear();
    target.flags |= SF_ASSIGNED;
    c.valueContext = savedValueContext;
    c.expr.comparisonSeen = false;
}

// name [ '[' ... ']' ] '=' expression
Symbol* compileAssignmentStatement(Compiler& c) {
    const bool savedMarking = c.syms.marking;
    c.syms.marking = false;
    Symbol* target = findAssignable(c);
    c.syms.marking = savedMarking;
    nextToken(c);
    compileAssignment(c, true, *target);
    return target;
}

} // namespace xq32
