// xqdis: prints a compiled macro file in readable form (see
// src/output/disassembler.cpp for the layout).
#include <cstdio>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "output/disassembler.h"
#include "platform/platform.h"

namespace {

constexpr const char* kUsage =
    "usage: xqdis file.mac\n"
    "Prints a compiled macro file in readable form: header, sections, public\n"
    "table, code as mnemonics and debugger records.\n";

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
    if (argc == 2) {
        std::string_view arg = argv[1];
        if (arg == "-h" || arg == "--help" || arg == "-?") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            fail(std::string("unknown option: ") + argv[1]);
            argc = 0;
        }
    }
    if (argc != 2) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    try {
        std::vector<uint8_t> file;
        if (!readWholeFile(argv[1], file)) return 1;
        std::string out, error;
        int status = xq32::disassemble(file, out, error);
        std::fwrite(out.data(), 1, out.size(), stdout);
        if (!error.empty()) fail(error + ": " + argv[1]);
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            fail("error writing standard output");
            return 1;
        }
        return status;
    } catch (const std::bad_alloc&) {
        fail(std::string("out of memory: ") + argv[1]);
        return 1;
    }
}
