#include "output/help_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/driver.h"
#include "expr/compiler.h"
#include "test_support.h"

namespace xq32 {
namespace {

struct Compiled {
    std::unique_ptr<Compiler> c = std::make_unique<Compiler>();
    std::string output;
    int status = 0;
};

Compiled compileSource(const std::string& source) {
    test::ScratchDir dir;
    dir.write("h.s", source);
    Compiled r;
    r.c->diag.console.capture = &r.output;
    r.status = runCompiler(*r.c, "xq32", {"-q", dir.path() + "/h.s", dir.path() + "/h.mac"});
    return r;
}

TEST(HelpDefinitions, KeyAssignmentsTextIsKeptForTheConfigurationArea) {
    // D packs to 18 bytes; the help definition follows with its header (10),
    // the title's length and title (1 + 3): its text begins at 32. The name
    // is compared without regard to case, and the definition counts as used.
    Compiled r = compileSource("datadef D\n  \"x\"\nend\n"
                               "helpdef keyASSIGNMENTS\n  title = \"abc\"\n  \"line\"\nend\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.c->ui.keyAssignments, 32u);
    EXPECT_NE(r.output.find("'D' declared but never used"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("'keyASSIGNMENTS' declared"), std::string::npos) << r.output;

    Compiled other = compileSource("helpdef Keys\n  \"line\"\nend\n");
    EXPECT_EQ(other.c->ui.keyAssignments, 0xFFFFFFFFu);
}

} // namespace
} // namespace xq32
