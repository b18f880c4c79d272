// Variable, constant and register declarations.
#pragma once

namespace xq32 {

struct Compiler;
struct Symbol;

Symbol* declareIntegers(Compiler& c, bool topLevel);
Symbol* declareStrings(Compiler& c, bool topLevel);
Symbol* declareConstants(Compiler& c);
Symbol* declareRegister(Compiler& c);
int reserveLocal(Compiler& c, int bytes);
void localDeclarations(Compiler& c);
// String length of a declaration: a constant 0..255 (else fatal 329).
int stringLength(Compiler& c);

} // namespace xq32
