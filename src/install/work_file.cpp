#include "install/work_file.h"

#include "diag/diagnostics.h"
#include "diag/format.h"
#include "platform/platform.h"

namespace xq32 {

namespace {

constexpr unsigned kNameTries = 16;

// Where a work file comes into being. Where the file system allows it, the
// file has no name while it is written, so that even a process killed
// outright leaves nothing behind; `name` is then the name it is to get. Else
// it is created under a new random name at once: that name is what a run
// ending early must remove (see removeNamedWorkFile).
int openWorkFile(const std::string& directory, std::string& name, bool& unnamed) {
    int handle = platform::createUnnamedFile(directory);
    unnamed = handle >= 0;
    if (unnamed)
        name = platform::workFileName(directory, 0);
    else
        handle = platform::createWorkFile(directory, name);
    return handle;
}

// Where a named work file goes again when it is not renamed.
void removeNamedWorkFile(const std::string& name) {
    platform::deleteFile(name);
}

} // namespace

WorkFile::~WorkFile() {
    discard();
}

void WorkFile::discard() {
    if (handle_ >= 0) platform::closeFile(handle_);
    handle_ = -1;
    if (!unnamed_ && !name_.empty()) removeNamedWorkFile(name_);
    name_.clear();
}

bool WorkFile::create(const std::string& target) {
    discard();
    target_ = target;
    directory_ = platform::directoryPart(target);
    handle_ = openWorkFile(directory_, name_, unnamed_);
    if (handle_ >= 0) return true;
    name_.clear();
    reportPlain(diag_, "Cannot create work file", 339);
    return false;
}

bool WorkFile::write(std::span<const uint8_t> bytes) {
    const long count = static_cast<long>(bytes.size());
    const long n = count == 0 ? 0 : platform::writeFile(handle_, bytes.data(), count);
    if (n < 0) {
        reportPlain(diag_, format("Error writing file '%s'", {name_}), 308);
        return false;
    }
    if (n < count) {
        reportPlain(diag_, "Disk full", 314);
        return false;
    }
    return true;
}

bool WorkFile::replaceTarget() {
    if (!platform::syncFile(handle_)) {
        reportPlain(diag_, format("Error writing file '%s'", {name_}), 308);
        return false;
    }
    platform::copyPermissions(handle_, target_);
    bool renamed = false;
    if (unnamed_) {
        platform::NamingResult result = platform::NamingResult::NameTaken;
        for (unsigned attempt = 1;
             result == platform::NamingResult::NameTaken && attempt <= kNameTries; ++attempt) {
            result = platform::nameAndRename(handle_, name_, target_);
            if (result == platform::NamingResult::NameTaken)
                name_ = platform::workFileName(directory_, attempt);
        }
        if (result == platform::NamingResult::NameTaken ||
            result == platform::NamingResult::CannotName) {
            reportPlain(diag_, "Cannot create work file", 339);
            return false;
        }
        renamed = result == platform::NamingResult::Done;
        platform::closeFile(handle_);
        handle_ = -1;
    } else {
        const bool closed = platform::closeFile(handle_);
        handle_ = -1;
        if (!closed) {
            reportPlain(diag_, format("Error writing file '%s'", {name_}), 308);
            return false;
        }
        renamed = platform::renameFile(name_, target_);
    }
    if (!renamed) {
        reportPlain(diag_, format("Error renaming '%s' to '%s'", {name_, target_}), 311);
        return false;
    }
    name_.clear(); // nothing is left to remove
    platform::syncDirectory(directory_);
    return true;
}

} // namespace xq32
