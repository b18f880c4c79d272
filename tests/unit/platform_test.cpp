/*
 * Tests the platform layer that the tools use for names, files, directories, times, the console,
 * child processes and the environment. The name helpers are checked as pure functions. File tests
 * run in PlatformFiles, which makes a fresh directory under /tmp in SetUp and removes it in
 * TearDown; PlatformSearch and PlatformTimes extend it. Many cases go through name resolution,
 * where a final dot means no extension and a name with no exact match resolves to the single entry
 * that differs only in ASCII case. Outputs are checked to replace their target only in
 * finishOutput, keeping the target's mode.
 */
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace xq32::platform {
namespace {

// Empty when getcwd fails, for example on a path longer than the buffer; the relative-name test
// then stops at its ASSERT.
std::string currentDirectory() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

// ---- Names -----------------------------------------------------------------

TEST(PlatformNames, ToSlashesTurnsEveryBackslash) {
    // Each backslash turns into one slash and nothing is collapsed, so two leading backslashes
    // give two slashes.
    EXPECT_EQ(toSlashes("a\\b\\c.s"), "a/b/c.s");
    EXPECT_EQ(toSlashes("\\\\x/y"), "//x/y");
    EXPECT_EQ(toSlashes(""), "");
}

TEST(PlatformNames, FullPathOfAbsoluteNames) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // fullPath collapses repeated separators, drops '.' parts and lets '..' remove the part before
    // it, never going above the root; a final separator survives as one slash, while a dot that
    // ends a name and a part of three dots are kept as text.
    const Case cases[] = {
        {"/", "/"},
        {"/a/b/c.s", "/a/b/c.s"},
        {"//a///b", "/a/b"},
        {"/a/./b/.", "/a/b"},
        {"/a/b/../c", "/a/c"},
        {"/a/b/../../..", "/"},
        {"/../x", "/x"},
        {"\\a\\b\\..\\c.s", "/a/c.s"},
        {"/a/README.", "/a/README."}, // the final "." means "no extension"
        {"/a/b./c", "/a/b./c"},
        {"/a/src/", "/a/src/"}, // a directory target keeps its separator
        {"/a/src//", "/a/src/"},
        {"/a/src\\", "/a/src/"},
        {"/a/...", "/a/..."}, // not a directory reference
        {"/a/.hidden/x", "/a/.hidden/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fullPath(c.name), c.expected) << c.name;
}

TEST(PlatformNames, FullPathOfRelativeNames) {
    const std::string cwd = currentDirectory();
    ASSERT_FALSE(cwd.empty());
    // For a cwd one level below the root, such as /tmp, the last slash is at 0 and parent is
    // empty, which the '..' case maps to /.
    const std::string parent = cwd == "/" ? "/" : cwd.substr(0, cwd.find_last_of('/'));
    // Joins without doubling the slash when the cwd is the root itself.
    auto under = [&](const std::string& tail) {
        return cwd == "/" ? "/" + tail : cwd + "/" + tail;
    };
    struct Case {
        const char* name;
        std::string expected;
    };
    // An empty name and '.' both give the cwd itself, with no final slash.
    const Case cases[] = {
        {"hello.s", under("hello.s")},
        {"./hello.s", under("hello.s")},
        {"sub\\hello.s", under("sub/hello.s")},
        {"sub/../hello.s", under("hello.s")},
        {".", cwd},
        {"", cwd},
        {"..", parent.empty() ? "/" : parent},
        {"README.", under("README.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fullPath(c.name), c.expected) << "'" << c.name << "'";
}

TEST(PlatformNames, WithoutNoExtensionDot) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // Only one final dot goes, and only after a name character: '.', '..', '...' and their forms
    // after a separator stay, while 'x..' loses just its last dot.
    const Case cases[] = {
        {"README.", "README"},
        {"files.lst.", "files.lst"},
        {"dir/README.", "dir/README"},
        {"dir\\README.", "dir\\README"},
        {"README", "README"},
        {"a.s", "a.s"},
        {".", "."},
        {"..", ".."},
        {"dir/.", "dir/."},
        {"dir/..", "dir/.."},
        {"dir\\..", "dir\\.."},
        {"...", "..."},
        {"x..", "x."},
        {"dir./x", "dir./x"},
        {"", ""},
        {"dir/", "dir/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withoutNoExtensionDot(c.name), c.expected) << c.name;
}

TEST(PlatformNames, DirectoryPart) {
    struct Case {
        const char* name;
        const char* expected;
    };
    // The prefix up to and including the last slash or backslash; a name with neither gives the
    // empty string.
    const Case cases[] = {
        {"src/a.s", "src/"}, {"a.s", ""},      {"/a.s", "/"}, {"src\\a.s", "src\\"},
        {"a/b\\c", "a/b\\"}, {"src/", "src/"}, {"", ""},      {"/x/y/z", "/x/y/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(directoryPart(c.name), c.expected) << c.name;
}

// ---- Files -----------------------------------------------------------------

class PlatformFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X with a unique suffix; a failed ASSERT in SetUp skips the test
        // body.
        char tmpl[] = "/tmp/xq32_platform_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        // Owner permissions are added first so that a directory made read-only by a test can still
        // be emptied; errors go to ec instead of being thrown.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    void write(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // missing; names are used exactly, without the case fallback.
    bool exists(const std::string& name) const {
        struct stat st;
        return ::lstat(path(name).c_str(), &st) == 0;
    }
    std::string readThrough(const std::string& name) const {
        // Opens through openFile rather than a stream, so the platform's name resolution applies;
        // at most 256 bytes are read, and failures come back as marker strings.
        int h = openFile(name, OpenMode::Read);
        if (h < 0) return "<cannot open>";
        char buf[256];
        long n = readFile(h, buf, sizeof buf);
        closeFile(h);
        return n < 0 ? "<read failed>" : std::string(buf, static_cast<size_t>(n));
    }

    std::string dir_;
};

TEST_F(PlatformFiles, WriteSeekReadRoundTrip) {
    int h = openFile(path("out.bin"), OpenMode::Create);
    ASSERT_GE(h, 0);
    EXPECT_EQ(writeFile(h, "hello world", 11), 11);
    // seekFile takes an origin of 0 for the start, 1 for the current position and 2 for the end,
    // and returns the new position: 11 after the write, 6 from the start, and 11 - 5 = 6 from the
    // end.
    EXPECT_EQ(seekFile(h, 0, 1), 11);
    EXPECT_EQ(seekFile(h, 6, 0), 6);
    char buf[16] = {};
    EXPECT_EQ(readFile(h, buf, 16), 5);
    EXPECT_EQ(std::string(buf, 5), "world");
    EXPECT_EQ(seekFile(h, -5, 2), 6);
    EXPECT_EQ(writeFile(h, "W", 1), 1);
    // An unknown origin gives -1, and a zero-length write gives 0.
    EXPECT_EQ(seekFile(h, 0, 7), -1);
    EXPECT_EQ(writeFile(h, "", 0), 0);
    EXPECT_TRUE(closeFile(h));
    EXPECT_EQ(read("out.bin"), "hello World");
    // A handle that is already closed reports false.
    EXPECT_FALSE(closeFile(h));
}

TEST_F(PlatformFiles, OpenModes) {
    write("data", "abcdef");
    int h = openFile(path("data"), OpenMode::Read);
    ASSERT_GE(h, 0);
    EXPECT_EQ(writeFile(h, "x", 1), -1); // read only
    closeFile(h);

    h = openFile(path("data"), OpenMode::ReadWrite);
    ASSERT_GE(h, 0);
    EXPECT_EQ(writeFile(h, "XY", 2), 2); // no truncation
    closeFile(h);
    EXPECT_EQ(read("data"), "XYcdef");

    h = openFile(path("data"), OpenMode::Create);
    ASSERT_GE(h, 0);
    closeFile(h);
    EXPECT_EQ(read("data"), ""); // truncated

    // Read and ReadWrite never create a missing file, and Create fails when the directory does not
    // exist.
    EXPECT_EQ(openFile(path("missing"), OpenMode::Read), -1);
    EXPECT_EQ(openFile(path("missing"), OpenMode::ReadWrite), -1);
    EXPECT_FALSE(exists("missing"));
    EXPECT_EQ(openFile(path("nodir/x"), OpenMode::Create), -1);
}

TEST_F(PlatformFiles, DirectoryIsNotOpenedAsFile) {
    ASSERT_EQ(::mkdir(path("sub").c_str(), 0755), 0);
    // Every mode refuses a directory with -1.
    EXPECT_EQ(openFile(path("sub"), OpenMode::Read), -1);
    EXPECT_EQ(openFile(path("sub"), OpenMode::ReadWrite), -1);
    EXPECT_EQ(openFile(path("sub"), OpenMode::Create), -1);
}

TEST_F(PlatformFiles, CreateUsesMode0666MinusUmask) {
    // With umask 027 the created file gets 0666 & ~027 = 0640; the old mask is restored before any
    // ASSERT can return early.
    mode_t old = ::umask(027);
    int h = openFile(path("new.mac"), OpenMode::Create);
    ::umask(old);
    ASSERT_GE(h, 0);
    closeFile(h);
    struct stat st;
    ASSERT_EQ(::stat(path("new.mac").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(PlatformFiles, NameEndingInDotMeansNoExtension) {
    write("README", "text");
    // The final dot is dropped before lookup, so 'README.' reads and reports the file README.
    EXPECT_EQ(resolveName(path("README.")), path("README"));
    EXPECT_EQ(readThrough(path("README.")), "text");
    EXPECT_TRUE(isOrdinaryFile(path("README.")));

    // Create drops the dot too, so the new file is named 'made'.
    int h = openFile(path("made."), OpenMode::Create);
    ASSERT_GE(h, 0);
    closeFile(h);
    EXPECT_TRUE(exists("made"));
    EXPECT_FALSE(exists("made."));
}

TEST_F(PlatformFiles, CaseInsensitiveFallback) {
    write("Foo.S", "foo");
    ASSERT_EQ(::mkdir(path("Lib").c_str(), 0755), 0);

    // With no exact match, the only entry equal ignoring ASCII case is returned in its stored
    // spelling, also after backslashes become slashes or a final dot is dropped.
    EXPECT_EQ(resolveName(path("foo.s")), path("Foo.S"));
    EXPECT_EQ(resolveName(dir_ + "\\FOO.s"), path("Foo.S"));
    EXPECT_EQ(resolveName(path("foo.s.")), path("Foo.S"));
    EXPECT_EQ(readThrough(path("foo.s")), "foo");
    EXPECT_TRUE(isOrdinaryFile(path("fOO.s")));
    EXPECT_FALSE(isDirectory(path("fOO.s")));
    EXPECT_TRUE(isDirectory(path("lib")));
    // Directories resolve the same way, and a trailing slash stays on the resolved name.
    EXPECT_TRUE(isDirectory(path("LIB/")));
    EXPECT_EQ(resolveName(path("lib/")), path("Lib/"));
    EXPECT_FALSE(isOrdinaryFile(path("lib")));

    // Read-write opens the stored name too.
    int h = openFile(path("FOO.s"), OpenMode::ReadWrite);
    ASSERT_GE(h, 0);
    EXPECT_EQ(writeFile(h, "F", 1), 1);
    closeFile(h);
    // The write went to the stored file, replacing its first byte with F.
    EXPECT_EQ(read("Foo.S"), "Foo");

    // Nothing matches: the name is returned as given (slashes, no final dot).
    EXPECT_EQ(resolveName(dir_ + "\\bar.s."), path("bar.s"));
    EXPECT_FALSE(isOrdinaryFile(path("bar.s")));
    EXPECT_FALSE(isDirectory(path("bar")));
}

TEST_F(PlatformFiles, CaseInsensitiveFallbackNeedsASingleMatch) {
    write("ab.s", "lower");
    write("AB.S", "upper");
    // An exact name wins over the other case.
    EXPECT_EQ(resolveName(path("ab.s")), path("ab.s"));
    EXPECT_EQ(readThrough(path("AB.S")), "upper");
    // Two candidates: neither is chosen.
    EXPECT_EQ(resolveName(path("Ab.s")), path("Ab.s"));
    EXPECT_EQ(openFile(path("Ab.s"), OpenMode::Read), -1);
    EXPECT_FALSE(isOrdinaryFile(path("Ab.s")));
}

TEST_F(PlatformFiles, CaseFoldingIsPlainAscii) {
    write("\xC4x.s", "a"); // byte 0xC4 has no case
    // ASCII letters fold, so x and X match, while the byte before them must match exactly.
    EXPECT_EQ(resolveName(path("\xC4X.S")), path("\xC4x.s"));
    EXPECT_EQ(resolveName(path("\xE4x.s")), path("\xE4x.s"));
}

TEST_F(PlatformFiles, CreateReusesAnExistingNameOfOtherCase) {
    write("Out.MAC", "old content");
    // Create on a name whose only match is 'Out.MAC' truncates and writes that file instead of
    // adding a second one.
    int h = openFile(path("out.mac"), OpenMode::Create);
    ASSERT_GE(h, 0);
    writeFile(h, "new", 3);
    closeFile(h);
    EXPECT_EQ(read("Out.MAC"), "new");
    EXPECT_FALSE(exists("out.mac"));
}

TEST_F(PlatformFiles, HiddenFilesAreNotOrdinary) {
    // A name starting with a dot is not an ordinary file, just as a missing one is not.
    write(".profile.s", "x");
    EXPECT_FALSE(isOrdinaryFile(path(".profile.s")));
    EXPECT_FALSE(isOrdinaryFile(path("missing.s")));
}

TEST_F(PlatformFiles, DeleteReportsAbsentFiles) {
    write("gone.s", "x");
    bool absent = true;
    // deleteFile also uses the case fallback, and on success it sets the flag to false.
    EXPECT_TRUE(deleteFile(path("GONE.S"), &absent));
    EXPECT_FALSE(absent);
    EXPECT_FALSE(exists("gone.s"));

    absent = false;
    // A missing file and a missing directory both report absent; the flag pointer may be left out.
    EXPECT_FALSE(deleteFile(path("gone.s"), &absent));
    EXPECT_TRUE(absent);
    absent = false;
    EXPECT_FALSE(deleteFile(path("nodir/gone.s"), &absent));
    EXPECT_TRUE(absent);
    EXPECT_FALSE(deleteFile(path("gone.s")));

    // A failure for another reason is not "absent".
    ASSERT_EQ(::mkdir(path("sub").c_str(), 0755), 0);
    // A directory is not deleted this way, and that failure leaves absent false.
    absent = true;
    EXPECT_FALSE(deleteFile(path("sub"), &absent));
    EXPECT_FALSE(absent);
}

TEST_F(PlatformFiles, RenameReplacesTargetAndKeepsItsPermissions) {
    write("orn", "old editor");
    ASSERT_EQ(::chmod(path("orn").c_str(), 0755), 0);
    write("work.tmp", "new editor");
    ASSERT_EQ(::chmod(path("work.tmp").c_str(), 0600), 0);

    // The target keeps its own mode 0755, not the work file's 0600.
    EXPECT_TRUE(renameFile(path("work.tmp"), path("orn")));
    EXPECT_EQ(read("orn"), "new editor");
    EXPECT_FALSE(exists("work.tmp"));
    struct stat st;
    ASSERT_EQ(::stat(path("orn").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    // A failed rename leaves the target intact.
    EXPECT_FALSE(renameFile(path("work.tmp"), path("orn")));
    EXPECT_EQ(read("orn"), "new editor");

    // A new name is simply created.
    EXPECT_TRUE(renameFile(path("orn"), path("sub.dat")));
    EXPECT_EQ(read("sub.dat"), "new editor");
}

TEST_F(PlatformFiles, CreateWorkFileMakesNewFiles) {
    std::set<std::string> names;
    // Twenty calls in one directory give twenty distinct names, each an empty, writable file
    // directly inside it.
    for (int i = 0; i < 20; ++i) {
        std::string name;
        int h = createWorkFile(dir_, name);
        ASSERT_GE(h, 0);
        EXPECT_EQ(directoryPart(name), dir_ + "/");
        EXPECT_TRUE(names.insert(name).second) << name;
        struct stat st;
        ASSERT_EQ(::fstat(h, &st), 0);
        EXPECT_EQ(st.st_size, 0);
        EXPECT_EQ(writeFile(h, "w", 1), 1);
        closeFile(h);
    }
    std::string name;
    int h = createWorkFile(dir_ + "/", name); // a final separator is not doubled
    ASSERT_GE(h, 0);
    EXPECT_EQ(directoryPart(name), dir_ + "/");
    closeFile(h);

    // On failure -1 is returned and the name is left as it was.
    name = "unchanged";
    EXPECT_EQ(createWorkFile(path("nodir"), name), -1);
    EXPECT_EQ(name, "unchanged");
}

TEST_F(PlatformFiles, CreateWorkFileFailsInReadOnlyDirectory) {
    // Root bypasses directory permissions, so the failure cannot be shown there.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    ASSERT_EQ(::mkdir(path("ro").c_str(), 0555), 0);
    std::string name;
    EXPECT_EQ(createWorkFile(path("ro"), name), -1);
}

// ---- Outputs written whole or not at all -----------------------------------

TEST_F(PlatformFiles, OutputAppearsOnlyWhenFinished) {
    write("a.mac", "old");
    // Mode 0640 on the old target must survive its replacement.
    ASSERT_EQ(::chmod(path("a.mac").c_str(), 0640), 0);
    OutputFile out;
    ASSERT_EQ(createOutput(path("a.mac"), out), OutputError::None);
    EXPECT_EQ(writeFile(out.handle, "new content", 11), 11);
    // Until finished, the target is the old file and the work file is no
    // file of the directory at all (or, where the file system cannot do
    // that, a work file beside the target).
    EXPECT_EQ(read("a.mac"), "old");
    // finishOutput puts the written content at the target name.
    EXPECT_EQ(finishOutput(out, path("a.mac")), OutputError::None);
    EXPECT_EQ(read("a.mac"), "new content");
    struct stat st;
    ASSERT_EQ(::stat(path("a.mac").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // A new target is simply created, with mode 0666 minus the umask.
    mode_t old = ::umask(027);
    ASSERT_EQ(createOutput(path("b.map"), out), OutputError::None);
    ::umask(old);
    EXPECT_EQ(writeFile(out.handle, "b", 1), 1);
    EXPECT_EQ(finishOutput(out, path("b.map")), OutputError::None);
    EXPECT_EQ(read("b.map"), "b");
    ASSERT_EQ(::stat(path("b.map").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Only a.mac and b.map remain, so no work file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

TEST_F(PlatformFiles, DiscardedOutputLeavesTheTargetAsItWas) {
    write("a.mac", "old");
    OutputFile out;
    ASSERT_EQ(createOutput(path("a.mac"), out), OutputError::None);
    EXPECT_EQ(writeFile(out.handle, "partial", 7), 7);
    // discardOutput resets the handle to -1.
    discardOutput(out);
    EXPECT_EQ(out.handle, -1);
    EXPECT_EQ(read("a.mac"), "old");
    ASSERT_EQ(createOutput(path("new.mac"), out), OutputError::None);
    discardOutput(out);
    // A discarded output for a new name leaves no file, so only a.mac remains.
    EXPECT_FALSE(exists("new.mac"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(PlatformFiles, OutputTargetMustBeARegularFileInAnExistingDirectory) {
    OutputFile out;
    ASSERT_EQ(::mkfifo(path("fifo.mac").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(path("dir.mac").c_str(), 0755), 0);
    // FIFOs and directories are refused as NotRegular, a missing directory as Create, and the
    // handle stays -1.
    EXPECT_EQ(createOutput(path("fifo.mac"), out), OutputError::NotRegular);
    EXPECT_EQ(createOutput(path("dir.mac"), out), OutputError::NotRegular);
    EXPECT_EQ(createOutput(path("nodir/a.mac"), out), OutputError::Create);
    EXPECT_EQ(out.handle, -1);
}

TEST_F(PlatformFiles, OutputThroughASymbolicLinkReplacesTheFileItNames) {
    write("real.mac", "old");
    ASSERT_EQ(::symlink("real.mac", path("link.mac").c_str()), 0);
    OutputFile out;
    ASSERT_EQ(createOutput(path("link.mac"), out), OutputError::None);
    EXPECT_EQ(writeFile(out.handle, "new", 3), 3);
    // Through a link, the file it names receives the content and the link itself stays a link.
    EXPECT_EQ(finishOutput(out, path("link.mac")), OutputError::None);
    EXPECT_EQ(read("real.mac"), "new");
    struct stat st;
    ASSERT_EQ(::lstat(path("link.mac").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(PlatformFiles, OnlyRegularFilesAreOpened) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(path("sub").c_str(), 0755), 0);
    write("file", "x");
    for (const char* name : {"fifo", "sub", "file", "missing"}) {
        for (OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite}) {
            // notRegular starts true so each case shows it being written: it ends false for the
            // regular file and for the missing one.
            bool notRegular = true;
            // A FIFO without a writer would block an ordinary open.
            int h = openFile(path(name), mode, &notRegular);
            EXPECT_EQ(h >= 0, std::string(name) == "file") << name;
            EXPECT_EQ(notRegular, std::string(name) == "fifo" || std::string(name) == "sub")
                << name;
            if (h >= 0) closeFile(h);
        }
    }
    bool notRegular = false;
    // Create on a device is refused and flagged as not regular.
    EXPECT_EQ(openFile("/dev/null", OpenMode::Create, &notRegular), -1);
    EXPECT_TRUE(notRegular);
}

TEST_F(PlatformFiles, SameFile) {
    write("a.s", "x");
    ASSERT_EQ(::link(path("a.s").c_str(), path("hard.s").c_str()), 0);
    ASSERT_EQ(::symlink("a.s", path("soft.s").c_str()), 0);
    write("b.s", "x");
    // Hard links, symbolic links, other-case names and '..' parts all name the same file.
    EXPECT_TRUE(sameFile(path("a.s"), path("hard.s")));
    EXPECT_TRUE(sameFile(path("a.s"), path("soft.s")));
    EXPECT_TRUE(sameFile(path("A.S"), path("a.s"))); // stored case
    EXPECT_TRUE(sameFile(path("sub/../a.s"), path("a.s")));
    EXPECT_FALSE(sameFile(path("a.s"), path("b.s")));
    // Names of files that do not exist yet compare as full paths.
    EXPECT_TRUE(sameFile(path("new.map"), path("./new.map")));
    EXPECT_FALSE(sameFile(path("new.map"), path("new.mac")));
    // An existing file never matches a name that does not exist.
    EXPECT_FALSE(sameFile(path("a.s"), path("new.map")));
}

// ---- Directory search ------------------------------------------------------

class PlatformSearch : public PlatformFiles {
  protected:
    std::vector<std::string> names(const std::string& pattern, unsigned attributes) {
        std::vector<std::string> out;
        DirectorySearch search;
        // first returns false when nothing matches; otherwise entry() holds the first match and
        // next() advances, so the do-while collects every match.
        if (!search.first(pattern, attributes)) return out;
        do
            out.push_back(search.entry().name);
        while (search.next());
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(PlatformSearch, WildCardsAndAttributes) {
    write("b.s", "");
    write("a.S", "");
    write("c.ui", "");
    write("README", "");
    write(".hidden.s", "");
    ASSERT_EQ(::mkdir(path("sub.s").c_str(), 0755), 0);

    struct Case {
        const char* pattern;
        unsigned attributes;
        Names expected;
    };
    // Matching ignores ASCII case and results come sorted bytewise, so README precedes a.S. Hidden
    // names and directories appear only when an attribute is asked for, and here either flag
    // brings in both. '*.' matches names without an extension, and an exact name without wild
    // cards finds its file in any case.
    const Case cases[] = {
        {"*.s", 0, {"a.S", "b.s"}},
        {"*.S", 0, {"a.S", "b.s"}},
        {"?.s", 0, {"a.S", "b.s"}},
        {"*", 0, {"README", "a.S", "b.s", "c.ui"}},
        {"*.*", 0, {"README", "a.S", "b.s", "c.ui"}},
        {"readme.*", 0, {"README"}},
        {"*.", 0, {"README"}},
        {"*.s", kAttrHidden, {".hidden.s", "a.S", "b.s", "sub.s"}},
        {"*.s", kAttrDirectory, {".hidden.s", "a.S", "b.s", "sub.s"}},
        {"*.x", 0, {}},
        {"A.s", 0, {"a.S"}},
        {"readme.", 0, {"README"}},
        {"sub.s", 0, {}},
        {"sub.s", kAttrDirectory, {"sub.s"}},
        {".hidden.s", 0, {}},
        {"??.s", 0, {}},
        {"*u*", 0, {"c.ui"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(path(c.pattern), c.attributes), c.expected) << c.pattern;
    // Backslashes in patterns work; a missing directory and an empty name part give nothing.
    EXPECT_EQ(names(dir_ + "\\*.ui", 0), Names{"c.ui"});
    EXPECT_EQ(names(path("nodir/*"), kAttrHidden | kAttrDirectory), Names{});
    EXPECT_EQ(names(dir_ + "/", kAttrDirectory), Names{});
}

TEST_F(PlatformSearch, AttributesOfEntries) {
    write(".h", "");
    write("f", "");
    ASSERT_EQ(::mkdir(path("d").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(path(".hd").c_str(), 0755), 0);
    DirectorySearch search;
    // Each entry's attributes combine kAttrHidden for a leading dot and kAttrDirectory for
    // directories; plain files have 0.
    ASSERT_TRUE(search.first(path("*"), kAttrHidden | kAttrDirectory));
    std::vector<std::pair<std::string, unsigned>> found;
    do
        found.emplace_back(search.entry().name, search.entry().attributes);
    while (search.next());
    const std::vector<std::pair<std::string, unsigned>> expected = {
        {".h", kAttrHidden},
        {".hd", kAttrHidden | kAttrDirectory},
        {"d", kAttrDirectory},
        {"f", 0},
    };
    EXPECT_EQ(found, expected);
    // The search stays on its last entry once exhausted.
    EXPECT_FALSE(search.next());
    EXPECT_EQ(search.entry().name, "f");
}

TEST_F(PlatformSearch, ExactNameIsPreferredOverOtherCases) {
    write("x.s", "");
    write("X.S", "");
    // An exact match hides other cases; with none, every case variant is listed, sorted.
    EXPECT_EQ(names(path("x.s"), 0), Names{"x.s"});
    EXPECT_EQ(names(path("X.s"), 0), (Names{"X.S", "x.s"}));
}

// ---- Times -----------------------------------------------------------------

class PlatformTimes : public PlatformFiles {
  protected:
    void SetUp() override {
        // TZ is set to UTC and tzset is called so that local-time conversion rereads it; TearDown
        // restores or removes the old value before removing the directory.
        PlatformFiles::SetUp();
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        if (tz) oldTz_ = tz;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override {
        if (hadTz_)
            ::setenv("TZ", oldTz_.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        PlatformFiles::TearDown();
    }
    void setModified(const std::string& name, time_t when) {
        // Sets the access and modification times to the same whole second.
        timeval times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(::utimes(path(name).c_str(), times), 0);
    }

    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(PlatformTimes, PackDosDateTime) {
    struct Case {
        int year, month, day, hour, minute, second;
        uint16_t date, time;
    };
    // The date packs (year - 1980) << 9 | month << 5 | day and the time hour << 11 | minute << 5 |
    // second / 2, so 8 seconds store as 4 and 59 as 29. Dates before 1980 clamp to 1980-01-01
    // 00:00:00 (0x0021, 0), and dates after 2107 to 2107-12-31 23:59:58 (0xFF9F, 0xBF7D).
    const Case cases[] = {
        {1980, 1, 1, 0, 0, 0, 0x0021, 0x0000},
        {2021, 3, 4, 5, 6, 8, (41 << 9) | (3 << 5) | 4, (5 << 11) | (6 << 5) | 4},
        {2000, 12, 31, 23, 59, 59, (20 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29},
        {2107, 12, 31, 23, 59, 58, 0xFF9F, 0xBF7D},
        {1979, 12, 31, 23, 59, 59, 0x0021, 0x0000}, // before the epoch of DOS dates
        {2108, 1, 1, 0, 0, 0, 0xFF9F, 0xBF7D},      // after its end
    };
    for (const Case& c : cases) {
        DosDateTime packed = packDosDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(packed.date, c.date) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(packed.time, c.time) << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST_F(PlatformTimes, FileTimesAreLocalLastWrite) {
    write("Dated.s", "");
    setModified("Dated.s", 1614834368); // 2021-03-04 05:06:08 UTC
    const uint16_t date = (41 << 9) | (3 << 5) | 4;
    const uint16_t time = (5 << 11) | (6 << 5) | 4;

    // The lower-case name reaches Dated.s through the case fallback.
    DosDateTime dt = fileDateTime(path("dated.s"));
    EXPECT_EQ(dt.date, date);
    EXPECT_EQ(dt.time, time);

    // Directory entries carry the same packed date and time.
    DirectorySearch search;
    ASSERT_TRUE(search.first(path("*.s"), 0));
    EXPECT_EQ(search.entry().dosDate, date);
    EXPECT_EQ(search.entry().dosTime, time);

    // Another zone moves the local time.
    ::setenv("TZ", "XQT-2", 1);
    ::tzset();
    // In POSIX TZ syntax XQT-2 is two hours east of UTC, so 05:06 becomes 07:06 on the same day.
    dt = fileDateTime(path("Dated.s"));
    EXPECT_EQ(dt.date, date);
    EXPECT_EQ(dt.time, (7 << 11) | (6 << 5) | 4);

    // A missing file gives date and time 0.
    dt = fileDateTime(path("missing.s"));
    EXPECT_EQ(dt.date, 0);
    EXPECT_EQ(dt.time, 0);
}

TEST_F(PlatformTimes, NowIsUniversalTime) {
    ::setenv("TZ", "XQT-5", 1); // local time would differ by five hours
    ::tzset();
    auto expected = [](time_t when) {
        std::tm t{};
        ::gmtime_r(&when, &t);
        return packDosDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                               t.tm_sec);
    };
    // Every second between the two clock reads is accepted, since nowUtc may fall on either side
    // of a tick.
    time_t before = std::time(nullptr);
    DosDateTime now = nowUtc();
    time_t after = std::time(nullptr);
    bool matches = false;
    for (time_t t = before; t <= after; ++t) {
        DosDateTime e = expected(t);
        matches = matches || (e.date == now.date && e.time == now.time);
    }
    EXPECT_TRUE(matches);
}

// ---- Console, processes and environment ------------------------------------

TEST_F(PlatformFiles, ReadStdinLineStripsLineEnds) {
    write("input.txt", "first\r\nsecond\n\nlast");
    // freopen points stdin at the file so that readStdinLine reads it.
    ASSERT_NE(std::freopen(path("input.txt").c_str(), "r", stdin), nullptr);
    std::string line = "junk";
    const char* expected[] = {"first", "second", "", "last"};
    // Both \r\n and \n end a line and neither is kept; the last line needs no line end.
    for (const char* e : expected) {
        ASSERT_EQ(readStdinLine(line, 100), LineRead::Line);
        EXPECT_EQ(line, e);
    }
    // At the end of input the result is End and the line is cleared.
    EXPECT_EQ(readStdinLine(line, 100), LineRead::End);
    EXPECT_EQ(line, "");
}

TEST_F(PlatformFiles, ReadStdinLineStopsAtItsLimit) {
    // Exactly the limit (also before "\r\n") is a line; one more character
    // is too long, and the rest of that line is not read.
    write("input.txt", "abcd\nabcd\r\nabcde" + std::string(100000, 'x') + "\nnext\n");
    ASSERT_NE(std::freopen(path("input.txt").c_str(), "r", stdin), nullptr);
    std::string line;
    EXPECT_EQ(readStdinLine(line, 4), LineRead::Line);
    EXPECT_EQ(line, "abcd");
    EXPECT_EQ(readStdinLine(line, 4), LineRead::Line);
    EXPECT_EQ(line, "abcd");
    // The third line exceeds the limit, so the result is TooLong, with at most limit + 1 bytes
    // kept.
    EXPECT_EQ(readStdinLine(line, 4), LineRead::TooLong);
    EXPECT_LE(line.size(), 5u);
    // The stream position shows that reading stopped early in that line instead of consuming its
    // 100000 bytes.
    EXPECT_GT(std::ftell(stdin), 0);
    EXPECT_LT(std::ftell(stdin), 100);
}

TEST_F(PlatformFiles, RunAndWaitPassesArgumentsExactly) {
    const std::string out = path("args.txt");
    // No shell is involved: quotes and spaces arrive unchanged.
    const std::vector<std::string> args = {
        "sh", "-c", "printf '%s|%s|%s' \"$0\" \"$1\" \"$2\" > \"$3\"", "zero", "one \"quoted\"",
        "",   out};
    int error = -1;
    // With sh -c, the word after the script becomes $0, so the fourth to seventh arguments are $0
    // to $3; the empty argument arrives as empty.
    EXPECT_TRUE(runAndWait("sh", args, error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(read("args.txt"), "zero|one \"quoted\"|");
}

TEST(PlatformProcesses, RunAndWait) {
    int error = -1;
    // error is 0 whenever the child started.
    EXPECT_TRUE(runAndWait("/bin/true", {"true"}, error));
    EXPECT_EQ(error, 0);
    // A child that fails still ran.
    EXPECT_TRUE(runAndWait("/bin/false", {"false"}, error));
    EXPECT_EQ(error, 0);
    // A bare name is found through the PATH search, and an empty argument list is accepted.
    EXPECT_TRUE(runAndWait("true", {}, error));

    // A program that cannot be started gives false with ENOENT, whether named by path or found
    // through the PATH search.
    EXPECT_FALSE(runAndWait("/nonexistent/xq32-child", {"xq32-child"}, error));
    EXPECT_EQ(error, ENOENT);
    error = 0;
    EXPECT_FALSE(runAndWait("xq32-no-such-program", {"xq32-no-such-program"}, error));
    EXPECT_EQ(error, ENOENT);
}

TEST(PlatformProcesses, SelfExecutable) {
    // The fallback is not used here: the result is an absolute path to an existing ordinary file.
    std::string self = selfExecutable("fallback");
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(self[0], '/');
    EXPECT_TRUE(isOrdinaryFile(self));
    EXPECT_EQ(processId(), static_cast<int>(::getpid()));
}

TEST(PlatformEnvironment, Variables) {
    ::setenv("XQ32_PLATFORM_TEST", "C:\\Users\\me", 1);
    // Values come back as stored, backslashes included; an unset name and nullptr both give the
    // empty string.
    EXPECT_EQ(environment("XQ32_PLATFORM_TEST"), "C:\\Users\\me");
    ::unsetenv("XQ32_PLATFORM_TEST");
    EXPECT_EQ(environment("XQ32_PLATFORM_TEST"), "");
    EXPECT_EQ(environment(nullptr), "");
}

TEST(PlatformEnvironment, HomeDirectory) {
    ::setenv("USERPROFILE", "/profile", 1);
    ::setenv("HOMEDRIVE", "/drive", 1);
    ::setenv("HOMEPATH", "/path", 1);
    ::setenv("HOME", "/home", 1);
    // Lookup order is USERPROFILE, then HOMEDRIVE joined with HOMEPATH, then HOMEPATH alone, then
    // HOME, and otherwise the empty string.
    EXPECT_EQ(homeDirectory(), "/profile");
    ::unsetenv("USERPROFILE");
    EXPECT_EQ(homeDirectory(), "/drive/path");
    ::unsetenv("HOMEDRIVE");
    EXPECT_EQ(homeDirectory(), "/path");
    ::unsetenv("HOMEPATH");
    EXPECT_EQ(homeDirectory(), "/home");
    ::unsetenv("HOME");
    EXPECT_EQ(homeDirectory(), "");
}

} // namespace
} // namespace xq32::platform
