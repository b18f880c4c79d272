proc Main()
    integer x, y
    string s[5]
    x = 3
    y = x in 1, 3 .. 5, 9
    y = x in 2
    s = 'b'
    y = s in 'a', 'bc'
    if x in 4 .. 6
        y = 0
    endif
end

// x in list: the tested value is kept in a hidden slot below the locals
// (here -19, after the string) and pushed for each element; an element is
// compared with EQ (SEQ for strings, a one-character literal becoming a
// string), a range lo .. hi with not (x < lo) and not (hi < x). A match
// jumps to the end with 1 in the accumulator. In a condition the jumps of a
// range are threaded to the end of the `if`.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Note 0002 (2,16) 'y' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 111 bytes
// CHECK-NEXT: 00000: 96 13 00 FRAME 19
// CHECK-NEXT: 00003: 92 F1 FF INITLSTR -15
// CHECK-NEXT: 00006: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00008: B4 FC STLVARB -4
// x in 1, 3 .. 5, 9
// CHECK-NEXT: 00010: AB FC LDLVARB -4
// CHECK-NEXT: 00012: B4 ED STLVARB -19
// CHECK-NEXT: 00014: 9D PUSH
// CHECK-NEXT: 00015: A5 LDLIT1
// CHECK-NEXT: 00016: F1 EQ
// CHECK-NEXT: 00017: D2 19 JTS 43
// CHECK-NEXT: 00019: AB ED LDLVARB -19
// CHECK-NEXT: 00021: 9D PUSH
// CHECK-NEXT: 00022: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00024: E9 LT
// CHECK-NEXT: 00025: DB NOT
// CHECK-NEXT: 00026: D3 08 JFS 35
// CHECK-NEXT: 00028: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00030: 9D PUSH
// CHECK-NEXT: 00031: AB ED LDLVARB -19
// CHECK-NEXT: 00033: E9 LT
// CHECK-NEXT: 00034: DB NOT
// CHECK-NEXT: 00035: D2 07 JTS 43
// CHECK-NEXT: 00037: AB ED LDLVARB -19
// CHECK-NEXT: 00039: 9D PUSH
// CHECK-NEXT: 00040: A6 09 LDLITBYTE 9
// CHECK-NEXT: 00042: F1 EQ
// CHECK-NEXT: 00043: B4 F8 STLVARB -8
// x in 2
// CHECK-NEXT: 00045: AB FC LDLVARB -4
// CHECK-NEXT: 00047: B4 ED STLVARB -19
// CHECK-NEXT: 00049: 9D PUSH
// CHECK-NEXT: 00050: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00052: F1 EQ
// CHECK-NEXT: 00053: B4 F8 STLVARB -8
// CHECK-NEXT: 00055: AA F1 FF LDLADDR -15
// CHECK-NEXT: 00058: 9D PUSH
// CHECK-NEXT: 00059: A6 62 LDLITBYTE 98
// CHECK-NEXT: 00061: BF 05 CHRASSIGN 5
// s in 'a', 'bc'
// CHECK-NEXT: 00063: AA F1 FF LDLADDR -15
// CHECK-NEXT: 00066: B4 ED STLVARB -19
// CHECK-NEXT: 00068: 9D PUSH
// CHECK-NEXT: 00069: BA 01 00 61 STRLIT 1 "a"
// CHECK-NEXT: 00073: F3 SEQ
// CHECK-NEXT: 00074: D2 0A JTS 85
// CHECK-NEXT: 00076: AB ED LDLVARB -19
// CHECK-NEXT: 00078: 9D PUSH
// CHECK-NEXT: 00079: BA 02 00 62 63 STRLIT 2 "bc"
// CHECK-NEXT: 00084: F3 SEQ
// CHECK-NEXT: 00085: B4 F8 STLVARB -8
// if x in 4 .. 6
// CHECK-NEXT: 00087: AB FC LDLVARB -4
// CHECK-NEXT: 00089: B4 ED STLVARB -19
// CHECK-NEXT: 00091: 9D PUSH
// CHECK-NEXT: 00092: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00094: E9 LT
// CHECK-NEXT: 00095: DB NOT
// CHECK-NEXT: 00096: D3 0D JFS 110
// CHECK-NEXT: 00098: A6 06 LDLITBYTE 6
// CHECK-NEXT: 00100: 9D PUSH
// CHECK-NEXT: 00101: AB ED LDLVARB -19
// CHECK-NEXT: 00103: E9 LT
// CHECK-NEXT: 00104: DB NOT
// CHECK-NEXT: 00105: D3 04 JFS 110
// CHECK-NEXT: 00107: A4 LDLIT0
// CHECK-NEXT: 00108: B4 F8 STLVARB -8
// CHECK-NEXT: 00110: 97 RET
// CHECK-NEXT: end:
