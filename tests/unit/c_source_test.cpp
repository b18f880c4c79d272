#include "output/c_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "expr/compiler.h"
#include "output/image.h"
#include "test_support.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes counting(size_t n, uint8_t first = 0) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(first + i);
    return b;
}

// An image with `code` and `keyArea`, the key area's length in the section
// table as the image builder puts it there.
CompiledImage imageOf(Bytes code, Bytes keyArea = {}) {
    CompiledImage image;
    image.code = std::move(code);
    image.keyArea = std::move(keyArea);
    image.header.sections = sectionTable(image.keyArea.size(), 4, image.code.size(), false);
    return image;
}

struct Range {
    std::string name;
    size_t begin, end;
    bool operator==(const Range&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Range& r) {
    return os << r.name << "[" << r.begin << "," << r.end << ")";
}
std::vector<Range> ranges(const std::vector<CArray>& arrays) {
    std::vector<Range> out;
    for (const CArray& a : arrays)
        out.push_back({a.name, a.begin, a.end});
    return out;
}

TEST(CSource, AreasSplitAtTheirPartsInOffsetOrder) {
    // Late was declared before Early but compiled after it: each still gets
    // the bytes from its own offset, and no array has a negative size.
    CompiledImage image = imageOf(counting(30), counting(40));
    image.publicRoutines = {{"Late", 20}, {"Early", 5}};
    image.keyDefTables = {{"Keys1", 10}, {"Keys2", 25}};
    EXPECT_EQ(ranges(codeArrays(image)),
              (std::vector<Range>{{"BuiltInMacroBase", 0, 5}, {"Early", 5, 20}, {"Late", 20, 30}}));
    EXPECT_EQ(ranges(keyAreaArrays(image)),
              (std::vector<Range>{{"KeyDefBase", 0, 10}, {"Keys1", 10, 25}, {"Keys2", 25, 40}}));
}

TEST(CSource, EdgesOfTheSplit) {
    // No public procedure: one code array. A public procedure at offset 0:
    // an empty base. A key area of only the empty global table (10 bytes)
    // counts as empty.
    CompiledImage none = imageOf(counting(7), counting(10));
    EXPECT_EQ(ranges(codeArrays(none)), (std::vector<Range>{{"BuiltInMacroBase", 0, 7}}));
    EXPECT_EQ(ranges(keyAreaArrays(none)), (std::vector<Range>{{"KeyDefBase", 0, 0}}));
    CompiledImage first = imageOf(counting(7));
    first.publicRoutines = {{"P", 0}};
    EXPECT_EQ(ranges(codeArrays(first)),
              (std::vector<Range>{{"BuiltInMacroBase", 0, 0}, {"P", 0, 7}}));
}

TEST(CSource, NamesThatCannotBeMembersGetAnUnderscore) {
    CompiledImage image = imageOf(counting(8), counting(12));
    image.publicRoutines = {{"double", 1}, {"KeyDefBase", 2}, {"__init", 3}, {"Fine", 4}};
    image.keyDefTables = {{"BuiltInMacroBase", 4}, {"static", 6}};
    const std::vector<CArray> code = codeArrays(image);
    const std::vector<CArray> keys = keyAreaArrays(image);
    std::vector<std::string> names;
    for (const CArray& a : code)
        names.push_back(a.name);
    for (const CArray& a : keys)
        names.push_back(a.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"BuiltInMacroBase", "double_", "KeyDefBase_", "__init_",
                                        "Fine", "KeyDefBase", "BuiltInMacroBase_", "static_"}));
}

TEST(CSource, ExactTextOfBothFiles) {
    // 13 code bytes: a line of 12 with a trailing comma, then a line of one.
    // The key part: 12 bytes fill a line, which keeps its trailing comma.
    CompiledImage image = imageOf(counting(13, 0xF0), counting(16));
    image.publicRoutines = {{"Tail", 12}};
    image.keyDefTables = {{"Pad", 4}};
    EXPECT_EQ(cSourceText(image),
              "#include \"../local.h\"\r\n"
              "#include \"bind.h\"\r\n"
              "\r\n"
              "BindStuff bind_stuff = {\r\n"
              "{\r\n"
              "  0xf0, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa, 0xfb, \r\n"
              "},\r\n"
              "{\r\n"
              "  0xfc\r\n"
              "},\r\n"
              "{\r\n"
              "  0x00, 0x01, 0x02, 0x03\r\n"
              "},\r\n"
              "{\r\n"
              "  0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, \r\n"
              "},\r\n"
              "};\r\n");
    EXPECT_EQ(cHeaderText(image), "typedef struct {\r\n"
                                  "    unsigned char BuiltInMacroBase[12];\r\n"
                                  "    unsigned char Tail[1];\r\n"
                                  "    unsigned char KeyDefBase[4];\r\n"
                                  "    unsigned char Pad[12];\r\n"
                                  "} BindStuff;\r\n"
                                  "\r\n"
                                  "extern BindStuff bind_stuff;\r\n");
}

TEST(CSource, LastByteOfTheCodeEndsItsLineWithoutComma) {
    // 24 code bytes: the second full line holds the last byte of the code.
    // An empty key area is an empty brace pair.
    const std::string text = cSourceText(imageOf(counting(24)));
    EXPECT_NE(text.find("0x0b, \r\n  0x0c"), std::string::npos);
    EXPECT_NE(text.find("0x17\r\n},\r\n{\r\n},\r\n};\r\n"), std::string::npos);
    const std::string header = cHeaderText(imageOf(counting(40000)));
    EXPECT_NE(header.find("BuiltInMacroBase[40000];"), std::string::npos);
}

// ---- A generated source through the whole pipeline ------------------------

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int compile(const std::vector<std::string>& args, std::string& output) {
    auto c = std::make_unique<Compiler>();
    c->diag.console.capture = &output;
    return runCompiler(*c, "xq32", args);
}

uint16_t word(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b.at(at)) | static_cast<uint8_t>(b.at(at + 1))
                                                                      << 8);
}

// The arrays of a written source, read back: the bytes between each "{"
// and "}," line.
std::vector<Bytes> arraysOf(const std::string& source) {
    std::vector<Bytes> arrays;
    std::istringstream in(source);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "{") {
            arrays.emplace_back();
            inside = true;
        } else if (line == "},") {
            inside = false;
        } else if (inside) {
            for (size_t at = line.find("0x"); at != std::string::npos; at = line.find("0x", at + 1))
                arrays.back().push_back(
                    static_cast<uint8_t>(std::stoul(line.substr(at + 2, 2), nullptr, 16)));
        }
    }
    return arrays;
}

// The declared sizes of the header, in order.
std::vector<size_t> sizesOf(const std::string& header) {
    std::vector<size_t> sizes;
    for (size_t at = header.find('['); at != std::string::npos; at = header.find('[', at + 1))
        sizes.push_back(std::stoul(header.substr(at + 1)));
    return sizes;
}

TEST(CSource, GeneratedSourceIsValidCAndHoldsTheMacroFilesBytes) {
    test::ScratchDir dir;
    std::string source = "integer count = 7\n"
                         "string name[20] = \"bound\"\n"
                         "datadef Table\n  \"alpha\"\n  \"beta\"\nend\n"
                         "dll \"user32.dll\"\n  integer proc Beep(integer a)\nend\n"
                         "public proc First()\n  count = count + Beep(count)\nend\n"
                         "proc helper()\n  InsertData(Table)\nend\n"
                         "protected proc Second(integer n)\n  while n > 0\n    helper()\n"
                         "    n = n - 1\n  endwhile\nend\n"
                         "proc Main()\n  First()\n  Second(3)\nend\n";
    dir.write("bound.si", source);
    std::string output;
    ASSERT_EQ(compile({"-q", "-a", dir.path() + "/bound.si"}, output), 0) << output;
    ASSERT_EQ(compile({"-q", dir.path() + "/bound.si", dir.path() + "/bound.mac"}, output), 0)
        << output;

    // The written source compiles without warnings, with an empty
    // ../local.h and the header as bind.h beside it.
    if (std::system("cc --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no C compiler";
    const std::string build = dir.path() + "/build";
    dir.write("local.h", "");
    ASSERT_EQ(std::system(("mkdir -p '" + build + "' && cp '" + dir.path() + "/bound.c' '" + build +
                           "/bound.c' && cp '" + dir.path() + "/bound.h' '" + build + "/bind.h'")
                              .c_str()),
              0);
    const int status = std::system(("cd '" + build + "' && cc -c -Wall -o bound.o bound.c 2> '" +
                                    dir.path() + "/warnings.txt'")
                                       .c_str());
    EXPECT_EQ(status, 0);
    EXPECT_EQ(readFile(dir.path() + "/warnings.txt"), "");

    // Read back, the arrays are the macro file's code and then its key area.
    const std::string mac = readFile(dir.path() + "/bound.mac");
    const size_t keySize = word(mac, 26), codeSize = word(mac, 38), dollar = word(mac, 44);
    const std::string code = mac.substr(mac.size() - codeSize);
    const std::string keys = mac.substr(50 + dollar, keySize);
    const std::vector<Bytes> arrays = arraysOf(readFile(dir.path() + "/bound.c"));
    const std::vector<size_t> sizes = sizesOf(readFile(dir.path() + "/bound.h"));
    ASSERT_EQ(arrays.size(), 4u); // base, First, Second, KeyDefBase
    ASSERT_EQ(sizes.size(), arrays.size());
    std::string joined;
    for (size_t i = 0; i < arrays.size(); ++i) {
        EXPECT_EQ(sizes[i], arrays[i].size()) << "array " << i;
        joined.append(arrays[i].begin(), arrays[i].end());
    }
    EXPECT_EQ(joined, code + keys);
    EXPECT_GT(arrays[0].size(), 0u);
    EXPECT_EQ(arrays[3].size(), 0u);
}

TEST(CSource, NothingIsWrittenAfterErrors) {
    // Error 212 does not end the run; the post-pass then writes no C output,
    // and a stale source of an earlier run goes.
    test::ScratchDir dir;
    dir.write("bad.si", "string s[5]\ndatadef D\n  s\nend\n");
    dir.write("bad.c", "stale");
    std::string output;
    EXPECT_EQ(compile({"-q", "-a", dir.path() + "/bad.si"}, output), 2);
    EXPECT_NE(output.find("constant string required"), std::string::npos) << output;
    EXPECT_EQ(output.find("Writing output"), std::string::npos) << output;
    EXPECT_FALSE(std::ifstream(dir.path() + "/bad.h").good());
    EXPECT_FALSE(std::ifstream(dir.path() + "/bad.c").good());
}

} // namespace
} // namespace xq32
