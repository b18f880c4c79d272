// Jump and address fixups: recording, placing, resolving, shortening and
// compacting.
#include "codegen/fixups.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "codegen/code_buffer.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "driver/compiler.h"

namespace xq32 {

namespace {

constexpr const char* kRangeMessage = "Range of loop or goto > 32k, please reduce size";

bool isJumpKind(int kind) {
    return kind >= OP_JMP && kind <= OP_JFS;
}

// JMP/JMPS -> JMPS, JT/JTS -> JTS, JF/JFS -> JFS; anything else unchanged.
int shortForm(int kind) {
    switch (kind) {
    case OP_JMP:
    case OP_JMPS: return OP_JMPS;
    case OP_JT:
    case OP_JTS: return OP_JTS;
    case OP_JF:
    case OP_JFS: return OP_JFS;
    default: return kind;
    }
}

bool isShort(int kind) {
    return kind >= OP_JMPS && kind <= OP_JFS;
}

void reportUndefined(Compiler& c, const Fixup& f) {
    reportPlain(
        c, format("Undefined Fixup  Origin: %d   Destination: %d", {f.origin, f.destination}), 225);
}

// No jump may span more than 32767 bytes.
void checkRanges(Compiler& c, const FixupTable& table) {
    for (const Fixup& f : table.records) {
        if (!f.active || f.origin == -1 || !isJumpKind(f.kind)) continue;
        if (std::abs(f.destination - f.origin) > 32767)
            fatalAt(c, kRangeMessage, f.column, f.line, f.file, 347);
    }
}

// Records must come in code order and have a known destination; an operand
// outside [low, high) cannot be patched and counts as out of order too.
// Returns false when a record was reported.
bool checkConsistency(Compiler& c, const FixupTable& table, int low, int high) {
    bool ok = true;
    int previous = 0;
    for (const Fixup& f : table.records) {
        if (f.active && f.origin != -1 &&
            (f.origin < previous || f.destination < 0 || f.origin < low || f.origin > high - 2)) {
            reportUndefined(c, f);
            ok = false;
        }
        previous = f.origin;
    }
    return ok;
}

void copyDown(Compiler& c, int dst, int src, int n) {
    if (n > 0)
        std::memmove(&c.code.bytes[static_cast<size_t>(dst)],
                     &c.code.bytes[static_cast<size_t>(src)], static_cast<size_t>(n));
}

void putWord(Compiler& c, int position, int value) {
    c.code.bytes[static_cast<size_t>(position)] = static_cast<uint8_t>(value & 0xFF);
    c.code.bytes[static_cast<size_t>(position) + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

} // namespace

int addFixup(Compiler& c, FixupTable& table, int target, int origin, int kind) {
    int destination = target == -1 ? newIdentifier(table) : target;
    const Token& t = c.lex.token;
    table.records.push_back(Fixup{1, kind, origin, destination, t.file, t.line, t.column});
    return destination;
}

int newIdentifier(FixupTable& table) {
    return --table.counter;
}

void placeTarget(FixupTable& table, int position, int identifier) {
    for (Fixup& f : table.records)
        if (f.active && f.destination == identifier) f.destination = position;
}

bool isTargeted(const Compiler& c, int position) {
    for (const Fixup& f : c.jumps.records)
        if (f.active && f.destination == position) return true;
    return false;
}

void shiftFixups(Compiler& c, FixupTable& table, int delta, int position) {
    for (Fixup& f : table.records) {
        if (!f.active) continue;
        if (f.origin > position) f.origin += delta;
        if (f.destination > position) f.destination += delta;
    }
    if (&table == &c.jumps) shiftDebugLines(c, delta, position);
}

void cancelFixups(FixupTable& table, int from, int to) {
    for (Fixup& f : table.records)
        if (f.active && f.origin > from && f.origin < to) f.active = 0;
}

void removeLastFixup(Compiler& c) {
    FixupTable& table = jumpTableForEmit(c);
    if (!table.records.empty()) table.records.pop_back();
}

void resetFixups(FixupTable& table) {
    table.records.clear();
    table.records.shrink_to_fit();
    table.counter = -3;
}

// Outside any declaration jumps occur only in constant expressions that are
// folded away again; they go to the address table so that the jump table of
// the next block stays clean.
FixupTable& jumpTableForEmit(Compiler& c) {
    return c.declarationKind == DK_NONE ? c.addresses : c.jumps;
}

// Resolves the jumps of the current block: range and consistency checks,
// then every jump whose distance fits a signed byte is made short (moving
// all later positions one byte down), then the code is patched and
// compacted in one pass of overlapping copies.
void resolveJumps(Compiler& c) {
    CodeBuffer& b = c.code;
    const int start = b.procStart;
    if (c.diag.errors > 0) {
        b.procSize = b.length - start;
        return;
    }
    std::vector<Fixup>& records = c.jumps.records;

    checkRanges(c, c.jumps);
    if (!checkConsistency(c, c.jumps, start, b.length)) {
        b.procSize = b.length - start;
        return;
    }

    // Shortening: positions from here on are the final, compacted ones.
    for (size_t i = 0; i < records.size(); ++i) {
        Fixup& f = records[i];
        if (!f.active || f.origin == -1 || !isJumpKind(f.kind)) continue;
        int distance = f.destination - f.origin;
        if (distance < -128 || distance > 127) continue;
        int origin = f.origin;
        shiftFixups(c, c.jumps, -1, origin);
        shiftFixups(c, c.addresses, -1, origin);
        f.kind = shortForm(f.kind);
    }

    // Patching and compaction.
    int size = b.length - start;
    int dst = start;
    int src = start;
    int removed = 0;
    for (const Fixup& f : records) {
        if (!f.active || f.origin == -1) continue;
        if (isShort(f.kind)) {
            int n = f.origin - dst + 1;
            if (n < 1) internalError(c, "Fixups out of order");
            --size;
            copyDown(c, dst, src, n);
            src += n + 1;
            dst += n;
            ++removed;
            uint8_t& op = b.bytes[static_cast<size_t>(f.origin) - 1];
            op = static_cast<uint8_t>(shortForm(op));
            b.bytes[static_cast<size_t>(f.origin)] =
                static_cast<uint8_t>((f.destination - f.origin) & 0xFF);
        } else {
            if (f.origin + removed < src) internalError(c, "Fixups out of order");
            putWord(c, f.origin + removed, f.destination - f.origin);
        }
    }
    copyDown(c, dst, src, start + size - dst);
    b.length = start + size;
    b.procSize = size;
    if (removed > 0) b.lastOp = -1; // the instruction it marked has moved
}

// Patches the 16-bit absolute positions of the address table into the whole
// image, once the whole source has been compiled.
void resolveAddresses(Compiler& c) {
    if (c.diag.errors > 0) return;
    checkRanges(c, c.addresses);
    checkConsistency(c, c.addresses, 0, std::numeric_limits<int>::max());
    for (const Fixup& f : c.addresses.records) {
        if (!f.active || f.origin == -1) continue;
        if (f.origin < 0 || f.origin + 2 > c.code.length) {
            reportUndefined(c, f);
            continue;
        }
        putWord(c, f.origin, f.destination);
    }
}

} // namespace xq32
