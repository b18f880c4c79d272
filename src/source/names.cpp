/*
 * Splits paths into their last component and extension, completes a target file name from a base
 * name, and builds the file-name messages and the recorded path of an interface source. deriveName
 * carries the main flow: the target becomes a full path, a directory target borrows the base's
 * file name, the extension is forced or kept, an existing file lends its stored spelling, and
 * double quotes are removed. interfaceSourcePath may move a name into a sibling "ui" directory and
 * writes a leading home directory as "~".
 */
#include "source/names.h"

#include <algorithm>
#include <vector>

#include "diag/format.h"
#include "platform/case.h"
#include "platform/platform.h"

namespace xq32 {

std::string_view fileNamePart(std::string_view path) {
    // Either separator counts, so "a\b/c.x" gives "c.x"; with neither, the whole path is the name.
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view extensionOf(std::string_view path) {
    std::string_view name = fileNamePart(path);
    // Searched in the last component only, so "d.x/f" has no extension; "a.tar.gz" gives ".gz" and
    // "f." gives ".".
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

bool hasExtension(std::string_view path, std::string_view ext) {
    return sameWord(extensionOf(path), ext);
}

namespace {

std::string withoutExtension(std::string_view path) {
    std::string_view ext = extensionOf(path);
    // Valid because the extension is always a suffix of path: its length is cut off the end.
    return std::string(path.substr(0, path.size() - ext.size()));
}

} // namespace

void deriveName(std::string& target, std::string_view base, std::string_view defaultExtension,
                bool force) {
    bool endsWithDot = false;
    if (target.empty()) {
        target = std::string(base);
        // An empty target takes the whole base and always gets the default extension.
        force = true;
    } else {
        endsWithDot = target.back() == '.';
    }
    std::string path = platform::fullPath(target);
    if (platform::isDirectory(path)) {
        std::string dir = path;
        if (dir.empty() || dir.back() != '/') dir += '/';
        // Kept whole even when it is too long: the directory itself with the
        // extension added would be another file.
        path = dir + withoutExtension(fileNamePart(platform::withoutNoExtensionDot(base)));
        force = true;
        endsWithDot = false;
    }
    // A target with neither an extension nor a trailing dot is forced too: "out" becomes "out"
    // plus defaultExtension, while "out." and "out.txt" skip this.
    if (!force && extensionOf(path).empty() && !endsWithDot) force = true;
    if (force) {
        path = withoutExtension(path) + std::string(defaultExtension);
    } else {
        path = platform::withoutNoExtensionDot(path);
    }
    if (platform::isOrdinaryFile(path)) {
        std::string stored = platform::resolveName(path);
        // Only the file-name part of the resolved name is used, joined to the directory part of
        // path.
        path = std::string(platform::directoryPart(path)) + std::string(fileNamePart(stored));
    }
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    target = path;
}

// ---- Checks that keep the user's files safe ---------------------------------

bool nameFits(std::string_view name) {
    return name.size() <= kMaxName;
}

void requireNameFits(Diagnostics& d, std::string_view name) {
    if (!nameFits(name)) reportPlain(d, format("File name too long: '%s'", {name}), 337);
}

std::string replacesInputMessage(std::string_view output) {
    return format("Output '%s' would replace an input file", {output});
}

std::string interfaceSourcePath(std::string_view fullName, std::string_view home, bool uiSibling) {
    std::string path(fullName);
    if (uiSibling) {
        const std::string dir = platform::directoryPart(path);
        if (dir.size() > 1) {
            const std::string parent =
                platform::directoryPart(std::string_view(dir).substr(0, dir.size() - 1));
            std::string_view name =
                std::string_view(dir).substr(parent.size(), dir.size() - 1 - parent.size());
            if (!name.empty() && name[0] >= '0' && name[0] <= '9')
                path = std::string(parent) + "ui/" + std::string(fileNamePart(fullName));
        }
    }
    // The home directory counts only as a whole directory ("/home/al" is not
    // the start of "/home/alice/x.ui"); the root is no home to abbreviate.
    std::string root = home.empty() ? std::string() : platform::fullPath(home);
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    if (root.size() > 1 && path.size() > root.size() && path[root.size()] == '/' &&
        sameWord(std::string_view(path).substr(0, root.size()), root))
        path = "~" + path.substr(root.size());
    return path;
}

} // namespace xq32
