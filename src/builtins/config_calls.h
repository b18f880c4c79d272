// Set, Query and Toggle of editor variables by name, and the slot-access
// built-ins QueryInt, QueryStr, SetInt, SetStr and ToggleInt.
#pragma once

namespace xq32 {

struct Compiler;
struct EditorVariable;

// The editor variable that the current token names (the token stays
// current): fatal 336 for an unknown name, warning 108 for a variable
// without use in this version. Set, Query, Toggle and `config` blocks.
const EditorVariable& lookUpVariable(Compiler& c);

// Compiles the arguments of a call whose built-in handler is 2 to 9 (Query,
// Toggle, Set, QueryInt, QueryStr, SetInt, SetStr, ToggleInt), after "(" and
// up to the closing ")", which it leaves current. Returns the call's type.
int compileSetQueryToggle(Compiler& c, int handler);

} // namespace xq32
