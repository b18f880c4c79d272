// xqdis: prints a compiled macro file in readable form (see
// src/output/disassembler.cpp for the layout).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "output/disassembler.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: xqdis file.mac\n");
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "xqdis: cannot open: %s\n", argv[1]);
        return 1;
    }
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "xqdis: cannot read: %s\n", argv[1]);
        return 1;
    }
    std::string out, error;
    int status = xq32::disassemble(file, out, error);
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!error.empty()) std::fprintf(stderr, "xqdis: %s: %s\n", error.c_str(), argv[1]);
    return status;
}
