// Property: random line lists come back unchanged through packing and the
// disassembler: packed into a macro file's code as a data or help
// definition (by the packer, and by the compiler from a generated source),
// printed by xqdis, and read back from its quoted lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "expr/compiler.h"
#include "output/disassembler.h"
#include "output/image.h"
#include "output/macro_file.h"
#include "output/packed_text.h"
#include "test_support.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// Random lines: up to `maxLines` of 0 to 255 bytes, drawn from an alphabet
// that is sometimes small (long runs, few table misses) and sometimes every
// byte value.
Lines randomLines(std::mt19937& rng, int maxLines) {
    std::uniform_int_distribution<int> count(0, maxLines);
    std::uniform_int_distribution<int> kind(0, 3);
    Lines lines(static_cast<size_t>(count(rng)));
    for (std::string& line : lines) {
        const int alphabet = kind(rng) == 0 ? 2 : kind(rng) == 1 ? 20 : 256;
        std::uniform_int_distribution<int> length(0, kind(rng) == 0 ? 255 : 40);
        std::uniform_int_distribution<int> byte(0, alphabet - 1);
        const int base = alphabet == 256 ? 0 : 'a';
        line.resize(static_cast<size_t>(length(rng)));
        for (char& ch : line) {
            // Runs of one byte now and then.
            ch = static_cast<char>(base + byte(rng));
        }
        if (kind(rng) == 0 && !line.empty()) line.assign(line.size(), line[0]);
    }
    return lines;
}

// The text of a quoted line as the disassembler writes it (\" \\ \xHH).
std::string unquote(const std::string& q) {
    std::string out;
    for (size_t i = 1; i + 1 < q.size(); ++i) {
        if (q[i] != '\\') {
            out += q[i];
        } else if (q[i + 1] == 'x') {
            out += static_cast<char>(std::stoi(q.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += q[++i];
        }
    }
    return out;
}

// The quoted lines printed after the item line that begins with `head`.
Lines linesOfItem(const std::string& listing, const std::string& head) {
    std::istringstream in(listing);
    std::string line;
    Lines lines;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind(head, 0) == 0) {
            inside = true;
        } else if (inside && line.rfind("    \"", 0) == 0) {
            lines.push_back(unquote(line.substr(4)));
        } else if (inside && line.rfind("    ", 0) != 0) {
            break;
        }
    }
    return lines;
}

std::string listing(const Bytes& file, const std::vector<CodeHint>& hints) {
    std::string out, error;
    EXPECT_EQ(disassemble(file, out, error, hints), 0) << out << error;
    return out;
}

// A macro file whose code is a RET and `item`, which ends the code (so that
// an empty line list, which packs to nothing, is found empty).
Bytes macroFileAround(const Bytes& item) {
    CompiledImage image;
    image.code.push_back(0x97);
    image.code.insert(image.code.end(), item.begin(), item.end());
    image.publicTable = {4, 0, 0, 0};
    image.header.sections = sectionTable(0, image.publicTable.size(), image.code.size(), false);
    return macroFileBytes(image);
}

TEST(PackedRoundTrip, RandomLinesThroughThePackerAndXqdis) {
    std::mt19937 rng(14);
    for (int round = 0; round < 300; ++round) {
        const Lines lines = randomLines(rng, round % 10 == 0 ? 300 : 12);
        LineList list;
        for (const std::string& l : lines)
            list.addLine(l);
        const Bytes packed = packLines(list).bytes;

        const std::string data = listing(macroFileAround(packed), {{CodeItem::DataDefinition, 1}});
        EXPECT_EQ(linesOfItem(data, "  00001: data definition, " + std::to_string(packed.size()) +
                                        " bytes"),
                  lines)
            << "round " << round;
        EXPECT_NE(data.find("\nend: "), std::string::npos) << "round " << round;

        Bytes help = {0, 0xC0, 0, 3, 20, 0, 0, 0, 0, 0, 2, 'H', 'i'};
        help.insert(help.end(), packed.begin(), packed.end());
        EXPECT_EQ(linesOfItem(listing(macroFileAround(help), {{CodeItem::HelpDefinition, 1}}),
                              "  00001: help definition"),
                  lines)
            << "round " << round;
    }
}

// ---- Through the compiler ------------------------------------------------------------

// A line as a constant string expression: literal runs of the bytes a
// literal can hold, chr() for line ends and the quote.
std::string expressionOf(const std::string& line) {
    std::string e = "\"\"";
    std::string literal;
    auto flush = [&] {
        if (!literal.empty()) e += " + \"" + literal + "\"";
        literal.clear();
    };
    for (char ch : line) {
        if (ch == '\r' || ch == '\n' || ch == '"') {
            flush();
            e += " + chr(" + std::to_string(static_cast<unsigned char>(ch)) + ")";
        } else {
            literal += ch;
        }
    }
    flush();
    return e;
}

TEST(PackedRoundTrip, RandomLinesThroughTheCompilerAndXqdis) {
    std::mt19937 rng(1414);
    test::ScratchDir dir;
    for (int round = 0; round < 25; ++round) {
        const Lines lines = randomLines(rng, 15);
        // Main first, then a help definition and a data definition of the
        // same lines, which ends the code (so that an empty one is found).
        std::string source = "forward helpdef H\nforward datadef D\n"
                             "proc Main()\n  QuickHelp(H)\n  InsertData(D)\nend\n"
                             "helpdef H\n  title = \"t\"\n";
        for (const std::string& l : lines)
            source += "  " + expressionOf(l) + "\n";
        source += "end\ndatadef D\n";
        for (const std::string& l : lines)
            source += "  " + expressionOf(l) + "\n";
        source += "end\n";
        dir.write("r.s", source);

        std::string output;
        auto c = std::make_unique<Compiler>();
        c->diag.console.capture = &output;
        ASSERT_EQ(runCompiler(*c, "xq32", {"-q", dir.path() + "/r.s", dir.path() + "/r.mac"}), 0)
            << output;
        // Main takes 13 bytes; the data definition starts where the help
        // definition ends: after its header, title and packed block, which
        // is as long as the data definition's.
        LineList list;
        for (const std::string& l : lines)
            list.addLine(l);
        const size_t helpAt = 13;
        const size_t dataAt = helpAt + 10 + 2 + packLines(list).bytes.size();

        std::ifstream in(dir.path() + "/r.mac", std::ios::binary);
        const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string out =
            listing(file, {{CodeItem::HelpDefinition, helpAt}, {CodeItem::DataDefinition, dataAt}});
        EXPECT_NE(out.find("  00012: 97              RET\n  00013: help definition"),
                  std::string::npos)
            << out;
        EXPECT_EQ(linesOfItem(out, "  00013: help definition"), lines) << "round " << round;
        EXPECT_EQ(linesOfItem(out, "  " + std::string(5 - std::to_string(dataAt).size(), '0') +
                                       std::to_string(dataAt) + ": data definition"),
                  lines)
            << "round " << round;
    }
}

TEST(PackedRoundTrip, LongerLinesComeBackCutTo255Bytes) {
    test::ScratchDir dir;
    const std::string longLine(300, 'q');
    std::string source = "datadef D\n  \"" + std::string(100, 'q') + "\" + \"" +
                         std::string(200, 'q') + "\"\n  \"short\"\nend\n";
    dir.write("l.s", source);
    std::string output;
    auto c = std::make_unique<Compiler>();
    c->diag.console.capture = &output;
    ASSERT_EQ(runCompiler(*c, "xq32", {"-q", dir.path() + "/l.s", dir.path() + "/l.mac"}), 1)
        << output;
    EXPECT_NE(output.find("Warning 1105  (2,3)      String truncated"), std::string::npos)
        << output;
    std::ifstream in(dir.path() + "/l.mac", std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(
        linesOfItem(listing(file, {{CodeItem::DataDefinition, 0}}), "  00000: data definition"),
        (Lines{std::string(255, 'q'), "short"}));
}

} // namespace
} // namespace xq32
