// The installation, in this order: unless -s, the editor executable is
// updated while errors are shown as warnings and end nothing; then, when
// that failed (and the user agrees) or the settings ask for them, the
// separate files are written; without success, error 228.
//
// Every file is replaced only through a work file renamed over it when
// complete (install/work_file.h): the executable that users run every day is
// either the old one or the new one, never a part of either.
#include "install/burn_in.h"

#include <array>
#include <vector>

#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "install/interface_block.h"
#include "install/work_file.h"
#include "output/image.h"
#include "platform/platform.h"
#include "source/files.h"
#include "source/names.h"

namespace xq32 {

namespace {

constexpr const char* kDefaultEditor = "orne32.exe";
// Tried in this order when -b names no executable; the last one is used
// when none exists.
constexpr std::array<const char*, 6> kEditorNames = {"orn", "orn32", "orne32",
                                                     "orn", "orne",  "ornq"};

constexpr const char* kInterfaceFile = "ornui.dat";
constexpr const char* kSettingsFile = "orncfg.dat";

// Bits of the low byte of `GuiStartupFlags` that ask for the separate files.
constexpr int kGuiStartupFlagsSlot = 60;
constexpr uint16_t kSeparateFilesFlags = 0x04 | 0x10 | 0x80;

enum class Burned { Yes, No, EndRun };

// A name given with -b, completed by the file-name rules: a full path, a
// directory gets the default editor's file name, the extension becomes
// ".exe". A name that ends in "." gets none (editors on this system may have
// no extension).
void completeEditorName(std::string& name) {
    const bool noExtension = !name.empty() && name.back() == '.';
    deriveName(name, kDefaultEditor, ".exe", !noExtension);
}

// The executable named with -b, or the first of the default names that
// exists (the last one when none does).
void locateExecutable(std::string& name) {
    if (!name.empty()) {
        completeEditorName(name);
        return;
    }
    for (const char* base : kEditorNames) {
        name.clear();
        deriveName(name, base, ".exe", true);
        if (fileExists(name)) return;
    }
}

// The whole file; false after a reported failure.
bool readExecutable(FileTable& files, const std::string& name, std::vector<uint8_t>& bytes) {
    const int slot = openFile(files, platform::OpenMode::ReadWrite, name);
    if (slot < 0) return false;
    bool ok = false;
    const long length = seekFile(files, slot, 2, 0);
    if (length >= 0 && seekFile(files, slot, 0, 0) == 0) {
        bytes.assign(static_cast<size_t>(length), 0);
        const long n = readFileSlot(files, slot, bytes.data(), length);
        ok = n == length;
        if (n >= 0 && !ok) reportPlain(files.diag, format("Error reading file '%s'", {name}), 309);
    }
    closeFile(files, slot);
    return ok;
}

// Writes `bytes` as the new contents of `target`.
bool replaceFile(Diagnostics& d, const std::string& target, const std::vector<uint8_t>& bytes) {
    WorkFile work(d);
    return work.create(target) && work.write(bytes) && work.replaceTarget();
}

// The settings and the interface burned into the executable (errors are
// shown demoted while this runs).
Burned updateExecutable(FileTable& files, const CompiledImage& image, InstallOptions& options) {
    Diagnostics& d = files.diag;
    const platform::DosDateTime now = today();
    if (now.date == 0) { // no DOS date is 0: the clock could not be read
        reportPlain(d, "Unknown error getting current time-of-day", 300);
        return Burned::No;
    }
    locateExecutable(options.editorName);
    const std::string& name = options.editorName;
    d.console.writeContinuing("");
    d.console.endLine();
    d.console.writeLine(format("Burning configuration into file '%s'", {name}));

    std::vector<uint8_t> executable;
    if (!readExecutable(files, name, executable)) return Burned::No;
    size_t area = 0;
    switch (findConfigArea(executable, area)) {
    case AreaSearch::NotFound:
        reportPlain(d, "Configuration area not found", 320);
        return Burned::No;
    case AreaSearch::WrongVersion:
        reportPlain(d, "Version number mismatch", 321);
        return Burned::EndRun;
    case AreaSearch::Found: break;
    }
    if (interfaceLength(image) == 0 && !image.configForm) return Burned::No; // nothing to install
    const ExecutableUpdate update{image.configForm, options.altMarker, now};
    if (!replaceFile(d, name, updatedExecutable(executable, area, image, update)))
        return Burned::No;
    d.console.writeLine("Installation successful! Interface burned into editor.");
    return Burned::Yes;
}

// The longest answer read at the prompt.
constexpr size_t kMaxAnswerLength = 1024;

// "Create separate ... instead?": a first answer character Y or y is yes.
bool agreed(Console& console) {
    console.writeText("Create separate automatically-loaded interface file(s) instead? [Y/N] ");
    console.flush();
    std::string answer;
    // Only the first character counts; a longer line is not read to its end.
    const bool read = !console.capture &&
                      platform::readStdinLine(answer, kMaxAnswerLength) != platform::LineRead::End;
    console.lineOpen = false;
    return read && !answer.empty() && (answer[0] == 'Y' || answer[0] == 'y');
}

// One separate file in the editor's directory (the directory part of the
// editor name, or of the path given with -s).
bool writeSeparateFile(Diagnostics& d, const std::string& editorName, const char* file,
                       const char* announcement, const std::vector<uint8_t>& bytes) {
    const std::string name = platform::fullPath(platform::directoryPart(editorName) + file);
    d.console.writeLineContinuing(format(announcement, {name}));
    return replaceFile(d, name, bytes);
}

bool writeSeparateFiles(Diagnostics& d, const CompiledImage& image, const std::string& editorName) {
    if (interfaceLength(image) != 0 &&
        !writeSeparateFile(d, editorName, kInterfaceFile,
                           "Creating separate user-interface file '%s'", interfaceBlock(image)))
        return false;
    if (image.configForm &&
        !writeSeparateFile(d, editorName, kSettingsFile, "Creating separate settings files '%s'",
                           settingsFile(image)))
        return false;
    d.console.writeLineContinuing("Installation successful! Separate interface file(s) created.");
    return true;
}

} // namespace

bool installInterface(FileTable& files, const CompiledImage& image, InstallOptions options) {
    Diagnostics& d = files.diag;
    Burned burned = Burned::No;
    if (!options.writeToDisk) {
        const ScopedValue<bool> demoted(d.demoted, true);
        burned = updateExecutable(files, image, options);
    }
    if (burned == Burned::EndRun) {
        reportPlain(d, format("Error burning in configuration in '%s'", {options.editorName}), 228);
        endRun(d);
    }
    const bool asked =
        (image.config.settings.getInt(kGuiStartupFlagsSlot) & kSeparateFilesFlags) != 0;
    if (asked) options.writeToDisk = options.noPrompt = true;

    bool installed = burned == Burned::Yes;
    if (burned == Burned::No || asked) {
        if (!options.writeToDisk)
            d.console.writeLineContinuing("Unable to burn in interface - continuing...");
        const bool anything = interfaceLength(image) != 0 || image.configForm;
        const bool wanted =
            options.writeToDisk || (!options.noPrompt && anything && agreed(d.console));
        // Nothing to write is no success: no file would be made.
        if (wanted && anything && writeSeparateFiles(d, image, options.editorName))
            installed = true;
    }
    if (!installed)
        reportPlain(d, format("Error burning in configuration in '%s'", {options.editorName}), 228);
    return installed;
}

} // namespace xq32
