// Help and data definitions: the options of a help definition, the text
// lines, and their packed form in the code.
#include "output/help_data.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "codegen/code_block.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "decl/procedures.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/preprocessor.h"
#include "expr/string_constants.h"
#include "menus/menus.h"
#include "output/packed_text.h"
#include "source/expect.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr int kHelpHeaderSize = 10;

// What the options of a help definition set.
struct HelpHeader {
    int flags = 0;
    int height = 0;
    int width = 0;
    int x = 0;
    int y = 0;
    std::string title;
};

// Cuts a text to what one length byte records.
void cutToLengthByte(Compiler& c, std::string& text, const SourcePosition& at) {
    if (text.size() <= kPackedLineLimit) return;
    text.resize(kPackedLineLimit);
    reportAt(c.diag, at, "String truncated", 105);
}

// option { option }: title = text | width = n | height = n | x = n | y = n
// While the current token is an identifier, `proc` or `keydef`; directives
// may stand between options. An unknown option, or one of menus only, is
// error 207 and skipped.
void helpOptions(Compiler& c, HelpHeader& header) {
    for (;;) {
        const int kind = c.lex.token.kind;
        if (kind == TK_HASH) {
            directive(c);
            continue;
        }
        if (kind != TK_IDENT && kind != TK_PROC && kind != TK_KEYDEF) break;
        const MenuOption* row = findMenuOption(c.lex.token.text);
        if (row == nullptr) {
            reportHere(c.diag, format("Unknown menu option '%s'", {c.lex.token.text}), 207);
            nextToken(c.lex);
            continue;
        }
        nextToken(c.lex);
        if ((row->kinds & MK_HELP) == 0) {
            reportHere(c.diag, format("Unknown menu option '%s'", {row->name}), 207);
            nextToken(c.lex);
            continue;
        }
        expectPunctuation(c.lex, TK_ASSIGN);
        switch (row->type) {
        case OT_TITLE: {
            const SourcePosition at = c.lex.here();
            constantStringInto(c, header.title);
            cutToLengthByte(c, header.title, at);
            break;
        }
        case OT_WIDTH: header.width = compileConstant(c) & 0xFF; break;
        case OT_HEIGHT: header.height = compileConstant(c) & 0xFF; break;
        case OT_X: header.x = compileConstant(c) & 0xFFFF; break;
        case OT_Y: header.y = compileConstant(c) & 0xFFFF; break;
        default: break;
        }
    }
    if (header.x == 0) header.flags |= MF_NO_X;
    if (header.y == 0) header.flags |= MF_NO_Y;
}

// The text lines up to `end`: each a constant string expression, whose code
// is removed again; directives may stand between lines. A line that is not
// constant is error 212 and left out.
LineList textLines(Compiler& c) {
    LineList lines;
    while (c.lex.token.kind != TK_END) {
        if (c.lex.token.kind == TK_HASH) {
            directive(c);
            continue;
        }
        const SourcePosition at = c.lex.here();
        const int mark = codePosition(c.code);
        Operand op;
        constantString(c, op);
        cancelFixups(c.code.addresses, mark - 1, codePosition(c.code));
        truncateTo(c.code, mark);
        if (!op.constant) continue;
        std::string text = std::move(op.text);
        cutToLengthByte(c, text, at);
        lines.addLine(text);
    }
    return lines;
}

// The name after the keyword, declared (or found when declared forward) as
// a definition of class `cls` placed at the current code position; `name`
// receives the name as written here.
Symbol& definitionName(Compiler& c, int cls, std::string& name) {
    nextToken(c.lex);
    name = c.lex.token.text;
    Symbol& s = *declareOrFindRoutine(c, T_NONE, cls).first;
    s.flags |= SF_DEFINED_ROUTINE;
    s.value = codePosition(c.code);
    c.diag.console.progressDot();
    return s;
}

// The packed lines into the code (fatal 332 when they do not fit).
PackResult emitLines(Compiler& c, const LineList& lines) {
    PackResult packed = packLines(lines);
    emitBytes(c.code, packed.bytes.data(), static_cast<int>(packed.bytes.size()));
    return packed;
}

} // namespace

// helpdef name options lines end [name]
// Shape: header (10 bytes), title length and title, PackedText.
void compileHelpDefinition(Compiler& c) {
    const BlockKindScope scope(c.code, BlockKind::Data);
    const int start = codePosition(c.code);
    std::string name;
    Symbol& s = definitionName(c, SC_HELPDEF, name);

    HelpHeader header;
    helpOptions(c, header);
    for (int i = 0; i < kHelpHeaderSize; ++i)
        emitByte(c.code, 0);
    emitByte(c.code, static_cast<int>(header.title.size()));
    emitBytes(c.code, header.title.data(), static_cast<int>(header.title.size()));
    if (compareNames(name, "KeyAssignments") == 0) {
        c.ui.keyAssignments = static_cast<uint32_t>(codePosition(c.code));
        s.flags |= SF_USED;
    }

    const LineList lines = textLines(c);
    const PackResult packed = emitLines(c, lines);
    if (header.height == 0)
        header.height = static_cast<int>(std::min<size_t>(lines.lineCount(), 255));
    if (header.width == 0) header.width = packed.longestLine & 0xFF;
    patchByte(c.code, start + 1, header.flags & 0xFF);
    patchByte(c.code, start + 2, header.flags >> 8 & 0xFF);
    patchByte(c.code, start + 3, header.height);
    patchByte(c.code, start + 4, header.width);
    patchWord(c.code, start + 6, header.x);
    patchWord(c.code, start + 8, header.y);

    closingEnd(c, name);
    addMapItem(c.map, MapKind::Help, name, codePosition(c.code) - start, 0);
}

// datadef name lines end [name]
// Shape: PackedText (nothing for no lines).
void compileDataDefinition(Compiler& c) {
    const BlockKindScope scope(c.code, BlockKind::Data);
    const int start = codePosition(c.code);
    std::string name;
    definitionName(c, SC_DATADEF, name);
    emitLines(c, textLines(c));
    closingEnd(c, name);
    addMapItem(c.map, MapKind::Data, name, codePosition(c.code) - start, 0);
}

} // namespace xq32
