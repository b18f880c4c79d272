// Fuzz target: the disassembler reading an arbitrary file. It must never
// read outside the file, whatever the header and section sizes claim, nor
// whatever lies at the code offsets it is told to decode as definitions:
// the file's last six bytes name two such offsets and their kinds.
#include <cstdint>
#include <string>
#include <vector>

#include "output/disassembler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    std::vector<xq32::CodeHint> hints;
    for (size_t at = 3; at <= 6 && at <= size; at += 3) {
        const uint8_t* h = data + size - at;
        hints.push_back(xq32::CodeHint{static_cast<xq32::CodeItem>(h[2] % 4),
                                       static_cast<size_t>(h[0] | h[1] << 8) % (size + 1)});
    }
    std::string out, error;
    xq32::disassemble(file, out, error, hints);
    return 0;
}
