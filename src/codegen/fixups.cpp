// Jump and address fixups: recording, placing, resolving, shortening and
// compacting.
#include "codegen/fixups.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "codegen/code_buffer.h"
#include "diag/diagnostics.h"
#include "diag/format.h"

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

void reportUndefined(CodeBuffer& b, const Fixup& f) {
    reportPlain(b.diag,
                format("Undefined Fixup  Origin: %d   Destination: %d", {f.origin, f.destination}),
                225);
}

// No jump may span more than 32767 bytes.
void checkRanges(CodeBuffer& b, const FixupTable& table) {
    for (const Fixup& f : table.records) {
        if (!f.active || f.origin == -1 || !isJumpKind(f.kind)) continue;
        if (std::abs(f.destination - f.origin) > 32767)
            fatalAt(b.diag, kRangeMessage, f.column, f.line, f.file, 347);
    }
}

// Records must come in code order and have a known destination; an operand
// outside [low, high) cannot be patched and counts as out of order too.
// Returns false when a record was reported.
bool checkConsistency(CodeBuffer& b, const FixupTable& table, int low, int high) {
    bool ok = true;
    int previous = 0;
    for (const Fixup& f : table.records) {
        if (f.active && f.origin != -1 &&
            (f.origin < previous || f.destination < 0 || f.origin < low || f.origin > high - 2)) {
            reportUndefined(b, f);
            ok = false;
        }
        previous = f.origin;
    }
    return ok;
}

void copyDown(CodeBuffer& b, int dst, int src, int n) {
    if (n > 0)
        std::memmove(&b.bytes[static_cast<size_t>(dst)], &b.bytes[static_cast<size_t>(src)],
                     static_cast<size_t>(n));
}

// The jumps of a block that can be shortened, when their operands come in
// strictly ascending code order (they always do, as jumps are recorded
// while the code is emitted); nothing otherwise.
bool jumpsAscending(const std::vector<Fixup>& records) {
    int previous = -1;
    for (const Fixup& f : records) {
        if (!f.active || f.origin == -1 || !isJumpKind(f.kind)) continue;
        if (f.origin <= previous) return false;
        previous = f.origin;
    }
    return true;
}

// Shortening a jump moves every position behind its operand one byte down.
// With the operands in ascending order, a position P of the code as emitted
// ends up at P minus the number of shortened operands before it (operands
// lie at least three bytes apart, so no position between two of them can
// change sides).
int afterShortening(int position, const std::vector<int>& shortened) {
    // Most of the image lies before the block.
    if (shortened.empty() || position <= shortened.front()) return position;
    auto below = std::lower_bound(shortened.begin(), shortened.end(), position);
    return position - static_cast<int>(below - shortened.begin());
}

// Every jump whose distance fits a signed byte is made short, in code order,
// each decided on the positions that the shortenings before it left; the
// positions of the block's jumps, of the address fixups and of the debugger
// line records then move to their compacted places. Returns false when the
// jumps are not in ascending order (nothing changed then).
bool shortenInOrder(CodeBuffer& b) {
    std::vector<Fixup>& records = b.jumps.records;
    if (!jumpsAscending(records)) return false;
    std::vector<int> shortened; // operands as emitted, ascending
    for (Fixup& f : records) {
        if (!f.active || f.origin == -1 || !isJumpKind(f.kind)) continue;
        int distance =
            afterShortening(f.destination, shortened) - afterShortening(f.origin, shortened);
        if (distance < -128 || distance > 127) continue;
        shortened.push_back(f.origin);
        f.kind = shortForm(f.kind);
    }
    if (shortened.empty()) return true;
    for (FixupTable* table : {&b.jumps, &b.addresses}) {
        for (Fixup& g : table->records) {
            if (!g.active) continue;
            g.origin = afterShortening(g.origin, shortened);
            g.destination = afterShortening(g.destination, shortened);
        }
    }
    b.debugLines.remapBehind(shortened.front(),
                             [&](int offset) { return afterShortening(offset, shortened); });
    return true;
}

} // namespace

int addFixup(CodeBuffer& b, FixupTable& table, int target, int origin, int kind) {
    int destination = target == -1 ? newIdentifier(table) : target;
    const SourcePosition t = b.diag.position();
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

bool isTargeted(const CodeBuffer& b, int position) {
    for (const Fixup& f : b.jumps.records)
        if (f.active && f.destination == position) return true;
    return false;
}

void shiftFixups(CodeBuffer& b, FixupTable& table, int delta, int position) {
    for (Fixup& f : table.records) {
        if (!f.active) continue;
        if (f.origin > position) f.origin += delta;
        if (f.destination > position) f.destination += delta;
    }
    if (&table == &b.jumps) b.debugLines.shift(delta, position);
}

void cancelFixups(FixupTable& table, int from, int to) {
    for (Fixup& f : table.records)
        if (f.active && f.origin > from && f.origin < to) f.active = 0;
}

void removeLastFixup(CodeBuffer& b) {
    FixupTable& table = jumpTableForEmit(b);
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
FixupTable& jumpTableForEmit(CodeBuffer& b) {
    return b.block.kind == BlockKind::None ? b.addresses : b.jumps;
}

// Resolves the jumps of the current block: range and consistency checks,
// then every jump whose distance fits a signed byte is made short (moving
// all later positions one byte down), then the code is patched and
// compacted in one pass of overlapping copies.
void resolveJumps(CodeBuffer& b) {
    const int start = b.block.start;
    if (b.diag.errors > 0) {
        b.block.size = b.length - start;
        return;
    }
    std::vector<Fixup>& records = b.jumps.records;

    checkRanges(b, b.jumps);
    if (!checkConsistency(b, b.jumps, start, b.length)) {
        b.block.size = b.length - start;
        return;
    }

    // Shortening: positions from here on are the final, compacted ones.
    if (!shortenInOrder(b)) {
        // Jumps out of code order: one shortening after another, each moving
        // every position behind it.
        for (size_t i = 0; i < records.size(); ++i) {
            Fixup& f = records[i];
            if (!f.active || f.origin == -1 || !isJumpKind(f.kind)) continue;
            int distance = f.destination - f.origin;
            if (distance < -128 || distance > 127) continue;
            int origin = f.origin;
            shiftFixups(b, b.jumps, -1, origin);
            shiftFixups(b, b.addresses, -1, origin);
            f.kind = shortForm(f.kind);
        }
    }

    // Patching and compaction.
    ++b.rewrites;
    int size = b.length - start;
    int dst = start;
    int src = start;
    int removed = 0;
    for (const Fixup& f : records) {
        if (!f.active || f.origin == -1) continue;
        if (isShort(f.kind)) {
            int n = f.origin - dst + 1;
            if (n < 1) internalError(b.diag, "Fixups out of order");
            --size;
            copyDown(b, dst, src, n);
            src += n + 1;
            dst += n;
            ++removed;
            uint8_t& op = b.bytes[static_cast<size_t>(f.origin) - 1];
            op = static_cast<uint8_t>(shortForm(op));
            b.bytes[static_cast<size_t>(f.origin)] =
                static_cast<uint8_t>((f.destination - f.origin) & 0xFF);
        } else {
            if (f.origin + removed < src) internalError(b.diag, "Fixups out of order");
            patchWord(b, f.origin + removed, f.destination - f.origin);
        }
    }
    copyDown(b, dst, src, start + size - dst);
    b.length = start + size;
    b.block.size = size;
    if (removed > 0) b.lastOp = -1; // the instruction it marked has moved
}

// Patches the 16-bit absolute positions of the address table into the whole
// image, once the whole source has been compiled.
void resolveAddresses(CodeBuffer& b) {
    if (b.diag.errors > 0) return;
    checkRanges(b, b.addresses);
    checkConsistency(b, b.addresses, 0, std::numeric_limits<int>::max());
    for (const Fixup& f : b.addresses.records) {
        if (!f.active || f.origin == -1) continue;
        if (f.origin < 0 || f.origin + 2 > b.length) {
            reportUndefined(b, f);
            continue;
        }
        patchWord(b, f.origin, f.destination);
    }
}

} // namespace xq32
