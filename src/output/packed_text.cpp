#include "output/packed_text.h"

#include <array>
#include <cstddef>

namespace xq32 {

namespace {

constexpr size_t kTableSize = 14;
constexpr uint8_t kLiteralNibble = 14;
constexpr uint8_t kRunNibble = 15;
constexpr size_t kLongestRun = 17;
constexpr int kNoCode = -1;

// Collects nibbles, two to a byte, low half first.
class NibbleWriter {
  public:
    explicit NibbleWriter(std::vector<uint8_t>& out) : out_(out) {}

    void put(uint8_t nibble) {
        if (half_) {
            out_.back() |= static_cast<uint8_t>((nibble & 0xF) << 4);
        } else {
            out_.push_back(nibble & 0xF);
        }
        half_ = !half_;
    }

  private:
    std::vector<uint8_t>& out_;
    bool half_ = false; // the last byte still has its high half free
};

} // namespace

void LineList::addLine(std::string_view bytes) {
    if (bytes.size() > 0xFFFF) bytes = bytes.substr(0, 0xFFFF);
    const size_t length = bytes.size();
    data_.push_back(static_cast<uint8_t>(length & 0xFF));
    data_.push_back(static_cast<uint8_t>(length >> 8));
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    ++lineCount_;
}

std::vector<std::string_view> LineList::lines() const {
    std::vector<std::string_view> result;
    result.reserve(lineCount_);
    size_t pos = 0;
    while (pos < data_.size()) {
        const size_t length = data_[pos] | static_cast<size_t>(data_[pos + 1]) << 8;
        result.emplace_back(reinterpret_cast<const char*>(data_.data()) + pos + 2, length);
        pos += 2 + length;
    }
    return result;
}

// A line longer than 255 bytes is coded with only the low byte of its length:
// the format has room for no more, and such lines (possible only for dollar
// lines) are neither rejected nor split. The longest-line result still gives
// the full length.
PackResult packLines(const LineList& list) {
    PackResult result{{}, 0};
    if (list.empty()) return result;
    const std::vector<std::string_view> lines = list.lines();

    std::array<uint32_t, 256> counts{};
    for (std::string_view line : lines) {
        for (char c : line)
            ++counts[static_cast<unsigned char>(c)];
        if (static_cast<int>(line.size()) > result.longestLine)
            result.longestLine = static_cast<int>(line.size());
    }

    // The most frequent byte fourteen times over, the smallest value on equal
    // counts; once every count is used up this picks 0 again and again.
    std::array<uint8_t, kTableSize> table{};
    for (uint8_t& slot : table) {
        size_t best = 0;
        for (size_t v = 1; v < counts.size(); ++v)
            if (counts[v] > counts[best]) best = v;
        slot = static_cast<uint8_t>(best);
        counts[best] = 0;
    }

    // A value that fills several positions (only 0 can) gets the last one.
    std::array<int, 256> code;
    code.fill(kNoCode);
    for (size_t i = 0; i < table.size(); ++i)
        code[table[i]] = static_cast<int>(i);

    std::vector<uint8_t>& out = result.bytes;
    out.push_back(static_cast<uint8_t>(lines.size() & 0xFF));
    out.push_back(static_cast<uint8_t>(lines.size() >> 8 & 0xFF));
    out.insert(out.end(), table.begin(), table.end());

    NibbleWriter nibbles(out);
    auto putByte = [&](uint8_t b) {
        if (code[b] != kNoCode) {
            nibbles.put(static_cast<uint8_t>(code[b]));
        } else {
            nibbles.put(kLiteralNibble);
            nibbles.put(b >> 4);
            nibbles.put(b & 0xF);
        }
    };

    for (std::string_view text : lines) {
        const auto line = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
        const size_t n = text.size();
        nibbles.put((n & 0xFF) >> 4);
        nibbles.put(n & 0xF);
        size_t p = 0;
        while (p < n) {
            const uint8_t b = line(p);
            // A run pays off from 2 equal bytes without a code, 3 with one.
            const bool run = p + 1 < n && line(p + 1) == b &&
                             (code[b] == kNoCode || (p + 2 < n && line(p + 2) == b));
            if (run) {
                size_t count = 1;
                while (count < kLongestRun && p + count < n && line(p + count) == b)
                    ++count;
                nibbles.put(kRunNibble);
                nibbles.put(static_cast<uint8_t>(count - 2));
                putByte(b);
                p += count;
            } else {
                putByte(b);
                ++p;
            }
        }
    }
    // The stream closes with a 0 nibble that only completes a half-filled last
    // byte; a byte's high half already starts at 0, so nothing is written.
    return result;
}

} // namespace xq32
