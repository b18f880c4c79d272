// One line on what each built-in command does, for the reference of the
// commands that macro authors read (docs/builtins.md).
#pragma once

#include <span>

namespace xq32 {

struct BuiltinDescription {
    const char* name; // a row of the catalogue
    const char* text; // what a call does, its arguments in order, its result
};

// The described commands, in catalogue order. A command with a variant is
// described on its base row, for both forms; a command whose name says all
// that a macro author needs has no line.
std::span<const BuiltinDescription> builtinDescriptions();

} // namespace xq32
