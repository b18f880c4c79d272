#include "driver/document.h"

#include <memory>
#include <new>

#include "driver/driver.h"
#include "driver/session.h"
#include "expr/compiler.h"
#include "platform/platform.h"

namespace xq32 {

namespace {

// The current directory for as long as the guard lives: relative include
// names are found from there, as in a command-line run started there.
class WorkingDirectory {
  public:
    explicit WorkingDirectory(const std::string& path) {
        if (path.empty()) return;
        saved_ = platform::currentDirectory();
        changed_ = !saved_.empty() && platform::changeDirectory(path);
    }
    ~WorkingDirectory() {
        if (changed_) platform::changeDirectory(saved_);
    }
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  private:
    std::string saved_;
    bool changed_ = false;
};

void closeSources(Compiler& c) {
    for (int slot = kFileSlots - 1; slot >= 0; --slot)
        if (c.files.slots[static_cast<size_t>(slot)].open) closeFile(c.files, slot);
}

} // namespace

DocumentResult compileDocument(const DocumentRequest& request) {
    DocumentResult result;
    const std::string directory = request.workingDirectory.empty()
                                      ? platform::directoryPart(platform::fullPath(request.path))
                                      : request.workingDirectory;
    const WorkingDirectory inDirectory(directory);

    auto c = std::make_unique<Compiler>();
    std::string console; // what a command-line run would print: not shown
    c->diag.console.capture = &console;
    c->diag.console.quiet = true;
    c->diag.records = &result.diagnostics;
    c->inMemory = true;
    c->image = request.wantMacroFile ? &result.macroFile : nullptr;
    // The first source opened is the document itself, whatever name the
    // file-name rule gives it; includes come from the open documents first.
    bool documentOpened = false;
    c->files.documents = [&](std::string_view path) -> const std::string* {
        if (!documentOpened) {
            documentOpened = true;
            return &request.text;
        }
        return request.openDocument ? request.openDocument(platform::fullPath(path)) : nullptr;
    };

    try {
        initialiseSession(*c);
        std::vector<std::string> args = request.options;
        // Quoted, the name is a file name as it stands (never a batch).
        args.push_back('"' + request.path + '"');
        if (parseCommandLine(*c, args) == Outcome::Compile) compileSession(*c);
    } catch (const FatalError&) {
        result.fatal = true;
    } catch (const std::bad_alloc&) {
        result.fatal = true;
        try {
            reportPlain(c->diag, "Out of Memory", 304);
        } catch (const FatalError&) {
        } catch (const std::bad_alloc&) {}
    }
    c->diag.shuttingDown = true;
    try {
        closeSources(*c);
    } catch (const FatalError&) {}
    result.files = c->files.names;
    result.status = c->diag.exitStatus;
    if (result.status >= 2) result.macroFile.clear();
    return result;
}

} // namespace xq32
