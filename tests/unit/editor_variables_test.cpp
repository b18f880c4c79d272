/*
 * Checks the editor-variable catalogue returned by editorVariables(): its size and
 * case-insensitive sort order, the flags, type, location and slots of chosen rows, the flag
 * groups, the variables without use, and agreement with the kIntegerSlots and kStringSlots
 * settings tables. Rows are looked up by a linear scan on exact name, and sets of names matching a
 * predicate are compared with expected sets. integerSlot and stringSlot map a row to its table
 * index or -1, and the last test uses them to check both tables in both directions.
 */
#include "builtins/editor_variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace xq32 {
namespace {

// Linear scan with an exact, case-sensitive comparison; nullptr for an unknown name, which the
// callers turn into a failed assertion.
const EditorVariable* find(std::string_view name) {
    for (const EditorVariable& v : editorVariables()) {
        if (name == v.name) return &v;
    }
    return nullptr;
}

// Each byte goes through unsigned char because std::toupper is undefined for negative char values
// other than EOF.
std::string upperCase(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Names of the rows that satisfy a predicate, in catalogue order.
template <typename Pred> std::set<std::string> namesWhere(Pred pred) {
    std::set<std::string> names;
    for (const EditorVariable& v : editorVariables()) {
        if (pred(v)) names.insert(v.name);
    }
    return names;
}

TEST(EditorVariableCatalogue, IsSortedForBinarySearch) {
    auto table = editorVariables();
    // The catalogue must hold exactly 277 rows, each with a nonempty name starting with a letter.
    ASSERT_EQ(table.size(), 277u);
    size_t longest = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        std::string name = table[i].name;
        SCOPED_TRACE(name);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(name[0])));
        longest = std::max(longest, name.size());
        if (i > 0) {
            // Strict less-than on upper-cased neighbours requires a case-insensitive order with no
            // two names equal apart from case, which a case-insensitive binary search needs.
            EXPECT_LT(upperCase(table[i - 1].name), upperCase(name));
        }
    }
    EXPECT_EQ(longest, 22u);
}

// Expected values for one row; -1 for a slot means the row has no slot in that table.
struct TellingRow {
    const char* name;
    uint16_t flags;
    int32_t type;
    int32_t location;
    int integerSlot;
    int stringSlot;
};

// Integer-slot rows sit at 3282 + 2 × slot, e.g. TabWidth at slot 158 gives 3598 and WinClipFormat
// at slot 0 gives 3282; string-slot rows carry their own location, and the last four rows have no
// slot and location 0.
TEST(EditorVariableCatalogue, TellingRows) {
    // clang-format off
    const TellingRow rows[] = {
        {"Attr",             kLiveSettable | kLive, 0x12, 0x202,            -1, -1},
        {"StartupVideoMode", kLiveSettable | kLive, 0x12, 0x3C2,            -1, -1},
        {"BlockBegCol",      kLive,                 0x12, 0x20D,            -1, -1},
        {"UIFilename",       kLive,                 0x28, 0x3AD,            -1, -1},
        {"MouseEnabled",     kCannotSet,            0x12, 3282 + 2 * 173,  173, -1},
        {"StatusLineRow",    kCannotSet,            0x12, 3282 + 2 * 187,  187, -1},
        {"Insert",           0,                     0x11, 3282 + 2 * 152,  152, -1},
        {"TabWidth",         0,                     0x12, 3282 + 2 * 158,  158, -1},
        {"WinClipFormat",    0,                     0x12, 3282,              0, -1},
        {"ThousandsSeparator", kNotInConfig,        0x12, 3282 + 2 * 192,  192, -1},
        {"Break",            kNotInConfig,          0x11, 3282 + 2 * 179,  179, -1},
        {"HelpFile",         kNotInConfig,          0x28, 2,                -1,  0},
        {"DosCmdLine",       0,                     0x28, 72,               -1,  1},
        {"DefaultExt",       0,                     0x28, 2674,             -1, 15},
        {"VarTabs",          0,                     0x28, 2807,             -1, 16},
        {"WordSet",          0,                     0x28, 2844,             -1, 17},
        {"PrinterFontName",  0,                     0x28, 3245,             -1, 24},
        {"AltTextAttr",      kCannotSet | kCannotQuery, 0x12, 0,            -1, -1},
        {"AltHelpBoldAttr",  0,                     0x12, 0,                -1, -1},
        {"AttrSet",          kNotInConfig,          0x12, 0,                -1, -1},
        {"SwapPath",         0,                     0x28, 0,                -1, -1},
    };
    // clang-format on
    for (const TellingRow& row : rows) {
        SCOPED_TRACE(row.name);
        const EditorVariable* v = find(row.name);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->flags, row.flags);
        EXPECT_EQ(v->type, row.type);
        EXPECT_EQ(v->location, row.location);
        EXPECT_EQ(integerSlot(*v), row.integerSlot);
        EXPECT_EQ(stringSlot(*v), row.stringSlot);
    }
}

TEST(EditorVariableCatalogue, FlagGroups) {
    EXPECT_EQ(namesWhere([](const EditorVariable& v) { return v.systemOnly; }),
              (std::set<std::string>{"BorderFlags", "FooterLen", "HelpLevel", "HiFind", "MenuBarY",
                                     "PathToExe", "ReadInUse", "SaveSettingsEnd"}));
    // Exactly two rows carry kCannotSet alone; rows with other bits besides it do not count here.
    EXPECT_EQ(namesWhere([](const EditorVariable& v) { return v.flags == kCannotSet; }),
              (std::set<std::string>{"MouseEnabled", "StatusLineRow"}));
    EXPECT_EQ(namesWhere([](const EditorVariable& v) { return (v.flags & kNotInConfig) != 0; }),
              (std::set<std::string>{"AttrSet", "Break", "CodePage", "Cursor", "HelpFile",
                                     "HelpLevel", "MsgLevel", "ThousandsSeparator"}));
    // Ten rows are both live and settable, nineteen live only.
    EXPECT_EQ(namesWhere([](const EditorVariable& v) {
                  return v.flags == (kLiveSettable | kLive);
              }).size(),
              10u);
    EXPECT_EQ(namesWhere([](const EditorVariable& v) { return v.flags == kLive; }).size(), 19u);
    // Set of a live value calls c, Query c + 1: no row may be settable without being live.
    EXPECT_TRUE(namesWhere([](const EditorVariable& v) {
                    return (v.flags & kLiveSettable) != 0 && (v.flags & kLive) == 0;
                }).empty());
}

TEST(EditorVariableCatalogue, VariablesWithoutUse) {
    // A non-null note marks a variable without use; there must be 40, each with location 0 and no
    // slot in either table.
    auto noUse = namesWhere([](const EditorVariable& v) { return v.note != nullptr; });
    EXPECT_EQ(noUse.size(), 40u);
    for (const EditorVariable& v : editorVariables()) {
        if (v.note == nullptr) continue;
        std::string name = v.name;
        SCOPED_TRACE(name);
        EXPECT_EQ(v.location, 0);
        EXPECT_EQ(integerSlot(v), -1);
        EXPECT_EQ(stringSlot(v), -1);
        if (name == "LeftHandedMouse") {
            EXPECT_STREQ(v.note, "Instead, use the Windows Control Panel to set this option");
        } else {
            EXPECT_STREQ(v.note, "");
        }
        if (name.rfind("Alt", 0) == 0) {
            // Among the Alt rows, those starting with AltHelp carry neither kCannotSet nor
            // kCannotQuery, all the others carry both.
            uint16_t expected = name.rfind("AltHelp", 0) == 0 ? 0 : kCannotSet | kCannotQuery;
            EXPECT_EQ(v.flags & (kCannotSet | kCannotQuery), expected);
        }
    }
    // 26 of the 40 rows without use start with "Alt".
    EXPECT_EQ(std::count_if(noUse.begin(), noUse.end(),
                            [](const std::string& n) { return n.rfind("Alt", 0) == 0; }),
              26);
}

TEST(EditorVariableCatalogue, OnlyTheHelpColoursShareASlot) {
    std::map<int, std::set<std::string>> bySlot;
    for (const EditorVariable& v : editorVariables()) {
        if (integerSlot(v) >= 0) bySlot[integerSlot(v)].insert(v.name);
    }
    for (const auto& [slot, names] : bySlot) {
        SCOPED_TRACE(slot);
        // Slot 19 is the one integer slot shared, by four help-colour names; every other used slot
        // belongs to exactly one name.
        if (slot == 19) {
            EXPECT_EQ(names, (std::set<std::string>{"HelpReplaceAttr", "HelpSubTopicAttr",
                                                    "HelpTextAttr", "HelpTopicAttr"}));
        } else {
            EXPECT_EQ(names.size(), 1u);
        }
    }
}

// Every setting agrees with the settings-record tables: same name, same
// boolean-ness, and every named field of the record has its variable.
TEST(EditorVariableCatalogue, AgreesWithTheSettingsRecord) {
    std::set<int> usedIntegerSlots;
    std::set<int> usedStringSlots;
    for (const EditorVariable& v : editorVariables()) {
        std::string name = v.name;
        SCOPED_TRACE(name);
        if (int slot = integerSlot(v); slot >= 0) {
            const IntegerSlot& field = kIntegerSlots[slot];
            std::set<std::string> names;
            // A field's variable may list several names separated by '/', which is how the four
            // help colours share slot 19; the row's name must be one of them.
            std::stringstream parts(field.variable);
            for (std::string part; std::getline(parts, part, '/');)
                names.insert(part);
            EXPECT_TRUE(names.count(name)) << "slot " << slot << " is " << field.variable;
            // Type 0x11 marks a boolean row, e.g. Insert at slot 152, and must agree with the
            // field's isBool.
            EXPECT_EQ(v.type == 0x11, field.isBool);
            usedIntegerSlots.insert(slot);
        } else if (int slot = stringSlot(v); slot >= 0) {
            EXPECT_STREQ(kStringSlots[slot].variable, v.name);
            usedStringSlots.insert(slot);
        } else {
            // Neither a setting nor live: must be one of the variables without use.
            EXPECT_TRUE((v.flags & kLive) != 0 || v.note != nullptr);
        }
    }
    // The rows must use 25 distinct string slots.
    EXPECT_EQ(usedStringSlots.size(), 25u);
    for (const IntegerSlot& field : kIntegerSlots) {
        std::string name = field.variable;
        // Reverse direction: each named integer field must be used by some row; unnamed fields are
        // skipped, and so is StartupVideoMode, whose row is live and has no integer slot.
        if (name.empty() || name == "StartupVideoMode") continue;
        EXPECT_TRUE(usedIntegerSlots.count(field.slot)) << name;
    }
}

} // namespace
} // namespace xq32
