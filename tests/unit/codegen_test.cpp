/*
 * Tests the code generator's pieces: emitting literals, variable accesses, commands and strings
 * into a fixed-capacity code buffer; the fixup tables that record pending jumps and addresses;
 * jump resolution, which shortens jumps and compacts the code; labels and goto; address patching;
 * the instruction table and disassembler; and debugger line records. The Codegen fixture owns a
 * Compiler and captures its diagnostics in a string. Most tests emit code, place targets, call
 * resolveJumps and then resolveAddresses, and compare raw bytes or a disassembly listing.
 */
#include <gtest/gtest.h>

#include "builtins/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "codegen/instructions.h"
#include "diag/diagnostics.h"
#include "expr/compiler.h"
#include "source/files.h"
#include "source/lexer.h"
#include "symtab/symbols.h"
#include "test_support.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;

// Each test gets a fresh Compiler. Diagnostics printed to the console land in out, so tests can
// look for message texts and numbers there.
class Codegen : public ::testing::Test {
  protected:
    // Procedure is the block kind under which string literals get an opcode and jumps are recorded
    // in the jumps table, as the tests below rely on; both fixup tables start empty so identifiers
    // begin at -4.
    void SetUp() override {
        c.diag.console.capture = &out;
        allocateCodeBuffer(c.code);
        c.code.block.kind = BlockKind::Procedure;
        resetFixups(c.code.jumps);
        resetFixups(c.code.addresses);
    }

    // The byte vector always has the full capacity (see the capacity test), so only the first
    // length bytes are the emitted code.
    Bytes code() const { return Bytes(c.code.bytes.begin(), c.code.bytes.begin() + c.code.length); }
    Bytes codeFrom(int start) const {
        return Bytes(c.code.bytes.begin() + start, c.code.bytes.begin() + c.code.length);
    }
    // Lists the whole buffer from position 0. commandName supplies the names printed after command
    // codes.
    std::string listing() const {
        return disassembleCode(c.code.bytes.data(), c.code.length, 0, commandName);
    }
    // Pads with one-byte instructions (INC by default) so that later positions are known exactly;
    // one INC is one listing line.
    void fill(int count, int opcode = OP_INC) {
        for (int i = 0; i < count; ++i)
            emitOpcode(c.code, opcode);
    }
    // Unlike SetUp, this keeps the block kind, valueContext and the captured output, so cases that
    // depend on those set them themselves.
    void restart() {
        truncateTo(c.code, 0);
        resetFixups(c.code.jumps);
        resetFixups(c.code.addresses);
    }

    // Text of every diagnostic reported since it was last cleared.
    std::string out;
    Compiler c;
};

// ---- Literals, variables, commands, strings ------------------------------------

TEST_F(Codegen, IntegerLiteralsTakeTheShortestForm) {
    // The literal value and the exact bytes it must produce.
    struct Case {
        int32_t value;
        Bytes bytes;
    };
    // Each form is chosen by range: 0 and 1 have one-byte opcodes, -128..127 takes a signed byte,
    // -32768..32767 a little-endian word, and anything else a four-byte long. For example, 128 is
    // just past the byte range, so it becomes A7 80 00, while -128 still fits as A6 80.
    const Case cases[] = {
        {0, {0xA4}},
        {1, {0xA5}},
        {2, {0xA6, 0x02}},
        {-1, {0xA6, 0xFF}},
        {127, {0xA6, 0x7F}},
        {128, {0xA7, 0x80, 0x00}},
        {-128, {0xA6, 0x80}},
        {-129, {0xA7, 0x7F, 0xFF}},
        {32767, {0xA7, 0xFF, 0x7F}},
        {32768, {0xA8, 0x00, 0x80, 0x00, 0x00}},
        {-32768, {0xA7, 0x00, 0x80}},
        {-32769, {0xA8, 0xFF, 0x7F, 0xFF, 0xFF}},
        {INT32_MIN, {0xA8, 0x00, 0x00, 0x00, 0x80}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.value);
        // Without the reset each case would append to the previous one and lastOpcode would see
        // that case's instruction.
        restart();
        emitIntLiteral(c.code, k.value);
        EXPECT_EQ(code(), k.bytes);
        // The look-back records the opcode of the literal just emitted, which is its first byte.
        EXPECT_EQ(lastOpcode(c.code), k.bytes[0]);
    }
}

// Selects which emitter a case of the table below calls.
enum class Access { Load, Store, Address, LoadBelow, LoadValue };

TEST_F(Codegen, VariableAccessFormsDependOnScopeAndRange) {
    struct Case {
        Access access;
        int global;
        int value;
        int type;
        Bytes bytes;
    };
    // Globals use unsigned offsets (byte form up to 255, word up to 65535), locals signed ones
    // (byte form -128..127). Address forms always take a word. LoadBelow reads the slot 4 below:
    // 16 becomes 12 (0x0C) and 132 becomes 128, which no longer fits a signed byte. A global at
    // 259 gives 255 in byte form. LoadValue on a var integer appends B2 after loading the slot; on
    // a plain integer it is an ordinary load.
    const Case cases[] = {
        {Access::Load, 1, 0, T_INT, {0xAD, 0x00}},
        {Access::Load, 1, 255, T_INT, {0xAD, 0xFF}},
        {Access::Load, 1, 256, T_INT, {0xAC, 0x00, 0x01}},
        {Access::Load, 1, 65535, T_INT, {0xAC, 0xFF, 0xFF}},
        {Access::Load, 0, 127, T_INT, {0xAB, 0x7F}},
        {Access::Load, 0, 128, T_INT, {0xA9, 0x80, 0x00}},
        {Access::Load, 0, -128, T_INT, {0xAB, 0x80}},
        {Access::Load, 0, -129, T_INT, {0xA9, 0x7F, 0xFF}},
        {Access::Store, 1, 255, T_INT, {0xB6, 0xFF}},
        {Access::Store, 1, 256, T_INT, {0xB5, 0x00, 0x01}},
        {Access::Store, 0, -128, T_INT, {0xB4, 0x80}},
        {Access::Store, 0, -129, T_INT, {0xB3, 0x7F, 0xFF}},
        {Access::Address, 1, 12, T_STRING, {0xAE, 0x0C, 0x00}},
        {Access::Address, 0, -8, T_STRING, {0xAA, 0xF8, 0xFF}},
        // The maximum length of a var string parameter lies 4 below its slot.
        {Access::LoadBelow, 0, 16, T_VARSTR, {0xAB, 0x0C}},
        {Access::LoadBelow, 0, 131, T_VARSTR, {0xAB, 0x7F}},
        {Access::LoadBelow, 0, 132, T_VARSTR, {0xA9, 0x80, 0x00}},
        {Access::LoadBelow, 1, 259, T_STRING, {0xAD, 0xFF}},
        // A var integer parameter holds a reference.
        {Access::LoadValue, 0, 12, T_VARINT, {0xAB, 0x0C, 0xB2}},
        {Access::LoadValue, 0, 12, T_INT, {0xAB, 0x0C}},
        {Access::LoadValue, 1, 300, T_INT, {0xAC, 0x2C, 0x01}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "access " << static_cast<int>(k.access) << " global "
                                        << k.global << " value " << k.value);
        restart();
        // A bare Symbol is enough: these emitters read only global, value and type, so no symbol
        // table is involved.
        Symbol s;
        s.global = k.global;
        s.value = k.value;
        s.type = k.type;
        switch (k.access) {
        case Access::Load: emitLoadInt(c.code, s); break;
        case Access::Store: emitStoreInt(c.code, s); break;
        case Access::Address: emitAddressOf(c.code, s); break;
        case Access::LoadBelow: emitLoadIntBelow(c.code, s); break;
        case Access::LoadValue: emitLoadValue(c.code, s); break;
        }
        EXPECT_EQ(code(), k.bytes);
    }
}

// Raw frame offsets choose byte or word forms as locals do: -128 fits a signed byte (AB 80), -200
// needs the word 0xFF38 (A9 38 FF), 127 fits (B4 7F), and 128 does not (B3 80 00).
TEST_F(Codegen, BareFrameSlotsUseTheLocalForms) {
    emitLoadLocal(c.code, -128);
    emitLoadLocal(c.code, -200);
    emitStoreLocal(c.code, 127);
    emitStoreLocal(c.code, 128);
    EXPECT_EQ(code(), (Bytes{0xAB, 0x80, 0xA9, 0x38, 0xFF, 0xB4, 0x7F, 0xB3, 0x80, 0x00}));
}

// A push right after the literal 0 or 1 replaces that literal with one combined opcode. Any other
// literal stays and a plain push (9D) follows.
TEST_F(Codegen, PushMergesWithLiteralZeroAndOne) {
    struct Case {
        int32_t literal;
        bool forget; // a landing point between the literal and the push
        Bytes bytes;
    };
    const Case cases[] = {
        {0, false, {0x90}},
        {1, false, {0x91}},
        {2, false, {0xA6, 0x02, 0x9D}},
        {1, true, {0xA5, 0x9D}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.literal);
        restart();
        emitIntLiteral(c.code, k.literal);
        // After the look-back is forgotten, the push cannot see the literal, so the two are not
        // merged and A5 remains in front of 9D.
        if (k.forget) forgetLastOpcode(c.code);
        emitPush(c.code);
        EXPECT_EQ(code(), k.bytes);
        // The last opcode is the merged one when merging happened, and the push otherwise.
        EXPECT_EQ(lastOpcode(c.code), k.bytes.back());
    }
}

TEST_F(Codegen, CommandCodes) {
    struct Case {
        int code;
        Bytes bytes;
    };
    // Codes below 0x100 take one byte; larger ones take a prefix byte plus the low byte, e.g.
    // 0x112 gives F8 12 and 0x57A gives FC 7A. Code -1 emits nothing.
    const Case cases[] = {
        {0x112, {0xF8, 0x12}}, {0x57A, {0xFC, 0x7A}}, {106, {0x6A}}, {0, {0x00}},
        {217, {0xD9}},         {0x300, {0xFA, 0x00}}, {-1, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        restart();
        emitCommand(c.code, k.code);
        EXPECT_EQ(code(), k.bytes);
        // For two-byte commands the look-back holds the prefix, and with nothing emitted it stays
        // at -1.
        EXPECT_EQ(lastOpcode(c.code), k.bytes.empty() ? -1 : k.bytes[0]);
    }
}

// The data is a little-endian 16-bit length followed by the characters. Only kinds from Procedure
// on get the 0xBA opcode in front, so the loop assumes the enum lists those kinds last, up to
// CmdMap.
TEST_F(Codegen, StringLiteralHasAnOpcodeOnlyInCodeBlocks) {
    const Bytes data = {0x03, 0x00, 'a', 'b', 'c'};
    for (int kind = 0; kind <= static_cast<int>(BlockKind::CmdMap); ++kind) {
        SCOPED_TRACE(kind);
        restart();
        // Set after restart, because restart leaves the kind alone; SetUp restores Procedure for
        // the next test.
        c.code.block.kind = static_cast<BlockKind>(kind);
        emitStringLiteral(c.code, "abc");
        Bytes expected = data;
        if (kind >= static_cast<int>(BlockKind::Procedure)) expected.insert(expected.begin(), 0xBA);
        EXPECT_EQ(code(), expected);
    }
}

// Only one instruction of history is kept: dropping LDLITLONG takes away all five of its bytes,
// and afterwards there is nothing left to look back at.
TEST_F(Codegen, PeepholeAccessToTheLastInstruction) {
    EXPECT_EQ(lastOpcode(c.code), -1);
    emitIntLiteral(c.code, 5);
    emitIntLiteral(c.code, 100000);
    EXPECT_EQ(lastOpcode(c.code), OP_LDLITLONG);
    dropLastOpcode(c.code);
    EXPECT_EQ(code(), (Bytes{0xA6, 0x05}));
    EXPECT_EQ(lastOpcode(c.code), -1);
    dropLastOpcode(c.code); // nothing to look back at: nothing is removed
    // The two bytes of the first literal survived the second drop.
    EXPECT_EQ(codePosition(c.code), 2);
    emitBytes(c.code, "xy", 2);
    emitBytes(c.code, nullptr, 5);
    EXPECT_EQ(lastOpcode(c.code), -1); // data is not an instruction
    // Truncation ignores instruction boundaries: this cuts the literal's operand and leaves its
    // opcode alone.
    truncateTo(c.code, 1);
    EXPECT_EQ(code(), (Bytes{0xA6}));
}

// ---- Capacity -------------------------------------------------------------------

TEST_F(Codegen, MacroTooLongAtTheFirstDatumThatDoesNotFit) {
    // Each emission needs 1, 2 or 4 bytes. With exactly that many bytes free it fills the buffer
    // to capacity; with one fewer it must fail before writing anything.
    struct Case {
        const char* what;
        int free; // bytes left before the emission
        bool fits;
    };
    const Case cases[] = {
        {"byte", 1, true},  {"byte", 0, false}, {"word", 2, true},
        {"word", 1, false}, {"long", 4, true},  {"long", 3, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.what << " with " << k.free << " free");
        restart();
        out.clear();
        // Places the length so that exactly k.free bytes remain before kCodeCapacity.
        const int start = kCodeCapacity - k.free;
        // truncateTo also moves the length forward; the bytes it skips over keep the zeros the
        // buffer was allocated with.
        truncateTo(c.code, start);
        auto emit = [&] {
            std::string what = k.what;
            if (what == "byte") emitByte(c.code, 0x11);
            if (what == "word") emitWord(c.code, 0x1111);
            if (what == "long") emitLong(c.code, 0x11111111);
        };
        if (k.fits) {
            emit();
            EXPECT_EQ(c.code.length, kCodeCapacity);
        } else {
            // The failure is fatal: the message is reported and FatalError is thrown instead of
            // returning.
            EXPECT_THROW(emit(), FatalError);
            EXPECT_EQ(c.code.length, start);
            EXPECT_NE(out.find("Macro too long"), std::string::npos) << out;
            // Nothing was written partially: every byte past start is still zero.
            for (int i = start; i < kCodeCapacity; ++i)
                EXPECT_EQ(c.code.bytes[i], 0);
        }
        // The buffer never grows past its capacity, whether the emission fits or not.
        EXPECT_EQ(c.code.bytes.size(), static_cast<size_t>(kCodeCapacity));
        // The fitting cases wrote 0x11 bytes; clearing them keeps the zero check of later cases
        // valid.
        std::fill(c.code.bytes.begin() + start, c.code.bytes.end(), 0);
    }
}

// Unlike single values, a byte run is written as far as it fits: 'a' and 'b' fill the last two
// positions, and only the 'c' causes the fatal error.
TEST_F(Codegen, DataRunsUpToTheCapacityAndNoFurther) {
    truncateTo(c.code, kCodeCapacity - 2);
    EXPECT_THROW(emitBytes(c.code, "abc", 3), FatalError);
    EXPECT_EQ(c.code.length, kCodeCapacity);
    EXPECT_EQ(c.code.bytes[kCodeCapacity - 1], 'b');
    EXPECT_EQ(c.code.bytes.size(), static_cast<size_t>(kCodeCapacity));
}

// A checked word accepts 0..65535 and also negative frame offsets in two's complement; 65536
// reports message 332 and "Macro too long" and writes nothing, so the length stays 4.
TEST_F(Codegen, CheckedWordRejectsValuesAbove65535) {
    emitCheckedWord(c.code, 65535);
    emitCheckedWord(c.code, -2); // frame offsets: two's complement, no report
    EXPECT_EQ(code(), (Bytes{0xFF, 0xFF, 0xFE, 0xFF}));
    EXPECT_THROW(emitCheckedWord(c.code, 65536), FatalError);
    EXPECT_NE(out.find("332"), std::string::npos) << out;
    EXPECT_NE(out.find("Macro too long"), std::string::npos) << out;
    EXPECT_EQ(c.code.length, 4);

    // A global offset of 70000 needs the word form, which goes through the same check and throws.
    Symbol s;
    s.global = 1;
    s.value = 70000;
    EXPECT_THROW(emitLoadInt(c.code, s), FatalError);
}

// ---- Emitting jumps -------------------------------------------------------------

TEST_F(Codegen, JumpRecordsAFixupAtItsDisplacement) {
    // The token position at emission time is copied into the fixup, so a later error about this
    // jump can point to the source.
    c.lex.token.file = 2;
    c.lex.token.line = 14;
    c.lex.token.column = 9;
    // With three bytes in front, the jump's opcode is at 3 and its displacement at 4.
    fill(3);
    // Target -1 asks for a new pending identifier; a fresh table hands out -4 first.
    int id = emitJump(c.code, true, -1, OP_JF);
    EXPECT_EQ(id, -4);
    // No NOT precedes, so folding does nothing and the JF opcode D0 is written with a displacement
    // of 2 until resolution.
    EXPECT_EQ(codeFrom(3), (Bytes{0xD0, 0x02, 0x00}));
    ASSERT_EQ(c.code.jumps.records.size(), 1u);
    const Fixup& f = c.code.jumps.records[0];
    EXPECT_EQ(f.active, 1);
    EXPECT_EQ(f.kind, OP_JF);
    // The origin is the position of the displacement field, not of the opcode.
    EXPECT_EQ(f.origin, 4);
    EXPECT_EQ(f.destination, -4);
    EXPECT_EQ(f.file, 2);
    EXPECT_EQ(f.line, 14);
    EXPECT_EQ(f.column, 9);
    // A pending identifier is kept; a second new target gets the next one.
    EXPECT_EQ(emitJump(c.code, false, id, OP_JMP), -4);
    EXPECT_EQ(emitJump(c.code, false, -1, OP_JT), -5);
    // In a procedure block only the jumps table is used.
    EXPECT_TRUE(c.code.addresses.records.empty());
}

// Outside declarations, jumps are recorded in the addresses table instead, and removeLastFixup
// takes records from the table the block kind selects.
TEST_F(Codegen, JumpsOutsideDeclarationsGoToTheAddressTable) {
    c.code.block.kind = BlockKind::None;
    EXPECT_EQ(emitJump(c.code, false, -1, OP_JT), -4);
    EXPECT_TRUE(c.code.jumps.records.empty());
    ASSERT_EQ(c.code.addresses.records.size(), 1u);
    removeLastFixup(c.code);
    EXPECT_TRUE(c.code.addresses.records.empty());

    // Menu blocks use the addresses table too: the jump and the added record both go there, and
    // only the latter is removed.
    c.code.block.kind = BlockKind::Menu;
    emitJump(c.code, false, -1, OP_JT);
    addFixup(c.code, c.code.addresses, 7, 0, kAddressKind);
    removeLastFixup(c.code);
    EXPECT_TRUE(c.code.jumps.records.empty());
    EXPECT_EQ(c.code.addresses.records.size(), 1u);
}

TEST_F(Codegen, NotIsFoldedIntoTheJumpOutsideValueContext) {
    struct Case {
        bool fold;
        bool valueContext;
        int kind;
        Bytes bytes; // after the literal
    };
    // The NOT (DB) is folded only when folding is requested, the context is not a value context
    // and the jump is conditional; then the NOT byte goes away and JF (D0) and JT (CF) swap.
    // Otherwise the NOT stays and the requested opcode follows, e.g. CE for JMP.
    const Case cases[] = {
        {true, false, OP_JF, {0xCF, 0x02, 0x00}},
        {true, false, OP_JT, {0xD0, 0x02, 0x00}},
        {true, true, OP_JF, {0xDB, 0xD0, 0x02, 0x00}},
        {false, false, OP_JF, {0xDB, 0xD0, 0x02, 0x00}},
        {true, false, OP_JMP, {0xDB, 0xCE, 0x02, 0x00}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "fold " << k.fold << " value context " << k.valueContext
                                        << " kind " << k.kind);
        restart();
        // Set in every case because restart does not reset it.
        c.code.valueContext = k.valueContext;
        // The literal 2 takes two bytes, so codeFrom(2) begins at the NOT or at the folded jump.
        emitIntLiteral(c.code, 2);
        emitOpcode(c.code, OP_NOT);
        emitJump(c.code, k.fold, -1, k.kind);
        EXPECT_EQ(codeFrom(2), k.bytes);
        ASSERT_EQ(c.code.jumps.records.size(), 1u);
        EXPECT_EQ(c.code.jumps.records[0].kind, k.kind); // the kind as requested
        // The origin is always the displacement field, two bytes before the end, whether or not
        // the NOT was removed.
        EXPECT_EQ(c.code.jumps.records[0].origin, c.code.length - 2);
    }
}

// Removing the NOT at 4 pulls every later position back by one, so the target 20 becomes 19; the
// target 2 lies before the NOT and does not change.
TEST_F(Codegen, FoldingMovesAKnownTargetBehindTheNotBackByOne) {
    fill(4);
    emitOpcode(c.code, OP_NOT);
    EXPECT_EQ(emitJump(c.code, true, 20, OP_JF), 19);
    EXPECT_EQ(c.code.jumps.records[0].destination, 19);
    restart();
    fill(4);
    emitOpcode(c.code, OP_NOT);
    EXPECT_EQ(emitJump(c.code, true, 2, OP_JF), 2);
}

// A known target must be within 32767 of the current length in either direction. One byte further
// is fatal, the message is reported, and nothing is emitted.
TEST_F(Codegen, KnownTargetFurtherThan32kIsFatal) {
    struct Case {
        int length;
        int target;
        bool fatal;
    };
    const Case cases[] = {
        {40000, 40000 - 32767, false},
        {40000, 40000 - 32768, true},
        {100, 100 + 32767, false},
        {100, 100 + 32768, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.length << " -> " << k.target);
        restart();
        out.clear();
        truncateTo(c.code, k.length);
        if (k.fatal) {
            EXPECT_THROW(emitJump(c.code, false, k.target, OP_JMP), FatalError);
            EXPECT_NE(out.find("Range of loop or goto > 32k, please reduce size"),
                      std::string::npos)
                << out;
            EXPECT_EQ(c.code.length, k.length);
        } else {
            EXPECT_EQ(emitJump(c.code, false, k.target, OP_JMP), k.target);
        }
    }
}

// A record that lands where the new jump starts is threaded through it.
TEST_F(Codegen, JumpThreading) {
    // Target means the existing record now goes to the new jump's target, After means it goes just
    // past the new jump, and Unchanged means it keeps the saved position.
    enum Expect { Target, After, Unchanged };
    struct Case {
        int existing;
        int kind;
        bool foldNot; // a NOT precedes the new jump and is folded
        bool cancelled;
        Expect expect;
    };
    // Threading follows the kinds. A JF landing on a JF can go where that one goes, while a JT
    // landing on a JF falls past it, and JT is handled the same way. Every kind, including a label
    // record, passes through an unconditional JMP. A JMP or a label record landing on a
    // conditional jump is not moved. Folding compares the kinds as requested, and the cancelled
    // record in the last case is still moved.
    const Case cases[] = {
        {OP_JF, OP_JF, false, false, Target},
        {OP_JT, OP_JF, false, false, After},
        {OP_JMP, OP_JF, false, false, Unchanged},
        {OP_JT, OP_JT, false, false, Target},
        {OP_JF, OP_JT, false, false, After},
        {OP_JF, OP_JMP, false, false, Target},
        {OP_JT, OP_JMP, false, false, Target},
        {kAddressKind, OP_JMP, false, false, Target},
        {kAddressKind, OP_JF, false, false, Unchanged},
        {OP_JF, OP_JF, true, false, Target},
        {OP_JT, OP_JF, true, false, After},
        {OP_JT, OP_JF, false, true, After},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "existing " << k.existing << " new " << k.kind
                                        << " fold " << k.foldNot << " cancelled " << k.cancelled);
        restart();
        fill(2);
        if (k.foldNot) emitOpcode(c.code, OP_NOT);
        const int saved = c.code.length;
        // The existing record lands at the current length, where the new jump begins. A label
        // record has origin -1; the others have a dummy origin of 0.
        addFixup(c.code, c.code.jumps, saved, k.existing == kAddressKind ? -1 : 0, k.existing);
        if (k.cancelled) c.code.jumps.records[0].active = 0;
        int target = emitJump(c.code, k.foldNot, -1, k.kind);
        // Converts the expected outcome into a position: the new jump's target, the length after
        // the jump, or the saved landing point.
        int expected = k.expect == Target ? target : k.expect == After ? c.code.length : saved;
        EXPECT_EQ(c.code.jumps.records[0].destination, expected);
    }
}

// In a value context a record landing on the new jump is never moved, even when both jumps have
// the same kind.
TEST_F(Codegen, NoThreadingInValueContext) {
    fill(2);
    addFixup(c.code, c.code.jumps, 2, 0, OP_JF);
    c.code.valueContext = true;
    emitJump(c.code, true, -1, OP_JF);
    EXPECT_EQ(c.code.jumps.records[0].destination, 2);
}

// ---- Fixup tables ---------------------------------------------------------------

TEST_F(Codegen, FixupTableOperations) {
    // The arguments of addFixup are destination, origin and kind. A destination of -1 allocates
    // the next identifier (-5 after -4) and returns it, a known position is returned as given, and
    // an existing identifier is reused.
    FixupTable& t = c.code.jumps;
    EXPECT_EQ(newIdentifier(t), -4);
    EXPECT_EQ(addFixup(c.code, t, -1, 10, OP_JMP), -5);
    EXPECT_EQ(addFixup(c.code, t, 30, 20, OP_JT), 30);
    EXPECT_EQ(addFixup(c.code, t, 25, -1, kAddressKind), 25);
    EXPECT_EQ(addFixup(c.code, t, -5, 40, OP_JF), -5);

    // Every record waiting on identifier -5 receives the position, here records 0 and 3.
    placeTarget(t, 50, -5);
    EXPECT_EQ(t.records[0].destination, 50);
    EXPECT_EQ(t.records[3].destination, 50);

    // isTargeted compares destinations only: 20 is only an origin, so it does not count.
    EXPECT_TRUE(isTargeted(c.code, 25)); // label records count
    EXPECT_TRUE(isTargeted(c.code, 50));
    EXPECT_FALSE(isTargeted(c.code, 20));

    // Strictly after the position: origin 20 and destination 30 move, the
    // label record's origin -1 stays.
    shiftFixups(c.code, t, -1, 20);
    EXPECT_EQ(t.records[1].origin, 20);
    EXPECT_EQ(t.records[1].destination, 29);
    EXPECT_EQ(t.records[0].origin, 10);
    EXPECT_EQ(t.records[2].origin, -1);
    EXPECT_EQ(t.records[2].destination, 24);
    EXPECT_EQ(t.records[3].origin, 39);

    // Strictly between from and to; cancelled records are left alone.
    cancelFixups(t, 10, 39);
    EXPECT_EQ(t.records[0].active, 1);
    EXPECT_EQ(t.records[1].active, 0);
    EXPECT_EQ(t.records[3].active, 1);
    // Cancelled records no longer count as targeting their destination.
    EXPECT_FALSE(isTargeted(c.code, 29));
    // The shift passes over the cancelled record, so its origin stays 20.
    shiftFixups(c.code, t, 5, 0);
    EXPECT_EQ(t.records[1].origin, 20);
    // placeTarget leaves the cancelled record as well, so its destination stays 29 instead of
    // becoming 1.
    placeTarget(t, 1, 29);
    EXPECT_EQ(t.records[1].destination, 29);

    // Reset empties the table and restarts identifiers, so -4 is handed out again.
    resetFixups(t);
    EXPECT_TRUE(t.records.empty());
    EXPECT_EQ(newIdentifier(t), -4);
}

// ---- Resolving jumps ------------------------------------------------------------

// Distance = destination - origin as measured before shortening.
TEST_F(Codegen, ShortJumpBoundaries) {
    // The short form has a one-byte signed displacement measured from its own displacement byte.
    // For a forward jump the byte given up lies in between, so a distance of 127 becomes 126 and a
    // distance of 128 stays long. A backward target lies before the jump and is not moved, so -128
    // still fits.
    struct Case {
        int distance;
        Bytes jump; // the jump instruction after resolution
    };
    const Case cases[] = {
        {127, {0xD3, 126}}, // the byte given up lies in between
        {128, {0xD0, 0x80, 0x00}},  {2, {0xD3, 1}},     {-128, {0xD3, 0x80}},
        {-129, {0xD0, 0x7F, 0xFF}}, {-1, {0xD3, 0xFF}}, // a jump onto its own opcode
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.distance);
        restart();
        int jumpAt;
        int size;
        // Forward: the jump at 0 has its origin at 1, and fill(d-2) puts the target at d+1, so the
        // distance is exactly d; with the RET the code is d+2 bytes.
        if (k.distance > 0) {
            jumpAt = 0;
            int id = emitJump(c.code, false, -1, OP_JF);
            fill(k.distance - 2);
            placeTarget(c.code.jumps, c.code.length, id);
            emitOpcode(c.code, OP_RET);
            size = k.distance + 2;
        } else {
            // Backward: the jump starts after -d-1 bytes, so its origin is at -d and the target 0
            // lies d bytes away. With d = -1 the jump lands on its own opcode.
            fill(-k.distance - 1);
            jumpAt = c.code.length;
            emitJump(c.code, false, 0, OP_JF);
            emitOpcode(c.code, OP_RET);
            size = -k.distance + 3;
        }
        resolveJumps(c.code);
        // Exactly one byte is removed when the jump is emitted in its two-byte form.
        const int removed = k.jump.size() == 2 ? 1 : 0;
        EXPECT_EQ(c.code.length, size - removed);
        // Resolution also stores the block's final size, counted from block.start, which is 0
        // here.
        EXPECT_EQ(c.code.block.size, size - removed);
        Bytes jump(c.code.bytes.begin() + jumpAt,
                   c.code.bytes.begin() + jumpAt + static_cast<int>(k.jump.size()));
        EXPECT_EQ(jump, k.jump);
        EXPECT_EQ(c.code.bytes[c.code.length - 1], OP_RET);
        EXPECT_EQ(c.diag.errors, 0);
    }
}

// Resolution takes earlier shortenings into account: once the JMP at 0 loses a byte, the JT at 127
// measures -128 and can also become short.
TEST_F(Codegen, EarlierShorteningBringsABackwardJumpInRange) {
    int id = emitJump(c.code, false, -1, OP_JMP); // 0: becomes JMPS
    emitOpcode(c.code, OP_INC);
    placeTarget(c.code.jumps, c.code.length, id); // 4
    fill(124);
    emitJump(c.code, false, 0, OP_JT); // 128: measures -129, then -128
    resolveJumps(c.code);
    EXPECT_EQ(
        listing(), "00000  JMPS 3\n"
                   "00002  INC\n" +
                       [] {
                           std::string s;
                           char line[32];
                           for (int i = 0; i < 124; ++i) {
                               std::snprintf(line, sizeof line, "%05d  INC\n", 3 + i);
                               s += line;
                           }
                           return s;
                       }() +
                       "00127  JTS 0\n");
}

// Checks compaction of a block that starts at 3 after earlier code. Short jumps lose one byte
// each, positions behind them move back, the string keeps the far JT long, and the CALL's address
// fixup moves with the code.
TEST_F(Codegen, CompactionMovesCodeAndLaterFixups) {
    fill(3, OP_RET); // an earlier block
    c.code.block.start = 3;
    int exit = emitJump(c.code, false, -1, OP_JF); // 3: short
    emitOpcode(c.code, OP_CALL);                   // 6: a forward call
    // A forward call: the operand's position is the origin and a new identifier stands for the
    // procedure's address.
    int proc = addFixup(c.code, c.code.addresses, -1, c.code.length, kAddressKind);
    // The identifier is written as a placeholder until resolveAddresses patches it.
    emitCheckedWord(c.code, proc);
    emitOpcode(c.code, OP_INC);         // 9
    emitJump(c.code, false, 3, OP_JMP); // 10: backward, short
    placeTarget(c.code.jumps, c.code.length, exit);
    emitOpcode(c.code, OP_INC);                       // 13
    int far = emitJump(c.code, false, -1, OP_JT);     // 14: long
    // STRLIT takes 1 opcode byte, 2 length bytes and 200 characters: 203 bytes at 17..219.
    emitStringLiteral(c.code, std::string(200, 'x')); // 17..219
    placeTarget(c.code.jumps, c.code.length, far);
    emitOpcode(c.code, OP_INC);         // 220
    emitJump(c.code, false, 9, OP_JMP); // 221: backward, long
    emitOpcode(c.code, OP_RET);         // 224
    ASSERT_EQ(c.code.length, 225);

    resolveJumps(c.code);
    ASSERT_EQ(c.diag.errors, 0) << out;
    // Two jumps were shortened, 225 - 2 = 223 bytes, of which the block from 3 takes 220.
    EXPECT_EQ(c.code.length, 223);
    EXPECT_EQ(c.code.block.size, 220);
    // The called procedure is placed at the final position of the RET.
    placeTarget(c.code.addresses, 222, proc);
    // Address records hold absolute positions, so CALL gets 222 directly, with no displacement
    // arithmetic.
    resolveAddresses(c.code);
    EXPECT_EQ(listing(), "00000  RET\n"
                         "00001  RET\n"
                         "00002  RET\n"
                         "00003  JFS 11\n"
                         "00005  CALL 222\n"
                         "00008  INC\n"
                         "00009  JMPS 3\n"
                         "00011  INC\n"
                         "00012  JT 218\n"
                         "00015  STRLIT 200 \"" +
                             std::string(200, 'x') +
                             "\"\n"
                             "00218  INC\n"
                             "00219  JMP 8\n"
                             "00222  RET\n");
    // Rewriting by resolution clears the look-back, so no instruction is offered for peephole
    // merging afterwards.
    EXPECT_EQ(lastOpcode(c.code), -1);
}

// Jumps that land on a jump are sent on before resolution shortens them.
TEST_F(Codegen, ThreadedJumpsResolveToTheFinalTarget) {
    // The JF lands where the JT begins, so it is threaded to just past it (position 7). The JT
    // lands on the JMP and is sent straight to 3. After both shortenings 7 becomes 5 and 3 becomes
    // 2.
    int exit = emitJump(c.code, false, -1, OP_JF); // 0
    emitOpcode(c.code, OP_INC);                    // 3
    placeTarget(c.code.jumps, c.code.length, exit);
    int loop = emitJump(c.code, false, -1, OP_JT); // 4: the JF skips it
    emitStringLiteral(c.code, std::string(200, 'x'));
    placeTarget(c.code.jumps, c.code.length, loop);
    // The JMP from 209 back to 2 spans the string, so it stays long.
    emitJump(c.code, false, 3, OP_JMP); // 210: the JT goes straight to 3
    resolveJumps(c.code);
    EXPECT_EQ(listing(), "00000  JFS 5\n"
                         "00002  INC\n"
                         "00003  JTS 2\n"
                         "00005  STRLIT 200 \"" +
                             std::string(200, 'x') +
                             "\"\n"
                             "00208  JMP 2\n");
}

// The short form is picked from the opcode actually written (JT after folding), not from the
// recorded kind: A6 02 is the literal, D2 04 the shortened jump and D6 the three INCs.
TEST_F(Codegen, FoldedJumpIsShortenedFromItsOwnOpcode) {
    emitIntLiteral(c.code, 2);
    emitOpcode(c.code, OP_NOT);
    int id = emitJump(c.code, true, -1, OP_JF); // emitted as JT, recorded as JF
    fill(3);
    placeTarget(c.code.jumps, c.code.length, id);
    resolveJumps(c.code);
    EXPECT_EQ(code(), (Bytes{0xA6, 0x02, 0xD2, 0x04, 0xD6, 0xD6, 0xD6}));
}

// A label record (origin -1, kAddressKind) marks a position without patching anything. Its
// destination 7 still moves back to 6 when the JMP at 2 is shortened, and the JF aimed at 7
// follows it.
TEST_F(Codegen, LabelRecordsArePositionsOnly) {
    fill(2);
    int id = emitJump(c.code, false, -1, OP_JMP); // 2: becomes JMPS
    fill(2);
    addFixup(c.code, c.code.jumps, c.code.length, -1, kAddressKind); // label at 7
    placeTarget(c.code.jumps, c.code.length, id);
    fill(1);
    emitJump(c.code, false, 7, OP_JF);
    resolveJumps(c.code);
    EXPECT_EQ(listing(), "00000  INC\n"
                         "00001  INC\n"
                         "00002  JMPS 6\n"
                         "00004  INC\n"
                         "00005  INC\n"
                         "00006  INC\n"
                         "00007  JFS 6\n");
    // The label record moved with the code but patched nothing.
    EXPECT_EQ(c.code.jumps.records[1].origin, -1);
    EXPECT_EQ(c.code.jumps.records[1].destination, 6);
}

// A label right before a goto is threaded like any jump that lands there.
TEST_F(Codegen, LabelRecordBeforeAJumpIsThreaded) {
    // A label at 0 followed by a JMP emitted at 0 is threaded through the JMP to the new
    // identifier, so 0 is no longer a target.
    addFixup(c.code, c.code.jumps, 0, -1, kAddressKind);
    EXPECT_TRUE(isTargeted(c.code, 0));
    int id = emitJump(c.code, false, -1, OP_JMP);
    EXPECT_EQ(c.code.jumps.records[0].destination, id);
    EXPECT_FALSE(isTargeted(c.code, 0));
}

// The JF's identifier is never placed. Resolution reports it once (message 225, origin 3 after the
// two-byte literal and the opcode) and leaves every byte as emitted.
TEST_F(Codegen, UndefinedFixupIsReportedAndNothingIsPatched) {
    emitIntLiteral(c.code, 7);
    emitJump(c.code, false, -1, OP_JF);
    emitOpcode(c.code, OP_RET);
    const Bytes before = code();
    resolveJumps(c.code);
    EXPECT_EQ(c.diag.errors, 1);
    EXPECT_NE(out.find("Undefined Fixup  Origin: 3   Destination: -4"), std::string::npos) << out;
    EXPECT_NE(out.find("225"), std::string::npos) << out;
    EXPECT_EQ(code(), before);
}

// The records must come in ascending origin order: the second one, with origin 4, comes after an
// origin of 6 and is reported as undefined.
TEST_F(Codegen, OutOfOrderFixupIsReported) {
    fill(10);
    addFixup(c.code, c.code.jumps, 2, 6, OP_JMP);
    addFixup(c.code, c.code.jumps, 2, 4, OP_JMP);
    resolveJumps(c.code);
    EXPECT_EQ(c.diag.errors, 1);
    EXPECT_NE(out.find("Undefined Fixup  Origin: 4   Destination: 2"), std::string::npos) << out;
}

// With an error already counted, resolution returns at once: the displacement stays at its emitted
// value and nothing is reported.
TEST_F(Codegen, ResolutionIsSkippedAfterAnError) {
    int id = emitJump(c.code, false, -1, OP_JMP);
    placeTarget(c.code.jumps, c.code.length, id);
    c.diag.errors = 1;
    resolveJumps(c.code);
    EXPECT_EQ(code(), (Bytes{0xCE, 0x02, 0x00}));
    EXPECT_TRUE(out.empty()) << out;
}

// The fixup keeps the position (7,3) from when the jump was emitted, not the later token position
// (99,1).
TEST_F(Codegen, JumpBeyond32kIsFatalAtItsSourcePosition) {
    c.lex.token.line = 7;
    c.lex.token.column = 3;
    int id = emitJump(c.code, false, -1, OP_JMP);
    c.lex.token.line = 99;
    c.lex.token.column = 1;
    // Moves the length so that the target 32769 lies 32768 beyond the origin at 1, one past the
    // limit.
    truncateTo(c.code, 32769);
    placeTarget(c.code.jumps, 32769, id); // distance 32768
    EXPECT_THROW(resolveJumps(c.code), FatalError);
    EXPECT_NE(out.find("(7,3)"), std::string::npos) << out;
    EXPECT_NE(out.find("Range of loop or goto > 32k, please reduce size"), std::string::npos)
        << out;
}

// ---- Labels and goto -------------------------------------------------------------

class Labels : public Codegen {
  protected:
    // Makes `words` the source, with its first word the current token.
    void source(const std::string& words) {
        // Writes the words to a scratch file, opens it in the lexer and reads the first token, so
        // that gotoLabel finds a label name in c.lex.token.
        openSource(c.lex, nullptr, scratch.write("labels.s", words + "\n"));
        nextToken(c.lex);
    }
    // Lookups ignore case, as the tests below find "LATER" and "top" under other spellings.
    Symbol* local(const char* name) { return findInTree(c.syms, c.syms.local, name); }
    // goto with the label's name as the current token.
    void gotoLabel(int kind) {
        // Emits a goto to the label named by the current token, then moves on to the next word.
        const Token& t = c.lex.token;
        emitJumpToLabel(c.code, c.syms, t.text, t, kind);
        nextToken(c.lex);
    }
    xq32::test::ScratchDir scratch; // files of this test only
};

// Two gotos to a label that is not defined yet share one pending identifier. That identifier is
// kept in the symbol's value, and the symbol counts as used but not yet assigned.
TEST_F(Labels, ForwardGotosWaitUnderOneIdentifier) {
    source("Later later Next");
    fill(1);
    gotoLabel(OP_JMP); // 1
    gotoLabel(OP_JF);  // 4
    // Each goto consumed one word, so the third word is now current.
    EXPECT_EQ(c.lex.token.text, "Next");
    Symbol* s = local("LATER");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->cls, SC_LABEL);
    EXPECT_EQ(s->value, -4);
    EXPECT_EQ(s->flags & SF_ASSIGNED, 0);
    EXPECT_NE(s->flags & SF_USED, 0);

    fill(1);
    // The label is defined at 1 + 3 + 3 + 1 = 8. Both waiting records get 8, and a forward label
    // adds no label record of its own.
    defineLabel(c.code, c.syms, "later", SourcePosition{0, 5, 1});
    EXPECT_EQ(s->value, 8);
    EXPECT_EQ(s->flags & SF_ASSIGNED, SF_ASSIGNED);
    ASSERT_EQ(c.code.jumps.records.size(), 2u); // no label record
    EXPECT_EQ(c.code.jumps.records[0].destination, 8);
    EXPECT_EQ(c.code.jumps.records[1].destination, 8);
    resolveJumps(c.code);
    // Both gotos become short, and their target 8 moves to 6.
    EXPECT_EQ(listing(), "00000  INC\n"
                         "00001  JMPS 6\n"
                         "00003  JFS 6\n"
                         "00005  INC\n");
}

// A label defined before its goto stores its position in the symbol value and adds a label record,
// so the position follows compaction.
TEST_F(Labels, BackwardGotoJumpsToTheLabelRecord) {
    source("Top Next");
    fill(2);
    defineLabel(c.code, c.syms, "Top", SourcePosition{0, 3, 1});
    Symbol* s = local("top");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->value, 2);
    EXPECT_EQ(s->flags & SF_ASSIGNED, SF_ASSIGNED);
    ASSERT_EQ(c.code.jumps.records.size(), 1u);
    EXPECT_EQ(c.code.jumps.records[0].origin, -1);
    EXPECT_EQ(c.code.jumps.records[0].kind, kAddressKind);
    EXPECT_TRUE(isTargeted(c.code, 2));
    fill(1);
    gotoLabel(OP_JMP);
    EXPECT_NE(s->flags & SF_USED, 0);
    ASSERT_EQ(c.code.jumps.records.size(), 2u);
    EXPECT_EQ(c.code.jumps.records[1].destination, 2);
    resolveJumps(c.code);
    // JMPS at 3 with its displacement at 4 back to 2 gives -2 (FE).
    EXPECT_EQ(codeFrom(3), (Bytes{0xD1, 0xFE}));
}

// Redefining a label in any spelling is reported at the position of the second definition; the
// first position (0) and the single label record are kept.
TEST_F(Labels, DuplicateLabelIsReportedAtItsPosition) {
    source("Next");
    defineLabel(c.code, c.syms, "Twice", SourcePosition{0, 3, 1});
    fill(1);
    defineLabel(c.code, c.syms, "twice", SourcePosition{0, 8, 5});
    EXPECT_EQ(c.diag.errors, 1);
    EXPECT_NE(out.find("duplicate label 'twice'"), std::string::npos) << out;
    EXPECT_NE(out.find("(8,5)"), std::string::npos) << out;
    EXPECT_EQ(local("Twice")->value, 0);
    EXPECT_EQ(c.code.jumps.records.size(), 1u);
}

TEST_F(Labels, LocalNonLabelIsATypeMismatch) {
    source("Count");
    // The last argument of declare selects scope; false makes Count a local, as in local().
    declare(c.syms, "Count", SourcePosition{0, 1, 1}, false).first->type = T_INT;
    // Both goto and definition on a local that is not a label throw after reporting a type
    // mismatch.
    EXPECT_THROW(gotoLabel(OP_JMP), FatalError);
    EXPECT_NE(out.find("type mismatch error"), std::string::npos) << out;
    out.clear();
    EXPECT_THROW(defineLabel(c.code, c.syms, "count", SourcePosition{0, 4, 1}), FatalError);
    EXPECT_NE(out.find("type mismatch error"), std::string::npos) << out;
}

// Only local symbols are looked at, so a global of the same name gives no error, and a local label
// is created beside it.
TEST_F(Labels, GlobalOfTheSameNameDoesNotCount) {
    source("Next");
    declare(c.syms, "Shared", SourcePosition{0, 1, 1}, true).first->type = T_INT;
    defineLabel(c.code, c.syms, "Shared", SourcePosition{0, 2, 1});
    ASSERT_NE(local("Shared"), nullptr);
    EXPECT_EQ(local("Shared")->cls, SC_LABEL);
    EXPECT_EQ(c.diag.errors, 0);
}

// ---- Resolving addresses --------------------------------------------------------

// The epilogue asks twice whether the block ends in RET; the second answer
// decodes only what came since, unless code already emitted was rewritten.
TEST_F(Codegen, LastInstructionFollowsAppendsAndRewrites) {
    // Constructing the block for a procedure emits a FRAME, which does not count as a return.
    CodeBlock block(c.code, BlockKind::Procedure);
    EXPECT_FALSE(block.endsInReturn()); // FRAME alone
    const int first = c.code.length;
    emitOpcode(c.code, OP_INC);
    emitOpcode(c.code, OP_INC);
    emitOpcode(c.code, OP_RET);
    const int ret = c.code.length - 1;
    EXPECT_TRUE(block.endsInReturn());
    emitOpcode(c.code, OP_INC);
    EXPECT_FALSE(block.endsInReturn()); // appended
    truncateTo(c.code, ret + 1);
    EXPECT_TRUE(block.endsInReturn()); // cut back
    // An opcode with a word operand in place of the first INC takes the
    // second INC and the RET as its operand: the block ends in it.
    replaceOpcode(c.code, first, OP_FRAME);
    EXPECT_FALSE(block.endsInReturn());
    // Restoring the byte makes the decode find INC, INC, RET again.
    patchByte(c.code, first, OP_INC);
    EXPECT_TRUE(block.endsInReturn());
    const int before = c.code.length;
    // returnAtEnd appends a RET only when the block does not already end in one.
    block.returnAtEnd(); // ends in RET already: nothing added
    EXPECT_EQ(c.code.length, before);
}

// The CALL's operand waits on an identifier, and the MENU operand has the known address 0x1234.
// Both are written as absolute little-endian words: 05 03 and 34 12.
TEST_F(Codegen, AddressesArePatchedAsAbsoluteWords) {
    emitOpcode(c.code, OP_CALL);
    int id = addFixup(c.code, c.code.addresses, -1, c.code.length, kAddressKind);
    emitCheckedWord(c.code, id);
    emitOpcode(c.code, OP_MENU);
    addFixup(c.code, c.code.addresses, 0x1234, c.code.length, kAddressKind);
    emitCheckedWord(c.code, 0);
    placeTarget(c.code.addresses, 0x0305, id);
    resolveAddresses(c.code);
    EXPECT_EQ(code(), (Bytes{0x99, 0x05, 0x03, 0xF6, 0x34, 0x12}));
    EXPECT_EQ(c.diag.errors, 0);
}

// A word at origin 2 would occupy bytes 2..3 in three bytes of code, so the record is reported as
// undefined and nothing is written.
TEST_F(Codegen, AddressBeyondTheCodeIsUndefined) {
    emitOpcode(c.code, OP_CALL);
    emitWord(c.code, 0);
    addFixup(c.code, c.code.addresses, 9, 2, kAddressKind); // its word would end past the code
    resolveAddresses(c.code);
    EXPECT_EQ(c.diag.errors, 1);
    EXPECT_NE(out.find("Undefined Fixup  Origin: 2   Destination: 9"), std::string::npos) << out;
    EXPECT_EQ(code(), (Bytes{0x99, 0x00, 0x00}));
}

// As with jumps, an earlier error makes resolveAddresses do nothing.
TEST_F(Codegen, AddressResolutionIsSkippedAfterAnError) {
    emitOpcode(c.code, OP_CALL);
    addFixup(c.code, c.code.addresses, 9, 1, kAddressKind);
    emitWord(c.code, 0);
    c.diag.errors = 1;
    resolveAddresses(c.code);
    EXPECT_EQ(code(), (Bytes{0x99, 0x00, 0x00}));
}

// ---- Instruction table and decoding ---------------------------------------------

TEST(Instructions, EveryOpcodeFrom90ToF7ExceptTheUnusedOnes) {
    // Opcodes inside 0x90..0xF7 that have no table entry.
    const int unused[] = {0x94, 0x9A, 0xB1, 0xB7, 0xB8, 0xBB, 0xC3, 0xE8, 0xF5};
    // Every other opcode in the range has an entry, and the neighbours 0x8F and 0xF8 have none.
    for (int op = 0x90; op <= 0xF7; ++op) {
        bool isUnused = std::find(std::begin(unused), std::end(unused), op) != std::end(unused);
        EXPECT_EQ(findInstruction(op) == nullptr, isUnused) << std::hex << op;
    }
    EXPECT_EQ(findInstruction(0x8F), nullptr);
    EXPECT_EQ(findInstruction(0xF8), nullptr);
}

TEST(Instructions, LengthAndText) {
    struct Case {
        Bytes bytes;
        int position;
        int length;
        const char* text;
    };
    // The position matters for jumps, whose targets are printed absolute: JF at 10 with
    // displacement 5 counts from 11, giving 16, and JMPS at 3 with -4 counts from 4, giving 0.
    // Unknown opcodes and instructions cut short by the end of the data give length -1 and empty
    // text. STRLIT escapes quotes and unprintable bytes.
    const Case cases[] = {
        {{0xA4}, 0, 1, "LDLIT0"},
        {{0xA6, 0xFF}, 0, 2, "LDLITBYTE -1"},
        {{0xA7, 0x00, 0x80}, 0, 3, "LDLITINT -32768"},
        {{0xA8, 0xFF, 0x7F, 0xFF, 0xFF}, 0, 5, "LDLITLONG -32769"},
        {{0xAC, 0x00, 0x01}, 0, 3, "LDGVAR 256"},
        {{0xAD, 0xFF}, 0, 2, "LDGVARB 255"},
        {{0xA9, 0x7F, 0xFF}, 0, 3, "LDLVAR -129"},
        {{0xA2, 0xF8, 0xFF, 0x10}, 0, 4, "PUSHTMP -8, 16"},
        {{0xA3, 0xF0, 0xFF, 0xFF}, 0, 4, "PUSHTMPSTR -16, 255"},
        {{0xBA, 0x03, 0x00, 'a', '"', 0x01}, 0, 6, "STRLIT 3 \"a\\\"\\x01\""},
        {{0xBA, 0x00, 0x00}, 0, 3, "STRLIT 0 \"\""},
        {{0xD0, 0x05, 0x00}, 10, 3, "JF 16"},
        {{0xCE, 0xF6, 0xFF}, 10, 3, "JMP 1"},
        {{0xD1, 0xFC}, 3, 2, "JMPS 0"},
        {{0xCC, 0xFD}, 5, 2, "LOOPCMD 3"},
        {{0xE7, 0x0A, 0x00}, 0, 3, "INDEX 10"},
        {{0xF8, 0x12}, 0, 2, "CMD 0x112 Write"},
        {{0xFC, 0x7A}, 0, 2, "CMD 0x57A XlatHelp"},
        {{0x6A}, 0, 1, "CMD 0x6A ZoomWindow"},
        {{0x94}, 0, -1, ""},
        {{0xA7, 0x00}, 0, -1, ""},
        {{0xBA, 0x05, 0x00, 'a'}, 0, -1, ""},
        {{0xBA, 0x05}, 0, -1, ""},
        {{0xF8}, 0, -1, ""},
        {{}, 0, -1, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const int n = static_cast<int>(k.bytes.size());
        EXPECT_EQ(instructionLength(k.bytes.data(), n), k.length);
        EXPECT_EQ(disassembleInstruction(k.bytes.data(), n, k.position, commandName), k.text);
    }
}

// ---- Debugger line records ------------------------------------------------------

std::vector<int> lineOffsets(const DebugLines& lines) {
    std::vector<int> offsets;
    for (const DebugLineRecord& r : lines.records)
        offsets.push_back(r.offset);
    return offsets;
}

// Each statement's record follows its code: a FRAME of 0 taken out and a
// shortened jump move the records behind them, and the records of earlier
// blocks stay where they are.
TEST_F(Codegen, LineRecordsMoveWithTheCodeOfTheirBlock) {
    // Line records are kept only when enabled.
    c.code.debugLines.enabled = true;
    addLineRecord(c.code, 0, 1); // an earlier block at 0
    fill(3, OP_RET);
    c.code.block.start = 3;
    emitOpcode(c.code, OP_FRAME); // 3: a FRAME of 0
    emitWord(c.code, 0);
    addLineRecord(c.code, 0, 2);                   // 6
    int exit = emitJump(c.code, false, -1, OP_JF); // 6: becomes short
    addLineRecord(c.code, 0, 3);                   // 9
    emitOpcode(c.code, OP_INC);
    placeTarget(c.code.jumps, c.code.length, exit);
    addLineRecord(c.code, 0, 4); // 10
    emitOpcode(c.code, OP_RET);
    // Shortening the JF at 6 moves the records behind it back by one: 9 becomes 8 and 10 becomes
    // 9. The record at 6 and the earlier block's record at 0 stay.
    resolveJumps(c.code);
    EXPECT_EQ(lineOffsets(c.code.debugLines), (std::vector<int>{0, 6, 8, 9}));
    // Taking out the FRAME's three bytes moves every later record back by three, leaving the
    // earlier block's record at 0 and the order intact.
    removeBytes(c.code, 3, 3);
    EXPECT_EQ(lineOffsets(c.code.debugLines), (std::vector<int>{0, 3, 5, 6}));
    EXPECT_TRUE(c.code.debugLines.ascending);
    EXPECT_EQ(listing(), "00000  RET\n"
                         "00001  RET\n"
                         "00002  RET\n"
                         "00003  JFS 6\n"
                         "00005  INC\n"
                         "00006  RET\n");
}

// The search for the first record behind a change relies on their order;
// once a record comes out of order, a change looks at every record, and it
// moves the same records as before.
TEST(DebugLines, ChangesAfterRecordsOutOfOrderLookAtEveryRecord) {
    // The same four offsets are added in order (2, 5, 5, 9) and mirrored (9, 6, 6, 2); each
    // operation must move the same values in both.
    for (const bool ordered : {true, false}) {
        SCOPED_TRACE(ordered ? "in order" : "out of order");
        DebugLines lines;
        for (const int offset : {2, 5, 5, 9})
            lines.add(0, ordered ? offset : 11 - offset, 1);
        EXPECT_EQ(lines.ascending, ordered);
        // Shifts by -2 only the records strictly behind 5: in order only 9 moves (to 7), mirrored
        // 9, 6 and 6 become 7, 4 and 4.
        lines.shift(-2, 5);
        // Remaps the records behind 6, which in both orders is only the 7, into 17.
        lines.remapBehind(6, [](int offset) { return offset + 10; });
        // 9 goes to 7 and then to 17, the two 6s of the other order to 4.
        const std::vector<int> moved =
            ordered ? std::vector<int>{2, 5, 5, 17} : std::vector<int>{17, 4, 4, 2};
        EXPECT_EQ(lineOffsets(lines), moved);
        // Removes the records at 5 and beyond: in order only 2 is left, mirrored 4, 4 and 2 are
        // left.
        lines.dropFrom(5);
        EXPECT_EQ(lineOffsets(lines),
                  ordered ? (std::vector<int>{2}) : (std::vector<int>{4, 4, 2}));
    }
}

// A shift that moves records in front of one it leaves alone breaks the
// order, and is noticed.
TEST(DebugLines, AShiftAcrossARecordBreaksTheOrder) {
    // Two records at 4 and 6 in ascending order.
    DebugLines lines;
    lines.add(0, 4, 1);
    lines.add(0, 6, 2);
    // Only the record behind 4 moves, to 3, now in front of the unmoved 4, so the list records
    // that it is no longer ascending.
    lines.shift(-3, 4);
    EXPECT_EQ(lineOffsets(lines), (std::vector<int>{4, 3}));
    EXPECT_FALSE(lines.ascending);
}

// The listing falls back to DB for a byte it cannot decode: 0x94 is unused, and A7 lacks one of
// its two operand bytes. Decoding then resumes at the next byte, so the trailing 01 is listed as
// command 0x01.
TEST(Instructions, ListingShowsUndecodableBytesAsData) {
    const Bytes code = {0x9D, 0x94, 0xF8, 0x12, 0xA7, 0x01};
    EXPECT_EQ(disassembleCode(code.data(), static_cast<int>(code.size()), 100, commandName),
              "00100  PUSH\n"
              "00101  DB 0x94\n"
              "00102  CMD 0x112 Write\n"
              "00104  DB 0xA7\n"
              "00105  CMD 0x01 Left\n");
}

} // namespace
} // namespace xq32
