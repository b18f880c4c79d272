#include "source/number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace xq32 {
namespace {

struct NumberCase {
    const char* text;
    int base;
    int limit;
    int32_t value;
    int used;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" base " << c.base << " limit " << c.limit;
}

class NumberRule : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberRule, ConvertsAndCountsUsedCharacters) {
    const NumberCase& c = GetParam();
    int used = -1;
    EXPECT_EQ(convertNumber(c.text, c.base, c.limit, &used), c.value);
    EXPECT_EQ(used, c.used);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberRule,
    ::testing::Values(
        // The text decides the base.
        NumberCase{"0x1F", 0, 0, 31, 4}, NumberCase{"0X1f", 0, 0, 31, 4},
        NumberCase{"1Fh", 0, 0, 31, 3}, NumberCase{"1fH", 0, 0, 31, 3},
        NumberCase{"101b", 0, 0, 5, 4}, NumberCase{"101B", 0, 0, 5, 4},
        NumberCase{"0FFh", 0, 0, 255, 4}, NumberCase{"10h", 0, 0, 16, 3},
        NumberCase{"42", 0, 0, 42, 2},
        // Invalid numbers leave characters unused.
        NumberCase{"12ab", 0, 0, 1, 1},   // the final b selects base 2
        NumberCase{"1_000", 0, 0, 1, 1},  // "_" is no digit
        NumberCase{"0x1Fh", 0, 0, 31, 4}, // the prefix wins over the suffix
        NumberCase{"19A", 0, 0, 19, 2},
        // A single character never selects a base.
        NumberCase{"7", 0, 0, 7, 1}, NumberCase{"b", 0, 0, 0, 0}, NumberCase{"h", 0, 0, 0, 0},
        // Prefix and suffix alone are used although no digit follows.
        NumberCase{"0x", 0, 0, 0, 2}, NumberCase{"0b", 0, 0, 0, 2},
        // Blanks, tabs and the sign count as used.
        NumberCase{"-5", 0, 0, -5, 2}, NumberCase{"+7", 0, 0, 7, 2},
        NumberCase{" \t42", 0, 0, 42, 4}, NumberCase{"-1Fh", 0, 0, -31, 4},
        NumberCase{"- 5", 10, 0, 0, 1}, NumberCase{"12 ", 10, 0, 12, 2}, NumberCase{"", 0, 0, 0, 0},
        NumberCase{"-", 10, 0, 0, 1},
        // An explicit base: no prefix or suffix rules.
        NumberCase{"ff", 16, 0, 255, 2}, NumberCase{"zz", 36, 0, 35 * 36 + 35, 2},
        NumberCase{"1b", 10, 0, 1, 1}, NumberCase{"0x10", 16, 0, 0, 1},
        NumberCase{"1011", 2, 0, 11, 4}, NumberCase{"777", 8, 0, 511, 3},
        // A base outside 2..36 is decimal.
        NumberCase{"19", 1, 0, 19, 2}, NumberCase{"19", 37, 0, 19, 2},
        NumberCase{"1a", -4, 0, 1, 1},
        // The limit counts every used character.
        NumberCase{"12345", 10, 3, 123, 3}, NumberCase{"  12", 10, 3, 1, 3},
        NumberCase{"-12", 10, 2, -1, 2}, NumberCase{"0x10", 0, 3, 1, 3},
        NumberCase{"1Fh", 0, 2, 31, 2}, NumberCase{"1Fh", 0, 3, 31, 3},
        NumberCase{"99", 10, 5, 99, 2},
        // 32-bit wrap-around.
        NumberCase{"4294967296", 0, 0, 0, 10}, NumberCase{"4294967295", 0, 0, -1, 10},
        NumberCase{"4294967301", 10, 0, 5, 10}, NumberCase{"2147483648", 0, 0, INT32_MIN, 10},
        NumberCase{"-2147483648", 0, 0, INT32_MIN, 11},
        NumberCase{"0x80000000", 0, 0, INT32_MIN, 10},
        NumberCase{"123456789012", 10, 0, static_cast<int32_t>(123456789012LL & 0xFFFFFFFF), 12}));

// Only the characters of the view are read, whatever follows them in memory.
TEST(NumberRuleView, StopsAtTheEndOfTheView) {
    const std::string text = "1Fh99";
    int used = 0;
    EXPECT_EQ(convertNumber(std::string_view(text).substr(0, 3), 0, 0, &used), 31);
    EXPECT_EQ(used, 3);
}

} // namespace
} // namespace xq32
