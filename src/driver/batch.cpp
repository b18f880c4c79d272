#include "driver/batch.h"

#include "diag/format.h"
#include "expr/compiler.h"
#include "platform/platform.h"
#include "source/names.h"

namespace xq32 {

namespace {

constexpr int kMaxEntry = 254;

// The files named by a list file, one per non-empty line, as written. A line
// longer than a name may be is refused, not cut (and not read to its end: a
// list file may be huge); so is one holding a NUL byte, at which the name
// would end on its way to the child. Each entry reaches its child as a file
// name as it stands, so a list that names itself or other lists compiles
// them as sources instead of nesting.
std::vector<std::string> readListFile(Compiler& c, const std::string& argument) {
    std::vector<std::string> list;
    openSource(c.lex, nullptr, argument.substr(1) + ".");
    while (c.files.current->current != kCharEof) {
        bool tooLong = false;
        std::string line = readLine(c.lex, kMaxEntry, &tooLong);
        if (tooLong) reportPlain(c.diag, format("File name too long: '%s'", {line + "..."}), 337);
        if (line.find('\0') != std::string::npos)
            reportPlain(c.diag, format("Invalid character '%s' (0x%x)", {"", 0}), 346);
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
        list.push_back(name);
    } while (search.next());
    return list;
}

void raiseStatus(Compiler& c, int status) {
    if (c.diag.exitStatus < status) c.diag.exitStatus = status;
}

std::string directoryWithSeparator(std::string_view name) {
    std::string dir = platform::directoryPart(name);
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    return dir;
}

} // namespace

void runBatch(Compiler& c) {
    // An error of the parent's own (a bad -d value) would reach every child.
    if (c.diag.exitStatus >= 2) return;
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
    // Each definition is one argument, blanks and all.
    for (const std::string& definition : c.forwardedDefinitions)
        args.push_back("-d" + definition);
    args.push_back("-q");
    size_t fileArg = args.size();
    args.emplace_back();
    if (!outputDir.empty()) args.push_back("\"" + outputDir);

    std::string program = platform::selfExecutable(c.programPath);
    c.diag.console.flush();
    // The batch ends with the worst status of its children.
    for (const std::string& entry : files) {
        // In double quotes: the child takes the name as it stands.
        args[fileArg] = "\"" + sourceDir + entry + "\"";
        int error = 0;
        platform::ChildEnd end;
        if (!platform::runAndWait(program, args, error, &end)) {
            c.diag.console.writeText(format("error %d on %s\n", {error, c.programPath}));
            raiseStatus(c, 2);
            return;
        }
        if (end.signal != 0) {
            c.diag.console.writeContinuing(
                format("Compilation of '%s' ended by signal %d (%s)\n",
                       {sourceDir + entry, end.signal, platform::signalName(end.signal)}));
            raiseStatus(c, 2);
        } else {
            raiseStatus(c, std::min(end.exitStatus, 2));
        }
    }
}

} // namespace xq32
