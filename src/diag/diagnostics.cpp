/*
 * Every console write passes through writeText, which prints the banner before the first output,
 * and through raw, which tracks whether the last text left a line open so that writeContinuing can
 * end it first. reportSpan drops switched-off warnings and prints a "File:" line when the file
 * changes. It then prints the labelled, padded console line, keeps the diagnostic as data when
 * records are kept, and throws FatalError for numbers of 300 and up unless the run is demoted or
 * shutting down. After 256 reports the next one is turned into fatal 324.
 */
#include "diag/diagnostics.h"

#include <cstdio>

#include "diag/format.h"
#include "platform/case.h"
#include "platform/platform.h"

namespace xq32 {

// ---- Console ---------------------------------------------------------------

void Console::raw(std::string_view text) {
    // Empty text changes nothing, and returning here also keeps text.back() from being called on
    // an empty view.
    if (text.empty()) return;
    if (capture)
        capture->append(text);
    else
        platform::writeStdout(text);
    lineOpen = text.back() != '\n';
}

void Console::printBanner() {
    // Set before the quiet check, so a quiet run does not come back here on every write.
    bannerPrinted = true;
    if (quiet) return;
    raw("PMX Compiler V4.50.rc26 - 2024 Jun 29 (12401)\n"
        "Macro compiler for the ORN editor\n"
        "\n");
}

void Console::writeText(std::string_view text) {
    if (!bannerPrinted) printBanner();
    raw(text);
}

void Console::endLine() {
    writeText("\n");
    lineOpen = false;
}

void Console::writeLine(std::string_view text) {
    writeText(text);
    endLine();
}

void Console::writeContinuing(std::string_view text) {
    if (lineOpen) endLine();
    writeText(text);
}

void Console::writeLineContinuing(std::string_view text) {
    writeContinuing(text);
    endLine();
}

void Console::progressDot() {
    writeText(".");
    lineOpen = true;
}

void Console::flush() {
    // Captured output is already in memory and has nothing to flush.
    if (!capture) platform::flushStdout();
}

// ---- Reporting ---------------------------------------------------------------

int findWarning(std::string_view name) {
    // The index returned is a row of kWarningTable, which is also the index into
    // Diagnostics::switches.
    for (int i = 0; i < kWarningCount; ++i)
        if (sameWord(kWarningTable[i].name, name)) return i;
    return -1;
}

namespace {

int warningRow(int number) {
    for (int i = 0; i < kWarningCount; ++i)
        if (kWarningTable[i].number == number) return i;
    return -1;
}

} // namespace

std::string_view Diagnostics::fileName(int number) const {
    // A null name list or an unknown number yields an empty view rather than failing.
    if (fileNames == nullptr || number < 0 || static_cast<size_t>(number) >= fileNames->size())
        return {};
    return (*fileNames)[static_cast<size_t>(number)];
}

void showFile(Diagnostics& d, int file) {
    d.console.writeContinuing("File: ");
    d.console.writeText(d.fileName(file));
    // Set explicitly because an empty file name writes nothing, and raw then would not mark the
    // line open.
    d.console.lineOpen = true;
    d.lastFileShown = file;
}

namespace {

void reportSpan(Diagnostics& d, std::string_view message, const SourceSpan& at, int number);

} // namespace

void report(Diagnostics& d, std::string_view message, int column, int line, int file, int number) {
    SourceSpan at;
    at.file = file;
    at.line = line;
    at.column = column;
    reportSpan(d, message, at, number);
}

namespace {

void reportSpan(Diagnostics& d, std::string_view message, const SourceSpan& at, int number) {
    const int column = at.column, line = at.line, file = at.file;
    // Numbers below 200 must be rows of the warning table; any other is an internal error, fatal
    // 347.
    if (number < 200) {
        int row = warningRow(number);
        if (row < 0) {
            internalError(d, "Warning index out of range");
        }
        if (!d.switches[static_cast<size_t>(row)]) {
            // A suppressed warning discards the notes meant for it, and clearing lastShown stops
            // addNote from attaching later notes to an earlier diagnostic.
            d.pendingNotes.clear();
            d.lastShown = false;
            return;
        }
    }
    // Command-line definitions have no file (-1): no "File:" line for them.
    if (file != d.lastFileShown && file >= 0) showFile(d, file);

    // Numbers 0–99 are notes, 100–199 warnings and 200 and up errors; a demoted error is shown as
    // a warning. For example, 105 prints "Warning 1105 " and 5 prints "Note    0005 ".
    int severity = number < 100 ? 0 : number < 200 ? 1 : 2;
    if (severity == 2 && d.demoted) severity = 1;
    static constexpr const char* kLabels[] = {"Note   ", "Warning", "Error  "};
    d.console.writeContinuing(format("%s %d%03d ", {kLabels[severity], severity, number}));
    if (severity > d.exitStatus) d.exitStatus = severity;

    std::string position = format(" (%ld,%ld)", {line, column});
    // Padded or cut to exactly 12 characters so the messages line up; " (12,5)" is 7 characters
    // and gains 5 spaces.
    position.resize(12, ' ');
    d.console.writeText(position);
    d.console.writeText(message);
    d.console.endLine();
    if (d.records != nullptr)
        d.records->push_back(DiagnosticRecord{number, severity, std::string(message), at,
                                              std::move(d.pendingNotes)});
    d.pendingNotes.clear();
    d.lastShown = true;

    int effective = number;
    // reported counts only earlier diagnostics, so this check first fires on the 257th one.
    if (d.reported >= 256) {
        d.console.writeLine("Too many warnings/errors");
        if (d.records != nullptr)
            d.records->push_back(DiagnosticRecord{324, 2, "Too many warnings/errors", {}, {}});
        effective = 324;
        // The run ends unfinished, whatever the diagnostics were: that is a
        // failure, and an older macro file must not look like its result.
        if (!d.demoted) d.exitStatus = 2;
    }
    // Throwing here comes before the counters below, so a fatal report is counted in neither
    // errors nor reported.
    if (effective >= 300 && !d.demoted && !d.shuttingDown) {
        throw FatalError{};
    }
    if (number >= 200) ++d.errors;
    ++d.reported;
}

} // namespace

void reportAt(Diagnostics& d, const SourcePosition& at, std::string_view message, int number) {
    report(d, message, at.column, at.line, at.file, number);
}

void reportAt(Diagnostics& d, const SourceSpan& at, std::string_view message, int number) {
    reportSpan(d, message, at, number);
}

void reportHere(Diagnostics& d, std::string_view message, int number) {
    reportSpan(d, message, d.span(), number);
}

void addNote(Diagnostics& d, std::string_view text, const SourcePosition& at) {
    if (d.records == nullptr || d.records->empty() || !d.lastShown) return;
    d.records->back().notes.push_back(DiagnosticNote{std::string(text), at});
}

void noteForNext(Diagnostics& d, std::string_view text, const SourcePosition& at) {
    if (d.records == nullptr) return;
    d.pendingNotes.push_back(DiagnosticNote{std::string(text), at});
}

void reportPlain(Diagnostics& d, std::string_view message, int number) {
    report(d, message, 0, 0, d.lastFileShown, number);
}

void fatalHere(Diagnostics& d, std::string_view message, int number) {
    reportHere(d, message, number);
    // Throws even when reportSpan returned, as it does for numbers below 300, for a demoted run or
    // during shutdown.
    throw FatalError{};
}

void fatalAt(Diagnostics& d, std::string_view message, int column, int line, int file, int number) {
    report(d, message, column, line, file, number);
    throw FatalError{};
}

void fatalAt(Diagnostics& d, const SourcePosition& at, std::string_view message, int number) {
    reportAt(d, at, message, number);
    throw FatalError{};
}

void internalError(Diagnostics& d, std::string_view message) {
    fatalHere(d, message, 347);
}

void endRun(Diagnostics&) {
    throw FatalError{};
}

} // namespace xq32
