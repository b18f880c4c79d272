// The code image and the emission operations. Every byte the compiler
// generates goes through emitByte, so the bounds check lives in one place.
#include "codegen/code_buffer.h"

#include <algorithm>
#include <cstring>

#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr const char* kMacroTooLong = "Macro too long";

// Running past the end of the image ends the run; nothing is stored.
[[noreturn]] void macroTooLong(CodeBuffer& b) {
    fatalHere(b.diag, kMacroTooLong, 332);
}

bool fitsSignedByte(int value) {
    return value >= -128 && value <= 127;
}

// The short and long forms of a variable access that has no symbol: the
// local frame slots and the global image positions share the choice.
void emitLocalAccess(CodeBuffer& b, int offset, int shortOp, int longOp) {
    if (fitsSignedByte(offset)) {
        emitOpcode(b, shortOp);
        emitByte(b, offset);
    } else {
        emitOpcode(b, longOp);
        emitCheckedWord(b, offset);
    }
}

void emitGlobalAccess(CodeBuffer& b, int position, int shortOp, int longOp) {
    if (position >= 0 && position <= 255) {
        emitOpcode(b, shortOp);
        emitByte(b, position);
    } else {
        emitOpcode(b, longOp);
        emitCheckedWord(b, position);
    }
}

void emitIntAccess(CodeBuffer& b, const Symbol& s, int slot, bool store) {
    if (s.global)
        emitGlobalAccess(b, slot, store ? OP_STGVARB : OP_LDGVARB, store ? OP_STGVAR : OP_LDGVAR);
    else
        emitLocalAccess(b, slot, store ? OP_STLVARB : OP_LDLVARB, store ? OP_STLVAR : OP_LDLVAR);
}

int oppositeJump(int kind) {
    return kind == OP_JT ? OP_JF : kind == OP_JF ? OP_JT : kind;
}

} // namespace

void allocateCodeBuffer(CodeBuffer& b) {
    b.bytes = decltype(b.bytes)(kCodeCapacity); // not cleared: see UnclearedAllocator
    ++b.rewrites;
    b.capacity = kCodeCapacity;
    b.length = 0;
    b.lastOp = -1;
    b.block = BlockState{};
}

void emitByte(CodeBuffer& b, int value) {
    if (b.length >= b.capacity) macroTooLong(b);
    b.bytes[b.length++] = static_cast<uint8_t>(value & 0xFF);
}

void emitWord(CodeBuffer& b, int value) {
    if (b.length >= b.capacity - 1) macroTooLong(b);
    b.bytes[b.length++] = static_cast<uint8_t>(value & 0xFF);
    b.bytes[b.length++] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

void emitCheckedWord(CodeBuffer& b, int value) {
    if (value > 65535) macroTooLong(b);
    emitWord(b, value);
}

void emitLong(CodeBuffer& b, int32_t value) {
    if (b.length >= b.capacity - 3) macroTooLong(b);
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        b.bytes[b.length++] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

void emitOpcode(CodeBuffer& b, int opcode) {
    b.anyCode = true; // the public table then gets its "++main++" entry
    b.lastOp = b.length;
    emitByte(b, opcode);
}

// Command codes below 256 are a single byte; the others take a prefix byte
// 0xF8.. (high byte + 0xF7) and the low byte. -1 is a command this target
// does not provide: nothing is emitted.
void emitCommand(CodeBuffer& b, int code) {
    int v = code & 0xFFFF;
    if (v == 0xFFFF) return;
    if (v <= 255) {
        emitOpcode(b, v);
        return;
    }
    emitOpcode(b, ((v >> 8) & 0xFF) + 0xF7);
    emitByte(b, v & 0xFF);
}

// The shortest literal form; the tests are made in this order.
void emitIntLiteral(CodeBuffer& b, int32_t value) {
    if (value == 0) {
        emitOpcode(b, OP_LDLIT0);
    } else if (value == 1) {
        emitOpcode(b, OP_LDLIT1);
    } else if (fitsSignedByte(value)) {
        emitOpcode(b, OP_LDLITBYTE);
        emitByte(b, value);
    } else if (value >= -32768 && value <= 32767) {
        emitOpcode(b, OP_LDLITINT);
        emitWord(b, value);
    } else {
        emitOpcode(b, OP_LDLITLONG);
        emitLong(b, value);
    }
}

// LDLIT0 PUSH and LDLIT1 PUSH become the one-byte PUSH0 and PUSH1.
void emitPush(CodeBuffer& b) {
    int last = lastOpcode(b);
    if (last == OP_LDLIT0 || last == OP_LDLIT1) {
        dropLastOpcode(b);
        emitOpcode(b, last == OP_LDLIT0 ? OP_PUSH0 : OP_PUSH1);
        return;
    }
    emitOpcode(b, OP_PUSH);
}

// Code blocks load the literal with STRLIT; outside them, and in data, help
// and configuration blocks, the bare length and characters are stored.
void emitStringLiteral(CodeBuffer& b, std::string_view text) {
    if (holdsCode(b.block.kind)) emitOpcode(b, OP_STRLIT);
    emitWord(b, static_cast<int>(text.size()));
    for (char ch : text)
        emitByte(b, static_cast<unsigned char>(ch));
}

void emitBytes(CodeBuffer& b, const void* data, int length) {
    if (data == nullptr) return;
    const auto* p = static_cast<const uint8_t*>(data);
    for (int i = 0; i < length; ++i)
        emitByte(b, p[i]);
}

void emitLoadInt(CodeBuffer& b, const Symbol& s) {
    emitIntAccess(b, s, s.value, false);
}

void emitStoreInt(CodeBuffer& b, const Symbol& s) {
    emitIntAccess(b, s, s.value, true);
}

// A var string parameter carries its maximum length in the slot 4 below.
void emitLoadIntBelow(CodeBuffer& b, const Symbol& s) {
    emitIntAccess(b, s, s.value - 4, false);
}

void emitAddressOf(CodeBuffer& b, const Symbol& s) {
    emitOpcode(b, s.global ? OP_LDGADDR : OP_LDLADDR);
    emitCheckedWord(b, s.value);
}

void emitLoadValue(CodeBuffer& b, const Symbol& s) {
    emitLoadInt(b, s);
    if (s.type & TB_PARAM) emitLoadIndirect(b);
}

void emitLoadIndirect(CodeBuffer& b) {
    emitOpcode(b, OP_LDIND);
}

void emitStoreIndirect(CodeBuffer& b) {
    emitOpcode(b, OP_STIND);
}

void emitLoadLocal(CodeBuffer& b, int offset) {
    emitLocalAccess(b, offset, OP_LDLVARB, OP_LDLVAR);
}

void emitStoreLocal(CodeBuffer& b, int offset) {
    emitLocalAccess(b, offset, OP_STLVARB, OP_STLVAR);
}

// Emits a long jump with a placeholder displacement and records it. Outside
// value context a preceding NOT is folded into the jump (JF after NOT
// becomes JT), and jumps that were to land on this jump are threaded
// through it.
int emitJump(CodeBuffer& b, bool foldNot, int target, int kind) {
    if (target > 0 && (target - b.length > 32767 || b.length - target > 32767))
        fatalHere(b.diag, "Range of loop or goto > 32k, please reduce size", 347);

    FixupTable& table = jumpTableForEmit(b);
    if (b.valueContext) {
        emitOpcode(b, kind);
        int recorded = addFixup(b, table, target, b.length, kind);
        emitWord(b, 2);
        return recorded;
    }

    const int saved = b.length;
    bool folded = false;
    if (foldNot && kind != OP_JMP && lastOpcode(b) == OP_NOT) {
        dropLastOpcode(b);
        folded = true;
        // The removed byte lies before a known target at or after it.
        if (target >= 0 && target >= b.length) --target;
    }

    emitOpcode(b, folded ? oppositeJump(kind) : kind);
    int recorded = addFixup(b, table, target, b.length, kind);
    emitWord(b, 2);

    // Threading: a jump that lands here goes on where this jump goes (same
    // condition, or this one is unconditional), or past it (the opposite
    // condition, which this jump would not take).
    for (Fixup& f : b.jumps.records) {
        if (f.destination != saved) continue;
        if (kind == OP_JMP || f.kind == kind)
            f.destination = recorded;
        else if (f.kind == oppositeJump(kind))
            f.destination = b.length;
    }
    return recorded;
}

int lastOpcode(const CodeBuffer& b) {
    return b.lastOp < 0 ? -1 : b.bytes[static_cast<size_t>(b.lastOp)];
}

void dropLastOpcode(CodeBuffer& b) {
    ++b.rewrites;
    if (b.lastOp >= 0) b.length = b.lastOp;
    b.lastOp = -1;
}

void truncateTo(CodeBuffer& b, int position) {
    ++b.rewrites;
    // Positions below the length have been written; bytes that a longer
    // length takes in are cleared (the image is not cleared beforehand).
    if (position > b.length)
        std::fill(b.bytes.begin() + b.length, b.bytes.begin() + position, uint8_t{0});
    b.length = position;
    b.lastOp = -1;
}

void forgetLastOpcode(CodeBuffer& b) {
    b.lastOp = -1;
}

int codePosition(const CodeBuffer& b) {
    return b.length;
}

void replaceOpcode(CodeBuffer& b, int position, int opcode) {
    ++b.rewrites;
    b.bytes[static_cast<size_t>(position)] = static_cast<uint8_t>(opcode);
    b.lastOp = position;
}

void patchByte(CodeBuffer& b, int position, int value) {
    ++b.rewrites;
    b.bytes[static_cast<size_t>(position)] = static_cast<uint8_t>(value & 0xFF);
}

void patchWord(CodeBuffer& b, int position, int value) {
    patchByte(b, position, value);
    patchByte(b, position + 1, value >> 8);
}

void patchLong(CodeBuffer& b, int position, int32_t value) {
    const uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        patchByte(b, position + i, static_cast<int>((u >> (8 * i)) & 0xFF));
}

void removeBytes(CodeBuffer& b, int position, int count) {
    ++b.rewrites;
    const int tail = b.length - (position + count);
    if (tail > 0)
        std::memmove(&b.bytes[static_cast<size_t>(position)],
                     &b.bytes[static_cast<size_t>(position + count)], static_cast<size_t>(tail));
    b.length -= count;
    b.lastOp = b.lastOp > position ? b.lastOp - count : -1;
    shiftFixups(b, b.addresses, -count, position);
    shiftFixups(b, b.jumps, -count, position); // with the debugger line records
}

void addLineRecord(CodeBuffer& b, int debugFile, int line) {
    if (b.debugLines.enabled) b.debugLines.add(debugFile, b.length, line);
}

} // namespace xq32
