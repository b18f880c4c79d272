// Helpers shared by the unit tests: a compile state whose console output is
// captured, and scratch source files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "expr/compiler.h"

namespace xq32::test {

// A scratch directory, removed with its files at the end of the test.
class ScratchDir {
  public:
    ScratchDir() {
        char tmpl[] = "/tmp/xq32-test-XXXXXX";
        path_ = mkdtemp(tmpl);
    }
    ~ScratchDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    const std::string& path() const { return path_; }
    std::string write(const std::string& name, const std::string& content) const {
        std::string full = path_ + "/" + name;
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }

  private:
    std::string path_;
};

// A compile state that prints into `output`.
struct CapturedCompiler {
    std::unique_ptr<Compiler> c = std::make_unique<Compiler>();
    std::string output;
    CapturedCompiler() {
        c->diag.console.capture = &output;
        c->diag.console.quiet = true;
    }
    Compiler& operator*() { return *c; }
    Compiler* operator->() { return c.get(); }
};

} // namespace xq32::test
