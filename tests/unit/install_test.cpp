// Installing an interface: the bytes of the interface block, the settings
// file and the updated executable, the work file that replaces a file, the
// path an installation records, and a whole installation of an interface
// with a key area (filled by hand, as key definitions would fill it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "driver/session.h"
#include "expr/compiler.h"
#include "fixtures/stand_in_editor.h"
#include "install/burn_in.h"
#include "install/interface_block.h"
#include "install/work_file.h"
#include "output/disassembler.h"
#include "output/image.h"
#include "source/names.h"
#include "test_support.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;
using test::ScratchDir;

uint16_t word(const Bytes& b, size_t at) {
    return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8);
}
uint32_t dword(const Bytes& b, size_t at) {
    return word(b, at) | static_cast<uint32_t>(word(b, at + 2)) << 16;
}

Bytes readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& name, const Bytes& bytes) {
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An interface made by hand: a key area of 33 bytes (one global table; the
// key definition `PromptKeys` said to be at 4), help `KeyAssignments` at
// code offset 3, a
// `Main` at 0 and three bytes of code, and a setting.
struct Interface {
    std::string console;
    Compiler c;
    CompiledImage image;

    explicit Interface(bool keys = true, bool code = true, bool config = true) {
        c.diag.console.capture = &console;
        c.diag.console.quiet = true;
        initialiseSession(c);
        if (keys) {
            c.ui.keyArea = test::kSampleKeyArea;
            c.ui.promptKeys = 4;
        }
        if (code) {
            c.code.bytes = {0xCA, 0x98, 0x97};
            c.code.length = 3;
            c.code.anyCode = true;
            Symbol& main = *c.syms.specialRoutines[0];
            main.flags |= SF_DEFINED_ROUTINE;
            main.value = 0;
            c.ui.keyAssignments = 3;
        }
        c.ui.configCompiled = config;
        c.ui.settings.setInt(158, 4);
        c.opt.burnIn = true;
        image = buildImage(c, buildPublicTable(c));
        image.config.interfacePath = "~/keys.ui";
    }
};

TEST(InterfaceBlock, HeadThenKeysPublicsAndCode) {
    Interface ui;
    const Bytes block = interfaceBlock(ui.image);
    const size_t L = interfaceLength(ui.image);
    ASSERT_EQ(L, 33u + 26u + 3u);
    ASSERT_EQ(block.size(), kConfigHeadSize + L);
    EXPECT_EQ(block[9], FT_EXECUTABLE);
    EXPECT_EQ(dword(block, 10), 0u); // Main
    EXPECT_EQ(word(block, 26), 33u); // key area
    EXPECT_EQ(word(block, 32), 26u); // public table
    EXPECT_EQ(dword(block, 34), 33u);
    EXPECT_EQ(word(block, 38), 3u); // code
    EXPECT_EQ(dword(block, 40), 59u);
    EXPECT_EQ(dword(block, 50), 3u); // KeyAssignments
    EXPECT_EQ(dword(block, 54), 4u); // PromptKeys
    for (size_t at = 58; at < 74; ++at)
        EXPECT_EQ(block[at], 0) << at;
    EXPECT_EQ(std::string(block.begin() + 74, block.begin() + 84), std::string("~/keys.ui\0", 10));
    EXPECT_EQ(Bytes(block.begin() + 329, block.begin() + 362), ui.c.ui.keyArea);
    EXPECT_EQ(Bytes(block.end() - 3, block.end()), (Bytes{0xCA, 0x98, 0x97}));
}

// L is 0 for an empty key area (or only the empty table of global keys),
// the public table's head alone and no code.
TEST(InterfaceBlock, NothingToAppend) {
    Interface none(false, false, true);
    EXPECT_EQ(interfaceLength(none.image), 0u);
    none.c.ui.keyArea.assign(10, 0);
    none.image = buildImage(none.c, buildPublicTable(none.c));
    EXPECT_EQ(interfaceLength(none.image), 0u);
    Interface keysOnly(true, false, true);
    EXPECT_EQ(interfaceLength(keysOnly.image), 33u + 4u);
}

TEST(InterfaceBlock, SettingsFileIsTheWholeArea) {
    Interface ui;
    const Bytes file = settingsFile(ui.image);
    ASSERT_EQ(file.size(), kConfigAreaSize);
    EXPECT_EQ(file[9], FT_CONFIG);
    EXPECT_EQ(word(file, 329 + 3282 + 2 * 158), 4u);
    EXPECT_EQ(word(file, 26), 33u);
}

TEST(ConfigAreaSearch, FindsTheFirstCompleteArea) {
    test::StandInEditor e;
    Bytes exe = test::standInEditor(e);
    size_t at = 0;
    ASSERT_EQ(findConfigArea(exe, at), AreaSearch::Found);
    EXPECT_EQ(at, test::configAreaOffset(e));

    e.area = false;
    EXPECT_EQ(findConfigArea(test::standInEditor(e), at), AreaSearch::NotFound);
    e = {};
    e.version = 12400;
    EXPECT_EQ(findConfigArea(test::standInEditor(e), at), AreaSearch::WrongVersion);

    // Cut off by the end of the file, or by a length without interface that
    // lies inside the area or beyond the file.
    e = {};
    e.after = 0;
    Bytes cut = test::standInEditor(e);
    cut.pop_back();
    EXPECT_EQ(findConfigArea(cut, at), AreaSearch::NotFound);
    for (uint32_t bare : {uint32_t{4096 + 100}, static_cast<uint32_t>(exe.size() + 1)}) {
        Bytes odd = exe;
        odd[4096 + 58] = static_cast<uint8_t>(bare);
        odd[4096 + 59] = static_cast<uint8_t>(bare >> 8);
        odd[4096 + 60] = static_cast<uint8_t>(bare >> 16);
        EXPECT_EQ(findConfigArea(odd, at), AreaSearch::NotFound) << bare;
    }
}

TEST(UpdatedExecutable, FirstAndSecondInstallation) {
    test::StandInEditor e;
    const Bytes exe = test::standInEditor(e);
    const size_t area = test::configAreaOffset(e);
    Interface ui;
    const ExecutableUpdate update{true, false, {0x5D90, 0x1234}};
    const Bytes once = updatedExecutable(exe, area, ui.image, update);
    const size_t L = interfaceLength(ui.image);
    ASSERT_EQ(once.size(), exe.size() + kConfigHeadSize + L);
    EXPECT_EQ(dword(once, area + 58), exe.size());
    EXPECT_EQ(word(once, area + 62), 0x5D90u);
    EXPECT_EQ(word(once, area + 64), 0x1234u);
    EXPECT_EQ(word(once, area + 66), 0x5D90u);
    EXPECT_EQ(dword(once, area + 70), kConfigHeadSize + L);
    EXPECT_EQ(word(once, area + 329 + 3282 + 2 * 158), 4u);
    EXPECT_EQ(Bytes(once.begin() + static_cast<long>(exe.size()), once.end()),
              interfaceBlock(ui.image));
    // Nothing else of the executable changed.
    for (size_t i = 0; i < exe.size(); ++i) {
        bool field = i == area + 9 || (i >= area + 58 && i < area + 74) ||
                     (i >= area + 329 && i < area + kConfigAreaSize);
        if (!field) {
            ASSERT_EQ(once[i], exe[i]) << i;
        }
    }

    // A smaller interface later: the first one is dropped, not kept behind.
    Interface smaller(false, true, false);
    const Bytes twice = updatedExecutable(once, area, smaller.image, {false, true, {1, 2}});
    ASSERT_EQ(twice.size(), exe.size() + kConfigHeadSize + interfaceLength(smaller.image));
    EXPECT_EQ(dword(twice, area + 58), exe.size());
    EXPECT_EQ(word(twice, area + 62), 0x5D90u); // no settings this time
    EXPECT_EQ(twice[area + 9], FT_EXECUTABLE);  // the marker goes with settings only
    EXPECT_EQ(word(twice, area + 329 + 3282 + 2 * 158), 4u);

    // Settings alone: the whole file again, the appended interface and its
    // length as they were; -~ marks the area.
    Interface settings(false, false, true);
    settings.c.ui.settings.setInt(158, 2);
    settings.image = buildImage(settings.c, buildPublicTable(settings.c));
    const Bytes thrice = updatedExecutable(twice, area, settings.image, {true, true, {3, 4}});
    ASSERT_EQ(thrice.size(), twice.size());
    EXPECT_EQ(thrice[area + 9], FT_EXECUTABLE_ALT);
    EXPECT_EQ(dword(thrice, area + 70), dword(twice, area + 70));
    EXPECT_EQ(word(thrice, area + 329 + 3282 + 2 * 158), 2u);
    EXPECT_EQ(Bytes(thrice.begin() + static_cast<long>(exe.size()), thrice.end()),
              Bytes(twice.begin() + static_cast<long>(exe.size()), twice.end()));
}

TEST(InterfaceSourcePath, HomeAndSibling) {
    struct Case {
        const char* full;
        const char* home;
        bool sibling;
        const char* recorded;
    };
    const Case cases[] = {
        {"/home/al/ui/keys.ui", "/home/al", false, "~/ui/keys.ui"},
        {"/home/al/ui/keys.ui", "/HOME/AL/", false, "~/ui/keys.ui"}, // case and final separator
        {"/home/alice/keys.ui", "/home/al", false, "/home/alice/keys.ui"}, // a whole directory only
        {"/home/al/keys.ui", "", false, "/home/al/keys.ui"},
        {"/srv/keys.ui", "/", false, "/srv/keys.ui"},
        {"/home/al/2024/keys.ui", "/home/al", true, "~/ui/keys.ui"},
        {"/home/al/2024/keys.ui", "/home/al", false, "~/2024/keys.ui"},
        {"/home/al/v2/keys.ui", "/home/al", true, "~/v2/keys.ui"},
        {"/9/keys.ui", "", true, "/ui/keys.ui"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(interfaceSourcePath(k.full, k.home, k.sibling), k.recorded) << k.full;
}

class WorkFiles : public ::testing::Test {
  protected:
    ScratchDir dir;
    std::string console;
    Diagnostics diag;
    void SetUp() override {
        diag.console.capture = &console;
        diag.console.quiet = true;
        diag.demoted = true; // failures are reported, not thrown
    }
    std::string path(const char* name) const { return dir.path() + "/" + name; }
};

TEST_F(WorkFiles, ReplaceKeepsPermissionBitsAndLeavesNothing) {
    writeFile(path("target"), {1, 2, 3});
    ASSERT_EQ(::chmod(path("target").c_str(), 0741), 0);
    {
        WorkFile work(diag);
        ASSERT_TRUE(work.create(path("target")));
        ASSERT_TRUE(work.write(Bytes{4, 5}));
        EXPECT_EQ(readFile(path("target")), (Bytes{1, 2, 3})); // not before the rename
        ASSERT_TRUE(work.replaceTarget()) << console;
    }
    EXPECT_EQ(readFile(path("target")), (Bytes{4, 5}));
    struct stat st;
    ASSERT_EQ(::stat(path("target").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0741u);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"target"});

    // A target that does not exist yet is made.
    WorkFile work(diag);
    ASSERT_TRUE(work.create(path("new")));
    ASSERT_TRUE(work.write(Bytes{7}));
    ASSERT_TRUE(work.replaceTarget());
    EXPECT_EQ(readFile(path("new")), Bytes{7});
}

TEST_F(WorkFiles, AbandonedOrFailedLeavesNothing) {
    writeFile(path("target"), {1, 2, 3});
    {
        WorkFile work(diag);
        ASSERT_TRUE(work.create(path("target")));
        ASSERT_TRUE(work.write(Bytes(100000, 9)));
    } // the run ended before the rename
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"target"});

    // A target that is a directory is refused before anything is written.
    std::filesystem::create_directory(path("sub"));
    WorkFile work(diag);
    EXPECT_FALSE(work.create(path("sub")));
    EXPECT_NE(console.find("Warning 1339"), std::string::npos) << console;
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"sub", "target"}));
    EXPECT_TRUE(std::filesystem::is_empty(path("sub")));

    // No directory to make the work file in.
    WorkFile none(diag);
    EXPECT_FALSE(none.create(path("nodir/target")));
    EXPECT_NE(console.find("Cannot create work file"), std::string::npos) << console;
}

// A whole installation of an interface with keys into a stand-in executable,
// read back by xqdis.
TEST(Installation, InterfaceWithKeysIntoTheExecutable) {
    ScratchDir dir;
    const std::string exe = dir.path() + "/orne32.exe";
    writeFile(exe, test::standInEditor({}));
    Interface ui;
    InstallOptions options;
    options.editorName = exe;
    options.noPrompt = true;
    ASSERT_TRUE(installInterface(ui.c.files, ui.image, options)) << ui.console;
    EXPECT_NE(ui.console.find("Installation successful! Interface burned into editor."),
              std::string::npos);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"orne32.exe"});

    std::string out, error;
    ASSERT_EQ(disassemble(readFile(exe), out, error), 0) << out << error;
    for (const char* line :
         {"executable: config area at offset 4096", "  int 158 TabWidth: 4 (default 8)",
          "appended interface: 391 bytes", "prompt keys: 00000004", "key assignments: 00000003",
          "key area: 33 bytes", "  table at 00002: global, 31 bytes, 2 keys",
          "    key 1070 F1: code 00000", "  00000: CA 98           TOGGLE 152"})
        EXPECT_NE(out.find("\n" + std::string(line) + "\n"), std::string::npos) << line << "\n"
                                                                                << out;
}

} // namespace
} // namespace xq32
