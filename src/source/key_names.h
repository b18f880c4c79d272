// Key names and the 16-bit key code they stand for, in both directions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xq32 {

// A key of the keyboard or the mouse:
//   bits 0-7  character code, or the virtual-key number of a named key
//   bit 8     Shift      bit 9   Ctrl       bit 10  Alt
//   bit 12    named key (bits 0-7 index the named-key table)
//   bit 13    KeyPad     bit 15  Grey
// Bits 8-10 form the modifier number 0-7 (Shift 1, Ctrl 2, Alt 4).
using KeyCode = uint16_t;

inline constexpr KeyCode kKeyShift = 0x0100;
inline constexpr KeyCode kKeyCtrl = 0x0200;
inline constexpr KeyCode kKeyAlt = 0x0400;
inline constexpr KeyCode kKeyModifiers = 0x0700;
inline constexpr KeyCode kKeyNamed = 0x1000;
inline constexpr KeyCode kKeyPad = 0x2000;
inline constexpr KeyCode kKeyGrey = 0x8000;
inline constexpr KeyCode kNoKey = 0xFFFF;

// The modifier words by modifier number; the same words prefix the names of
// codes turned back into text.
struct ModifierWord {
    int number;
    const char* word;
};

inline constexpr std::array<ModifierWord, 7> kModifierWords{{
    {1, "Shift"},
    {2, "Ctrl"},
    {3, "CtrlShift"},
    {4, "Alt"},
    {5, "AltShift"},
    {6, "CtrlAlt"},
    {7, "CtrlAltShift"},
}};

// One row of the named-key table, indexed by virtual-key number. The variant
// says which prefix the name accepts: 'G' for Grey, 'K' for KeyPad, 0 for
// none. Rows with an empty name never match.
struct NamedKey {
    uint8_t number;
    const char* name;
    char variant;
};

// Run 1: numbers 01-2F.
inline constexpr std::array<NamedKey, 0x2F> kNamedKeysRun1{{
    {0x01, "LeftBtn", 0},
    {0x02, "RightBtn", 0},
    {0x03, "LeftRightBtn", 0},
    {0x04, "CenterBtn", 0},
    {0x05, "XButton1", 0},
    {0x06, "XButton2", 0},
    {0x07, "LeftCenterBtn", 0},
    {0x08, "Backspace", 0},
    {0x09, "Tab", 0},
    {0x0A, "RightCenterBtn", 0},
    {0x0B, "LeftRightCenterBtn", 0},
    {0x0C, "CenterCursor", 'G'},
    {0x0D, "Enter", 'G'},
    {0x0E, "HelpLine", 0},
    {0x0F, "PrtSc", 0},
    {0x10, "Shift", 0},
    {0x11, "Control", 0},
    {0x12, "Alt", 0},
    {0x13, "Pause", 0},
    {0x14, "CapsLock", 0},
    {0x15, "WheelUp", 0},
    {0x16, "WheelDown", 0},
    {0x17, "WheelLeft", 0},
    {0x18, "WheelRight", 0},
    {0x19, "", 0},
    {0x1A, "", 0},
    {0x1B, "Escape", 0},
    {0x1C, "", 0},
    {0x1D, "", 0},
    {0x1E, "", 0},
    {0x1F, "", 0},
    {0x20, "Spacebar", 0},
    {0x21, "PgUp", 'G'},
    {0x22, "PgDn", 'G'},
    {0x23, "End", 'G'},
    {0x24, "Home", 'G'},
    {0x25, "CursorLeft", 'G'},
    {0x26, "CursorUp", 'G'},
    {0x27, "CursorRight", 'G'},
    {0x28, "CursorDown", 'G'},
    {0x29, "SELECT", 0},
    {0x2A, "PRINT", 0},
    {0x2B, "EXECUTE", 0},
    {0x2C, "SNAPSHOT", 0},
    {0x2D, "Ins", 'G'},
    {0x2E, "Del", 'G'},
    {0x2F, "HELP", 'G'},
}};

// Run 2: numbers 5B-91.
inline constexpr std::array<NamedKey, 0x91 - 0x5B + 1> kNamedKeysRun2{{
    {0x5B, "LeftWindowsKey", 0},
    {0x5C, "RightWindowsKey", 0},
    {0x5D, "ApplicationsKey", 0},
    {0x5E, "", 0},
    {0x5F, "", 0},
    {0x60, "0", 'K'},
    {0x61, "1", 'K'},
    {0x62, "2", 'K'},
    {0x63, "3", 'K'},
    {0x64, "4", 'K'},
    {0x65, "5", 'K'},
    {0x66, "6", 'K'},
    {0x67, "7", 'K'},
    {0x68, "8", 'K'},
    {0x69, "9", 'K'},
    {0x6A, "*", 'G'},
    {0x6B, "+", 'G'},
    {0x6C, "SEPARATOR", 'G'},
    {0x6D, "-", 'G'},
    {0x6E, ".", 'K'},
    {0x6F, "/", 'G'},
    {0x70, "F1", 0},
    {0x71, "F2", 0},
    {0x72, "F3", 0},
    {0x73, "F4", 0},
    {0x74, "F5", 0},
    {0x75, "F6", 0},
    {0x76, "F7", 0},
    {0x77, "F8", 0},
    {0x78, "F9", 0},
    {0x79, "F10", 0},
    {0x7A, "F11", 0},
    {0x7B, "F12", 0},
    {0x7C, "F13", 0},
    {0x7D, "F14", 0},
    {0x7E, "F15", 0},
    {0x7F, "F16", 0},
    {0x80, "F17", 0},
    {0x81, "F18", 0},
    {0x82, "F19", 0},
    {0x83, "F20", 0},
    {0x84, "F21", 0},
    {0x85, "F22", 0},
    {0x86, "F23", 0},
    {0x87, "F24", 0},
    {0x88, "", 0},
    {0x89, "", 0},
    {0x8A, "", 0},
    {0x8B, "", 0},
    {0x8C, "", 0},
    {0x8D, "", 0},
    {0x8E, "", 0},
    {0x8F, "", 0},
    {0x90, "NumLock", 0},
    {0x91, "ScrollLock", 0},
}};

// Characters that Shift turns into other characters, as (unshifted, shifted)
// pairs. Only the first character of a pair is looked up.
inline constexpr std::string_view kShiftPairs = "`~1!2@3#4$5%6^7&8*9(0)-_=+\\|[{]};:'\",<.>/?";
static_assert(kShiftPairs.size() == 42);

namespace detail {

template <size_t N> constexpr bool namedKeysContiguous(const std::array<NamedKey, N>& run) {
    for (size_t i = 1; i < N; ++i)
        if (run[i].number != run[0].number + i) return false;
    return true;
}

constexpr bool modifierWordsNumbered() {
    for (size_t i = 0; i < kModifierWords.size(); ++i)
        if (kModifierWords[i].number != static_cast<int>(i) + 1) return false;
    return true;
}

} // namespace detail

static_assert(detail::namedKeysContiguous(kNamedKeysRun1) && kNamedKeysRun1[0].number == 0x01);
static_assert(detail::namedKeysContiguous(kNamedKeysRun2) && kNamedKeysRun2[0].number == 0x5B);
static_assert(detail::modifierWordsNumbered());

// The outcome of parsing the text between the angle brackets.
//   Ok       code is the key
//   Numeric  code was written as a number (the caller notes its canonical name)
//   Bad      no key: the caller tries the text as a constant's name and
//            otherwise reports it; modifierForm says that the text was a
//            modifier word followed by more words, and badWord is the first
//            word that could not be used
//   Empty    the text holds no word (failure without a message)
struct KeyParse {
    enum Status { Ok, Numeric, Bad, Empty } status;
    KeyCode code; // kNoKey unless Ok or Numeric
    bool modifierForm;
    std::string badWord;
};

KeyParse parseKeyName(std::string_view text);

// The canonical name of a code. When the code has no name, ok is false and
// the text is "0x" with the code in lower-case hexadecimal.
struct KeyNameResult {
    std::string text;
    bool ok;
};

KeyNameResult keyCodeName(KeyCode code);

// Compact key text for menus and the key area: a byte holding the modifier
// number (when not 0), then the name of the key without modifiers, a
// one-character name upper-cased. *displayLength counts the modifier byte as
// its word plus a blank. A code without a name gives "" and length 0.
std::string compactKeyText(KeyCode code, int* displayLength);

// Compact text of a key sequence: the first key, and for a second key a blank
// and its text. When both keys are Ctrl with a letter the second loses its
// Ctrl (<Ctrl K><Ctrl B> shows as "Ctrl K B"). If the second key has no name
// the whole text is empty.
std::string pairKeyText(KeyCode first, std::optional<KeyCode> second, int* displayLength);

// A key name as written, for a message: a NUL byte, which terminals and the
// shell's command output drop without a trace, shows as \x00 (the form the
// listings give odd bytes); every other byte stands as it is.
std::string shownKeyText(std::string_view text);

// True for the HelpLine key with any modifiers.
bool isHelpLineKey(KeyCode code);

} // namespace xq32
