#include "source/literals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace xq32 {
namespace {

// The members of a set, in ascending order.
std::vector<int> members(const BitSet256& bits) {
    std::vector<int> out;
    for (int n = 0; n < 256; ++n)
        if (bits[static_cast<size_t>(n / 8)] & (1u << (n % 8))) out.push_back(n);
    return out;
}

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n)
        out.push_back(n);
    return out;
}

std::vector<int> allBut(const std::vector<int>& excluded) {
    std::vector<int> out;
    for (int n = 0; n < 256; ++n)
        if (std::find(excluded.begin(), excluded.end(), n) == excluded.end()) out.push_back(n);
    return out;
}

TEST(CharacterSet, RangesAndSingleCharacters) {
    SetText set = buildCharacterSet("a-z");
    EXPECT_TRUE(set.valid);
    EXPECT_EQ(members(set.bits), range('a', 'z'));

    set = buildCharacterSet("0-9_x");
    std::vector<int> expected = range('0', '9');
    expected.push_back('_');
    expected.push_back('x');
    EXPECT_EQ(members(set.bits), expected);
}

TEST(CharacterSet, LeadingTildeComplements) {
    SetText set = buildCharacterSet("~a-z");
    EXPECT_TRUE(set.valid);
    EXPECT_EQ(members(set.bits), allBut(range('a', 'z')));
    EXPECT_EQ(members(buildCharacterSet("~").bits), range(0, 255));
    // Only at the start: elsewhere ~ is a character.
    EXPECT_EQ(members(buildCharacterSet("a~").bits), (std::vector<int>{'a', '~'}));
}

TEST(CharacterSet, HyphenAtEitherEndIsACharacter) {
    EXPECT_EQ(members(buildCharacterSet("-a").bits), (std::vector<int>{'-', 'a'}));
    EXPECT_EQ(members(buildCharacterSet("a-").bits), (std::vector<int>{'-', 'a'}));
    EXPECT_EQ(members(buildCharacterSet("-").bits), (std::vector<int>{'-'}));
}

TEST(CharacterSet, Escapes) {
    EXPECT_EQ(members(buildCharacterSet("\\d065\\x42\\o103").bits),
              (std::vector<int>{'A', 'B', 'C'}));
    EXPECT_EQ(members(buildCharacterSet("\\a\\b\\t\\n\\v\\f\\r").bits), range(7, 13));
    // Letters compare in lower case.
    EXPECT_EQ(members(buildCharacterSet("\\T\\X4a").bits), (std::vector<int>{9, 'J'}));
    // Any other character stands for itself.
    EXPECT_EQ(members(buildCharacterSet("\\\\\\-\\~\\q").bits),
              (std::vector<int>{'-', '\\', 'q', '~'}));
    // An escaped character can bound a range.
    EXPECT_EQ(members(buildCharacterSet("\\x00-\\x1f").bits), range(0, 31));
    EXPECT_EQ(members(buildCharacterSet("\\d255").bits), (std::vector<int>{255}));
}

TEST(CharacterSet, BadItemsStopTheText) {
    struct Case {
        const char* text;
        std::vector<int> before; // what was set before the bad item
    };
    for (const Case& c : std::initializer_list<Case>{
             {"\\d65", {}},          // two digits where three are needed
             {"ab\\x4", {'a', 'b'}}, // one hexadecimal digit
             {"\\x4g", {}},          // not a hexadecimal digit
             {"\\o8", {}},           // too short and not octal
             {"\\o400", {}},         // above 255
             {"\\d256", {}},         // above 255
             {"z-a", {}},            // backwards
             {"ab\\", {'a', 'b'}},   // backslash at the end
             {"a-\\", {}},           // a range to a bad escape
             {"x\\d9yz-a", {'x'}},   // the rest of the text is ignored
         }) {
        SCOPED_TRACE(c.text);
        SetText set = buildCharacterSet(c.text);
        EXPECT_FALSE(set.valid);
        EXPECT_EQ(members(set.bits), c.before);
    }
}

TEST(CharacterSet, ComplementedBadItemKeepsWhatWasCleared) {
    SetText set = buildCharacterSet("~ab\\d1");
    EXPECT_FALSE(set.valid);
    EXPECT_EQ(members(set.bits), allBut({'a', 'b'}));
}

TEST(TabSet, ColumnsSeparatedByBlanks) {
    SetText set = buildTabSet("4 8 12");
    EXPECT_TRUE(set.valid);
    EXPECT_EQ(members(set.bits), (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(members(buildTabSet("  1   255 ").bits), (std::vector<int>{1, 255}));
    EXPECT_TRUE(buildTabSet("").valid);
}

TEST(TabSet, BadColumnsStopTheText) {
    SetText set = buildTabSet("4,8");
    EXPECT_FALSE(set.valid);
    EXPECT_EQ(members(set.bits), (std::vector<int>{4}));

    for (std::string_view text : {"0", "256", "-4", "x", "4 8 0 12"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(buildTabSet(text).valid);
    }
    EXPECT_EQ(members(buildTabSet("4 8 0 12").bits), (std::vector<int>{4, 8}));
}

} // namespace
} // namespace xq32
