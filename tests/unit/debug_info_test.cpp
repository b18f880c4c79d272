/*
 * Checks the debugger block that appendDebugInfo writes: a 50-byte header, then length-prefixed
 * text records for counts, source files, procedures, variables and line offsets, in that order.
 * The fixture makes the same calls the compiler makes: debugSourceOpened and debugSourceClosed for
 * the include stack, addLineRecord at code.length, and the count and record calls for variables.
 * It then reads the bytes back through recordsOf. Records are kept only while the three flags that
 * debugInfo sets are on. File numbers in records are debug numbers, here one above the source
 * number.
 */
#include "output/debug_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "codegen/fixups.h"
#include "driver/session.h"
#include "expr/compiler.h"
#include "output/byte_writer.h"
#include "output/macro_file.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;

// The records of a block, after checking its 50-byte header.
std::vector<std::string> recordsOf(const Bytes& block) {
    std::vector<std::string> records;
    // A block shorter than its header is reported and gives no records, so nothing past its end is
    // read.
    EXPECT_GE(block.size(), 50u);
    if (block.size() < 50) return records;
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 10),
              (Bytes{0xFF, 0xFF, 'Q', 'u', 'v', 'e', 'x', 0x71, 0x30, 4}));
    for (size_t i = 10; i < 50; ++i)
        EXPECT_EQ(block[i], 0) << i;
    size_t at = 50;
    // Each record is a length byte and then that many characters, so a 5 at block[50] makes bytes
    // 51 to 55 the first record; a length running past the end fails and stops the walk.
    while (at < block.size()) {
        size_t n = block[at];
        EXPECT_LE(at + 1 + n, block.size());
        if (at + 1 + n > block.size()) break;
        records.emplace_back(block.begin() + static_cast<long>(at) + 1,
                             block.begin() + static_cast<long>(at + 1 + n));
        at += 1 + n;
    }
    return records;
}

struct DebugInfoTest : ::testing::Test {
    Compiler c;
    std::string out;
    std::vector<std::unique_ptr<Symbol>> variables;

    DebugInfoTest() {
        c.diag.console.capture = &out;
        c.diag.console.quiet = true;
        initialiseSession(c);
        debugInfo(true);
    }

    // Option -v, as the records see it.
    void debugInfo(bool on) {
        c.files.debug.enabled = on;
        c.syms.debug.enabled = on;
        c.code.debugLines.enabled = on;
    }

    Symbol& procedure(const std::string& name, int number, int flags, int value, int end, int type,
                      int file) {
        // declare puts the procedure where appendDebugInfo finds it; value is the first code
        // offset and codeEnd the last, as the records show.
        Symbol& s = *declare(c.syms, name, SourcePosition{0, 1, 1}, true).first;
        s.cls = SC_PROC;
        s.debugIndex = number;
        s.flags = flags;
        s.value = value;
        s.codeEnd = end;
        s.type = type;
        s.fileNumber = file;
        return s;
    }
    Symbol& variable(const std::string& name, int value, int type, int size, int file) {
        // Each Symbol is held by unique_ptr, so the returned reference stays valid while more
        // variables are added.
        variables.push_back(std::make_unique<Symbol>());
        Symbol& s = *variables.back();
        s.cls = SC_DATA;
        s.name = name;
        s.value = value;
        s.type = type;
        s.size = size;
        s.fileNumber = file;
        return s;
    }
    // A source opened as the file table does it: the debugger writer hears
    // of it first, then the file gets the next source file number.
    void open(const std::string& path) {
        debugSourceOpened(c.files, path);
        ++c.files.fileCounter;
    }
    void line(int offset, int number) {
        // The line record takes its offset from code.length, so that is set first; the record goes
        // to the current debug file.
        c.code.length = offset;
        addLineRecord(c.code, c.files.debug.current, number);
    }
    std::vector<std::string> records() const {
        ByteWriter w;
        appendDebugInfo(c, w);
        return recordsOf(w.bytes());
    }
};

TEST_F(DebugInfoTest, RecordsInTheirOrderAndFormats) {
    open("/nonexistent-xq32/main");
    open("/nonexistent-xq32/inc.h");
    line(0x10, 7);
    debugSourceClosed(c.files);
    line(0x20, 12);
    // With -3 from 0x10, the 0x20 record becomes 0x1d while the one at 0x10 stays.
    shiftFixups(c.code, c.code.jumps, -3, 0x10); // only records after the position move

    procedure("Alpha", 1, SF_DEFINED_ROUTINE, 0, 0x0F, 0, 0);
    procedure("Beta", 2, 0x9A, 0x100, 0, 0, 0); // a binary routine: left out
    procedure("Gamma", 2, SF_DEFINED_ROUTINE, 0x10, 0x2F, 0x12, 1);
    procedure("Delta", 3, 0, -1, 0, 0, 0); // forward only, no code: left out
    c.syms.debugIndex = 3;                 // advanced after each of the two bodies

    // The header counts come from these calls, not from the records below: one parameter and two
    // locals give 3, the two global calls give 2.
    countDebugParameters(c.syms, 1);
    countDebugVariable(c.syms, false);
    countDebugVariable(c.syms, false);
    countDebugVariable(c.syms, true);
    countDebugVariable(c.syms, true);

    // The last argument is the procedure's debug number, 0 for a global; Alpha gets i and s, so it
    // shows 2 locals from index 0, and Gamma gets n at index 2. Negative offsets print as 32-bit
    // hex, so -8 is fffffff8.
    recordDebugVariable(c.syms, variable("i", -8, 0x12, 0, 0), 1);
    recordDebugVariable(c.syms, variable("s", -0x108, 0x28, 255, 0), 1);
    recordDebugVariable(c.syms, variable("n", 12, 0x12, 0, 1), 2);
    recordDebugVariable(c.syms, variable("g", 0x40, 0x12, 0, 0), 0);
    Symbol& regs = variable("regs", 0x44, T_REGISTER, 40, 0);
    Symbol& ax = *declareMember(c.syms, regs, "ax");
    ax.value = 0x48;
    ax.fileNumber = 0;
    recordDebugVariable(c.syms, ax, 0);
    // Only the first 64 of the 70 characters are kept.
    recordDebugVariable(c.syms, variable(std::string(70, 'v'), 0x4C, 0x12, 0, 0), 0);
    endDebugVariables(c.syms);
    recordDebugVariable(c.syms, variable("after", 0, 0x12, 0, 1), 0); // behind the closing record

    const std::vector<std::string> expected = {
        // procedures, locals and parameters, globals, lines, files
        "   2   3   2   2   2",
        "   1   0   0/nonexistent-xq32/main.s",
        "   2   0   0/nonexistent-xq32/inc.h",
        // file, number, first, last, locals, first local, type, class, name
        " 1   1   0   f   2   0   0   2Alpha",
        " 2   2  10  2f   1   2  12   2Gamma",
        // file, address, type, size, name
        " 1fffffff8  12   0i",
        " 1fffffef8  28  ffs",
        " 2       c  12   0n",
        " 1      40  12   0g",
        " 1      48  12   0regs.ax",
        " 1      4c  12   0" + std::string(64, 'v'),
        // file, offset, line
        " 2  10   7",
        " 1  1d   c",
    };
    EXPECT_EQ(records(), expected);
}

TEST_F(DebugInfoTest, FieldsOverflowIntoAsterisks) {
    open("/nonexistent-xq32/main");
    // The last offset 0x12345 prints as 2345, its low 16 bits.
    procedure("Far", 1, SF_DEFINED_ROUTINE, 0x8000, 0x12345, 0, 0);
    c.syms.debugIndex = 2;
    std::vector<std::string> r = records();
    ASSERT_EQ(r.size(), 3u);
    // A 16-bit field at or above 0x8000 widens with its sign to eight digits.
    EXPECT_EQ(r[2], " 1   1****2345   0   0   0   2Far");
}

TEST_F(DebugInfoTest, SourceFileNumbersBecomeDebugFileNumbers) {
    open("/nonexistent-xq32/main");
    open("/nonexistent-xq32/a");
    debugSourceClosed(c.files);
    open("/nonexistent-xq32/a"); // opened again: a new number
    // Reopening a path takes a new number; a source number never opened, or -1, maps to 0.
    const int expected[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {-1, 0}};
    for (const auto& [source, debug] : expected)
        EXPECT_EQ(debugFileNumber(c.files.debug, source), debug) << source;
}

TEST_F(DebugInfoTest, NothingIsKeptWithoutOptionV) {
    // With all three flags off, even the global count is left at 0.
    debugInfo(false);
    debugSourceOpened(c.files, "/nonexistent-xq32/main");
    line(4, 2);
    countDebugVariable(c.syms, true);
    recordDebugVariable(c.syms, variable("g", 0, 0x12, 0, 1), 0);
    endDebugVariables(c.syms);
    EXPECT_TRUE(c.files.debug.records.empty());
    EXPECT_TRUE(c.code.debugLines.records.empty());
    EXPECT_TRUE(c.syms.debug.records.empty());
    EXPECT_EQ(c.syms.debug.globalCount, 0);
}

TEST_F(DebugInfoTest, NoVariableRecordsInsideForwardOrRoutineBlocks) {
    // Only c, recorded outside both kinds of declaration, remains.
    c.syms.forwardDeclaration = true;
    recordDebugVariable(c.syms, variable("a", 0, 0x12, 0, 1), 1);
    c.syms.forwardDeclaration = false;
    c.syms.routineDeclaration = true;
    recordDebugVariable(c.syms, variable("b", 0, 0x12, 0, 1), 1);
    c.syms.routineDeclaration = false;
    recordDebugVariable(c.syms, variable("c", 0, 0x12, 0, 1), 1);
    ASSERT_EQ(c.syms.debug.records.size(), 1u);
    EXPECT_EQ(c.syms.debug.records[0].name, "c");
}

TEST_F(DebugInfoTest, FileNumbersFollowTheIncludeStack) {
    struct Step {
        bool open;
        int current;
    };
    // A close returns to the includer's number, and closing the first file leaves 1; there is one
    // file record per open.
    const Step steps[] = {{true, 1}, {true, 2},  {true, 3},  {false, 2},
                          {true, 4}, {false, 2}, {false, 1}, {false, 1}};
    for (const Step& s : steps) {
        if (s.open)
            open("/nonexistent-xq32/f");
        else
            debugSourceClosed(c.files);
        EXPECT_EQ(c.files.debug.current, s.current);
    }
    EXPECT_EQ(c.files.debug.records.size(), 4u);
}

TEST_F(DebugInfoTest, LongRecordIsCutTo255Characters) {
    std::string path = "/nonexistent-xq32/" + std::string(300, 'a');
    debugSourceOpened(c.files, path);
    ByteWriter w;
    appendDebugInfo(c, w);
    const Bytes& b = w.bytes();
    size_t fileRecord = 50 + 1 + b[50];
    ASSERT_LT(fileRecord, b.size());
    // The 300-character path would need a length above one byte, so the record stops at 255
    // characters and ends the block.
    EXPECT_EQ(b[fileRecord], 255);
    EXPECT_EQ(b.size(), fileRecord + 1 + 255);
    std::string text(b.begin() + static_cast<long>(fileRecord) + 1, b.end());
    EXPECT_EQ(text.substr(0, 30), "   1   0   0/nonexistent-xq32/");
}

} // namespace
} // namespace xq32
