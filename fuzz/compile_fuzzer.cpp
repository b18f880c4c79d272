// Fuzz target: compiles an arbitrary byte string as a macro source through
// the whole pipeline in process (preprocessor, declarations, expressions,
// statements, fixups and every writer), with the macro, map and debugger
// files going to a scratch directory.
//
// An input that starts with "//si" is compiled as a system-mode source
// (".si"), one that starts with "//sa" as a system-mode source with C output
// (-a); any other as a plain ".s" source.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "expr/compiler.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static xq32::fuzz::Scratch scratch;
    bool cOutput = size >= 4 && std::memcmp(data, "//sa", 4) == 0;
    bool system = cOutput || (size >= 4 && std::memcmp(data, "//si", 4) == 0);
    std::string source = scratch.file(system ? "in.si" : "in.s");
    scratch.write(system ? "in.si" : "in.s",
                  std::string_view(reinterpret_cast<const char*>(data), size));

    std::string output;
    auto c = std::make_unique<xq32::Compiler>();
    c->diag.console.capture = &output;
    std::vector<std::string> args{"-q", "-v", "-m", source, scratch.file("out.mac")};
    if (cOutput) args.insert(args.begin(), "-a");
    xq32::runCompiler(*c, "xq32", args);
    c.reset();
    scratch.clear();
    return 0;
}
