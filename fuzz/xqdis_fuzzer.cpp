// Fuzz target: the disassembler reading an arbitrary file. It must never
// read outside the file, whatever the header and section sizes claim.
#include <cstdint>
#include <string>
#include <vector>

#include "output/disassembler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> file(data, data + size);
    std::string out, error;
    xq32::disassemble(file, out, error);
    return 0;
}
