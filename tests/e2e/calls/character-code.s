// CurrChar gives the code of the character at the cursor (or at a column), a
// negative value at or beyond the end of the line: macros assign it to
// integers, compare it with _AT_EOL_ and with negative numbers, switch on it
// with integer `when` values, test it with `in` and hand it to str and chr.
proc Main()
    integer c = CurrChar()
    string code[8]
    if CurrChar() == _AT_EOL_
        c = 0
    endif
    case CurrChar()
        when 32
            c = 1
        when _BEYOND_EOL_
            c = 2
    endcase
    if CurrChar(c) < 0 or CurrChar() in 1 .. 255
        code = str(CurrChar(), 16) + chr(CurrChar())
    endif
    Message(code)
end

// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning|Note}}
// LOG: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// integer c = CurrChar(): the value is stored as it comes.
// CHECK:      00003: F8 3B CMD 0x13B CurrChar
// CHECK-NEXT: 00005: B4 FC STLVARB -4
// if CurrChar() == _AT_EOL_: compared with -1.
// CHECK:      00010: F8 3B CMD 0x13B CurrChar
// CHECK-NEXT: 00012: 9D PUSH
// CHECK-NEXT: 00013: A6 FF LDLITBYTE -1
// CHECK-NEXT: 00015: F1 EQ
// case CurrChar() when 32 ... when _BEYOND_EOL_ (-2)
// CHECK:      00021: F8 3B CMD 0x13B CurrChar
// CHECK-NEXT: 00023: 9D PUSH
// CHECK-NEXT: 00024: CB DUP
// CHECK-NEXT: 00025: A6 20 LDLITBYTE 32
// CHECK:      00037: A6 FE LDLITBYTE -2
// CurrChar(c) < 0: the column goes with PUSHINT to CurrChar+.
// CHECK:      00050: AB FC LDLVARB -4
// CHECK-NEXT: 00052: 9F PUSHINT
// CHECK-NEXT: 00053: F8 3E CMD 0x13E CurrChar+
// CHECK-NEXT: 00055: 9D PUSH
// CHECK-NEXT: 00056: A4 LDLIT0
// CHECK-NEXT: 00057: E9 LT
// str(CurrChar(), 16) passes the code as a number; chr(CurrChar()) appends
// it as a character.
// CHECK:      00088: F8 3B CMD 0x13B CurrChar
// CHECK-NEXT: 00090: A0 PUSHARG
// CHECK-NEXT: 00091: A6 10 LDLITBYTE 16
// CHECK-NEXT: 00093: 9F PUSHINT
// CHECK-NEXT: 00094: FA 0C CMD 0x30C Str
// CHECK-NEXT: 00096: 9D PUSH
// CHECK-NEXT: 00097: F8 3B CMD 0x13B CurrChar
// CHECK-NEXT: 00099: C1 FF CHRCAT 255
