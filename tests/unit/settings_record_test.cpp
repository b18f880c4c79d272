/*
 * Checks the byte layout of a settings record and the values it starts with. String fields come
 * first, from offset 2, and integer words follow up to byte 3668. The tests read the raw bytes
 * through wordAt and textAt and compare them with the slot tables kStringSlots and kIntegerSlots.
 * They also check how SettingsRecord's getInt, setInt, getString and setString read and write
 * those bytes.
 */
#include "builtins/settings_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xq32 {
namespace {

// Reads the two bytes at offset as a little-endian word, low byte first, so the bytes 0x20, 0x4E
// give 0x4E20.
uint16_t wordAt(const std::array<uint8_t, kSettingsRecordSize>& bytes, size_t offset) {
    return static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::string textAt(const std::array<uint8_t, kSettingsRecordSize>& bytes, size_t offset,
                   size_t length) {
    // Copies exactly length raw bytes, embedded NULs included, so a test can compare padding and
    // bytes left behind a terminator.
    return std::string(reinterpret_cast<const char*>(bytes.data()) + offset, length);
}

TEST(SettingsRecordLayout, StringFieldsTileTheRecord) {
    static_assert(sizeof(SettingsRecord().bytes()) == 3668);
    // The first string field starts after the two-byte word at offset 0, which the defaults test
    // expects to be zero.
    uint32_t expected = 2;
    for (const StringSlot& field : kStringSlots) {
        SCOPED_TRACE(field.variable);
        EXPECT_EQ(field.offset, expected);
        // Each string field holds a maximum word, a length word, maximum text bytes and one NUL.
        // For HelpFile, 2 + 4 + 65 + 1 = 72, which is where slot 1 starts.
        expected = field.offset + 4u + field.maximum + 1u;
    }
    EXPECT_EQ(expected, kIntegerFieldsOffset);
    EXPECT_EQ(stringFieldOffset(15), 2674);
    EXPECT_EQ(stringFieldOffset(0), 2);
    EXPECT_EQ(stringFieldOffset(1), 72);
    EXPECT_EQ(integerFieldOffset(0), 3282);
    // Slot 192 is the last integer word: 3282 + 2 * 192 + 2 = 3668, the full record size.
    EXPECT_EQ(integerFieldOffset(192) + 2u, kSettingsRecordSize);
}

struct StringDefault {
    int slot;
    const char* variable;
    uint16_t maximum;
    std::string text;
};

TEST(SettingsRecordDefaults, StringFields) {
    const StringDefault cases[] = {
        {0, "HelpFile", 65, "ornhelp"},
        {1, "DosCmdLine", 255, ""},
        {11, "FindOptions", 6, "I"},
        {12, "ReplaceOptions", 6, ""},
        {15, "DefaultExt", 128, "ui s si c cpp h java pas inc bat prg txt doc html asm"},
        {16, "VarTabs", 32, std::string("\x10\x01\x01\x01\x00\x01", 6) + std::string(26, '\0')},
        {17, "WordSet", 32,
         std::string("\x00\x00\x00\x00\x00\x00\xFF\x03\xFE\xFF\xFF\x87\xFE\xFF\xFF\x07", 16) +
             std::string(16, '\0')},
        {20, "BackupExt", 32, ".bak"},
        {22, "PickFileSortOrder", 7, "f"},
        {24, "PrinterFontName", 32, "Courier New"},
    };
    const auto bytes = defaultSettingsRecord();
    for (const StringDefault& c : cases) {
        SCOPED_TRACE(c.variable);
        const StringSlot& field = kStringSlots[c.slot];
        EXPECT_STREQ(field.variable, c.variable);
        // The field's first word holds its maximum and the second holds the current text length.
        EXPECT_EQ(wordAt(bytes, field.offset), c.maximum);
        EXPECT_EQ(wordAt(bytes, field.offset + 2u), c.text.size());
        EXPECT_EQ(textAt(bytes, field.offset + 4u, c.text.size()), c.text);
        // The NUL and every byte after the text up to the end of the field.
        for (size_t i = field.offset + 4u + c.text.size(); i < field.offset + 5u + field.maximum;
             ++i) {
            ASSERT_EQ(bytes[i], 0) << "offset " << i;
        }
    }
    // The word before the first string field stays zero in the defaults.
    EXPECT_EQ(wordAt(bytes, 0), 0);
}

struct IntegerDefault {
    int slot;
    uint16_t value;
};

TEST(SettingsRecordDefaults, IntegerFields) {
    const IntegerDefault cases[] = {
        {0, 7},      {1, 240},     {19, 23}, {24, 0},  {60, 73},  {66, 1},  {76, 0},   {77, 1},
        {120, 1000}, {123, 20000}, {152, 1}, {158, 8}, {159, 74}, {187, 1}, {192, 44},
    };
    const auto bytes = defaultSettingsRecord();
    for (const IntegerDefault& c : cases) {
        SCOPED_TRACE(c.slot);
        // Integer slot n lives at 3282 + 2n, so slot 123 is at 3528.
        EXPECT_EQ(wordAt(bytes, 3282u + 2u * c.slot), c.value);
    }
    // Little-endian: TextAttr 240 at 3284, ThousandsSeparator 44 at 3666.
    EXPECT_EQ(bytes[3284], 0xF0);
    EXPECT_EQ(bytes[3285], 0x00);
    EXPECT_EQ(bytes[3666], 44);
    EXPECT_EQ(bytes[3667], 0);
    EXPECT_EQ(bytes[3282 + 2 * 123], 0x20); // 20000 = 0x4E20
    EXPECT_EQ(bytes[3282 + 2 * 123 + 1], 0x4E);
}

TEST(SettingsRecordRanges, FollowTheRangeTable) {
    struct Range {
        int slot;
        int32_t minimum;
        int32_t maximum;
        bool isBool;
    };
    const Range ranged[] = {
        {76, 0, 1, true},     {114, 0, 1, true},      {115, 0, 0, false},   {116, 0, 3, false},
        {117, 1, 12, false},  {123, 0, 65535, false}, {134, 1, 256, false}, {145, 0, 3, false},
        {146, 0, 0, false},   {149, 0, 1, true},      {152, 0, 1, true},    {158, 1, 255, false},
        {159, 0, 246, false}, {163, 0, 1, true},      {179, 0, 1, true},    {182, 0, 1, true},
    };
    for (const Range& r : ranged) {
        SCOPED_TRACE(r.slot);
        const IntegerSlot& field = kIntegerSlots[r.slot];
        EXPECT_TRUE(field.hasRange);
        EXPECT_EQ(field.minimum, r.minimum);
        EXPECT_EQ(field.maximum, r.maximum);
        EXPECT_EQ(field.isBool, r.isBool);
    }
    // Every slot from 115 to 163 is checked; outside that only booleans are.
    for (const IntegerSlot& field : kIntegerSlots) {
        SCOPED_TRACE(field.slot);
        // Slots 115 to 163 carry a range even when they are not boolean. Outside that span, only
        // boolean slots have one.
        bool inRangeTable = field.slot >= 115 && field.slot <= 163;
        EXPECT_EQ(field.hasRange, inRangeTable || field.isBool);
    }
}

TEST(SettingsRecordLayout, SpareSlotsHaveNoVariable) {
    std::vector<int> spare;
    for (const IntegerSlot& field : kIntegerSlots) {
        // A slot with an empty variable name counts as spare.
        if (std::string(field.variable).empty()) spare.push_back(field.slot);
    }
    EXPECT_EQ(spare, (std::vector<int>{24, 25, 26, 66, 75, 115, 146, 176, 177, 180, 181}));
}

TEST(SettingsRecord, StartsWithTheDefaults) {
    SettingsRecord record;
    EXPECT_EQ(record.bytes(), defaultSettingsRecord());
    EXPECT_EQ(record.getInt(1), 240);
    EXPECT_EQ(record.getString(0), "ornhelp");
    // getString on WordSet returns all 32 bytes, not text cut at the first NUL, because the
    // field's length word is 32.
    EXPECT_EQ(record.getString(17).size(), 32u);
}

TEST(SettingsRecord, SetIntWritesLittleEndianWord) {
    SettingsRecord record;
    record.setInt(158, 0x1234);
    EXPECT_EQ(record.getInt(158), 0x1234);
    // Slot 158 is at 3282 + 316. The low byte 0x34 comes first.
    EXPECT_EQ(record.bytes()[3282 + 316], 0x34);
    EXPECT_EQ(record.bytes()[3282 + 317], 0x12);
    EXPECT_EQ(record.getInt(157), 32); // neighbours untouched
    EXPECT_EQ(record.getInt(159), 74);
}

TEST(SettingsRecord, SetStringKeepsBytesAfterTheNul) {
    SettingsRecord record;
    const std::string before = "ui s si c cpp h java pas inc bat prg txt doc html asm";
    // The new length goes into the length word and a NUL follows the text. The rest of the old
    // text beyond that NUL is left in place.
    record.setString(15, "s ui");
    EXPECT_EQ(record.getString(15), "s ui");
    const size_t text = 2674 + 4;
    EXPECT_EQ(wordAt(record.bytes(), 2674), 128);
    EXPECT_EQ(wordAt(record.bytes(), 2676), 4);
    EXPECT_EQ(textAt(record.bytes(), text, 5), std::string("s ui\0", 5));
    // The old text beyond the new NUL stays as it was.
    EXPECT_EQ(textAt(record.bytes(), text + 5, before.size() - 5), before.substr(5));
}

TEST(SettingsRecord, SetStringCutsAtTheMaximum) {
    SettingsRecord record;
    // Text longer than the field's maximum is cut to the maximum, and the NUL then takes the
    // field's last byte.
    record.setString(11, "ABCDEFGH"); // FindOptions holds 6 characters
    EXPECT_EQ(record.getString(11), "ABCDEF");
    EXPECT_EQ(record.bytes()[2322 + 4 + 6], 0); // the NUL fills the last byte
    // FindOptions ends at 2322 + 4 + 6 + 1 = 2333, so the next field's maximum word must be
    // unchanged by the write.
    EXPECT_EQ(wordAt(record.bytes(), 2333), 6); // ReplaceOptions' maximum intact
    EXPECT_EQ(wordAt(record.bytes(), 2333 + 2), 0);
}

TEST(SettingsRecord, EmptyStringClearsTheCurrentLength) {
    SettingsRecord record;
    record.setString(0, "");
    EXPECT_EQ(record.getString(0), "");
    EXPECT_EQ(record.bytes()[2 + 4], 0);
    // Only the first text byte becomes the NUL. Byte 7 still holds the second character of the old
    // "ornhelp".
    EXPECT_EQ(record.bytes()[2 + 5], 'r'); // "ornhelp" left behind the NUL
}

} // namespace
} // namespace xq32
