// The catalogue of the editor's built-in commands.
#pragma once

#include <cstdint>
#include <span>

namespace xq32 {

// One parameter of a parameter list: the parameter kind (a type code) and the
// pass mode that decides what the caller emits after the argument's value.
// User procedures carry the same entries, built from their declarations.
struct ParamEntry {
    int32_t kind;
    int32_t mode;
    friend constexpr bool operator==(const ParamEntry&, const ParamEntry&) = default;
};

// Handler numbers (low five bits of BuiltinCommand::handler).
enum : uint8_t {
    kHandlerPlain = 0,
    kHandlerVariant = 1,
    kHandlerQuery = 2,
    kHandlerToggle = 3,
    kHandlerSet = 4,
    kHandlerQueryInt = 5,
    kHandlerQueryStr = 6,
    kHandlerSetInt = 7,
    kHandlerSetStr = 8,
    kHandlerToggleInt = 9,
    kHandlerFormatted = 10,
    kHandlerMask = 0x1F,
    kHandlerRepeatable = 0x40,
};

struct BuiltinCommand {
    bool systemOnly;                    // exists only in system mode
    const char* name;                   // as the macro author writes it
    int32_t resultType;                 // 0, 0x11, 0x12, 0x24 or 0x28
    uint8_t resultLength;               // string results: length of the temporary
    int16_t code;                       // interpreter command code, -1 emits nothing
    uint8_t handler;                    // handler number | kHandlerRepeatable
    uint8_t omittable;                  // trailing parameters that may be left out
    std::span<const ParamEntry> params; // empty: no signature
    const char* note;                   // nullptr, or the text appended to error 227
};

// All commands, sorted by name without regard to case; a variant follows its base.
std::span<const BuiltinCommand> builtinCatalogue();

} // namespace xq32
