// Fuzz target: the command line. The input is split at line feeds and NUL
// bytes into at most 8 arguments, which run the compiler in a scratch
// directory that holds a few small sources.
//
// Arguments are made harmless first: every name stays inside the scratch
// directory ("/" becomes "_", a leading "/" option form becomes "-", ".."
// becomes "._"), and
// batch runs ("@list", "*", "?") are left out, since each batch entry is
// compiled by starting this very program again.
#include <cstdint>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "driver/driver.h"
#include "expr/compiler.h"
#include "fuzz_support.h"

namespace {

constexpr size_t kMaxArguments = 8;

void placeSources(const xq32::fuzz::Scratch& scratch) {
    scratch.write("a.s", "integer n\nproc Main()\n    n = 1\n    AddLine(Str(n))\nend\n");
    scratch.write("b.si", "proc Main()\n    Message('b')\nend\n");
    scratch.write("c", "$ text only\n");
    scratch.write("bad.s", "proc Main(\n");
}

std::string harmless(std::string arg) {
    if (!arg.empty() && arg[0] == '/') arg[0] = '-';
    for (char& ch : arg) {
        if (ch == '/' || ch == '\\' || ch == '*' || ch == '?' || ch == '@') ch = '_';
    }
    // ".." would name the parent of the scratch directory.
    for (size_t at = arg.find(".."); at != std::string::npos; at = arg.find("..", at))
        arg[at + 1] = '_';
    return arg;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static xq32::fuzz::Scratch scratch;
    static bool entered = [] { return ::chdir(scratch.path().c_str()) == 0; }();
    if (!entered) return 0;
    placeSources(scratch);

    std::vector<std::string> args;
    std::string current;
    for (size_t i = 0; i < size && args.size() < kMaxArguments; ++i) {
        char ch = static_cast<char>(data[i]);
        if (ch == '\n' || ch == '\0') {
            args.push_back(harmless(current));
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty() && args.size() < kMaxArguments) args.push_back(harmless(current));

    std::string output;
    auto c = std::make_unique<xq32::Compiler>();
    c->diag.console.capture = &output;
    xq32::runCompiler(*c, "xq32", args);
    c.reset();
    scratch.clear();
    return 0;
}
