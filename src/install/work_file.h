// The file that replaces a target (the editor executable, a separate
// interface or settings file): written completely beside the target,
// flushed to the disk, and renamed over it in one step, keeping the
// target's permission bits. Until that rename the target stays as it was;
// whatever ends the run before it, the work file does not stay behind. The
// work file is an output of the platform layer (platform::createOutput),
// which the outputs of every kind share.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/platform.h"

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
    // Flushes the work file and renames it over the target (308 when the
    // flush fails, 311 when the rename does).
    bool replaceTarget();

  private:
    void discard();
    std::string shownName() const;

    Diagnostics& diag_;
    std::string target_;
    platform::OutputFile out_;
    bool open_ = false;
};

} // namespace xq32
