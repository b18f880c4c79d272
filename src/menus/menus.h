// Menus and menu bars: the declaration, its options and items, the compiled
// menu record, and the key names shown beside the items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace xq32 {

struct Compiler;
struct Symbol;

// The kinds that share the option table, as the bits of the options' masks.
enum MenuKind : int {
    MK_MENU = 1,
    MK_MENUBAR = 2,
    MK_HELP = 4, // help definitions
};

// The options of menus, menu bars and help definitions: one table, so that
// an option of another kind is refused as not allowed there rather than as
// unknown.
enum OptionType : int {
    OT_COMMAND,
    OT_TITLE,
    OT_NOESCAPE,
    OT_NOKEYS,
    OT_WIDTH,
    OT_X,
    OT_Y,
    OT_HISTORY,
    OT_HEIGHT,
    OT_KEYDEF,
    OT_CHECKBOXES,
};
struct MenuOption {
    const char* name;
    int kinds; // the MenuKind bits of the kinds that allow it
    OptionType type;
};
// The option named `name` (without regard to case), or nullptr.
const MenuOption* findMenuOption(std::string_view name);

// The record's first byte (the opcode that runs a menu with an argument).
inline constexpr uint8_t kMenuMark = 0xF7;

// Menu flags (the 16-bit word at offset 1 of the record).
enum MenuFlag : uint16_t {
    MF_HISTORY = 0x01,
    MF_HISTORY_CODE = 0x02, // the history is computed by a code block
    MF_INFO = 0x08,         // an item has an information text
    MF_ESCAPE = 0x10,       // Escape leaves the menu
    MF_SECOND_KEYS = 0x20,  // menu bars: the second hot-key table
    MF_NO_X = 0x40,
    MF_NO_Y = 0x80,
    MF_KEYS = 0x100, // key names are shown for the item commands
    MF_CHECKBOXES = 0x200,
};
inline constexpr uint16_t kKnownMenuFlags = MF_HISTORY | MF_HISTORY_CODE | MF_INFO | MF_ESCAPE |
                                            MF_SECOND_KEYS | MF_NO_X | MF_NO_Y | MF_KEYS |
                                            MF_CHECKBOXES;

// The header fields of a compiled menu (a help definition has the same
// header) and what the other options leave for the declaration.
struct MenuHeader {
    int kind = MK_MENU;
    uint16_t flags = 0;
    uint8_t count = 0; // the item count; a help definition's height
    uint8_t width = 0;
    uint8_t history = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    std::string title;
    int historyCode = -1;           // with MF_HISTORY_CODE: its position
    const Symbol* keyDef = nullptr; // `keydef`: whose keys the items show
    bool hasCommand = false;        // `command`: the default of items without one
    int32_t command = 0;
    int commandSize = 0;
};

// The option list, while the current token is an option name; the header
// holds the kind and its initial values.
void compileMenuOptions(Compiler& c, MenuHeader& header);

// At `menu` or `menubar`.
void compileMenu(Compiler& c);

// After the compile pass and the address fixups: the names of the keys that
// run the items' commands are appended to the code and the menus point at
// them.
void appendMenuKeyNames(Compiler& c);

} // namespace xq32
