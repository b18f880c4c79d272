/*
 * Checks the conversion between key names and key codes in both directions. parseKeyName reads
 * optional modifier words and one key word and returns a code, a number, or the first word it
 * rejects; keyCodeName, compactKeyText and pairKeyText turn codes back into text. Parameterised
 * tables cover single cases. The round-trip tests walk both named-key tables with every modifier
 * word and parse each name produced by keyCodeName again, so the parser and the namer must stay in
 * step. isHelpLineKey is checked on codes that differ from HelpLine only in modifier, Grey or key
 * bits.
 */
#include "source/key_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>

namespace xq32 {
namespace {

// One parse expectation. Cases that leave out the last two fields expect no leading modifier word
// and an empty bad word, which is what the Ok, Numeric and Empty cases need.
struct ParseCase {
    const char* text;
    KeyParse::Status status;
    KeyCode code;
    bool modifierForm = false;
    const char* badWord = "";
};

// Google Test finds this overload by argument-dependent lookup and uses it to show a failing case
// as its key text in angle brackets.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '<' << c.text << '>';
}

// Short names for the statuses keep each case table compact.
constexpr auto Ok = KeyParse::Ok;
constexpr auto Numeric = KeyParse::Numeric;
constexpr auto Bad = KeyParse::Bad;
constexpr auto Empty = KeyParse::Empty;

class KeyNameParse : public ::testing::TestWithParam<ParseCase> {};

// Every field is compared for every case. In the tables, modifierForm is expected true only for
// rejected names that began with a modifier word, so a successful parse must leave it false.
TEST_P(KeyNameParse, GivesTheDocumentedCode) {
    const ParseCase& c = GetParam();
    const KeyParse r = parseKeyName(c.text);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.code, c.code) << std::hex << r.code;
    EXPECT_EQ(r.modifierForm, c.modifierForm);
    EXPECT_EQ(r.badWord, c.badWord);
}

// In these expectations Shift adds 0x0100, Ctrl 0x0200 and Alt 0x0400, and a letter under Ctrl or
// Alt is stored in lower case, so Ctrl A is 0x0200 + 0x61 = 0x0261. Shift on its own gives the
// shifted character with no Shift bit, as Shift 1 gives 0x21.
INSTANTIATE_TEST_SUITE_P(
    Characters, KeyNameParse,
    ::testing::Values(ParseCase{"a", Ok, 0x0061}, ParseCase{"A", Ok, 0x0041},
                      ParseCase{"5", Ok, 0x0035}, ParseCase{">", Ok, 0x003E},
                      ParseCase{"Shift a", Ok, 0x0041}, ParseCase{"Shift A", Ok, 0x0041},
                      ParseCase{"Shift 1", Ok, 0x0021}, ParseCase{"Shift `", Ok, 0x007E},
                      ParseCase{"Shift /", Ok, 0x003F}, ParseCase{"Shift '", Ok, 0x0022},
                      ParseCase{"Shift \\", Ok, 0x007C},
                      // ~ is only the second character of a pair: Shift stays.
                      ParseCase{"Shift ~", Ok, 0x017E}, ParseCase{"Shift !", Ok, 0x0121},
                      ParseCase{"Ctrl a", Ok, 0x0261}, ParseCase{"Ctrl A", Ok, 0x0261},
                      ParseCase{"ctrl a", Ok, 0x0261}, ParseCase{"Alt X", Ok, 0x0478},
                      ParseCase{"CtrlShift A", Ok, 0x0361}, ParseCase{"AltShift 1", Ok, 0x0531},
                      ParseCase{"CtrlAltShift Z", Ok, 0x077A}, ParseCase{"Ctrl 1", Ok, 0x0231}));

// Named keys carry 0x1000: F1 is 0x1070 and F24 is 0x1087, so F1 to F24 are consecutive. KeyPad
// adds 0x2000 and Grey 0x8000 to the base key, so GreyEnter is 0x8000 + 0x100D = 0x900D. Names
// match regardless of case.
INSTANTIATE_TEST_SUITE_P(
    NamedKeys, KeyNameParse,
    ::testing::Values(ParseCase{"KeyPad5", Ok, 0x2035}, ParseCase{"keypad5", Ok, 0x2035},
                      ParseCase{"KeyPad0", Ok, 0x2030}, ParseCase{"Grey*", Ok, 0x802A},
                      ParseCase{"Grey+", Ok, 0x802B}, ParseCase{"Grey-", Ok, 0x802D},
                      ParseCase{"Grey/", Ok, 0x802F}, ParseCase{"KeyPad.", Ok, 0x202E},
                      ParseCase{"Ctrl KeyPad5", Ok, 0x2235}, ParseCase{"Spacebar", Ok, 0x0020},
                      ParseCase{"Shift Spacebar", Ok, 0x0120},
                      ParseCase{"Ctrl Spacebar", Ok, 0x0220}, ParseCase{"F1", Ok, 0x1070},
                      ParseCase{"f1", Ok, 0x1070}, ParseCase{"F24", Ok, 0x1087},
                      ParseCase{"Ctrl F1", Ok, 0x1270}, ParseCase{"ctrl f1", Ok, 0x1270},
                      ParseCase{"CTRL F1", Ok, 0x1270}, ParseCase{"CtrlAltShift F12", Ok, 0x177B},
                      ParseCase{"Enter", Ok, 0x100D}, ParseCase{"GreyEnter", Ok, 0x900D},
                      ParseCase{"greyenter", Ok, 0x900D}, ParseCase{"GreyCursorUp", Ok, 0x9026},
                      ParseCase{"Alt GreyDel", Ok, 0x942E}, ParseCase{"GreySEPARATOR", Ok, 0x906C},
                      ParseCase{"LeftBtn", Ok, 0x1001}, ParseCase{"HelpLine", Ok, 0x100E},
                      ParseCase{"Escape", Ok, 0x101B}, ParseCase{"ScrollLock", Ok, 0x1091},
                      ParseCase{"LeftWindowsKey", Ok, 0x105B}, ParseCase{"print", Ok, 0x102A},
                      // A modifier word alone is the key word.
                      ParseCase{"Alt", Ok, 0x1412}, ParseCase{"Shift", Ok, 0x1110},
                      ParseCase{"Control", Ok, 0x1011}, ParseCase{"Shift Shift", Ok, 0x1110},
                      ParseCase{"Ctrl Alt", Ok, 0x1212},
                      // Words are separated by any blanks and tabs.
                      ParseCase{"  F1  ", Ok, 0x1070}, ParseCase{"\tAlt\t\tF2 ", Ok, 0x1471}));

// A number is read as hexadecimal with 0x or a trailing h, as binary with a trailing b (101b is
// 5), and otherwise as decimal (4208 is 0x1070). Status Numeric sets it apart from a name, and a
// bare 0x reads as 0.
INSTANTIATE_TEST_SUITE_P(
    NumericCodes, KeyNameParse,
    ::testing::Values(ParseCase{"0x1070", Numeric, 0x1070}, ParseCase{"1070h", Numeric, 0x1070},
                      ParseCase{"4208", Numeric, 0x1070}, ParseCase{"10", Numeric, 0x000A},
                      ParseCase{"101b", Numeric, 0x0005},
                      ParseCase{"0x12345", Numeric, 0x2345}, // the low 16 bits
                      ParseCase{" 0x1070 ", Numeric, 0x1070}, ParseCase{"0x", Numeric, 0x0000}));

// A rejected parse gives kNoKey and the first word that could not be used. A word after a complete
// key is reported even when that key was valid, as F2 in F1 F2. Ctrl alone is rejected, although
// Alt, Shift and Control alone are keys.
INSTANTIATE_TEST_SUITE_P(
    BadNames, KeyNameParse,
    ::testing::Values(ParseCase{"1a", Bad, kNoKey, false, "1a"},
                      ParseCase{"12ab", Bad, kNoKey, false, "12ab"},
                      ParseCase{"0x10 F1", Bad, kNoKey, false, "F1"},
                      ParseCase{"Ctrl 0x10", Bad, kNoKey, true, "0x10"},
                      // Shift becomes the key word, so A is left over.
                      ParseCase{"Ctrl Shift A", Bad, kNoKey, true, "A"},
                      ParseCase{"Ctrl Foo", Bad, kNoKey, true, "Foo"},
                      ParseCase{"Ctrl Foo Bar", Bad, kNoKey, true, "Foo"},
                      ParseCase{"Alt F1 F2", Bad, kNoKey, true, "F2"},
                      ParseCase{"Ctrl", Bad, kNoKey, false, "Ctrl"},
                      ParseCase{"CtrlShift", Bad, kNoKey, false, "CtrlShift"},
                      ParseCase{"Grey5", Bad, kNoKey, false, "Grey5"},
                      ParseCase{"KeyPad*", Bad, kNoKey, false, "KeyPad*"},
                      ParseCase{"Ctrl Grey5", Bad, kNoKey, true, "Grey5"},
                      ParseCase{"GreyF1", Bad, kNoKey, false, "GreyF1"},
                      ParseCase{"KeyPadEnter", Bad, kNoKey, false, "KeyPadEnter"},
                      ParseCase{"GreySpacebar", Bad, kNoKey, false, "GreySpacebar"},
                      ParseCase{"Grey", Bad, kNoKey, false, "Grey"},
                      ParseCase{"KeyPad", Bad, kNoKey, false, "KeyPad"},
                      ParseCase{"Foo", Bad, kNoKey, false, "Foo"},
                      ParseCase{"Shft a", Bad, kNoKey, false, "Shft"},
                      ParseCase{"F1 F2", Bad, kNoKey, false, "F2"},
                      ParseCase{"F25", Bad, kNoKey, false, "F25"}, ParseCase{"", Empty, kNoKey},
                      ParseCase{" \t ", Empty, kNoKey}));

// A naming expectation. When ok is false the code has no name, and text is its hexadecimal form.
struct NameCase {
    KeyCode code;
    const char* text;
    bool ok;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << std::hex << c.code;
}

class KeyCodeNaming : public ::testing::TestWithParam<NameCase> {};

TEST_P(KeyCodeNaming, GivesTheCanonicalName) {
    const NameCase& c = GetParam();
    const KeyNameResult r = keyCodeName(c.code);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.ok, c.ok);
}

// Naming is not one to one: 0x1010 and 0x1110 both name Shift. 0x1612 is the Alt key (0x1412) with
// Ctrl added, written as the modifier word CtrlAlt followed by the key word Alt.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyCodeNaming,
    ::testing::Values(NameCase{0x0261, "Ctrl A", true}, NameCase{0x0041, "A", true},
                      NameCase{0x0061, "a", true}, NameCase{0x1270, "Ctrl F1", true},
                      NameCase{0x900D, "GreyEnter", true}, NameCase{0x2035, "KeyPad5", true},
                      NameCase{0x1412, "Alt", true}, NameCase{0x1110, "Shift", true},
                      NameCase{0x1010, "Shift", true}, NameCase{0x1612, "CtrlAlt Alt", true},
                      NameCase{0x1011, "Control", true}, NameCase{0x1200, "Ctrl Break", true},
                      NameCase{0x1000, "Break", true}, NameCase{0x0020, "Spacebar", true},
                      NameCase{0x0120, "Shift Spacebar", true}, NameCase{0x802A, "Grey*", true},
                      NameCase{0x202E, "KeyPad.", true}, NameCase{0x017E, "Shift ~", true},
                      NameCase{0x0478, "Alt X", true}, NameCase{0x8061, "GreyA", true},
                      NameCase{0x1065, "5", true}, NameCase{0x177B, "CtrlAltShift F12", true},
                      // Grey is written for a named key only when its row has the Grey variant.
                      NameCase{0x9070, "F1", true}, NameCase{0x9026, "GreyCursorUp", true},
                      // No name: the code in hexadecimal, and failure.
                      NameCase{0x0005, "0x5", false}, NameCase{0x0000, "0x0", false},
                      NameCase{0x0205, "0x205", false}, NameCase{0x1019, "0x1019", false},
                      NameCase{0x188F, "0x188f", false}));

// Every name the parser accepts is named back as a text that parses to the
// same code.
TEST(KeyNameRoundTrip, NamedKeysWithEveryModifier) {
    // The empty prefix tries the plain name. Prefixed names that fail to parse are skipped rather
    // than counted.
    const char* prefixes[] = {"", "Grey", "KeyPad"};
    // Counts successful parses. The final check needs each of the 86 + 18 + 11 = 115 accepted
    // names to parse under all eight modifier settings, 920 in all.
    int parsed = 0;
    for (const auto run :
         {std::span<const NamedKey>(kNamedKeysRun1), std::span<const NamedKey>(kNamedKeysRun2)}) {
        for (const NamedKey& row : run) {
            const std::string name = row.name;
            // Tables can hold unnamed rows, which have nothing to parse.
            if (name.empty()) continue;
            for (const char* prefix : prefixes) {
                // m 0 means no modifier word; m 1 to 7 take kModifierWords[m - 1], so the table
                // needs at least seven entries.
                for (int m = 0; m <= 7; ++m) {
                    std::string text = m ? std::string(kModifierWords[m - 1].word) + " " : "";
                    text += prefix + name;
                    const KeyParse first = parseKeyName(text);
                    if (first.status != KeyParse::Ok) continue;
                    ++parsed;
                    const KeyNameResult back = keyCodeName(first.code);
                    EXPECT_TRUE(back.ok) << text;
                    // Only the code is compared, not the text, because naming may pick another
                    // spelling of the same key.
                    EXPECT_EQ(parseKeyName(back.text).code, first.code)
                        << text << " -> " << back.text;
                }
            }
        }
    }
    // 86 names, 18 with a Grey and 11 with a KeyPad variant, each with 8 modifiers.
    EXPECT_EQ(parsed, (86 + 18 + 11) * 8);
}

TEST(KeyNameRoundTrip, CharactersWithEveryModifier) {
    // 0x21 to 0x7E are the printable ASCII characters other than the blank, which is written
    // Spacebar. ASSERT stops at the first character the parser rejects.
    for (int c = 0x21; c <= 0x7E; ++c) {
        for (int m = 0; m <= 7; ++m) {
            std::string text = m ? std::string(kModifierWords[m - 1].word) + " " : "";
            text += static_cast<char>(c);
            const KeyParse first = parseKeyName(text);
            ASSERT_EQ(first.status, KeyParse::Ok) << text;
            const KeyNameResult back = keyCodeName(first.code);
            EXPECT_TRUE(back.ok) << text;
            EXPECT_EQ(parseKeyName(back.text).code, first.code) << text << " -> " << back.text;
        }
    }
}

TEST(KeyNameRoundTrip, GreyAndKeyPadVariantsAreAcceptedAsListed) {
    int grey = 0;
    int keyPad = 0;
    for (const auto& run :
         {std::span<const NamedKey>(kNamedKeysRun1), std::span<const NamedKey>(kNamedKeysRun2)}) {
        for (const NamedKey& row : run) {
            // The same skip of unnamed rows, done by testing the first character of the C string.
            if (!*row.name) continue;
            const std::string name = row.name;
            // variant holds one character, so a row allows Grey, KeyPad or neither, never both.
            // These two checks require the parser to accept exactly the listed variant.
            EXPECT_EQ(parseKeyName("Grey" + name).status == KeyParse::Ok, row.variant == 'G')
                << name;
            EXPECT_EQ(parseKeyName("KeyPad" + name).status == KeyParse::Ok, row.variant == 'K')
                << name;
            grey += row.variant == 'G';
            keyPad += row.variant == 'K';
        }
    }
    EXPECT_EQ(grey, 18);
    EXPECT_EQ(keyPad, 11);
}

// length is expected to be the width of the text with the modifier byte spelled out, not its byte
// count.
struct CompactCase {
    KeyCode code;
    const char* text;
    int length;
};

TEST(CompactKeyText, ModifierByteThenName) {
    // A modifier byte before a name that starts with a hex digit goes in its own literal, since
    // \x02A would be read as one hex escape. By the expected lengths the byte counts as its
    // modifier words plus a blank: \x02 then A is 5 + 1 = 6, and \x07Z is 13 + 1 = 14. A code with
    // no name gives empty text and length 0.
    const CompactCase cases[] = {
        {0x0261,
         "\x02"
         "A",
         6},
        {0x1270,
         "\x02"
         "F1",
         7},
        {0x0041, "A", 1},
        {0x0061, "A", 1}, // a one-character name is upper-cased
        {0x077A, "\x07Z", 14},
        {0x900D, "GreyEnter", 9},
        {0x0120, "\x01Spacebar", 14},
        {0x1412,
         "\x04"
         "Alt",
         7},
        {0x1200,
         "\x02"
         "Break",
         10},
        {0x0005, "", 0},
        {0x0205, "", 0},
    };
    for (const CompactCase& c : cases) {
        // length starts at -1 so that a call which never sets it fails the check, including where
        // 0 is expected.
        int length = -1;
        EXPECT_EQ(compactKeyText(c.code, &length), c.text) << std::hex << c.code;
        EXPECT_EQ(length, c.length) << std::hex << c.code;
    }
}

// second is optional; with nullopt the text is the first key alone.
struct PairCase {
    KeyCode first;
    std::optional<KeyCode> second;
    const char* text;
    int length;
};

TEST(PairKeyText, SecondKeyLosesCtrlWhenBothAreCtrlLetters) {
    // Ctrl is dropped from the second key only when the first key is exactly Ctrl plus a letter
    // and the second is a Ctrl letter: Ctrl K then Ctrl B gives K B, length 6 + 1 + 1 = 8. Ctrl K
    // then Ctrl 1, CtrlAlt A then Ctrl B, and X then Ctrl B keep it. An unnamed second key empties
    // the whole text.
    const PairCase cases[] = {
        {0x026B, std::nullopt, "\x02K", 6},
        {0x026B, 0x0262, "\x02K B", 8},
        {0x026B, 0x0242, "\x02K B", 8},
        {0x026B, 0x1270,
         "\x02K \x02"
         "F1",
         14},
        {0x026B, 0x0231,
         "\x02K \x02"
         "1",
         13},
        {0x1270, 0x0262,
         "\x02"
         "F1 \x02"
         "B",
         14},
        {0x0661, 0x0262,
         "\x06"
         "A \x02"
         "B",
         16},
        {0x0078, 0x0262,
         "X \x02"
         "B",
         8},
        {0x0078, 0x1070, "X F1", 4},
        {0x026B, 0x0005, "", 0},
    };
    for (const PairCase& c : cases) {
        int length = -1;
        EXPECT_EQ(pairKeyText(c.first, c.second, &length), c.text) << std::hex << c.first;
        EXPECT_EQ(length, c.length) << std::hex << c.first;
    }
}

TEST(HelpLineKey, IgnoresModifiersOnly) {
    // HelpLine is 0x100E. Adding Shift, Ctrl or Alt bits (0x0100 to 0x0700) still matches.
    // Dropping the 0x1000 bit, adding Grey's 0x8000 or changing the key to 0x100F does not.
    EXPECT_TRUE(isHelpLineKey(0x100E));
    EXPECT_TRUE(isHelpLineKey(0x110E));
    EXPECT_TRUE(isHelpLineKey(0x170E));
    EXPECT_FALSE(isHelpLineKey(0x000E));
    EXPECT_FALSE(isHelpLineKey(0x900E));
    EXPECT_FALSE(isHelpLineKey(0x100F));
    EXPECT_FALSE(isHelpLineKey(parseKeyName("F1").code));
    EXPECT_TRUE(isHelpLineKey(parseKeyName("Alt HelpLine").code));
}

} // namespace
} // namespace xq32
