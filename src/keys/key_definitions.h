// Key assignments and `keydef` blocks: the keys of the global set and of the
// named sets, and the value that each key runs.
#pragma once

#include <cstdint>

#include "source/key_names.h"

namespace xq32 {

struct Compiler;
struct Symbol;
class CodeBlock;

// Key values: below 144 a one-byte built-in command; 254 marks the first key
// of two-key sequences; 256 + n runs the code at position n.
inline constexpr int32_t kSequenceKeyValue = 254;
inline constexpr int32_t kCodeKeyValue = 256;

// What a finished body runs. A body that is one single-byte command runs
// that command, a body that only calls a procedure compiled already runs
// the procedure: both are dropped from the code (length 0). Any other body
// stays and runs itself. Key assignments, menu commands and command map
// entries all take their values by this rule.
struct BodyValue {
    int32_t value;
    int length; // bytes of the body left in the code
};
BodyValue bodyValue(Compiler& c, CodeBlock& block, int size);

// At a key token at the start of a line: one assignment into the current
// key set.
void keyAssignment(Compiler& c);
// At `keydef`: a named key set.
void keyDefinition(Compiler& c);

// The key that runs the same code as a menu command (its reference and the
// size of its code), searched in the set of `keyDef` or, without one, in the
// global set: the first key, and the second key of a sequence (kNoKey when
// none).
struct KeyPair {
    KeyCode first = kNoKey;
    KeyCode second = kNoKey;
};
KeyPair findKeyForCode(const Compiler& c, const Symbol* keyDef, int bodyLength, int32_t value);

} // namespace xq32
