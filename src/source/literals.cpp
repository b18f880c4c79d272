// The little text languages of the `chrset` and `tabset` constructors.
#include "source/literals.h"

#include <iterator>

#include <algorithm>

#include "source/number.h"

namespace xq32 {

namespace {

// The escape letters of `chrset` text, compared in lower case. A letter's
// position is the control code it stands for (\a is 7, \r is 13); positions
// 0 to 2 select the numeric forms \d, \x and \o. The three "x" fillers are
// never reached because the first "x" is found first.
constexpr std::string_view kEscapeLetters = "dxoxxxxabtnvfr";

// The numeric escapes: base and the exact number of digits.
struct NumericEscape {
    int base;
    size_t digits;
};
constexpr NumericEscape kNumericEscapes[] = {{10, 3}, {16, 2}, {8, 3}};
static_assert(kEscapeLetters.substr(0, std::size(kNumericEscapes)) == "dxo",
              "the numeric escapes lead the escape letters, in their order");

constexpr int kBadCharacter = -1;

char lowerAscii(char ch) {
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
}

int digitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    ch = lowerAscii(ch);
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 10;
    return 99;
}

// One character of `chrset` text at `pos` with its escape resolved; moves
// `pos` past it. kBadCharacter for an escape that cannot be used.
int readSetCharacter(std::string_view text, size_t& pos) {
    const char ch = text[pos++];
    if (ch != '\\') return static_cast<unsigned char>(ch);
    if (pos >= text.size()) return kBadCharacter;
    const char letter = text[pos++];
    const size_t index = kEscapeLetters.find(lowerAscii(letter));
    if (index == std::string_view::npos) return static_cast<unsigned char>(letter);
    if (index >= std::size(kNumericEscapes)) return static_cast<int>(index);
    const NumericEscape form = kNumericEscapes[index];
    if (text.size() - pos < form.digits) return kBadCharacter;
    int value = 0;
    for (size_t i = 0; i < form.digits; ++i) {
        const int digit = digitValue(text[pos + i]);
        if (digit >= form.base) return kBadCharacter;
        value = value * form.base + digit;
    }
    pos += form.digits;
    return value > 255 ? kBadCharacter : value;
}

void setBit(BitSet256& bits, int n, bool on) {
    const uint8_t mask = static_cast<uint8_t>(1u << (n % 8));
    uint8_t& byte = bits[static_cast<size_t>(n / 8)];
    byte = on ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

} // namespace

SetText buildCharacterSet(std::string_view text) {
    SetText set;
    size_t pos = 0;
    bool on = true;
    if (!text.empty() && text[0] == '~') {
        set.bits.fill(0xFF);
        on = false;
        pos = 1;
    }
    while (pos < text.size()) {
        const int first = readSetCharacter(text, pos);
        int last = first;
        // A "-" that ends the text is a character of its own.
        if (pos + 1 < text.size() && text[pos] == '-') {
            ++pos;
            last = readSetCharacter(text, pos);
        }
        if (first == kBadCharacter || last == kBadCharacter || last < first) {
            set.valid = false;
            break;
        }
        for (int ch = first; ch <= last; ++ch)
            setBit(set.bits, ch, on);
    }
    return set;
}

SetText buildTabSet(std::string_view text) {
    SetText set;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        int used = 0;
        const int32_t column = convertNumber(text.substr(pos), 10, 0, &used);
        if (used == 0 || column < 1 || column > 255) {
            set.valid = false;
            break;
        }
        setBit(set.bits, column, true);
        pos += static_cast<size_t>(used);
    }
    return set;
}

} // namespace xq32
