// Compiling a document held in memory: the face of the library for programs
// that stay running and compile the same source again and again (an editor's
// language server, the formatter). Nothing is written and nothing printed;
// what the command line would show comes back as data. Each call is a
// compilation of its own: no state is kept from one to the next.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "diag/diagnostics.h"

namespace xq32 {

struct DocumentRequest {
    // The document's path (its extension decides system mode, as on the
    // command line) and its text, which is compiled instead of the file.
    std::string path;
    std::string text;
    // Options of the command line: -i, -dName[=Value], -v, -b or -s (the
    // interface macro: _UI_MACRO_ is 1), -c, -m (sizes are listed), ...
    // Options that name outputs or run anything (an editor, a map name) have
    // no effect beyond that: nothing is ever written.
    std::vector<std::string> options;
    // Where relative include names are looked up, as the current directory
    // of a command-line run; empty: the directory of `path`.
    std::string workingDirectory;
    // Other documents open in the editor, by full path: their text is read
    // instead of the file's when the compilation includes them.
    std::function<const std::string*(std::string_view fullPath)> openDocument;
    // Hand back the bytes of the macro file of a clean compilation.
    bool wantMacroFile = false;
};

struct DocumentResult {
    std::vector<DiagnosticRecord> diagnostics; // in the order reported
    // The path of every source read, by source file number (0: the document).
    std::vector<std::string> files;
    bool fatal = false; // the compilation stopped at a fatal diagnostic
    int status = 0;     // as the exit status: 0 clean or notes, 1 warnings, 2 errors
    // The macro file as the command line would write it (the ConfigArea form
    // under -b or -s, debugger information under -v); empty after errors or
    // unless asked for.
    std::vector<uint8_t> macroFile;
};

DocumentResult compileDocument(const DocumentRequest& request);

} // namespace xq32
