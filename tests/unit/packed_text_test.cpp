/*
 * Tests packLines and LineList against the packed block format: a little-endian line count, a
 * 14-byte table of the most frequent bytes, then a nibble stream, low half of each byte first. For
 * each line the stream holds the low byte of its length, then its bytes as table codes 0 to 13, as
 * escape 14 followed by the byte in two nibbles, or as run marker 15 followed by the count minus
 * two and one coded byte. unpack reads that format back for the round-trip cases. The nibble cases
 * append one line to a fixed filler that pins the table, so their codes can be checked exactly.
 */
#include "output/packed_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;
using Nibbles = std::vector<int>;

// The line count word and the table of fourteen bytes; the nibble stream starts at byte 16.
constexpr size_t kHeaderSize = 2 + 14;

// Builds a LineList in the given order, so tests can write a block as a brace list.
LineList listOf(std::initializer_list<std::string> lines) {
    LineList list;
    for (const std::string& line : lines)
        list.addLine(line);
    return list;
}

// The nibble stream after the line count and the table, low half first.
Nibbles nibblesOf(const Bytes& packed) {
    Nibbles n;
    // Starts after the header, so a block with no bytes, or only a header, yields no nibbles.
    for (size_t i = kHeaderSize; i < packed.size(); ++i) {
        n.push_back(packed[i] & 0xF);
        n.push_back(packed[i] >> 4);
    }
    return n;
}

// Unpacks a block (for lines of at most 255 bytes).
std::vector<std::string> unpack(const Bytes& packed) {
    const Nibbles n = nibblesOf(packed);
    size_t pos = 0;
    // n.at throws on reading past the stream, so a block that promises more bytes than it codes
    // fails the test instead of reading out of bounds.
    const auto next = [&] { return n.at(pos++); };
    const auto byteValue = [&] {
        const int code = next();
        // Codes 0 to 13 index the table at bytes 2 to 15; code 14 is followed by the byte's high
        // and then low nibble, so 'z' is 14 7 10.
        if (code < 14) return static_cast<char>(packed[2 + code]);
        const int high = next();
        return static_cast<char>(high * 16 + next());
    };
    // The line count comes from the two header bytes, low byte first: 0x2C, 0x01 gives 300.
    std::vector<std::string> lines(packed[0] | packed[1] << 8);
    for (std::string& line : lines) {
        const int high = next();
        // Lengths are read high nibble first, so the nibbles 0 3 give 3; only lengths up to 255
        // fit, hence the limit on unpack.
        const size_t length = static_cast<size_t>(high * 16 + next());
        while (line.size() < length) {
            // Nibble 15 starts a run: the next nibble is the count minus two, so a run holds 2 to
            // 17 bytes, and one coded byte follows to be repeated.
            if (n.at(pos) == 15) {
                ++pos;
                const int count = next() + 2;
                line.append(static_cast<size_t>(count), byteValue());
            } else {
                line += byteValue();
            }
        }
    }
    // At most the one closing 0 nibble is left.
    EXPECT_LE(n.size() - pos, 1u);
    // An odd nibble count leaves the high half of the last byte unused, and it must hold the
    // closing 0.
    if (pos < n.size()) {
        EXPECT_EQ(n[pos], 0);
    }
    return lines;
}

TEST(PackedText, EmptyListPacksToNothing) {
    // No lines give no bytes at all, not even a header with a zero count.
    const PackResult r = packLines(LineList());
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_EQ(r.longestLine, 0);
}

TEST(PackedText, ThreeLettersExample) {
    const PackResult r = packLines(listOf({"abc"}));
    // Nibbles 0 3 (length), 0 1 2 (table codes of a, b and c) and a closing 0, paired low half
    // first into 0x30 0x10 0x02.
    const Bytes expected = {0x01, 0x00, 'a', 'b', 'c', 0, 0,    0,    0,   0,
                            0,    0,    0,   0,   0,   0, 0x30, 0x10, 0x02};
    EXPECT_EQ(r.bytes, expected);
    EXPECT_EQ(r.longestLine, 3);
}

TEST(PackedText, TableHoldsTheMostFrequentBytesSmallestFirstOnTies) {
    // Counts are z 3, b 2, y 2, a 1, x 1; ties put b before y and a before x by byte value, and
    // unused slots stay 0.
    const PackResult r = packLines(listOf({"zzzyyx", "bba"}));
    const Bytes table(r.bytes.begin() + 2, r.bytes.begin() + kHeaderSize);
    EXPECT_EQ(table, (Bytes{'z', 'b', 'y', 'a', 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.bytes[0], 2);
    EXPECT_EQ(r.bytes[1], 0);
    EXPECT_EQ(r.longestLine, 6);
}

// Fourteen lines of thirty equal letters fill the table with A to N, in that
// order, whatever the line under test adds (A stays the most frequent byte,
// and no other byte reaches thirty). Each line takes 2 + 3 + 3 nibbles.
LineList fillerAnd(std::optional<std::string> line) {
    LineList list;
    for (char c = 'A'; c <= 'N'; ++c)
        list.addLine(std::string(30, c));
    if (line) list.addLine(*line);
    return list;
}
// Each filler line is 1 14 (length 30), a run of 17 (15 15 code) and a run of 13 (15 11 code); 112
// is even, so the filler ends on a byte boundary with no closing nibble.
constexpr size_t kFillerNibbles = 14 * 8;

struct NibbleCase {
    const char* name;
    std::string line;
    Nibbles expected; // the nibbles of the line, after those of the filler
};

TEST(PackedText, CodesBytesAndRuns) {
    // Two equal table bytes take 2 nibbles alone and 3 as a run, so they stay single; two escaped
    // bytes take 6 alone and 5 as a run, so they become one. More than 17 equal bytes split into a
    // run of 17 and a remainder coded by the same rules.
    const NibbleCase cases[] = {
        {"table byte", "A", {0, 1, 0}},
        {"byte without code", "z", {0, 1, 14, 7, 10}},
        {"two equal table bytes are no run", "AA", {0, 2, 0, 0}},
        {"three equal table bytes are a run", "AAA", {0, 3, 15, 1, 0}},
        {"two equal bytes without code are a run", "zz", {0, 2, 15, 0, 14, 7, 10}},
        {"run of 17", std::string(17, 'A'), {1, 1, 15, 15, 0}},
        {"run of 20 without code",
         std::string(20, 'z'),
         {1, 4, 15, 15, 14, 7, 10, 15, 1, 14, 7, 10}},
        {"run of 20 with code", std::string(20, 'A'), {1, 4, 15, 15, 0, 15, 1, 0}},
        {"run of 18 leaves one byte", std::string(18, 'A'), {1, 2, 15, 15, 0, 0}},
        {"run of 19 leaves two table bytes", std::string(19, 'A'), {1, 3, 15, 15, 0, 0, 0}},
        {"run of 19 without code leaves a run of 2",
         std::string(19, 'z'),
         {1, 3, 15, 15, 14, 7, 10, 15, 0, 14, 7, 10}},
        {"runs stop at a different byte", "AAAzzB", {0, 6, 15, 1, 0, 15, 0, 14, 7, 10, 1}},
        {"empty line", "", {0, 0}},
    };
    // The filler alone gives the prefix that every case must leave unchanged.
    const Nibbles filler = nibblesOf(packLines(fillerAnd(std::nullopt)).bytes);
    ASSERT_EQ(filler.size(), kFillerNibbles);
    for (const NibbleCase& c : cases) {
        const PackResult r = packLines(fillerAnd(c.line));
        const Bytes table(r.bytes.begin() + 2, r.bytes.begin() + kHeaderSize);
        ASSERT_EQ(table,
                  (Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N'}))
            << c.name;
        const Nibbles all = nibblesOf(r.bytes);
        EXPECT_EQ(Nibbles(all.begin(), all.begin() + kFillerNibbles), filler) << c.name;
        Nibbles line(all.begin() + kFillerNibbles, all.end());
        // An odd count is completed by the closing 0 nibble.
        if (c.expected.size() % 2 == 1) {
            ASSERT_EQ(line.size(), c.expected.size() + 1) << c.name;
            EXPECT_EQ(line.back(), 0) << c.name;
            line.pop_back();
        }
        EXPECT_EQ(line, c.expected) << c.name;
    }
}

TEST(PackedText, FiveBlanksAreOneRun) {
    const PackResult r = packLines(listOf({"     "}));
    // Nibbles 0 5 (length), 15 3 0 (a run of five of table byte 0), closing 0.
    EXPECT_EQ(r.bytes,
              (Bytes{0x01, 0x00, ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x50, 0x3F, 0x00}));
}

TEST(PackedText, EvenNibbleCountDropsTheClosingZero) {
    // Nibbles 0 2, 0 1: four nibbles, two bytes, nothing more.
    const PackResult r = packLines(listOf({"ab"}));
    EXPECT_EQ(r.bytes.size(), kHeaderSize + 2);
    EXPECT_EQ(r.bytes[kHeaderSize], 0x20);
    EXPECT_EQ(r.bytes[kHeaderSize + 1], 0x10);
}

TEST(PackedText, LongLineKeepsOnlyTheLowByteOfItsLength) {
    const std::string line(300, 'x');
    const PackResult r = packLines(listOf({line}));
    EXPECT_EQ(r.longestLine, 300);
    const Nibbles n = nibblesOf(r.bytes);
    ASSERT_GE(n.size(), 2u);
    EXPECT_EQ(n[0], 0x2); // 300 = 0x12C: 0x2C
    EXPECT_EQ(n[1], 0xC);
    // All 300 bytes are still coded: 17 runs of 17 and a run of 11.
    Nibbles expected = {0x2, 0xC};
    for (int i = 0; i < 17; ++i)
        expected.insert(expected.end(), {15, 15, 0});
    expected.insert(expected.end(), {15, 9, 0});
    EXPECT_EQ(n, expected);
}

TEST(PackedText, LineCountIsALittleEndianWord) {
    // 300 one-byte lines, so the count needs both bytes of the word.
    LineList list;
    for (int i = 0; i < 300; ++i)
        list.addLine("x");
    const PackResult r = packLines(list);
    EXPECT_EQ(r.bytes[0], 0x2C);
    EXPECT_EQ(r.bytes[1], 0x01);
    EXPECT_EQ(r.longestLine, 1);
}

TEST(PackedText, UnpacksToTheOriginalLines) {
    std::string everyByte;
    // Every byte value from 255 down, so most bytes miss the table and go through escape code 14.
    for (int b = 255; b >= 0; --b)
        everyByte += static_cast<char>(b);
    // Covers empty lines, embedded zero bytes (built with an explicit length), all byte values,
    // and a 255-byte line of zeros, the longest length that unpack can read.
    const std::vector<std::vector<std::string>> blocks = {
        {"abc"},
        {"", "", ""},
        {std::string("a\0b\0\0\0c", 7)},
        {everyByte.substr(0, 255), everyByte.substr(1)},
        {"Help text:", "    indented  line", std::string(40, '-'), "", "tab\there",
         std::string(255, '\0')},
    };
    for (const std::vector<std::string>& block : blocks) {
        LineList list;
        for (const std::string& line : block)
            list.addLine(line);
        EXPECT_EQ(unpack(packLines(list).bytes), block);
    }
}

TEST(LineList, KeepsLinesInOrder) {
    LineList list;
    EXPECT_TRUE(list.empty());
    list.addLine("first");
    list.addLine("");
    list.addLine(std::string_view("a\0b", 3));
    EXPECT_FALSE(list.empty());
    EXPECT_EQ(list.lineCount(), 3u);
    const std::vector<std::string_view> lines = list.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], std::string_view("a\0b", 3));
}

TEST(LineList, CutsLinesToTheWidthOfTheirLength) {
    LineList list;
    // 70000 exceeds a 16-bit length, so the line is cut to 65535 bytes while the next line stays
    // whole.
    list.addLine(std::string(70000, 'x'));
    list.addLine("next");
    const std::vector<std::string_view> lines = list.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 65535u);
    EXPECT_EQ(lines[1], "next");
}

} // namespace
} // namespace xq32
