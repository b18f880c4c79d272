// The code image and the operations that emit instructions into it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace xq32 {

struct Compiler;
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

inline constexpr int kCodeCapacity = 65504;

struct CodeBuffer {
    std::vector<uint8_t> bytes; // allocated once with the capacity, never grown
    int capacity = 0;
    int length = 0;    // next free position
    int lastOp = -1;   // position of the last opcode, -1 when none to look back at
    int procStart = 0; // where the current procedure or code block began
    int procSize = 0;  // its size after jump resolution
};

void allocateCodeBuffer(Compiler& c);

void emitByte(Compiler& c, int value);
void emitWord(Compiler& c, int value);
void emitCheckedWord(Compiler& c, int value);
void emitLong(Compiler& c, int32_t value);
void emitOpcode(Compiler& c, int opcode);
void emitCommand(Compiler& c, int code);
void emitIntLiteral(Compiler& c, int32_t value);
void emitPush(Compiler& c);
void emitStringLiteral(Compiler& c, std::string_view text);
void emitBytes(Compiler& c, const void* data, int length);
void emitLoadInt(Compiler& c, const Symbol& s);
void emitStoreInt(Compiler& c, const Symbol& s);
void emitLoadIntBelow(Compiler& c, const Symbol& s);
void emitAddressOf(Compiler& c, const Symbol& s);
void emitLoadValue(Compiler& c, const Symbol& s);
void emitLoadIndirect(Compiler& c);
void emitStoreIndirect(Compiler& c);
// Loads and stores of a frame slot that has no symbol (hidden loop counters).
void emitLoadLocal(Compiler& c, int offset);
void emitStoreLocal(Compiler& c, int offset);

// kind is OP_JMP, OP_JT or OP_JF; target is a position, -1 for a new forward
// target, or a forward identifier. Returns the target as recorded.
int emitJump(Compiler& c, bool foldNot, int target, int kind);

int lastOpcode(const Compiler& c);
void dropLastOpcode(Compiler& c);
void truncateTo(Compiler& c, int position);
void forgetLastOpcode(Compiler& c);
int codePosition(const Compiler& c);

} // namespace xq32
