/*
 * Tests the named-constant table and the findNamedConstant lookup. Each table entry is a
 * lower-case name without underscores whose length field matches the name. A lookup takes token
 * text wrapped in underscores, ignores case and drops underscores anywhere in it. It returns an
 * empty optional for any name not in the table.
 */
#include "source/named_constants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace xq32 {
namespace {

TEST(NamedConstantTable, HasItsDocumentedShape) {
    auto table = namedConstants();
    ASSERT_EQ(table.size(), 410u);
    std::set<std::string> names;
    size_t longest = 0;
    for (const NamedConstant& entry : table) {
        std::string name = entry.name;
        SCOPED_TRACE(name);
        // The stored length must equal the name's size, and each name may appear only once.
        EXPECT_EQ(entry.length, name.size());
        EXPECT_TRUE(names.insert(name).second) << "duplicate";
        // Stored the way the lookup expects: lower case, no underscores.
        for (char c : name) {
            EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) ||
                        std::isdigit(static_cast<unsigned char>(c)));
        }
        longest = std::max(longest, name.size());
    }
    // 23 characters is the longest stored name, and the table runs from quiet to usehomepath.
    EXPECT_EQ(longest, 23u);
    EXPECT_STREQ(table.front().name, "quiet");
    EXPECT_STREQ(table.back().name, "usehomepath");
}

struct LookupCase {
    const char* token;
    int32_t value;
};

TEST(FindNamedConstant, ResolvesTokenText) {
    const LookupCase cases[] = {
        {"_DONT_PROMPT_", 1},
        {"_dontprompt_", 1},
        {"_D_O_N_T_PROMPT_", 1},
        {"_Dont_Prompt_", 1},
        {"_25_LINES_", 1},
        {"_XQ32_", 1},
        {"_ON_", 1},
        {"_OFF_", 0},
        {"_INSERT_", 8},
        {"_QUIET_", 1},
        {"_ATEOL_", -1},
        {"_BEYOND_EOL_", -2},
        {"_NON_INCLUSIVE_", 2},
        {"_LINE_", 4},
        {"_MF_CLOSE_ALL_BEFORE_", 0x50000},
        {"_USE_HOME_PATH_", 0x8000},
        {"_SIZEOF_FINDINFO_", 0xF3B},
        {"_EXCLUSIVE_", 0x20000000},
        {"_TYPEABLES_", 0x10000000},
        {"_PREUPDATEALLWINDOWS_", 43},
        {"_ON_CHANGING_WINDOWS_", 56},
        {"_BLACK_", 0},
        {"_WHITE_", 15},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.token);
        std::optional<int32_t> value = findNamedConstant(c.token);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.value);
    }
}

TEST(FindNamedConstant, RejectsUnknownNames) {
    const char* unknown[] = {
        "_", // only underscores: an empty name
        "__",
        "_____",
        "_DONTPROMP_",   // a prefix of a name
        "_DONTPROMPTS_", // a name plus one letter
        "_QUIETQUIET_",
        "_UI_MACRO_",    // a predefined constant, not a named one
        "_DONT-PROMPT_", // only underscores are left out
    };
    for (const char* token : unknown) {
        SCOPED_TRACE(token);
        EXPECT_FALSE(findNamedConstant(token).has_value());
    }
}

TEST(FindNamedConstant, ComparesWholeLengthOfLongTokens) {
    // 261 characters: kept in 8 bits the length would wrap to 5, that of "quiet".
    std::string token = "_quiet" + std::string(256, 'x') + "_";
    // The first 256 x characters alone would wrap an 8-bit length to zero.
    EXPECT_FALSE(findNamedConstant(token).has_value());
    // The 300 extra underscores are dropped like any others, leaving quiet, whose value is 1.
    std::string padded = "_" + std::string(300, '_') + "quiet_";
    EXPECT_EQ(findNamedConstant(padded), 1);
}

} // namespace
} // namespace xq32
