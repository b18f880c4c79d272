#include "source/number.h"

#include <cstddef>

namespace xq32 {

namespace {

// Digit value of a character: 0-9, then a-z / A-Z as 10-35; 36 for anything else
// (which no base accepts).
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 36;
}

} // namespace

int32_t convertNumber(std::string_view text, int base, int limit, int* used) {
    // With a limit of 0 every character may be used.
    const size_t cap = limit > 0 ? static_cast<size_t>(limit) : text.size();
    const size_t end = cap < text.size() ? cap : text.size();
    size_t pos = 0;

    while (pos < end && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;

    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The base suffix is looked for at the end of the whole text, whatever
    // the limit; it is only counted when the digits run up to it.
    size_t suffixAt = text.size();
    if (base == 0 && text.size() - pos > 1) {
        const char last = text.back();
        if (text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
            base = 16;
            pos = pos + 2 < end ? pos + 2 : end;
        } else if (last == 'b' || last == 'B') {
            base = 2;
            suffixAt = text.size() - 1;
        } else if (last == 'h' || last == 'H') {
            base = 16;
            suffixAt = text.size() - 1;
        }
    }
    if (base < 2 || base > 36) base = 10;

    uint32_t value = 0;
    while (pos < end && digitValue(text[pos]) < base) {
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digitValue(text[pos]));
        ++pos;
    }
    if (pos == suffixAt && pos < end) ++pos;

    if (negative) value = 0u - value;
    *used = static_cast<int>(pos);
    return static_cast<int32_t>(value);
}

} // namespace xq32
