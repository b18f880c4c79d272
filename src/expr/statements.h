// Statements, assignment and control flow.
#pragma once

namespace xq32 {

struct Compiler;
struct Symbol;

void compileStatements(Compiler& c);
void compileCondition(Compiler& c);
void compileAssignment(Compiler& c, bool allowTargetForm, Symbol& target);
Symbol* compileAssignmentStatement(Compiler& c);

} // namespace xq32
