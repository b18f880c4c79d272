// The instruction set as data: one row per opcode with its mnemonic and
// operand layout, and the decoding used by the disassembler and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace xq32 {

// How an operand is encoded (all multi-byte operands are little-endian).
enum OperandKind : uint8_t {
    OPD_NONE = 0,
    OPD_BYTE,   // unsigned 8-bit
    OPD_SBYTE,  // signed 8-bit
    OPD_WORD,   // unsigned 16-bit
    OPD_SWORD,  // signed 16-bit
    OPD_LONG,   // signed 32-bit
    OPD_STRING, // 16-bit length, then that many characters
    OPD_DISP8,  // signed 8-bit jump displacement, counted from its own position
    OPD_DISP16, // signed 16-bit jump displacement, counted from its own position
};

struct InstructionInfo {
    uint8_t opcode;
    const char* mnemonic;
    std::array<OperandKind, 2> operands; // in order; OPD_NONE ends the list
};

// clang-format off
inline constexpr InstructionInfo kInstructions[] = {
    {0x90, "PUSH0",        {}},
    {0x91, "PUSH1",        {}},
    {0x92, "INITLSTR",     {OPD_SWORD}},
    {0x93, "CALLBIN",      {OPD_WORD}},
    {0x95, "PARMS",        {OPD_WORD}},
    {0x96, "FRAME",        {OPD_WORD}},
    {0x97, "RET",          {}},
    {0x98, "HALT",         {}},
    {0x99, "CALL",         {OPD_WORD}},
    {0x9B, "BINARGS",      {}},
    {0x9C, "POP",          {}},
    {0x9D, "PUSH",         {}},
    {0x9E, "PUSHCHR",      {}},
    {0x9F, "PUSHINT",      {}},
    {0xA0, "PUSHARG",      {}},
    {0xA1, "PUSHSTR",      {}},
    {0xA2, "PUSHTMP",      {OPD_SWORD, OPD_BYTE}},
    {0xA3, "PUSHTMPSTR",   {OPD_SWORD, OPD_BYTE}},
    {0xA4, "LDLIT0",       {}},
    {0xA5, "LDLIT1",       {}},
    {0xA6, "LDLITBYTE",    {OPD_SBYTE}},
    {0xA7, "LDLITINT",     {OPD_SWORD}},
    {0xA8, "LDLITLONG",    {OPD_LONG}},
    {0xA9, "LDLVAR",       {OPD_SWORD}},
    {0xAA, "LDLADDR",      {OPD_SWORD}},
    {0xAB, "LDLVARB",      {OPD_SBYTE}},
    {0xAC, "LDGVAR",       {OPD_WORD}},
    {0xAD, "LDGVARB",      {OPD_BYTE}},
    {0xAE, "LDGADDR",      {OPD_WORD}},
    {0xAF, "LDCHR",        {}},
    {0xB0, "STRLEN",       {}},
    {0xB2, "LDIND",        {}},
    {0xB3, "STLVAR",       {OPD_SWORD}},
    {0xB4, "STLVARB",      {OPD_SBYTE}},
    {0xB5, "STGVAR",       {OPD_WORD}},
    {0xB6, "STGVARB",      {OPD_BYTE}},
    {0xB9, "STIND",        {}},
    {0xBA, "STRLIT",       {OPD_STRING}},
    {0xBC, "STRASSIGN",    {OPD_BYTE}},
    {0xBD, "STRASSIGNREF", {}},
    {0xBE, "STRCAT",       {OPD_BYTE}},
    {0xBF, "CHRASSIGN",    {OPD_BYTE}},
    {0xC0, "CHRASSIGNREF", {}},
    {0xC1, "CHRCAT",       {OPD_BYTE}},
    {0xC2, "SUBSTR",       {OPD_BYTE}},
    {0xC4, "SUBASSIGN",    {OPD_BYTE}},
    {0xC5, "SUBASSIGNREF", {}},
    {0xC6, "QUERYINT",     {OPD_BYTE}},
    {0xC7, "QUERYSTR",     {OPD_BYTE}},
    {0xC8, "SETINT",       {OPD_BYTE}},
    {0xC9, "SETSTR",       {OPD_BYTE}},
    {0xCA, "TOGGLE",       {OPD_BYTE}},
    {0xCB, "DUP",          {}},
    {0xCC, "LOOPCMD",      {OPD_DISP8}},
    {0xCD, "SWAP",         {}},
    {0xCE, "JMP",          {OPD_DISP16}},
    {0xCF, "JT",           {OPD_DISP16}},
    {0xD0, "JF",           {OPD_DISP16}},
    {0xD1, "JMPS",         {OPD_DISP8}},
    {0xD2, "JTS",          {OPD_DISP8}},
    {0xD3, "JFS",          {OPD_DISP8}},
    {0xD4, "MIN",          {}},
    {0xD5, "MAX",          {}},
    {0xD6, "INC",          {}},
    {0xD7, "DEC",          {}},
    {0xD8, "TOBOOL",       {}},
    {0xD9, "ABS",          {}},
    {0xDA, "BITNOT",       {}},
    {0xDB, "NOT",          {}},
    {0xDC, "NEG",          {}},
    {0xDD, "MUL",          {}},
    {0xDE, "MOD",          {}},
    {0xDF, "DIV",          {}},
    {0xE0, "ADD",          {}},
    {0xE1, "SUB",          {}},
    {0xE2, "AND",          {}},
    {0xE3, "XOR",          {}},
    {0xE4, "OR",           {}},
    {0xE5, "SHL",          {}},
    {0xE6, "SHR",          {}},
    {0xE7, "INDEX",        {OPD_WORD}},
    {0xE9, "LT",           {}},
    {0xEA, "GT",           {}},
    {0xEB, "GE",           {}},
    {0xEC, "LE",           {}},
    {0xED, "SLT",          {}},
    {0xEE, "SGT",          {}},
    {0xEF, "SLE",          {}},
    {0xF0, "SGE",          {}},
    {0xF1, "EQ",           {}},
    {0xF2, "NE",           {}},
    {0xF3, "SEQ",          {}},
    {0xF4, "SNE",          {}},
    {0xF6, "MENU",         {OPD_WORD}},
    {0xF7, "MENUSTR",      {OPD_WORD}},
};
// clang-format on

// Opcode bytes that are built-in command calls rather than instructions:
// 0x00-0x8F one byte, 0xF8-0xFF the first byte of two.
inline constexpr int kLastShortCommand = 0x8F;
inline constexpr int kFirstCommandPrefix = 0xF8;

// The row of an instruction opcode, or nullptr (command bytes and the unused
// values 0x94, 0x9A, 0xB1, 0xB7, 0xB8, 0xBB, 0xC3, 0xE8, 0xF5).
const InstructionInfo* findInstruction(int opcode);

// Length in bytes of the instruction or command call at `code`, or -1 when
// the opcode is unknown or fewer than that many bytes are available.
int instructionLength(const uint8_t* code, int available);
// Offset of the last instruction of `length` bytes of code decoded from
// their start, or -1 when they are empty or do not decode.
int lastInstructionOffset(const uint8_t* code, int length);

// Mnemonic and operands of the instruction at `code`, which lies at image
// position `position`: "LDLITBYTE -1", "PUSHTMP -8, 255", "STRLIT 3 \"abc\"".
// Jump and LOOPCMD operands are shown as absolute target positions
// ("JF 42"), command calls as "CMD 0x112". Returns "" when
// instructionLength gives -1.
// `commandName`, when given, names a command code (nullptr when it names
// none); the decoder itself knows only the instructions.
using CommandNamer = const char* (*)(int code);
std::string disassembleInstruction(const uint8_t* code, int available, int position,
                                   CommandNamer commandName = nullptr);

// One line per instruction over code[0, length), which lies at image
// position `base`: the position (5 digits), two blanks and the text. A byte
// that does not start a complete instruction is shown as "DB 0x94".
std::string disassembleCode(const uint8_t* code, int length, int base,
                            CommandNamer commandName = nullptr);

} // namespace xq32
