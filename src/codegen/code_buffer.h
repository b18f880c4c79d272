// The code image and the operations that emit instructions into it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "codegen/code_block.h"
#include "codegen/fixups.h"
#include "codegen/listing.h"
#include "diag/diagnostics.h"

namespace xq32 {

struct Symbol;

// Opcodes of the macro interpreter (0x00-0x8F and the 0xF8-0xFF prefixes are
// built-in command calls).
enum Opcode : uint8_t {
    OP_PUSH0 = 0x90,
    OP_PUSH1 = 0x91,
    OP_INITLSTR = 0x92,
    OP_CALLBIN = 0x93,
    OP_PARMS = 0x95,
    OP_FRAME = 0x96,
    OP_RET = 0x97,
    OP_HALT = 0x98,
    OP_CALL = 0x99,
    OP_BINARGS = 0x9B,
    OP_POP = 0x9C,
    OP_PUSH = 0x9D,
    OP_PUSHCHR = 0x9E,
    OP_PUSHINT = 0x9F,
    OP_PUSHARG = 0xA0,
    OP_PUSHSTR = 0xA1,
    OP_PUSHTMP = 0xA2,
    OP_PUSHTMPSTR = 0xA3,
    OP_LDLIT0 = 0xA4,
    OP_LDLIT1 = 0xA5,
    OP_LDLITBYTE = 0xA6,
    OP_LDLITINT = 0xA7,
    OP_LDLITLONG = 0xA8,
    OP_LDLVAR = 0xA9,
    OP_LDLADDR = 0xAA,
    OP_LDLVARB = 0xAB,
    OP_LDGVAR = 0xAC,
    OP_LDGVARB = 0xAD,
    OP_LDGADDR = 0xAE,
    OP_LDCHR = 0xAF,
    OP_STRLEN = 0xB0,
    OP_LDIND = 0xB2,
    OP_STLVAR = 0xB3,
    OP_STLVARB = 0xB4,
    OP_STGVAR = 0xB5,
    OP_STGVARB = 0xB6,
    OP_STIND = 0xB9,
    OP_STRLIT = 0xBA,
    OP_STRASSIGN = 0xBC,
    OP_STRASSIGNREF = 0xBD,
    OP_STRCAT = 0xBE,
    OP_CHRASSIGN = 0xBF,
    OP_CHRASSIGNREF = 0xC0,
    OP_CHRCAT = 0xC1,
    OP_SUBSTR = 0xC2,
    OP_SUBASSIGN = 0xC4,
    OP_SUBASSIGNREF = 0xC5,
    OP_QUERYINT = 0xC6,
    OP_QUERYSTR = 0xC7,
    OP_SETINT = 0xC8,
    OP_SETSTR = 0xC9,
    OP_TOGGLE = 0xCA,
    OP_DUP = 0xCB,
    OP_LOOPCMD = 0xCC,
    OP_SWAP = 0xCD,
    OP_JMP = 0xCE,
    OP_JT = 0xCF,
    OP_JF = 0xD0,
    OP_JMPS = 0xD1,
    OP_JTS = 0xD2,
    OP_JFS = 0xD3,
    OP_MIN = 0xD4,
    OP_MAX = 0xD5,
    OP_INC = 0xD6,
    OP_DEC = 0xD7,
    OP_TOBOOL = 0xD8,
    OP_ABS = 0xD9,
    OP_BITNOT = 0xDA,
    OP_NOT = 0xDB,
    OP_NEG = 0xDC,
    OP_MUL = 0xDD,
    OP_MOD = 0xDE,
    OP_DIV = 0xDF,
    OP_ADD = 0xE0,
    OP_SUB = 0xE1,
    OP_AND = 0xE2,
    OP_XOR = 0xE3,
    OP_OR = 0xE4,
    OP_SHL = 0xE5,
    OP_SHR = 0xE6,
    OP_INDEX = 0xE7,
    OP_LT = 0xE9,
    OP_GT = 0xEA,
    OP_GE = 0xEB,
    OP_LE = 0xEC,
    OP_SLT = 0xED,
    OP_SGT = 0xEE,
    OP_SLE = 0xEF,
    OP_SGE = 0xF0,
    OP_EQ = 0xF1,
    OP_NE = 0xF2,
    OP_SEQ = 0xF3,
    OP_SNE = 0xF4,
    OP_MENU = 0xF6,
    OP_MENUSTR = 0xF7,
};

// Kind code of address fixups and label records (never emitted as an opcode).
inline constexpr int kAddressKind = 0x94;

// The size of the code image. Every address the language deals in is a
// position in the image and an unsigned 16-bit operand; the image stops 32
// bytes short of 64 KB (0xFFE0), the size the editor's loader allocates.
inline constexpr int kCodeCapacity = 65504;

// Storage of the code image, left as the allocator gives it: every byte is
// written before it is read (everything reads below `length`, which grows
// by emitting, or by truncateTo, which clears what it takes in), so the
// image is not cleared at every start and a small macro touches only the
// bytes it fills.
template <class T> struct UnclearedAllocator {
    using value_type = T;
    UnclearedAllocator() = default;
    template <class U> constexpr UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        void* p = std::malloc(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) noexcept { std::free(p); }
    template <class U> void construct(U* p) noexcept {
        static_cast<void>(p); // written by the emit that uses it
    }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(const UnclearedAllocator&, const UnclearedAllocator&) { return true; }
};

// The code-generation part of the compile state: the code image and what is
// recorded about it while it is built. Every byte of the image is written
// through the operations of this subsystem.
struct CodeBuffer {
    explicit CodeBuffer(Diagnostics& d) : diag(d) {}
    CodeBuffer(const CodeBuffer&) = delete;
    CodeBuffer& operator=(const CodeBuffer&) = delete;

    Diagnostics& diag;
    std::vector<uint8_t, UnclearedAllocator<uint8_t>>
        bytes; // allocated once with the capacity, never grown
    int capacity = 0;
    int length = 0;  // next free position
    int lastOp = -1; // position of the last opcode, -1 when none to look back at
    // Counts the changes to code already emitted (patches, replaced opcodes,
    // removed bytes, truncation, jump compaction); appending does not count.
    // Whatever writes into the image below `length` counts here.
    unsigned rewrites = 0;
    FixupTable jumps;     // jumps of the current block
    FixupTable addresses; // references resolved after the whole source
    BlockState block;     // the block being compiled
    // Compiling an assigned or returned value, or a branch of `iif`: the jump
    // emitter makes none of its look-back optimisations (ValueContext sets it).
    bool valueContext = false;
    // An instruction was emitted: the public table then gets its "++main++" entry.
    bool anyCode = false;
    DebugLines debugLines;
};

// The value context for as long as the guard lives.
class ValueContext {
  public:
    ValueContext(CodeBuffer& code, bool on) : code_(code), saved_(code.valueContext) {
        code.valueContext = on;
    }
    ~ValueContext() { code_.valueContext = saved_; }
    ValueContext(const ValueContext&) = delete;
    ValueContext& operator=(const ValueContext&) = delete;

  private:
    CodeBuffer& code_;
    bool saved_;
};

void allocateCodeBuffer(CodeBuffer& b);

void emitByte(CodeBuffer& b, int value);
void emitWord(CodeBuffer& b, int value);
void emitCheckedWord(CodeBuffer& b, int value);
void emitLong(CodeBuffer& b, int32_t value);
void emitOpcode(CodeBuffer& b, int opcode);
void emitCommand(CodeBuffer& b, int code);
void emitIntLiteral(CodeBuffer& b, int32_t value);
void emitPush(CodeBuffer& b);
void emitStringLiteral(CodeBuffer& b, std::string_view text);
void emitBytes(CodeBuffer& b, const void* data, int length);
void emitLoadInt(CodeBuffer& b, const Symbol& s);
void emitStoreInt(CodeBuffer& b, const Symbol& s);
void emitLoadIntBelow(CodeBuffer& b, const Symbol& s);
void emitAddressOf(CodeBuffer& b, const Symbol& s);
void emitLoadValue(CodeBuffer& b, const Symbol& s);
void emitLoadIndirect(CodeBuffer& b);
void emitStoreIndirect(CodeBuffer& b);
// Loads and stores of a frame slot that has no symbol (hidden loop counters).
void emitLoadLocal(CodeBuffer& b, int offset);
void emitStoreLocal(CodeBuffer& b, int offset);

// kind is OP_JMP, OP_JT or OP_JF; target is a position, -1 for a new forward
// target, or a forward identifier. Returns the target as recorded.
int emitJump(CodeBuffer& b, bool foldNot, int target, int kind);

int lastOpcode(const CodeBuffer& b);
// Where the last opcode lies (-1 when there is none to look back at), and
// the byte at a position already emitted.
inline int lastOpcodePosition(const CodeBuffer& b) {
    return b.lastOp;
}
inline int byteAt(const CodeBuffer& b, int position) {
    return b.bytes[static_cast<size_t>(position)];
}
// Everything emitted so far.
inline std::span<const uint8_t> emittedCode(const CodeBuffer& b) {
    return {b.bytes.data(), static_cast<size_t>(b.length < 0 ? 0 : b.length)};
}
void dropLastOpcode(CodeBuffer& b);
void truncateTo(CodeBuffer& b, int position);
void forgetLastOpcode(CodeBuffer& b);
int codePosition(const CodeBuffer& b);
// Overwrites the opcode of the instruction at `position`, which becomes the
// last opcode (PUSHTMP and PUSHTMPSTR are made from a just-emitted LDLADDR).
void replaceOpcode(CodeBuffer& b, int position, int opcode);
// Overwrites bytes already emitted (a placeholder operand, global storage).
void patchByte(CodeBuffer& b, int position, int value);
void patchWord(CodeBuffer& b, int position, int value);
void patchLong(CodeBuffer& b, int position, int32_t value);
// Removes `count` bytes at `position`: the code behind moves down, and so do
// the fixups and debugger line records that point behind `position`.
void removeBytes(CodeBuffer& b, int position, int count);
// A debugger line record for the statement that starts at the current code
// position (nothing without option -v).
void addLineRecord(CodeBuffer& b, int debugFile, int line);

} // namespace xq32
