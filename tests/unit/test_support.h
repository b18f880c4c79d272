// Helpers shared by the unit tests: a compile state whose console output is
// captured, and scratch source files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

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

// A key area of one global table: F1 runs code 0, Ctrl K Ctrl B the
// command 0x15.
inline const std::vector<uint8_t> kSampleKeyArea = {
    0x01, 0x00,                                     // one table
    0x1F, 0x00, 0x00, 0x00,                         // 31 bytes, global
    0x00, 0x02, 0x00, 0x70, 0x10, 0x6B, 0x02,       // two keys
    0x00, 0x01, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x80, // code 0, second keys +15
    0x03, 0x02, 'K',  0x00, 0x01, 0x00, 0x62, 0x02, // "\x02K", one key
    0x15, 0x00, 0x00, 0x00,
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
