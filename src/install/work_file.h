// The file that replaces a target (the editor executable, a separate
// interface or settings file): written completely beside the target,
// flushed to the disk, and renamed over it in one step. Until that rename
// the target stays as it was; whatever ends the run before it, the work
// file does not stay behind.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace xq32 {

struct Diagnostics;

class WorkFile {
  public:
    explicit WorkFile(Diagnostics& diag) : diag_(diag) {}
    ~WorkFile();
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;

    // Creates the work file in the target's directory: 339 "Cannot create
    // work file" when none can be made.
    bool create(const std::string& target);
    // 308 "Error writing file", or 314 "Disk full" when only part was written.
    bool write(std::span<const uint8_t> bytes);
    // Flushes the work file (308 when that fails), gives it the target's
    // permission bits and renames it over the target (311 when that fails).
    bool replaceTarget();
    // The name the work file has or will have.
    const std::string& name() const { return name_; }

  private:
    void discard();

    Diagnostics& diag_;
    std::string target_;
    std::string directory_;
    std::string name_;
    int handle_ = -1;
    bool unnamed_ = false; // the file has no name until replaceTarget
};

} // namespace xq32
