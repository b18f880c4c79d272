// Jump and address fixups: references emitted before their targets are known.
#pragma once

#include <string_view>
#include <vector>

namespace xq32 {

struct Compiler;

struct Fixup {
    int active;      // 0 once cancelled
    int kind;        // jump opcode (long or short), or 0x94 for addresses and labels
    int origin;      // position of the operand to patch, -1 for a label record
    int destination; // a position, or a forward identifier (below -3)
    int file, line, column;
};

struct FixupTable {
    std::vector<Fixup> records;
    int counter = -3; // forward identifiers are handed out from -4 down
};

// Appends a record; returns its destination (a new identifier for target -1).
int addFixup(Compiler& c, FixupTable& table, int target, int origin, int kind);
int newIdentifier(FixupTable& table);
void placeTarget(FixupTable& table, int position, int identifier);
bool isTargeted(const Compiler& c, int position);
void shiftFixups(Compiler& c, FixupTable& table, int delta, int position);
// Moves the debugger line records after `position` by `delta` together with
// the code of the current block; shiftFixups calls it for the jump table.
// Defined with the debugger information (output/debug_info.cpp).
void shiftDebugLines(Compiler& c, int delta, int position);
void cancelFixups(FixupTable& table, int from, int to);
// Drops the newest record of the table emitJump would use now.
void removeLastFixup(Compiler& c);
void resetFixups(FixupTable& table);
// The table emitJump uses at the current declaration kind.
FixupTable& jumpTableForEmit(Compiler& c);

void resolveJumps(Compiler& c);
void resolveAddresses(Compiler& c);

// Labels and goto (labels live in the local scope).
void defineLabel(Compiler& c, std::string_view name, int file, int line, int column);
void compileGoto(Compiler& c, int kind);

} // namespace xq32
