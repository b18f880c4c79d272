// Checks of the built-in command catalogue: the binding facts about its rows
// and the invariants that the call compiler and the lookup rely on.
#include "builtins/catalogue.h"
#include "builtins/descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace xq32 {
namespace {

// Result-type values compared with each row's resultType. kNone marks a command without a result:
// the checks further down treat any other value as a result a macro can use.
constexpr int32_t kNone = 0;
constexpr int32_t kBool = 0x11;
constexpr int32_t kInt = 0x12;
constexpr int32_t kChar = 0x24;
constexpr int32_t kStr = 0x28;

// All command names in catalogue order.
constexpr const char* kNameList =
    "AbandonEditor,AbandonFile,AbandonFile+,About,AddAutoLoadMacro,AddFFInfoToBuffer,"
    "AddFileToRing,AddHistoryStr,AddLine,AddLine+,Addr,AddrPageSize,AddTrailingSlash,AdjPtr,"
    "Alarm,Ask,AskFilename,AskNumeric,AskPopWin,BackSpace,BegFile,BegLine,BegLineTog,BegWindow,"
    "BegWord,BinaryMode,BinaryMode+,BreakHookChain,BrowseDir,BrowseMode,BrowseMode+,BufferSizeK,"
    "BufferType,BufferType+,BufferVideo,BuildPickBuffer,BuildPickBufferEx,BuildSynhiExtList,"
    "Capture,CfgRange,ChainCmd,ChangeCurrFilename,ChangeCurrFilename+,ChangedFilesExist,ChDir,"
    "CheckDefaultExt,ChooseFont,ChrSet,ClearBit,ClearBufferDaTmAttr,ClearEditWindows,"
    "ClearPhysicalScreen,ClearUndoRedoList,ClosePrint,CloseWindow,ClrEol,ClrScr,CmpiStr,"
    "CompareLines,ComputeX1,ComputeY1,Copy,Copy+,CopyAppend,CopyAppendToWinClip,"
    "CopyAppendToWinClip+,CopyBlock,CopyBlock+,CopyFile,CopyToClipboard,CopyToWinClip,"
    "CopyToWinClip+,CreateBuffer,CreateTempBuffer,CReturn,CurrChar,CurrChar+,CurrCol,CurrDir,"
    "CurrExt,CurrFilename,CurrLine,CurrLineLen,CurrLineMultiLineDelimiterType,CurrLinePtr,"
    "CurrMacroFilename,CurrPos,CurrRow,CurrX,CurrXoffset,Cut,Cut+,CutAppend,CutAppendToWinClip,"
    "CutToWinClip,DecodeDTA,DecodePickBuffer,DelAllBookMarks,DelAnyChar,DelAnyCharOrBlock,"
    "DelAutoLoadMacro,Delay,DelBlock,DelBookMark,DelBufferVar,DelChar,DelCharOrBlock,"
    "DelGlobalVar,DelHistory,DelHistoryStr,DelLeftWord,DelLine,DelRightWord,DelStr,DelToEol,"
    "DelWindow,Disable,DisablePromptKeys,DisplayMode,DisplayMode+,DistanceToTab,Dos,Dos+,"
    "DosIOResult,Down,DrawBox,DupLine,EditAutoLoadList,EditBuffer,EditDistance,EditFile,"
    "EditFile+,EditorType,EditPopWin,EditThisFile,EditThisFile+,EffectiveWidth,EmptyBuffer,"
    "EmptyBuffer+,EmptyWinClip,Enable,EnablePromptKeys,EndFile,EndLine,EndLineTog,EndProcess,"
    "EndWindow,EndWord,EntabCurrLine,EquiStr,EraseDiskFile,Escape,ExecCmd,ExecHook,"
    "ExecLoadedMacro,ExecMacro,ExecMacro+,ExecScrapMacro,ExistBufferVar,ExistGlobalVar,Exit,"
    "ExpandPath,ExpandTabsToSpaces,ExpandTilde,fClose,fCreate,fDup,fDup2,FFAttribute,FFDate,"
    "FFDateStr,FFHighDateTime,FFisDir,FFisLink,FFLowDateTime,FFName,FFSize,FFSizeHigh,FFSizeStr,"
    "FFTime,FFTimeStr,FileChanged,FileChanged+,FileExists,FillBlock,FillBlock+,Find,Find+,"
    "FindFileClose,FindFirst,FindFirstFile,FindHistoryStr,FindInfoPtr,FindNext,FindNextFile,"
    "FindThisFile,FinishEditWindows,FixAndFindPath,Flip,Flip+,FlushProfile,fOpen,Format,fRead,"
    "fRead2,fReadFile,FreeWorkBuffer,fSeek,FullWindow,fWrite,fWriteFile,GenerateIndex2,GetBit,"
    "GetBookMarkInfo,GetBufferDaTmAttr,GetBufferId,GetBufferId+,GetBufferInt,GetBufferStr,"
    "GetCharWidthHeight,GetClipBoardBlockType,GetClockTicks,GetColorTableValue,"
    "GetConnectionType,GetData,GetDate,GetDateStr,GetDir,GetDirSeparator,GetDrive,GetEnvStr,"
    "GetFilename,GetFileSize,GetFileToken,GetFont,GetForcedCmd,GetFoundText,GetFreeHistory,"
    "GetGlobalInt,GetGlobalStr,GetHistoryStr,GetHomePath,GetHookState,GetKey,GetKeyFlags,"
    "GetLineNumberLength,GetMarkedText,GetMaxRowsCols,GetNextConnection,GetNextProfileItem,"
    "GetNextProfileSectionName,GetOutputDriver,GetPositionInfo,GetProfileInt,GetProfileStr,"
    "GetRedoInfoBuffer,GetRemoteName,GetShortPath,GetStr,GetStrAttr,GetStrAttrXY,"
    "GetStrFromClipboard,GetStrFromWinClip,GetStrXY,GetSynFilename,GetSynLanguageType,"
    "GetSynMultiLnDlmt,GetSynQuote,GetSynSingleLnDlmt,GetSynToEOL,GetSystemInfo,GetTempPath,"
    "GetText,GetTime,GetTime+,GetTimeStr,GetToken,GetUndoInfoBuffer,GetVideoInfo,GetVolumeInfo,"
    "GetWheelScrollLines,GetWindowHandleHack,GetWindowInfo,GetWindowTitle,GetWinHandle,GetWord,"
    "GetWorkBuffer,GlobalUnDelete,GotoBlockBegin,GotoBlockBeginCol,GotoBlockEnd,GotoBlockEndCol,"
    "GotoBufferId,GotoColumn,GotoColumn+,GotoLine,GotoLine+,GotoMark,GotoMark+,GotoMouseCursor,"
    "GotoNextNonWhite,GotoNextWhite,GotoPos,GotoRow,GotoWindow,GotoWindow+,GotoXoffset,GotoXY,"
    "HashStr,Help,Help+,HelperFunctionOffset,HexEdit,HexEdit+,HiByte,HideMouse,HiLiteFoundText,"
    "HiWord,Hook,HookDebugger,HookDisplay,HWindow,InByte,InitSynhiCurrFile,InsertData,"
    "InsertFile,InsertFile+,InsertFileNow,InsertHelp,InsertKeyAssignments,InsertLine,"
    "InsertLine+,InsertText,InsertTopic,InsStr,Interp,Intr,InWord,is32BitApp,isAlpha,isAlpha+,"
    "isAlphaNum,isAlphaNum+,isAutoLoaded,isAutoLoaded2,isBlockDevice,isBlockInCurrFile,"
    "isBlockMarked,isBookMarkSet,isCharDevice,isCurrLineInBlock,isCursorInBlock,isDigit,"
    "isDigit+,isDirSeparator,isDiskFileChanged,isFullScreen,isGUI,isHexDigit,isHexDigit+,"
    "isKeyAssigned,isLower,isLower+,isMacroLoaded,isScrapMacro,isTrailingSlash,isTypeableKey,"
    "isUpper,isUpper+,isWhite,isWhite+,isWildPath,isWinClipAvailable,isWord,isWord+,isZoomed,"
    "JoinLine,KBDMacroBegin,KeyCode,KeyName,KeyPressed,KillBlock,KillFile,KillFindContext,"
    "KillLine,KillLocation,KillPosition,KillToEol,lCapture,lDos,Left,LeftStr,lFind,LineDraw,"
    "LineTypeMenu,LinkSynFile,List,ListFooter,ListHeader,Literal,lLeftBtn,lList,LoadBuffer,"
    "LoadDir,LoadHistory,LoadKeyMacro,LoadKeyMacro+,LoadMacro,LoadMacro+,LoadProfileSection,"
    "LoadProfileSectionNames,LoadStartupMacros,LoadSynhiAssoc,LoadUserInterface,LoByte,"
    "LocalHelp,LoCase,LockCurrentFile,LockMacroId,LogDrive,LongestLineInBuffer,Lower,Lower+,"
    "LoWord,lProcess,lRead,lReadNumeric,lRepeatFind,lReplace,lRightBtn,lShowEntryScreen,LTrim,"
    "lVersion,MacroStackAvail,MakeEditWindow,MakeTempName,Mark,MarkAll,MarkAll+,MarkBlockBegin,"
    "MarkBlockEnd,MarkChar,MarkColumn,MarkColumn+,MarkFoundText,MarkLine,MarkLine+,MarkStream,"
    "MarkToEol,MarkWord,MatchFilename,MaxBufferId,MemUsedK,MenuKey,MenuOption,MenuStr,Message,"
    "MkDir,MouseHotSpot,MouseKeyHeld,MouseMarking,MouseStatus,MouseWindowId,Move,MoveBlock,"
    "MoveBufBack,MoveBufForw,MoveFile,MovePopWin,MsgBox,MsgBoxBuff,MsgBoxEx,NewFile,NextChar,"
    "NextDiskConnection,NextFile,NextWindow,NoOp,NoSound,NumFiles,NumFileTokens,NumHistoryItems,"
    "NumHistoryNames,NumLines,NumTokens,NumWindows,Ofs,OneWindow,OutByte,OutWord,PageDown,"
    "PageUp,Paste,Paste+,PasteFromWinClip,PasteFromWinClip+,PasteReplace,"
    "PasteReplaceFromWinClip,PasteUnDelete,PBAttribute,PBDate,PBDateStr,PBisDir,PBisLink,PBName,"
    "PBSize,PBSizeHigh,PBSizeStr,PBTime,PBTimeStr,PeekByte,PeekLong,PeekWord,PickDir,PickDrive,"
    "PickFile,PlaceMark,PlaceMark+,PokeByte,PokeLong,PokeWord,PopBlock,PopFindContext,"
    "PopLocation,PopPosition,PopUndoMark,PopWinClose,PopWinOpen,Pos,PosFirstNonWhite,"
    "PosLastNonWhite,PressKey,PrevChar,PrevFile,PrevHelp,PrevPosition,PrevUpdateDisplayFlags,"
    "PrevWindow,PrintBlock,PrintChar,PrintFile,Process,ProcessHotSpot,ProcessInWindow,Ptr,"
    "PurgeKeyMacro,PurgeMacro,PurgeMacro+,PurgeMacroAt,PurgeSynhi,PushBlock,PushFindContext,"
    "PushKey,PushKeyStr,PushLocation,PushPosition,PushUndoMark,PutAttr,PutAttrXY,PutChar,"
    "PutCharH,PutCharHXY,PutCharV,PutCharXY,PutCtrStr,PutHelpLine,PutLine,PutLineXY,"
    "PutNCharAttr,PutOemChar,PutOemCharH,PutOemCharV,PutOemLine,PutOemStr,PutOemStrXY,PutStr,"
    "PutStrAttr,PutStrAttrXY,PutStrEOL,PutStrEOLXY,PutStrXY,Query,QueryEditState,QueryInt,"
    "QueryStr,QuickHelp,QuitFile,QuotePath,Random,Read,ReadCompressedLine,ReadFile,ReadLink,"
    "ReadNumeric,RealToVirtualScreen,RecordKeyMacro,Redo,RedoCount,ReinitVideo,"
    "RemoveProfileItem,RemoveProfileSection,RemoveTrailingSlash,RemoveUnloadedFiles,"
    "RenameAndSaveFile,RenameDiskFile,RenameProfileSection,RepeatCmd,RepeatCmd+,RepeatFind,"
    "RepeatFind+,Replace,Replace+,ReplaceFile,ReplaceFile+,ReplaceSynFile,ResizeFont,"
    "ResizeWindow,ResizeWindow+,RestoreCursorLine,RestoreCursorLineFlag,RestoreMsgLevel,"
    "RestoreVideoWindow,Right,RightStr,RmDir,RollDown,RollDown2,RollLeft,RollRight,RollUp,"
    "RollUp2,RootPath,RPos,RTrim,SaveAllAndExit,SaveAllFiles,SaveAndQuitFile,SaveAs,SaveAs+,"
    "SaveBlock,SaveBlock+,SaveFile,SaveHistory,SaveKeyMacro,SaveKeyMacro+,SaveSettings,"
    "SaveVideoWindow,ScrollDown,ScrollLeft,ScrollRight,ScrollToBottom,ScrollToCenter,"
    "ScrollToRow,ScrollToTop,ScrollUp,SearchHelp,SearchPath,Seg,SelfInsert,Set,SetBit,"
    "SetBufferInt,SetBufferStr,SetColorTableValue,SetCurrFilename,SetCursorOff,SetCursorOn,"
    "SetDosIOResult,SetDTA,SetFileAttr,SetFont,SetFont+,SetGlobalInt,SetGlobalStr,SetHookState,"
    "SetInt,SetLastFindUnknown,SetMenuBar,SetMsgLevel,SetOpenFilenameCustomFilter,"
    "SetOpenFilenameFilter,SetOutputDriver,SetPrinterFont,SetPrintMode,SetRandomSeed,"
    "SetRefreshWorld,SetStr,SetSystemInfo,SetUndoOff,SetUndoOn,SetupCompressedRead,"
    "SetVideoRowsCols,SetWindowHeight,SetWindowTitle,SetWindowWidth,Shell,Shell+,ShiftText,"
    "ShowEntryScreen,ShowMouse,SignOn,Sort,Sound,SplitLine,SplitPath,SqueezePath,"
    "StartedFromDOSPrompt,StartPgm,Str,StrCount,StrFind,StripFileToken,StripToken,StrReplace,"
    "SubStr,Suspend,SwapLines,SwapPosition,SwapPosition+,System,TabLeft,TabRight,TerminateEvent,"
    "Toggle,ToggleInsert,ToggleInt,TrackMouseCursor,TranslateToLiteralCh,Trim,"
    "TurnOnOkToEraseFlag,UnBufferVideo,UnDelete,Undo,UndoCount,UndoMode,UndoMode+,UnHook,"
    "UnHookDisplay,Unknown,UnloadAllBuffers,UnloadBuffer,UnLockCurrentFile,UnlockMacroId,"
    "UnMarkBlock,Up,UpCase,UpdateBufferDaTmAttr,UpdateBufferDaTmSize,UpdateDisplay,"
    "UpdateDisplayFlags,UpdateDisplayNoBlock,Upper,Upper+,UserHiliteFoundText,Val,VerifyHelp,"
    "Version,VersionStr,VGotoXY,VGotoXYAbs,VHomeCursor,ViewFinds,VirtualToRealScreen,VWhereX,"
    "VWhereXAbs,VWhereY,VWhereYAbs,VWindow,WaitForKeyPressed,WaitForMouseEvent,Warn,WheelDown,"
    "WheelUp,WhereX,WhereXAbs,WhereY,WhereYAbs,WhichOS,Window,WindowFooter,WindowId,WordLeft,"
    "WordRight,WorkLine,WrapLine,WrapPara,Write,WriteFile,WriteLine,WriteProfileInt,"
    "WriteProfileStr,XlatHelp,YesNo,ZoomWindow,";

// Splits kNameList at each comma, keeping order. The list ends with a comma, so the last name is
// pushed inside the loop and nothing is left over. For example, "Up,Down," gives {"Up", "Down"}.
// Two commas in a row would give an empty name, which the order check would then report.
std::vector<std::string> splitNames() {
    std::vector<std::string> names;
    std::string current;
    for (const char* p = kNameList; *p != '\0'; ++p) {
        if (*p == ',') {
            // A comma ends the current name; clearing starts the next one from empty.
            names.push_back(current);
            current.clear();
        } else {
            current += *p;
        }
    }
    // Catches only a final name with no trailing comma. With the list as written, current is empty
    // here and nothing is added.
    if (!current.empty()) names.push_back(current);
    return names;
}

// Linear scan with exact, case-sensitive matching, unlike the lookup's case-insensitive rule. For
// example, "GETTIME" is not found. Returns a pointer to the catalogue row, or nullptr when no row
// has the name.
const BuiltinCommand* find(std::string_view name) {
    for (const BuiltinCommand& c : builtinCatalogue())
        if (name == c.name) return &c;
    return nullptr;
}

// Position of the row with exactly this name. If there is none, it returns cat.size(), so callers
// test i < size before indexing. Callers step to i + 1 to reach a variant's record.
size_t indexOf(std::string_view name) {
    auto cat = builtinCatalogue();
    for (size_t i = 0; i < cat.size(); ++i)
        if (name == cat[i].name) return i;
    // Past-the-end position as the "not found" result, which no real row can have.
    return cat.size();
}

// Case-insensitive order of the lookup: bytes mapped to upper case and
// compared unsigned; a name sorts before every longer name it begins.
int compareNames(std::string_view a, std::string_view b) {
    // Only ASCII a to z are raised. Digits, '+' and every other byte keep their value and are
    // compared unsigned. So '+' (0x2B) sorts below every letter, and bytes at 0x80 and above sort
    // above them.
    auto upper = [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return u >= 'a' && u <= 'z' ? static_cast<unsigned char>(u - 'a' + 'A') : u;
    };
    // Compares only over the common prefix; the lengths decide the rest below.
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = upper(a[i]), y = upper(b[i]);
        // The first differing byte decides. For example, "fDup2" against "FFAttribute": 'F' equals
        // 'F', then 'D' (0x44) is below 'F' (0x46), giving -1.
        if (x != y) return x < y ? -1 : 1;
    }
    // Same length with no difference means the names are equal under the lookup. For example,
    // "GETTIME" and "GetTime" give 0.
    if (a.size() == b.size()) return 0;
    // One name is a prefix of the other, so the shorter sorts first. For example, "AddLine" comes
    // before "AddLine+".
    return a.size() < b.size() ? -1 : 1;
}

// Copies the row's parameter range into a vector so that EXPECT_EQ can compare it with vector
// literals of ParamEntry.
std::vector<ParamEntry> params(const BuiltinCommand& c) {
    return std::vector<ParamEntry>(c.params.begin(), c.params.end());
}

// Keeps only the bits under kHandlerMask, so a flag such as kHandlerRepeatable does not affect
// comparisons against the handler constants. Tests that need a flag read the raw handler field.
int handlerOf(const BuiltinCommand& c) {
    return c.handler & kHandlerMask;
}

// Pins both the count and the exact order of the rows, and reports a mismatch by row index.
TEST(CatalogueTest, NamesAndOrderAreTheListed794) {
    auto cat = builtinCatalogue();
    std::vector<std::string> expected = splitNames();
    // Checks the expected list itself first, so a miscounted kNameList is told apart from a
    // changed catalogue.
    ASSERT_EQ(expected.size(), 794u);
    ASSERT_EQ(cat.size(), 794u);
    for (size_t i = 0; i < cat.size(); ++i)
        EXPECT_EQ(expected[i], cat[i].name) << "row " << i;
}

// The lookup searches by halving, so the rows must be strictly ascending under compareNames.
// Strict order also means no two names differ only in case, so a case-insensitive search can match
// at most one row.
TEST(CatalogueTest, SortedCaseInsensitivelyForTheBinarySearch) {
    auto cat = builtinCatalogue();
    for (size_t i = 0; i < cat.size(); ++i) {
        // The first byte must be an ASCII letter; the cast keeps bytes at 0x80 and above from
        // reading as negative.
        unsigned char first = static_cast<unsigned char>(cat[i].name[0]);
        EXPECT_TRUE((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))
            << cat[i].name;
        if (i > 0) {
            // Strictly less: a duplicate name, or two names equal apart from case, fails here.
            EXPECT_LT(compareNames(cat[i - 1].name, cat[i].name), 0) << cat[i].name;
        }
    }
}

// Pins compareNames to worked cases, so the order check above rests on a comparison that is itself
// tested. The cases cover the prefix rule, '+' against letters, case folding, digits and equality.
TEST(CatalogueTest, CompareNamesFollowsTheLookupRule) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Each case gives the expected sign of compareNames(a, b): -1 when a sorts first, 0 when the
    // lookup treats them as one name.
    const Case cases[] = {
        {"AddLine", "AddLine+", -1},  // a prefix sorts first
        {"AddLine+", "Addr", -1},     // '+' is below every letter
        {"fDup2", "FFAttribute", -1}, // 'D' < 'F' whatever the case
        {"isAutoLoaded2", "isBlockDevice", -1},
        {"GETTIME", "GetTime", 0},
        {"WrapPara", "Write", -1},
    };
    // Reports both names so a failing pair can be found at once.
    for (const Case& c : cases)
        EXPECT_EQ(compareNames(c.a, c.b), c.expected) << c.a << " " << c.b;
}

// The commands with a variant, each followed by the record used when the call
// has arguments.
TEST(CatalogueTest, EveryVariantDirectlyFollowsItsBase) {
    // The rows whose handler is kHandlerVariant. The loop below checks the link both ways: each
    // listed name has that handler, and no unlisted name does.
    const std::set<std::string> bases = {"AbandonFile",
                                         "AddLine",
                                         "BinaryMode",
                                         "BrowseMode",
                                         "BufferType",
                                         "ChangeCurrFilename",
                                         "Copy",
                                         "CopyAppendToWinClip",
                                         "CopyBlock",
                                         "CopyToWinClip",
                                         "CurrChar",
                                         "Cut",
                                         "DisplayMode",
                                         "Dos",
                                         "EditFile",
                                         "EditThisFile",
                                         "EmptyBuffer",
                                         "ExecMacro",
                                         "FileChanged",
                                         "FillBlock",
                                         "Find",
                                         "Flip",
                                         "GetBufferId",
                                         "GetTime",
                                         "GotoColumn",
                                         "GotoLine",
                                         "GotoMark",
                                         "GotoWindow",
                                         "Help",
                                         "HexEdit",
                                         "InsertFile",
                                         "InsertLine",
                                         "isAlpha",
                                         "isAlphaNum",
                                         "isAutoLoaded",
                                         "isDigit",
                                         "isHexDigit",
                                         "isLower",
                                         "isUpper",
                                         "isWhite",
                                         "isWord",
                                         "LoadKeyMacro",
                                         "LoadMacro",
                                         "Lower",
                                         "MarkAll",
                                         "MarkColumn",
                                         "MarkLine",
                                         "Paste",
                                         "PasteFromWinClip",
                                         "PlaceMark",
                                         "PurgeMacro",
                                         "RepeatCmd",
                                         "RepeatFind",
                                         "Replace",
                                         "ReplaceFile",
                                         "ResizeWindow",
                                         "SaveAs",
                                         "SaveBlock",
                                         "SaveKeyMacro",
                                         "SetFont",
                                         "Shell",
                                         "SwapPosition",
                                         "UndoMode",
                                         "Upper"};
    // A std::set silently merges repeated entries, so the size check catches a duplicate or a
    // dropped name in the literal list.
    ASSERT_EQ(bases.size(), 64u);
    auto cat = builtinCatalogue();
    size_t plusRecords = 0;
    for (size_t i = 0; i < cat.size(); ++i) {
        const BuiltinCommand& c = cat[i];
        std::string name = c.name;
        // Compares two booleans, so a variant handler on an unlisted row and a listed row without
        // one both fail.
        EXPECT_EQ(handlerOf(c) == kHandlerVariant, bases.count(name) == 1) << name;
        // Every name ending in '+' is counted and must directly follow its base, whether or not
        // that base is a variant.
        if (name.back() == '+') {
            ++plusRecords;
            ASSERT_GT(i, 0u);
            // For example, "AddLine+" at row i requires row i - 1 to be named "AddLine".
            EXPECT_EQ(name.substr(0, name.size() - 1), cat[i - 1].name);
        }
        // The remaining checks concern only variant rows and the record after them.
        if (handlerOf(c) != kHandlerVariant) continue;
        // A variant row is never last, so reading row i + 1 stays in range. The argument-count
        // helper relies on this too.
        ASSERT_LT(i + 1, cat.size());
        std::string next = cat[i + 1].name;
        // isAutoLoaded is the one base whose following record is isAutoLoaded2 rather than a name
        // with '+'.
        EXPECT_EQ(next, name == "isAutoLoaded" ? "isAutoLoaded2" : name + "+");
        // The base serves the call without arguments; the variant takes them.
        EXPECT_TRUE(c.params.empty()) << name;
        // The base keeps no parameters, and the record after it carries them with a plain handler,
        // so it is compiled like an ordinary command.
        EXPECT_FALSE(cat[i + 1].params.empty()) << next;
        EXPECT_EQ(handlerOf(cat[i + 1]), kHandlerPlain) << next;
    }
    // 64 bases less isAutoLoaded, whose partner has no '+', gives 63. A '+' row anywhere else
    // would also raise this count.
    EXPECT_EQ(plusRecords, 63u);
}

// The commands flagged kHandlerRepeatable, with their codes. The flag is read from the raw handler
// field because handlerOf strips it.
TEST(CatalogueTest, RepeatableCommandsAndTheirCodes) {
    const std::map<std::string, int> repeatable = {
        {"BackSpace", 0x24}, {"DelAnyChar", 0x21},   {"DelChar", 0x20},    {"DelLeftWord", 0x27},
        {"DelLine", 0x29},   {"DelRightWord", 0x26}, {"Down", 0x4},        {"DupLine", 0x401},
        {"KillLine", 0x42B}, {"Left", 0x1},          {"NextChar", 0x6},    {"PageDown", 0x14},
        {"PageUp", 0x13},    {"PrevChar", 0x5},      {"Right", 0x2},       {"RollDown", 0x10},
        {"RollDown2", 0x12}, {"RollLeft", 0x210},    {"RollRight", 0x211}, {"RollUp", 0xF},
        {"RollUp2", 0x11},   {"ScrollDown", 0xE},    {"ScrollLeft", 0xB},  {"ScrollRight", 0xC},
        {"ScrollUp", 0xD},   {"SplitLine", 0x2C},    {"TabLeft", 0x36},    {"TabRight", 0x35},
        {"Up", 0x3},         {"WordLeft", 0x7},      {"WordRight", 0x8}};
    // Guards the literal map against a repeated key, which std::map would merge.
    ASSERT_EQ(repeatable.size(), 31u);
    for (const BuiltinCommand& c : builtinCatalogue()) {
        auto it = repeatable.find(c.name);
        bool isRepeatable = (c.handler & kHandlerRepeatable) != 0;
        // Checked both ways: the flag is set exactly on the listed rows.
        EXPECT_EQ(isRepeatable, it != repeatable.end()) << c.name;
        if (it == repeatable.end()) continue;
        // Most of these codes are below 0x100. DupLine (0x401), KillLine (0x42B), RollLeft (0x210)
        // and RollRight (0x211) are not, so the flag does not depend on the code range.
        EXPECT_EQ(c.code, it->second) << c.name;
        // A repeatable command has a plain handler, no parameters and nothing omittable. Its only
        // argument is the repeat count that the argument-count helper below allows.
        EXPECT_EQ(handlerOf(c), kHandlerPlain) << c.name;
        EXPECT_TRUE(c.params.empty()) << c.name;
        EXPECT_EQ(c.omittable, 0) << c.name;
    }
}

// Each command compiled by a handler of its own, with its exact handler value, code and result
// type.
TEST(CatalogueTest, CommandsWithAHandlerOfTheirOwn) {
    struct Row {
        const char* name;
        int handler;
        int code;
        int32_t result;
    };
    // Format, Query, Set and Toggle forms have code 0. Message, Warn, Write and WriteLine keep
    // real codes, so they also pass through the uniqueness and range checks further down.
    const Row rows[] = {
        {"Format", kHandlerFormatted, 0x0, kStr},
        {"Message", kHandlerFormatted, 0x14F, kNone},
        {"Query", kHandlerQuery, 0x0, kNone},
        {"QueryInt", kHandlerQueryInt, 0x0, kNone},
        {"QueryStr", kHandlerQueryStr, 0x0, kNone},
        {"Set", kHandlerSet, 0x0, kNone},
        {"SetInt", kHandlerSetInt, 0x0, kNone},
        {"SetStr", kHandlerSetStr, 0x0, kNone},
        {"Toggle", kHandlerToggle, 0x0, kInt},
        {"ToggleInt", kHandlerToggleInt, 0x0, kInt},
        {"Warn", kHandlerFormatted, 0x14E, kBool},
        {"Write", kHandlerFormatted, 0x112, kNone},
        {"WriteLine", kHandlerFormatted, 0x113, kNone},
    };
    std::set<std::string> named;
    for (const Row& r : rows) {
        named.insert(r.name);
        const BuiltinCommand* c = find(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        // The whole handler field is compared, not handlerOf, so these rows carry no extra flag
        // bits.
        EXPECT_EQ(c->handler, r.handler) << r.name;
        EXPECT_EQ(c->code, r.code) << r.name;
        EXPECT_EQ(c->resultType, r.result) << r.name;
        // Their arguments are read by the special handler, so the rows list no parameters.
        EXPECT_TRUE(c->params.empty()) << r.name;
    }
    // Handler values above kHandlerVariant count as a handler of their own. Every such row must
    // appear in the table above, so the table lists all of them.
    for (const BuiltinCommand& c : builtinCatalogue()) {
        if (handlerOf(c) > kHandlerVariant) {
            EXPECT_EQ(named.count(c.name), 1u) << c.name;
        }
    }
}

// The rows marked systemOnly, checked in both directions against the catalogue.
TEST(CatalogueTest, SystemOnlyCommands) {
    const std::set<std::string> systemOnly = {"AddrPageSize",
                                              "BuildSynhiExtList",
                                              "CfgRange",
                                              "DisablePromptKeys",
                                              "EditorType",
                                              "EffectiveWidth",
                                              "EnablePromptKeys",
                                              "ExecCmd",
                                              "FindInfoPtr",
                                              "fRead2",
                                              "GenerateIndex2",
                                              "GetData",
                                              "GetFilename",
                                              "GetForcedCmd",
                                              "GetWindowHandleHack",
                                              "GotoNextNonWhite",
                                              "GotoNextWhite",
                                              "HashStr",
                                              "HelperFunctionOffset",
                                              "HookDebugger",
                                              "InsertFileNow",
                                              "InsertHelp",
                                              "InsertKeyAssignments",
                                              "InsertTopic",
                                              "Interp",
                                              "KBDMacroBegin",
                                              "lLeftBtn",
                                              "LoCase",
                                              "LockMacroId",
                                              "lProcess",
                                              "lRightBtn",
                                              "Move",
                                              "ProcessInWindow",
                                              "PurgeMacroAt",
                                              "QueryInt",
                                              "QueryStr",
                                              "ReadCompressedLine",
                                              "ReadFile",
                                              "ReinitVideo",
                                              "RestoreCursorLineFlag",
                                              "RestoreMsgLevel",
                                              "RestoreVideoWindow",
                                              "SaveVideoWindow",
                                              "SetCurrFilename",
                                              "SetDosIOResult",
                                              "SetInt",
                                              "SetLastFindUnknown",
                                              "SetMsgLevel",
                                              "SetPrintMode",
                                              "SetRefreshWorld",
                                              "SetStr",
                                              "SetupCompressedRead",
                                              "ToggleInt",
                                              "TranslateToLiteralCh",
                                              "TurnOnOkToEraseFlag",
                                              "UnlockMacroId",
                                              "UpCase",
                                              "UpdateDisplayNoBlock",
                                              "UserHiliteFoundText",
                                              "VerifyHelp",
                                              "WorkLine",
                                              "WriteFile",
                                              "XlatHelp"};
    // Catches a duplicate in the literal set, which std::set would merge.
    ASSERT_EQ(systemOnly.size(), 63u);
    // Comparing systemOnly with set membership fails for a missing mark and for an extra one
    // alike.
    for (const BuiltinCommand& c : builtinCatalogue())
        EXPECT_EQ(c.systemOnly, systemOnly.count(c.name) == 1) << c.name;
}

// The rows that carry a note, with its text. Whether a note exists is checked apart from its text,
// so a listed row with empty text still needs a non-null pointer.
TEST(CatalogueTest, NotesOfUnsupportedCommands) {
    const std::map<std::string, std::string> notes = {
        {"AddrPageSize", ""},
        {"BuildPickBuffer", "See BuildPickBufferEx() command"},
        {"DecodeDTA", "See FFName() and related functions"},
        {"DecodePickBuffer", "See PBName() and related functions"},
        {"ExecCmd", ""},
        {"FindFirst", "See FindFirstFile() command"},
        {"FindNext", "See FindNextFile() command"},
        {"GetVideoInfo", ""},
        {"InByte", ""},
        {"Intr", ""},
        {"InWord", ""},
        {"OutByte", ""},
        {"OutWord", ""},
        {"SetDTA", "See FindFirstFile() and related functions"}};
    for (const BuiltinCommand& c : builtinCatalogue()) {
        auto it = notes.find(c.name);
        // Unlisted rows must have no note pointer at all.
        if (it == notes.end()) {
            EXPECT_EQ(c.note, nullptr) << c.name;
            continue;
        }
        // Asserted first, because building a std::string from a null pointer is undefined
        // behaviour.
        ASSERT_NE(c.note, nullptr) << c.name;
        EXPECT_EQ(std::string(c.note), it->second) << c.name;
        // A noted command still emits its code, which is 0.
        EXPECT_EQ(c.code, 0) << c.name;
    }
}

// String-returning rows report the length of their result: 255 unless listed. Rows of any other
// result type report 0 and must not be listed.
TEST(CatalogueTest, ResultLengths) {
    const std::map<std::string, int> lengths = {
        {"ChrSet", 32},    {"DecodeDTA", 80}, {"DecodePickBuffer", 80}, {"FFDateStr", 12},
        {"FFSizeStr", 15}, {"FFTimeStr", 12}, {"GetDateStr", 12},       {"GetTimeStr", 12},
        {"PBDateStr", 12}, {"PBSizeStr", 15}, {"PBTimeStr", 12},        {"Str", 32},
        {"VersionStr", 23}};
    for (const BuiltinCommand& c : builtinCatalogue()) {
        auto it = lengths.find(c.name);
        // A listed name with a non-string result is also caught here, so the map holds no stray
        // entries.
        if (c.resultType != kStr) {
            EXPECT_EQ(c.resultLength, 0) << c.name;
            EXPECT_TRUE(it == lengths.end()) << c.name;
            continue;
        }
        // For example, Str is listed as 32 and must report 32; KeyName is not listed and must
        // report 255.
        EXPECT_EQ(c.resultLength, it == lengths.end() ? 255 : it->second) << c.name;
    }
}

// Rows whose code, result, omittable count and signature are fixed.
TEST(CatalogueTest, TellingSignatures) {
    // One expected row: code, result type, omittable count and the full parameter list, compared
    // entry by entry.
    struct Row {
        const char* name;
        int code;
        int32_t result;
        int omittable;
        std::vector<ParamEntry> params;
    };
    // validMode clears 0x8000 before its range check, so this entry counts as mode 3 with that bit
    // set.
    const ParamEntry proc{0x42, 0x8003};
    // Shared entries that keep the rows short: word is kind 0x12 with mode 3, along the same kind
    // with mode 4.
    const ParamEntry word{0x12, 3};
    const ParamEntry along{0x12, 4};
    // Addr is the only row with code -1. Val's mode 0x4020 is 0x4000 + 32 and EditFile+'s 0x40FF
    // is 0x4000 + 255, the two forms validMode accepts under 0x4000.
    const std::vector<Row> rows = {
        {"Addr", -1, kInt, 0, {{0x800, 1}}},
        {"Ofs", 0x232, kInt, 0, {{0x800, 4}}},
        {"Seg", 0x231, kInt, 0, {{0x800, 4}}},
        {"AddLine+", 0x14C, kBool, 1, {{0x28, 5}, {0x12, 4}}},
        {"SubStr", 0x306, kStr, 1, {{0x28, 5}, word, word}},
        {"Str", 0x30C, kStr, 1, {{0x12, 4}, word}},
        {"Val", 0x30A, kInt, 1, {{0x28, 0x4020}, word}},
        {"StrFind", 0x46F, kInt, 3, {{0x28, 8}, {0x28, 8}, {0x28, 8}, {0x12, 7}, {0xC12, 7}}},
        {"Ask", 0x422, kBool, 1, {{0x28, 8}, {0xC28, 16}, {0x12, 7}}},
        {"GetStr", 0x1AF, kInt, 0, {{0xC28, 12}, word}},
        {"GetBit", 0x510, kInt, 0, {{0x428, 11}, word}},
        {"HookDisplay", 0x335, kNone, 0, {proc, proc, proc, proc}},
        {"Hook", 0x160, kInt, 0, {word, {0x42, 3}}},
        {"SetMenuBar", 0x37F, kInt, 0, {{0x5C12, 3}}},
        {"MenuStr", 0x311, kStr, 0, {{0x5000, 3}, word}},
        {"Intr", 0x0, kNone, 0, {word, {0x100, 4}}},
        {"Enable", 0x500, kBool, 1, {{0x3000, 3}, along}},
        {"Disable", 0x501, kNone, 0, {{0x3000, 3}}},
        {"lProcess", 0x50C, kInt, 0, {{0x4000, 3}, word}},
        {"GetData", 0x37B, kStr, 0, {{0x6000, 3}, along}},
        {"QuickHelp", 0x15E, kBool, 0, {{0x7000, 3}}},
        {"PopWinOpen", 0x114, kBool, 0, {word, word, word, word, word, {0x28, 5}, {0x12, 2}}},
        {"LogDrive", 0x107, kInt, 0, {{0x24, 2}}},
        {"GetDrive", 0x104, kChar, 0, {}},
        {"EditFile+", 0x3A2, kInt, 1, {{0x28, 0x40FF}, word}},
        {"Flip+", 0x322, kStr, 0, {{0x28, 1}}},
        {"SetSystemInfo", 0x391, kInt, 6, {along, along, along, along, along, {0x28, 5}}},
        {"Unknown", 0x0, kNone, 0, {}},
    };
    // Every row here, including the '+' records, must have a plain handler, so none of them is
    // compiled by a special handler.
    for (const Row& r : rows) {
        const BuiltinCommand* c = find(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->code, r.code) << r.name;
        EXPECT_EQ(c->resultType, r.result) << r.name;
        EXPECT_EQ(c->omittable, r.omittable) << r.name;
        // Compares the whole signature, including order, kinds and modes, so an added or reordered
        // parameter fails.
        EXPECT_EQ(params(*c), r.params) << r.name;
        EXPECT_EQ(handlerOf(*c), kHandlerPlain) << r.name;
    }
}

// Codes that the compiler itself emits for intrinsic forms and string results.
TEST(CatalogueTest, CodesNamedElsewhere) {
    // Each row pairs a name with the code and result length that the compiler relies on.
    struct Row {
        const char* name;
        int code;
        int32_t result;
        int length;
    };
    const Row rows[] = {
        {"Write", 0x112, kNone, 0},          {"Str", 0x30C, kStr, 32},
        {"KeyName", 0x341, kStr, 255},       {"ChrSet", 0x356, kStr, 32},
        {"GetMarkedText", 0x40A, kStr, 255}, {"VersionStr", 0x468, kStr, 23},
        {"GetText", 0x310, kStr, 255},
    };
    // find returns null for an absent name, so the assert stops the test before it is
    // dereferenced.
    for (const Row& r : rows) {
        const BuiltinCommand* c = find(r.name);
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_EQ(c->code, r.code) << r.name;
        EXPECT_EQ(c->resultType, r.result) << r.name;
        EXPECT_EQ(c->resultLength, r.length) << r.name;
    }
    // The intrinsic forms pass one integer (keyname) and one string (chrset).
    EXPECT_EQ(params(*find("KeyName")), (std::vector<ParamEntry>{{0x12, 3}}));
    // ChrSet passes one string parameter of kind 0x28 with mode 5.
    EXPECT_EQ(params(*find("ChrSet")), (std::vector<ParamEntry>{{0x28, 5}}));
}

// Codes that belong to the compiler or to the live editor variables.
std::set<int> reservedCodes() {
    // Codes no catalogue row may use. The first group is single values.
    std::set<int> codes = {0x300, 0x301, 0x302, 0x303, 0x304, 0x313, 0x314, 0x31F, 0x320};
    // Live variables that can be set use c to set and c + 1 to query.
    for (int c : {0x202, 0x3B6, 0x3A8, 0x1C0, 0x18B, 0x225, 0x227, 0x13C, 0x3C2, 0x3AA}) {
        codes.insert(c);
        codes.insert(c + 1);
    }
    // Further single codes, each reserved without its neighbour.
    for (int c : {0x20D, 0x31C, 0x20E, 0x31D, 0x3AC, 0x23F, 0x361, 0x36E, 0x22B, 0x22C, 0x16C,
                  0x16D, 0x132, 0x133, 0x3AD, 0x137, 0x138, 0x147, 0x148})
        codes.insert(c);
    return codes;
}

// Checks each row's code: -1 and 0 only where allowed, otherwise inside the two ranges, not
// reserved, not shared, and with 0x57A actually used.
TEST(CatalogueTest, CodesAreUniqueInRangeAndFreeOfReservedOnes) {
    const std::set<int> reserved = reservedCodes();
    std::map<int, std::string> seen;
    int highest = 0;
    for (const BuiltinCommand& c : builtinCatalogue()) {
        std::string name = c.name;
        // -1 belongs to Addr alone. It skips the range and uniqueness checks, which would reject
        // it.
        if (c.code == -1) {
            EXPECT_EQ(name, "Addr");
            continue;
        }
        // Code 0 may repeat across rows, so it is kept out of the uniqueness map.
        if (c.code == 0) {
            // Code 0 is Unknown's; commands compiled by a handler of their
            // own (except those emitting their code) and unsupported ones
            // carry it too.
            bool byHandler = handlerOf(c) > kHandlerVariant;
            // Format, Query, Set, Toggle and their forms pass because of the handler test. Noted
            // rows such as Intr pass because of the note. Any other zero code fails.
            EXPECT_TRUE(name == "Unknown" || byHandler || c.note != nullptr) << name;
            continue;
        }
        // Two ranges: 1 to 106, and 0x100 to 0x57A (256 to 1402). Codes 107 to 255 are never used.
        EXPECT_TRUE((c.code >= 1 && c.code <= 106) || (c.code >= 0x100 && c.code <= 0x57A))
            << name << " " << c.code;
        // A reserved code would clash with something the compiler emits itself.
        EXPECT_EQ(reserved.count(c.code), 0u) << name << " " << c.code;
        // emplace leaves the earlier entry in place on a clash, so the message names both rows
        // that share the code.
        auto [it, fresh] = seen.emplace(c.code, name);
        EXPECT_TRUE(fresh) << name << " shares code " << c.code << " with " << it->second;
        // Tracks the largest code so the end check can confirm that the upper bound is actually
        // reached.
        highest = std::max(highest, static_cast<int>(c.code));
    }
    // Exactly 0x57A: the range check above allows it, and this makes sure some row uses it.
    EXPECT_EQ(highest, 0x57A);
}

// Single-byte codes are what keys and command maps bind: commands without
// parameters.
TEST(CatalogueTest, SingleByteCodesGoToCommandsWithoutParameters) {
    // Any nonzero code below 0x100 falls in 1 to 106 by the range check, and such a row must take
    // no parameters.
    for (const BuiltinCommand& c : builtinCatalogue()) {
        if (c.code > 0 && c.code < 0x100) {
            EXPECT_TRUE(c.params.empty()) << c.name;
        }
    }
    // Commonly bound commands must hold single-byte codes, so a key or command map can name them.
    for (const char* name : {"BegLine", "EndLine", "BegFile", "EndFile", "CReturn", "Undo",
                             "MarkLine", "Copy", "Paste", "Escape", "SelfInsert"}) {
        const BuiltinCommand* c = find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_GT(c->code, 0) << name;
        // The upper limit matches the low range, 1 to 106.
        EXPECT_LE(c->code, 106) << name;
    }
}

// A string result at 0x400 or above comes back in the accumulator and is
// copied with STRASSIGN; below that the command fills the caller's temporary,
// which only the commands whose codes are fixed do.
TEST(CatalogueTest, StringResultsFollowTheStrassignRule) {
    // The string commands whose codes are below 0x400, which fill the caller's temporary instead
    // of using the accumulator.
    const std::set<std::string> fillTheirTemporary = {"SubStr", "Str",    "GetText", "MenuStr",
                                                      "Flip+",  "ChrSet", "KeyName", "GetData"};
    for (const BuiltinCommand& c : builtinCatalogue()) {
        if (c.resultType != kStr) continue;
        // String rows with code 0 emit no code of their own. They must be noted rows or Format,
        // which has its own handler.
        if (c.code == 0) {
            EXPECT_TRUE(c.note != nullptr || std::string(c.name) == "Format") << c.name;
            continue;
        }
        // Checked both ways. For example, SubStr (0x306) is below 0x400 and listed, while
        // GetMarkedText (0x40A) is above and not listed.
        EXPECT_EQ(c.code < 0x400, fillTheirTemporary.count(c.name) == 1) << c.name;
    }
}

// The 19 parameter kinds the signatures may use; any other kind fails.
bool validKind(int32_t kind) {
    switch (kind) {
    case 0x12:
    case 0x24:
    case 0x28:
    case 0x428:
    case 0x42:
    case 0x100:
    case 0x800:
    case 0xC12:
    case 0xC28:
    case 0x3000:
    case 0x3400:
    case 0x4000:
    case 0x4400:
    case 0x5000:
    case 0x5C12:
    case 0x6000:
    case 0x6400:
    case 0x7000:
    case 0x7400: return true;
    default: return false;
    }
}

// Under 0x4000 only 0x4000 + 255 and 0x4000 + 32 are accepted. Otherwise 0x8000 is cleared and 1
// to 16 remain, without 9 and 10.
bool validMode(int32_t mode) {
    // A mode with both 0x4000 and 0x8000 set matches neither value and is rejected.
    if (mode & 0x4000) return mode == 0x4000 + 255 || mode == 0x4000 + 32;
    int32_t m = mode & ~0x8000;
    // For example, 0x8003 becomes 3 and passes, while 0, 9, 10 and 17 fail. That matches the modes
    // the argument-compiler test expects to be syntax errors.
    return m >= 1 && m <= 16 && m != 9 && m != 10;
}

// Checks each signature: the omittable count fits the parameter count, kinds and modes are
// allowed, and three kinds have fixed pass modes.
TEST(CatalogueTest, SignaturesAreWellFormed) {
    for (const BuiltinCommand& c : builtinCatalogue()) {
        EXPECT_LE(c.omittable, c.params.size()) << c.name;
        for (const ParamEntry& p : c.params) {
            EXPECT_TRUE(validKind(p.kind)) << c.name << " kind " << p.kind;
            EXPECT_TRUE(validMode(p.mode)) << c.name << " mode " << p.mode;
            // A character goes by PUSHCHR; a variable is passed by reference.
            if (p.kind == 0x24) {
                // A character parameter always uses mode 2.
                EXPECT_EQ(p.mode, 2) << c.name;
            }
            // Kind 0xC28 is passed only in modes 12 or 16.
            if (p.kind == 0xC28) {
                EXPECT_TRUE(p.mode == 12 || p.mode == 16) << c.name;
            }
            // Kind 0xC12 is passed only in modes 4 or 7.
            if (p.kind == 0xC12) {
                EXPECT_TRUE(p.mode == 4 || p.mode == 7) << c.name;
            }
        }
    }
}

// Commands coded 0x400 to 0x4FF take their arguments on the stack; the others
// pass them with the typed push instructions.
TEST(CatalogueTest, PassModesFollowTheCodeRange) {
    // Ties the pass mode to the command's code range: stack commands never use the typed modes,
    // and other commands never use the pushed modes.
    for (const BuiltinCommand& c : builtinCatalogue()) {
        // Stack commands are those coded 0x400 to 0x4FF. For example, StrFind (0x46F) and Ask
        // (0x422) use modes 7, 8 and 16.
        bool stackCommand = c.code >= 0x400 && c.code <= 0x4FF;
        for (const ParamEntry& p : c.params) {
            // Modes outside both groups, such as 1, 2, 11, the 0x4000 forms and 0x8003, are
            // allowed in either range. 0x8003 is not equal to 3, so it is not counted as typed.
            bool pushed = p.mode == 7 || p.mode == 8 || p.mode == 16;
            bool typed = p.mode == 3 || p.mode == 4 || p.mode == 5 || p.mode == 12;
            if (stackCommand)
                EXPECT_FALSE(typed) << c.name;
            else
                EXPECT_FALSE(pushed) << c.name;
        }
    }
}

// Name-based rules on result types: predicates, queries, and string-returning getters.
TEST(CatalogueTest, QueriesAndPredicatesReturnWhatTheyAsk) {
    // Macros compare what these give with the block types and switch on it.
    const std::set<std::string_view> blockQueries = {"isBlockInCurrFile", "isBlockMarked",
                                                     "isCursorInBlock"};
    for (const BuiltinCommand& c : builtinCatalogue()) {
        std::string_view name = c.name;
        // Every name starting "is" returns a boolean, except the three block queries, which return
        // integers. is32BitApp falls under this rule too.
        if (name.substr(0, 2) == "is") {
            EXPECT_EQ(c.resultType, blockQueries.count(name) ? kInt : kBool) << name;
        }
        // A "Curr" query must return something, of any type.
        if (name.substr(0, 4) == "Curr") {
            EXPECT_NE(c.resultType, kNone) << name;
        }
        // GetStr reads into a string variable and returns a count.
        bool strQuery =
            name.substr(0, 3) == "Get" || name.substr(0, 2) == "FF" || name.substr(0, 2) == "PB";
        // A Get, FF or PB name ending in "Str" returns a string. For example, GetDateStr,
        // FFSizeStr and PBTimeStr do. GetStr is excluded because it returns a count.
        if (strQuery && name.size() > 3 && name.substr(name.size() - 3) == "Str" &&
            name != "GetStr") {
            EXPECT_EQ(c.resultType, kStr) << name;
        }
    }
    // The character's code, negative at or beyond the end of the line.
    EXPECT_EQ(find("CurrChar")->resultType, kInt);
    // The variant's record keeps the integer result of its base.
    EXPECT_EQ(find("CurrChar+")->resultType, kInt);
    EXPECT_EQ(find("LoadDir")->resultType, kStr);
}

// Whether a call with argc arguments gets past the argument list, following
// the call compiler: a variant is chosen by any argument, a repeatable command
// takes one repeat count, a command without parameters takes none, trailing
// parameters may be left out up to the omittable count.
bool acceptsArgumentCount(std::string_view name, size_t argc) {
    // Mirrors the call compiler's argument-count rule so that the call shapes below can be checked
    // without compiling source.
    size_t i = indexOf(name);
    auto cat = builtinCatalogue();
    // An unknown name is never accepted.
    if (i >= cat.size()) return false;
    const BuiltinCommand* c = &cat[i];
    // Any argument moves to the variant's record. Reading i + 1 relies on the invariant above that
    // a variant row is never last.
    if (handlerOf(*c) == kHandlerVariant && argc > 0) c = &cat[i + 1];
    // Without parameters, a call takes none, or one repeat count if the row is flagged repeatable.
    // For example, Left accepts 1, while DelChar with 2 and BegLine with 1 are rejected.
    if (c->params.empty()) return argc == 0 || ((c->handler & kHandlerRepeatable) && argc == 1);
    // The count must lie between size - omittable and size. For example, SubStr has 3 parameters
    // with 1 omittable, so it accepts 2 or 3. AddLine with 3 goes to AddLine+, which has 2
    // parameters, and fails.
    return argc <= c->params.size() && argc + c->omittable >= c->params.size();
}

// Call shapes from the documented edge cases and from macros in use.
TEST(CatalogueTest, CallShapesCompile) {
    // One call as written: command name, number of arguments, and whether the compiler should
    // accept it.
    struct Shape {
        const char* name;
        size_t argc;
        bool accepted;
    };
    const Shape shapes[] = {
        {"AddLine", 0, true},       {"AddLine", 1, true},       {"AddLine", 2, true},
        {"AddLine", 3, false},      {"Flip", 0, true},          {"Flip", 1, true},
        {"isAutoLoaded", 1, true},  {"SubStr", 2, true},        {"SubStr", 3, true},
        {"Left", 0, true},          {"Left", 1, true},          {"DelChar", 2, false},
        {"BegLine", 1, false},      {"HookDisplay", 4, true},   {"Addr", 1, true},
        {"Ask", 2, true},           {"Ask", 3, true},           {"StrFind", 3, true},
        {"StrFind", 5, true},       {"StrFind", 1, false},      {"AbandonFile", 1, true},
        {"AskFilename", 2, true},   {"AskFilename", 4, true},   {"ChangeCurrFilename", 1, true},
        {"CompareLines", 0, true},  {"CompareLines", 5, true},  {"CopyFile", 1, true},
        {"CopyFile", 3, true},      {"CreateBuffer", 1, true},  {"CreateBuffer", 4, true},
        {"Dos", 1, true},           {"Dos", 2, true},           {"EditBuffer", 1, true},
        {"EditBuffer", 3, true},    {"EditFile", 2, true},      {"Find", 2, true},
        {"GetProfileInt", 3, true}, {"GetProfileStr", 4, true}, {"GetTime", 4, true},
        {"GetWord", 0, true},       {"GetWord", 2, true},       {"Help", 2, true},
        {"InsertLine", 2, true},    {"List", 0, true},          {"List", 2, true},
        {"MarkColumn", 4, true},    {"MarkLine", 2, true},      {"MoveBlock", 1, true},
        {"MsgBox", 0, true},        {"MsgBox", 3, true},        {"MsgBoxBuff", 1, true},
        {"MsgBoxBuff", 3, true},    {"NextFile", 1, true},      {"PutOemStrXY", 3, true},
        {"PutOemStrXY", 5, true},   {"PutStrAttrXY", 4, true},  {"Replace", 3, true},
        {"SearchPath", 2, true},    {"StartPgm", 1, true},      {"StartPgm", 4, true},
        {"Str", 1, true},           {"Str", 2, true},           {"StrCount", 0, true},
        {"StrCount", 2, true},      {"UpdateDisplay", 0, true}, {"UpdateDisplay", 1, true},
        {"Val", 2, true},           {"WriteFile", 1, true},     {"WriteFile", 5, true},
        {"YesNo", 0, true},         {"YesNo", 1, true},         {"XlatHelp", 2, true},
        {"XlatHelp", 3, true},      {"isWord", 2, true},
    };
    // Reports the name and count of any shape whose acceptance differs.
    for (const Shape& s : shapes)
        EXPECT_EQ(acceptsArgumentCount(s.name, s.argc), s.accepted) << s.name << " " << s.argc;
}

// What the argument compiler makes of an argument at a parameter of a kind.
enum class Arg { kStringLiteral, kOneCharLiteral, kNumber };

// Which parameter kinds take each literal: a number only kind 0x12; a string or one-character
// literal kinds 0x28, 0x428 or 0x24. Both literal forms are treated alike.
bool kindAccepts(int32_t kind, Arg arg) {
    switch (arg) {
    case Arg::kNumber: return kind == 0x12;
    case Arg::kStringLiteral:
    case Arg::kOneCharLiteral: return kind == 0x28 || kind == 0x428 || kind == 0x24;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

// Literal arguments passed by macros in use, by command and position.
TEST(CatalogueTest, LiteralArgumentsMatchTheParameterKinds) {
    // One literal argument from a call: command, total argument count, 1-based position, and the
    // literal's form.
    struct Use {
        const char* name;
        size_t argc;
        size_t position;
        Arg arg;
    };
    const Use uses[] = {
        {"AddLine", 1, 1, Arg::kStringLiteral},
        {"InsertText", 2, 1, Arg::kOneCharLiteral},
        {"InsertText", 2, 2, Arg::kNumber},
        {"GotoMark", 1, 1, Arg::kOneCharLiteral},
        {"PlaceMark", 1, 1, Arg::kOneCharLiteral},
        {"DelBookMark", 1, 1, Arg::kOneCharLiteral},
        {"KeyCode", 1, 1, Arg::kOneCharLiteral},
        {"PutChar", 1, 1, Arg::kOneCharLiteral},
        {"FillBlock", 1, 1, Arg::kOneCharLiteral},
        {"Find", 2, 2, Arg::kOneCharLiteral},
        {"GetToken", 3, 2, Arg::kOneCharLiteral},
        {"GetToken", 3, 3, Arg::kNumber},
        {"lFind", 2, 2, Arg::kStringLiteral},
        {"lReplace", 3, 3, Arg::kStringLiteral},
        {"Pos", 2, 1, Arg::kOneCharLiteral},
        {"GetText", 2, 1, Arg::kNumber},
        {"StrReplace", 4, 1, Arg::kOneCharLiteral},
        {"StrFind", 5, 3, Arg::kOneCharLiteral},
        {"SearchPath", 3, 2, Arg::kOneCharLiteral},
        {"PopWinOpen", 7, 6, Arg::kStringLiteral},
        {"GetProfileStr", 4, 3, Arg::kOneCharLiteral},
        {"ExpandPath", 1, 1, Arg::kOneCharLiteral},
        {"NumTokens", 2, 2, Arg::kOneCharLiteral},
        {"PutLine", 2, 1, Arg::kOneCharLiteral},
        {"MsgBox", 3, 3, Arg::kNumber},
        {"Sound", 2, 2, Arg::kNumber},
        {"GotoXY", 2, 1, Arg::kNumber},
        {"PressKey", 1, 1, Arg::kNumber},
        {"PushKey", 1, 1, Arg::kNumber},
        {"SetFont", 3, 2, Arg::kNumber},
        {"AddHistoryStr", 2, 1, Arg::kOneCharLiteral},
        {"MsgBoxEx", 3, 3, Arg::kStringLiteral},
        {"GetFoundText", 1, 1, Arg::kNumber},
        {"ExistBufferVar", 1, 1, Arg::kStringLiteral},
        {"AbandonFile", 1, 1, Arg::kNumber},
        {"FindHistoryStr", 2, 1, Arg::kStringLiteral},
        {"FindHistoryStr", 2, 2, Arg::kNumber},
        {"PutCharXY", 3, 1, Arg::kNumber},
        {"PutCharXY", 3, 2, Arg::kNumber},
        {"PutCharXY", 3, 3, Arg::kOneCharLiteral},
        {"XlatHelp", 2, 2, Arg::kNumber},
        {"LocalHelp", 1, 1, Arg::kNumber},
        {"LoadDir", 1, 1, Arg::kNumber},
        {"isAlpha", 1, 1, Arg::kStringLiteral},
    };
    // Uses the same variant choice as acceptsArgumentCount, so the parameter checked is the one
    // the compiler would use.
    for (const Use& u : uses) {
        size_t i = indexOf(u.name);
        ASSERT_LT(i, builtinCatalogue().size()) << u.name;
        const BuiltinCommand* c = &builtinCatalogue()[i];
        if (handlerOf(*c) == kHandlerVariant && u.argc > 0) c = &builtinCatalogue()[i + 1];
        // The position is 1-based, so it may equal the size; the index below subtracts one.
        ASSERT_LE(u.position, c->params.size()) << u.name;
        EXPECT_TRUE(kindAccepts(c->params[u.position - 1].kind, u.arg))
            << u.name << " argument " << u.position;
    }
}

// Results that macros in use take as values.
TEST(CatalogueTest, ResultsUsedAsValuesExist) {
    // Each of these names must give a value. For a variant base, a result on its own row or on the
    // record after it is enough.
    for (const char* name : {"CurrLine",
                             "CurrFilename",
                             "Down",
                             "Up",
                             "FileExists",
                             "GetBufferId",
                             "CreateTempBuffer",
                             "lFind",
                             "SplitPath",
                             "QuotePath",
                             "Trim",
                             "Lower",
                             "Upper",
                             "PickFile",
                             "CreateBuffer",
                             "GetKey",
                             "KeyPressed",
                             "EditFile",
                             "MsgBox",
                             "YesNo",
                             "ExecMacro",
                             "ClrScr",
                             "CloseWindow",
                             "PushKey",
                             "SetHookState",
                             "BinaryMode",
                             "FindFirstFile",
                             "GetGlobalStr",
                             "GetProfileInt",
                             "AdjPtr",
                             "Addr",
                             "ChrSet",
                             "Format"}) {
        const BuiltinCommand* c = find(name);
        ASSERT_NE(c, nullptr) << name;
        bool hasResult = c->resultType != kNone;
        // Covers calls with arguments, which the variant's record compiles. c + 1 is the row after
        // it in the catalogue.
        if (handlerOf(*c) == kHandlerVariant) hasResult = hasResult || (c + 1)->resultType != kNone;
        EXPECT_TRUE(hasResult) << name;
    }
}

// The reference pairs the descriptions with the rows in one pass: each must
// name a row, in catalogue order, and fit in one table cell.
TEST(CatalogueTest, DescriptionsFollowTheCatalogue) {
    // Walks the descriptions once, checking that each names a catalogue row, in strictly rising
    // order, never the record right after a variant base, and with text fit for one table cell.
    auto cat = builtinCatalogue();
    size_t previous = 0;
    // Needed because previous starts at 0, which cannot tell "nothing seen yet" from a first
    // description at row 0.
    bool first = true;
    for (const BuiltinDescription& d : builtinDescriptions()) {
        size_t i = indexOf(d.name);
        ASSERT_LT(i, cat.size()) << d.name;
        // Strictly greater, so two descriptions for the same row also fail.
        EXPECT_TRUE(first || i > previous) << d.name << " out of order";
        // A variant is described with its base.
        EXPECT_FALSE(i > 0 && handlerOf(cat[i - 1]) == kHandlerVariant) << d.name;
        std::string_view text = d.text;
        EXPECT_FALSE(text.empty()) << d.name;
        // A '|' or newline would break the table cell the text is placed in.
        EXPECT_EQ(text.find_first_of("|\n"), std::string_view::npos) << d.name;
        // Only the last row index is kept; order is checked against it alone.
        previous = i;
        first = false;
    }
}

} // namespace
} // namespace xq32
