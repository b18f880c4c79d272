// Keys, key definitions and menus compiled in process: what they leave in
// the compile state for the image, and the listing of their parts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "expr/compiler.h"
#include "output/interface_listing.h"
#include "test_support.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;

// Compiles `source` as a file of its own; returns the exit status.
int compile(test::CapturedCompiler& c, const test::ScratchDir& dir, const std::string& source) {
    const std::string path = dir.write("ui.s", source);
    return runCompiler(*c, "xq32", {"-q", path, dir.path() + "/ui.mac"});
}

TEST(KeyDefinitions, TablesArePlacedAndNamed) {
    test::ScratchDir dir;
    test::CapturedCompiler c;
    const std::string source = "keydef First\n"
                               "    <F1> Up()\n"
                               "end\n"
                               "keydef promptKEYS\n"
                               "    <Enter> Down()\n"
                               "    <Escape> Up()\n"
                               "end\n"
                               "proc Main()\n"
                               "    Enable(First)\n"
                               "end\n";
    ASSERT_EQ(compile(c, dir, source), 0) << c.output;
    // After the count and the empty global table (2 + 8): First (13 bytes),
    // then promptKEYS.
    ASSERT_EQ(c->ui.keyDefTables.size(), 2u);
    EXPECT_EQ(c->ui.keyDefTables[0].name, "First");
    EXPECT_EQ(c->ui.keyDefTables[0].offset, 10);
    EXPECT_EQ(c->ui.keyDefTables[1].name, "promptKEYS");
    EXPECT_EQ(c->ui.keyDefTables[1].offset, 23);
    EXPECT_EQ(c->ui.promptKeys, 23u);
    EXPECT_EQ(c->ui.keyArea.size(), 42u);
    // The reference to First is its table's offset: LDLITINT 10.
    const Bytes code(c->code.bytes.begin(), c->code.bytes.begin() + 3);
    EXPECT_EQ(code, (Bytes{0xA7, 10, 0}));
    // No note for promptKEYS, which counts as used.
    EXPECT_EQ(c.output.find("never used"), std::string::npos) << c.output;
}

TEST(KeyDefinitions, NoPromptKeysLeavesTheOffsetUnset) {
    test::ScratchDir dir;
    test::CapturedCompiler c;
    ASSERT_EQ(compile(c, dir, "<F1> Up()\n"), 0) << c.output;
    EXPECT_EQ(c->ui.promptKeys, 0xFFFFFFFFu);
    EXPECT_TRUE(c->ui.keyDefTables.empty());
    EXPECT_EQ(c->ui.keyArea, (Bytes{1, 0, 13, 0, 0, 0, 0, 1, 0, 0x70, 0x10, 3, 0, 0, 0}));
}

// A key area that is not what its counts and lengths say is reported, and
// nothing outside it is read.
TEST(InterfaceListing, DamagedKeyAreas) {
    struct Case {
        Bytes area;
        const char* error;
    };
    const Case cases[] = {
        {{1}, "key area: shorter than its table count"},
        {{1, 0, 8, 0}, "key area: table 0 cut off"},
        {{1, 0, 9, 0, 0, 0, 0, 0, 0, 0}, "key area: table at 00002 has a bad length"},
        {{1, 0, 8, 0, 0, 0, 0, 0, 0, 1}, "key area: empty list at 00006 is not two zero words"},
        {{2, 0, 8, 0, 0, 0, 0, 0, 0, 0}, "key area: table 1 cut off"},
        {{1, 0, 8, 0, 0, 0, 0, 0, 0, 0, 7}, "key area: 1 bytes after the last table"},
        {{1, 0, 8, 0, 0, 0, 5, 0, 0, 0}, "key area: a first-key list with a name"},
        // One key whose value points past its table.
        {{1, 0, 13, 0, 0, 0, 0, 1, 0, 0x61, 0, 0x40, 0, 0, 0x80},
         "key area: second keys at 00070 outside the table"},
        // A table longer than its list.
        {{1, 0, 14, 0, 0, 0, 0, 1, 0, 0x61, 0, 3, 0, 0, 0, 0},
         "key area: table at 00002: 1 bytes not in a list"},
    };
    for (const Case& k : cases) {
        std::vector<std::string> lines;
        std::string error;
        EXPECT_FALSE(listKeyArea(k.area, lines, error)) << k.error;
        EXPECT_EQ(error, k.error);
    }
}

// A menu record is recognised only when everything in it agrees; a MENUSTR
// instruction, or a record cut short anywhere, is not one.
TEST(InterfaceListing, MenuRecordsOnlyWhereTheBytesAreOne) {
    // menu M() "&Hello", Up() end
    const Bytes record = {0xF7, 0xD0, 0x01, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00,
                          0x01, 'M',  0x00, 'h',  0x00, 0x00, 0x05, 0x02, 0x01, 0x05,
                          'H',  'e',  'l',  'l',  'o',  0x03, 0x00, 0xFF, 0xFF};
    const auto menu = listMenuRecord(record, 0);
    ASSERT_TRUE(menu.has_value());
    EXPECT_EQ(menu->length, record.size());
    EXPECT_EQ(menu->title, "MENU \"M\": 29 bytes, 1 items, width 7, history 0, x 0, y 0");
    ASSERT_EQ(menu->lines.size(), 2u);
    EXPECT_EQ(menu->lines[1], "item 1 \"Hello\": flags 02050000 closeallbefore command, hot 1 "
                              "\"H\", command 0x03 Up, no key name");
    for (size_t n = 0; n < record.size(); ++n)
        EXPECT_FALSE(
            listMenuRecord(Bytes(record.begin(), record.begin() + static_cast<long>(n)), 0))
            << n;
    // The hot-key table must repeat the marked letter.
    Bytes wrongHotKey = record;
    wrongHotKey[13] = 'e';
    EXPECT_FALSE(listMenuRecord(wrongHotKey, 0));
    // MENUSTR 27 after a string, then RET.
    const Bytes call = {0xBA, 0x01, 0x00, 'x', 0xF7, 0x1B, 0x00, 0x97};
    for (size_t at = 0; at < call.size(); ++at)
        EXPECT_FALSE(listMenuRecord(call, at)) << at;
}

} // namespace
} // namespace xq32
