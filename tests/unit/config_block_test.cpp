// `config` blocks as the settings record sees them: what a source cannot
// show because an error writes no output, and the bytes a string assignment
// leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtins/settings_record.h"
#include "driver/driver.h"
#include "expr/compiler.h"
#include "output/image.h"
#include "test_support.h"

namespace xq32 {
namespace {

using test::CapturedCompiler;
using test::ScratchDir;

struct Compiled {
    CapturedCompiler cc;
    int status = 0;
};

void compile(Compiled& out, const ScratchDir& dir, const std::string& text) {
    std::string source = dir.write("t.ui", text);
    out.status = runCompiler(*out.cc, "xq32", {"-q", source});
}

TEST(ConfigBlock, AValueOutOfRangeIsStoredAllTheSame) {
    ScratchDir dir;
    Compiled r;
    compile(r, dir, "config\n    TabWidth = 0\n    Insert = 2\nendconfig\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.cc.output.find("min 1  max 255  actual 0\n"), std::string::npos) << r.cc.output;
    EXPECT_EQ(r.cc->ui.settings.getInt(158), 0);
    EXPECT_EQ(r.cc->ui.settings.getInt(152), 2);
}

// The text and its NUL replace the start of the field; the bytes behind
// keep the longer default.
TEST(ConfigBlock, AStringOverwritesOnlyItsTextAndNul) {
    ScratchDir dir;
    Compiled r;
    compile(r, dir, "config\n    FontName = 'Ab'\nendconfig\n");
    ASSERT_EQ(r.status, 0) << r.cc.output;
    const auto& bytes = r.cc->ui.settings.bytes();
    const size_t field = kStringSlots[23].offset;
    const std::string expected("\x20\x00\x02\x00"
                               "Ab\0rier New\0",
                               4 + 12);
    EXPECT_EQ(std::string(bytes.begin() + field, bytes.begin() + field + 16), expected);
    EXPECT_EQ(r.cc->ui.settings.getString(23), "Ab");
}

// A block with constants of its own leaves no code, so an interface made
// only of settings has nothing to append to the editor.
TEST(ConfigBlock, LeavesNoCode) {
    ScratchDir dir;
    Compiled r;
    compile(r, dir, "config\n    constant w = 4\n    TabWidth = w * 2\nendconfig\n");
    ASSERT_EQ(r.status, 0) << r.cc.output;
    EXPECT_TRUE(r.cc->ui.configCompiled);
    EXPECT_EQ(r.cc->code.length, 0);
    EXPECT_FALSE(r.cc->code.anyCode);
    EXPECT_EQ(r.cc->ui.settings.getInt(158), 8);
}

} // namespace
} // namespace xq32
