// The settings record: the editor's settings as the compiler keeps them while
// `config` blocks assign them, and as the writers put them into the
// configuration area. 3668 bytes, little-endian:
//
//   offset 0     word      0, used by no variable
//   offset 2     3280 bytes the 25 string fields (slots 0-24), back to back
//   offset 3282  386 bytes  the 193 integer fields of 16 bits (slots 0-192)
//
// A string field is a word m (maximum length), a word n (current length) and
// m + 1 bytes for the text and its NUL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace xq32 {

// 3668 = 2 (the unused word) + 3280 (the string fields) + 386 (193 words of two bytes each). Both
// defaultSettingsRecord and SettingsRecord hold exactly this many bytes.
inline constexpr size_t kSettingsRecordSize = 3668;
// kStringSlots is declared with this many rows, so an extra row fails to compile. A missing row
// would be value-initialised instead, with offset 0 and an empty text.
inline constexpr int kStringSlotCount = 25;
// The integer slots are numbered 0-192, one 16-bit word each, so they take 2 × 193 = 386 bytes
// after the string fields.
inline constexpr int kIntegerSlotCount = 193;
// The integer words begin directly after the last string field. Slot 24 starts at 3245 and takes
// 32 + 5 = 37 bytes, ending at 3282.
inline constexpr uint16_t kIntegerFieldsOffset = 3282;

// `StartupVideoMode` is a 32-bit value kept in two integer slots, high half first.
inline constexpr int kStartupVideoModeHighSlot = 73;
// Holds the low half of StartupVideoMode. A value 0x00012345 would be kept as 0x0001 in slot 73
// and 0x2345 in slot 74. Both rows of kIntegerSlots carry the same name and a default of 0.
inline constexpr int kStartupVideoModeLowSlot = 74;

// There is one row per string field. A field takes maximum + 5 bytes (m word, n word, text, NUL),
// and the next field starts right after it. For example, slot 0 at 2 with maximum 65 ends at 72,
// where slot 1 starts; slot 1 with maximum 255 ends at 332, where slot 2 starts.
struct StringSlot {
    // Equals the row's index in kStringSlots. stringFieldOffset looks rows up by slot and relies
    // on this.
    int slot;
    // The length word lies at offset + 2 and the text at offset + 4, which is where
    // defaultSettingsRecord writes them.
    uint16_t offset;  // of the field's first byte (the maximum-length word)
    // Stored as the field's m word. The field reserves one byte more than this for the NUL, so a
    // maximum of 255 takes 260 bytes in all and a maximum of 4 takes 9.
    uint16_t maximum; // longest text the field holds
    // The name under which a config assignment reaches the field. defaultSettingsRecord does not
    // read it.
    const char* variable;
    std::string_view defaultText; // also the default current length
};

// `VarTabs` and `WordSet` hold 32-byte bit sets (a tab set and a character
// set) rather than text; their current length is 32.
// clang-format off
inline constexpr std::array<StringSlot, kStringSlotCount> kStringSlots = {{
//  slot offset max  variable            default
    { 0,    2,  65, "HelpFile",          "ornhelp"},
    { 1,   72, 255, "DosCmdLine",        ""},
    { 2,  332, 255, "MacroCmdLine",      ""},
    { 3,  592, 255, "PickFilePath",      ""},
    { 4,  852, 255, "StartupPath",       ""},
    { 5, 1112, 255, "LoadDir",           ""},
    { 6, 1372, 255, "PathToExe",         ""},
    { 7, 1632, 255, "ListHeader",        ""},
    { 8, 1892, 255, "ListFooter",        ""},
    { 9, 2152,  80, "PromptString",      ""},
    {10, 2237,  80, "ListTitle",         ""},
    {11, 2322,   6, "FindOptions",       "I"},
    {12, 2333,   6, "ReplaceOptions",    ""},
    {13, 2344, 255, "ORNPath",           ""},
    {14, 2604,  65, "KbdPath",           ""},
    {15, 2674, 128, "DefaultExt",        "ui s si c cpp h java pas inc bat prg txt doc html asm"},
    {16, 2807,  32, "VarTabs",           std::string_view("\x10\x01\x01\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 32)},
    {17, 2844,  32, "WordSet",           std::string_view("\x00\x00\x00\x00\x00\x00\xFF\x03\xFE\xFF\xFF\x87\xFE\xFF\xFF\x07\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 32)},
    {18, 2881,   4, "PrintHeader",       ""},
    {19, 2890,   4, "PrintFooter",       ""},
    {20, 2899,  32, "BackupExt",         ".bak"},
    {21, 2936, 255, "BackupPath",        ""},
    {22, 3196,   7, "PickFileSortOrder", "f"},
    {23, 3208,  32, "FontName",          "Courier New"},
    {24, 3245,  32, "PrinterFontName",   "Courier New"},
}};
// clang-format on

// An integer slot. `hasRange` marks a value that a `config` assignment checks
// against [minimum..maximum] (minimum compared as signed, maximum as unsigned
// 16-bit): every boolean (0..1) and the slots of the range table, 115-163.
// The range table's rows for the spare slots 115 and 146 are 0..0 and never
// consulted. An empty variable name marks a spare slot.
struct IntegerSlot {
    // Matches the row's position in kIntegerSlots. defaultSettingsRecord places the default by
    // this field, at 3282 + 2 × slot, not by the row's position.
    int slot;
    // Empty for spare slots. Slot 19's row names four variables separated by slashes, and slots 73
    // and 74 share the name StartupVideoMode.
    const char* variable;
    // Only the low 16 bits reach the record. The largest default in the table, 20000 for
    // MaxHistorySize, fits in them.
    int32_t defaultValue;
    // Nonzero only in a few range rows: DateFormat, LineDrawType, MouseHoldTime, PrintCopies,
    // PrintLineSpacing, TimeFormat, TabWidth and the two border types start at 1.
    int32_t minimum;
    // Kept in 32 bits, so 65535 (as for MaxHistorySize or PrintCopies) stays positive; read as a
    // signed 16-bit word it would be -1. PrintLineSpacing's 256 is the one range maximum above 255
    // that is not 1000 or more.
    int32_t maximum;
    // Set on slots 76-114, 149, 150, 152, 153, 155, 156, 163, 179 and 182, each with the range
    // 0..1 and hasRange. ParaEndStyle (142) also has 0..1 but is not marked as a boolean.
    bool isBool;
    // Slots 179 and 182 lie outside 115-163 and get a range only as booleans. Every row without a
    // range keeps 0 in both minimum and maximum.
    bool hasRange;
};

// clang-format off
inline constexpr std::array<IntegerSlot, kIntegerSlotCount> kIntegerSlots = {{
//  slot  variable                 default  min  max  isBool hasRange
    {  0, "WinClipFormat",               7, 0,     0, false, false},
    {  1, "TextAttr",                  240, 0,     0, false, false},
    {  2, "BlockAttr",                  15, 0,     0, false, false},
    {  3, "CursorInBlockAttr",         112, 0,     0, false, false},
    {  4, "CursorAttr",                176, 0,     0, false, false},
    {  5, "HiLiteAttr",                116, 0,     0, false, false},
    {  6, "MenuTextAttr",              112, 0,     0, false, false},
    {  7, "MenuTextLtrAttr",           116, 0,     0, false, false},
    {  8, "MenuBorderAttr",            112, 0,     0, false, false},
    {  9, "MenuSelectAttr",             31, 0,     0, false, false},
    { 10, "MenuSelectLtrAttr",          28, 0,     0, false, false},
    { 11, "MenuGrayAttr",              120, 0,     0, false, false},
    { 12, "MenuSelectGrayAttr",         23, 0,     0, false, false},
    { 13, "CurrWinBorderAttr",         240, 0,     0, false, false},
    { 14, "OtherWinBorderAttr",        241, 0,     0, false, false},
    { 15, "EOFMarkerAttr",             112, 0,     0, false, false},
    { 16, "MsgAttr",                   112, 0,     0, false, false},
    { 17, "StatusLineAttr",             31, 0,     0, false, false},
    { 18, "LineNumbersAttr",           112, 0,     0, false, false},
    { 19, "HelpReplaceAttr/HelpSubTopicAttr/HelpTextAttr/HelpTopicAttr",    23, 0,     0, false, false},
    { 20, "HelpBoldAttr",               31, 0,     0, false, false},
    { 21, "HelpItalicsAttr",            29, 0,     0, false, false},
    { 22, "HelpInfoAttr",               26, 0,     0, false, false},
    { 23, "HelpLinkAttr",               30, 0,     0, false, false},
    { 24, "",                            0, 0,     0, false, false},
    { 25, "",                            0, 0,     0, false, false},
    { 26, "",                            0, 0,     0, false, false},
    { 27, "HelpSelectAttr",            113, 0,     0, false, false},
    { 28, "Directive1Attr",            244, 0,     0, false, false},
    { 29, "Directive2Attr",            244, 0,     0, false, false},
    { 30, "Directive3Attr",            244, 0,     0, false, false},
    { 31, "MultiLnDlmt1Attr",          242, 0,     0, false, false},
    { 32, "MultiLnDlmt2Attr",          242, 0,     0, false, false},
    { 33, "MultiLnDlmt3Attr",          242, 0,     0, false, false},
    { 34, "SingleLnDlmt1Attr",         242, 0,     0, false, false},
    { 35, "SingleLnDlmt2Attr",         242, 0,     0, false, false},
    { 36, "SingleLnDlmt3Attr",         242, 0,     0, false, false},
    { 37, "Quote1Attr",                245, 0,     0, false, false},
    { 38, "Quote2Attr",                245, 0,     0, false, false},
    { 39, "Quote3Attr",                245, 0,     0, false, false},
    { 40, "ToEOL1Attr",                242, 0,     0, false, false},
    { 41, "ToEOL2Attr",                242, 0,     0, false, false},
    { 42, "ToEOL3Attr",                242, 0,     0, false, false},
    { 43, "KeyWords1Attr",             249, 0,     0, false, false},
    { 44, "KeyWords2Attr",             246, 0,     0, false, false},
    { 45, "KeyWords3Attr",             253, 0,     0, false, false},
    { 46, "KeyWords4Attr",             252, 0,     0, false, false},
    { 47, "KeyWords5Attr",             243, 0,     0, false, false},
    { 48, "KeyWords6Attr",             243, 0,     0, false, false},
    { 49, "KeyWords7Attr",             249, 0,     0, false, false},
    { 50, "KeyWords8Attr",             249, 0,     0, false, false},
    { 51, "KeyWords9Attr",             249, 0,     0, false, false},
    { 52, "IncompleteQuoteAttr",       192, 0,     0, false, false},
    { 53, "NumberAttr",                245, 0,     0, false, false},
    { 54, "DateSeparator",              47, 0,     0, false, false},
    { 55, "TimeSeparator",              58, 0,     0, false, false},
    { 56, "MouseRepeatDelay",            0, 0,     0, false, false},
    { 57, "LineDrawChar",              254, 0,     0, false, false},
    { 58, "PickFileFlags",               7, 0,     0, false, false},
    { 59, "StartupFlags",                0, 0,     0, false, false},
    { 60, "GuiStartupFlags",            73, 0,     0, false, false},
    { 61, "KbdFlags",                    0, 0,     0, false, false},
    { 62, "ConFlags",                   18, 0,     0, false, false},
    { 63, "PriorityFlags",               1, 0,     0, false, false},
    { 64, "FontSize",                   10, 0,     0, false, false},
    { 65, "FontFlags",                   0, 0,     0, false, false},
    { 66, "",                            1, 0,     0, false, false},
    { 67, "WinPosLeft",                  0, 0,     0, false, false},
    { 68, "WinPosTop",                   0, 0,     0, false, false},
    { 69, "PrinterFontSize",            10, 0,     0, false, false},
    { 70, "PrinterFontFlags",            0, 0,     0, false, false},
    { 71, "CursorTabWidth",              0, 0,     0, false, false},
    { 72, "StartupAnsiColor",            0, 0,     0, false, false},
    { 73, "StartupVideoMode",            0, 0,     0, false, false},
    { 74, "StartupVideoMode",            0, 0,     0, false, false},
    { 75, "",                            0, 0,     0, false, false},
    { 76, "CenterFinds",                 0, 0,     1, true,  true},
    { 77, "ChangeShellPrompt",           1, 0,     1, true,  true},
    { 78, "EquateEnhancedKbd",           1, 0,     1, true,  true},
    { 79, "InsertLineBlocksAbove",       0, 0,     1, true,  true},
    { 80, "LoadWildFromDOS",             1, 0,     1, true,  true},
    { 81, "LoadWildFromInside",          0, 0,     1, true,  true},
    { 82, "MakeBackups",                 1, 0,     1, true,  true},
    { 83, "PrintLineNumbers",            0, 0,     1, true,  true},
    { 84, "PrintPause",                  0, 0,     1, true,  true},
    { 85, "PrintUseScreenFont",          1, 0,     1, true,  true},
    { 86, "ProtectedSaves",              1, 0,     1, true,  true},
    { 87, "QuitToPrompt",                0, 0,     1, true,  true},
    { 88, "RemoveTrailingWhite",         1, 0,     1, true,  true},
    { 89, "ReturnEqNextLine",            0, 0,     1, true,  true},
    { 90, "ShowHelpLine",                1, 0,     1, true,  true},
    { 91, "ShowStatusLine",              1, 0,     1, true,  true},
    { 92, "ShowMainMenu",                1, 0,     1, true,  true},
    { 93, "Beep",                        1, 0,     1, true,  true},
    { 94, "StatusLineAtTop",             1, 0,     1, true,  true},
    { 95, "UnMarkAfterPaste",            1, 0,     1, true,  true},
    { 96, "UseCurrLineIfNoBlock",        0, 0,     1, true,  true},
    { 97, "UseMouse",                    1, 0,     1, true,  true},
    { 98, "PickFileChangesDir",          0, 0,     1, true,  true},
    { 99, "RestoreDirOnExit",            1, 0,     1, true,  true},
    {100, "StatusLineUpdating",          1, 0,     1, true,  true},
    {101, "PersistentHistory",           1, 0,     1, true,  true},
    {102, "PersistentRecentFiles",       1, 0,     1, true,  true},
    {103, "TemplateExpansion",           0, 0,     1, true,  true},
    {104, "ZeroBasedTab",                0, 0,     1, true,  true},
    {105, "ShowSyntaxHilite",            1, 0,     1, true,  true},
    {106, "DetabColumnBlocks",           1, 0,     1, true,  true},
    {107, "KeepUndoBeyondSave",          0, 0,     1, true,  true},
    {108, "UseCommonDialogs",            0, 0,     1, true,  true},
    {109, "TabShiftsBlock",              0, 0,     1, true,  true},
    {110, "DetabOnLoad",                 0, 0,     1, true,  true},
    {111, "EntabOnSave",                 0, 0,     1, true,  true},
    {112, "SingleInstance",              0, 0,     1, true,  true},
    {113, "SynHiInBlocks",               0, 0,     1, true,  true},
    {114, "SearchCurrentDirectory",      0, 0,     1, true,  true},
    {115, "",                            0, 0,     0, false, true},
    {116, "EOFType",                     2, 0,     3, false, true},
    {117, "DateFormat",                  4, 1,    12, false, true},
    {118, "DisplayBoxed",                1, 0,     2, false, true},
    {119, "EOLType",                     0, 0,     3, false, true},
    {120, "KillMax",                  1000, 0,  1000, false, true},
    {121, "LeftMargin",                  0, 0, 32000, false, true},
    {122, "LineDrawType",                1, 1,     7, false, true},
    {123, "MaxHistorySize",          20000, 0, 65535, false, true},
    {124, "MaxHistoryPerList",         500, 0,  5000, false, true},
    {125, "MaxRecentFiles",            500, 0, 10000, false, true},
    {126, "CurrHistoryList",             0, 0,   255, false, true},
    {127, "MouseHoldTime",               9, 1,    36, false, true},
    {128, "MsgLevel",                    2, 0,     2, false, true},
    {129, "PrintBotMargin",              0, 0,   255, false, true},
    {130, "PrintCopies",                 1, 1, 65535, false, true},
    {131, "PrintFirstPage",              0, 0, 65535, false, true},
    {132, "PrintLastPage",               0, 0, 65535, false, true},
    {133, "PrintLeftMargin",             0, 0,   255, false, true},
    {134, "PrintLineSpacing",            1, 1,   256, false, true},
    {135, "PrintLinesPerPage",           0, 0,   255, false, true},
    {136, "PrintRightMargin",            0, 0,   255, false, true},
    {137, "PrintTopMargin",              0, 0,   255, false, true},
    {138, "RightMargin",                72, 0, 32000, false, true},
    {139, "SaveState",                   0, 0,     2, false, true},
    {140, "TabType",                     1, 0,     3, false, true},
    {141, "TimeFormat",                  2, 1,     4, false, true},
    {142, "ParaEndStyle",                0, 0,     1, false, true},
    {143, "FileLocking",                 0, 0,     2, false, true},
    {144, "HelpLineDelay",               6, 0,    18, false, true},
    {145, "MouseBlockType",              0, 0,     3, false, true},
    {146, "",                            0, 0,     0, false, true},
    {147, "AutoIndent",                  1, 0,     2, false, true},
    {148, "CurrWinBorderType",           2, 1,     8, false, true},
    {149, "Cursor",                      1, 0,     1, true,  true},
    {150, "ExpandTabs",                  1, 0,     1, true,  true},
    {151, "InsertCursorSize",            4, 0,     9, false, true},
    {152, "Insert",                      1, 0,     1, true,  true},
    {153, "LineDrawing",                 0, 0,     1, true,  true},
    {154, "OverwriteCursorSize",         2, 0,     9, false, true},
    {155, "ShowEofMarker",               1, 0,     1, true,  true},
    {156, "ShowLineNumbers",             0, 0,     1, true,  true},
    {157, "StatusLineFillChar",         32, 0,   255, false, true},
    {158, "TabWidth",                    8, 1,   255, false, true},
    {159, "SpecialEffects",             74, 0,   246, false, true},
    {160, "OtherWinBorderType",          2, 1,     8, false, true},
    {161, "WordWrap",                    0, 0,     2, false, true},
    {162, "Transparency",                0, 0,    80, false, true},
    {163, "KeepWinOnTop",                0, 0,     1, true,  true},
    {164, "SaveSettingsEnd",             0, 0,     0, false, false},
    {165, "X1",                          0, 0,     0, false, false},
    {166, "Y1",                          0, 0,     0, false, false},
    {167, "MouseKey",                    0, 0,     0, false, false},
    {168, "MouseX",                      0, 0,     0, false, false},
    {169, "MouseY",                      0, 0,     0, false, false},
    {170, "LastMouseKey",                0, 0,     0, false, false},
    {171, "LastMouseX",                  0, 0,     0, false, false},
    {172, "LastMouseY",                  0, 0,     0, false, false},
    {173, "MouseEnabled",                0, 0,     0, false, false},
    {174, "LastKey",                     0, 0,     0, false, false},
    {175, "Key",                         0, 0,     0, false, false},
    {176, "",                            0, 0,     0, false, false},
    {177, "",                            0, 0,     0, false, false},
    {178, "ReadFlags",                   0, 0,     0, false, false},
    {179, "Break",                       0, 0,     1, true,  true},
    {180, "",                            0, 0,     0, false, false},
    {181, "",                            0, 0,     0, false, false},
    {182, "QuittingFile",                0, 0,     1, true,  true},
    {183, "MenuBarY",                    0, 0,     0, false, false},
    {184, "HiFind",                      0, 0,     0, false, false},
    {185, "ReadInUse",                   0, 0,     0, false, false},
    {186, "Redrawn",                     0, 0,     0, false, false},
    {187, "StatusLineRow",               1, 0,     0, false, false},
    {188, "HelpLevel",                   0, 0,     0, false, false},
    {189, "FooterLen",                   0, 0,     0, false, false},
    {190, "BorderFlags",                 0, 0,     0, false, false},
    {191, "CodePage",                    0, 0,     0, false, false},
    {192, "ThousandsSeparator",         44, 0,     0, false, false},
}};
// clang-format on

constexpr uint16_t stringFieldOffset(int slot) {
    // Makes no bounds check, so slot must be 0-24. For example, stringFieldOffset(11) is 2322,
    // which puts FindOptions' length word at 2324 and its text at 2326.
    return kStringSlots[slot].offset;
}
// Integer fields follow one another with no gap: slot 0 at 3282, slot 73 at 3428, and slot 192 at
// 3666, whose word ends on the record's last byte.
constexpr uint16_t integerFieldOffset(int slot) {
    // The result fits 16 bits for every slot 0-192. No check is made for a slot outside that
    // range.
    return static_cast<uint16_t>(kIntegerFieldsOffset + 2 * slot);
}

// The record with every field at its default; the remaining bytes of the
// string fields are zero.
constexpr std::array<uint8_t, kSettingsRecordSize> defaultSettingsRecord() {
    // Value-initialised, so the unused word at offset 0, each NUL after a default text and every
    // byte after it start as 0.
    std::array<uint8_t, kSettingsRecordSize> bytes{};
    // Writes the low 16 bits of value, low byte first. Higher bits are dropped, so 0x12345 would
    // be stored as 0x45, 0x23.
    auto putWord = [&bytes](size_t offset, uint32_t value) {
        bytes[offset] = static_cast<uint8_t>(value & 0xFF);
        bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    };
    // Each field gets its m word, its n word and its default text. A default longer than maximum
    // would run into the next field's words, so every row's text has to fit; VarTabs and WordSet
    // fill their 32 bytes exactly.
    for (const StringSlot& field : kStringSlots) {
        putWord(field.offset, field.maximum);
        // The default's length becomes n: 7 for HelpFile's default, 0 for every empty default, and
        // 32 for the two bit sets.
        putWord(field.offset + 2u, static_cast<uint32_t>(field.defaultText.size()));
        for (size_t i = 0; i < field.defaultText.size(); ++i) {
            // Bytes are copied one by one from offset + 4, so the bit sets keep all 32 bytes,
            // including their zero bytes. The NUL after each text comes from the zero fill.
            bytes[field.offset + 4u + i] = static_cast<uint8_t>(field.defaultText[i]);
        }
    }
    // Spare slots are written too. Most hold 0, while slot 66 holds 1 and slot 187 holds 1 despite
    // having no range.
    for (const IntegerSlot& field : kIntegerSlots) {
        putWord(integerFieldOffset(field.slot), static_cast<uint32_t>(field.defaultValue));
    }
    // constexpr, so a call in a constant expression builds the whole record at compile time. The
    // constructor below copies it.
    return bytes;
}

// The compiler's working copy of the settings record.
class SettingsRecord {
  public:
    // Every record starts at the defaults, and config assignments then change single fields in
    // place.
    SettingsRecord() : bytes_(defaultSettingsRecord()) {}

    // The raw bytes in the layout described at the top, which the writers put into the
    // configuration area as they stand.
    const std::array<uint8_t, kSettingsRecordSize>& bytes() const { return bytes_; }

    // Reads a single 16-bit field. StartupVideoMode takes two calls, slot 73 for the high half and
    // slot 74 for the low half.
    uint16_t getInt(int slot) const;
    // Stores one 16-bit word. A 32-bit StartupVideoMode needs two calls, with the high half going
    // to slot 73.
    void setInt(int slot, uint16_t value);

    // The current text of a string field (its first n bytes).
    std::string_view getString(int slot) const;
    // Stores text, its NUL and the current length; the bytes after the NUL
    // keep what they held. Text longer than the field's maximum is cut to the
    // maximum (reporting that is the caller's job).
    void setString(int slot, std::string_view text);

  private:
    // Reads the record's little-endian words: the low byte at offset, the high byte at offset + 1.
    uint16_t wordAt(size_t offset) const;
    // Counterpart of wordAt, in the same byte order as putWord in defaultSettingsRecord.
    void putWordAt(size_t offset, uint16_t value);

    // The only data member, so the settings exist only here, in record layout, with no field kept
    // apart from these bytes.
    std::array<uint8_t, kSettingsRecordSize> bytes_;
};

} // namespace xq32
