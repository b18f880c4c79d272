#include "driver/driver.h"

#include <cctype>
#include <new>

#include "diag/format.h"
#include "driver/batch.h"
#include "driver/session.h"
#include "expr/compiler.h"
#include "platform/platform.h"
#include "source/names.h"
#include "source/number.h"

namespace xq32 {

namespace {

constexpr const char* kSyntaxText =
    "\n"
    "Syntax:  XQ32 [options] <source> [<macro>]\n"
    "\n"
    "source      - Macro source or interface filename.\n"
    "              If standalone macro, default extension is '.s'\n"
    "              If burning in a new configuration, default extension is '.ui'\n"
    "macro       - Optional macro filename. Default is <source> with .mac extension\n"
    "\n"
    "                               Options\n"
    "\n"
    "-b[Editor]  - Burn-in new interface into the editor\n"
    "              [Editor] is optional filename of ORN executable\n"
    "              Default is 'orne32.exe'\n"
    "-s[Path]    - Same as -b, except the interface is written to disk\n"
    "              [Path] is optional path of where to write the interface\n"
    "-m[Mapfile] - Generate map file\n"
    "              [Mapfile] is optional name of map file\n"
    "              Default is <source> with '.map' extension\n"
    "-dSym[=Val] - Define symbol Sym and optionally define to constant value Val\n"
    "-v          - Generate macro debugger information\n"
    "-!          - No prompting\n"
    "-? or /?    - Show Syntax\n";

constexpr const char* kDefaultEditor = "orne32.exe";

void printSyntax(Compiler& c) {
    c.diag.console.writeText(kSyntaxText);
}

void raise(Compiler& c, int status) {
    if (c.diag.exitStatus < status) c.diag.exitStatus = status;
}

void removeQuotes(std::string& s) {
    std::erase(s, '"');
}

// -dName[=Value]: a global integer constant, also passed on to batch children.
void defineOption(Compiler& c, std::string_view text) {
    c.forwardedDefinitions.emplace_back(text);
    size_t eq = text.find('=');
    std::string_view name = text.substr(0, eq);
    if (name.size() > 65) name = name.substr(0, 65);
    int32_t value = 1;
    if (eq != std::string_view::npos) {
        std::string_view rest = text.substr(eq + 1);
        int used = 0;
        value = convertNumber(rest, 0, 0, &used);
        if (used != static_cast<int>(rest.size())) reportPlain(c.diag, "invalid number", 205);
    }
    if (!name.empty()) defineCommandLineSymbol(c.syms, name, value);
}

// Options begin with "-" or "/". Since "/" also begins an absolute path here,
// an argument with a second "/", or one that names an existing file or
// directory, is a name and not an option.
bool isOption(const std::string& a) {
    if (a.empty()) return false;
    if (a[0] == '-') return true;
    if (a[0] != '/') return false;
    if (a.find('/', 1) != std::string::npos) return false;
    return !platform::isDirectory(a) && !platform::isOrdinaryFile(a);
}

} // namespace

Outcome parseCommandLine(Compiler& c, const std::vector<std::string>& args) {
    if (args.empty()) return Outcome::Prompt;
    size_t i = 0;
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!isOption(a)) break;
        char letter =
            a.size() > 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(a[1]))) : 0;
        std::string_view value = a.size() > 2 ? std::string_view(a).substr(2) : std::string_view{};
        switch (letter) {
        case 'b':
            c.opt.burnIn = true;
            if (!value.empty()) c.editorName = value;
            break;
        case 's':
            c.opt.writeToDisk = true;
            c.opt.burnIn = true;
            if (!value.empty()) c.editorName = value;
            break;
        case 'm':
            c.opt.mapFile = true;
            if (!value.empty()) c.mapName = value;
            break;
        case 'd': defineOption(c, value); break;
        case 'v': c.opt.debugInfo = true; break;
        case '!': c.opt.noPrompt = true; break;
        case 'q':
            c.opt.quiet = true;
            c.diag.console.quiet = true;
            break;
        case 'i': c.opt.keepSystemMode = true; break;
        case 'a': c.opt.cOutput = true; break;
        case 'c': c.opt.systemConfig = true; break;
        case '~': c.opt.altConfig = true; break;
        case 'x': c.opt.x = true; break;
        case '?': c.opt.showSyntax = true; return Outcome::Syntax;
        default:
            reportPlain(c.diag, format("Invalid option '%s'\n", {a}), 201);
            return Outcome::Syntax;
        }
    }
    size_t positional = 0;
    // A source name written in double quotes is a file name as it stands,
    // never a wild card or list: this is how batch runs pass each file to
    // their children, so that a file named "a*.s" cannot start another batch.
    bool literalSource = false;
    for (; i < args.size(); ++i, ++positional) {
        if (positional == 0) {
            c.sourceName = args[i];
            literalSource = c.sourceName.starts_with('"');
        } else if (positional == 1) {
            c.macroName = args[i];
        } else {
            c.diag.console.writeLine("Too many parameters");
            return Outcome::Syntax;
        }
    }
    for (std::string* s : {&c.sourceName, &c.macroName, &c.mapName, &c.editorName}) {
        removeQuotes(*s);
        requireNameFits(c.diag, *s);
    }
    if (c.sourceName.empty()) {
        c.diag.console.writeLine("No source file specified");
        return Outcome::Syntax;
    }
    if (!literalSource &&
        (c.sourceName[0] == '@' || c.sourceName.find_first_of("*?") != std::string::npos))
        return Outcome::Batch;
    return Outcome::Compile;
}

namespace {

// The longest line read at a prompt; anything longer is refused unread.
constexpr size_t kMaxAnswer = 1024;

enum class Answer { Choice, Name };

// Reads an answer at a prompt; false at end of input or for an empty answer.
// A choice keeps its first `limit` characters; a name longer than `limit` is
// refused, as is any line longer than kMaxAnswer.
bool ask(Compiler& c, std::string_view prompt, std::string& answer, size_t limit, Answer kind) {
    c.diag.console.writeText(prompt);
    c.diag.console.flush();
    std::string line;
    platform::LineRead read = c.diag.console.capture ? platform::LineRead::End
                                                     : platform::readStdinLine(line, kMaxAnswer);
    c.diag.console.lineOpen = false;
    if (read == platform::LineRead::End) return false;
    if (read == platform::LineRead::TooLong) reportPlain(c.diag, "Answer too long", 337);
    if (kind == Answer::Name) {
        if (line.size() > limit)
            reportPlain(c.diag, format("File name too long: '%s'", {line}), 337);
        // A name ends at its first NUL byte on its way to the system.
        if (line.find('\0') != std::string::npos)
            reportPlain(c.diag, format("Invalid character '%s' (0x%x)", {"", 0}), 346);
    } else if (line.size() > limit) {
        line.resize(limit);
    }
    answer = line;
    return !answer.empty();
}

void completeEditorName(Compiler& c) {
    deriveName(c.editorName, kDefaultEditor, ".exe", true);
}

// Asks what to do when started without arguments. Returns false when the
// run ends here (status 0).
bool prompt(Compiler& c) {
    for (;;) {
        c.diag.console.writeLine("B - Burnin/Configure editor");
        c.diag.console.writeLine("C - Compile stand-alone Macro");
        c.diag.console.writeLine("? - Show command-line parameters");
        c.diag.console.writeLine("");
        std::string answer;
        if (c.opt.noPrompt) {
            answer = "?";
        } else if (!ask(c, "Choice: ", answer, 9, Answer::Choice)) {
            return false;
        }
        c.diag.console.writeLine("");
        char choice = static_cast<char>(std::tolower(static_cast<unsigned char>(answer[0])));
        if (choice == '?') {
            printSyntax(c);
            return false;
        }
        if (choice == 'b') {
            c.opt.burnIn = true;
            if (!ask(c, "Filename of interface file: ", c.sourceName, 253, Answer::Name))
                return false;
            completeEditorName(c);
            std::string editor;
            if (ask(c, "Filename of The Corvane Editor:  [" + c.editorName + "] ", editor, kMaxName,
                    Answer::Name))
                c.editorName = editor;
            completeEditorName(c);
            return true;
        }
        if (choice == 'c') {
            return ask(c, "Name of source file to compile: ", c.sourceName, 253, Answer::Name);
        }
    }
}

// Memory ran out: the fatal "Out of Memory". The memory held by whatever
// was being built has been released by the time this runs, so reporting
// normally succeeds; if it does not, the status still tells.
void outOfMemory(Compiler& c) {
    try {
        reportPlain(c.diag, "Out of Memory", 304);
    } catch (const FatalError&) {
    } catch (const std::bad_alloc&) {}
    raise(c, 2);
}

} // namespace

void shutdown(Compiler& c) {
    if (c.diag.shuttingDown) return;
    c.diag.shuttingDown = true;
    for (int slot = kFileSlots - 1; slot >= 0; --slot) {
        if (c.files.slots[static_cast<size_t>(slot)].open) closeFile(c.files, slot);
    }
    // The stale macro file: only a regular file of the macro name that is no
    // input of this run (xq32 bad.mac must not delete its own source).
    if (!c.macroFileOpened && c.sourceOpened && !c.opt.burnIn && c.diag.exitStatus >= 2 &&
        !c.macroName.empty() && nameFits(c.macroName) && platform::isRegularFile(c.macroName) &&
        !isInputOfRun(c.files, c.macroName)) {
        bool absent = false;
        if (!platform::deleteFile(c.macroName, &absent) && !absent)
            reportPlain(c.diag, format("Error erasing file '%s'", {c.macroName}), 312);
    }
    if (c.diag.console.lineOpen) c.diag.console.endLine();
    c.diag.console.flush();
}

int runCompiler(Compiler& c, const std::string& programPath, const std::vector<std::string>& args) {
    c.programPath = programPath;
    try {
        initialiseSession(c);
        if (!c.diag.console.capture && !platform::stdoutIsConsole()) c.opt.noPrompt = true;
        switch (parseCommandLine(c, args)) {
        case Outcome::Syntax:
            printSyntax(c);
            raise(c, 2);
            break;
        case Outcome::Prompt:
            if (prompt(c)) compileSession(c);
            break;
        case Outcome::Batch: runBatch(c); break;
        case Outcome::Compile: compileSession(c); break;
        }
    } catch (const FatalError&) {
        // The report has already set the exit status.
    } catch (const std::bad_alloc&) {
        outOfMemory(c);
    }
    try {
        shutdown(c);
    } catch (const std::bad_alloc&) {
        // Shutdown had started: whatever it had left undone stays undone.
        raise(c, 2);
    }
    // Console text that could not be written (its reader went away, its disk
    // filled) is a failure too.
    if (!c.diag.console.capture && !platform::flushStdout()) {
        platform::writeStderr("Error writing standard output\n");
        raise(c, 2);
    }
    return c.diag.exitStatus;
}

} // namespace xq32
