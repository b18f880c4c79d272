/*
 * Holds the table of every editor variable that Set, Query, Toggle and config blocks can name.
 * Each row says whether the name is system-only, what may be done with it, its type, and where its
 * value lives. Compile-time checks prove that the rows are in the catalogue's case-blind name
 * order and that each location agrees with its flags and note. A first-letter index is built from
 * the table once, also at compile time. findEditorVariable looks a name up through the index that
 * the symbol table holds; lookUpVariable in config_calls.cpp calls it and then emits code from the
 * row's flags and location.
 */
#include "builtins/editor_variables.h"

#include <string_view>

namespace xq32 {
namespace {

// Type codes for the table's type column. They are values that BuiltinCommand::resultType also
// lists. Booleans share integer slots with integers: the well-formedness check below asks
// stringSlot only of kStr rows and integerSlot of every other row, so a kBool row with a real
// location must use an integerFieldOffset.
constexpr int32_t kBool = 0x11;
// Integer type, used by every colour attribute and every live row except UIFilename. compileSet
// and compileQuery return the row's type as the call's type, so this value becomes the result type
// of a Set or Query on such a row.
constexpr int32_t kInt = 0x12;
// String type. For a non-live kStr row, Query emits QUERYSTR with the row's string slot. When the
// call is an argument, Query first allocates a 255-byte temporary and pushes it, then copies the
// string into it. Set compiles a string expression and emits SETSTR with the same slot.
constexpr int32_t kStr = 0x28;

// The note of LeftHandedMouse. When a macro names that variable, lookUpVariable reports warning
// 108, and this text follows the name and the sentence saying it is not used in this version. Any
// row with a non-null note draws the same warning.
constexpr const char* kControlPanelNote =
    "Instead, use the Windows Control Panel to set this option";

// A setting's location is the offset of its field in the settings record; a
// live value's is the command code that reads it; a variable without use in
// this version has location 0 and a note. The four Help...Attr colours of help
// text share one integer slot.
// clang-format off
constexpr EditorVariable kEditorVariables[] = {
//   system name                      flags                       type   location                 note
    {false, "AltBlockAttr",           kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltCurrWinBorderAttr",   kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltCursorAttr",          kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltCursorInBlockAttr",   kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltEOFMarkerAttr",       kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltHelpBoldAttr",        0,                          kInt,  0,                       ""},
    {false, "AltHelpInfoAttr",        0,                          kInt,  0,                       ""},
    {false, "AltHelpItalicsAttr",     0,                          kInt,  0,                       ""},
    {false, "AltHelpLinkAttr",        0,                          kInt,  0,                       ""},
    {false, "AltHelpReplaceAttr",     0,                          kInt,  0,                       ""},
    {false, "AltHelpSelectAttr",      0,                          kInt,  0,                       ""},
    {false, "AltHelpSubTopicAttr",    0,                          kInt,  0,                       ""},
    {false, "AltHelpTextAttr",        0,                          kInt,  0,                       ""},
    {false, "AltHelpTopicAttr",       0,                          kInt,  0,                       ""},
    {false, "AltHiLiteAttr",          kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltMenuBorderAttr",      kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltMenuGrayAttr",        kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltMenuSelectAttr",      kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltMenuSelectGrayAttr",  kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltMenuSelectLtrAttr",   kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltMenuTextAttr",        kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltMenuTextLtrAttr",     kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltMsgAttr",             kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltOtherWinBorderAttr",  kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltStatusLineAttr",      kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AltTextAttr",            kCannotSet | kCannotQuery,  kInt,  0,                       ""},
    {false, "AnsiColor",              0,                          kInt,  0,                       ""},
    {false, "Attr",                   kLiveSettable | kLive,      kInt,  0x202,                   nullptr},
    {false, "AttrSet",                kNotInConfig,               kInt,  0,                       ""},
    {false, "AutoIndent",             0,                          kInt,  integerFieldOffset(147), nullptr},
    {false, "BackupExt",              0,                          kStr,  stringFieldOffset(20),   nullptr},
    {false, "BackupPath",             0,                          kStr,  stringFieldOffset(21),   nullptr},
    {false, "Beep",                   0,                          kBool, integerFieldOffset(93),  nullptr},
    {false, "BlockAttr",              0,                          kInt,  integerFieldOffset(2),   nullptr},
    {false, "BlockBegCol",            kLive,                      kInt,  0x20D,                   nullptr},
    {false, "BlockBegLine",           kLive,                      kInt,  0x31C,                   nullptr},
    {false, "BlockEndCol",            kLive,                      kInt,  0x20E,                   nullptr},
    {false, "BlockEndLine",           kLive,                      kInt,  0x31D,                   nullptr},
    {false, "BlockId",                kLive,                      kInt,  0x3AC,                   nullptr},
    {true,  "BorderFlags",            0,                          kInt,  integerFieldOffset(190), nullptr},
    {false, "Break",                  kNotInConfig,               kBool, integerFieldOffset(179), nullptr},
    {false, "BufferFlags",            kLive,                      kInt,  0x23F,                   nullptr},
    {false, "CaptureId",              kLiveSettable | kLive,      kInt,  0x3B6,                   nullptr},
    {false, "CenterFinds",            0,                          kBool, integerFieldOffset(76),  nullptr},
    {false, "ChangeShellPrompt",      0,                          kBool, integerFieldOffset(77),  nullptr},
    {false, "ClipBoardId",            kLiveSettable | kLive,      kInt,  0x3A8,                   nullptr},
    {false, "CodePage",               kNotInConfig,               kInt,  integerFieldOffset(191), nullptr},
    {false, "ConFlags",               0,                          kInt,  integerFieldOffset(62),  nullptr},
    {false, "CurrAnsiColor",          kLiveSettable | kLive,      kInt,  0x1C0,                   nullptr},
    {false, "CurrHistoryList",        0,                          kInt,  integerFieldOffset(126), nullptr},
    {false, "CurrVideoMode",          kLiveSettable | kLive,      kInt,  0x18B,                   nullptr},
    {false, "CurrWinBorderAttr",      0,                          kInt,  integerFieldOffset(13),  nullptr},
    {false, "CurrWinBorderType",      0,                          kInt,  integerFieldOffset(148), nullptr},
    {false, "Cursor",                 kNotInConfig,               kBool, integerFieldOffset(149), nullptr},
    {false, "CursorAttr",             0,                          kInt,  integerFieldOffset(4),   nullptr},
    {false, "CursorInBlockAttr",      0,                          kInt,  integerFieldOffset(3),   nullptr},
    {false, "CursorTabWidth",         0,                          kInt,  integerFieldOffset(71),  nullptr},
    {false, "DateFormat",             0,                          kInt,  integerFieldOffset(117), nullptr},
    {false, "DateSeparator",          0,                          kInt,  integerFieldOffset(54),  nullptr},
    {false, "DefaultExt",             0,                          kStr,  stringFieldOffset(15),   nullptr},
    {false, "DetabColumnBlocks",      0,                          kBool, integerFieldOffset(106), nullptr},
    {false, "DetabOnLoad",            0,                          kBool, integerFieldOffset(110), nullptr},
    {false, "Directive1Attr",         0,                          kInt,  integerFieldOffset(28),  nullptr},
    {false, "Directive2Attr",         0,                          kInt,  integerFieldOffset(29),  nullptr},
    {false, "Directive3Attr",         0,                          kInt,  integerFieldOffset(30),  nullptr},
    {false, "DisplayBoxed",           0,                          kInt,  integerFieldOffset(118), nullptr},
    {false, "DosCmdLine",             0,                          kStr,  stringFieldOffset(1),    nullptr},
    {false, "EliminateSnow",          0,                          kBool, 0,                       ""},
    {false, "EntabOnSave",            0,                          kBool, integerFieldOffset(111), nullptr},
    {false, "EOFMarkerAttr",          0,                          kInt,  integerFieldOffset(15),  nullptr},
    {false, "EOFType",                0,                          kInt,  integerFieldOffset(116), nullptr},
    {false, "EOLType",                0,                          kInt,  integerFieldOffset(119), nullptr},
    {false, "EquateEnhancedKbd",      0,                          kBool, integerFieldOffset(78),  nullptr},
    {false, "ExpandTabs",             0,                          kBool, integerFieldOffset(150), nullptr},
    {false, "FileLocking",            0,                          kInt,  integerFieldOffset(143), nullptr},
    {false, "FindOptions",            0,                          kStr,  stringFieldOffset(11),   nullptr},
    {false, "FontFlags",              0,                          kInt,  integerFieldOffset(65),  nullptr},
    {false, "FontName",               0,                          kStr,  stringFieldOffset(23),   nullptr},
    {false, "FontSize",               0,                          kInt,  integerFieldOffset(64),  nullptr},
    {true,  "FooterLen",              0,                          kInt,  integerFieldOffset(189), nullptr},
    {false, "GuiStartupFlags",        0,                          kInt,  integerFieldOffset(60),  nullptr},
    {false, "HelpBoldAttr",           0,                          kInt,  integerFieldOffset(20),  nullptr},
    {false, "HelpFile",               kNotInConfig,               kStr,  stringFieldOffset(0),    nullptr},
    {false, "HelpInfoAttr",           0,                          kInt,  integerFieldOffset(22),  nullptr},
    {false, "HelpItalicsAttr",        0,                          kInt,  integerFieldOffset(21),  nullptr},
    {true,  "HelpLevel",              kNotInConfig,               kInt,  integerFieldOffset(188), nullptr},
    {false, "HelpLineDelay",          0,                          kInt,  integerFieldOffset(144), nullptr},
    {false, "HelpLinkAttr",           0,                          kInt,  integerFieldOffset(23),  nullptr},
    {false, "HelpReplaceAttr",        0,                          kInt,  integerFieldOffset(19),  nullptr},
    {false, "HelpSelectAttr",         0,                          kInt,  integerFieldOffset(27),  nullptr},
    {false, "HelpSubTopicAttr",       0,                          kInt,  integerFieldOffset(19),  nullptr},
    {false, "HelpTextAttr",           0,                          kInt,  integerFieldOffset(19),  nullptr},
    {false, "HelpTopicAttr",          0,                          kInt,  integerFieldOffset(19),  nullptr},
    {true,  "HiFind",                 0,                          kInt,  integerFieldOffset(184), nullptr},
    {false, "HiLiteAttr",             0,                          kInt,  integerFieldOffset(5),   nullptr},
    {false, "IdleTime",               kLive,                      kInt,  0x361,                   nullptr},
    {false, "IncompleteQuoteAttr",    0,                          kInt,  integerFieldOffset(52),  nullptr},
    {false, "Insert",                 0,                          kBool, integerFieldOffset(152), nullptr},
    {false, "InsertCursorSize",       0,                          kInt,  integerFieldOffset(151), nullptr},
    {false, "InsertLineBlocksAbove",  0,                          kBool, integerFieldOffset(79),  nullptr},
    {false, "KbdFlags",               0,                          kInt,  integerFieldOffset(61),  nullptr},
    {false, "KbdId",                  kLive,                      kInt,  0x36E,                   nullptr},
    {false, "KbdMacroRecording",      kLiveSettable | kLive,      kInt,  0x225,                   nullptr},
    {false, "KbdMacroRunning",        kLiveSettable | kLive,      kInt,  0x227,                   nullptr},
    {false, "KbdPath",                0,                          kStr,  stringFieldOffset(14),   nullptr},
    {false, "KeepUndoBeyondSave",     0,                          kBool, integerFieldOffset(107), nullptr},
    {false, "KeepWinOnTop",           0,                          kBool, integerFieldOffset(163), nullptr},
    {false, "Key",                    0,                          kInt,  integerFieldOffset(175), nullptr},
    {false, "KeyWords1Attr",          0,                          kInt,  integerFieldOffset(43),  nullptr},
    {false, "KeyWords2Attr",          0,                          kInt,  integerFieldOffset(44),  nullptr},
    {false, "KeyWords3Attr",          0,                          kInt,  integerFieldOffset(45),  nullptr},
    {false, "KeyWords4Attr",          0,                          kInt,  integerFieldOffset(46),  nullptr},
    {false, "KeyWords5Attr",          0,                          kInt,  integerFieldOffset(47),  nullptr},
    {false, "KeyWords6Attr",          0,                          kInt,  integerFieldOffset(48),  nullptr},
    {false, "KeyWords7Attr",          0,                          kInt,  integerFieldOffset(49),  nullptr},
    {false, "KeyWords8Attr",          0,                          kInt,  integerFieldOffset(50),  nullptr},
    {false, "KeyWords9Attr",          0,                          kInt,  integerFieldOffset(51),  nullptr},
    {false, "KillMax",                0,                          kInt,  integerFieldOffset(120), nullptr},
    {false, "LastKey",                0,                          kInt,  integerFieldOffset(174), nullptr},
    {false, "LastMouseKey",           0,                          kInt,  integerFieldOffset(170), nullptr},
    {false, "LastMouseX",             0,                          kInt,  integerFieldOffset(171), nullptr},
    {false, "LastMouseY",             0,                          kInt,  integerFieldOffset(172), nullptr},
    {false, "LeftHandedMouse",        0,                          kBool, 0,                       kControlPanelNote},
    {false, "LeftMargin",             0,                          kInt,  integerFieldOffset(121), nullptr},
    {false, "LineDrawChar",           0,                          kInt,  integerFieldOffset(57),  nullptr},
    {false, "LineDrawing",            0,                          kBool, integerFieldOffset(153), nullptr},
    {false, "LineDrawType",           0,                          kInt,  integerFieldOffset(122), nullptr},
    {false, "LineNumbersAttr",        0,                          kInt,  integerFieldOffset(18),  nullptr},
    {false, "ListFooter",             0,                          kStr,  stringFieldOffset(8),    nullptr},
    {false, "ListHeader",             0,                          kStr,  stringFieldOffset(7),    nullptr},
    {false, "ListTitle",              0,                          kStr,  stringFieldOffset(10),   nullptr},
    {false, "LoadDir",                0,                          kStr,  stringFieldOffset(5),    nullptr},
    {false, "LoadWildFromDOS",        0,                          kBool, integerFieldOffset(80),  nullptr},
    {false, "LoadWildFromInside",     0,                          kBool, integerFieldOffset(81),  nullptr},
    {false, "MacroCmdLine",           0,                          kStr,  stringFieldOffset(2),    nullptr},
    {false, "MakeBackups",            0,                          kBool, integerFieldOffset(82),  nullptr},
    {false, "Marking",                kLiveSettable | kLive,      kInt,  0x13C,                   nullptr},
    {false, "MaxEMS",                 0,                          kInt,  0,                       ""},
    {false, "MaxHistoryPerList",      0,                          kInt,  integerFieldOffset(124), nullptr},
    {false, "MaxHistorySize",         0,                          kInt,  integerFieldOffset(123), nullptr},
    {false, "MaxRecentFiles",         0,                          kInt,  integerFieldOffset(125), nullptr},
    {false, "MaxXMS",                 0,                          kInt,  0,                       ""},
    {true,  "MenuBarY",               0,                          kInt,  integerFieldOffset(183), nullptr},
    {false, "MenuBorderAttr",         0,                          kInt,  integerFieldOffset(8),   nullptr},
    {false, "MenuGrayAttr",           0,                          kInt,  integerFieldOffset(11),  nullptr},
    {false, "MenuSelectAttr",         0,                          kInt,  integerFieldOffset(9),   nullptr},
    {false, "MenuSelectGrayAttr",     0,                          kInt,  integerFieldOffset(12),  nullptr},
    {false, "MenuSelectLtrAttr",      0,                          kInt,  integerFieldOffset(10),  nullptr},
    {false, "MenuTextAttr",           0,                          kInt,  integerFieldOffset(6),   nullptr},
    {false, "MenuTextLtrAttr",        0,                          kInt,  integerFieldOffset(7),   nullptr},
    {false, "MouseBlockType",         0,                          kInt,  integerFieldOffset(145), nullptr},
    {false, "MouseEnabled",           kCannotSet,                 kInt,  integerFieldOffset(173), nullptr},
    {false, "MouseHoldTime",          0,                          kInt,  integerFieldOffset(127), nullptr},
    {false, "MouseKey",               0,                          kInt,  integerFieldOffset(167), nullptr},
    {false, "MouseRepeatDelay",       0,                          kInt,  integerFieldOffset(56),  nullptr},
    {false, "MouseX",                 0,                          kInt,  integerFieldOffset(168), nullptr},
    {false, "MouseY",                 0,                          kInt,  integerFieldOffset(169), nullptr},
    {false, "MsgAttr",                0,                          kInt,  integerFieldOffset(16),  nullptr},
    {false, "MsgLevel",               kNotInConfig,               kInt,  integerFieldOffset(128), nullptr},
    {false, "MultiLnDlmt1Attr",       0,                          kInt,  integerFieldOffset(31),  nullptr},
    {false, "MultiLnDlmt2Attr",       0,                          kInt,  integerFieldOffset(32),  nullptr},
    {false, "MultiLnDlmt3Attr",       0,                          kInt,  integerFieldOffset(33),  nullptr},
    {false, "NumberAttr",             0,                          kInt,  integerFieldOffset(53),  nullptr},
    {false, "ORNPath",                0,                          kStr,  stringFieldOffset(13),   nullptr},
    {false, "OtherWinBorderAttr",     0,                          kInt,  integerFieldOffset(14),  nullptr},
    {false, "OtherWinBorderType",     0,                          kInt,  integerFieldOffset(160), nullptr},
    {false, "OverwriteCursorSize",    0,                          kInt,  integerFieldOffset(154), nullptr},
    {false, "ParaEndStyle",           0,                          kInt,  integerFieldOffset(142), nullptr},
    {true,  "PathToExe",              0,                          kStr,  stringFieldOffset(6),    nullptr},
    {false, "PersistentHistory",      0,                          kBool, integerFieldOffset(101), nullptr},
    {false, "PersistentRecentFiles",  0,                          kBool, integerFieldOffset(102), nullptr},
    {false, "PickFileChangesDir",     0,                          kBool, integerFieldOffset(98),  nullptr},
    {false, "PickFileFlags",          0,                          kInt,  integerFieldOffset(58),  nullptr},
    {false, "PickFilePath",           0,                          kStr,  stringFieldOffset(3),    nullptr},
    {false, "PickFileSortOrder",      0,                          kStr,  stringFieldOffset(22),   nullptr},
    {false, "PopWinCols",             kLive,                      kInt,  0x22B,                   nullptr},
    {false, "PopWinRows",             kLive,                      kInt,  0x22C,                   nullptr},
    {false, "PopWinX1",               kLive,                      kInt,  0x16C,                   nullptr},
    {false, "PopWinY1",               kLive,                      kInt,  0x16D,                   nullptr},
    {false, "PrintAddFF",             0,                          kBool, 0,                       ""},
    {false, "PrintBotMargin",         0,                          kInt,  integerFieldOffset(129), nullptr},
    {false, "PrintCopies",            0,                          kInt,  integerFieldOffset(130), nullptr},
    {false, "PrintDevice",            0,                          kStr,  0,                       ""},
    {false, "PrinterFontFlags",       0,                          kInt,  integerFieldOffset(70),  nullptr},
    {false, "PrinterFontName",        0,                          kStr,  stringFieldOffset(24),   nullptr},
    {false, "PrinterFontSize",        0,                          kInt,  integerFieldOffset(69),  nullptr},
    {false, "PrintFirstPage",         0,                          kInt,  integerFieldOffset(131), nullptr},
    {false, "PrintFooter",            0,                          kStr,  stringFieldOffset(19),   nullptr},
    {false, "PrintHeader",            0,                          kStr,  stringFieldOffset(18),   nullptr},
    {false, "PrintInit",              0,                          kStr,  0,                       ""},
    {false, "PrintLastPage",          0,                          kInt,  integerFieldOffset(132), nullptr},
    {false, "PrintLeftMargin",        0,                          kInt,  integerFieldOffset(133), nullptr},
    {false, "PrintLineNumbers",       0,                          kBool, integerFieldOffset(83),  nullptr},
    {false, "PrintLineSpacing",       0,                          kInt,  integerFieldOffset(134), nullptr},
    {false, "PrintLinesPerPage",      0,                          kInt,  integerFieldOffset(135), nullptr},
    {false, "PrintPause",             0,                          kBool, integerFieldOffset(84),  nullptr},
    {false, "PrintRightMargin",       0,                          kInt,  integerFieldOffset(136), nullptr},
    {false, "PrintTopMargin",         0,                          kInt,  integerFieldOffset(137), nullptr},
    {false, "PrintUseFF",             0,                          kBool, 0,                       ""},
    {false, "PrintUseScreenFont",     0,                          kBool, integerFieldOffset(85),  nullptr},
    {false, "PriorityFlags",          0,                          kInt,  integerFieldOffset(63),  nullptr},
    {false, "PromptString",           0,                          kStr,  stringFieldOffset(9),    nullptr},
    {false, "ProtectedSaves",         0,                          kBool, integerFieldOffset(86),  nullptr},
    {false, "QuittingFile",           0,                          kBool, integerFieldOffset(182), nullptr},
    {false, "QuitToPrompt",           0,                          kBool, integerFieldOffset(87),  nullptr},
    {false, "Quote1Attr",             0,                          kInt,  integerFieldOffset(37),  nullptr},
    {false, "Quote2Attr",             0,                          kInt,  integerFieldOffset(38),  nullptr},
    {false, "Quote3Attr",             0,                          kInt,  integerFieldOffset(39),  nullptr},
    {false, "ReadFlags",              0,                          kInt,  integerFieldOffset(178), nullptr},
    {true,  "ReadInUse",              0,                          kInt,  integerFieldOffset(185), nullptr},
    {false, "Redrawn",                0,                          kInt,  integerFieldOffset(186), nullptr},
    {false, "RemoveTrailingWhite",    0,                          kBool, integerFieldOffset(88),  nullptr},
    {false, "ReplaceOptions",         0,                          kStr,  stringFieldOffset(12),   nullptr},
    {false, "RestoreDirOnExit",       0,                          kBool, integerFieldOffset(99),  nullptr},
    {false, "ReturnEqNextLine",       0,                          kBool, integerFieldOffset(89),  nullptr},
    {false, "RightMargin",            0,                          kInt,  integerFieldOffset(138), nullptr},
    {true,  "SaveSettingsEnd",        0,                          kInt,  integerFieldOffset(164), nullptr},
    {false, "SaveState",              0,                          kInt,  integerFieldOffset(139), nullptr},
    {false, "ScreenCols",             kLive,                      kInt,  0x132,                   nullptr},
    {false, "ScreenRows",             kLive,                      kInt,  0x133,                   nullptr},
    {false, "SearchCurrentDirectory", 0,                          kBool, integerFieldOffset(114), nullptr},
    {false, "ShowEofMarker",          0,                          kBool, integerFieldOffset(155), nullptr},
    {false, "ShowHelpLine",           0,                          kBool, integerFieldOffset(90),  nullptr},
    {false, "ShowLineNumbers",        0,                          kBool, integerFieldOffset(156), nullptr},
    {false, "ShowMainMenu",           0,                          kBool, integerFieldOffset(92),  nullptr},
    {false, "ShowStatusLine",         0,                          kBool, integerFieldOffset(91),  nullptr},
    {false, "ShowSyntaxHilite",       0,                          kBool, integerFieldOffset(105), nullptr},
    {false, "SingleInstance",         0,                          kBool, integerFieldOffset(112), nullptr},
    {false, "SingleLnDlmt1Attr",      0,                          kInt,  integerFieldOffset(34),  nullptr},
    {false, "SingleLnDlmt2Attr",      0,                          kInt,  integerFieldOffset(35),  nullptr},
    {false, "SingleLnDlmt3Attr",      0,                          kInt,  integerFieldOffset(36),  nullptr},
    {false, "SpecialEffects",         0,                          kInt,  integerFieldOffset(159), nullptr},
    {false, "StartupAnsiColor",       0,                          kInt,  integerFieldOffset(72),  nullptr},
    {false, "StartupAttrSet",         0,                          kInt,  0,                       ""},
    {false, "StartupFlags",           0,                          kInt,  integerFieldOffset(59),  nullptr},
    {false, "StartupPath",            0,                          kStr,  stringFieldOffset(4),    nullptr},
    {false, "StartupVideoMode",       kLiveSettable | kLive,      kInt,  0x3C2,                   nullptr},
    {false, "StatusLineAtTop",        0,                          kBool, integerFieldOffset(94),  nullptr},
    {false, "StatusLineAttr",         0,                          kInt,  integerFieldOffset(17),  nullptr},
    {false, "StatusLineFillChar",     0,                          kInt,  integerFieldOffset(157), nullptr},
    {false, "StatusLineRow",          kCannotSet,                 kInt,  integerFieldOffset(187), nullptr},
    {false, "StatusLineUpdating",     0,                          kBool, integerFieldOffset(100), nullptr},
    {false, "SwapPath",               0,                          kStr,  0,                       ""},
    {false, "SynHiInBlocks",          0,                          kBool, integerFieldOffset(113), nullptr},
    {false, "TabShiftsBlock",         0,                          kBool, integerFieldOffset(109), nullptr},
    {false, "TabType",                0,                          kInt,  integerFieldOffset(140), nullptr},
    {false, "TabWidth",               0,                          kInt,  integerFieldOffset(158), nullptr},
    {false, "TemplateExpansion",      0,                          kBool, integerFieldOffset(103), nullptr},
    {false, "TextAttr",               0,                          kInt,  integerFieldOffset(1),   nullptr},
    {false, "ThousandsSeparator",     kNotInConfig,               kInt,  integerFieldOffset(192), nullptr},
    {false, "TimeFormat",             0,                          kInt,  integerFieldOffset(141), nullptr},
    {false, "TimeSeparator",          0,                          kInt,  integerFieldOffset(55),  nullptr},
    {false, "ToEOL1Attr",             0,                          kInt,  integerFieldOffset(40),  nullptr},
    {false, "ToEOL2Attr",             0,                          kInt,  integerFieldOffset(41),  nullptr},
    {false, "ToEOL3Attr",             0,                          kInt,  integerFieldOffset(42),  nullptr},
    {false, "Transparency",           0,                          kInt,  integerFieldOffset(162), nullptr},
    {false, "UIFilename",             kLive,                      kStr,  0x3AD,                   nullptr},
    {false, "UnMarkAfterPaste",       0,                          kBool, integerFieldOffset(95),  nullptr},
    {false, "UseCommonDialogs",       0,                          kBool, integerFieldOffset(108), nullptr},
    {false, "UseCurrLineIfNoBlock",   0,                          kBool, integerFieldOffset(96),  nullptr},
    {false, "UseEnhancedKbd",         0,                          kBool, 0,                       ""},
    {false, "UseExtendedKbdDriver",   0,                          kBool, 0,                       ""},
    {false, "UseMouse",               0,                          kBool, integerFieldOffset(97),  nullptr},
    {false, "VarTabs",                0,                          kStr,  stringFieldOffset(16),   nullptr},
    {false, "ViewFindsId",            kLiveSettable | kLive,      kInt,  0x3AA,                   nullptr},
    {false, "WinClipFormat",          0,                          kInt,  integerFieldOffset(0),   nullptr},
    {false, "WindowCols",             kLive,                      kInt,  0x137,                   nullptr},
    {false, "WindowRows",             kLive,                      kInt,  0x138,                   nullptr},
    {false, "WindowX1",               kLive,                      kInt,  0x147,                   nullptr},
    {false, "WindowY1",               kLive,                      kInt,  0x148,                   nullptr},
    {false, "WinPosLeft",             0,                          kInt,  integerFieldOffset(67),  nullptr},
    {false, "WinPosTop",              0,                          kInt,  integerFieldOffset(68),  nullptr},
    {false, "WordSet",                0,                          kStr,  stringFieldOffset(17),   nullptr},
    {false, "WordWrap",               0,                          kInt,  integerFieldOffset(161), nullptr},
    {false, "X1",                     0,                          kInt,  integerFieldOffset(165), nullptr},
    {false, "Y1",                     0,                          kInt,  integerFieldOffset(166), nullptr},
    {false, "ZeroBasedTab",           0,                          kBool, integerFieldOffset(104), nullptr},
};
// clang-format on

static_assert(std::size(kEditorVariables) == 277);

// Upper-casing that can run in constant expressions. It covers ASCII letters only: bytes outside
// 'a' to 'z', including those above 127, pass through unchanged, so only plain letters compare
// without regard to case.
constexpr char upper(char c) {
    // Shifts a lower-case ASCII letter by the distance between 'a' and 'A', so 'e' becomes 'E' and
    // 'E' stays 'E'.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Name order of the catalogue: upper-case bytes compared unsigned.
constexpr bool nameLess(std::string_view a, std::string_view b) {
    // Walks only the common prefix of the two names. For "Attr" against "AttrSet", the loop runs
    // four times, finds no difference and falls through to the length test.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Both bytes are upper-cased before the comparison, so "EntabOnSave" sorts before
        // "EOFMarkerAttr" ('N' before 'O'), which is the table's order. A case-sensitive
        // comparison would put 'O' before 'n' and fail the table.
        auto x = static_cast<unsigned char>(upper(a[i]));
        // Comparing as unsigned char makes any byte above 127 sort after the ASCII letters. A
        // negative value of a signed char would otherwise sort before them.
        auto y = static_cast<unsigned char>(upper(b[i]));
        // The first position that differs after upper-casing decides the order; later bytes are
        // not looked at.
        if (x != y) return x < y;
    }
    // When one name is a prefix of the other, the shorter one is less, so "Key" precedes
    // "KeyWords1Attr". Equal names return false, which makes nameLess a strict order.
    return a.size() < b.size();
}

// The lookup's binary search relies on the order; every row must also say
// where its value lives: a live command code, a settings field of its type, or
// no use at all (location 0 with a note).
constexpr bool catalogueIsWellFormed() {
    // Starts at 1 so that each row is compared with the one before it; for the 277 rows that makes
    // 276 comparisons.
    for (size_t i = 1; i < std::size(kEditorVariables); ++i) {
        // Demands strict increase. A duplicate name, or two names that differ only in case, makes
        // nameLess false and fails the static_assert. A new variable must therefore be inserted at
        // its case-blind position, not appended.
        if (!nameLess(kEditorVariables[i - 1].name, kEditorVariables[i].name)) return false;
    }
    // Second pass: checks each row's location against its flags and note. The branches are tried
    // in order, so a live row is judged by the live rule even if its location is 0.
    for (const EditorVariable& v : kEditorVariables) {
        // A live row names a command code. Query emits that code, or the code plus 1 when the row
        // also has kLiveSettable. Set pushes the value and emits the code itself. For Attr at
        // 0x202, Set emits 0x202 and Query emits 0x203. Rows with only kLiveSettable cannot be
        // queried.
        if ((v.flags & kLive) != 0) {
            // A live location must lie from 1 to 0xFFF, and a live row must have a null note. A
            // live row at location 0 fails here; it is not treated as unused.
            if (v.location <= 0 || v.location >= 0x1000 || v.note != nullptr) return false;
        } else if (v.location == 0) {
            // A non-live row at location 0 has no use in this version and must carry a note, so
            // lookUpVariable warns whenever a macro names it. Its flags are not checked, so rows
            // that forbid both Set and Query pass just as rows with flags 0 do.
            if (v.note == nullptr) return false;
        } else if (v.note != nullptr) {
            // A non-live row with a real location must have a null note. Any note makes
            // lookUpVariable report warning 108 each time the name is used.
            return false;
        } else if (v.type == kStr ? stringSlot(v) < 0 : integerSlot(v) < 0) {
            // The location must decode to a slot of the row's own kind: stringSlot for kStr rows,
            // integerSlot for kInt and kBool rows, each negative when the location is not such a
            // field. A string offset given to an integer row, or the reverse, fails the build
            // here.
            return false;
        }
    }
    // Reached only when every row passes both loops.
    return true;
}
// Runs during compilation, so a misordered or inconsistent row stops the build instead of giving a
// lookup that misses names or emits the wrong slot.
static_assert(catalogueIsWellFormed());

// The first-letter index of this table, built like the one the built-in catalogue provides for the
// symbol table. Because it is constexpr, it costs nothing at run time and is checked right below.
constexpr CatalogueIndexTables kVariableIndex = buildCatalogueIndex(kEditorVariables);
// The index's own sortedness flag must hold, and entry 26, which follows the entries for the 26
// letters, must equal the row count of 277, as the message states.
static_assert(kVariableIndex.sorted && kVariableIndex.first[26] == std::size(kEditorVariables),
              "every variable name begins with a letter");

} // namespace

// Hands out a view of the compile-time index. No tables are built at run time, so repeated calls
// see the same constant data.
CatalogueIndex editorVariableIndex() {
    return kVariableIndex.view();
}

// The whole table in name order, as a span over the constant array. The array has static storage,
// so the span and the references that lookUpVariable returns stay valid for the program's
// lifetime.
std::span<const EditorVariable> editorVariables() {
    return kEditorVariables;
}

// Looks name up with the index that the symbol table holds, together with this table's rows.
// lookUpVariable, its only caller shown here, treats a nullptr result as fatal error 336 and never
// passes the text of a string literal or key token.
const EditorVariable* findEditorVariable(const SymbolTable& syms, std::string_view name) {
    // Passes whether the symbol table is in system mode. For built-ins, the documented lookup
    // finds a system-only command only in that mode. Here rows such as BorderFlags, FooterLen and
    // PathToExe carry true in the first column.
    return findInCatalogue(syms.variableIndex, editorVariables(), name, syms.systemMode());
}

} // namespace xq32
