/*
 * Splits paths into file-name part and extension, and completes a user's file name with a default
 * extension and the name as stored on disk. It also refuses outputs that would overwrite the
 * source, another output or an included file. The comparisons go through platform::sameFile, so
 * they judge files rather than spellings.
 */
#include "driver/names.h"

#include <algorithm>
#include <vector>

#include "diag/format.h"
#include "driver/compiler.h"
#include "platform/platform.h"
#include "source/case.h"

namespace xq32 {

// Splits after the last slash or backslash. A path with neither is its own file name.
std::string_view fileNamePart(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The extension keeps its dot and comes from the file-name part only: "a.b.s" yields ".s", while
// "dir.v/name" has none.
std::string_view extensionOf(std::string_view path) {
    std::string_view name = fileNamePart(path);
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

bool hasExtension(std::string_view path, std::string_view ext) {
    return sameWord(extensionOf(path), ext);
}

namespace {

std::string withoutExtension(std::string_view path) {
    std::string_view ext = extensionOf(path);
    return std::string(path.substr(0, path.size() - ext.size()));
}

} // namespace

// The result is a full path. An empty target takes base and always gets defaultExtension. For
// example, "prog" with ".mac" becomes the full path of "prog.mac".
void deriveName(std::string& target, std::string_view base, std::string_view defaultExtension,
                bool force) {
    bool endsWithDot = false;
    if (target.empty()) {
        target = std::string(base);
        force = true;
    } else {
        endsWithDot = target.back() == '.';
    }
    std::string path = platform::fullPath(target);
    // A directory names where the file goes. The file is named after base without its extension,
    // and the default extension is forced.
    if (platform::isDirectory(path)) {
        std::string dir = path;
        if (dir.empty() || dir.back() != '/') dir += '/';
        // Kept whole even when it is too long: the directory itself with the
        // extension added would be another file.
        path = dir + withoutExtension(fileNamePart(platform::withoutNoExtensionDot(base)));
        force = true;
        endsWithDot = false;
    }
    // Without force, a name that has an extension or ends in "." keeps its form. Only a bare name
    // gets the default.
    if (!force && extensionOf(path).empty() && !endsWithDot) force = true;
    if (force) {
        // Forcing replaces any existing extension, so "a.s" becomes "a.mac".
        path = withoutExtension(path) + std::string(defaultExtension);
    } else {
        path = platform::withoutNoExtensionDot(path);
    }
    // For an existing file, the directory part is kept and the file-name part comes from
    // platform::resolveName.
    if (platform::isOrdinaryFile(path)) {
        std::string stored = platform::resolveName(path);
        path = std::string(platform::directoryPart(path)) + std::string(fileNamePart(stored));
    }
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    target = path;
}

// ---- Checks that keep the user's files safe ---------------------------------

bool nameFits(std::string_view name) {
    return name.size() <= kMaxName;
}

void requireNameFits(Compiler& c, std::string_view name) {
    if (!nameFits(name)) reportPlain(c, format("File name too long: '%s'", {name}), 337);
}

namespace {

// The outputs this run may write.
std::vector<const std::string*> outputNames(const Compiler& c) {
    // The macro name counts whenever it is set. The header and map names count only when their
    // options are on.
    std::vector<const std::string*> names;
    if (!c.macroName.empty()) names.push_back(&c.macroName);
    if (c.opt.cOutput && !c.headerName.empty()) names.push_back(&c.headerName);
    if (c.opt.mapFile && !c.mapName.empty()) names.push_back(&c.mapName);
    return names;
}

std::string replacesInput(std::string_view output) {
    return format("Output '%s' would replace an input file", {output});
}

} // namespace

void checkOutputNames(Compiler& c) {
    std::vector<const std::string*> outputs = outputNames(c);
    // Each output is compared with the source and with every earlier output, so a clash between
    // two outputs is reported once, at the later one.
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (platform::sameFile(*outputs[i], c.sourceName))
            reportPlain(c, replacesInput(*outputs[i]), 344);
        for (size_t j = 0; j < i; ++j)
            if (platform::sameFile(*outputs[i], *outputs[j]))
                reportPlain(c, format("Output '%s' would replace another output", {*outputs[i]}),
                            344);
    }
}

// Only outputs are checked here. The clash is reported through fatalAt at the include's column,
// line and file.
void checkIncludeName(Compiler& c, std::string_view path, int column, int line, int file) {
    for (const std::string* output : outputNames(c))
        if (platform::sameFile(path, *output))
            fatalAt(c, replacesInput(*output), column, line, file, 344);
}

// True when any name recorded in files.names is the same file as name.
bool isInputOfRun(const Compiler& c, std::string_view name) {
    return std::any_of(c.files.names.begin(), c.files.names.end(),
                       [&](const std::string& input) { return platform::sameFile(input, name); });
}

} // namespace xq32
