// Named constants: the words written with surrounding underscores
// (`_DONT_PROMPT_`) that the lexer turns into numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace xq32 {

// One entry of the named-constant table. The name is stored in lower case and
// without underscores; `length` is its length, compared before the name.
struct NamedConstant {
    uint8_t length;
    const char* name;
    int32_t value;
};

// The whole table, in its fixed (unsorted) order.
std::span<const NamedConstant> namedConstants();

// Resolves the text of an underscore token: every "_" is left out and the rest
// is compared case-insensitively with the table entries in order; the first
// match gives the value. A name made only of underscores is never found.
// Reporting an unknown name is up to the caller.
std::optional<int32_t> findNamedConstant(std::string_view tokenText);

} // namespace xq32
