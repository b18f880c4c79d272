// The code image and the emission operations. Every byte the compiler
// generates goes through emitByte, so the bounds check lives in one place.
#include "codegen/code_buffer.h"

#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "driver/compiler.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr const char* kMacroTooLong = "Macro too long";

// Running past the end of the image ends the run; nothing is stored.
[[noreturn]] void macroTooLong(Compiler& c) {
    fatalHere(c, kMacroTooLong, 332);
}

bool fitsSignedByte(int value) {
    return value >= -128 && value <= 127;
}

// The short and long forms of a variable access that has no symbol: the
// local frame slots and the global image positions share the choice.
void emitLocalAccess(Compiler& c, int offset, int shortOp, int longOp) {
    if (fitsSignedByte(offset)) {
        emitOpcode(c, shortOp);
        emitByte(c, offset);
    } else {
        emitOpcode(c, longOp);
        emitCheckedWord(c, offset);
    }
}

void emitGlobalAccess(Compiler& c, int position, int shortOp, int longOp) {
    if (position >= 0 && position <= 255) {
        emitOpcode(c, shortOp);
        emitByte(c, position);
    } else {
        emitOpcode(c, longOp);
        emitCheckedWord(c, position);
    }
}

void emitIntAccess(Compiler& c, const Symbol& s, int slot, bool store) {
    if (s.global)
        emitGlobalAccess(c, slot, store ? OP_STGVARB : OP_LDGVARB, store ? OP_STGVAR : OP_LDGVAR);
    else
        emitLocalAccess(c, slot, store ? OP_STLVARB : OP_LDLVARB, store ? OP_STLVAR : OP_LDLVAR);
}

int oppositeJump(int kind) {
    return kind == OP_JT ? OP_JF : kind == OP_JF ? OP_JT : kind;
}

} // namespace

void allocateCodeBuffer(Compiler& c) {
    CodeBuffer& b = c.code;
    b.bytes.assign(kCodeCapacity, 0);
    b.capacity = kCodeCapacity;
    b.length = 0;
    b.lastOp = -1;
    b.procStart = 0;
    b.procSize = 0;
}

void emitByte(Compiler& c, int value) {
    CodeBuffer& b = c.code;
    if (b.length >= b.capacity) macroTooLong(c);
    b.bytes[b.length++] = static_cast<uint8_t>(value & 0xFF);
}

void emitWord(Compiler& c, int value) {
    CodeBuffer& b = c.code;
    if (b.length >= b.capacity - 1) macroTooLong(c);
    b.bytes[b.length++] = static_cast<uint8_t>(value & 0xFF);
    b.bytes[b.length++] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

void emitCheckedWord(Compiler& c, int value) {
    if (value > 65535) macroTooLong(c);
    emitWord(c, value);
}

void emitLong(Compiler& c, int32_t value) {
    CodeBuffer& b = c.code;
    if (b.length >= b.capacity - 3) macroTooLong(c);
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        b.bytes[b.length++] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
}

void emitOpcode(Compiler& c, int opcode) {
    c.output.anyCode = true; // the public table then gets its "++main++" entry
    c.code.lastOp = c.code.length;
    emitByte(c, opcode);
}

// Command codes below 256 are a single byte; the others take a prefix byte
// 0xF8.. (high byte + 0xF7) and the low byte. -1 is a command this target
// does not provide: nothing is emitted.
void emitCommand(Compiler& c, int code) {
    int v = code & 0xFFFF;
    if (v == 0xFFFF) return;
    if (v <= 255) {
        emitOpcode(c, v);
        return;
    }
    emitOpcode(c, ((v >> 8) & 0xFF) + 0xF7);
    emitByte(c, v & 0xFF);
}

// The shortest literal form; the tests are made in this order.
void emitIntLiteral(Compiler& c, int32_t value) {
    if (value == 0) {
        emitOpcode(c, OP_LDLIT0);
    } else if (value == 1) {
        emitOpcode(c, OP_LDLIT1);
    } else if (fitsSignedByte(value)) {
        emitOpcode(c, OP_LDLITBYTE);
        emitByte(c, value);
    } else if (value >= -32768 && value <= 32767) {
        emitOpcode(c, OP_LDLITINT);
        emitWord(c, value);
    } else {
        emitOpcode(c, OP_LDLITLONG);
        emitLong(c, value);
    }
}

// LDLIT0 PUSH and LDLIT1 PUSH become the one-byte PUSH0 and PUSH1.
void emitPush(Compiler& c) {
    int last = lastOpcode(c);
    if (last == OP_LDLIT0 || last == OP_LDLIT1) {
        dropLastOpcode(c);
        emitOpcode(c, last == OP_LDLIT0 ? OP_PUSH0 : OP_PUSH1);
        return;
    }
    emitOpcode(c, OP_PUSH);
}

// Code blocks (declaration kind 3 and up) load the literal with STRLIT;
// data, help and configuration blocks store the bare length and characters.
void emitStringLiteral(Compiler& c, std::string_view text) {
    if (c.declarationKind >= DK_PROC) emitOpcode(c, OP_STRLIT);
    emitWord(c, static_cast<int>(text.size()));
    for (char ch : text)
        emitByte(c, static_cast<unsigned char>(ch));
}

void emitBytes(Compiler& c, const void* data, int length) {
    if (data == nullptr) return;
    const auto* p = static_cast<const uint8_t*>(data);
    for (int i = 0; i < length; ++i)
        emitByte(c, p[i]);
}

void emitLoadInt(Compiler& c, const Symbol& s) {
    emitIntAccess(c, s, s.value, false);
}

void emitStoreInt(Compiler& c, const Symbol& s) {
    emitIntAccess(c, s, s.value, true);
}

// A var string parameter carries its maximum length in the slot 4 below.
void emitLoadIntBelow(Compiler& c, const Symbol& s) {
    emitIntAccess(c, s, s.value - 4, false);
}

void emitAddressOf(Compiler& c, const Symbol& s) {
    emitOpcode(c, s.global ? OP_LDGADDR : OP_LDLADDR);
    emitCheckedWord(c, s.value);
}

void emitLoadValue(Compiler& c, const Symbol& s) {
    emitLoadInt(c, s);
    if (s.type & TB_PARAM) emitLoadIndirect(c);
}

void emitLoadIndirect(Compiler& c) {
    emitOpcode(c, OP_LDIND);
}

void emitStoreIndirect(Compiler& c) {
    emitOpcode(c, OP_STIND);
}

void emitLoadLocal(Compiler& c, int offset) {
    emitLocalAccess(c, offset, OP_LDLVARB, OP_LDLVAR);
}

void emitStoreLocal(Compiler& c, int offset) {
    emitLocalAccess(c, offset, OP_STLVARB, OP_STLVAR);
}

// Emits a long jump with a placeholder displacement and records it. Outside
// value context a preceding NOT is folded into the jump (JF after NOT
// becomes JT), and jumps that were to land on this jump are threaded
// through it.
int emitJump(Compiler& c, bool foldNot, int target, int kind) {
    CodeBuffer& b = c.code;
    if (target > 0 && (target - b.length > 32767 || b.length - target > 32767))
        fatalHere(c, "Range of loop or goto > 32k, please reduce size", 347);

    FixupTable& table = jumpTableForEmit(c);
    if (c.valueContext) {
        emitOpcode(c, kind);
        int recorded = addFixup(c, table, target, b.length, kind);
        emitWord(c, 2);
        return recorded;
    }

    const int saved = b.length;
    bool folded = false;
    if (foldNot && kind != OP_JMP && lastOpcode(c) == OP_NOT) {
        dropLastOpcode(c);
        folded = true;
        // The removed byte lies before a known target at or after it.
        if (target >= 0 && target >= b.length) --target;
    }

    emitOpcode(c, folded ? oppositeJump(kind) : kind);
    int recorded = addFixup(c, table, target, b.length, kind);
    emitWord(c, 2);

    // Threading: a jump that lands here goes on where this jump goes (same
    // condition, or this one is unconditional), or past it (the opposite
    // condition, which this jump would not take).
    for (Fixup& f : c.jumps.records) {
        if (f.destination != saved) continue;
        if (kind == OP_JMP || f.kind == kind)
            f.destination = recorded;
        else if (f.kind == oppositeJump(kind))
            f.destination = b.length;
    }
    return recorded;
}

int lastOpcode(const Compiler& c) {
    return c.code.lastOp < 0 ? -1 : c.code.bytes[static_cast<size_t>(c.code.lastOp)];
}

void dropLastOpcode(Compiler& c) {
    if (c.code.lastOp >= 0) c.code.length = c.code.lastOp;
    c.code.lastOp = -1;
}

void truncateTo(Compiler& c, int position) {
    c.code.length = position;
    c.code.lastOp = -1;
}

void forgetLastOpcode(Compiler& c) {
    c.code.lastOp = -1;
}

int codePosition(const Compiler& c) {
    return c.code.length;
}

} // namespace xq32
