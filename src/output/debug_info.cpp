#include "output/debug_info.h"

#include <algorithm>

#include "diag/format.h"
#include "driver/compiler.h"
#include "driver/names.h"
#include "output/byte_writer.h"
#include "output/macro_file.h"
#include "platform/platform.h"

namespace xq32 {

namespace {

// One record: a length byte and the text, cut to what the byte can count.
void putRecord(ByteWriter& out, std::string text) {
    if (text.size() > kDebugRecordLimit) text.resize(kDebugRecordLimit);
    out.put8(static_cast<uint32_t>(text.size()));
    out.putBytes(text);
}

// Procedures that get a record: they have code and are not binary or dll routines.
bool listedProcedure(const Symbol& s) {
    return s.cls == SC_PROC && (s.flags & SF_INIT) != 0 && (s.flags & SF_ROUTINE) == 0;
}

} // namespace

// ---- Keeping the records -------------------------------------------------------------

void debugSourceOpened(Compiler& c, std::string_view path) {
    if (!c.opt.debugInfo) return;
    DebugInfo& d = c.output.debug;
    // The full name as the file-name rule gives it; a name without extension
    // gets ".s", and a file that does not exist under that name has date and
    // time 0.
    std::string full(path);
    deriveName(full, path, ".s", false);
    platform::DosDateTime stamp = platform::fileDateTime(full);
    // The file table gives this source the next file number after this call.
    d.files.push_back(DebugFileRecord{full, stamp.date, stamp.time, c.files.fileCounter});
    d.currentFile = static_cast<int>(d.files.size());
    d.openFiles.push_back(d.currentFile);
}

void debugSourceClosed(Compiler& c) {
    if (!c.opt.debugInfo) return;
    DebugInfo& d = c.output.debug;
    if (!d.openFiles.empty()) d.openFiles.pop_back();
    d.currentFile = d.openFiles.empty() ? 1 : d.openFiles.back();
}

int currentDebugFile(const Compiler& c) {
    return c.output.debug.currentFile;
}

int debugFileNumber(const DebugInfo& d, int sourceFile) {
    for (size_t i = 0; i < d.files.size(); ++i)
        if (d.files[i].sourceFile == sourceFile) return static_cast<int>(i + 1);
    return 0;
}

void countDebugVariable(Compiler& c, bool global) {
    if (!c.opt.debugInfo) return;
    if (global)
        ++c.output.debug.globalCount;
    else
        ++c.output.debug.localCount;
}

void countDebugParameters(Compiler& c, int count) {
    if (c.opt.debugInfo) c.output.debug.localCount += count;
}

void addLineRecord(Compiler& c) {
    if (!c.opt.debugInfo) return;
    c.output.debug.lines.push_back(
        DebugLineRecord{c.output.debug.currentFile, c.code.length, c.lex.token.line});
}

void shiftDebugLines(Compiler& c, int delta, int position) {
    for (DebugLineRecord& r : c.output.debug.lines)
        if (r.offset > position) r.offset += delta;
}

void recordDebugVariable(Compiler& c, const Symbol& variable, int owner) {
    if (!c.opt.debugInfo || c.syms.forwardDeclaration || c.syms.routineDeclaration) return;
    std::string name = qualifiedName(variable);
    if (name.size() > kDebugNameLimit) name.resize(kDebugNameLimit);
    c.output.debug.variables.push_back(DebugVariableRecord{
        variable.fileNumber, variable.value, variable.type, variable.size, std::move(name), owner});
}

void endDebugVariables(Compiler& c) {
    if (!c.opt.debugInfo) return;
    c.output.debug.variables.push_back(DebugVariableRecord{0, 0, 0, 0, {}, -1});
}

// ---- Writing the block -----------------------------------------------------------------

void appendDebugInfo(const Compiler& c, ByteWriter& out) {
    const DebugInfo& d = c.output.debug;

    out.putBytes(kMacroSignature);
    out.put16(kFormatVersion);
    out.put8(FT_DEBUG);
    out.putZeros(kMacroHeaderSize - 10);

    // The variable records that count: those before the closing record.
    size_t variableCount = d.variables.size();
    for (size_t i = 0; i < d.variables.size(); ++i) {
        if (d.variables[i].owner == -1) {
            variableCount = i;
            break;
        }
    }

    // The debugger index is advanced after every procedure, so the highest
    // procedure number is one below it.
    int highest = std::max(c.syms.debugIndex - 1, 0);
    putRecord(out, format("%4x%4x%4x%4x%4x",
                          {highest, d.localCount, d.globalCount, static_cast<int>(d.lines.size()),
                           static_cast<int>(d.files.size())}));

    for (size_t i = 0; i < d.files.size(); ++i) {
        const DebugFileRecord& f = d.files[i];
        putRecord(out, format("%4x%4lx%4lx%fs", {static_cast<int>(i + 1), uint32_t{f.date},
                                                 uint32_t{f.time}, f.path}));
    }

    // Procedures by number; several symbols with one number keep their order
    // of declaration. Each takes the run of local records owned by its number.
    std::vector<const Symbol*> procedures;
    for (const Symbol* s = c.syms.global.first; s; s = s->next)
        if (listedProcedure(*s) && s->debugIndex >= 1 && s->debugIndex <= highest)
            procedures.push_back(s);
    std::stable_sort(procedures.begin(), procedures.end(), [](const Symbol* a, const Symbol* b) {
        return a->debugIndex < b->debugIndex;
    });
    size_t running = 0;
    for (const Symbol* s : procedures) {
        size_t count = 0;
        while (running + count < variableCount &&
               d.variables[running + count].owner == s->debugIndex)
            ++count;
        putRecord(out, format("%2x%4x%4x%4x%4x%4x%4x%4x%fs",
                              {debugFileNumber(d, s->fileNumber), s->debugIndex, s->value,
                               s->codeEnd, static_cast<int>(count), static_cast<int>(running),
                               s->type, s->cls, s->name}));
        running += count;
    }

    for (size_t i = 0; i < variableCount; ++i) {
        const DebugVariableRecord& v = d.variables[i];
        putRecord(out, format("%2x%8x%4x%4x%fs",
                              {debugFileNumber(d, v.file), v.address, v.type, v.size, v.name}));
    }

    for (const DebugLineRecord& l : d.lines)
        putRecord(out, format("%2x%4x%4x", {l.file, l.offset, l.line}));
}

void writeDebugInfo(Compiler& c, int slot) {
    ByteWriter block;
    appendDebugInfo(c, block);
    writeFile(c, slot, block.bytes().data(), static_cast<long>(block.size()));
}

} // namespace xq32
