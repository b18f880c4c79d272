// A growing little-endian byte buffer. Every output format is assembled
// through one of these, field by field, so that no C++ object layout ever
// reaches a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace xq32 {

class ByteWriter {
  public:
    void put8(uint32_t value) { bytes_.push_back(static_cast<uint8_t>(value & 0xFF)); }
    void put16(uint32_t value) {
        put8(value);
        put8(value >> 8);
    }
    void put32(uint32_t value) {
        put16(value);
        put16(value >> 16);
    }
    void putBytes(std::span<const uint8_t> data) {
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }
    void putBytes(std::string_view text) {
        for (char ch : text)
            put8(static_cast<uint8_t>(ch));
    }
    void putZeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }

    // Overwrite bytes already written: the offset and the field's width must
    // lie inside what was written.
    void patch8(size_t offset, uint32_t value) {
        bytes_[offset] = static_cast<uint8_t>(value & 0xFF);
    }
    void patch16(size_t offset, uint32_t value) {
        patch8(offset, value);
        patch8(offset + 1, value >> 8);
    }
    void patch32(size_t offset, uint32_t value) {
        patch16(offset, value);
        patch16(offset + 2, value >> 16);
    }

    size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    void clear() { bytes_.clear(); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

} // namespace xq32
