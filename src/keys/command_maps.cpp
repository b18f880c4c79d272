// Command maps. The option bodies and the entries' bodies are compiled as
// they come; at `end` the data block follows them, and its position is the
// map's address:
//
//   word   n, the number of entries
//   7 words the options: default, prologue, epilogue, startup, cleanup
//          (the position of a body calling one built-in command), flags
//          (a constant), keydef (the position of a word that receives the
//          key set's offset in the key area); FFFF for one not given, but
//          flags 0
//   n bytes the entries' command codes
//   n words their values (a one-byte command, or 256 + a code position)
#include "keys/command_maps.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "builtins/calls.h"
#include "builtins/catalogue.h"
#include "codegen/code_block.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "codegen/listing.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/preprocessor.h"
#include "expr/statements.h"
#include "keys/key_definitions.h"
#include "source/expect.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

enum CommandMapOption : int {
    CO_DEFAULT,
    CO_PROLOGUE,
    CO_EPILOGUE,
    CO_STARTUP,
    CO_CLEANUP,
    CO_FLAGS,
    CO_KEYDEF,
    kCommandMapOptions,
};
constexpr const char* kOptionNames[] = {"default", "prologue", "epilogue", "startup",
                                        "cleanup", "flags",    "keydef",   nullptr};
static_assert(std::size(kOptionNames) == kCommandMapOptions + 1);

// Entries name built-in commands with one-byte codes.
constexpr int kMaxEntryCommand = 255;

[[noreturn]] void unknownCommand(Compiler& c) {
    fatalHere(c.diag, format("Unknown command '%s'", {c.lex.token.text}), 334);
}

const BuiltinCommand* builtinNamed(Compiler& c) {
    const Token& t = c.lex.token;
    const BuiltinCommand* command = t.kind == TK_IDENT ? findBuiltin(c.syms, t.text) : nullptr;
    if (command == nullptr) unknownCommand(c);
    return command;
}

// A small body that calls one built-in command; returns its position.
int hookBody(Compiler& c) {
    const BuiltinCommand& command = *builtinNamed(c);
    CodeBlock block(c.code, BlockKind::CmdMap);
    compileBuiltinCall(c, command);
    block.emitReturn();
    block.finish();
    return block.start();
}

// A word that receives the key set's offset in the key area when the key
// area is laid out; returns its position.
int keySetWord(Compiler& c) {
    const Token& t = c.lex.token;
    Symbol* keyDef = t.kind == TK_IDENT ? findUserSymbol(c.syms, t.text) : nullptr;
    if (keyDef == nullptr || keyDef->cls != SC_KEYDEF)
        fatalHere(c.diag, format("'%s' type expected", {"KeyDef"}), 336);
    nextToken(c.lex);
    const int position = codePosition(c.code);
    keyDef->value = addFixup(c.code, c.code.addresses, keyDef->value, position, kAddressKind);
    emitCheckedWord(c.code, keyDef->value);
    return position;
}

// option = value
void option(Compiler& c, std::array<uint16_t, kCommandMapOptions>& options) {
    const int which = matchWord(c.syms, kOptionNames);
    expectPunctuation(c.lex, TK_ASSIGN);
    switch (which) {
    case CO_FLAGS: options[CO_FLAGS] = static_cast<uint16_t>(compileConstant(c)); break;
    case CO_KEYDEF: options[CO_KEYDEF] = static_cast<uint16_t>(keySetWord(c)); break;
    default: options[static_cast<size_t>(which)] = static_cast<uint16_t>(hookBody(c)); break;
    }
}

} // namespace

// cmdmap name { option = value } { '[' Command ']' statements } end [name]
// Shape: [hook bodies] { [entry body] } [data block]
void commandMap(Compiler& c) {
    const SourcePosition at = c.lex.here();
    const int start = codePosition(c.code);
    const BlockKindScope scope(c.code, BlockKind::CmdMap);
    std::array<uint16_t, kCommandMapOptions> options;
    options.fill(0xFFFF);
    options[CO_FLAGS] = 0;
    nextToken(c.lex);
    const std::string_view name = c.lex.token.text;
    Symbol& map = *declareRoutineName(c.syms, T_NONE, SC_CMDMAP).symbol;
    c.diag.console.progressDot();

    const auto atEnd = [&] {
        const int kind = c.lex.token.kind;
        if (kind == TK_EOF) unexpectedEndIn(c.lex, "cmdmap", at.line, at.column);
        return kind == TK_END;
    };
    while (!atEnd() && c.lex.token.kind != TK_LBRACKET) {
        if (c.lex.token.kind == TK_HASH)
            directive(c);
        else
            option(c, options);
    }

    std::vector<uint8_t> commands;
    std::vector<int32_t> values;
    while (!atEnd()) {
        if (c.lex.token.kind == TK_HASH) {
            directive(c);
            continue;
        }
        if (commands.size() == kMaxCommandMapEntries)
            fatalHere(c.diag,
                      format("Too many commands in command map (at most %d)",
                             {static_cast<int32_t>(kMaxCommandMapEntries)}),
                      337);
        expectPunctuation(c.lex, TK_LBRACKET);
        const BuiltinCommand& command = *builtinNamed(c);
        if ((command.code & 0xFFFF) > kMaxEntryCommand) unknownCommand(c);
        nextToken(c.lex);
        expectPunctuation(c.lex, TK_RBRACKET);
        CodeBlock block(c.code, BlockKind::CmdMap);
        compileStatements(c);
        block.returnAtEnd();
        checkScope(c.syms, false); // the labels of the body
        const BodyValue body = bodyValue(c, block, block.finish());
        commands.push_back(static_cast<uint8_t>(command.code));
        values.push_back(body.value);
    }

    checkScope(c.syms, false); // the constants defined among its options
    const int position = codePosition(c.code);
    if (map.value < 0) placeTarget(c.code.addresses, position, map.value);
    map.value = position;
    map.flags |= SF_DEFINED_ROUTINE;
    emitWord(c.code, static_cast<int>(commands.size()));
    for (uint16_t word : options)
        emitWord(c.code, word);
    emitBytes(c.code, commands.data(), static_cast<int>(commands.size()));
    // A value is a 16-bit word: a body too far up the code cannot be named.
    for (int32_t value : values)
        emitCheckedWord(c.code, value);
    forgetLastOpcode(c.code);
    expectEnd(c.lex, name);
    addMapItem(c.map, MapKind::CmdMap, name, codePosition(c.code) - start,
               c.code.block.frameSize());
}

} // namespace xq32
