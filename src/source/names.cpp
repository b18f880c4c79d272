#include "source/names.h"

#include <algorithm>
#include <vector>

#include "diag/format.h"
#include "platform/case.h"
#include "platform/platform.h"

namespace xq32 {

std::string_view fileNamePart(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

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
    if (platform::isDirectory(path)) {
        std::string dir = path;
        if (dir.empty() || dir.back() != '/') dir += '/';
        // Kept whole even when it is too long: the directory itself with the
        // extension added would be another file.
        path = dir + withoutExtension(fileNamePart(platform::withoutNoExtensionDot(base)));
        force = true;
        endsWithDot = false;
    }
    if (!force && extensionOf(path).empty() && !endsWithDot) force = true;
    if (force) {
        path = withoutExtension(path) + std::string(defaultExtension);
    } else {
        path = platform::withoutNoExtensionDot(path);
    }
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

void requireNameFits(Diagnostics& d, std::string_view name) {
    if (!nameFits(name)) reportPlain(d, format("File name too long: '%s'", {name}), 337);
}

std::string replacesInputMessage(std::string_view output) {
    return format("Output '%s' would replace an input file", {output});
}

} // namespace xq32
