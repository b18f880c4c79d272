// Compiling a document from memory: the diagnostics come back as data, the
// open documents stand in for their files, nothing is written, and no
// compilation leaves anything behind for the next.
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

#include "driver/document.h"
#include "driver/driver.h"
#include "test_support.h"

namespace xq32 {
namespace {

// Collects every name readdir returns, "." and ".." included, so two listings compare equal only
// when no file was added or removed; a directory that cannot be opened yields an empty set.
std::set<std::string> listing(const std::string& dir) {
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

// Reads the whole file in binary mode so the macro-file comparison is byte for byte; a missing
// file reads as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets only path and text; options, wantMacroFile and openDocument keep the defaults of
// DocumentRequest.
DocumentRequest request(const std::string& path, const std::string& text) {
    DocumentRequest r;
    r.path = path;
    r.text = text;
    return r;
}

TEST(Document, DiagnosticsAsDataWithTheTokensExtent) {
    test::ScratchDir dir;
    // In "    i = Undefined + 1" the four blanks, "i" and " = " put the U at column 9, so columns
    // count from 1 and endColumn is one past the last character.
    DocumentResult r = compileDocument(request(dir.path() + "/a.s", "proc Main()\n"
                                                                    "    integer i\n"
                                                                    "    i = Undefined + 1\n"
                                                                    "end\n"));
    ASSERT_EQ(r.diagnostics.size(), 1u);
    const DiagnosticRecord& d = r.diagnostics[0];
    EXPECT_EQ(d.number, 335); // an undefined name ends the compilation
    EXPECT_EQ(d.severity, 2);
    // file is an index into r.files, whose entry 0 is the document's own path as given.
    EXPECT_EQ(d.at.file, 0);
    EXPECT_EQ(d.at.line, 3);
    EXPECT_EQ(d.at.column, 9);
    EXPECT_EQ(d.at.endColumn, 18); // "Undefined" is columns 9 to 17
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.fatal);
    ASSERT_EQ(r.files.size(), 1u);
    EXPECT_EQ(r.files[0], dir.path() + "/a.s");
}

TEST(Document, TheTextIsCompiledNotTheFileAndNothingIsWritten) {
    test::ScratchDir dir;
    // On disk an older, broken version of the document and a macro file
    // that the stale-output rule of the command line would remove.
    const std::string source = dir.write("a.s", "proc Main(\n");
    dir.write("a.mac", "old");
    const std::set<std::string> before = listing(dir.path());
    // The valid text comes first and the broken text on disk second, so a clean result for the
    // first pass shows the file's content was not read.
    for (const char* text : {"proc Main()\nend\n", "proc Main(\n"}) {
        DocumentRequest r = request(source, text);
        // Options and a macro-file request are passed as on the command line, yet the old a.mac
        // must survive untouched.
        r.options = {"-m", "-v"};
        r.wantMacroFile = true;
        const DocumentResult result = compileDocument(r);
        // The text given is what was compiled, not the file.
        EXPECT_EQ(result.diagnostics.empty(), text[10] == ')') << text;
        EXPECT_EQ(result.macroFile.empty(), text[10] != ')') << text;
    }
    EXPECT_EQ(listing(dir.path()), before);
    EXPECT_EQ(readAll(dir.path() + "/a.mac"), "old");
}

TEST(Document, TheMacroFileIsTheCommandLinesByteForByte) {
    test::ScratchDir dir;
    const std::string text = "#include \"inc.si\"\n"
                             "proc Main()\n"
                             "    Helper(3)\n"
                             "end\n";
    dir.write("inc.si", "proc Helper(integer n)\n    Message(Str(n))\nend\n");
    const std::string source = dir.write("main.s", text);
    test::CapturedCompiler c;
    const std::string cwd = platform::currentDirectory();
    // The command-line run happens inside the scratch directory, and the earlier directory is
    // restored before compileDocument, which must leave the current directory unchanged as well.
    ASSERT_TRUE(platform::changeDirectory(dir.path()));
    runCompiler(*c, "xq32", {"-v", source});
    platform::changeDirectory(cwd);
    const std::string expected = readAll(dir.path() + "/main.mac");
    // An empty expected file means the command-line run produced no macro file; its captured
    // console output is printed to show why.
    ASSERT_FALSE(expected.empty()) << c.output;

    DocumentRequest r = request(source, text);
    r.options = {"-v"};
    r.wantMacroFile = true;
    DocumentResult result = compileDocument(r);
    EXPECT_TRUE(result.diagnostics.empty());
    // macroFile is a byte container, so it is turned into a string to compare with the file read
    // from disk.
    EXPECT_EQ(std::string(result.macroFile.begin(), result.macroFile.end()), expected);
    EXPECT_EQ(platform::currentDirectory(), cwd);
}

TEST(Document, OpenDocumentsStandInForTheirFilesAndReportInThem) {
    test::ScratchDir dir;
    dir.write("inc.si", "proc Helper()\nend\n");
    const std::string edited = "proc Helper()\n    Message(1 / 0)\nend\n";
    DocumentRequest r = request(dir.path() + "/main.s", "#include \"inc.si\"\n"
                                                        "proc Main()\n"
                                                        "    Helper()\n"
                                                        "end\n");
    r.openDocument = [&](std::string_view path) -> const std::string* {
        return path == dir.path() + "/inc.si" ? &edited : nullptr;
    };
    DocumentResult result = compileDocument(r);
    ASSERT_EQ(result.diagnostics.size(), 1u);
    EXPECT_EQ(result.diagnostics[0].at.file, 1);
    EXPECT_EQ(result.diagnostics[0].at.line, 2);
    ASSERT_EQ(result.files.size(), 2u);
    // Unlike files[0], the included file is listed by the name written in the #include, not by a
    // full path.
    EXPECT_EQ(result.files[1], "inc.si");
}

TEST(Document, AFatalErrorKeepsWhatWasReportedBefore) {
    test::ScratchDir dir;
    DocumentResult r = compileDocument(request(dir.path() + "/a.s", "proc Main()\n"
                                                                    "    integer i\n"
                                                                    "    i = 1 / 0\n"
                                                                    "    Message(Str(i))\n"
                                                                    "end\n"
                                                                    "#include \"missing.s\"\n"));
    EXPECT_TRUE(r.fatal);
    ASSERT_EQ(r.diagnostics.size(), 2u);
    EXPECT_EQ(r.diagnostics[0].number, 103);
    EXPECT_EQ(r.diagnostics[0].at.line, 3);
    EXPECT_EQ(r.diagnostics[1].number, 305);
    EXPECT_EQ(r.diagnostics[1].at.line, 6);
    EXPECT_EQ(r.status, 2);
}

TEST(Document, NoStateCarriesOverToTheNextCompilation) {
    test::ScratchDir dir;
    const std::string path = dir.path() + "/a.s";
    // The clean text is compiled, then a text with an undefined call and extra options, then the
    // clean text again; the third result must equal the first, so nothing from the second run
    // carries over.
    DocumentRequest clean = request(path, "proc Main()\nend\n");
    clean.wantMacroFile = true;
    const DocumentResult first = compileDocument(clean);
    DocumentRequest other = request(path, "integer g\nproc Main()\n    g = Missing()\nend\n");
    other.options = {"-dX=3", "-i"};
    compileDocument(other);
    const DocumentResult again = compileDocument(clean);
    EXPECT_TRUE(again.diagnostics.empty());
    EXPECT_EQ(again.macroFile, first.macroFile);
    // Keeps the equality above from passing with two empty macro files.
    EXPECT_FALSE(first.macroFile.empty());
}

TEST(Document, AnInvalidOptionIsADiagnostic) {
    test::ScratchDir dir;
    DocumentRequest r = request(dir.path() + "/a.s", "proc Main()\nend\n");
    // An unknown option comes back as a single diagnostic, number 201, with status 2 like any
    // compile error.
    r.options = {"-z"};
    DocumentResult result = compileDocument(r);
    ASSERT_EQ(result.diagnostics.size(), 1u);
    EXPECT_EQ(result.diagnostics[0].number, 201);
    EXPECT_EQ(result.status, 2);
}

} // namespace
} // namespace xq32
