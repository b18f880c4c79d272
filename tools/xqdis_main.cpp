// xqdis: prints a compiled macro file in readable form (see
// src/output/disassembler.cpp for the layout).
//
//   xqdis [--helpdef=OFFSET] [--datadef=OFFSET] [--dll=OFFSET] ... file.mac
//
// The options name code offsets (decimal, or hexadecimal after "0x") where
// a help definition, a data definition or a dll descriptor lies; the code
// there is decoded as that item instead of as instructions.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "output/disassembler.h"

namespace {

constexpr const char* kUsage =
    "usage: xqdis [--helpdef=OFFSET] [--datadef=OFFSET] [--dll=OFFSET] ... file.mac\n";

struct HintOption {
    std::string_view prefix;
    xq32::CodeItem item;
};
constexpr HintOption kHintOptions[] = {
    {"--helpdef=", xq32::CodeItem::HelpDefinition},
    {"--datadef=", xq32::CodeItem::DataDefinition},
    {"--dll=", xq32::CodeItem::DllDescriptor},
};

// An offset: decimal, or hexadecimal after "0x"; false when it is neither.
bool parseOffset(std::string_view text, size_t& value) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty() || text.size() > 8) return false;
    std::string digits(text);
    char* end = nullptr;
    const unsigned long v = std::strtoul(digits.c_str(), &end, base);
    if (*end != '\0' || digits[0] == '-' || digits[0] == '+') return false;
    value = v;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<xq32::CodeHint> hints;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        bool matched = false;
        for (const HintOption& o : kHintOptions) {
            if (!arg.starts_with(o.prefix)) continue;
            size_t offset = 0;
            if (!parseOffset(arg.substr(o.prefix.size()), offset)) {
                std::fprintf(stderr, "xqdis: bad offset: %s\n", argv[i]);
                return 1;
            }
            hints.push_back(xq32::CodeHint{o.item, offset});
            matched = true;
        }
        if (matched) continue;
        if (path != nullptr || arg.starts_with("--")) {
            std::fputs(kUsage, stderr);
            return 1;
        }
        path = argv[i];
    }
    if (path == nullptr) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "xqdis: cannot open: %s\n", path);
        return 1;
    }
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "xqdis: cannot read: %s\n", path);
        return 1;
    }
    std::string out, error;
    int status = xq32::disassemble(file, out, error, hints);
    std::fwrite(out.data(), 1, out.size(), stdout);
    if (!error.empty()) std::fprintf(stderr, "xqdis: %s: %s\n", error.c_str(), path);
    return status;
}
