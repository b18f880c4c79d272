#include "diag/diagnostics.h"

#include <cstdio>

#include "diag/format.h"
#include "driver/compiler.h"
#include "platform/platform.h"
#include "source/case.h"

namespace xq32 {

// ---- Console ---------------------------------------------------------------

void Console::raw(std::string_view text) {
    if (text.empty()) return;
    if (capture)
        capture->append(text);
    else
        platform::writeStdout(text);
    lineOpen = text.back() != '\n';
}

void Console::printBanner() {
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
    if (!capture) platform::flushStdout();
}

// ---- Reporting ---------------------------------------------------------------

int findWarning(std::string_view name) {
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

void showFile(Compiler& c, int file) {
    c.console.writeContinuing("File: ");
    c.console.writeText(fileName(c, file));
    c.console.lineOpen = true;
    c.diag.lastFileShown = file;
}

void report(Compiler& c, std::string_view message, int column, int line, int file, int number) {
    Diagnostics& d = c.diag;
    if (number < 200) {
        int row = warningRow(number);
        if (row < 0) {
            internalError(c, "Warning index out of range");
        }
        if (!d.switches[static_cast<size_t>(row)]) return;
    }
    // Command-line definitions have no file (-1): no "File:" line for them.
    if (file != d.lastFileShown && file >= 0) showFile(c, file);

    int severity = number < 100 ? 0 : number < 200 ? 1 : 2;
    if (severity == 2 && d.demoted) severity = 1;
    static constexpr const char* kLabels[] = {"Note   ", "Warning", "Error  "};
    c.console.writeContinuing(format("%s %d%03d ", {kLabels[severity], severity, number}));
    if (severity > d.exitStatus) d.exitStatus = severity;

    std::string position = format(" (%ld,%ld)", {line, column});
    position.resize(12, ' ');
    c.console.writeText(position);
    c.console.writeText(message);
    c.console.endLine();

    int effective = number;
    if (d.reported >= 256) {
        c.console.writeLine("Too many warnings/errors");
        effective = 324;
        // The run ends unfinished, whatever the diagnostics were: that is a
        // failure, and an older macro file must not look like its result.
        if (!d.demoted) d.exitStatus = 2;
    }
    if (effective >= 300 && !d.demoted && !c.shutdownStarted) {
        throw FatalError{};
    }
    if (number >= 200) ++d.errors;
    ++d.reported;
}

void reportHere(Compiler& c, std::string_view message, int number) {
    const Token& t = c.lex.token;
    report(c, message, t.column, t.line, t.file, number);
}

void reportPlain(Compiler& c, std::string_view message, int number) {
    report(c, message, 0, 0, c.diag.lastFileShown, number);
}

void fatalHere(Compiler& c, std::string_view message, int number) {
    reportHere(c, message, number);
    throw FatalError{};
}

void fatalAt(Compiler& c, std::string_view message, int column, int line, int file, int number) {
    report(c, message, column, line, file, number);
    throw FatalError{};
}

void internalError(Compiler& c, std::string_view message) {
    fatalHere(c, message, 347);
}

void syntaxError(Compiler& c) {
    const Token& t = c.lex.token;
    if (t.kind == TK_INVALID) {
        unsigned char ch = t.text.empty() ? 0 : static_cast<unsigned char>(t.text[0]);
        fatalHere(c, format("Invalid character '%s' (0x%x)", {t.text, int32_t{ch}}), 346);
    }
    if (t.kind == TK_EOF) fatalHere(c, "Unexpected end-of-file", 326);
    fatalHere(c, "syntax error", 333);
}

void unexpectedEndIn(Compiler& c, std::string_view construct, int line, int column) {
    const FileSlot& f = *c.files.current;
    fatalAt(c, format("Unexpected end of file in %s started at (%d,%d)", {construct, line, column}),
            f.column, f.line, f.fileNumber, 326);
}

} // namespace xq32
