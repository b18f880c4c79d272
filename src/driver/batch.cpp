#include "driver/batch.h"

#include "diag/format.h"
#include "expr/compiler.h"
#include "platform/platform.h"

namespace xq32 {

namespace {

constexpr int kMaxEntry = 254;

// The files named by a list file, one per non-empty line, as written.
std::vector<std::string> readListFile(Compiler& c, const std::string& argument) {
    std::vector<std::string> list;
    openSource(c.lex, nullptr, argument.substr(1) + ".");
    while (c.files.current->current != kCharEof) {
        std::string line = readLine(c.lex, kMaxEntry);
        if (!line.empty()) list.push_back(line);
    }
    return list;
}

// The files a wild card matches, as stored in the directory; a name without
// extension gets a final "." so that the child adds none.
std::vector<std::string> searchFiles(const std::string& pattern) {
    std::vector<std::string> list;
    platform::DirectorySearch search;
    if (!search.first(pattern, 0)) return list;
    do {
        std::string name = search.entry().name;
        if (name.find('.') == std::string::npos) name += '.';
        if (name.size() > static_cast<size_t>(kMaxEntry)) name.resize(kMaxEntry);
        list.push_back(name);
    } while (search.next());
    return list;
}

std::string directoryWithSeparator(std::string_view name) {
    std::string dir = platform::directoryPart(name);
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    return dir;
}

} // namespace

void runBatch(Compiler& c) {
    c.diag.console.writeLine("Compiling multiple files...");
    const std::string& source = c.sourceName;
    bool listFile = source[0] == '@';
    std::vector<std::string> files = listFile ? readListFile(c, source) : searchFiles(source);
    if (files.empty()) {
        reportPlain(c.diag, format("No files matching: '%s'", {source}), 313);
        endRun(c.diag);
    }
    // A list file's directory would otherwise carry the "@" into every entry.
    std::string sourceDir = directoryWithSeparator(listFile ? std::string_view(source).substr(1)
                                                            : std::string_view(source));
    std::string outputDir = directoryWithSeparator(c.macroName);

    std::vector<std::string> args;
    args.push_back("\"" + c.programPath + "\"");
    std::string_view defs = c.forwardedDefinitions;
    size_t pos = 0;
    while (pos < defs.size()) {
        size_t blank = defs.find(' ', pos);
        if (blank == std::string_view::npos) blank = defs.size();
        if (blank > pos) args.emplace_back(defs.substr(pos, blank - pos));
        pos = blank + 1;
    }
    args.push_back("-q");
    size_t fileArg = args.size();
    args.emplace_back();
    if (!outputDir.empty()) args.push_back("\"" + outputDir);

    std::string program = platform::selfExecutable(c.programPath);
    c.diag.console.flush();
    for (const std::string& entry : files) {
        args[fileArg] = "\"" + sourceDir + entry + "\"";
        int error = 0;
        if (!platform::runAndWait(program, args, error)) {
            c.diag.console.writeText(format("error %d on %s\n", {error, c.programPath}));
            return;
        }
    }
}

} // namespace xq32
