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
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "output/disassembler.h"
#include "platform/platform.h"

namespace {

constexpr const char* kUsage =
    "usage: xqdis [--helpdef=OFFSET] [--datadef=OFFSET] [--dll=OFFSET] ... file.mac\n"
    "Prints a compiled macro file in readable form: header, sections, public\n"
    "table, code as mnemonics and debugger records; also the separate interface\n"
    "files and an editor executable with its installed interface. The options\n"
    "name code offsets where a help or data definition or a dll descriptor lies.\n";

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

// Far more than any macro file holds (sections are below 64 KB each, the
// debugger records follow); a larger file is not read into memory.
constexpr long kMaxFileSize = 64L * 1024 * 1024;

void fail(const std::string& text) {
    xq32::platform::writeStderr("xqdis: " + text + "\n");
}

// Reads the whole file; false with a message when it cannot be.
bool readWholeFile(const char* name, std::vector<uint8_t>& file) {
    bool notRegular = false;
    int handle = xq32::platform::openFile(name, xq32::platform::OpenMode::Read, &notRegular);
    if (handle < 0) {
        fail(std::string(notRegular ? "not a regular file: " : "cannot open: ") + name);
        return false;
    }
    constexpr long kChunk = 64 * 1024;
    long total = 0;
    for (;;) {
        file.resize(static_cast<size_t>(total + kChunk));
        long n = xq32::platform::readFile(handle, file.data() + total, kChunk);
        if (n < 0) {
            xq32::platform::closeFile(handle);
            fail(std::string("cannot read: ") + name);
            return false;
        }
        total += n;
        if (n < kChunk) break;
        if (total > kMaxFileSize) {
            xq32::platform::closeFile(handle);
            fail(std::string("too large for a macro file: ") + name);
            return false;
        }
    }
    xq32::platform::closeFile(handle);
    file.resize(static_cast<size_t>(total));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<xq32::CodeHint> hints;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "-?") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        bool matched = false;
        for (const HintOption& o : kHintOptions) {
            if (!arg.starts_with(o.prefix)) continue;
            size_t offset = 0;
            if (!parseOffset(arg.substr(o.prefix.size()), offset)) {
                fail(std::string("bad offset: ") + argv[i]);
                return 1;
            }
            hints.push_back(xq32::CodeHint{o.item, offset});
            matched = true;
        }
        if (matched) continue;
        if (arg.size() > 1 && arg[0] == '-') {
            fail(std::string("unknown option: ") + argv[i]);
            std::fputs(kUsage, stderr);
            return 1;
        }
        if (path != nullptr) {
            std::fputs(kUsage, stderr);
            return 1;
        }
        path = argv[i];
    }
    if (path == nullptr) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    try {
        std::vector<uint8_t> file;
        if (!readWholeFile(path, file)) return 1;
        std::string out, error;
        int status = xq32::disassemble(file, out, error, hints);
        std::fwrite(out.data(), 1, out.size(), stdout);
        if (!error.empty()) fail(error + ": " + path);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            fail("error writing standard output");
            return 1;
        }
        return status;
    } catch (const std::bad_alloc&) {
        fail(std::string("out of memory: ") + path);
        return 1;
    }
}
