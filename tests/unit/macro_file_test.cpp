/*
 * Tests the output stage: the public table from buildPublicTable, the section layout from
 * sectionTable, the image from buildImage, and the byte layouts written by putMacroHeader,
 * putConfigArea and macroFileBytes. The MacroFile fixture holds a Compiler with captured, quiet
 * console output, initialised by initialiseSession. Its helpers declare procedures and define Main
 * before a test builds the table. The tests then read the produced bytes back as little-endian
 * words and dwords at fixed offsets. Tests that vary the session per case build a fresh Compiler
 * for each case, so no state carries from one case to the next.
 */
#include "output/image.h"
#include "output/macro_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driver/session.h"
#include "expr/compiler.h"
#include "output/unpack.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;

// Little-endian 16-bit read; at() throws on a read past the end rather than reading beyond the
// vector.
uint16_t word(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
// Little-endian 32-bit read made of two words, the low word first.
uint32_t dword(const Bytes& b, size_t at) {
    return word(b, at) | static_cast<uint32_t>(word(b, at + 2)) << 16;
}

// One decoded public-table entry; == lets EXPECT_EQ compare whole vectors of entries and
// operator<< prints them on failure.
struct PublicEntry {
    int kind;
    int offset;
    std::string name;
    bool operator==(const PublicEntry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const PublicEntry& e) {
    return os << "{" << e.kind << ", " << e.offset << ", " << e.name << "}";
}

// Reads the table back, checking the head and every entry's own length.
std::vector<PublicEntry> entriesOf(const Bytes& table) {
    std::vector<PublicEntry> entries;
    // The head's first word is the table's total size in bytes and its second word is the entry
    // count; entries start at byte 4.
    EXPECT_EQ(word(table, 0), table.size());
    size_t at = 4;
    for (int i = 0; i < word(table, 2); ++i) {
        size_t n = table.at(at + 13);
        // An entry's first word is its name length plus 12, two less than the n + 14 bytes it
        // occupies; the name "ab" gives the word 14 and takes 16 bytes.
        EXPECT_EQ(word(table, at), n + 12);
        for (size_t k = 5; k < 13; ++k)
            EXPECT_EQ(table.at(at + k), 0) << "entry " << i;
        // Byte 4 holds the kind, the word at 2 holds the offset, and the name starts at byte 14
        // with its length in byte 13.
        entries.push_back({table.at(at + 4), word(table, at + 2),
                           std::string(table.begin() + static_cast<long>(at) + 14,
                                       table.begin() + static_cast<long>(at + 14 + n))});
        at += n + 14;
    }
    // The entries must fill the table exactly, with no bytes left over after the last one.
    EXPECT_EQ(at, table.size());
    return entries;
}

struct MacroFile : ::testing::Test {
    Compiler c;
    std::string out;

    MacroFile() {
        c.diag.console.capture = &out;
        c.diag.console.quiet = true;
        initialiseSession(c);
    }

    // Declares name as a procedure with the given flags and value; the value is the offset the
    // public table records.
    Symbol& procedure(const std::string& name, int flags, int32_t value) {
        Symbol* s = declare(c.syms, name, SourcePosition{0, 1, 1}, true).first;
        s->cls = SC_PROC;
        s->flags = flags;
        s->value = value;
        return *s;
    }
    Symbol& defineMain(int32_t value) {
        // specialRoutines[0] is the routine that the public table lists as ++main++ and buildImage
        // puts first among the entries.
        Symbol& s = *c.syms.specialRoutines[0];
        s.flags |= SF_DEFINED_ROUTINE;
        s.value = value;
        return s;
    }
    const Bytes& table() const { return publics; }
    // The public table as the post-pass builds it.
    void buildPublics() { publics = buildPublicTable(c); }
    Bytes publics;
};

// The entry count in a public table's head.
int publicCount(const Bytes& table) {
    // Reads the entry count from bytes 2 and 3 of the head, low byte first.
    return table[2] | table[3] << 8;
}

TEST_F(MacroFile, PublicTableListsPublicsInNameOrderAfterMain) {
    c.code.anyCode = true;
    defineMain(0x30).flags |= SF_PUBLIC; // Main never gets an entry of its own
    procedure("b", SF_PUBLIC | SF_DEFINED_ROUTINE, 0x10);
    procedure("Zeta", SF_PUBLIC | SF_PROTECTED | SF_DEFINED_ROUTINE, 0x20);
    procedure("hidden", SF_DEFINED_ROUTINE, 0x40);
    procedure("a", SF_PUBLIC | SF_DEFINED_ROUTINE, 0x12345);
    procedure("ab", SF_PUBLIC | SF_DEFINED_ROUTINE, 0x50);
    procedure("A_", SF_PUBLIC | SF_DEFINED_ROUTINE, 0x60);
    buildPublics();
    // Main comes first, then names compared in upper case: A, AB, A_, B, ZETA. '_' sorts after 'B'
    // in upper case but before 'b' in lower case, so ab precedes A_; hidden is not public and is
    // absent, and Zeta's SF_PROTECTED makes it PK_PROTECTED.
    std::vector<PublicEntry> expected = {
        {PK_MAIN, 0x30, "++main++"}, {PK_PUBLIC, 0x2345, "a"}, // the low 16 bits of the offset
        {PK_PUBLIC, 0x50, "ab"}, // "AB" < "A_" once both are upper case
        {PK_PUBLIC, 0x60, "A_"},     {PK_PUBLIC, 0x10, "b"},   {PK_PROTECTED, 0x20, "Zeta"},
    };
    EXPECT_EQ(entriesOf(table()), expected);
    EXPECT_EQ(publicCount(table()), 6);
}

TEST_F(MacroFile, MainEntryOnlyWhenThereIsCode) {
    struct Case {
        bool anyCode;
        int codeLength;
        int32_t mainValue; // -1: Main not defined
        std::vector<PublicEntry> expected;
    };
    const Case cases[] = {
        {false, 0, -1, {}},
        {false, 0, 0x8, {}},
        {true, 0, -1, {{PK_MAIN, 0xFFFF, "++main++"}}},
        {false, 3, -1, {}}, // global storage alone is no code
        {true, 12, 0x8, {{PK_MAIN, 0x8, "++main++"}}},
    };
    // The Main entry appears only when anyCode is set; an undefined Main then has offset 0xFFFF,
    // and a code length alone adds no entry.
    for (const Case& k : cases) {
        Compiler fresh;
        fresh.diag.console.capture = &out;
        initialiseSession(fresh);
        fresh.code.anyCode = k.anyCode;
        fresh.code.length = k.codeLength;
        if (k.mainValue >= 0) {
            fresh.syms.specialRoutines[0]->flags |= SF_DEFINED_ROUTINE;
            fresh.syms.specialRoutines[0]->value = k.mainValue;
        }
        EXPECT_EQ(entriesOf(buildPublicTable(fresh)), k.expected)
            << "anyCode " << k.anyCode << " length " << k.codeLength;
    }
}

TEST_F(MacroFile, EmptyPublicTableIsItsHead) {
    buildPublics();
    // A table with no entries is only its 4-byte head: size 4, count 0.
    EXPECT_EQ(table(), (Bytes{4, 0, 0, 0}));
}

TEST_F(MacroFile, NothingIsRecordedUnderCOutput) {
    c.opt.cOutput = true;
    c.code.anyCode = true;
    procedure("p", SF_PUBLIC | SF_DEFINED_ROUTINE, 0);
    buildPublics();
    // Under cOutput even a defined public procedure with code leaves the table empty.
    EXPECT_EQ(table(), (Bytes{4, 0, 0, 0}));
}

// 159 entries of 50 bytes and the 4-byte head make 7954 bytes; the last
// entry (by name) then decides whether the table reaches 8000.
TEST_F(MacroFile, TableMayNotReach8000Bytes) {
    struct Case {
        size_t lastNameLength;
        bool fits;
    };
    for (Case k : {Case{31, true}, Case{32, false}}) {
        Compiler fresh;
        std::string console;
        fresh.diag.console.capture = &console;
        fresh.diag.console.quiet = true;
        initialiseSession(fresh);
        for (int i = 0; i < 159; ++i) {
            std::string name = "p" + std::to_string(1000 + i);
            // Every name is padded to 36 characters, giving 50-byte entries, and the distinct
            // numbers keep the names unique.
            name.resize(36, 'x');
            Symbol* s = declare(fresh.syms, name, SourcePosition{0, 1, 1}, true).first;
            s->cls = SC_PROC;
            s->flags = SF_PUBLIC | SF_DEFINED_ROUTINE;
        }
        // A name of z characters sorts after every p name, so it is the table's last entry.
        Symbol* last =
            declare(fresh.syms, std::string(k.lastNameLength, 'z'), SourcePosition{0, 1, 1}, true)
                .first;
        last->cls = SC_PROC;
        last->flags = SF_PUBLIC | SF_DEFINED_ROUTINE;
        if (k.fits) {
            const Bytes t = buildPublicTable(fresh);
            // 7954 + 31 + 14 = 7999, one byte under the limit.
            EXPECT_EQ(t.size(), 7999u);
            EXPECT_EQ(publicCount(t), 160);
        } else {
            // A 32-character last name brings the table to 8000 bytes, which is fatal with error
            // 2315.
            EXPECT_THROW(buildPublicTable(fresh), FatalError);
            EXPECT_NE(console.find("2315"), std::string::npos) << console;
            EXPECT_NE(console.find("Too many publics"), std::string::npos) << console;
        }
    }
}

TEST_F(MacroFile, EntryTablesTakeTheSpecialRoutines) {
    defineMain(0x1234);
    Symbol& menu = *c.syms.specialRoutines[3];
    menu.flags |= SF_DEFINED_ROUTINE;
    menu.value = 0x40;
    // Routines 1 and 2 lack SF_DEFINED_ROUTINE, routine 2 even holding a value, and both come out
    // as kNoEntry.
    c.syms.specialRoutines[2]->value = -7; // a forward reference never resolved
    const CompiledImage image = buildImage(c, buildPublicTable(c));
    const std::array<uint32_t, 4> expected = {0x1234, kNoEntry, kNoEntry, 0x40};
    // The header and the config area receive the same four entries.
    EXPECT_EQ(image.header.entries, expected);
    EXPECT_EQ(image.config.entries, expected);
}

TEST_F(MacroFile, SectionTable) {
    struct Case {
        size_t keyArea;
        int code;
        bool pad;
        uint16_t keys, publicsOffset, codeOffset;
    };
    const Case cases[] = {
        {0, 0, false, 0, 0, 4},
        {10, 7, false, 0, 0, 4}, // the empty global table counts as nothing
        {11, 7, false, 11, 11, 15},
        {11, 7, true, 11, 11, 16},
        {12, 7, true, 12, 12, 16}, // already on a multiple of 16
    };
    for (const Case& k : cases) {
        // A key area of 10 bytes or fewer counts as empty. With 11 bytes, the publics start at 11
        // and the code at 11 + 4 = 15, or at 16 when pad rounds it up to a multiple of 16; 12 + 4
        // is already 16.
        const auto s = sectionTable(k.keyArea, 4, static_cast<size_t>(k.code), k.pad);
        EXPECT_EQ(s[SEC_KEYS].size, k.keys);
        EXPECT_EQ(s[SEC_KEYS].offset, 0);
        EXPECT_EQ(s[SEC_PUBLICS].size, 4);
        EXPECT_EQ(s[SEC_PUBLICS].offset, k.publicsOffset);
        EXPECT_EQ(s[SEC_CODE].size, k.code);
        EXPECT_EQ(s[SEC_CODE].offset, k.codeOffset) << k.keyArea << " " << k.pad;
        EXPECT_EQ(s[SEC_DOLLAR].size, 0);
    }
}

TEST_F(MacroFile, HeadersWidenOffsetsDifferently) {
    c.ui.keyArea.assign(0x9000, 0);
    const CompiledImage image = buildImage(c, buildPublicTable(c));
    ByteWriter macro, config;
    putMacroHeader(macro, image.header);
    putConfigArea(config, image.config);
    ASSERT_EQ(macro.size(), kMacroHeaderSize);
    ASSERT_EQ(config.size(), kConfigAreaSize);
    // The 16-bit offset 0x9000 is sign-extended to 32 bits in the macro header and zero-extended
    // in the config area.
    EXPECT_EQ(dword(macro.bytes(), 34), 0xFFFF9000u);  // section 1 offset, with sign
    EXPECT_EQ(dword(config.bytes(), 34), 0x00009000u); // without
    // The word at 32 is the size of the empty public table, its 4-byte head.
    EXPECT_EQ(word(macro.bytes(), 32), 4);
}

TEST_F(MacroFile, ConfigAreaLayout) {
    ConfigArea area;
    area.type = FT_CONFIG;
    area.keyAssignments = 0x11223344;
    area.promptKeys = 0x55;
    area.executableLength = 0x01020304;
    area.settingsDate = 0xA1A2;
    area.settingsTime = 0xB1B2;
    area.interfaceDate = 0xC1C2;
    area.interfaceTime = 0xD1D2;
    area.interfaceLength = 0x0708;
    area.interfacePath = "~/my.ui";
    ByteWriter w;
    putConfigArea(w, area);
    const Bytes& b = w.bytes();
    ASSERT_EQ(b.size(), 3997u);
    // Byte 9 holds the file type, written here as 1 for FT_CONFIG.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 10),
              (Bytes{0xFF, 0xFF, 'Q', 'u', 'v', 'e', 'x', 0x71, 0x30, 1}));
    for (size_t i = 10; i < 26; ++i)
        EXPECT_EQ(b[i], 0xFF);
    for (size_t i = 26; i < 50; ++i)
        EXPECT_EQ(b[i], 0);
    EXPECT_EQ(dword(b, 50), 0x11223344u);
    EXPECT_EQ(dword(b, 54), 0x55u);
    EXPECT_EQ(dword(b, 58), 0x01020304u);
    EXPECT_EQ(word(b, 62), 0xA1A2);
    EXPECT_EQ(word(b, 64), 0xB1B2);
    EXPECT_EQ(word(b, 66), 0xC1C2);
    EXPECT_EQ(word(b, 68), 0xD1D2);
    EXPECT_EQ(dword(b, 70), 0x0708u);
    // The path field runs from byte 74 to byte 328, with zeros after the path, and the settings
    // bytes follow from 329.
    EXPECT_EQ(std::string(b.begin() + 74, b.begin() + 81), "~/my.ui");
    for (size_t i = 81; i < 329; ++i)
        EXPECT_EQ(b[i], 0) << i;
    const auto& settings = area.settings.bytes();
    EXPECT_TRUE(std::equal(settings.begin(), settings.end(), b.begin() + 329));
}

TEST_F(MacroFile, ImageInMacroHeaderForm) {
    c.dollar.first = "first";
    c.dollar.later = {"second", "third"};
    c.ui.keyArea = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    c.code.bytes = {0xA6, 0x0E, 0x97};
    c.code.length = 3;
    defineMain(0);
    c.code.anyCode = true;
    buildPublics();
    const CompiledImage compiled = buildImage(c, publics);
    Bytes image = macroFileBytes(compiled);
    Bytes packed = compiled.packedDollar;
    UnpackResult lines = unpackLines(packed);
    ASSERT_TRUE(lines.ok);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"second", "third"}));

    size_t a = 5, k = packed.size();
    // The layout is a 50-byte header, the first dollar line (a = 5), the packed later lines (k),
    // the 12 key bytes, the public table and 3 code bytes.
    ASSERT_EQ(image.size(), 50 + a + k + 12 + table().size() + 3);
    EXPECT_EQ(image[9], FT_MACRO);
    EXPECT_EQ(dword(image, 10), 0u);            // Main
    EXPECT_EQ(word(image, 26), 12);             // keys
    EXPECT_EQ(word(image, 32), table().size()); // publics
    // Section offsets count from the start of the key area and not from the file start, so the
    // publics sit at 12 although the keys begin at byte 50 + a + k.
    EXPECT_EQ(dword(image, 34), 12u);
    EXPECT_EQ(word(image, 38), 3); // code
    EXPECT_EQ(dword(image, 40), 12u + table().size());
    EXPECT_EQ(word(image, 44), a + k); // dollar text
    // The dword at 46 holds a, the length of the first dollar line, which is stored unpacked ahead
    // of the packed later lines.
    EXPECT_EQ(dword(image, 46), a);
    EXPECT_EQ(std::string(image.begin() + 50, image.begin() + 55), "first");
    EXPECT_TRUE(std::equal(packed.begin(), packed.end(), image.begin() + 55));
    size_t keys = 50 + a + k;
    EXPECT_EQ(image[keys], 1);
    EXPECT_TRUE(
        std::equal(table().begin(), table().end(), image.begin() + static_cast<long>(keys) + 12));
    EXPECT_EQ(Bytes(image.end() - 3, image.end()), (Bytes{0xA6, 0x0E, 0x97}));
}

TEST_F(MacroFile, ImageInConfigAreaFormHasNoPublicTable) {
    c.ui.configCompiled = true;
    c.ui.keyArea.assign(10, 0xEE); // the empty global table: not written
    c.code.bytes = {0x97};
    c.code.length = 1;
    c.code.anyCode = true;
    buildPublics();
    Bytes image = macroFileBytes(buildImage(c, publics));
    // The config area is followed directly by the code; the 10-byte key area counts as empty and
    // no public table is written.
    ASSERT_EQ(image.size(), kConfigAreaSize + 1);
    EXPECT_EQ(image[9], FT_CONFIG);
    EXPECT_EQ(word(image, 26), 0);
    EXPECT_EQ(word(image, 32), table().size()); // the size is still in the header
    EXPECT_EQ(word(image, 44), 0);              // no dollar entry in this form
    EXPECT_EQ(image.back(), 0x97);
}

TEST_F(MacroFile, LaterDollarLinesAreCutTo255Bytes) {
    c.dollar.later = {std::string(300, 'x'), "y"};
    UnpackResult lines = unpackLines(buildImage(c, buildPublicTable(c)).packedDollar);
    ASSERT_TRUE(lines.ok) << lines.error;
    // The 300-character later line comes back as its first 255 characters, and the line after it
    // is unchanged.
    EXPECT_EQ(lines.lines, (std::vector<std::string>{std::string(255, 'x'), "y"}));
}

} // namespace
} // namespace xq32
