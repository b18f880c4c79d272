// Calls written as macros in use write them: a buffer id kept in an integer
// goes to AbandonFile; LoadDir gives the directory as a string that is
// concatenated and passed on; FindHistoryStr takes the string, then the
// history; the block queries give the block type, compared with _LINE_ and
// _COLUMN_ and switched on; PutCharXY takes the column and the row first;
// the character-class tests get the whole text.
proc Main()
    integer id = GetBufferId()
    string d[255] = LoadDir() + "mac"
    string home[255]

    home = SplitPath(LoadDir(TRUE), _DRIVE_ | _PATH_)
    AbandonFile(id)
    if FindHistoryStr(d, _FIND_HISTORY_)
        DelHistoryStr(_FIND_HISTORY_, FindHistoryStr(home, _FIND_HISTORY_))
    endif
    case isBlockMarked()
        when _LINE_
            id = 1
        when _COLUMN_
            id = 2
    endcase
    if isCursorInBlock() == _COLUMN_ or isBlockInCurrFile() <> _INCLUSIVE_
        PutCharXY(1, id, 'x')
    endif
    if isDigit(d) and isAlpha('abc')
        Message(d, home)
    endif
end

// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning|Note}}
// LOG: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// LoadDir() + "mac": the string comes back in the accumulator and is copied
// into the call's temporary, which the concatenation then copies.
// CHECK:      00011: AA FA FD LDLADDR -518
// CHECK-NEXT: 00014: 9D PUSH
// CHECK-NEXT: 00015: 90 PUSH0
// CHECK-NEXT: 00016: FB 44 CMD 0x444 LoadDir
// CHECK-NEXT: 00018: BC FF STRASSIGN 255
// SplitPath(LoadDir(TRUE), _DRIVE_ | _PATH_)
// CHECK:      00053: 91 PUSH1
// CHECK-NEXT: 00054: FB 44 CMD 0x444 LoadDir
// CHECK-NEXT: 00056: BC FF STRASSIGN 255
// CHECK-NEXT: 00058: 9D PUSH
// CHECK-NEXT: 00059: A7 00 06 LDLITINT 1536
// CHECK-NEXT: 00062: 9D PUSH
// CHECK-NEXT: 00063: FB 3D CMD 0x43D SplitPath
// AbandonFile(id): the buffer id as a 32-bit argument.
// CHECK:      00069: AB FC LDLVARB -4
// CHECK-NEXT: 00071: A0 PUSHARG
// CHECK-NEXT: 00072: F8 02 CMD 0x102 AbandonFile+
// FindHistoryStr(d, _FIND_HISTORY_)
// CHECK-NEXT: 00074: AA FB FE LDLADDR -261
// CHECK-NEXT: 00077: A1 PUSHSTR
// CHECK-NEXT: 00078: A7 A8 00 LDLITINT 168
// CHECK-NEXT: 00081: 9F PUSHINT
// CHECK-NEXT: 00082: F8 90 CMD 0x190 FindHistoryStr
// case isBlockMarked() when _LINE_ (4) ... when _COLUMN_ (8)
// CHECK:      00103: F8 EF CMD 0x1EF isBlockMarked
// CHECK-NEXT: 00105: 9D PUSH
// CHECK-NEXT: 00106: CB DUP
// CHECK-NEXT: 00107: A6 04 LDLITBYTE 4
// CHECK:      00119: A6 08 LDLITBYTE 8
// isCursorInBlock() == _COLUMN_, isBlockInCurrFile() <> _INCLUSIVE_ (1)
// CHECK:      00132: F8 F3 CMD 0x1F3 isCursorInBlock
// CHECK-NEXT: 00134: 9D PUSH
// CHECK-NEXT: 00135: A6 08 LDLITBYTE 8
// CHECK-NEXT: 00137: F1 EQ
// CHECK:      00140: F8 EE CMD 0x1EE isBlockInCurrFile
// CHECK-NEXT: 00142: 9D PUSH
// CHECK-NEXT: 00143: A5 LDLIT1
// CHECK-NEXT: 00144: F2 NE
// PutCharXY(1, id, 'x')
// CHECK-NEXT: 00145: D3 0B JFS 157
// CHECK-NEXT: 00147: A5 LDLIT1
// CHECK-NEXT: 00148: 9F PUSHINT
// CHECK-NEXT: 00149: AB FC LDLVARB -4
// CHECK-NEXT: 00151: 9F PUSHINT
// CHECK-NEXT: 00152: A6 78 LDLITBYTE 120
// CHECK-NEXT: 00154: 9E PUSHCHR
// CHECK-NEXT: 00155: F9 9E CMD 0x29E PutCharXY
// isDigit(d) and isAlpha('abc'): the strings go whole.
// CHECK-NEXT: 00157: AA FB FE LDLADDR -261
// CHECK-NEXT: 00160: A1 PUSHSTR
// CHECK-NEXT: 00161: F8 F5 CMD 0x1F5 isDigit+
// CHECK-NEXT: 00163: D3 1E JFS 194
// CHECK-NEXT: 00165: BA 03 00 61 .. STRLIT 3 "abc"
// CHECK-NEXT: 00171: A1 PUSHSTR
// CHECK-NEXT: 00172: F8 E8 CMD 0x1E8 isAlpha+
