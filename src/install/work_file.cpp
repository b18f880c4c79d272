#include "install/work_file.h"

#include "diag/diagnostics.h"
#include "diag/format.h"

namespace xq32 {

WorkFile::~WorkFile() {
    discard();
}

void WorkFile::discard() {
    if (open_) platform::discardOutput(out_);
    open_ = false;
}

// The work file as messages name it: its name, or the target's while it has
// none of its own.
std::string WorkFile::shownName() const {
    return out_.workName.empty() ? target_ : out_.workName;
}

bool WorkFile::create(const std::string& target) {
    discard();
    target_ = target;
    if (platform::createOutput(target, out_) != platform::OutputError::None) {
        reportPlain(diag_, "Cannot create work file", 339);
        return false;
    }
    open_ = true;
    return true;
}

bool WorkFile::write(std::span<const uint8_t> bytes) {
    const long count = static_cast<long>(bytes.size());
    const long n = count == 0 ? 0 : platform::writeFile(out_.handle, bytes.data(), count);
    if (n < 0) {
        reportPlain(diag_, format("Error writing file '%s'", {shownName()}), 308);
        return false;
    }
    if (n < count) {
        reportPlain(diag_, "Disk full", 314);
        return false;
    }
    return true;
}

bool WorkFile::replaceTarget() {
    open_ = false; // finishOutput removes the work file itself when it fails
    switch (platform::finishOutput(out_, target_)) {
    case platform::OutputError::None: return true;
    case platform::OutputError::Write:
        reportPlain(diag_, format("Error writing file '%s'", {shownName()}), 308);
        return false;
    default:
        reportPlain(diag_, format("Error renaming '%s' to '%s'", {shownName(), target_}), 311);
        return false;
    }
}

} // namespace xq32
