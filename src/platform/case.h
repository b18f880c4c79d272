// Case mapping of the "C" locale, byte by byte: only a-z and A-Z have case.
#pragma once

#include <array>
#include <string_view>

namespace xq32 {

constexpr unsigned char upperCase(unsigned char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<unsigned char>(ch - 'a' + 'A') : ch;
}

constexpr unsigned char lowerCase(unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
}

// upperCase as a table, for the loops that map every character of a name.
inline constexpr std::array<unsigned char, 256> kUpperCase = [] {
    std::array<unsigned char, 256> t{};
    for (size_t ch = 0; ch < t.size(); ++ch)
        t[ch] = upperCase(static_cast<unsigned char>(ch));
    return t;
}();

// True when two words are equal without regard to case.
constexpr bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upperCase(static_cast<unsigned char>(a[i])) !=
            upperCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace xq32
