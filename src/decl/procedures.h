// Procedures: headers, parameter lists, bodies, forward, public, protected.
#pragma once

#include <vector>

#include "builtins/catalogue.h"

namespace xq32 {

struct Compiler;
struct Symbol;

// State of the procedure being compiled.
struct ProcedureState {
    Symbol* current = nullptr;
    int start = 0; // code position of its first instruction
    int parameterBytes = 0;
    int frameSize = 0; // bytes of local data
    int bodies = 0;    // bodies compiled so far
    int lastBodySize = 0;
    int headerTokenKind = 0; // token kind current at the prologue
};

Symbol* procedureHeader(Compiler& c, int resultType);
Symbol* typedHeader(Compiler& c);
int parameterList(Compiler& c, Symbol& proc);
void prologue(Compiler& c, int parameterBytes);
void epilogue(Compiler& c, int resultType, const char* name);
void forwardDeclaration(Compiler& c);
void publicDeclaration(Compiler& c, bool isProtected);
bool parameterListsEqual(const Symbol& a, const Symbol& b);

} // namespace xq32
