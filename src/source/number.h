// The number rule: turning the text of a number into a 32-bit value.
#pragma once

#include <cstdint>
#include <string_view>

namespace xq32 {

// Converts the number at the start of `text` and stores in *used how many
// characters it took (blanks, sign, base prefix or suffix and digits).
//
// - Leading blanks and tabs are skipped, then one optional "+" or "-".
// - Base 0 lets the text decide, provided more than one character remains
//   after the sign: a "0x"/"0X" prefix means 16; otherwise a last character
//   "b"/"B" means 2 and "h"/"H" means 16 (the suffix is counted as used when
//   the digits reach it); anything else is decimal.
// - A base outside 2..36 is taken as 10. Digits are 0-9 and a-z (either case)
//   for 10-35; conversion stops at the first character that is no digit of
//   the base.
// - A non-zero `limit` caps the number of characters used.
// - The arithmetic wraps around in 32 bits; there is no overflow check.
//
// A numeric token is valid when *used equals its length.
int32_t convertNumber(std::string_view text, int base, int limit, int* used);

} // namespace xq32
