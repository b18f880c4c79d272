// Statements, assignment and control flow.
#pragma once

namespace xq32 {

struct Compiler;
struct Symbol;

// Loop context of the innermost enclosing loop (0 outside loops).
struct LoopContext {
    // Where `continue` goes: the top of a `while` or `loop` (a position), or
    // a forward target in front of the step of a `for`, the count-down of a
    // `do` ... `times` and the condition of a `repeat`.
    int loopStart = 0;
    int loopExit = 0;      // the forward target that `break` jumps to
    bool exitSeen = false; // a break, goto, halt or return was compiled
};

void compileStatements(Compiler& c);
void compileCondition(Compiler& c);
void compileAssignment(Compiler& c, bool allowTargetForm, Symbol& target);
Symbol* compileAssignmentStatement(Compiler& c);

} // namespace xq32
