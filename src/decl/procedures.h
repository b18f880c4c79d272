// Procedures: headers, parameter lists, bodies, forward, public, protected.
#pragma once

#include <utility>

#include "diag/diagnostics.h"

namespace xq32 {

struct Compiler;
struct Symbol;
class CodeBlock;

Symbol* procedureHeader(Compiler& c, int resultType);
Symbol* typedHeader(Compiler& c);
int parameterList(Compiler& c, Symbol& proc);
int epilogue(Compiler& c, CodeBlock& block, int resultType, std::string_view name, bool body);
// Procedures, menus and definitions that may be declared forward: declares
// the name of the current token or finds its earlier declaration, and reads
// the next token. Returns the symbol and whether it existed; a procedure,
// data or help definition defined here takes the references that waited for
// it at the current code position.
std::pair<Symbol*, bool> declareOrFindRoutine(Compiler& c, int type, int cls);
void forwardDeclaration(Compiler& c);
void publicDeclaration(Compiler& c, bool isProtected);
bool parameterListsEqual(const Symbol& a, const Symbol& b);
// `end` [name] closing a declaration: a name on the same line as `end` must
// be `name` (fatal 336 otherwise). Returns the position of `end`.
SourcePosition closingEnd(Compiler& c, std::string_view name);

} // namespace xq32
