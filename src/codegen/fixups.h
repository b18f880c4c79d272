// Jump and address fixups: references emitted before their targets are known.
#pragma once

#include <string_view>
#include <vector>

#include "diag/diagnostics.h"

namespace xq32 {

struct CodeBuffer;
struct Symbol;
struct SymbolTable;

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

// Appends a record made at the current token's position; returns its
// destination (a new identifier for target -1).
int addFixup(CodeBuffer& b, FixupTable& table, int target, int origin, int kind);
int newIdentifier(FixupTable& table);
void placeTarget(FixupTable& table, int position, int identifier);
bool isTargeted(const CodeBuffer& b, int position);
// Moves the records that point behind `position` by `delta`; on the jump
// table the debugger line records move with them.
void shiftFixups(CodeBuffer& b, FixupTable& table, int delta, int position);
void cancelFixups(FixupTable& table, int from, int to);
// Drops the newest record of the table emitJump would use now.
void removeLastFixup(CodeBuffer& b);
void resetFixups(FixupTable& table);
// The table emitJump uses for the current kind of block.
FixupTable& jumpTableForEmit(CodeBuffer& b);

void resolveJumps(CodeBuffer& b);
void resolveAddresses(CodeBuffer& b);

// Labels (they live in the local scope): defines `name` at the current
// position, and emits a jump of `kind` to the label `name`, declaring it
// when it is not known yet.
void defineLabel(CodeBuffer& b, SymbolTable& syms, std::string_view name, const SourcePosition& at);
void emitJumpToLabel(CodeBuffer& b, SymbolTable& syms, std::string_view name,
                     const SourcePosition& at, int kind);

} // namespace xq32
