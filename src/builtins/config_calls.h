// Set, Query and Toggle of editor variables by name, and the slot-access
// built-ins QueryInt, QueryStr, SetInt, SetStr and ToggleInt.
#pragma once

namespace xq32 {

struct Compiler;

// Compiles the arguments of a call whose built-in handler is 2 to 9 (Query,
// Toggle, Set, QueryInt, QueryStr, SetInt, SetStr, ToggleInt), after "(" and
// up to the closing ")", which it leaves current. Returns the call's type.
int compileSetQueryToggle(Compiler& c, int handler);

} // namespace xq32
