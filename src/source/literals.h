// The little text languages of the `chrset` and `tabset` set constructors.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace xq32 {

// 256 bits: character code (or tab column) n is bit n % 8 of byte n / 8,
// counting from the least significant bit.
using BitSet256 = std::array<uint8_t, 32>;

// A set built from its text; `valid` is false when an item was bad (the set
// then holds what was built before it, and the rest of the text is ignored).
struct SetText {
    BitSet256 bits{};
    bool valid = true;
};

// `chrset` text: characters and ranges a-z, "~" at the start for the
// complement, and the escapes \a \b \t \n \v \f \r, \dNNN (decimal), \xHH
// (hexadecimal), \oNNN (octal), and \c for any other character c.
SetText buildCharacterSet(std::string_view text);
// `tabset` text: decimal tab columns 1 to 255 separated by blanks.
SetText buildTabSet(std::string_view text);

} // namespace xq32
