// Decoding of instructions for the disassembler and the tests.
#include "codegen/instructions.h"

#include <array>
#include <cstdio>
#include <iterator>

namespace xq32 {

namespace {

// Checks the instruction table at compile time. Opcodes must rise strictly from above 0x8F and
// stay below the command prefixes, so makeInstructionIndex gives each opcode byte exactly one row.
// No row may have a second operand without a first, because disassembleInstruction stops at the
// first OPD_NONE and would hide any operand after it.
constexpr bool tableIsOrdered() {
    int previous = 0x8F;
    for (const InstructionInfo& row : kInstructions) {
        if (row.opcode <= previous || row.opcode >= kFirstCommandPrefix) return false;
        if (row.operands[0] == OPD_NONE && row.operands[1] != OPD_NONE) return false;
        previous = row.opcode;
    }
    return true;
}
static_assert(tableIsOrdered(), "instruction rows must ascend within 0x90..0xF7");

// Bytes an operand takes in the instruction itself. A string counts only its length word here;
// instructionLength and disassembleInstruction add the character count, which they read from that
// word.
constexpr int operandSize(OperandKind kind) {
    switch (kind) {
    case OPD_NONE: return 0;
    case OPD_BYTE:
    case OPD_SBYTE:
    case OPD_DISP8: return 1;
    case OPD_WORD:
    case OPD_SWORD:
    case OPD_DISP16:
    case OPD_STRING: return 2; // the length word; the characters follow
    case OPD_LONG: return 4;
    }
    return 0;
}

// Operands are little-endian: the low byte comes first.
int readWord(const uint8_t* p) {
    return p[0] | (p[1] << 8);
}

std::string hexCode(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
    return text;
}

// A string operand, quoted, with quotes, backslashes and bytes outside the
// printable ASCII range escaped.
std::string quoted(const uint8_t* p, int n) {
    std::string out = "\"";
    for (int i = 0; i < n; ++i) {
        uint8_t ch = p[i];
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20 || ch >= 0x7F) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", ch);
            out += esc;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + '"';
}

} // namespace

namespace {

// Row of each opcode byte in the instruction table, -1 for none.
constexpr std::array<int16_t, 256> makeInstructionIndex() {
    // Bytes without a row stay at -1. These are the command calls and the unused opcodes, and
    // findInstruction turns them into nullptr.
    std::array<int16_t, 256> index{};
    index.fill(-1);
    for (size_t i = 0; i < std::size(kInstructions); ++i)
        index[kInstructions[i].opcode & 0xFF] = static_cast<int16_t>(i);
    return index;
}

constexpr std::array<int16_t, 256> kInstructionIndex = makeInstructionIndex();

// The length of each instruction without string operands, from its opcode: 0
// for a byte that begins no instruction and for an instruction with a string
// operand, whose length depends on the string (the epilogue decodes whole
// procedures, so the common case is one lookup).
constexpr std::array<uint8_t, 256> makeFixedLengths() {
    std::array<uint8_t, 256> lengths{};
    for (int op = 0; op < 256; ++op) {
        // Short command calls are one byte. A prefix byte and the byte after it form a two-byte
        // command call.
        if (op <= kLastShortCommand) {
            lengths[static_cast<size_t>(op)] = 1;
        } else if (op >= kFirstCommandPrefix) {
            lengths[static_cast<size_t>(op)] = 2;
        } else if (int row = kInstructionIndex[static_cast<size_t>(op)]; row >= 0) {
            int length = 1;
            for (OperandKind kind : kInstructions[row].operands) {
                // Once a string operand is seen, length stays -1 and later operands are not added,
                // so the entry becomes 0. For example, a WORD then a STRING goes 1, then 3, then
                // -1, and stores 0.
                if (kind == OPD_STRING) length = -1;
                if (length > 0) length += operandSize(kind);
            }
            lengths[static_cast<size_t>(op)] = static_cast<uint8_t>(length > 0 ? length : 0);
        }
    }
    return lengths;
}

constexpr std::array<uint8_t, 256> kFixedLength = makeFixedLengths();

} // namespace

const InstructionInfo* findInstruction(int opcode) {
    if (opcode < 0 || opcode > 255) return nullptr;
    int row = kInstructionIndex[static_cast<size_t>(opcode)];
    return row < 0 ? nullptr : &kInstructions[row];
}

// Walks instruction by instruction from offset 0 and returns where the last one starts. It returns
// -1 for an empty range, an undecodable byte, or an instruction that runs past `length`.
int lastInstructionOffset(const uint8_t* code, int length) {
    int last = -1;
    for (int at = 0; at < length;) {
        int n = kFixedLength[code[at]];
        // Falls back when the table gives 0 (a string operand or an unknown byte) or a fixed
        // length past the end; in the second case the fallback returns -1.
        if (n == 0 || n > length - at) n = instructionLength(code + at, length - at);
        if (n <= 0) return -1;
        last = at;
        at += n;
    }
    return last;
}

// Returns the whole instruction length, or -1 for an unknown opcode or one that does not fit in
// `available`. A prefix with only one byte left gives 2 > 1, which becomes -1.
int instructionLength(const uint8_t* code, int available) {
    if (available < 1) return -1;
    int op = code[0];
    int length = kFixedLength[static_cast<size_t>(op)];
    if (length == 0) {
        const InstructionInfo* row = findInstruction(op);
        if (row == nullptr) return -1;
        length = 1;
        for (OperandKind kind : row->operands) {
            if (kind == OPD_STRING) {
                // The length word must lie inside the range before it is read. A string of 5
                // characters after the opcode gives 1 + 5 + 2 = 8.
                if (available < length + 2) return -1;
                length += readWord(code + length);
            }
            length += operandSize(kind);
        }
    }
    return length <= available ? length : -1;
}

namespace {

// "CMD 0x14C AddLine+": the code and, when it has one, its name.
std::string commandText(int code, CommandNamer commandName) {
    std::string text = "CMD " + hexCode(code);
    const char* name = commandName ? commandName(code) : nullptr;
    return name ? text + " " + name : text;
}

} // namespace

std::string disassembleInstruction(const uint8_t* code, int available, int position,
                                   CommandNamer commandName) {
    if (instructionLength(code, available) < 0) return "";
    int op = code[0];
    if (op <= kLastShortCommand) return commandText(op, commandName);
    // Prefixes 0xF8 to 0xFF supply the high byte 1 to 8 of the command code. For example, 0xF8
    // followed by 0x4C prints as CMD 0x14C.
    if (op >= kFirstCommandPrefix) return commandText(((op - 0xF7) << 8) | code[1], commandName);

    const InstructionInfo* row = findInstruction(op);
    std::string text = row->mnemonic;
    int at = 1;
    // Operands end at the first OPD_NONE, which tableIsOrdered guarantees leaves none out.
    for (size_t i = 0; i < row->operands.size() && row->operands[i] != OPD_NONE; ++i) {
        const uint8_t* p = code + at;
        text += i == 0 ? " " : ", ";
        switch (row->operands[i]) {
        case OPD_NONE: break;
        case OPD_BYTE: text += std::to_string(p[0]); break;
        case OPD_SBYTE: text += std::to_string(static_cast<int8_t>(p[0])); break;
        case OPD_WORD: text += std::to_string(readWord(p)); break;
        case OPD_SWORD: text += std::to_string(static_cast<int16_t>(readWord(p))); break;
        case OPD_LONG:
            text += std::to_string(static_cast<int32_t>(
                static_cast<uint32_t>(readWord(p)) | static_cast<uint32_t>(readWord(p + 2)) << 16));
            break;
        case OPD_STRING:
            // Prints the length, then the characters. Here `at` skips the characters, and the
            // common step below skips the length word.
            text += std::to_string(readWord(p)) + " " + quoted(p + 2, readWord(p));
            at += readWord(p);
            break;
        // Displacements count from the operand's own position, the origin that resolveJumps
        // patches. A JMPS at 100 has its operand at 101, so displacement -5 prints target 96.
        case OPD_DISP8: text += std::to_string(position + at + static_cast<int8_t>(p[0])); break;
        case OPD_DISP16:
            text += std::to_string(position + at + static_cast<int16_t>(readWord(p)));
            break;
        }
        at += operandSize(row->operands[i]);
    }
    return text;
}

// Produces one line per instruction, prefixed with its image position padded to five digits.
// `base` is the position of code[0], so jump targets print as image positions. An undecodable byte
// prints as DB and the walk moves on by one byte.
std::string disassembleCode(const uint8_t* code, int length, int base, CommandNamer commandName) {
    std::string out;
    int at = 0;
    while (at < length) {
        int n = instructionLength(code + at, length - at);
        std::string text;
        if (n < 0) {
            n = 1;
            text = "DB " + hexCode(code[at]);
        } else {
            text = disassembleInstruction(code + at, length - at, base + at, commandName);
        }
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%05d  ", base + at);
        out += prefix;
        out += text;
        out += '\n';
        at += n;
    }
    return out;
}

} // namespace xq32
