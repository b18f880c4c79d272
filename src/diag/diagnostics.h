// Numbered diagnostics, their console layout, and the console primitives.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xq32 {

// Thrown by a fatal diagnostic (number 300 and up) and caught only by the
// driver, which then runs the shutdown. Nothing else throws it.
struct FatalError {};

// A place in the sources: the source file number (the main source is 0,
// command-line definitions -1) and the line and column.
struct SourcePosition {
    int file = 0;
    int line = 0;
    int column = 0;
};

// A position with the column just after the last character of what stands
// there (a token), on the same line; 0 when the extent is not known.
struct SourceSpan : SourcePosition {
    int endColumn = 0;
};

// One diagnostic as data, for programs that show diagnostics themselves
// (an editor's language server, other output formats): what the console
// line says, the extent of the token it was reported at where known, and
// notes that help the reader, each optionally at a place of its own.
struct DiagnosticNote {
    std::string text;
    SourcePosition at; // line 0: no place of its own
};

struct DiagnosticRecord {
    int number = 0;
    int severity = 0; // 0 note, 1 warning, 2 error, as the console labels it
    std::string message;
    SourceSpan at; // file -1: from the command line; line 0: no position
    std::vector<DiagnosticNote> notes;
};

// The console: everything the compiler prints goes through here, so that
// the banner comes first and an open line is ended before the next one.
class Console {
  public:
    // Output is appended to `capture` when set (tests), else written to stdout.
    std::string* capture = nullptr;
    bool quiet = false;
    bool bannerPrinted = false;
    bool lineOpen = false;

    void writeText(std::string_view text); // banner first, unless quiet
    void writeChar(char ch) { writeText(std::string_view(&ch, 1)); }
    void endLine();
    void writeLine(std::string_view text);
    void writeContinuing(std::string_view text); // ends an open line first
    void writeLineContinuing(std::string_view text);
    void progressDot();
    void flush();
    void printBanner();

  private:
    void raw(std::string_view text);
};

// Row numbers of the warning table (switch index - 1).
inline constexpr int kWarningCount = 16;
struct WarningRow {
    const char* name;
    int number;
};
inline constexpr WarningRow kWarningTable[kWarningCount] = {
    {"DeclaredButNeverUsed", 1},
    {"AssignedButNeverUsed", 2},
    {"InfiniteLoop", 3},
    {"MenuWidthTooLarge", 4},
    {"ORNKeyName", 5},
    {"CreateLoadableMacros", 6},
    {"MessageDirective", 7},
    {"UsedBeforeInitialization", 101},
    {"NotInitialized", 102},
    {"DivideByZero", 103},
    {"ReturnValueExpected", 104},
    {"StringTruncated", 105},
    {"DuplicateKeyDefined", 106},
    {"TooManyElementsInArray", 107},
    {"NotUsed", 108},
    {"WarnDirective", 109},
};
// Index of a warning name (matched without regard to case), or -1.
int findWarning(std::string_view name);

// The diagnostics part of the compile state: the console, the counters, the
// warning switches, and what a report needs to know about the sources.
struct Diagnostics {
    Console console;
    int reported = 0; // all classes
    int errors = 0;   // numbers of 200 and above, whatever the mode
    int exitStatus = 0;
    bool demoted = false;      // while writing into the editor executable
    bool shuttingDown = false; // fatal reports no longer end the run
    std::array<bool, kWarningCount> switches{true, true, true, true, true, true, true, true,
                                             true, true, true, true, true, true, true, true};
    int lastFileShown = 0;
    // The position of the current token (reports "here" use it) and the
    // source paths by file number (for the "File:" lines). Both belong to
    // the source reader, which points these at its own records.
    const SourceSpan* here = nullptr;
    const std::vector<std::string>* fileNames = nullptr;
    // When set, every diagnostic shown is also appended here as data, with
    // the notes given for it.
    std::vector<DiagnosticRecord>* records = nullptr;
    std::vector<DiagnosticNote> pendingNotes; // for the next diagnostic
    bool lastShown = false;                   // the last diagnostic reported was shown

    SourcePosition position() const { return here ? SourcePosition(*here) : SourcePosition{}; }
    SourceSpan span() const { return here ? *here : SourceSpan{}; }
    // The path of source file `number`, or "" for a number never opened.
    std::string_view fileName(int number) const;
};

// The general form: `file` is a source file number.
void report(Diagnostics& d, std::string_view message, int column, int line, int file, int number);
void reportAt(Diagnostics& d, const SourcePosition& at, std::string_view message, int number);
void reportAt(Diagnostics& d, const SourceSpan& at, std::string_view message, int number);
// At the position of the current token.
void reportHere(Diagnostics& d, std::string_view message, int number);
// Without a position (line 0, column 0, the last file shown).
void reportPlain(Diagnostics& d, std::string_view message, int number);
// Fatal forms for the parsers: they never return.
[[noreturn]] void fatalHere(Diagnostics& d, std::string_view message, int number);
[[noreturn]] void fatalAt(Diagnostics& d, std::string_view message, int column, int line, int file,
                          int number);
[[noreturn]] void fatalAt(Diagnostics& d, const SourcePosition& at, std::string_view message,
                          int number);
[[noreturn]] void internalError(Diagnostics& d, std::string_view message);
// Ends the run after the failure was reported already (by a diagnostic of
// its own number, such as an open error that the caller cannot go on from).
[[noreturn]] void endRun(Diagnostics& d);
// Notes for a reader of diagnostics as data (nothing on the console, and
// nothing at all unless diagnostics are kept as data): addNote adds one to
// the diagnostic reported last, if it was shown (a switched-off warning
// takes none); noteForNext to the next one reported, which is how a fatal
// diagnostic, whose report does not return, gets its notes.
void addNote(Diagnostics& d, std::string_view text, const SourcePosition& at = {});
void noteForNext(Diagnostics& d, std::string_view text, const SourcePosition& at = {});
// "File: " and the file's name, leaving the line open.
void showFile(Diagnostics& d, int file);

} // namespace xq32
