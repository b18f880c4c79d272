// Calls of built-in commands, user procedures, menus and external routines.
#pragma once

#include <span>
#include <string_view>

#include "builtins/catalogue.h"

namespace xq32 {

struct Compiler;
struct Symbol;

// At the command's name; returns the result type.
int compileBuiltinCall(Compiler& c, const BuiltinCommand& command);
// At the name of a procedure or menu; returns the result type.
int compileUserCall(Compiler& c, Symbol& symbol);
void compileArguments(Compiler& c, std::string_view commandName, int omittable,
                      std::span<const ParamEntry> signature);
// An address reference to a routine or definition (LDLITINT + address fixup).
void emitAddressArgument(Compiler& c, Symbol& symbol, const char* kindName);

}  // namespace xq32
