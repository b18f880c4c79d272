proc Main()
    integer x, y
    string s[5]
    x = 2
    case x
        when 1
            y = 1
        when 2, 3
            y = 2
        otherwise
            y = 3
    endcase
    case x + 1
        when 1 .. 3, 7
            y = 4
        when 4 .. 6
            y = 5
    endcase
    s = 'ab'
    case s
        when 'ab'
            y = 6
        when 'c'
            y = 7
    endcase
    x = y
end

// case: the selector is pushed once and each element is tested against a
// copy (DUP). A single element is EQ; a list jumps to the statements on the
// first match; a range lo .. hi fails when selector < lo or hi < selector.
// The selector leaves the stack (POP) on every path: before the statements
// of the matching `when`, and before `otherwise` (or the end) when none
// matched. A one-character literal compared with a string selector is made
// a string (SEQ with a one-character STRLIT).

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 150 bytes
// CHECK-NEXT: 00000: 96 0F 00 FRAME 15
// CHECK-NEXT: 00003: 92 F1 FF INITLSTR -15
// CHECK-NEXT: 00006: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00008: B4 FC STLVARB -4
// case x
// CHECK-NEXT: 00010: AB FC LDLVARB -4
// CHECK-NEXT: 00012: 9D PUSH
// when 1
// CHECK-NEXT: 00013: CB DUP
// CHECK-NEXT: 00014: A5 LDLIT1
// CHECK-NEXT: 00015: F1 EQ
// CHECK-NEXT: 00016: D3 07 JFS 24
// CHECK-NEXT: 00018: 9C POP
// CHECK-NEXT: 00019: A5 LDLIT1
// CHECK-NEXT: 00020: B4 F8 STLVARB -8
// CHECK-NEXT: 00022: D1 19 JMPS 48
// when 2, 3
// CHECK-NEXT: 00024: CB DUP
// CHECK-NEXT: 00025: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00027: F1 EQ
// CHECK-NEXT: 00028: D2 07 JTS 36
// CHECK-NEXT: 00030: CB DUP
// CHECK-NEXT: 00031: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00033: F1 EQ
// CHECK-NEXT: 00034: D3 08 JFS 43
// CHECK-NEXT: 00036: 9C POP
// CHECK-NEXT: 00037: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00039: B4 F8 STLVARB -8
// CHECK-NEXT: 00041: D1 06 JMPS 48
// otherwise
// CHECK-NEXT: 00043: 9C POP
// CHECK-NEXT: 00044: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00046: B4 F8 STLVARB -8
// case x + 1
// CHECK-NEXT: 00048: AB FC LDLVARB -4
// CHECK-NEXT: 00050: D6 INC
// CHECK-NEXT: 00051: 9D PUSH
// when 1 .. 3, 7
// CHECK-NEXT: 00052: CB DUP
// CHECK-NEXT: 00053: A5 LDLIT1
// CHECK-NEXT: 00054: E9 LT
// CHECK-NEXT: 00055: D2 08 JTS 64
// CHECK-NEXT: 00057: CB DUP
// CHECK-NEXT: 00058: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00060: CD SWAP
// CHECK-NEXT: 00061: E9 LT
// CHECK-NEXT: 00062: D3 07 JFS 70
// CHECK-NEXT: 00064: CB DUP
// CHECK-NEXT: 00065: A6 07 LDLITBYTE 7
// CHECK-NEXT: 00067: F1 EQ
// CHECK-NEXT: 00068: D3 08 JFS 77
// CHECK-NEXT: 00070: 9C POP
// CHECK-NEXT: 00071: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00073: B4 F8 STLVARB -8
// CHECK-NEXT: 00075: D1 16 JMPS 98
// when 4 .. 6
// CHECK-NEXT: 00077: CB DUP
// CHECK-NEXT: 00078: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00080: E9 LT
// CHECK-NEXT: 00081: D2 0F JTS 97
// CHECK-NEXT: 00083: CB DUP
// CHECK-NEXT: 00084: A6 06 LDLITBYTE 6
// CHECK-NEXT: 00086: CD SWAP
// CHECK-NEXT: 00087: E9 LT
// CHECK-NEXT: 00088: D2 08 JTS 97
// CHECK-NEXT: 00090: 9C POP
// CHECK-NEXT: 00091: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00093: B4 F8 STLVARB -8
// CHECK-NEXT: 00095: D1 02 JMPS 98
// no match
// CHECK-NEXT: 00097: 9C POP
// CHECK-NEXT: 00098: AA F1 FF LDLADDR -15
// CHECK-NEXT: 00101: 9D PUSH
// CHECK-NEXT: 00102: BA 02 00 61 62 STRLIT 2 "ab"
// CHECK-NEXT: 00107: BC 05 STRASSIGN 5
// case s
// CHECK-NEXT: 00109: AA F1 FF LDLADDR -15
// CHECK-NEXT: 00112: 9D PUSH
// when 'ab'
// CHECK-NEXT: 00113: CB DUP
// CHECK-NEXT: 00114: BA 02 00 61 62 STRLIT 2 "ab"
// CHECK-NEXT: 00119: F3 SEQ
// CHECK-NEXT: 00120: D3 08 JFS 129
// CHECK-NEXT: 00122: 9C POP
// CHECK-NEXT: 00123: A6 06 LDLITBYTE 6
// CHECK-NEXT: 00125: B4 F8 STLVARB -8
// CHECK-NEXT: 00127: D1 11 JMPS 145
// when 'c'
// CHECK-NEXT: 00129: CB DUP
// CHECK-NEXT: 00130: BA 01 00 63 STRLIT 1 "c"
// CHECK-NEXT: 00134: F3 SEQ
// CHECK-NEXT: 00135: D3 08 JFS 144
// CHECK-NEXT: 00137: 9C POP
// CHECK-NEXT: 00138: A6 07 LDLITBYTE 7
// CHECK-NEXT: 00140: B4 F8 STLVARB -8
// CHECK-NEXT: 00142: D1 02 JMPS 145
// CHECK-NEXT: 00144: 9C POP
// endcase
// CHECK-NEXT: 00145: AB F8 LDLVARB -8
// CHECK-NEXT: 00147: B4 FC STLVARB -4
// CHECK-NEXT: 00149: 97 RET
// CHECK-NEXT: end:
