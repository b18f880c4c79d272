// The catalogue of the editor's built-in commands.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "symtab/symbols.h"

namespace xq32 {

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

// The first-letter index of the catalogue, for the symbol table.
CatalogueIndex builtinIndex();

// The command named `name` (found without regard to case; a system-only
// command only in system mode), or nullptr. Uses the symbol table's index.
const BuiltinCommand* findBuiltin(const SymbolTable& syms, std::string_view name);

// The code of the command with exactly this name, for the commands that the
// compiler calls for intrinsic forms (Str, KeyName, ChrSet, Write); -1 (no
// code) for a name that is not in the catalogue.
int16_t commandCode(std::string_view name);

// The name of a command code for listings: the catalogue's command, or what
// one of the compiler's own codes does; nullptr for a code that names no
// command or several.
const char* commandName(int code);

} // namespace xq32
