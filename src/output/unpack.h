// Reading PackedText blocks back into lines (see packed_text.h for the
// format). Used by the disassembler; every read is checked against the end
// of the block, so a damaged block gives an error rather than a bad read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace xq32 {

struct UnpackResult {
    bool ok = false;
    std::vector<std::string> lines;
    size_t consumed = 0; // bytes of the block that were read
    std::string error;   // why the block could not be read
};

// Unpacks the block at the start of `data`. An empty span is an empty block
// (no lines).
UnpackResult unpackLines(std::span<const uint8_t> data);

} // namespace xq32
