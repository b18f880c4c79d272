/*
 * Reads a PackedText block back into its lines, reversing packLines. The 2-byte line count and the
 * 14-byte table are taken first. NibbleReader then supplies nibbles low half first, and each line
 * is rebuilt from table indexes, literal triples and runs until it reaches its one-byte length. On
 * the first inconsistency the result carries a reason and the number of bytes touched so far.
 * Empty input succeeds with no lines, matching the packer's output for an empty list.
 */
#include "output/unpack.h"

#include <array>
#include <utility>

namespace xq32 {

namespace {

constexpr size_t kTableSize = 14;
constexpr uint8_t kLiteralNibble = 14;
constexpr uint8_t kRunNibble = 15;

// Takes nibbles two to a byte, low half first.
class NibbleReader {
  public:
    NibbleReader(std::span<const uint8_t> data, size_t start) : data_(data), byte_(start) {}

    bool get(uint8_t& nibble) {
        // Running out of data is reported as false, and every caller turns that into a failure.
        if (byte_ >= data_.size()) return false;
        if (!high_) {
            nibble = data_[byte_] & 0xF;
        } else {
            nibble = data_[byte_] >> 4;
            // The byte position advances only after its high half has been read.
            ++byte_;
        }
        high_ = !high_;
        return true;
    }
    // Bytes touched so far (a half-used last byte counts).
    size_t consumed() const { return high_ ? byte_ + 1 : byte_; }

  private:
    std::span<const uint8_t> data_;
    size_t byte_;
    bool high_ = false;
};

} // namespace

UnpackResult unpackLines(std::span<const uint8_t> data) {
    UnpackResult result;
    if (data.empty()) {
        result.ok = true;
        return result;
    }
    // Any non-empty block needs at least 16 bytes: the count word and the table.
    if (data.size() < 2 + kTableSize) {
        result.error = "block shorter than its head";
        return result;
    }
    const size_t count = data[0] | static_cast<size_t>(data[1]) << 8;
    std::array<uint8_t, kTableSize> table;
    for (size_t i = 0; i < kTableSize; ++i)
        table[i] = data[2 + i];

    NibbleReader in(data, 2 + kTableSize);
    // Each failure records how far reading got, so the caller can locate the bad spot.
    auto fail = [&](const char* why) {
        result.error = why;
        result.consumed = in.consumed();
        return result;
    };
    // One coded byte: a table index, or 14 followed by two halves.
    auto byteCode = [&](uint8_t& value) {
        uint8_t code;
        if (!in.get(code)) return false;
        if (code < kTableSize) {
            value = table[code];
            return true;
        }
        // Code 15 is rejected here, so a run whose value is itself a run fails as "bad run".
        if (code != kLiteralNibble) return false;
        uint8_t high, low;
        if (!in.get(high) || !in.get(low)) return false;
        value = static_cast<uint8_t>(high << 4 | low);
        return true;
    };

    for (size_t line = 0; line < count; ++line) {
        uint8_t high, low;
        if (!in.get(high) || !in.get(low)) return fail("line length missing");
        // The two halves give the length, 0 to 255. The nibbles 3 and 0 give 48, and a length of 0
        // reads no further nibbles.
        const size_t length = static_cast<size_t>(high << 4 | low);
        std::string text;
        while (text.size() < length) {
            uint8_t nibble;
            if (!in.get(nibble)) return fail("line ends early");
            if (nibble == kRunNibble) {
                uint8_t run, value;
                if (!in.get(run) || !byteCode(value)) return fail("bad run");
                const size_t copies = static_cast<size_t>(run) + 2;
                // Copies are c + 2, from 2 to 17. A run that would pass the line's length is an
                // error rather than being cut short.
                if (text.size() + copies > length) return fail("run longer than its line");
                text.append(copies, static_cast<char>(value));
            } else if (nibble == kLiteralNibble) {
                uint8_t h, l;
                if (!in.get(h) || !in.get(l)) return fail("byte code cut off");
                text += static_cast<char>(h << 4 | l);
            } else {
                // Only 0 to 13 reach this branch, because 14 and 15 are handled above, so the
                // index stays within the table.
                text += static_cast<char>(table[nibble]);
            }
        }
        result.lines.push_back(std::move(text));
    }
    result.ok = true;
    // A half-used last byte counts as consumed. After the 16 head bytes, 5 nibbles fill 3 bytes,
    // which gives 19.
    result.consumed = in.consumed();
    return result;
}

} // namespace xq32
