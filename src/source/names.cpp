#include "source/names.h"

#include <algorithm>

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

void cut(std::string& s) {
    if (s.size() > kMaxName) s.resize(kMaxName);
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
    cut(path);
    if (platform::isDirectory(path)) {
        std::string dir = path;
        if (dir.empty() || dir.back() != '/') dir += '/';
        std::string file = withoutExtension(fileNamePart(platform::withoutNoExtensionDot(base)));
        if (dir.size() + file.size() < 255) path = dir + file;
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
    cut(path);
    path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
    target = path;
}

} // namespace xq32
