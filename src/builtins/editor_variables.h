// The catalogue of editor variables: the settings and live values that
// `config` blocks, Set, Query and Toggle name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "builtins/settings_record.h"
#include "symtab/symbols.h"

namespace xq32 {

// Access flags of an editor variable; a variable may carry several.
inline constexpr uint16_t kCannotSet = 1;
inline constexpr uint16_t kCannotQuery = 2;
inline constexpr uint16_t kNotInConfig = 4; // may not be assigned in a `config` block
// A live value that can also be set: Set calls command c, Query command c + 1
// (c = location).
inline constexpr uint16_t kLiveSettable = 8;
// A live value kept by the editor, not in the settings record: Query calls
// command c (c + 1 with kLiveSettable); without kLiveSettable it cannot be Set.
inline constexpr uint16_t kLive = 16;

// The slot that Set, Query and Toggle address for a variable without location.
inline constexpr int kNoLocationSlot = 24;

struct EditorVariable {
    bool systemOnly; // found only in system mode
    const char* name;
    uint16_t flags;
    int32_t type; // 0x11 boolean, 0x12 integer, 0x28 string
    // A setting: the offset of its field in the settings record. A live value:
    // the command code that reads it. 0: no use in this version.
    int32_t location;
    // nullptr for a variable in use; for one without use, the explanation
    // appended to the warning about it (often empty).
    const char* note;
};

// All variables, sorted by name without regard to case (upper-case bytes,
// compared unsigned); every name begins with a letter.
std::span<const EditorVariable> editorVariables();

// The first-letter index of the catalogue, for the symbol table.
CatalogueIndex editorVariableIndex();

// The variable named `name` (found without regard to case; a system-only
// one only in system mode), or nullptr. Uses the symbol table's index.
const EditorVariable* findEditorVariable(const SymbolTable& syms, std::string_view name);

// The integer slot of a boolean or integer setting, -1 for any other variable
// (live values, strings, variables without use). `StartupVideoMode` is a live
// value: its two slots are kStartupVideoModeHighSlot and kStartupVideoModeLowSlot.
constexpr int integerSlot(const EditorVariable& variable) {
    if ((variable.flags & kLive) != 0) return -1;
    if (variable.type != 0x11 && variable.type != 0x12) return -1;
    if (variable.location < kIntegerFieldsOffset) return -1;
    return (variable.location - kIntegerFieldsOffset) / 2;
}

// The string slot (0-24) of a string setting, -1 for any other variable.
constexpr int stringSlot(const EditorVariable& variable) {
    if ((variable.flags & kLive) != 0 || variable.type != 0x28) return -1;
    for (const StringSlot& field : kStringSlots) {
        if (field.offset == variable.location) return field.slot;
    }
    return -1;
}

} // namespace xq32
