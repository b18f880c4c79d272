// Statements, assignment and control flow.
#pragma once

namespace xq32 {

struct Compiler;
struct Symbol;

// Loop context: where continue and break go (0 outside loops).
struct LoopContext {
    int loopStart = 0;
    int loopExit = 0;
    bool exitSeen = false;
};

void compileStatements(Compiler& c);
void compileCondition(Compiler& c);
void compileAssignment(Compiler& c, bool allowTargetForm, Symbol& target);
Symbol* compileAssignmentStatement(Compiler& c);

}  // namespace xq32
