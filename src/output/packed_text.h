// PackedText: blocks of text lines in a nibble code built from the fourteen
// most frequent bytes of the block, with run-length coding.
//
// Layout of a block:
//   word      line count n (little-endian)
//   14 bytes  the byte values coded by one nibble, most frequent first
//   nibbles   for each line: the high and then the low half of the line
//             length's low byte, then the coded bytes:
//               i (0-13)      the table byte at position i
//               14, h, l      the byte h * 16 + l (not in the table)
//               15, c, code   c + 2 copies (2 to 17) of the byte given by the
//                             following code (a table index, or 14, h, l)
// Nibbles fill each byte low half first; an odd count leaves the last high
// half 0. An empty line list packs to nothing at all.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace xq32 {

// A line's length is recorded in one byte: the packer codes only the low
// byte of a longer line's length, which cannot be read back. Callers cut
// their lines to this length first (help and data lines, later "$" lines).
inline constexpr size_t kPackedLineLimit = 255;

// The lines of one block, each held as a 16-bit little-endian length followed
// by its bytes.
class LineList {
  public:
    // Appends a line. A line is at most 65535 bytes (the width of its length);
    // longer input keeps only its first 65535 bytes.
    void addLine(std::string_view bytes);
    bool empty() const { return lineCount_ == 0; }
    size_t lineCount() const { return lineCount_; }
    // The lines in order, as views into the list.
    std::vector<std::string_view> lines() const;

  private:
    std::vector<uint8_t> data_;
    size_t lineCount_ = 0;
};

struct PackResult {
    std::vector<uint8_t> bytes;
    int longestLine; // the full length of the longest line
};

PackResult packLines(const LineList& lines);

} // namespace xq32
