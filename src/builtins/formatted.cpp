// Formatted item lists: the arguments of Format, Message, Warn, Write and
// WriteLine are items (strings, numbers, each with an optional width, fill
// character and third number, or ";" for a blank) whose texts are joined into
// one string.
//
//   itemlist := item { ("," | ";") item }      (";" is itself an item)
//   item     := ";" | value [":" width [":" fill [":" number]]]
#include "builtins/calls.h"
#include "builtins/catalogue.h"

#include "codegen/code_buffer.h"
#include "diag/diagnostics.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// The conversions of one item, run by the interpreter.
constexpr int kStringItemCode = 0x313;    // a string in a field of the pushed width
constexpr int kNumberItemCode = 0x314;    // a number in a field of the pushed width
constexpr int kThirdNumberCode = 0x31F;   // the third number of a numeric item
constexpr int kFillCharacterCode = 0x320; // the fill character of a field
// The joined text lives in a temporary of the longest string length.
constexpr int kJoinedLength = 255;

// Reads past a ":" when it is the current token.
bool acceptColon(Compiler& c) {
    if (c.lex.token.kind != TK_COLON) return false;
    nextToken(c.lex);
    return true;
}

// The fill character of a field: the number before it waits on the stack
// (the caller takes it back with POP once the character is set).
void compileFillCharacter(Compiler& c) {
    emitPush(c.code);
    Operand fill;
    compileCharacter(c, fill);
}

// One item that is a value; leaves the item's text in the accumulator.
void compileValueItem(Compiler& c) {
    Operand value;
    compileValue(c, value);
    if ((value.type & TB_STRING) != 0) {
        // A string stays as it is unless it is given a width.
        if (!acceptColon(c)) return;
        emitOpcode(c.code, OP_PUSHSTR);
        compileInteger(c);
        if (acceptColon(c)) {
            compileFillCharacter(c);
            emitCommand(c.code, kFillCharacterCode);
            emitOpcode(c.code, OP_POP);
        }
        emitCommand(c.code, kStringItemCode);
        return;
    }
    // A number is always converted, by default with width 0.
    emitOpcode(c.code, OP_PUSHARG);
    if (acceptColon(c)) {
        compileInteger(c);
        if (acceptColon(c)) {
            compileFillCharacter(c);
            if (acceptColon(c)) {
                emitPush(c.code);
                compileInteger(c);
                emitCommand(c.code, kThirdNumberCode);
                emitOpcode(c.code, OP_POP);
            }
            emitCommand(c.code, kFillCharacterCode);
            emitOpcode(c.code, OP_POP);
        }
    } else {
        emitIntLiteral(c.code, 0);
    }
    emitCommand(c.code, kNumberItemCode);
}

// The items, joined: a single item is the text itself; with more, the first
// is copied into a temporary and every later one appended to it.
void compileItems(Compiler& c) {
    for (bool first = true;; first = false) {
        if (!first) emitPush(c.code); // the text so far
        bool blank = c.lex.token.kind == TK_SEMICOLON;
        if (blank) {
            emitStringLiteral(c.code, " ");
            nextToken(c.lex);
        } else {
            compileValueItem(c);
        }

        // "," separates items; ";" is the next item; after a ";" item any
        // token but ")" starts another item.
        bool more;
        int token = c.lex.token.kind;
        if (token == TK_COMMA) {
            nextToken(c.lex);
            more = true;
        } else {
            more = token == TK_SEMICOLON || (blank && token != TK_RPAREN);
        }

        if (first) {
            if (!more) return;
            emitPush(c.code);
            allocateTemporary(c, kJoinedLength);
            emitOpcode(c.code, OP_SWAP);
            emitOpcode(c.code, OP_STRASSIGN);
            emitByte(c.code, kJoinedLength);
        } else {
            emitOpcode(c.code, OP_STRCAT);
            emitByte(c.code, kJoinedLength);
        }
        if (!more) return;
    }
}

} // namespace

void compileFormattedList(Compiler& c, const BuiltinCommand& command) {
    bool writeLine = compareNames(command.name, "WriteLine") == 0;
    // WriteLine without items only ends the line.
    if (!writeLine || c.lex.token.kind != TK_RPAREN) {
        compileItems(c);
        // The items are written by Write, before WriteLine ends the line.
        if (writeLine) emitCommand(c.code, commandCode("Write"));
    }
    // Format (code 0) only builds the text.
    if (command.code != 0) emitCommand(c.code, command.code);
}

} // namespace xq32
