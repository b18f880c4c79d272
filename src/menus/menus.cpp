// Menus and menu bars. A declaration compiles a code block for every piece
// of executable content (the item commands, value fields, run-time flags,
// the history expression and the menu's default command), then the menu
// record, whose position is the menu's address:
//
//   byte F7, word flags, byte item count, byte width, byte history,
//   word x, word y, byte n + n bytes name, byte t + t bytes title,
//   one hot key per item [menu bars: one second key per item],
//   [word position of the history code]
//   per item: dword flags, [word flags code], byte hot position,
//     byte L + L bytes text, [byte I + I bytes information text],
//     [word value code, signed byte value width],
//     [word command reference, [word key-name text, FFFF until filled]]
#include "menus/menus.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>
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
#include "expr/string_constants.h"
#include "keys/key_definitions.h"
#include "platform/case.h"
#include "source/expect.h"
#include "source/key_names.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

static_assert(kMenuMark == OP_MENUSTR);
constexpr int kHeaderSize = 10;
// Texts, titles and information texts have a one-byte length.
constexpr size_t kTextLimit = 255;
// The item count is one byte.
constexpr size_t kMaxItems = 255;
// Widths above this may not fit the screen (note 4).
constexpr int kScreenWidth = 200;
constexpr int kMaxWidth = 255;

// Item flags.
enum ItemFlag : uint32_t {
    IF_CLOSE_ALL_BEFORE = 0x50000, // the default of menu items
    IF_NOT_SELECTABLE = 0x180000,  // `skip` or `divide`
    IF_INFO = 0x1000000,
    IF_COMMAND = 0x2000000,
    IF_VALUE = 0x4000000,
    IF_NUMERIC_VALUE = 0x8000000,
    IF_FLAGS_CODE = 0x10000000,
    // What the record holds for an item: never taken from a flags value.
    IF_RECORD_BITS = IF_INFO | IF_COMMAND | IF_VALUE | IF_NUMERIC_VALUE | IF_FLAGS_CODE,
};

// The item flag keywords.
struct FlagWord {
    const char* name;
    uint32_t value;
};
constexpr FlagWord kFlagWords[] = {
    {"closebefore", 0x10000}, {"closeallbefore", 0x50000},
    {"closeafter", 0x20000},  {"closeallafter", 0x60000},
    {"dontclose", 0},         {"skip", 0x100000},
    {"divide", 0x80000},
};

// The options, with the kinds that allow each (the bits of MenuKind).
constexpr MenuOption kOptions[] = {
    {"command", MK_MENU, OT_COMMAND},       {"title", MK_MENU | MK_HELP, OT_TITLE},
    {"noescape", MK_MENU, OT_NOESCAPE},     {"nokeys", MK_MENU, OT_NOKEYS},
    {"width", MK_MENU | MK_HELP, OT_WIDTH}, {"x", MK_MENU | MK_HELP, OT_X},
    {"y", MK_MENU | MK_HELP, OT_Y},         {"history", MK_MENU | MK_MENUBAR, OT_HISTORY},
    {"height", MK_HELP, OT_HEIGHT},         {"keydef", MK_MENU | MK_MENUBAR, OT_KEYDEF},
    {"checkboxes", MK_MENU, OT_CHECKBOXES},
};

constexpr bool optionsInOrder() {
    for (size_t i = 0; i < std::size(kOptions); ++i)
        if (static_cast<size_t>(kOptions[i].type) != i) return false;
    return true;
}
static_assert(optionsInOrder(), "kOptions has one row per OptionType, in order");

// One item while its menu is compiled.
struct MenuItem {
    std::string text;
    std::string info;
    uint32_t flags = 0;
    int hotPosition = 0; // 1-based, 0 for none
    uint8_t hotKey = 0;
    uint8_t secondKey = 0; // menu bars
    int32_t command = 0;
    int commandSize = 0;
    int valueCode = -1;
    int8_t valueWidth = 0;
    int flagsCode = -1;
};

constexpr unsigned char lowerCase(unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
}

// Code compiled only for its value goes again, with the references in it.
void dropCodeFrom(Compiler& c, int mark) {
    cancelFixups(c.code.addresses, mark - 1, codePosition(c.code));
    truncateTo(c.code, mark);
}

// A constant string (error 212 otherwise) whose code is dropped; at most
// 255 characters are kept (warning 105). False when it was not constant.
bool constantText(Compiler& c, std::string& out) {
    const SourcePosition at = c.lex.here();
    const int mark = codePosition(c.code);
    Operand op;
    constantString(c, op);
    dropCodeFrom(c, mark);
    out = op.constant ? op.text : std::string();
    if (out.size() > kTextLimit) {
        reportAt(c.diag, at, "String truncated", 105);
        out.resize(kTextLimit);
    }
    return op.constant;
}

// The rest of the line of an option not in the table: its value would
// otherwise be read as the next option or item.
void skipOptionLine(Compiler& c, const SourcePosition& name) {
    for (const Token& t = c.lex.token;
         t.kind != TK_EOF && t.file == name.file && t.line == name.line;)
        nextToken(c.lex);
}

// A call statement: a procedure, a menu or a built-in command.
void compileCall(Compiler& c) {
    const Token& t = c.lex.token;
    if (t.kind != TK_IDENT) syntaxError(c.lex);
    if (Symbol* s = findUserSymbol(c.syms, t.text)) {
        if (s->cls != SC_PROC && s->cls != SC_MENU)
            fatalHere(c.diag, format("Invalid use of identifier '%s'", {t.text}), 328);
        compileUserCall(c, *s);
        return;
    }
    if (const BuiltinCommand* command = findBuiltin(c.syms, t.text)) {
        compileBuiltinCall(c, *command);
        return;
    }
    fatalHere(c.diag, format("Undefined symbol '%s' encountered", {t.text}), 335);
}

// The block of a command (an item's, or the menu's default) after its code
// was compiled: its reference and size by the rule of key assignments.
void finishCommand(Compiler& c, CodeBlock& block, int32_t& command, int& size) {
    block.emitReturn();
    const BodyValue body = bodyValue(c, block, block.finish());
    command = body.value;
    size = body.length;
}

// The name of a key definition, after "=".
const Symbol* keyDefinitionName(Compiler& c) {
    const Token& t = c.lex.token;
    const Symbol* s = t.kind == TK_IDENT ? findUserSymbol(c.syms, t.text) : nullptr;
    if (s == nullptr || s->cls != SC_KEYDEF)
        fatalHere(c.diag, format("'%s' type expected", {"KeyDef"}), 336);
    nextToken(c.lex);
    return s;
}

// history [= expression]: a constant is stored, anything else is computed
// by a code block when the menu opens.
void historyOption(Compiler& c, MenuHeader& h) {
    h.flags |= MF_HISTORY;
    if (c.lex.token.kind != TK_ASSIGN) {
        h.history = 1;
        return;
    }
    nextToken(c.lex);
    CodeBlock block(c.code, BlockKind::Menu);
    Operand value;
    compileNumeric(c, value);
    if (value.constant) {
        block.abandon();
        h.history = static_cast<uint8_t>(value.value);
        return;
    }
    h.flags |= MF_HISTORY_CODE;
    h.historyCode = block.start();
    block.emitReturn();
    block.finish();
}

void compileOption(Compiler& c, MenuHeader& h, OptionType type) {
    if (type != OT_NOESCAPE && type != OT_NOKEYS && type != OT_CHECKBOXES && type != OT_HISTORY)
        expectPunctuation(c.lex, TK_ASSIGN);
    switch (type) {
    case OT_COMMAND: {
        CodeBlock block(c.code, BlockKind::Menu);
        compileCall(c);
        finishCommand(c, block, h.command, h.commandSize);
        h.hasCommand = true;
        break;
    }
    case OT_TITLE: constantText(c, h.title); break;
    case OT_NOESCAPE: h.flags &= static_cast<uint16_t>(~MF_ESCAPE); break;
    case OT_NOKEYS: h.flags &= static_cast<uint16_t>(~MF_KEYS); break;
    case OT_CHECKBOXES: h.flags |= MF_CHECKBOXES; break;
    case OT_WIDTH: h.width = static_cast<uint8_t>(compileConstant(c)); break;
    case OT_HEIGHT: h.count = static_cast<uint8_t>(compileConstant(c)); break;
    case OT_X: h.x = static_cast<uint16_t>(compileConstant(c)); break;
    case OT_Y: h.y = static_cast<uint16_t>(compileConstant(c)); break;
    case OT_HISTORY: historyOption(c, h); break;
    case OT_KEYDEF: h.keyDef = keyDefinitionName(c); break;
    }
}

// Hot letters: "&x" marks x, "\&" a kept "&" that is marked, "&&" a kept
// "&"; the last mark counts. A single "&" at the end has nothing to mark and
// is kept as it is.
void hotLetter(const std::string& written, MenuItem& item, bool bar) {
    std::string text;
    int hot = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        const char ch = written[i];
        const bool more = i + 1 < written.size();
        if (ch == '\\' && more && written[i + 1] == '&') {
            text += '&';
            hot = static_cast<int>(text.size());
            ++i;
        } else if (ch == '&' && more && written[i + 1] == '&') {
            text += '&';
            ++i;
        } else if (ch == '&' && more) {
            text += written[i + 1];
            hot = static_cast<int>(text.size());
            ++i;
        } else {
            text += ch;
        }
    }
    item.text = std::move(text);
    item.hotPosition = hot;
    if (hot == 0) return;
    const auto letter = static_cast<unsigned char>(item.text[static_cast<size_t>(hot - 1)]);
    item.hotKey = lowerCase(letter);
    if (bar) item.secondKey = upperCase(letter);
}

// The information text of an item.
void informationText(Compiler& c, MenuHeader& h, MenuItem& item) {
    item.flags |= IF_INFO;
    h.flags |= MF_INFO;
    constantText(c, item.info);
}

// [ value : width ]
void valueField(Compiler& c, MenuItem& item) {
    nextToken(c.lex);
    CodeBlock block(c.code, BlockKind::Menu);
    Operand value;
    compileValue(c, value);
    item.flags |= isStringClass(value.type) ? IF_VALUE : IF_VALUE | IF_NUMERIC_VALUE;
    block.emitReturn();
    block.finish();
    item.valueCode = block.start();
    expectPunctuation(c.lex, TK_COLON);
    // The width is kept as a signed byte: 200 is stored as C8, that is -56.
    item.valueWidth = static_cast<int8_t>(static_cast<uint8_t>(compileConstant(c)));
    expectPunctuation(c.lex, TK_RBRACKET);
}

// A flag keyword, or an integer expression: a constant is taken as it is,
// anything else is computed by a code block when the menu opens.
uint32_t itemFlags(Compiler& c, MenuItem& item) {
    const Token& t = c.lex.token;
    if (t.kind == TK_IDENT) {
        for (const FlagWord& word : kFlagWords) {
            if (!sameWord(t.text, word.name)) continue;
            nextToken(c.lex);
            return word.value;
        }
    }
    CodeBlock block(c.code, BlockKind::Menu);
    Operand flags;
    compileNumeric(c, flags);
    if (flags.constant) {
        block.abandon();
        return static_cast<uint32_t>(flags.value);
    }
    item.flags |= IF_FLAGS_CODE;
    item.flagsCode = block.start();
    block.emitReturn();
    block.finish();
    return 0;
}

// text [ '[' value ':' width ']' ] [ , command [ , flags [ , info ] ] ]
// Returns the item's own flags (closing, selectability).
uint32_t menuItem(Compiler& c, MenuHeader& h, MenuItem& item) {
    uint32_t flags = IF_CLOSE_ALL_BEFORE;
    if (c.lex.token.kind == TK_LBRACKET) valueField(c, item);
    // Each field follows a ","; a "," right after a "," leaves the field empty.
    for (int field = 0; field < 3 && c.lex.token.kind == TK_COMMA; ++field) {
        nextToken(c.lex);
        if (c.lex.token.kind == TK_COMMA) continue;
        switch (field) {
        case 0: {
            CodeBlock block(c.code, BlockKind::Menu);
            Operand value;
            compileExpression(c, value);
            value.text.clear();
            finishCommand(c, block, item.command, item.commandSize);
            item.flags |= IF_COMMAND;
            break;
        }
        case 1: flags = itemFlags(c, item); break;
        default: informationText(c, h, item); break;
        }
    }
    return flags;
}

// text , menu-call [ , , info ]
uint32_t menuBarItem(Compiler& c, MenuHeader& h, MenuItem& item) {
    expectPunctuation(c.lex, TK_COMMA);
    CodeBlock block(c.code, BlockKind::Menu);
    const Token& t = c.lex.token;
    Symbol* menu = t.kind == TK_IDENT ? findUserSymbol(c.syms, t.text) : nullptr;
    if (menu == nullptr || menu->cls != SC_MENU)
        fatalHere(c.diag, format("'%s' type expected", {"Menu"}), 336);
    compileUserCall(c, *menu);
    finishCommand(c, block, item.command, item.commandSize);
    item.flags |= IF_COMMAND;
    if (c.lex.token.kind == TK_COMMA) {
        expectPunctuation(c.lex, TK_COMMA);
        expectPunctuation(c.lex, TK_COMMA);
        informationText(c, h, item);
    }
    return 0;
}

// Items up to `end`. `selectable` tells whether any item can be chosen.
std::vector<MenuItem> compileItems(Compiler& c, MenuHeader& h, bool& selectable) {
    std::vector<MenuItem> items;
    const bool bar = h.kind == MK_MENUBAR;
    for (;;) {
        const int kind = c.lex.token.kind;
        if (kind == TK_END || kind == TK_EOF) break;
        if (kind == TK_HASH) {
            directive(c);
            continue;
        }
        if (items.size() == kMaxItems) fatalHere(c.diag, "Too many menu options", 316);
        MenuItem item;
        std::string written;
        if (!constantText(c, written)) break; // a text that is not constant ends the list
        hotLetter(written, item, bar);
        const uint32_t flags =
            (bar ? menuBarItem(c, h, item) : menuItem(c, h, item)) & ~uint32_t{IF_RECORD_BITS};
        item.flags |= flags;
        if ((flags & IF_NOT_SELECTABLE) != 0) {
            item.hotKey = 0;
            item.secondKey = 0;
        } else {
            selectable = true;
        }
        if ((item.flags & IF_COMMAND) == 0 && h.hasCommand) {
            item.command = h.command;
            item.commandSize = h.commandSize;
            item.flags |= IF_COMMAND;
        }
        items.push_back(std::move(item));
    }
    return items;
}

void emitText(Compiler& c, std::string_view text) {
    emitByte(c.code, static_cast<int>(text.size()));
    emitBytes(c.code, text.data(), static_cast<int>(text.size()));
}

// The record at the current position (the menu's address).
void emitMenu(Compiler& c, MenuHeader& h, std::string_view name,
              const std::vector<MenuItem>& items) {
    const int base = codePosition(c.code);
    const bool bar = h.kind == MK_MENUBAR;
    for (int i = 0; i < kHeaderSize; ++i)
        emitByte(c.code, 0);
    emitText(c, name.substr(0, kTextLimit));
    emitText(c, h.title);
    const int hotKeys = codePosition(c.code);
    for (size_t i = 0; i < items.size() * (bar ? 2 : 1); ++i)
        emitByte(c.code, 0);
    if ((h.flags & MF_HISTORY_CODE) != 0) emitCheckedWord(c.code, h.historyCode);
    const bool keys = (h.flags & MF_KEYS) != 0;
    if (keys) c.ui.menuKeyEntries.push_back(MenuKeyEntry{true, 0, base, h.keyDef, 0, 0});

    // A menu is as wide as its widest item (or the `width` option); the
    // items of a menu bar stand side by side, and their widths add up in the
    // width byte, wrapping around at 256.
    int width = h.width;
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        patchByte(c.code, hotKeys + static_cast<int>(i), item.hotKey);
        if (bar) patchByte(c.code, hotKeys + static_cast<int>(items.size() + i), item.secondKey);
        emitLong(c.code, static_cast<int32_t>(item.flags));
        if ((item.flags & IF_FLAGS_CODE) != 0) emitCheckedWord(c.code, item.flagsCode);
        emitByte(c.code, (item.flags & IF_NOT_SELECTABLE) != 0 ? 0 : item.hotPosition);
        emitText(c, item.text);
        if ((item.flags & IF_INFO) != 0) emitText(c, item.info);
        if ((item.flags & IF_VALUE) != 0) {
            emitWord(c.code, item.valueCode);
            emitByte(c.code, item.valueWidth);
        }
        int w = static_cast<int>(item.text.size()) + 2;
        if ((h.flags & MF_CHECKBOXES) != 0) w += 2;
        if (bar) {
            width = (width + w) & 0xFF;
        } else {
            if ((item.flags & IF_VALUE) != 0) w += std::abs(item.valueWidth) + 3;
            width = std::max(width, w);
        }
        if ((item.flags & IF_COMMAND) != 0) {
            emitCheckedWord(c.code, item.command);
            if (keys) {
                c.ui.menuKeyEntries.push_back(MenuKeyEntry{false, w, codePosition(c.code), h.keyDef,
                                                           item.command, item.commandSize});
                emitWord(c.code, 0xFFFF);
            }
        }
    }
    // A menu item wider than the byte can hold makes the menu 255 wide.
    h.width = static_cast<uint8_t>(std::min(width, kMaxWidth));
    h.count = static_cast<uint8_t>(items.size());
    patchByte(c.code, base, kMenuMark);
    patchWord(c.code, base + 1, h.flags);
    patchByte(c.code, base + 3, h.count);
    patchByte(c.code, base + 4, h.width);
    patchByte(c.code, base + 5, h.history);
    patchWord(c.code, base + 6, h.x);
    patchWord(c.code, base + 8, h.y);
    // No look-back may take the record for code.
    forgetLastOpcode(c.code);
}

} // namespace

const MenuOption* findMenuOption(std::string_view name) {
    for (const MenuOption& option : kOptions)
        if (sameWord(name, option.name)) return &option;
    return nullptr;
}

void compileMenuOptions(Compiler& c, MenuHeader& h) {
    for (;;) {
        const int kind = c.lex.token.kind;
        if (kind == TK_HASH) {
            directive(c);
            continue;
        }
        if (kind != TK_IDENT && kind != TK_PROC && kind != TK_KEYDEF) break;
        const Token name = c.lex.token;
        const MenuOption* option = findMenuOption(name.text);
        if (option == nullptr) {
            reportHere(c.diag, format("Unknown menu option '%s'", {name.text}), 207);
            skipOptionLine(c, name);
            continue;
        }
        nextToken(c.lex);
        // An option of another kind is reported at the token after its name
        // (the "=" of its value, as a rule), which is passed over; the loop
        // then goes on from the token after that, so that in a menu bar
        // `title = 'File', Sub()` leaves 'File' as the first item.
        if ((option->kinds & h.kind) == 0) {
            reportHere(c.diag, format("Unknown menu option '%s'", {option->name}), 207);
            nextToken(c.lex);
            continue;
        }
        compileOption(c, h, option->type);
    }
    if (h.x == 0) h.flags |= MF_NO_X;
    if (h.y == 0) h.flags |= MF_NO_Y;
}

// menu name ( ) options items end [name]     (menubar likewise)
// Shape: [the code blocks of the options and items] [the menu record]
void compileMenu(Compiler& c) {
    const SourcePosition at = c.lex.here();
    const int start = codePosition(c.code);
    MenuHeader h;
    const bool bar = c.lex.token.kind == TK_MENUBAR;
    h.kind = bar ? MK_MENUBAR : MK_MENU;
    const BlockKindScope scope(c.code, BlockKind::Menu);
    // Under C output what a menu declares is public.
    const ScopedValue<bool> publicNames(c.syms.publicDeclaration, c.opt.cOutput);

    nextToken(c.lex);
    const std::string_view name = c.lex.token.text;
    c.diag.console.progressDot();
    Symbol& menu = *declareRoutineName(c.syms, T_INT, SC_MENU).symbol;
    expectPunctuation(c.lex, TK_LPAREN);
    expectPunctuation(c.lex, TK_RPAREN);

    if (bar) {
        h.flags = MF_ESCAPE | MF_SECOND_KEYS;
        h.history = 1;
        h.x = 1;
        h.y = 1;
    } else {
        h.flags = MF_ESCAPE | MF_KEYS;
    }
    compileMenuOptions(c, h);
    bool selectable = false;
    const std::vector<MenuItem> items = compileItems(c, h, selectable);
    if (c.lex.token.kind == TK_EOF)
        unexpectedEndIn(c.lex, bar ? "menubar" : "menu", at.line, at.column);
    expectEnd(c.lex, name);
    if (!selectable) reportAt(c.diag, at, "No selectable menu options defined", 220);
    checkScope(c.syms, false); // the constants defined inside it

    const int position = codePosition(c.code);
    if (menu.value < 0) placeTarget(c.code.addresses, position, menu.value);
    menu.value = position;
    menu.flags |= SF_DEFINED_ROUTINE;
    emitMenu(c, h, name, items);
    if (h.width > kScreenWidth) reportAt(c.diag, at, "Menu width may exceed screen width", 4);
    addMapItem(c.map, MapKind::Menu, name, codePosition(c.code) - start, c.code.block.frameSize());
}

void appendMenuKeyNames(Compiler& c) {
    int menu = -1;
    int width = 0;
    const auto storeWidth = [&] {
        if (menu >= 0) patchByte(c.code, menu + 4, width);
    };
    for (const MenuKeyEntry& entry : c.ui.menuKeyEntries) {
        if (entry.menu) {
            storeWidth();
            menu = entry.position;
            width = byteAt(c.code, menu + 4);
            continue;
        }
        const KeyPair keys = findKeyForCode(c, entry.keyDef, entry.commandSize, entry.command);
        if (keys.first == kNoKey) continue;
        int length = 0;
        const std::string text = pairKeyText(
            keys.first, keys.second == kNoKey ? std::nullopt : std::optional<KeyCode>(keys.second),
            &length);
        if (text.empty()) continue;
        patchWord(c.code, entry.position, codePosition(c.code));
        emitBytes(c.code, text.data(), static_cast<int>(text.size()));
        emitByte(c.code, 0);
        addMapTotal(c.map, MapKind::Menu, static_cast<int>(text.size()) + 1);
        width = std::max(width, std::min(entry.width + length + 3, kMaxWidth));
    }
    storeWidth();
}

} // namespace xq32
