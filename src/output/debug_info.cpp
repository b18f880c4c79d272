#include "output/debug_info.h"

#include <algorithm>

#include "diag/format.h"
#include "expr/compiler.h"
#include "output/byte_writer.h"
#include "output/macro_file.h"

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

void appendDebugInfo(const Compiler& c, ByteWriter& out) {
    const DebugFiles& files = c.files.debug;
    const DebugVariables& variables = c.syms.debug;
    const std::vector<DebugLineRecord>& lines = c.code.debugLines.records;

    out.putBytes(kMacroSignature);
    out.put16(kFormatVersion);
    out.put8(FT_DEBUG);
    out.putZeros(kMacroHeaderSize - 10);

    // The variable records that count: those before the closing record.
    size_t variableCount = variables.records.size();
    for (size_t i = 0; i < variables.records.size(); ++i) {
        if (variables.records[i].owner == -1) {
            variableCount = i;
            break;
        }
    }

    // The debugger index is advanced after every procedure, so the highest
    // procedure number is one below it.
    int highest = std::max(c.syms.debugIndex - 1, 0);
    putRecord(out, format("%4x%4x%4x%4x%4x", {highest, variables.localCount, variables.globalCount,
                                              static_cast<int>(lines.size()),
                                              static_cast<int>(files.records.size())}));

    for (size_t i = 0; i < files.records.size(); ++i) {
        const DebugFileRecord& f = files.records[i];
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
               variables.records[running + count].owner == s->debugIndex)
            ++count;
        putRecord(out, format("%2x%4x%4x%4x%4x%4x%4x%4x%fs",
                              {debugFileNumber(files, s->fileNumber), s->debugIndex, s->value,
                               s->codeEnd, static_cast<int>(count), static_cast<int>(running),
                               s->type, s->cls, s->name}));
        running += count;
    }

    for (size_t i = 0; i < variableCount; ++i) {
        const DebugVariableRecord& v = variables.records[i];
        putRecord(out, format("%2x%8x%4x%4x%fs",
                              {debugFileNumber(files, v.file), v.address, v.type, v.size, v.name}));
    }

    for (const DebugLineRecord& l : lines)
        putRecord(out, format("%2x%4x%4x", {l.file, l.offset, l.line}));
}

} // namespace xq32
