// xq32: compiles PMX macro sources into macro files for the ORN editor.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "expr/compiler.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    // Before anything is opened: descriptors 0-2 and the signals.
    xq32::platform::prepareProcess();
    std::vector<std::string> args(argv + 1, argv + argc);
    auto compiler = std::make_unique<xq32::Compiler>();
    const int status = xq32::runCompiler(*compiler, argc > 0 ? argv[0] : "xq32", args);
    // The process ends here: its memory goes back to the system whole, so
    // the compile state is not torn down piece by piece (std::exit leaves
    // this frame's objects alone). runCompiler has flushed the console.
    std::exit(status);
}
