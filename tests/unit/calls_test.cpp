// The argument compiler's defaults and pass modes, and address arguments:
// the parts of call compilation that a source file cannot reach directly
// (addresses beyond 16 bits, errors shown while they are demoted).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "builtins/calls.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "driver/session.h"
#include "expr/compiler.h"
#include "source/expect.h"
#include "source/files.h"
#include "source/lexer.h"
#include "symtab/symbols.h"
#include "test_support.h"

namespace xq32 {
namespace {

using Bytes = std::vector<uint8_t>;
using test::CapturedCompiler;
using test::ScratchDir;

class Calls : public ::testing::Test {
  protected:
    void SetUp() override {
        initialiseSession(*cc);
        allocateCodeBuffer(cc->code);
        resetFixups(cc->code.jumps);
        resetFixups(cc->code.addresses);
        cc->code.block.kind = BlockKind::Procedure;
    }

    // Makes `text` the source and its first token current.
    void source(const std::string& text) {
        openSource(cc->lex, nullptr, dir.write("t.s", text));
        nextToken(cc->lex);
    }

    // The current token is ")": every parameter left is left out.
    Bytes leftOut(std::string_view command, int omittable, std::vector<ParamEntry> signature) {
        truncateTo(cc->code, 0);
        cc->lex.token.kind = TK_RPAREN;
        compileArguments(*cc, command, omittable, signature);
        return code();
    }

    Bytes code() { return Bytes(cc->code.bytes.begin(), cc->code.bytes.begin() + cc->code.length); }

    Symbol& routine(const char* name, int cls, int32_t value) {
        Symbol* s = declare(cc->syms, name, SourcePosition{0, 1, 1}, true).first;
        s->cls = cls;
        s->type = cls == SC_MENU ? T_INT : T_NONE;
        s->value = value;
        return *s;
    }

    CapturedCompiler cc;
    ScratchDir dir;
};

TEST_F(Calls, LeftOutArgumentsTakeTheirKindsDefaults) {
    // SubStr's integers take 255 (the name compared without regard to
    // case); other integers 0; the string an empty literal.
    const std::vector<ParamEntry> substr = {{0x28, 5}, {0x12, 3}, {0x12, 3}};
    const Bytes withLength = {0xBA, 0x00, 0x00, 0xA1, 0xA7, 0xFF,
                              0x00, 0x9F, 0xA7, 0xFF, 0x00, 0x9F};
    EXPECT_EQ(leftOut("SubStr", 3, substr), withLength);
    EXPECT_EQ(leftOut("SUBSTR", 3, substr), withLength);
    EXPECT_EQ(leftOut("GetText", 3, substr),
              (Bytes{0xBA, 0x00, 0x00, 0xA1, 0xA4, 0x9F, 0xA4, 0x9F}));
    // A procedure -1; a string variable no reference (and no length in its
    // reference pair); a menu-or-variable 0.
    EXPECT_EQ(leftOut("X", 1, {{0x42, 3}}), (Bytes{0xA6, 0xFF, 0x9F}));
    EXPECT_EQ(leftOut("X", 1, {{0xC28, 12}}), (Bytes{0xA4, 0xA0, 0x9F}));
    EXPECT_EQ(leftOut("X", 1, {{0x5C12, 3}}), (Bytes{0xA4, 0x9F}));
    // A pushed 0 merges into PUSH0.
    EXPECT_EQ(leftOut("X", 1, {{0x12, 7}}), (Bytes{0x90}));
}

TEST_F(Calls, OnlyTheTrailingOmittableParametersMayBeLeftOut) {
    // Two parameters, one omittable: the first is required even at ")".
    cc->lex.token.kind = TK_RPAREN;
    EXPECT_THROW(compileArguments(*cc, "X", 1, std::vector<ParamEntry>{{0x42, 3}, {0x12, 3}}),
                 FatalError);
    EXPECT_NE(cc.output.find("'Proc' type expected"), std::string::npos);
}

TEST_F(Calls, ArgumentListFlagIsRestored) {
    cc->expr.argumentList = false;
    leftOut("X", 1, {{0x12, 3}});
    EXPECT_FALSE(cc->expr.argumentList);
    cc->expr.argumentList = true;
    leftOut("X", 1, {{0x12, 3}});
    EXPECT_TRUE(cc->expr.argumentList);
}

TEST_F(Calls, UnknownKindsAndModesAreSyntaxErrors) {
    for (ParamEntry bad :
         {ParamEntry{0x99, 3}, ParamEntry{0x12, 0}, ParamEntry{0x12, 9}, ParamEntry{0x12, 17}}) {
        CapturedCompiler fresh;
        initialiseSession(*fresh);
        allocateCodeBuffer(fresh->code);
        fresh->code.block.kind = BlockKind::Procedure;
        fresh->lex.token.kind = TK_RPAREN;
        // Left out (omittable 1) when only the mode can be wrong.
        int omittable = bad.kind == 0x99 ? 0 : 1;
        EXPECT_THROW(compileArguments(*fresh, "X", omittable, std::vector<ParamEntry>{bad}),
                     FatalError)
            << bad.kind << " " << bad.mode;
        EXPECT_NE(fresh.output.find("syntax error"), std::string::npos) << fresh.output;
    }
}

TEST_F(Calls, AddressArgumentsAlwaysMakeAnAddressRecord) {
    Symbol& defined = routine("Defined", SC_PROC, 10);
    Symbol& later = routine("Later", SC_PROC, -1);
    EXPECT_FALSE(emitAddressArgument(*cc, defined, AddressKind::Function));
    EXPECT_FALSE(emitAddressArgument(*cc, later, AddressKind::Function));
    EXPECT_FALSE(emitAddressArgument(*cc, later, AddressKind::Function));
    // The defined one carries its position; the other waits under one
    // identifier shared by both references.
    EXPECT_EQ(code(), (Bytes{0xA7, 0x0A, 0x00, 0xA7, 0xFC, 0xFF, 0xA7, 0xFC, 0xFF}));
    EXPECT_EQ(later.value, -4);
    ASSERT_EQ(cc->code.addresses.records.size(), 3u);
    const int origins[] = {1, 4, 7};
    const int destinations[] = {10, -4, -4};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cc->code.addresses.records[i].origin, origins[i]);
        EXPECT_EQ(cc->code.addresses.records[i].destination, destinations[i]);
        EXPECT_EQ(cc->code.addresses.records[i].kind, kAddressKind);
    }
    placeTarget(cc->code.addresses, 300, -4);
    resolveAddresses(cc->code);
    EXPECT_EQ(code(), (Bytes{0xA7, 0x0A, 0x00, 0xA7, 0x2C, 0x01, 0xA7, 0x2C, 0x01}));
}

TEST_F(Calls, WideAddressesAreReportedForSomeKindsOnly) {
    source("x");
    cc->diag.demoted = true;
    Symbol& far = routine("Far", SC_MENU, 40000);
    EXPECT_FALSE(emitAddressArgument(*cc, far, AddressKind::Menu));
    EXPECT_FALSE(emitAddressArgument(*cc, far, AddressKind::DataDefPtr));
    EXPECT_EQ(cc.output.find("may not work"), std::string::npos);
    EXPECT_TRUE(emitAddressArgument(*cc, far, AddressKind::KeyDefPtr));
    // The formatter's %d takes 16 bits: 40000 shows as -25536.
    EXPECT_NE(cc.output.find("LDLITINT keydef ptr may not work with offset: -25536"),
              std::string::npos)
        << cc.output;
    EXPECT_NE(cc.output.find("t.s:1:1)"), std::string::npos) << cc.output;
    // Outside demoted mode the report is fatal.
    cc->diag.demoted = false;
    EXPECT_THROW(emitAddressArgument(*cc, far, AddressKind::CmdMapPtr), FatalError);
}

TEST_F(Calls, AWideMenuAddressPassedAsWordIsReportedTwice) {
    source("Far)");
    routine("Far", SC_MENU, 40000);
    cc->diag.demoted = true;
    compileArguments(*cc, "SetMenuBar", 0, std::vector<ParamEntry>{{0x5C12, 3}});
    EXPECT_EQ(code(), (Bytes{0xA7, 0x40, 0x9C, 0x9F}));
    size_t first = cc.output.find("LDLITINT menu integer ptr may not work with offset");
    size_t second = cc.output.find("Followed by PUSHINT");
    EXPECT_NE(first, std::string::npos) << cc.output;
    EXPECT_NE(second, std::string::npos) << cc.output;
    EXPECT_LT(first, second);
    EXPECT_EQ(cc->lex.token.kind, TK_RPAREN);
}

TEST_F(Calls, AMissingCommaOrParenthesisNamesTheCharacter) {
    source("]");
    EXPECT_THROW(expectPunctuation(cc->lex, TK_COMMA), FatalError);
    EXPECT_NE(cc.output.find("',' expected"), std::string::npos) << cc.output;
}

} // namespace
} // namespace xq32
