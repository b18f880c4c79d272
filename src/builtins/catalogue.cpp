// The catalogue of the editor's built-in commands: one row per command, sorted
// for the case-insensitive binary search of the lookup (names compared by their
// upper-case bytes, a name before any longer name it begins), with each variant
// directly after the command it belongs to.
//
// Command codes:
//  - 1 to 106, one byte: the basic editing commands without parameters, the
//    ones that keys and command maps bind (a command map takes only commands
//    whose code fits in a byte). 0 is Unknown; the unsupported commands (those
//    with a note) carry it as well and run it.
//  - 0x100 to 0x3FF: the other commands. The string commands among them
//    (SubStr, Str, GetText, MenuStr, Flip+, KeyName, ChrSet, GetData) fill the
//    caller's temporary themselves.
//  - 0x400 to 0x4FF: the commands that return a string in the accumulator,
//    which the caller copies into its temporary with STRASSIGN, the prompts
//    that go with Ask, and DupLine, KillLine and StrFind. They take every
//    argument on the stack: strings and integers by a plain push, string
//    variables as reference and maximum length.
//  - 0x500 to 0x57A: Enable, Disable, lProcess, the bit-set commands, and the
//    remaining system-only commands, which run up to the end of the range.
//  The compiler's own codes (0x300 to 0x304, 0x313, 0x314, 0x31F, 0x320) and
//  the codes of the live editor variables (the setter and the query of each)
//  belong to no command here.
//
// Outside 0x400 to 0x4FF arguments go by the typed pass instructions: integers
// by PUSHINT when 16 bits hold them (columns, rows, counts, attributes, keys,
// options) and by PUSHARG when they may need 32 (line numbers, buffer ids,
// sizes, handles, addresses, flag sets with high bits); strings by PUSHSTR,
// characters by PUSHCHR, string variables as a string-reference pair.
//
// Results and parameters are what macros in use make of them. CurrChar gives
// the character's code, negative at or beyond the end of the line; the block
// queries isBlockMarked, isBlockInCurrFile and isCursorInBlock give the block
// type (0 for none), the other is... commands a truth value; LoadDir gives
// the directory as a string. Buffer ids are integers. The character-class
// tests (isAlpha+, isDigit+ ...) take the text to test as a string, so that a
// longer text reaches the command whole. The ...XY commands take the column
// and the row first. Within each range codes go in catalogue order; LoadDir,
// the one string command out of that order, has the first code after them.
#include "builtins/catalogue.h"

#include <algorithm>
#include <iterator>

namespace xq32 {
namespace {

// Result types (type codes of the symbol table).
constexpr int32_t kNone = 0;
// Truth-value result, code 0x11. Most rows use it, including the one-byte editing commands that
// keys and command maps bind. compileBuiltinCall hands the row's result type back to its caller.
// compilePlainCall emits the same instructions for a kBool row as for a kInt row, so the two
// differ only in the type returned.
constexpr int32_t kBool = 0x11;
// Integer result, code 0x12, the same value as the Int parameter kind in the legend below. Counts,
// buffer ids, positions and handles use it. So do several variant pairs such as BinaryMode and
// BinaryMode+, where both rows give an integer whether or not an argument is given.
constexpr int32_t kInt = 0x12;
// Character result, code 0x24, the same value as the Chr parameter kind. GetDrive,
// GetDirSeparator, PickDrive, LoCase, UpCase and TranslateToLiteralCh give one. No temporary is
// allocated for it; only a string result gets a temporary in compilePlainCall.
constexpr int32_t kChar = 0x24;
// String result, code 0x28. For these rows the len column is the size of the temporary that
// compilePlainCall allocates and pushes before any argument. With a code of 0x400 or more, a
// STRASSIGN of that same length follows the command. Example: Trim (0x442, len 255) compiles to
// temporary 255, push, the argument, the command, STRASSIGN 255. ChrSet (0x356, len 32) gets a
// temporary of 32 and no STRASSIGN, because it fills the temporary itself.
constexpr int32_t kStr = 0x28;

// A repeatable command: no parameters, one optional repeat count.
constexpr uint8_t kRepeat = kHandlerPlain | kHandlerRepeatable;

// Parameter lists shared by the rows of the table, named after their entries:
// the parameter kind followed by its pass mode, "xN" for N equal entries in a
// row, "Tmp n" for a temporary of n characters and "Opt" for an argument that
// may be left empty.
//   kinds: Int 0x12, Chr 0x24, Str 0x28, StrVal 0x428, Proc 0x42, Reg 0x100,
//   Var 0x800, IntVar 0xC12, StrVar 0xC28, KeyDef 0x3000, CmdMap 0x4000,
//   Menu 0x5000, MenuOrIntVar 0x5C12, DataDef 0x6000, HelpDef 0x7000
//   modes: 1 accumulator, 2 PUSHCHR, 3 PUSHINT, 4 PUSHARG, 5 PUSHSTR,
//   7 and 8 push, 11 text pointer, 12 string reference, 16 pushed reference
//   and maximum length

// clang-format off
constexpr ParamEntry kChr2[] = {{0x24, 2}};
// One DataDef argument, passed by PUSHINT (InsertData). compileDefinitionArgument accepts a symbol
// of the data-definition class and passes its address through emitAddressArgument as a DataDefPtr.
// That kind's row in kAddressKinds is not reported, so a large offset draws no note. A data
// parameter of the matching parameter type passes the address it holds instead.
constexpr ParamEntry kDataDef3[] = {{0x6000, 3}};
constexpr ParamEntry kHelpDef3[] = {{0x7000, 3}};
// One integer, passed by PUSHINT. This is the most common one-argument list: the "+" rows of
// variant pairs (BinaryMode+, Copy+, GotoColumn+), KeyName, LoByte, Version and others. A row with
// omit 1 may drop the argument. Example: Version() loads the integer default 0 (loadDefault gives
// 0 to every integer except those of SubStr) and still emits PUSHINT.
constexpr ParamEntry kInt3[] = {{0x12, 3}};
// One integer, passed by PUSHARG, for values that may need 32 bits. Users include buffer ids
// (GotoBufferId, UnloadBuffer, EmptyBuffer+), handles (fClose, FindFileClose), line numbers
// (GotoLine+) and addresses (PeekByte, PeekLong). With omit 1, as for AddFFInfoToBuffer or the
// FF... queries, FFSize() pushes a 0 through PUSHARG.
constexpr ParamEntry kInt4[] = {{0x12, 4}};
// One integer for the 0x400 range, passed by a plain push (emitPush) rather than a typed pass
// instruction. Users are FFDateStr, FFName, FFSizeStr, FFTimeStr, GetFoundText and LoadDir, all
// with omit 1. So FFName() loads 0 and pushes it, then the command runs and STRASSIGN copies the
// accumulator into the 255-character temporary pushed first.
constexpr ParamEntry kInt7[] = {{0x12, 7}};
// One KeyDef argument by PUSHINT (Disable). A key definition passes as a KeyDefPtr, a reported
// kind: an address that does not fit 16 bits raises note 347 plus the PUSHINT remark. Any other
// name, or a non-identifier token, stops the compilation with "'KeyDef' type expected" (336).
constexpr ParamEntry kKeyDef3[] = {{0x3000, 3}};
// The single entry of SetMenuBar. A menu name passes its address as a MenuIntegerPtr, a reported
// kind, by the signature's PUSHINT. Any other operand must be an integer variable holding a menu's
// address. compileArgumentValue loads its value and returns PM_LONG, so it goes by PUSHARG
// whatever mode 3 says.
constexpr ParamEntry kMenuOrIntVar3[] = {{0x5C12, 3}};
// One procedure by PUSHINT (HookDebugger, UnHook). compileArgumentValue requires a symbol of the
// procedure class, else "'Proc' type expected". Its address goes through emitAddressArgument as a
// Function, a kind that never draws the 16-bit note. The address is resolved by fixup, so the
// procedure may be defined later in the source.
constexpr ParamEntry kProc3[] = {{0x42, 3}};
// One string left in the accumulator, with no pass instruction (Flip+). compileStringExpression
// leaves the value where the command finds it. Flip+ has code 0x322, a string command that fills
// the caller's 255-character temporary itself, so no STRASSIGN follows.
constexpr ParamEntry kStr1[] = {{0x28, 1}};
// One string by PUSHSTR, the common form for file names, keys and names (ChDir, ExecMacro+,
// GotoMark+, ChrSet and many more). With omit 1, as for FlushProfile or YesNo, YesNo() loads an
// empty string literal in place of the text and still pushes it with PUSHSTR.
constexpr ParamEntry kStr5[] = {{0x28, 5}};
// One string for the 0x400 range, passed by a plain push (mode 8). Users include AddTrailingSlash,
// ExpandTilde, QuotePath, Trim, LTrim, RTrim, Upper+, Lower+ and GetEnvStr. Example: Trim(s)
// compiles to temporary 255, push, s, push, command 0x442, STRASSIGN 255. PickDir has omit 1 and
// pushes an empty string literal when the argument is left out.
constexpr ParamEntry kStr8[] = {{0x28, 8}};
// One string variable as a string-reference pair: PUSHARG of its reference, the maximum length,
// PUSHINT (ReadNumeric, GetSynQuote, ReadCompressedLine and others). A string declared with length
// 40 pushes its reference and then 40. A `var string` parameter loads its hidden length slot
// instead. Any other operand fails as a syntax error from emitMaximumLength.
constexpr ParamEntry kStrVar12[] = {{0xC28, 12}};
// One Var argument left in the accumulator (Addr). PK_VARIABLE accepts any integer or string data
// symbol that is not a constant, member access included. It marks an integer as assigned, since
// the callee may write through the address. It emits the reference a parameter holds or the
// variable's own address. A constant or another class stops with "variable expected".
constexpr ParamEntry kVar1[] = {{0x800, 1}};
// One Var argument passed as a 32-bit PUSHARG (Seg, Ofs). The variable's address or held reference
// is computed exactly as for kVar1; only the pass instruction differs.
constexpr ParamEntry kVar4[] = {{0x800, 4}};
// A character then an integer, by PUSHCHR and PUSHINT (PutCharH, PutCharV, PutNCharAttr,
// PutOemCharH, PutOemCharV). The character is read by compileCharacter, so a string expression in
// its place goes through the character path and not the string path.
constexpr ParamEntry kChr2Int3[] = {{0x24, 2}, {0x12, 3}};
// A command map by PUSHINT, then an integer by PUSHINT (lProcess, ProcessInWindow). The map passes
// as a CmdMapPtr, a reported kind. An address outside -32768..32767 raises note 347 followed by
// the PUSHINT remark, because the first entry's mode is PUSHINT.
constexpr ParamEntry kCmdMap3Int3[] = {{0x4000, 3}, {0x12, 3}};
// A data definition by PUSHINT, then an integer by PUSHARG (GetData, a string command that fills
// its own 255-character temporary). A data parameter of the matching parameter type is loaded with
// emitLoadInt in place of a definition's address.
constexpr ParamEntry kDataDef3Int4[] = {{0x6000, 3}, {0x12, 4}};
// An integer by PUSHINT, then a procedure's address by PUSHINT (Hook). The procedure operand must
// name a procedure-class symbol; a string or expression fails with "'Proc' type expected" before
// anything further is emitted.
constexpr ParamEntry kInt3Proc3[] = {{0x12, 3}, {0x42, 3}};
// An integer by PUSHINT, then a Register by PUSHARG (Intr, whose row carries a note and code 0).
// PK_REGISTER takes only a data symbol of the register type and passes its address. Because of the
// note, the call still compiles but is reported with error 227.
constexpr ParamEntry kInt3Reg4[] = {{0x12, 3}, {0x100, 4}};
// Two 16-bit integers (DrawBox, GetText, GotoXY, MovePopWin, VGotoXY, ResizeWindow+ and others).
// For SetHookState and Sound (omit 1), the second may be left out. Sound(440) pushes 440 and then
// a default 0, each by PUSHINT.
constexpr ParamEntry kInt3x2[] = {{0x12, 3}, {0x12, 3}};
// A 32-bit integer then a 16-bit one (FindNextFile, PokeByte, PokeWord, fWriteFile, Str). Str has
// omit 1, so Str(n) compiles to n PUSHARG, 0 PUSHINT and command 0x30C, writing into the
// 32-character temporary pushed first.
constexpr ParamEntry kInt4Int3[] = {{0x12, 4}, {0x12, 3}};
// A 32-bit integer then a string by PUSHSTR (fWrite): the handle first, the text second.
constexpr ParamEntry kInt4Str5[] = {{0x12, 4}, {0x28, 5}};
// Two 32-bit integers, both by PUSHARG (AdjPtr, fDup2, MarkLine+, PokeLong, Ptr). Values such as
// line numbers and addresses keep their high bits here.
constexpr ParamEntry kInt4x2[] = {{0x12, 4}, {0x12, 4}};
// For the 0x400-range GetWord: an integer and a string, each by a plain push, with omit 2 so both
// may be left out. GetWord() loads 0 and pushes it, then an empty string literal and pushes it.
// The command then runs and STRASSIGN copies into the 255-character temporary.
constexpr ParamEntry kInt7Str8[] = {{0x12, 7}, {0x28, 8}};
// Two integers by plain pushes for the 0x400-range GetHistoryStr. Neither may be omitted.
constexpr ParamEntry kInt7x2[] = {{0x12, 7}, {0x12, 7}};
// Two integer variables, each passed as a 32-bit reference (GetCharWidthHeight, GetMaxRowsCols,
// RealToVirtualScreen, VirtualToRealScreen). expectIntegerVariable returns the symbol, and the
// argument compiler sets its assigned flag before passing the reference.
constexpr ParamEntry kIntVar4x2[] = {{0xC12, 4}, {0xC12, 4}};
// A key definition by PUSHINT, then an integer by PUSHARG, with omit 1 (Enable). Enable(keys)
// compiles to the KeyDefPtr address PUSHINT, 0 PUSHARG, command 0x500. The address may draw note
// 347 and the PUSHINT remark when it exceeds 16 bits.
constexpr ParamEntry kKeyDef3Int4[] = {{0x3000, 3}, {0x12, 4}};
// A menu by PUSHINT, then an integer by PUSHINT (MenuStr). PK_MENU passes the menu's address as a
// Menu, a kind that is not reported. MenuStr(m, 2) compiles to the address PUSHINT, 2 PUSHINT,
// command 0x311, which fills the 255-character temporary itself.
constexpr ParamEntry kMenu3Int3[] = {{0x5000, 3}, {0x12, 3}};
// A string by PUSHSTR, then a 16-bit integer, one of the commonest lists (Capture, fCreate, fOpen,
// InsertText, List, SaveAs+ and more). Rows with omit 1 accept just the string. fOpen("f")
// compiles to "f" PUSHSTR, 0 PUSHINT.
constexpr ParamEntry kStr5Int3[] = {{0x28, 5}, {0x12, 3}};
// A string, then a 32-bit integer (AddLine+, InsertLine+, Dos+, GetBufferInt, DelBufferVar,
// SetGlobalInt). AddLine("x") picks the AddLine+ row because an argument follows "(". With omit 1
// it compiles to "x" PUSHSTR, 0 PUSHARG, command 0x14C.
constexpr ParamEntry kStr5Int4[] = {{0x28, 5}, {0x12, 4}};
// Two strings by PUSHSTR, left to right (CmpiStr, EquiStr, Find+, MoveFile, Pos, RPos, StrCount
// and others). StrCount has omit 2, so both strings may be left out and each becomes an empty
// string literal. isWord+ has omit 1 and may drop only the second.
constexpr ParamEntry kStr5x2[] = {{0x28, 5}, {0x28, 5}};
// A string and an integer by plain pushes for the 0x400 range (ExpandPath, GetBufferStr, LeftStr,
// RightStr, SplitPath, SqueezePath, PickFile, GetFileToken). For LeftStr(s, 3), both are pushed
// after the 255-character temporary. STRASSIGN 255 follows the command.
constexpr ParamEntry kStr8Int7[] = {{0x28, 8}, {0x12, 7}};
// A prompt string pushed plainly, then a string variable as pushed reference and maximum length
// (AskNumeric). For a variable declared with length 40, the code pushes the prompt, pushes the
// reference, loads 40 and pushes it. A `var string` parameter pushes its hidden length slot
// instead.
constexpr ParamEntry kStr8StrVar16[] = {{0x28, 8}, {0xC28, 16}};
// Two strings by plain pushes (BrowseDir with omit 2, MakeTempName with omit 1, StripToken).
// BrowseDir() pushes two empty string literals and returns its result through STRASSIGN 255.
constexpr ParamEntry kStr8x2[] = {{0x28, 8}, {0x28, 8}};
// A string copied into a temporary of 255 characters, then an integer by PUSHINT (EditFile+,
// EditThisFile+, omit 1). 0x40FF is the temporary flag with 0xFF = 255 as the length. emitPassMode
// turns the temporary's LDLADDR into PUSHTMP with that byte appended, so the command gets a buffer
// of its own rather than the caller's string.
constexpr ParamEntry kStrTmp255Int3[] = {{0x28, 0x40FF}, {0x12, 3}};
// As kStrTmp255Int3, but with a temporary of 0x20 = 32 characters, for Val (omit 1). Val(s)
// compiles to s, PUSHTMP 32, 0 PUSHINT. The row's code is 0x30A.
constexpr ParamEntry kStrTmp32Int3[] = {{0x28, 0x4020}, {0x12, 3}};
// A string value whose text pointer is passed, then an integer by PUSHINT (GetBit, SetBit,
// ClearBit). Mode 11 emits INC twice before PUSHARG, so the pushed address is 2 past the string's
// start, just behind its 16-bit length. SetBit(bits, 5) therefore passes the first text byte of
// bits and then 5.
constexpr ParamEntry kStrVal11Int3[] = {{0x428, 11}, {0x12, 3}};
// A string-reference pair, then an integer by PUSHINT (GetStr, lReadNumeric, NextDiskConnection,
// Read). Read has omit 1. Read(s) compiles to s's reference PUSHARG, its declared length PUSHINT,
// then 0 PUSHINT.
constexpr ParamEntry kStrVar12Int3[] = {{0xC28, 12}, {0x12, 3}};
// Two string variables, each as reference, maximum length, PUSHINT (GetNextConnection,
// GetNextProfileItem, GetSynMultiLnDlmt). Each argument sets lastVariable before its pass mode is
// emitted. The second pair therefore carries the second variable's own length, not the first's.
constexpr ParamEntry kStrVar12x2[] = {{0xC28, 12}, {0xC28, 12}};
// Column, row, then a character (PutCharXY), following the rule that the ...XY commands take the
// column and the row first.
constexpr ParamEntry kInt3x2Chr2[] = {{0x12, 3}, {0x12, 3}, {0x24, 2}};
// Three 16-bit integers (SetColorTableValue, and XlatHelp with omit 1). For XlatHelp(a, b) the
// third becomes a 0 loaded and pushed by PUSHINT.
constexpr ParamEntry kInt3x3[] = {{0x12, 3}, {0x12, 3}, {0x12, 3}};
// A 32-bit integer, a string, a 16-bit integer (InsertHelp). Each uses its own pass instruction:
// PUSHARG, PUSHSTR, PUSHINT, in source order.
constexpr ParamEntry kInt4Str5Int3[] = {{0x12, 4}, {0x28, 5}, {0x12, 3}};
// A handle by PUSHARG, a string-reference pair, a count by PUSHINT (fRead, fRead2). The string
// variable's declared length travels with the reference, between the PUSHARG and PUSHINT of the
// pair.
constexpr ParamEntry kInt4StrVar12Int3[] = {{0x12, 4}, {0xC28, 12}, {0x12, 3}};
// Two 32-bit integers then a 16-bit one (fSeek, GetFilename).
constexpr ParamEntry kInt4x2Int3[] = {{0x12, 4}, {0x12, 4}, {0x12, 3}};
// A string, a 16-bit integer, a 32-bit integer, with omit 2 (AddFileToRing, MsgBoxBuff). Since
// remaining counts the current parameter, both integers may be dropped. AddFileToRing("f")
// compiles to "f" PUSHSTR, 0 PUSHINT, 0 PUSHARG.
constexpr ParamEntry kStr5Int3Int4[] = {{0x28, 5}, {0x12, 3}, {0x12, 4}};
// A string and two 16-bit integers (SubStr, PutLine, SetFont+, FindFirst). SubStr has omit 1 and
// is named by loadDefault: its left-out length is 255, not 0. So SubStr(s, 3) compiles to s
// PUSHSTR, 3 PUSHINT, 255 PUSHINT and takes the text from position 3 to the end.
constexpr ParamEntry kStr5Int3x2[] = {{0x28, 5}, {0x12, 3}, {0x12, 3}};
// A string, a 32-bit integer, a 16-bit integer, with omit 2 (EditBuffer). EditBuffer("f") loads 0
// for both integers, passing them by PUSHARG and PUSHINT in that order.
constexpr ParamEntry kStr5Int4Int3[] = {{0x28, 5}, {0x12, 4}, {0x12, 3}};
// A string and two 32-bit integers (SetBufferInt, omit 1). The last may be left out and then
// passes 0 by PUSHARG.
constexpr ParamEntry kStr5Int4x2[] = {{0x28, 5}, {0x12, 4}, {0x12, 4}};
// Two strings and a 16-bit integer (CopyFile omit 2, MsgBox omit 3, PutStrAttr omit 1). MsgBox()
// is legal and loads two empty string literals and a 0. CopyFile needs at least the first string.
constexpr ParamEntry kStr5x2Int3[] = {{0x28, 5}, {0x28, 5}, {0x12, 3}};
// Two strings and a 32-bit integer (lDos, SetBufferStr omit 1).
constexpr ParamEntry kStr5x2Int4[] = {{0x28, 5}, {0x28, 5}, {0x12, 4}};
// Three strings by PUSHSTR (lReplace, MsgBoxEx, Replace+, RemoveProfileItem,
// RenameProfileSection). The last three have omit 1, so a call with two arguments passes an empty
// string literal as the third.
constexpr ParamEntry kStr5x3[] = {{0x28, 5}, {0x28, 5}, {0x28, 5}};
// For the 0x400-range DelStr: a string and two integers by plain pushes, none omittable.
constexpr ParamEntry kStr8Int7x2[] = {{0x28, 8}, {0x12, 7}, {0x12, 7}};
// Ask and AskPopWin: a prompt pushed plainly, a string variable as pushed reference and maximum
// length, and an integer pushed plainly (omit 1). Ask("Name?", s) pushes the prompt, s's
// reference, s's length and a default 0.
constexpr ParamEntry kStr8StrVar16Int7[] = {{0x28, 8}, {0xC28, 16}, {0x12, 7}};
// Two strings then an integer, all by plain pushes (GetToken, InsStr), for commands whose string
// result comes back in the accumulator.
constexpr ParamEntry kStr8x2Int7[] = {{0x28, 8}, {0x28, 8}, {0x12, 7}};
// Three strings by plain pushes (SearchPath, omit 1).
constexpr ParamEntry kStr8x3[] = {{0x28, 8}, {0x28, 8}, {0x28, 8}};
// A string-reference pair and two 16-bit integers (lRead, omit 1). The reference pair for the
// variable comes first, then the integers in source order.
constexpr ParamEntry kStrVar12Int3x2[] = {{0xC28, 12}, {0x12, 3}, {0x12, 3}};
// A string variable as reference pair, then two integer variables as 32-bit references (GetFont).
// Both integer variables are marked as assigned by the argument compiler.
constexpr ParamEntry kStrVar12IntVar4x2[] = {{0xC28, 12}, {0xC12, 4}, {0xC12, 4}};
// Two string-reference pairs and a 16-bit integer (GetStrAttr). Each pair is PUSHARG, the
// variable's maximum length, PUSHINT.
constexpr ParamEntry kStrVar12x2Int3[] = {{0xC28, 12}, {0xC28, 12}, {0x12, 3}};
// Column, row, a character, and a 16-bit integer (PutCharHXY).
constexpr ParamEntry kInt3x2Chr2Int3[] = {{0x12, 3}, {0x12, 3}, {0x24, 2}, {0x12, 3}};
// Column, row, a string, an integer (PutStrXY, PutStrEOLXY, both omit 1). PutStrXY(1, 2, "x")
// loads a default 0 for the last and passes it by PUSHINT.
constexpr ParamEntry kInt3x2Str5Int3[] = {{0x12, 3}, {0x12, 3}, {0x28, 5}, {0x12, 3}};
// Column, row, a string-reference pair, an integer (GetStrXY).
constexpr ParamEntry kInt3x2StrVar12Int3[] = {{0x12, 3}, {0x12, 3}, {0xC28, 12}, {0x12, 3}};
// Four 16-bit integers (PutAttrXY, Window). None may be omitted; a missing one fails at the comma
// check.
constexpr ParamEntry kInt3x4[] = {{0x12, 3}, {0x12, 3}, {0x12, 3}, {0x12, 3}};
// 32-bit, 16-bit, 32-bit, 16-bit integers (MarkColumn+), alternating PUSHARG and PUSHINT.
constexpr ParamEntry kInt4Int3Int4Int3[] = {{0x12, 4}, {0x12, 3}, {0x12, 4}, {0x12, 3}};
// Four integer variables, each as a 32-bit reference (GetDate, GetTime+), each flagged as
// assigned.
constexpr ParamEntry kIntVar4x4[] = {{0xC12, 4}, {0xC12, 4}, {0xC12, 4}, {0xC12, 4}};
// Four procedures, each of which may be left empty (HookDisplay). 0x8003 is the omittable flag
// over PUSHINT. An empty slot (a comma, or ")" in the last place) loads -1 and still emits
// PUSHINT. HookDisplay(a,,b,) passes a, -1, b, -1. HookDisplay() fails instead with "'Proc' type
// expected", since the omit column is 0 and a ")" counts as empty only in the last place.
constexpr ParamEntry kProcOpt3x4[] = {{0x42, 0x8003}, {0x42, 0x8003}, {0x42, 0x8003}, {0x42, 0x8003}};
// A string and three 16-bit integers (CreateBuffer with omit 3, lList). CreateBuffer("b") loads
// three zeros, each passed by PUSHINT.
constexpr ParamEntry kStr5Int3x3[] = {{0x28, 5}, {0x12, 3}, {0x12, 3}, {0x12, 3}};
// Two strings, a 32-bit integer, a string (GetProfileInt, WriteProfileInt, both omit 1). Only the
// final string may be left out, and it becomes an empty string literal.
constexpr ParamEntry kStr5x2Int4Str5[] = {{0x28, 5}, {0x28, 5}, {0x12, 4}, {0x28, 5}};
// Three strings and a 32-bit integer (StartPgm, omit 3). StartPgm("p") loads two empty string
// literals and a 0 by PUSHARG.
constexpr ParamEntry kStr5x3Int4[] = {{0x28, 5}, {0x28, 5}, {0x28, 5}, {0x12, 4}};
// Four strings by PUSHSTR (WriteProfileStr, omit 1).
constexpr ParamEntry kStr5x4[] = {{0x28, 5}, {0x28, 5}, {0x28, 5}, {0x28, 5}};
// AskFilename: a prompt, a string variable as pushed reference and length, and two integers pushed
// plainly, with omit 2. Either one or both trailing integers may be left out; each becomes 0.
constexpr ParamEntry kStr8StrVar16Int7x2[] = {{0x28, 8}, {0xC28, 16}, {0x12, 7}, {0x12, 7}};
// Four strings by plain pushes (GetProfileStr, StrReplace, both omit 1).
constexpr ParamEntry kStr8x4[] = {{0x28, 8}, {0x28, 8}, {0x28, 8}, {0x28, 8}};
// A 16-bit integer then four 32-bit integers (CompareLines, omit 5). Since omit equals the length,
// CompareLines() is legal: every entry loads 0, the first pushed by PUSHINT and the rest by
// PUSHARG.
constexpr ParamEntry kInt3Int4x4[] = {{0x12, 3}, {0x12, 4}, {0x12, 4}, {0x12, 4}, {0x12, 4}};
// Column, row, a string, two integers (PutLineXY, PutOemStrXY). PutOemStrXY has omit 2 and may
// stop after the string.
constexpr ParamEntry kInt3x2Str5Int3x2[] = {{0x12, 3}, {0x12, 3}, {0x28, 5}, {0x12, 3}, {0x12, 3}};
// Column, row, two strings, an integer (PutStrAttrXY, omit 1).
constexpr ParamEntry kInt3x2Str5x2Int3[] = {{0x12, 3}, {0x12, 3}, {0x28, 5}, {0x28, 5}, {0x12, 3}};
// Column, row, two string-reference pairs, an integer (GetStrAttrXY).
constexpr ParamEntry kInt3x2StrVar12x2Int3[] = {{0x12, 3}, {0x12, 3}, {0xC28, 12}, {0xC28, 12}, {0x12, 3}};
// Five 16-bit integers (MakeEditWindow).
constexpr ParamEntry kInt3x5[] = {{0x12, 3}, {0x12, 3}, {0x12, 3}, {0x12, 3}, {0x12, 3}};
// A string, three 32-bit integers, a 16-bit integer (WriteFile, system-only, omit 4).
// WriteFile("f") loads four zeros: three by PUSHARG and one by PUSHINT.
constexpr ParamEntry kStr5Int4x3Int3[] = {{0x28, 5}, {0x12, 4}, {0x12, 4}, {0x12, 4}, {0x12, 3}};
// StrFind: three strings and an integer pushed plainly, then an integer variable whose reference
// is pushed plainly, with omit 3. StrFind("a", s) leaves out the third string, the integer and the
// variable. A left-out variable is not read at all, so nothing is marked assigned.
constexpr ParamEntry kStr8x3Int7IntVar7[] = {{0x28, 8}, {0x28, 8}, {0x28, 8}, {0x12, 7}, {0xC12, 7}};
// Five 32-bit integers and a string (SetSystemInfo, omit 6), so SetSystemInfo() is legal and
// passes five zeros by PUSHARG and an empty string literal by PUSHSTR.
constexpr ParamEntry kInt4x5Str5[] = {{0x12, 4}, {0x12, 4}, {0x12, 4}, {0x12, 4}, {0x12, 4}, {0x28, 5}};
// Five integer variables by 32-bit reference and a string variable as reference pair
// (GetSystemInfo, omit 6). A left-out string variable has st.leftOut set. Its pair is then PUSHARG
// and PUSHINT of the loaded default, with no maximum length in between.
constexpr ParamEntry kIntVar4x5StrVar12[] = {{0xC12, 4}, {0xC12, 4}, {0xC12, 4}, {0xC12, 4}, {0xC12, 4}, {0xC28, 12}};
// A string and five integer variables by 32-bit reference (GetBookMarkInfo). All five are flagged
// as assigned when given.
constexpr ParamEntry kStr5IntVar4x5[] = {{0x28, 5}, {0xC12, 4}, {0xC12, 4}, {0xC12, 4}, {0xC12, 4}, {0xC12, 4}};
// Five 16-bit integers, a string, then an integer passed by PUSHCHR (PopWinOpen). The last value
// is read by compileNumeric and then pushed with the character pass instruction.
constexpr ParamEntry kInt3x5Str5Int2[] = {{0x12, 3}, {0x12, 3}, {0x12, 3}, {0x12, 3}, {0x12, 3}, {0x28, 5}, {0x12, 2}};
// A string and six 16-bit integers (EditPopWin), the longest list in the table.
constexpr ParamEntry kStr5Int3x6[] = {{0x28, 5}, {0x12, 3}, {0x12, 3}, {0x12, 3}, {0x12, 3}, {0x12, 3}, {0x12, 3}};

// One row per command, in the column order of the header below. Because the order is checked at
// compile time, a row placed out of order fails to build. A kHandlerVariant row is used as it
// stands only when ")" follows "("; with arguments, compileBuiltinCall switches to the very next
// row, so each "+" row must directly follow its base. omit counts the trailing parameters that a
// closing ")" may leave out. A non-null note makes the call report 227 with the note's text
// appended. kRepeat rows take an optional repeat count, as in Left(3).
constexpr BuiltinCommand kCatalogue[] = {
    // system  name                              result  len  code    handler            omit  signature              note
    {false, "AbandonEditor",                   kBool,  0,   0x100,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "AbandonFile",                     kBool,  0,   0x101,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "AbandonFile+",                    kBool,  0,   0x102,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "About",                           kBool,  0,   0x103,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "AddAutoLoadMacro",                kBool,  0,   0x105,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "AddFFInfoToBuffer",               kBool,  0,   0x106,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "AddFileToRing",                   kBool,  0,   0x108,  kHandlerPlain,      2,  kStr5Int3Int4,          nullptr},
    {false, "AddHistoryStr",                   kNone,  0,   0x109,  kHandlerPlain,      0,  kStr5Int3,              nullptr},
    {false, "AddLine",                         kBool,  0,   0x9,    kHandlerVariant,    0,  {},                     nullptr},
    {false, "AddLine+",                        kBool,  0,   0x14C,  kHandlerPlain,      1,  kStr5Int4,              nullptr},
    {false, "Addr",                            kInt,   0,   -1,     kHandlerPlain,      0,  kVar1,                  nullptr},
    {true,  "AddrPageSize",                    kInt,   0,   0x0,    kHandlerPlain,      0,  {},                     ""},
    {false, "AddTrailingSlash",                kStr,   255, 0x400,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "AdjPtr",                          kInt,   0,   0x10A,  kHandlerPlain,      0,  kInt4x2,                nullptr},
    {false, "Alarm",                           kNone,  0,   0x10B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Ask",                             kBool,  0,   0x422,  kHandlerPlain,      1,  kStr8StrVar16Int7,      nullptr},
    {false, "AskFilename",                     kBool,  0,   0x402,  kHandlerPlain,      2,  kStr8StrVar16Int7x2,    nullptr},
    {false, "AskNumeric",                      kBool,  0,   0x403,  kHandlerPlain,      0,  kStr8StrVar16,          nullptr},
    {false, "AskPopWin",                       kBool,  0,   0x404,  kHandlerPlain,      1,  kStr8StrVar16Int7,      nullptr},
    {false, "BackSpace",                       kBool,  0,   0x24,   kRepeat,            0,  {},                     nullptr},
    {false, "BegFile",                         kBool,  0,   0xA,    kHandlerPlain,      0,  {},                     nullptr},
    {false, "BegLine",                         kBool,  0,   0x15,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "BegLineTog",                      kBool,  0,   0x10C,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "BegWindow",                       kBool,  0,   0x16,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "BegWord",                         kBool,  0,   0x17,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "BinaryMode",                      kInt,   0,   0x10D,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "BinaryMode+",                     kInt,   0,   0x10E,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "BreakHookChain",                  kNone,  0,   0x10F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "BrowseDir",                       kStr,   255, 0x405,  kHandlerPlain,      2,  kStr8x2,                nullptr},
    {false, "BrowseMode",                      kInt,   0,   0x110,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "BrowseMode+",                     kInt,   0,   0x111,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "BufferSizeK",                     kInt,   0,   0x115,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "BufferType",                      kInt,   0,   0x116,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "BufferType+",                     kInt,   0,   0x117,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "BufferVideo",                     kNone,  0,   0x118,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "BuildPickBuffer",                 kBool,  0,   0x0,    kHandlerPlain,      1,  kStr5Int3,              "See BuildPickBufferEx() command"},
    {false, "BuildPickBufferEx",               kBool,  0,   0x119,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {true,  "BuildSynhiExtList",               kNone,  0,   0x545,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Capture",                         kBool,  0,   0x11A,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {true,  "CfgRange",                        kInt,   0,   0x546,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "ChainCmd",                        kNone,  0,   0x11B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ChangeCurrFilename",              kBool,  0,   0x11C,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "ChangeCurrFilename+",             kBool,  0,   0x11D,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "ChangedFilesExist",               kBool,  0,   0x11E,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ChDir",                           kBool,  0,   0x11F,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "CheckDefaultExt",                 kBool,  0,   0x120,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "ChooseFont",                      kBool,  0,   0x121,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ChrSet",                          kStr,   32,  0x356,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "ClearBit",                        kNone,  0,   0x512,  kHandlerPlain,      0,  kStrVal11Int3,          nullptr},
    {false, "ClearBufferDaTmAttr",             kNone,  0,   0x122,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ClearEditWindows",                kNone,  0,   0x123,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ClearPhysicalScreen",             kNone,  0,   0x124,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ClearUndoRedoList",               kNone,  0,   0x125,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ClosePrint",                      kNone,  0,   0x126,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CloseWindow",                     kBool,  0,   0x18,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "ClrEol",                          kNone,  0,   0x127,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ClrScr",                          kBool,  0,   0x128,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CmpiStr",                         kInt,   0,   0x129,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "CompareLines",                    kInt,   0,   0x12A,  kHandlerPlain,      5,  kInt3Int4x4,            nullptr},
    {false, "ComputeX1",                       kInt,   0,   0x12B,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "ComputeY1",                       kInt,   0,   0x12C,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "Copy",                            kBool,  0,   0x19,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "Copy+",                           kBool,  0,   0x12D,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "CopyAppend",                      kBool,  0,   0x1A,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "CopyAppendToWinClip",             kBool,  0,   0x12E,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "CopyAppendToWinClip+",            kBool,  0,   0x12F,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "CopyBlock",                       kBool,  0,   0x1B,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "CopyBlock+",                      kBool,  0,   0x130,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "CopyFile",                        kBool,  0,   0x131,  kHandlerPlain,      2,  kStr5x2Int3,            nullptr},
    {false, "CopyToClipboard",                 kBool,  0,   0x134,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CopyToWinClip",                   kBool,  0,   0x135,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "CopyToWinClip+",                  kBool,  0,   0x136,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "CreateBuffer",                    kInt,   0,   0x139,  kHandlerPlain,      3,  kStr5Int3x3,            nullptr},
    {false, "CreateTempBuffer",                kInt,   0,   0x13A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CReturn",                         kBool,  0,   0x1C,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrChar",                        kInt,   0,   0x13B,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "CurrChar+",                       kInt,   0,   0x13E,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "CurrCol",                         kInt,   0,   0x13F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrDir",                         kStr,   255, 0x406,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrExt",                         kStr,   255, 0x407,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrFilename",                    kStr,   255, 0x408,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrLine",                        kInt,   0,   0x140,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrLineLen",                     kInt,   0,   0x141,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrLineMultiLineDelimiterType",  kInt,   0,   0x142,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrLinePtr",                     kInt,   0,   0x143,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrMacroFilename",               kStr,   255, 0x409,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrPos",                         kInt,   0,   0x144,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrRow",                         kInt,   0,   0x145,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrX",                           kInt,   0,   0x146,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CurrXoffset",                     kInt,   0,   0x149,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Cut",                             kBool,  0,   0x1D,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "Cut+",                            kBool,  0,   0x14A,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "CutAppend",                       kBool,  0,   0x1E,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "CutAppendToWinClip",              kBool,  0,   0x14B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "CutToWinClip",                    kBool,  0,   0x14D,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "DecodeDTA",                       kStr,   80,  0x0,    kHandlerPlain,      0,  kStr5,                  "See FFName() and related functions"},
    {false, "DecodePickBuffer",                kStr,   80,  0x0,    kHandlerPlain,      0,  kStr5,                  "See PBName() and related functions"},
    {false, "DelAllBookMarks",                 kNone,  0,   0x150,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "DelAnyChar",                      kBool,  0,   0x21,   kRepeat,            0,  {},                     nullptr},
    {false, "DelAnyCharOrBlock",               kBool,  0,   0x1F,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "DelAutoLoadMacro",                kBool,  0,   0x151,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "Delay",                           kNone,  0,   0x152,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "DelBlock",                        kBool,  0,   0x22,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "DelBookMark",                     kBool,  0,   0x153,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "DelBufferVar",                    kBool,  0,   0x154,  kHandlerPlain,      1,  kStr5Int4,              nullptr},
    {false, "DelChar",                         kBool,  0,   0x20,   kRepeat,            0,  {},                     nullptr},
    {false, "DelCharOrBlock",                  kBool,  0,   0x23,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "DelGlobalVar",                    kBool,  0,   0x155,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "DelHistory",                      kBool,  0,   0x156,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "DelHistoryStr",                   kBool,  0,   0x157,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "DelLeftWord",                     kBool,  0,   0x27,   kRepeat,            0,  {},                     nullptr},
    {false, "DelLine",                         kBool,  0,   0x29,   kRepeat,            0,  {},                     nullptr},
    {false, "DelRightWord",                    kBool,  0,   0x26,   kRepeat,            0,  {},                     nullptr},
    {false, "DelStr",                          kStr,   255, 0x40B,  kHandlerPlain,      0,  kStr8Int7x2,            nullptr},
    {false, "DelToEol",                        kBool,  0,   0x25,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "DelWindow",                       kBool,  0,   0x28,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "Disable",                         kNone,  0,   0x501,  kHandlerPlain,      0,  kKeyDef3,               nullptr},
    {true,  "DisablePromptKeys",               kNone,  0,   0x547,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "DisplayMode",                     kInt,   0,   0x158,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "DisplayMode+",                    kInt,   0,   0x159,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "DistanceToTab",                   kInt,   0,   0x15A,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "Dos",                             kBool,  0,   0x15B,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "Dos+",                            kBool,  0,   0x15C,  kHandlerPlain,      1,  kStr5Int4,              nullptr},
    {false, "DosIOResult",                     kInt,   0,   0x15D,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Down",                            kBool,  0,   0x4,    kRepeat,            0,  {},                     nullptr},
    {false, "DrawBox",                         kNone,  0,   0x15F,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "DupLine",                         kBool,  0,   0x401,  kRepeat,            0,  {},                     nullptr},
    {false, "EditAutoLoadList",                kBool,  0,   0x161,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "EditBuffer",                      kInt,   0,   0x162,  kHandlerPlain,      2,  kStr5Int4Int3,          nullptr},
    {false, "EditDistance",                    kInt,   0,   0x163,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "EditFile",                        kInt,   0,   0x164,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "EditFile+",                       kInt,   0,   0x3A2,  kHandlerPlain,      1,  kStrTmp255Int3,         nullptr},
    {true,  "EditorType",                      kInt,   0,   0x548,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "EditPopWin",                      kBool,  0,   0x165,  kHandlerPlain,      0,  kStr5Int3x6,            nullptr},
    {false, "EditThisFile",                    kInt,   0,   0x166,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "EditThisFile+",                   kInt,   0,   0x167,  kHandlerPlain,      1,  kStrTmp255Int3,         nullptr},
    {true,  "EffectiveWidth",                  kInt,   0,   0x549,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "EmptyBuffer",                     kBool,  0,   0x168,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "EmptyBuffer+",                    kBool,  0,   0x169,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "EmptyWinClip",                    kBool,  0,   0x16A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Enable",                          kBool,  0,   0x500,  kHandlerPlain,      1,  kKeyDef3Int4,           nullptr},
    {true,  "EnablePromptKeys",                kNone,  0,   0x54A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "EndFile",                         kBool,  0,   0x2A,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "EndLine",                         kBool,  0,   0x2B,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "EndLineTog",                      kBool,  0,   0x16B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "EndProcess",                      kBool,  0,   0x16E,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "EndWindow",                       kBool,  0,   0x2D,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "EndWord",                         kBool,  0,   0x2E,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "EntabCurrLine",                   kBool,  0,   0x16F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "EquiStr",                         kBool,  0,   0x170,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "EraseDiskFile",                   kBool,  0,   0x171,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "Escape",                          kBool,  0,   0x2F,   kHandlerPlain,      0,  {},                     nullptr},
    {true,  "ExecCmd",                         kNone,  0,   0x0,    kHandlerPlain,      0,  {},                     ""},
    {false, "ExecHook",                        kInt,   0,   0x172,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "ExecLoadedMacro",                 kInt,   0,   0x173,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "ExecMacro",                       kBool,  0,   0x174,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "ExecMacro+",                      kBool,  0,   0x175,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "ExecScrapMacro",                  kBool,  0,   0x176,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ExistBufferVar",                  kBool,  0,   0x177,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "ExistGlobalVar",                  kBool,  0,   0x178,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "Exit",                            kBool,  0,   0x30,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "ExpandPath",                      kStr,   255, 0x40C,  kHandlerPlain,      1,  kStr8Int7,              nullptr},
    {false, "ExpandTabsToSpaces",              kBool,  0,   0x179,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ExpandTilde",                     kStr,   255, 0x40D,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "fClose",                          kInt,   0,   0x17A,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "fCreate",                         kInt,   0,   0x17B,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "fDup",                            kInt,   0,   0x17C,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "fDup2",                           kInt,   0,   0x17D,  kHandlerPlain,      0,  kInt4x2,                nullptr},
    {false, "FFAttribute",                     kInt,   0,   0x17E,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFDate",                          kInt,   0,   0x17F,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFDateStr",                       kStr,   12,  0x40E,  kHandlerPlain,      1,  kInt7,                  nullptr},
    {false, "FFHighDateTime",                  kInt,   0,   0x180,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFisDir",                         kBool,  0,   0x181,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFisLink",                        kBool,  0,   0x182,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFLowDateTime",                   kInt,   0,   0x183,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFName",                          kStr,   255, 0x40F,  kHandlerPlain,      1,  kInt7,                  nullptr},
    {false, "FFSize",                          kInt,   0,   0x184,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFSizeHigh",                      kInt,   0,   0x185,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFSizeStr",                       kStr,   15,  0x410,  kHandlerPlain,      1,  kInt7,                  nullptr},
    {false, "FFTime",                          kInt,   0,   0x186,  kHandlerPlain,      1,  kInt4,                  nullptr},
    {false, "FFTimeStr",                       kStr,   12,  0x411,  kHandlerPlain,      1,  kInt7,                  nullptr},
    {false, "FileChanged",                     kInt,   0,   0x187,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "FileChanged+",                    kInt,   0,   0x188,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "FileExists",                      kInt,   0,   0x189,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "FillBlock",                       kBool,  0,   0x31,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "FillBlock+",                      kBool,  0,   0x18A,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "Find",                            kBool,  0,   0x32,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "Find+",                           kBool,  0,   0x18D,  kHandlerPlain,      1,  kStr5x2,                nullptr},
    {false, "FindFileClose",                   kBool,  0,   0x18E,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "FindFirst",                       kInt,   0,   0x0,    kHandlerPlain,      2,  kStr5Int3x2,            "See FindFirstFile() command"},
    {false, "FindFirstFile",                   kInt,   0,   0x18F,  kHandlerPlain,      0,  kStr5Int3,              nullptr},
    {false, "FindHistoryStr",                  kInt,   0,   0x190,  kHandlerPlain,      0,  kStr5Int3,              nullptr},
    {true,  "FindInfoPtr",                     kInt,   0,   0x54B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "FindNext",                        kInt,   0,   0x0,    kHandlerPlain,      1,  kInt3,                  "See FindNextFile() command"},
    {false, "FindNextFile",                    kBool,  0,   0x191,  kHandlerPlain,      0,  kInt4Int3,              nullptr},
    {false, "FindThisFile",                    kBool,  0,   0x192,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "FinishEditWindows",               kNone,  0,   0x193,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "FixAndFindPath",                  kStr,   255, 0x412,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "Flip",                            kBool,  0,   0x33,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "Flip+",                           kStr,   255, 0x322,  kHandlerPlain,      0,  kStr1,                  nullptr},
    {false, "FlushProfile",                    kBool,  0,   0x194,  kHandlerPlain,      1,  kStr5,                  nullptr},
    {false, "fOpen",                           kInt,   0,   0x195,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "Format",                          kStr,   255, 0x0,    kHandlerFormatted,  0,  {},                     nullptr},
    {false, "fRead",                           kInt,   0,   0x196,  kHandlerPlain,      0,  kInt4StrVar12Int3,      nullptr},
    {true,  "fRead2",                          kInt,   0,   0x54C,  kHandlerPlain,      0,  kInt4StrVar12Int3,      nullptr},
    {false, "fReadFile",                       kInt,   0,   0x197,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "FreeWorkBuffer",                  kBool,  0,   0x198,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "fSeek",                           kInt,   0,   0x199,  kHandlerPlain,      0,  kInt4x2Int3,            nullptr},
    {false, "FullWindow",                      kBool,  0,   0x19A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "fWrite",                          kInt,   0,   0x19B,  kHandlerPlain,      0,  kInt4Str5,              nullptr},
    {false, "fWriteFile",                      kInt,   0,   0x19C,  kHandlerPlain,      1,  kInt4Int3,              nullptr},
    {true,  "GenerateIndex2",                  kNone,  0,   0x54D,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetBit",                          kInt,   0,   0x510,  kHandlerPlain,      0,  kStrVal11Int3,          nullptr},
    {false, "GetBookMarkInfo",                 kBool,  0,   0x19D,  kHandlerPlain,      0,  kStr5IntVar4x5,         nullptr},
    {false, "GetBufferDaTmAttr",               kInt,   0,   0x19E,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetBufferId",                     kInt,   0,   0x19F,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "GetBufferId+",                    kInt,   0,   0x1A0,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "GetBufferInt",                    kInt,   0,   0x1A1,  kHandlerPlain,      1,  kStr5Int4,              nullptr},
    {false, "GetBufferStr",                    kStr,   255, 0x413,  kHandlerPlain,      1,  kStr8Int7,              nullptr},
    {false, "GetCharWidthHeight",              kNone,  0,   0x1A2,  kHandlerPlain,      0,  kIntVar4x2,             nullptr},
    {false, "GetClipBoardBlockType",           kInt,   0,   0x1A3,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetClockTicks",                   kInt,   0,   0x1A4,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetColorTableValue",              kInt,   0,   0x1A5,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "GetConnectionType",               kInt,   0,   0x1A6,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {true,  "GetData",                         kStr,   255, 0x37B,  kHandlerPlain,      0,  kDataDef3Int4,          nullptr},
    {false, "GetDate",                         kNone,  0,   0x1A7,  kHandlerPlain,      0,  kIntVar4x4,             nullptr},
    {false, "GetDateStr",                      kStr,   12,  0x414,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetDir",                          kStr,   255, 0x415,  kHandlerPlain,      1,  kChr2,                  nullptr},
    {false, "GetDirSeparator",                 kChar,  0,   0x1A8,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetDrive",                        kChar,  0,   0x104,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetEnvStr",                       kStr,   255, 0x416,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {true,  "GetFilename",                     kStr,   255, 0x54E,  kHandlerPlain,      0,  kInt4x2Int3,            nullptr},
    {false, "GetFileSize",                     kInt,   0,   0x1A9,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "GetFileToken",                    kStr,   255, 0x417,  kHandlerPlain,      0,  kStr8Int7,              nullptr},
    {false, "GetFont",                         kBool,  0,   0x1AA,  kHandlerPlain,      0,  kStrVar12IntVar4x2,     nullptr},
    {true,  "GetForcedCmd",                    kInt,   0,   0x54F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetFoundText",                    kStr,   255, 0x418,  kHandlerPlain,      1,  kInt7,                  nullptr},
    {false, "GetFreeHistory",                  kInt,   0,   0x1AB,  kHandlerPlain,      1,  kStr5,                  nullptr},
    {false, "GetGlobalInt",                    kInt,   0,   0x1AC,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "GetGlobalStr",                    kStr,   255, 0x419,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "GetHistoryStr",                   kStr,   255, 0x41A,  kHandlerPlain,      0,  kInt7x2,                nullptr},
    {false, "GetHomePath",                     kStr,   255, 0x41B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetHookState",                    kInt,   0,   0x1AD,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "GetKey",                          kInt,   0,   0x1AE,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetKeyFlags",                     kInt,   0,   0x1B0,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetLineNumberLength",             kInt,   0,   0x1B1,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetMarkedText",                   kStr,   255, 0x40A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetMaxRowsCols",                  kNone,  0,   0x1B2,  kHandlerPlain,      0,  kIntVar4x2,             nullptr},
    {false, "GetNextConnection",               kBool,  0,   0x1B3,  kHandlerPlain,      0,  kStrVar12x2,            nullptr},
    {false, "GetNextProfileItem",              kBool,  0,   0x1B4,  kHandlerPlain,      0,  kStrVar12x2,            nullptr},
    {false, "GetNextProfileSectionName",       kBool,  0,   0x1B5,  kHandlerPlain,      0,  kStrVar12,              nullptr},
    {false, "GetOutputDriver",                 kInt,   0,   0x1B6,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetPositionInfo",                 kStr,   255, 0x41C,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetProfileInt",                   kInt,   0,   0x1B7,  kHandlerPlain,      1,  kStr5x2Int4Str5,        nullptr},
    {false, "GetProfileStr",                   kStr,   255, 0x41D,  kHandlerPlain,      1,  kStr8x4,                nullptr},
    {false, "GetRedoInfoBuffer",               kInt,   0,   0x1B8,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetRemoteName",                   kStr,   255, 0x41E,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "GetShortPath",                    kStr,   255, 0x41F,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "GetStr",                          kInt,   0,   0x1AF,  kHandlerPlain,      0,  kStrVar12Int3,          nullptr},
    {false, "GetStrAttr",                      kInt,   0,   0x1B9,  kHandlerPlain,      0,  kStrVar12x2Int3,        nullptr},
    {false, "GetStrAttrXY",                    kInt,   0,   0x1BA,  kHandlerPlain,      0,  kInt3x2StrVar12x2Int3,  nullptr},
    {false, "GetStrFromClipboard",             kStr,   255, 0x420,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetStrFromWinClip",               kStr,   255, 0x421,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetStrXY",                        kInt,   0,   0x1BB,  kHandlerPlain,      0,  kInt3x2StrVar12Int3,    nullptr},
    {false, "GetSynFilename",                  kStr,   255, 0x423,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetSynLanguageType",              kInt,   0,   0x1BC,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetSynMultiLnDlmt",               kBool,  0,   0x1BD,  kHandlerPlain,      0,  kStrVar12x2,            nullptr},
    {false, "GetSynQuote",                     kBool,  0,   0x1BE,  kHandlerPlain,      0,  kStrVar12,              nullptr},
    {false, "GetSynSingleLnDlmt",              kBool,  0,   0x1BF,  kHandlerPlain,      0,  kStrVar12,              nullptr},
    {false, "GetSynToEOL",                     kBool,  0,   0x1C2,  kHandlerPlain,      0,  kStrVar12,              nullptr},
    {false, "GetSystemInfo",                   kInt,   0,   0x390,  kHandlerPlain,      6,  kIntVar4x5StrVar12,     nullptr},
    {false, "GetTempPath",                     kStr,   255, 0x424,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetText",                         kStr,   255, 0x310,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "GetTime",                         kInt,   0,   0x1C3,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "GetTime+",                        kNone,  0,   0x1C4,  kHandlerPlain,      0,  kIntVar4x4,             nullptr},
    {false, "GetTimeStr",                      kStr,   12,  0x425,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetToken",                        kStr,   255, 0x426,  kHandlerPlain,      0,  kStr8x2Int7,            nullptr},
    {false, "GetUndoInfoBuffer",               kInt,   0,   0x1C5,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetVideoInfo",                    kInt,   0,   0x0,    kHandlerPlain,      0,  {},                     ""},
    {false, "GetVolumeInfo",                   kStr,   255, 0x427,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "GetWheelScrollLines",             kInt,   0,   0x1C6,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "GetWindowHandleHack",             kInt,   0,   0x550,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetWindowInfo",                   kInt,   0,   0x1C7,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetWindowTitle",                  kStr,   255, 0x428,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetWinHandle",                    kInt,   0,   0x1C8,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GetWord",                         kStr,   255, 0x429,  kHandlerPlain,      2,  kInt7Str8,              nullptr},
    {false, "GetWorkBuffer",                   kInt,   0,   0x1C9,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GlobalUnDelete",                  kBool,  0,   0x1CA,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GotoBlockBegin",                  kBool,  0,   0x34,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "GotoBlockBeginCol",               kBool,  0,   0x1CB,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GotoBlockEnd",                    kBool,  0,   0x37,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "GotoBlockEndCol",                 kBool,  0,   0x1CC,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GotoBufferId",                    kBool,  0,   0x1CD,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "GotoColumn",                      kBool,  0,   0x38,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "GotoColumn+",                     kBool,  0,   0x1CE,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "GotoLine",                        kBool,  0,   0x39,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "GotoLine+",                       kBool,  0,   0x1CF,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "GotoMark",                        kBool,  0,   0x3A,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "GotoMark+",                       kBool,  0,   0x1D0,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "GotoMouseCursor",                 kBool,  0,   0x1D1,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "GotoNextNonWhite",                kBool,  0,   0x551,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "GotoNextWhite",                   kBool,  0,   0x552,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "GotoPos",                         kBool,  0,   0x1D2,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "GotoRow",                         kBool,  0,   0x1D3,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "GotoWindow",                      kBool,  0,   0x1D4,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "GotoWindow+",                     kBool,  0,   0x1D5,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "GotoXoffset",                     kBool,  0,   0x1D6,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "GotoXY",                          kNone,  0,   0x1D7,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {true,  "HashStr",                         kInt,   0,   0x553,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "Help",                            kBool,  0,   0x1D8,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "Help+",                           kBool,  0,   0x1D9,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {true,  "HelperFunctionOffset",            kInt,   0,   0x554,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "HexEdit",                         kInt,   0,   0x1DA,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "HexEdit+",                        kInt,   0,   0x1DB,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "HiByte",                          kInt,   0,   0x1DC,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "HideMouse",                       kNone,  0,   0x1DD,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "HiLiteFoundText",                 kNone,  0,   0x1DE,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "HiWord",                          kInt,   0,   0x1DF,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "Hook",                            kInt,   0,   0x160,  kHandlerPlain,      0,  kInt3Proc3,             nullptr},
    {true,  "HookDebugger",                    kNone,  0,   0x555,  kHandlerPlain,      0,  kProc3,                 nullptr},
    {false, "HookDisplay",                     kNone,  0,   0x335,  kHandlerPlain,      0,  kProcOpt3x4,            nullptr},
    {false, "HWindow",                         kBool,  0,   0x3B,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "InByte",                          kInt,   0,   0x0,    kHandlerPlain,      0,  kInt3,                  ""},
    {false, "InitSynhiCurrFile",               kBool,  0,   0x1E0,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "InsertData",                      kBool,  0,   0x1E1,  kHandlerPlain,      0,  kDataDef3,              nullptr},
    {false, "InsertFile",                      kBool,  0,   0x1E2,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "InsertFile+",                     kBool,  0,   0x1E3,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {true,  "InsertFileNow",                   kBool,  0,   0x556,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {true,  "InsertHelp",                      kInt,   0,   0x557,  kHandlerPlain,      0,  kInt4Str5Int3,          nullptr},
    {true,  "InsertKeyAssignments",            kNone,  0,   0x558,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "InsertLine",                      kBool,  0,   0x3C,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "InsertLine+",                     kBool,  0,   0x1E4,  kHandlerPlain,      1,  kStr5Int4,              nullptr},
    {false, "InsertText",                      kBool,  0,   0x1E5,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {true,  "InsertTopic",                     kBool,  0,   0x559,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "InsStr",                          kStr,   255, 0x42A,  kHandlerPlain,      0,  kStr8x2Int7,            nullptr},
    {true,  "Interp",                          kInt,   0,   0x55A,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "Intr",                            kNone,  0,   0x0,    kHandlerPlain,      0,  kInt3Reg4,              ""},
    {false, "InWord",                          kInt,   0,   0x0,    kHandlerPlain,      0,  kInt3,                  ""},
    {false, "is32BitApp",                      kBool,  0,   0x1E6,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isAlpha",                         kBool,  0,   0x1E7,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isAlpha+",                        kBool,  0,   0x1E8,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isAlphaNum",                      kBool,  0,   0x1E9,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isAlphaNum+",                     kBool,  0,   0x1EA,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isAutoLoaded",                    kBool,  0,   0x1EB,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isAutoLoaded2",                   kBool,  0,   0x1EC,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isBlockDevice",                   kBool,  0,   0x1ED,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "isBlockInCurrFile",               kInt,   0,   0x1EE,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isBlockMarked",                   kInt,   0,   0x1EF,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isBookMarkSet",                   kBool,  0,   0x1F0,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isCharDevice",                    kBool,  0,   0x1F1,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "isCurrLineInBlock",               kBool,  0,   0x1F2,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isCursorInBlock",                 kInt,   0,   0x1F3,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isDigit",                         kBool,  0,   0x1F4,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isDigit+",                        kBool,  0,   0x1F5,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isDirSeparator",                  kBool,  0,   0x1F6,  kHandlerPlain,      0,  kChr2,                  nullptr},
    {false, "isDiskFileChanged",               kBool,  0,   0x1F7,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isFullScreen",                    kBool,  0,   0x1F8,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isGUI",                           kBool,  0,   0x1F9,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isHexDigit",                      kBool,  0,   0x1FA,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isHexDigit+",                     kBool,  0,   0x1FB,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isKeyAssigned",                   kBool,  0,   0x1FC,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "isLower",                         kBool,  0,   0x1FD,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isLower+",                        kBool,  0,   0x1FE,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isMacroLoaded",                   kBool,  0,   0x1FF,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isScrapMacro",                    kBool,  0,   0x200,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isTrailingSlash",                 kBool,  0,   0x201,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isTypeableKey",                   kBool,  0,   0x204,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "isUpper",                         kBool,  0,   0x205,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isUpper+",                        kBool,  0,   0x206,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isWhite",                         kBool,  0,   0x207,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isWhite+",                        kBool,  0,   0x208,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isWildPath",                      kBool,  0,   0x209,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "isWinClipAvailable",              kBool,  0,   0x20A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "isWord",                          kBool,  0,   0x20B,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "isWord+",                         kBool,  0,   0x20C,  kHandlerPlain,      1,  kStr5x2,                nullptr},
    {false, "isZoomed",                        kBool,  0,   0x20F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "JoinLine",                        kBool,  0,   0x3D,   kHandlerPlain,      0,  {},                     nullptr},
    {true,  "KBDMacroBegin",                   kBool,  0,   0x55B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "KeyCode",                         kInt,   0,   0x212,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "KeyName",                         kStr,   255, 0x341,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "KeyPressed",                      kBool,  0,   0x213,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "KillBlock",                       kBool,  0,   0x3E,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "KillFile",                        kBool,  0,   0x214,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "KillFindContext",                 kNone,  0,   0x215,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "KillLine",                        kBool,  0,   0x42B,  kRepeat,            0,  {},                     nullptr},
    {false, "KillLocation",                    kBool,  0,   0x216,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "KillPosition",                    kBool,  0,   0x217,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "KillToEol",                       kBool,  0,   0x3F,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "lCapture",                        kBool,  0,   0x218,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "lDos",                            kBool,  0,   0x219,  kHandlerPlain,      0,  kStr5x2Int4,            nullptr},
    {false, "Left",                            kBool,  0,   0x1,    kRepeat,            0,  {},                     nullptr},
    {false, "LeftStr",                         kStr,   255, 0x42C,  kHandlerPlain,      0,  kStr8Int7,              nullptr},
    {false, "lFind",                           kBool,  0,   0x21A,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "LineDraw",                        kBool,  0,   0x21B,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "LineTypeMenu",                    kInt,   0,   0x21C,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "LinkSynFile",                     kBool,  0,   0x21D,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "List",                            kInt,   0,   0x21E,  kHandlerPlain,      2,  kStr5Int3,              nullptr},
    {false, "ListFooter",                      kNone,  0,   0x21F,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "ListHeader",                      kNone,  0,   0x220,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "Literal",                         kBool,  0,   0x40,   kHandlerPlain,      0,  {},                     nullptr},
    {true,  "lLeftBtn",                        kBool,  0,   0x55C,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "lList",                           kInt,   0,   0x221,  kHandlerPlain,      0,  kStr5Int3x3,            nullptr},
    {false, "LoadBuffer",                      kInt,   0,   0x222,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "LoadDir",                         kStr,   255, 0x444,  kHandlerPlain,      1,  kInt7,                  nullptr},
    {false, "LoadHistory",                     kBool,  0,   0x224,  kHandlerPlain,      1,  kStr5,                  nullptr},
    {false, "LoadKeyMacro",                    kBool,  0,   0x229,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "LoadKeyMacro+",                   kBool,  0,   0x22A,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "LoadMacro",                       kBool,  0,   0x22D,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "LoadMacro+",                      kBool,  0,   0x22E,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "LoadProfileSection",              kBool,  0,   0x22F,  kHandlerPlain,      1,  kStr5x2,                nullptr},
    {false, "LoadProfileSectionNames",         kBool,  0,   0x230,  kHandlerPlain,      1,  kStr5,                  nullptr},
    {false, "LoadStartupMacros",               kBool,  0,   0x233,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "LoadSynhiAssoc",                  kBool,  0,   0x234,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "LoadUserInterface",               kBool,  0,   0x235,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "LoByte",                          kInt,   0,   0x236,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "LocalHelp",                       kBool,  0,   0x237,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {true,  "LoCase",                          kChar,  0,   0x55D,  kHandlerPlain,      0,  kChr2,                  nullptr},
    {false, "LockCurrentFile",                 kInt,   0,   0x238,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {true,  "LockMacroId",                     kBool,  0,   0x55E,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "LogDrive",                        kInt,   0,   0x107,  kHandlerPlain,      0,  kChr2,                  nullptr},
    {false, "LongestLineInBuffer",             kInt,   0,   0x239,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Lower",                           kBool,  0,   0x41,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "Lower+",                          kStr,   255, 0x42D,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "LoWord",                          kInt,   0,   0x23A,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {true,  "lProcess",                        kInt,   0,   0x50C,  kHandlerPlain,      0,  kCmdMap3Int3,           nullptr},
    {false, "lRead",                           kBool,  0,   0x23B,  kHandlerPlain,      1,  kStrVar12Int3x2,        nullptr},
    {false, "lReadNumeric",                    kBool,  0,   0x23C,  kHandlerPlain,      0,  kStrVar12Int3,          nullptr},
    {false, "lRepeatFind",                     kBool,  0,   0x23D,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "lReplace",                        kBool,  0,   0x23E,  kHandlerPlain,      0,  kStr5x3,                nullptr},
    {true,  "lRightBtn",                       kBool,  0,   0x55F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "lShowEntryScreen",                kNone,  0,   0x240,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "LTrim",                           kStr,   255, 0x42E,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "lVersion",                        kNone,  0,   0x241,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MacroStackAvail",                 kInt,   0,   0x242,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MakeEditWindow",                  kBool,  0,   0x243,  kHandlerPlain,      0,  kInt3x5,                nullptr},
    {false, "MakeTempName",                    kStr,   255, 0x42F,  kHandlerPlain,      1,  kStr8x2,                nullptr},
    {false, "Mark",                            kBool,  0,   0x244,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "MarkAll",                         kBool,  0,   0x42,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "MarkAll+",                        kBool,  0,   0x245,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "MarkBlockBegin",                  kBool,  0,   0x43,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "MarkBlockEnd",                    kBool,  0,   0x44,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "MarkChar",                        kBool,  0,   0x45,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "MarkColumn",                      kBool,  0,   0x46,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "MarkColumn+",                     kBool,  0,   0x246,  kHandlerPlain,      0,  kInt4Int3Int4Int3,      nullptr},
    {false, "MarkFoundText",                   kBool,  0,   0x247,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "MarkLine",                        kBool,  0,   0x47,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "MarkLine+",                       kBool,  0,   0x248,  kHandlerPlain,      0,  kInt4x2,                nullptr},
    {false, "MarkStream",                      kBool,  0,   0x48,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "MarkToEol",                       kBool,  0,   0x49,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "MarkWord",                        kBool,  0,   0x4A,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "MatchFilename",                   kBool,  0,   0x249,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "MaxBufferId",                     kInt,   0,   0x24A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MemUsedK",                        kInt,   0,   0x24B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MenuKey",                         kInt,   0,   0x24C,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MenuOption",                      kInt,   0,   0x24D,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MenuStr",                         kStr,   255, 0x311,  kHandlerPlain,      0,  kMenu3Int3,             nullptr},
    {false, "Message",                         kNone,  0,   0x14F,  kHandlerFormatted,  0,  {},                     nullptr},
    {false, "MkDir",                           kBool,  0,   0x24E,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "MouseHotSpot",                    kInt,   0,   0x24F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MouseKeyHeld",                    kBool,  0,   0x250,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MouseMarking",                    kNone,  0,   0x251,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "MouseStatus",                     kInt,   0,   0x252,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MouseWindowId",                   kInt,   0,   0x253,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "Move",                            kNone,  0,   0x560,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "MoveBlock",                       kBool,  0,   0x254,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "MoveBufBack",                     kBool,  0,   0x255,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MoveBufForw",                     kBool,  0,   0x256,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "MoveFile",                        kBool,  0,   0x257,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "MovePopWin",                      kBool,  0,   0x258,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "MsgBox",                          kInt,   0,   0x259,  kHandlerPlain,      3,  kStr5x2Int3,            nullptr},
    {false, "MsgBoxBuff",                      kInt,   0,   0x25A,  kHandlerPlain,      2,  kStr5Int3Int4,          nullptr},
    {false, "MsgBoxEx",                        kInt,   0,   0x25B,  kHandlerPlain,      0,  kStr5x3,                nullptr},
    {false, "NewFile",                         kBool,  0,   0x4B,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "NextChar",                        kBool,  0,   0x6,    kRepeat,            0,  {},                     nullptr},
    {false, "NextDiskConnection",              kBool,  0,   0x25C,  kHandlerPlain,      0,  kStrVar12Int3,          nullptr},
    {false, "NextFile",                        kBool,  0,   0x25D,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "NextWindow",                      kBool,  0,   0x4C,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "NoOp",                            kBool,  0,   0x4D,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "NoSound",                         kNone,  0,   0x25E,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "NumFiles",                        kInt,   0,   0x25F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "NumFileTokens",                   kInt,   0,   0x260,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "NumHistoryItems",                 kInt,   0,   0x261,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "NumHistoryNames",                 kInt,   0,   0x262,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "NumLines",                        kInt,   0,   0x263,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "NumTokens",                       kInt,   0,   0x264,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "NumWindows",                      kInt,   0,   0x265,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Ofs",                             kInt,   0,   0x232,  kHandlerPlain,      0,  kVar4,                  nullptr},
    {false, "OneWindow",                       kBool,  0,   0x4E,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "OutByte",                         kNone,  0,   0x0,    kHandlerPlain,      0,  kInt3x2,                ""},
    {false, "OutWord",                         kNone,  0,   0x0,    kHandlerPlain,      0,  kInt3x2,                ""},
    {false, "PageDown",                        kBool,  0,   0x14,   kRepeat,            0,  {},                     nullptr},
    {false, "PageUp",                          kBool,  0,   0x13,   kRepeat,            0,  {},                     nullptr},
    {false, "Paste",                           kBool,  0,   0x4F,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "Paste+",                          kBool,  0,   0x266,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "PasteFromWinClip",                kBool,  0,   0x267,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "PasteFromWinClip+",               kBool,  0,   0x268,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "PasteReplace",                    kBool,  0,   0x50,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "PasteReplaceFromWinClip",         kBool,  0,   0x269,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PasteUnDelete",                   kBool,  0,   0x26A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBAttribute",                     kInt,   0,   0x26B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBDate",                          kInt,   0,   0x26C,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBDateStr",                       kStr,   12,  0x430,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBisDir",                         kBool,  0,   0x26D,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBisLink",                        kBool,  0,   0x26E,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBName",                          kStr,   255, 0x431,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBSize",                          kInt,   0,   0x26F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBSizeHigh",                      kInt,   0,   0x270,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBSizeStr",                       kStr,   15,  0x432,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBTime",                          kInt,   0,   0x271,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PBTimeStr",                       kStr,   12,  0x433,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PeekByte",                        kInt,   0,   0x272,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "PeekLong",                        kInt,   0,   0x273,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "PeekWord",                        kInt,   0,   0x274,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "PickDir",                         kStr,   255, 0x434,  kHandlerPlain,      1,  kStr8,                  nullptr},
    {false, "PickDrive",                       kChar,  0,   0x275,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PickFile",                        kStr,   255, 0x435,  kHandlerPlain,      1,  kStr8Int7,              nullptr},
    {false, "PlaceMark",                       kBool,  0,   0x51,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "PlaceMark+",                      kBool,  0,   0x276,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "PokeByte",                        kNone,  0,   0x277,  kHandlerPlain,      0,  kInt4Int3,              nullptr},
    {false, "PokeLong",                        kNone,  0,   0x278,  kHandlerPlain,      0,  kInt4x2,                nullptr},
    {false, "PokeWord",                        kNone,  0,   0x279,  kHandlerPlain,      0,  kInt4Int3,              nullptr},
    {false, "PopBlock",                        kBool,  0,   0x27A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PopFindContext",                  kNone,  0,   0x27B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PopLocation",                     kBool,  0,   0x27C,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PopPosition",                     kBool,  0,   0x27D,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PopUndoMark",                     kNone,  0,   0x27E,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PopWinClose",                     kNone,  0,   0x27F,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PopWinOpen",                      kBool,  0,   0x114,  kHandlerPlain,      0,  kInt3x5Str5Int2,        nullptr},
    {false, "Pos",                             kInt,   0,   0x280,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "PosFirstNonWhite",                kInt,   0,   0x281,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PosLastNonWhite",                 kInt,   0,   0x282,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PressKey",                        kBool,  0,   0x283,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "PrevChar",                        kBool,  0,   0x5,    kRepeat,            0,  {},                     nullptr},
    {false, "PrevFile",                        kBool,  0,   0x284,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "PrevHelp",                        kBool,  0,   0x285,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PrevPosition",                    kBool,  0,   0x52,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "PrevUpdateDisplayFlags",          kInt,   0,   0x286,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PrevWindow",                      kBool,  0,   0x53,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "PrintBlock",                      kBool,  0,   0x287,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PrintChar",                       kBool,  0,   0x288,  kHandlerPlain,      0,  kChr2,                  nullptr},
    {false, "PrintFile",                       kBool,  0,   0x289,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Process",                         kInt,   0,   0x28A,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "ProcessHotSpot",                  kBool,  0,   0x28B,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "ProcessInWindow",                 kInt,   0,   0x561,  kHandlerPlain,      0,  kCmdMap3Int3,           nullptr},
    {false, "Ptr",                             kInt,   0,   0x28C,  kHandlerPlain,      0,  kInt4x2,                nullptr},
    {false, "PurgeKeyMacro",                   kBool,  0,   0x28D,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PurgeMacro",                      kBool,  0,   0x28E,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "PurgeMacro+",                     kBool,  0,   0x28F,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {true,  "PurgeMacroAt",                    kBool,  0,   0x562,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "PurgeSynhi",                      kBool,  0,   0x290,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PushBlock",                       kBool,  0,   0x291,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PushFindContext",                 kNone,  0,   0x292,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PushKey",                         kBool,  0,   0x293,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "PushKeyStr",                      kBool,  0,   0x294,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "PushLocation",                    kBool,  0,   0x295,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PushPosition",                    kBool,  0,   0x296,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PushUndoMark",                    kNone,  0,   0x297,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "PutAttr",                         kInt,   0,   0x298,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "PutAttrXY",                       kNone,  0,   0x299,  kHandlerPlain,      0,  kInt3x4,                nullptr},
    {false, "PutChar",                         kNone,  0,   0x29A,  kHandlerPlain,      0,  kChr2,                  nullptr},
    {false, "PutCharH",                        kNone,  0,   0x29B,  kHandlerPlain,      0,  kChr2Int3,              nullptr},
    {false, "PutCharHXY",                      kNone,  0,   0x29C,  kHandlerPlain,      0,  kInt3x2Chr2Int3,        nullptr},
    {false, "PutCharV",                        kNone,  0,   0x29D,  kHandlerPlain,      0,  kChr2Int3,              nullptr},
    {false, "PutCharXY",                       kNone,  0,   0x29E,  kHandlerPlain,      0,  kInt3x2Chr2,            nullptr},
    {false, "PutCtrStr",                       kNone,  0,   0x29F,  kHandlerPlain,      0,  kStr5Int3,              nullptr},
    {false, "PutHelpLine",                     kNone,  0,   0x2A0,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "PutLine",                         kBool,  0,   0x2A1,  kHandlerPlain,      1,  kStr5Int3x2,            nullptr},
    {false, "PutLineXY",                       kNone,  0,   0x2A2,  kHandlerPlain,      0,  kInt3x2Str5Int3x2,      nullptr},
    {false, "PutNCharAttr",                    kNone,  0,   0x2A3,  kHandlerPlain,      0,  kChr2Int3,              nullptr},
    {false, "PutOemChar",                      kNone,  0,   0x2A4,  kHandlerPlain,      0,  kChr2,                  nullptr},
    {false, "PutOemCharH",                     kNone,  0,   0x2A5,  kHandlerPlain,      0,  kChr2Int3,              nullptr},
    {false, "PutOemCharV",                     kNone,  0,   0x2A6,  kHandlerPlain,      0,  kChr2Int3,              nullptr},
    {false, "PutOemLine",                      kNone,  0,   0x2A7,  kHandlerPlain,      0,  kStr5Int3,              nullptr},
    {false, "PutOemStr",                       kNone,  0,   0x2A8,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "PutOemStrXY",                     kNone,  0,   0x2A9,  kHandlerPlain,      2,  kInt3x2Str5Int3x2,      nullptr},
    {false, "PutStr",                          kBool,  0,   0x2AA,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "PutStrAttr",                      kNone,  0,   0x2AB,  kHandlerPlain,      1,  kStr5x2Int3,            nullptr},
    {false, "PutStrAttrXY",                    kNone,  0,   0x2AC,  kHandlerPlain,      1,  kInt3x2Str5x2Int3,      nullptr},
    {false, "PutStrEOL",                       kNone,  0,   0x2AD,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "PutStrEOLXY",                     kNone,  0,   0x2AE,  kHandlerPlain,      1,  kInt3x2Str5Int3,        nullptr},
    {false, "PutStrXY",                        kBool,  0,   0x2AF,  kHandlerPlain,      1,  kInt3x2Str5Int3,        nullptr},
    {false, "Query",                           kNone,  0,   0x0,    kHandlerQuery,      0,  {},                     nullptr},
    {false, "QueryEditState",                  kInt,   0,   0x2B0,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "QueryInt",                        kNone,  0,   0x0,    kHandlerQueryInt,   0,  {},                     nullptr},
    {true,  "QueryStr",                        kNone,  0,   0x0,    kHandlerQueryStr,   0,  {},                     nullptr},
    {false, "QuickHelp",                       kBool,  0,   0x15E,  kHandlerPlain,      0,  kHelpDef3,              nullptr},
    {false, "QuitFile",                        kBool,  0,   0x54,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "QuotePath",                       kStr,   255, 0x436,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "Random",                          kInt,   0,   0x2B1,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Read",                            kBool,  0,   0x2B2,  kHandlerPlain,      1,  kStrVar12Int3,          nullptr},
    {true,  "ReadCompressedLine",              kBool,  0,   0x563,  kHandlerPlain,      0,  kStrVar12,              nullptr},
    {true,  "ReadFile",                        kBool,  0,   0x564,  kHandlerPlain,      1,  kStr5,                  nullptr},
    {false, "ReadLink",                        kStr,   255, 0x437,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "ReadNumeric",                     kBool,  0,   0x2B3,  kHandlerPlain,      0,  kStrVar12,              nullptr},
    {false, "RealToVirtualScreen",             kNone,  0,   0x2B4,  kHandlerPlain,      0,  kIntVar4x2,             nullptr},
    {false, "RecordKeyMacro",                  kBool,  0,   0x55,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "Redo",                            kBool,  0,   0x56,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "RedoCount",                       kInt,   0,   0x2B5,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "ReinitVideo",                     kBool,  0,   0x565,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "RemoveProfileItem",               kBool,  0,   0x2B6,  kHandlerPlain,      1,  kStr5x3,                nullptr},
    {false, "RemoveProfileSection",            kBool,  0,   0x2B7,  kHandlerPlain,      1,  kStr5x2,                nullptr},
    {false, "RemoveTrailingSlash",             kStr,   255, 0x438,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "RemoveUnloadedFiles",             kBool,  0,   0x2B8,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "RenameAndSaveFile",               kBool,  0,   0x2B9,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "RenameDiskFile",                  kBool,  0,   0x2BA,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "RenameProfileSection",            kBool,  0,   0x2BB,  kHandlerPlain,      1,  kStr5x3,                nullptr},
    {false, "RepeatCmd",                       kBool,  0,   0x57,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "RepeatCmd+",                      kBool,  0,   0x2BC,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "RepeatFind",                      kBool,  0,   0x58,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "RepeatFind+",                     kBool,  0,   0x2BD,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "Replace",                         kBool,  0,   0x59,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "Replace+",                        kBool,  0,   0x2BE,  kHandlerPlain,      1,  kStr5x3,                nullptr},
    {false, "ReplaceFile",                     kBool,  0,   0x2BF,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "ReplaceFile+",                    kBool,  0,   0x2C0,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "ReplaceSynFile",                  kBool,  0,   0x2C1,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "ResizeFont",                      kBool,  0,   0x2C2,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "ResizeWindow",                    kBool,  0,   0x2C3,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "ResizeWindow+",                   kBool,  0,   0x2C4,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "RestoreCursorLine",               kBool,  0,   0x2C5,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "RestoreCursorLineFlag",           kNone,  0,   0x566,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "RestoreMsgLevel",                 kNone,  0,   0x567,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "RestoreVideoWindow",              kNone,  0,   0x568,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Right",                           kBool,  0,   0x2,    kRepeat,            0,  {},                     nullptr},
    {false, "RightStr",                        kStr,   255, 0x439,  kHandlerPlain,      0,  kStr8Int7,              nullptr},
    {false, "RmDir",                           kBool,  0,   0x2C6,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "RollDown",                        kBool,  0,   0x10,   kRepeat,            0,  {},                     nullptr},
    {false, "RollDown2",                       kBool,  0,   0x12,   kRepeat,            0,  {},                     nullptr},
    {false, "RollLeft",                        kBool,  0,   0x210,  kRepeat,            0,  {},                     nullptr},
    {false, "RollRight",                       kBool,  0,   0x211,  kRepeat,            0,  {},                     nullptr},
    {false, "RollUp",                          kBool,  0,   0xF,    kRepeat,            0,  {},                     nullptr},
    {false, "RollUp2",                         kBool,  0,   0x11,   kRepeat,            0,  {},                     nullptr},
    {false, "RootPath",                        kStr,   255, 0x43A,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "RPos",                            kInt,   0,   0x2C7,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "RTrim",                           kStr,   255, 0x43B,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "SaveAllAndExit",                  kBool,  0,   0x5A,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "SaveAllFiles",                    kBool,  0,   0x5B,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "SaveAndQuitFile",                 kBool,  0,   0x5C,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "SaveAs",                          kBool,  0,   0x2C8,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "SaveAs+",                         kBool,  0,   0x2C9,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "SaveBlock",                       kBool,  0,   0x2CA,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "SaveBlock+",                      kBool,  0,   0x2CB,  kHandlerPlain,      1,  kStr5Int3,              nullptr},
    {false, "SaveFile",                        kBool,  0,   0x5D,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "SaveHistory",                     kBool,  0,   0x2CC,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "SaveKeyMacro",                    kBool,  0,   0x2CD,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "SaveKeyMacro+",                   kBool,  0,   0x2CE,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "SaveSettings",                    kBool,  0,   0x2CF,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "SaveVideoWindow",                 kNone,  0,   0x569,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ScrollDown",                      kBool,  0,   0xE,    kRepeat,            0,  {},                     nullptr},
    {false, "ScrollLeft",                      kBool,  0,   0xB,    kRepeat,            0,  {},                     nullptr},
    {false, "ScrollRight",                     kBool,  0,   0xC,    kRepeat,            0,  {},                     nullptr},
    {false, "ScrollToBottom",                  kBool,  0,   0x5E,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "ScrollToCenter",                  kBool,  0,   0x5F,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "ScrollToRow",                     kBool,  0,   0x2D0,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "ScrollToTop",                     kBool,  0,   0x60,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "ScrollUp",                        kBool,  0,   0xD,    kRepeat,            0,  {},                     nullptr},
    {false, "SearchHelp",                      kBool,  0,   0x2D1,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "SearchPath",                      kStr,   255, 0x43C,  kHandlerPlain,      1,  kStr8x3,                nullptr},
    {false, "Seg",                             kInt,   0,   0x231,  kHandlerPlain,      0,  kVar4,                  nullptr},
    {false, "SelfInsert",                      kBool,  0,   0x61,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "Set",                             kNone,  0,   0x0,    kHandlerSet,        0,  {},                     nullptr},
    {false, "SetBit",                          kNone,  0,   0x511,  kHandlerPlain,      0,  kStrVal11Int3,          nullptr},
    {false, "SetBufferInt",                    kBool,  0,   0x2D2,  kHandlerPlain,      1,  kStr5Int4x2,            nullptr},
    {false, "SetBufferStr",                    kBool,  0,   0x2D3,  kHandlerPlain,      1,  kStr5x2Int4,            nullptr},
    {false, "SetColorTableValue",              kNone,  0,   0x2D4,  kHandlerPlain,      0,  kInt3x3,                nullptr},
    {true,  "SetCurrFilename",                 kBool,  0,   0x56A,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "SetCursorOff",                    kNone,  0,   0x2D5,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "SetCursorOn",                     kNone,  0,   0x2D6,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "SetDosIOResult",                  kNone,  0,   0x56B,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "SetDTA",                          kInt,   0,   0x0,    kHandlerPlain,      0,  kStr5,                  "See FindFirstFile() and related functions"},
    {false, "SetFileAttr",                     kBool,  0,   0x2D7,  kHandlerPlain,      0,  kStr5Int3,              nullptr},
    {false, "SetFont",                         kBool,  0,   0x2D8,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "SetFont+",                        kBool,  0,   0x2D9,  kHandlerPlain,      0,  kStr5Int3x2,            nullptr},
    {false, "SetGlobalInt",                    kBool,  0,   0x2DA,  kHandlerPlain,      0,  kStr5Int4,              nullptr},
    {false, "SetGlobalStr",                    kBool,  0,   0x2DB,  kHandlerPlain,      0,  kStr5x2,                nullptr},
    {false, "SetHookState",                    kInt,   0,   0x2DC,  kHandlerPlain,      1,  kInt3x2,                nullptr},
    {true,  "SetInt",                          kNone,  0,   0x0,    kHandlerSetInt,     0,  {},                     nullptr},
    {true,  "SetLastFindUnknown",              kNone,  0,   0x56C,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "SetMenuBar",                      kInt,   0,   0x37F,  kHandlerPlain,      0,  kMenuOrIntVar3,         nullptr},
    {true,  "SetMsgLevel",                     kInt,   0,   0x56D,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "SetOpenFilenameCustomFilter",     kBool,  0,   0x2DD,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "SetOpenFilenameFilter",           kBool,  0,   0x2DE,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "SetOutputDriver",                 kBool,  0,   0x2DF,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "SetPrinterFont",                  kBool,  0,   0x2E0,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {true,  "SetPrintMode",                    kInt,   0,   0x56E,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "SetRandomSeed",                   kNone,  0,   0x2E1,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {true,  "SetRefreshWorld",                 kNone,  0,   0x56F,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "SetStr",                          kNone,  0,   0x0,    kHandlerSetStr,     0,  {},                     nullptr},
    {false, "SetSystemInfo",                   kInt,   0,   0x391,  kHandlerPlain,      6,  kInt4x5Str5,            nullptr},
    {false, "SetUndoOff",                      kNone,  0,   0x2E2,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "SetUndoOn",                       kNone,  0,   0x2E3,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "SetupCompressedRead",             kBool,  0,   0x570,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "SetVideoRowsCols",                kBool,  0,   0x2E4,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "SetWindowHeight",                 kBool,  0,   0x2E5,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "SetWindowTitle",                  kNone,  0,   0x2E6,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "SetWindowWidth",                  kBool,  0,   0x2E7,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "Shell",                           kBool,  0,   0x2E8,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "Shell+",                          kBool,  0,   0x2E9,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "ShiftText",                       kBool,  0,   0x2EA,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "ShowEntryScreen",                 kNone,  0,   0x2EB,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ShowMouse",                       kNone,  0,   0x2EC,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "SignOn",                          kBool,  0,   0x2ED,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Sort",                            kBool,  0,   0x2EE,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "Sound",                           kNone,  0,   0x2EF,  kHandlerPlain,      1,  kInt3x2,                nullptr},
    {false, "SplitLine",                       kBool,  0,   0x2C,   kRepeat,            0,  {},                     nullptr},
    {false, "SplitPath",                       kStr,   255, 0x43D,  kHandlerPlain,      0,  kStr8Int7,              nullptr},
    {false, "SqueezePath",                     kStr,   255, 0x43E,  kHandlerPlain,      0,  kStr8Int7,              nullptr},
    {false, "StartedFromDOSPrompt",            kBool,  0,   0x2F0,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "StartPgm",                        kInt,   0,   0x2F1,  kHandlerPlain,      3,  kStr5x3Int4,            nullptr},
    {false, "Str",                             kStr,   32,  0x30C,  kHandlerPlain,      1,  kInt4Int3,              nullptr},
    {false, "StrCount",                        kInt,   0,   0x2F2,  kHandlerPlain,      2,  kStr5x2,                nullptr},
    {false, "StrFind",                         kInt,   0,   0x46F,  kHandlerPlain,      3,  kStr8x3Int7IntVar7,     nullptr},
    {false, "StripFileToken",                  kStr,   255, 0x43F,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {false, "StripToken",                      kStr,   255, 0x440,  kHandlerPlain,      0,  kStr8x2,                nullptr},
    {false, "StrReplace",                      kStr,   255, 0x441,  kHandlerPlain,      1,  kStr8x4,                nullptr},
    {false, "SubStr",                          kStr,   255, 0x306,  kHandlerPlain,      1,  kStr5Int3x2,            nullptr},
    {false, "Suspend",                         kBool,  0,   0x2F3,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "SwapLines",                       kBool,  0,   0x2F4,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "SwapPosition",                    kBool,  0,   0x2F5,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "SwapPosition+",                   kBool,  0,   0x2F6,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "System",                          kInt,   0,   0x2F7,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "TabLeft",                         kBool,  0,   0x36,   kRepeat,            0,  {},                     nullptr},
    {false, "TabRight",                        kBool,  0,   0x35,   kRepeat,            0,  {},                     nullptr},
    {false, "TerminateEvent",                  kNone,  0,   0x2F8,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Toggle",                          kInt,   0,   0x0,    kHandlerToggle,     0,  {},                     nullptr},
    {false, "ToggleInsert",                    kBool,  0,   0x62,   kHandlerPlain,      0,  {},                     nullptr},
    {true,  "ToggleInt",                       kInt,   0,   0x0,    kHandlerToggleInt,  0,  {},                     nullptr},
    {false, "TrackMouseCursor",                kBool,  0,   0x2F9,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "TranslateToLiteralCh",            kChar,  0,   0x571,  kHandlerPlain,      0,  kChr2,                  nullptr},
    {false, "Trim",                            kStr,   255, 0x442,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {true,  "TurnOnOkToEraseFlag",             kNone,  0,   0x572,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "UnBufferVideo",                   kNone,  0,   0x2FA,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "UnDelete",                        kBool,  0,   0x63,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "Undo",                            kBool,  0,   0x64,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "UndoCount",                       kInt,   0,   0x2FB,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "UndoMode",                        kInt,   0,   0x2FC,  kHandlerVariant,    0,  {},                     nullptr},
    {false, "UndoMode+",                       kInt,   0,   0x2FD,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "UnHook",                          kBool,  0,   0x2FE,  kHandlerPlain,      0,  kProc3,                 nullptr},
    {false, "UnHookDisplay",                   kNone,  0,   0x2FF,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Unknown",                         kNone,  0,   0x0,    kHandlerPlain,      0,  {},                     nullptr},
    {false, "UnloadAllBuffers",                kBool,  0,   0x305,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "UnloadBuffer",                    kBool,  0,   0x307,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "UnLockCurrentFile",               kBool,  0,   0x308,  kHandlerPlain,      0,  {},                     nullptr},
    {true,  "UnlockMacroId",                   kBool,  0,   0x573,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "UnMarkBlock",                     kBool,  0,   0x65,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "Up",                              kBool,  0,   0x3,    kRepeat,            0,  {},                     nullptr},
    {true,  "UpCase",                          kChar,  0,   0x574,  kHandlerPlain,      0,  kChr2,                  nullptr},
    {false, "UpdateBufferDaTmAttr",            kNone,  0,   0x309,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "UpdateBufferDaTmSize",            kNone,  0,   0x30B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "UpdateDisplay",                   kBool,  0,   0x30D,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "UpdateDisplayFlags",              kInt,   0,   0x30E,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {true,  "UpdateDisplayNoBlock",            kNone,  0,   0x575,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Upper",                           kBool,  0,   0x66,   kHandlerVariant,    0,  {},                     nullptr},
    {false, "Upper+",                          kStr,   255, 0x443,  kHandlerPlain,      0,  kStr8,                  nullptr},
    {true,  "UserHiliteFoundText",             kNone,  0,   0x576,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Val",                             kInt,   0,   0x30A,  kHandlerPlain,      1,  kStrTmp32Int3,          nullptr},
    {true,  "VerifyHelp",                      kBool,  0,   0x577,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "Version",                         kInt,   0,   0x30F,  kHandlerPlain,      1,  kInt3,                  nullptr},
    {false, "VersionStr",                      kStr,   23,  0x468,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "VGotoXY",                         kBool,  0,   0x312,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "VGotoXYAbs",                      kNone,  0,   0x315,  kHandlerPlain,      0,  kInt3x2,                nullptr},
    {false, "VHomeCursor",                     kNone,  0,   0x316,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "ViewFinds",                       kBool,  0,   0x317,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "VirtualToRealScreen",             kNone,  0,   0x318,  kHandlerPlain,      0,  kIntVar4x2,             nullptr},
    {false, "VWhereX",                         kInt,   0,   0x319,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "VWhereXAbs",                      kInt,   0,   0x31A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "VWhereY",                         kInt,   0,   0x31B,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "VWhereYAbs",                      kInt,   0,   0x31E,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "VWindow",                         kBool,  0,   0x67,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "WaitForKeyPressed",               kBool,  0,   0x321,  kHandlerPlain,      0,  kInt4,                  nullptr},
    {false, "WaitForMouseEvent",               kInt,   0,   0x323,  kHandlerPlain,      0,  kInt3,                  nullptr},
    {false, "Warn",                            kBool,  0,   0x14E,  kHandlerFormatted,  0,  {},                     nullptr},
    {false, "WheelDown",                       kNone,  0,   0x324,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "WheelUp",                         kNone,  0,   0x325,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "WhereX",                          kInt,   0,   0x326,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "WhereXAbs",                       kInt,   0,   0x327,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "WhereY",                          kInt,   0,   0x328,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "WhereYAbs",                       kInt,   0,   0x329,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "WhichOS",                         kInt,   0,   0x32A,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "Window",                          kNone,  0,   0x32B,  kHandlerPlain,      0,  kInt3x4,                nullptr},
    {false, "WindowFooter",                    kBool,  0,   0x32C,  kHandlerPlain,      0,  kStr5,                  nullptr},
    {false, "WindowId",                        kInt,   0,   0x32D,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "WordLeft",                        kBool,  0,   0x7,    kRepeat,            0,  {},                     nullptr},
    {false, "WordRight",                       kBool,  0,   0x8,    kRepeat,            0,  {},                     nullptr},
    {true,  "WorkLine",                        kInt,   0,   0x578,  kHandlerPlain,      0,  {},                     nullptr},
    {false, "WrapLine",                        kBool,  0,   0x68,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "WrapPara",                        kBool,  0,   0x69,   kHandlerPlain,      0,  {},                     nullptr},
    {false, "Write",                           kNone,  0,   0x112,  kHandlerFormatted,  0,  {},                     nullptr},
    {true,  "WriteFile",                       kBool,  0,   0x579,  kHandlerPlain,      4,  kStr5Int4x3Int3,        nullptr},
    {false, "WriteLine",                       kNone,  0,   0x113,  kHandlerFormatted,  0,  {},                     nullptr},
    {false, "WriteProfileInt",                 kBool,  0,   0x32E,  kHandlerPlain,      1,  kStr5x2Int4Str5,        nullptr},
    {false, "WriteProfileStr",                 kBool,  0,   0x32F,  kHandlerPlain,      1,  kStr5x4,                nullptr},
    {true,  "XlatHelp",                        kInt,   0,   0x57A,  kHandlerPlain,      1,  kInt3x3,                nullptr},
    {false, "YesNo",                           kInt,   0,   0x330,  kHandlerPlain,      1,  kStr5,                  nullptr},
    {false, "ZoomWindow",                      kBool,  0,   0x6A,   kHandlerPlain,      0,  {},                     nullptr},
};
// clang-format on

static_assert(std::size(kCatalogue) == 794);

// Evaluated at compile time from the sorted table. It holds whether the rows are in lookup order
// and a per-letter table of starting rows, which builtinIndex exposes to the lookup. Adding or
// removing a row also changes the count asserted above.
constexpr CatalogueIndexTables kCatalogueIndex = buildCatalogueIndex(kCatalogue);
// first[26] is the end marker of the letter table. Equality with the table size means every row
// fell under one of the 26 letters. A row whose name begins with a digit or symbol, or any
// misordered row, stops the build here.
static_assert(kCatalogueIndex.sorted && kCatalogueIndex.first[26] == std::size(kCatalogue),
              "every command name begins with a letter");

} // namespace

// A view onto the compile-time tables of kCatalogueIndex. They have static storage, so the view
// stays valid for the whole run.
CatalogueIndex builtinIndex() {
    return kCatalogueIndex.view();
}

// The whole table, 794 rows, with variant "+" rows and system-only rows included. Callers that
// step from a variant to the next row rely on this being one contiguous array.
std::span<const BuiltinCommand> builtinCatalogue() {
    return kCatalogue;
}

// Searches with the index held by the symbol table, not kCatalogueIndex directly. It also passes
// the table's system mode, which findInCatalogue weighs against the rows' system column. Null
// means no row matched.
const BuiltinCommand* findBuiltin(const SymbolTable& syms, std::string_view name) {
    return findInCatalogue(syms.builtinIndex, builtinCatalogue(), name, syms.systemMode());
}

namespace {

// The compiler's own command codes, which have no catalogue entry.
constexpr struct {
    // The internal code as emitted, compared directly with the argument of commandName.
    int code;
    // A display name. Those in parentheses name the items of formatted lists, which have no
    // command name of their own.
    const char* name;
} kInternalCommands[] = {
    {0x300, "QueryInt"},         {0x301, "QueryStr"},
    {0x302, "SetInt"},           {0x303, "SetStr"},
    {0x304, "ToggleInt"},        {0x313, "(string item)"},
    {0x314, "(number item)"},    {0x31F, "(item with third number)"},
    {0x320, "(item with fill)"},
};

} // namespace

// Maps a code to a name, for listings. The compiler's own codes are tried first, so 0x300 gives
// "QueryInt" even though the catalogue's QueryInt row has code 0. Then the catalogue is scanned,
// and a name comes back only when exactly one row holds the code. Example: 0x14C gives "AddLine+".
// Code 0 is held by Unknown and by every row with a note, so it gives nullptr.
const char* commandName(int code) {
    // A linear scan is enough for the nine internal codes, and it runs before the catalogue scan,
    // so these names win over any catalogue row with the same code.
    for (const auto& row : kInternalCommands)
        if (row.code == code) return row.name;
    // Holds the first matching row's name while the scan continues to look for a second one.
    const char* name = nullptr;
    // The scan runs over every row, since duplicates may sit anywhere in name order and cannot be
    // found by the index.
    for (const BuiltinCommand& b : kCatalogue) {
        // Masking to 16 bits makes Addr's code -1 match 0xFFFF. A negative argument never matches
        // any row, because the masked value is never negative.
        if ((b.code & 0xFFFF) != code) continue;
        // A second row with the same code makes the name ambiguous, so the scan stops and gives no
        // name at all rather than the first one found.
        if (name) return nullptr; // shared by several commands
        // Recorded but not returned yet, because a later row may share the code.
        name = b.name;
    }
    // Null when no row holds the code, otherwise the single row's name.
    return name;
}

// Maps an exact, case-sensitive name to its code, or -1 when no row has it. A binary search finds
// the first row that compares equal ignoring case. The equal run is then walked for a row with the
// identical spelling. So "AddLine" gives 0x9, while "addline" falls inside the run, matches no
// spelling exactly, and gives -1.
int16_t commandCode(std::string_view name) {
    // One past the last row, both the search's upper bound and the walk's stop.
    const auto* end = std::end(kCatalogue);
    // lower_bound relies on the rows being ordered by compareNames, the order the static_assert on
    // kCatalogueIndex checks. A name that is a prefix of another, such as "AddLine" before
    // "AddLine+", sorts first, so the base row is reached before its variant.
    const auto* row = std::lower_bound(std::begin(kCatalogue), end, name,
                                       [](const BuiltinCommand& command, std::string_view key) {
                                           // Row-to-key ordering: a row sorts before the key when
                                           // its name compares lower, with case ignored.
                                           return compareNames(command.name, key) < 0;
                                       });
    // Rows whose names differ only by case are adjacent and compare equal, so they are all visited
    // before the loop ends on the first unequal row.
    for (; row != end && compareNames(row->name, name) == 0; ++row)
        if (name == row->name) return row->code;
    // The case-insensitive run held no exact spelling, or the name sorts past every row.
    return -1;
}

} // namespace xq32
