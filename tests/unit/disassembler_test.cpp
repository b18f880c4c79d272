/*
 * Tests the reading side of the macro file writer. unpackLines must give back what packLines
 * wrote. disassemble must list each part of a macro file, a config area file, an interface block,
 * a settings file and an editor executable with an interface appended. Sample builds a real file
 * from a hand-written code block through buildImage and macroFileBytes, so the expected listings
 * follow from its fields. The last tests cut, change or randomise such files and require every run
 * to end with status 0 or 1 and a last line that says whether the file was whole.
 */
#include "output/disassembler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "driver/session.h"
#include "expr/compiler.h"
#include "fixtures/stand_in_editor.h"
#include "install/interface_block.h"
#include "output/image.h"
#include "output/macro_file.h"
#include "output/packed_text.h"
#include "output/unpack.h"
#include "test_support.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;

// ---- Unpacking ---------------------------------------------------------------------

TEST(Unpack, GivesBackWhatWasPacked) {
    // The cases cover single and empty lines, runs of one repeated character, the byte 0xFF and
    // NUL bytes.
    const std::vector<std::vector<std::string>> cases = {
        {"abc"},
        {"", "", ""},
        {"     ", "aa", "\x01\x01", "\x01\x01\x01"}, // runs with and without a code
        {std::string(17, 'x') + std::string(18, 'y') + std::string(40, '\xFF')},
        {"The quick brown fox", "jumps over", std::string(255, 'z'), "\x00\x0e\x0f\xf0"},
        {std::string("\0\0\0\0", 4), std::string(16, '\0')},
    };
    for (const auto& lines : cases) {
        LineList list;
        for (const std::string& l : lines)
            list.addLine(l);
        Bytes packed = packLines(list).bytes;
        UnpackResult r = unpackLines(packed);
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.lines, lines);
        // consumed must cover the whole block, so no trailing bytes are left unread.
        EXPECT_EQ(r.consumed, packed.size());
    }
}

TEST(Unpack, EmptyBlockHasNoLines) {
    UnpackResult r = unpackLines({});
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.lines.empty());
}

TEST(Unpack, DamagedBlocksAreRefused) {
    LineList list;
    list.addLine("hello, hello, world");
    list.addLine("     ");
    Bytes packed = packLines(list).bytes;
    // Every shorter prefix lacks something the lines need.
    for (size_t n = 1; n < packed.size(); ++n) {
        Bytes cut(packed.begin(), packed.begin() + static_cast<long>(n));
        EXPECT_FALSE(unpackLines(cut).ok) << n;
    }
    // A run longer than what is left of its line: length 2, run of 3.
    Bytes run = {1, 0, 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    run.push_back(0x20); // length nibbles 0, 2
    run.push_back(0x1F); // run nibble 15, count 1 (3 copies)
    run.push_back(0x00); // code 0
    EXPECT_FALSE(unpackLines(run).ok);
}

// ---- Disassembly --------------------------------------------------------------------

// A file with something in every part, made by the writer's own functions.
struct Sample {
    Compiler c;
    std::string console;
    Bytes file;
    size_t codeEnd = 0; // where the debugger block begins
    CompiledImage image;

    // debug adds one source file and a line record; config marks the config block as compiled,
    // which changes the file's form as ConfigAreaForm shows.
    Sample(bool debug, bool config) {
        c.diag.console.capture = &console;
        c.diag.console.quiet = true;
        initialiseSession(c);
        c.dollar.first = "hello";
        c.dollar.later = {"second", "third \"quoted\""};
        c.ui.keyArea = test::kSampleKeyArea;
        c.ui.configCompiled = config;
        c.code.bytes = {
            0xA6, 0x0E,                        // LDLITBYTE 14
            0xD0, 0x03, 0x00,                  // JF to 6
            0x97,                              // RET
            0xA8, 0x00, 0x80, 0x00, 0x00,      // LDLITLONG 32768
            0xBA, 0x03, 0x00, 'a',  'b',  'c', // STRLIT "abc"
            0xF8, 0x12,                        // command 0x112
            0x94,                              // not an instruction
            0xA7, 0x01,                        // cut off at the end
        };
        c.code.length = static_cast<int>(c.code.bytes.size());
        // Marked defined at offset 0, which the listing shows as entry Main 00000000 and as the
        // public ++main++ of kind 1.
        Symbol& main = *c.syms.specialRoutines[0];
        main.flags |= SF_DEFINED_ROUTINE;
        main.value = 0;
        Symbol& p = *declare(c.syms, "Pub", SourcePosition{0, 1, 1}, true).first;
        p.cls = SC_PROC;
        p.flags = SF_PUBLIC | SF_PROTECTED | SF_DEFINED_ROUTINE;
        // Pub starts at offset 6, the LDLITLONG instruction, and appears in the public table with
        // kind 2.
        p.value = 6;
        c.opt.debugInfo = debug;
        c.files.debug.enabled = c.syms.debug.enabled = c.code.debugLines.enabled = debug;
        if (debug) {
            debugSourceOpened(c.files, "/nonexistent-xq32/x");
            // addLineRecord takes its offset from code.length, so it is set to 0 for a record at
            // the start of the code, then restored to the full length.
            c.code.length = 0;
            addLineRecord(c.code, c.files.debug.current, 7);
            c.code.length = static_cast<int>(c.code.bytes.size());
        }
        c.code.anyCode = true;
        image = buildImage(c, buildPublicTable(c));
        file = macroFileBytes(image);
        // The debugger block is the last part of the file, so it begins at the file size less its
        // own size.
        codeEnd = file.size() - image.debugBlock.size();
    }
};

bool hasLine(const std::string& text, const std::string& line) {
    // Prepending a newline lets the first line match, and a newline on both sides makes it a
    // whole-line match, not a substring.
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(Disassembler, PrintsEveryPart) {
    Sample sample(true, false);
    const Bytes& file = sample.file;
    std::string out, error;
    ASSERT_EQ(disassemble(file, out, error), 0) << out;
    EXPECT_TRUE(error.empty());
    // Code offsets are decimal: 0x94 sits at 19, after 2+3+1+5+6+2 bytes. The cut-off A7 is shown
    // as one DB byte, and decoding resumes at its operand, read as CMD 0x01.
    const char* lines[] = {
        "header: macro, 50 bytes",
        "signature: FF FF 51 75 76 65 78",
        "version: 12401",
        "type: 0",
        "entry Main: 00000000",
        "entry MainMenu: FFFFFFFF",
        "section 0 keys: size 33, offset 00000000",
        "dollar raw: 5 bytes",
        "  \"hello\"",
        "  \"second\"",
        "  \"third \\\"quoted\\\"\"",
        "key area: 33 bytes",
        "  table at 00002: global, 31 bytes, 2 keys",
        "    key 1070 F1: code 00000",
        "    key 026B Ctrl K: second keys at +15, name \"\\x02K\", 1 keys",
        "      key 0262 Ctrl B: command 0x15 BegLine",
        "publics: 43 bytes, 2 entries",
        "  public: kind 1, offset 00000, length 20, \"++main++\"",
        "  public: kind 2, offset 00006, length 15, \"Pub\"",
        "code: 22 bytes",
        "  00000: A6 0E           LDLITBYTE 14",
        "  00002: D0 03 00        JF 6",
        "  00005: 97              RET",
        "  00006: A8 00 80 00 00  LDLITLONG 32768",
        "  00011: BA 03 00 61 ..  STRLIT 3 \"abc\"",
        "  00017: F8 12           CMD 0x112 Write",
        "  00019: 94              DB 0x94",
        "  00020: A7              DB 0xA7",
        "  00021: 01              CMD 0x01 Left",
        "debug: header type 4, version 12401",
        "debug record: \"   0   0   0   1   1\"",
        "debug record: \"   1   0   0/nonexistent-xq32/x.s\"",
        "debug record: \" 1   0   7\"",
    };
    for (const char* line : lines)
        EXPECT_TRUE(hasLine(out, line)) << line << "\n" << out;
    EXPECT_TRUE(hasLine(out, "end: " + std::to_string(file.size()) + " bytes"));
}

TEST(Disassembler, ConfigAreaForm) {
    Sample sample(true, true);
    const Bytes& file = sample.file;
    std::string out, error;
    ASSERT_EQ(disassemble(file, out, error), 0) << out;
    for (const char* line : {"header: config area, 3997 bytes", "type: 1", "prompt keys: FFFFFFFF",
                             "settings record: 3668 bytes", "key area: 33 bytes", "code: 22 bytes",
                             "debug record: \" 1   0   7\""})
        EXPECT_TRUE(hasLine(out, line)) << line << "\n" << out;
    EXPECT_EQ(out.find("\npublics:"), std::string::npos);
    // The dollar text is there, but the header does not say how it splits.
    size_t dollar = 5 + sample.image.packedDollar.size();
    EXPECT_TRUE(hasLine(out, "dollar unrecorded: " + std::to_string(dollar) + " bytes")) << out;
}

// The separate files and an executable with an interface burned in.
TEST(Disassembler, InstalledForms) {
    Sample sample(false, true);
    // Changing TabWidth in the image lets the settings listing show a value that differs from its
    // default, 4 against 8.
    sample.image.config.settings.setInt(158, 4);
    const Bytes block = interfaceBlock(sample.image);
    std::string out, error;
    ASSERT_EQ(disassemble(block, out, error), 0) << out;
    for (const char* line : {"header: interface block, 329 bytes", "type: 5", "key area: 33 bytes",
                             "publics: 43 bytes, 2 entries", "code: 22 bytes"})
        EXPECT_TRUE(hasLine(out, line)) << line << "\n" << out;

    ASSERT_EQ(disassemble(settingsFile(sample.image), out, error), 0) << out;
    for (const char* line : {"type: 1", "  int 158 TabWidth: 4 (default 8)", "parts: none"})
        EXPECT_TRUE(hasLine(out, line)) << line << "\n" << out;

    // The interface is written into the editor image from standInEditor with its config area at
    // offset 4096; the date and time given here come back in the burn-in line.
    const Bytes exe = updatedExecutable(test::standInEditor({}), 4096, sample.image,
                                        {true, false, {0x5D90, 0x6CE8}});
    ASSERT_EQ(disassemble(exe, out, error), 0) << out;
    for (const char* line :
         {"executable: config area at offset 4096", "type: 5", "executable length: 12189",
          "settings burn-in: date 5D90, time 6CE8", "interface length: 427",
          "  int 158 TabWidth: 4 (default 8)", "executable rest: 4096 bytes",
          "appended interface: 427 bytes", "header: interface block, 329 bytes", "code: 22 bytes"})
        EXPECT_TRUE(hasLine(out, line)) << line << "\n" << out;
    EXPECT_TRUE(hasLine(out, "end: " + std::to_string(exe.size()) + " bytes"));
    // Before any installation the executable carries its area alone.
    ASSERT_EQ(disassemble(test::standInEditor({}), out, error), 0) << out;
    EXPECT_TRUE(hasLine(out, "appended interface: none")) << out;
}

TEST(Disassembler, RefusesOtherFiles) {
    // The cases are a plain executable start, a wrong signature byte, an unknown type 7, the
    // signature after MZ with type 1, and the signature after MZ cut before its type; each must be
    // refused with no output.
    const Bytes cases[] = {
        {'M', 'Z', 0x90, 0},
        {0xFF, 0xFF, 'Q', 'u', 'v', 'e', 'y', 0x71, 0x30, 0},
        {0xFF, 0xFF, 'Q', 'u', 'v', 'e', 'x', 0x71, 0x30, 7}, // no such type
        // The signature further in, but not with an executable's type.
        {'M', 'Z', 0xFF, 0xFF, 'Q', 'u', 'v', 'e', 'x', 0x71, 0x30, 1, 0, 0},
        {'M', 'Z', 0xFF, 0xFF, 'Q', 'u', 'v', 'e', 'x', 0x71, 0x30},
    };
    for (const Bytes& file : cases) {
        std::string out, error;
        EXPECT_EQ(disassemble(file, out, error), 1);
        EXPECT_EQ(error, "not a macro file");
        EXPECT_TRUE(out.empty());
    }
}

// Output that ends cleanly ("end:") exactly when the status is 0, and a
// "truncated" or "corrupt" line otherwise.
void expectConsistent(const Bytes& file, int status, const std::string& out,
                      const std::string& error) {
    // An error string means the file was refused at once, so only status 1 is allowed and the
    // listing is not checked.
    ASSERT_TRUE(status == 0 || status == 1);
    if (!error.empty()) {
        EXPECT_EQ(status, 1);
        return;
    }
    ASSERT_FALSE(out.empty());
    // Searching back from before the final newline finds the start of the last line.
    size_t last = out.rfind('\n', out.size() - 2);
    std::string tail = out.substr(last == std::string::npos ? 0 : last + 1);
    if (status == 0)
        EXPECT_EQ(tail, "end: " + std::to_string(file.size()) + " bytes\n");
    else
        EXPECT_TRUE(tail.starts_with("truncated") || tail.starts_with("corrupt")) << tail;
}

TEST(Disassembler, EveryPrefixOfAnInstalledFormStopsCleanly) {
    Sample sample(false, true);
    const Bytes block = interfaceBlock(sample.image);
    // 64 bytes sit before and after the config area, which starts at offset 64, so the untouched
    // editor ends at 64 + kConfigAreaSize + 64.
    const Bytes exe = updatedExecutable(test::standInEditor({.before = 64, .after = 64}), 64,
                                        sample.image, {true, false, {1, 2}});
    for (const Bytes* file : {&block, &exe}) {
        for (size_t n = 0; n < file->size(); ++n) {
            Bytes prefix(file->begin(), file->begin() + static_cast<long>(n));
            std::string out, error;
            int status = disassemble(prefix, out, error);
            expectConsistent(prefix, status, out, error);
            // Only the complete block, and the executable before anything
            // was appended to it, are whole.
            if (file == &block || n != 64 + kConfigAreaSize + 64) {
                EXPECT_EQ(status, 1) << n;
            }
        }
    }
}

TEST(Disassembler, EveryPrefixOfAFileStopsCleanly) {
    for (bool config : {false, true}) {
        Sample sample(true, config);
        const Bytes& file = sample.file;
        for (size_t n = 0; n < file.size(); ++n) {
            Bytes prefix(file.begin(), file.begin() + static_cast<long>(n));
            std::string out, error;
            int status = disassemble(prefix, out, error);
            expectConsistent(prefix, status, out, error);
            // Nothing before the end of the code is a complete file (the
            // ConfigArea form cannot tell a shorter dollar text from a cut).
            if (n < sample.codeEnd && !config) {
                EXPECT_EQ(status, 1) << n;
            }
        }
    }
}

TEST(Disassembler, GarbageNeverReadsOutsideTheFile) {
    Sample sample(true, false);
    const Bytes& valid = sample.file;
    const Bytes exe = updatedExecutable(test::standInEditor({.before = 64, .after = 64}), 64,
                                        sample.image, {true, false, {1, 2}});
    // A fixed seed makes the 4000 rounds the same on every run.
    std::mt19937 random(12401);
    for (int round = 0; round < 4000; ++round) {
        Bytes file;
        switch (round % 4) {
        // The offsets lie in the config area and at 26, 32 and 38 of the appended block, each
        // given a random first byte and a second byte of 0 to 3. A quarter of rounds also change
        // the type byte, and a quarter cut the file at a random length.
        case 3: { // an executable with random lengths and a random type
            file = exe;
            const size_t block = 64 + kConfigAreaSize + 64;
            for (size_t at :
                 {size_t{64 + 58}, size_t{64 + 70}, block + 26, block + 32, block + 38}) {
                file[at] = static_cast<uint8_t>(random());
                file[at + 1] = static_cast<uint8_t>(random() % 4);
            }
            if (random() % 4 == 0) file[block + 9] = static_cast<uint8_t>(random());
            if (random() % 4 == 0) file.resize(random() % file.size());
            break;
        }
        // Up to 4999 random bytes follow a valid signature with one of the four known types.
        case 0: { // random bytes behind a valid signature and type
            file.assign(valid.begin(), valid.begin() + 10);
            const uint8_t types[] = {FT_MACRO, FT_CONFIG, FT_DEBUG, FT_EXECUTABLE};
            file[9] = types[random() % 4];
            size_t n = random() % 5000;
            for (size_t i = 0; i < n; ++i)
                file.push_back(static_cast<uint8_t>(random()));
            break;
        }
        case 1: { // a valid file with a few bytes changed
            file = valid;
            // Four random positions get random values, possibly the same position twice.
            for (int k = 0; k < 4; ++k)
                file[random() % file.size()] = static_cast<uint8_t>(random());
            break;
        }
        // Reached when round % 4 is 2; the five fields at 26 to 46 get a random first byte and a
        // second byte of 0 to 3.
        default: { // a valid file with random lengths in its section table
            file = valid;
            for (size_t at : {26u, 32u, 38u, 44u, 46u}) {
                file[at] = static_cast<uint8_t>(random());
                file[at + 1] = static_cast<uint8_t>(random() % 4);
            }
            break;
        }
        }
        std::string out, error;
        int status = disassemble(file, out, error);
        // Only the status and the form of the last line are checked, since what is listed for
        // damaged input varies.
        expectConsistent(file, status, out, error);
    }
}

} // namespace
} // namespace xq32
