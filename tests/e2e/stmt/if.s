proc Main()
    integer x, done
    x = 3
    done = 0
    if not done
        x = 1
    endif
    if x > 1
        x = 2
    else
        x = 3
    endif
    if x == 1
        x = 4
    elseif x == 2
        x = 5
    elseif x == 3
        x = 6
    else
        done = x
    endif
end

// if: [cond] JF A [then] JMP E A: [else] E:. The NOT of `if not done` is
// folded into the jump (JT). Each elseif is a nested if in the else part of
// the one before, so every branch jumps straight to the common end.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 80 bytes
// CHECK-NEXT: 00000: 96 08 00 FRAME 8
// CHECK-NEXT: 00003: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00005: B4 FC STLVARB -4
// CHECK-NEXT: 00007: A4 LDLIT0
// CHECK-NEXT: 00008: B4 F8 STLVARB -8
// if not done
// CHECK-NEXT: 00010: AB F8 LDLVARB -8
// CHECK-NEXT: 00012: D2 04 JTS 17
// CHECK-NEXT: 00014: A5 LDLIT1
// CHECK-NEXT: 00015: B4 FC STLVARB -4
// if x > 1 ... else ... endif
// CHECK-NEXT: 00017: AB FC LDLVARB -4
// CHECK-NEXT: 00019: 9D PUSH
// CHECK-NEXT: 00020: A5 LDLIT1
// CHECK-NEXT: 00021: EA GT
// CHECK-NEXT: 00022: D3 07 JFS 30
// CHECK-NEXT: 00024: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00026: B4 FC STLVARB -4
// CHECK-NEXT: 00028: D1 05 JMPS 34
// CHECK-NEXT: 00030: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00032: B4 FC STLVARB -4
// if x == 1 ... elseif x == 2 ... elseif x == 3 ... else ... endif
// CHECK-NEXT: 00034: AB FC LDLVARB -4
// CHECK-NEXT: 00036: 9D PUSH
// CHECK-NEXT: 00037: A5 LDLIT1
// CHECK-NEXT: 00038: F1 EQ
// CHECK-NEXT: 00039: D3 07 JFS 47
// CHECK-NEXT: 00041: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00043: B4 FC STLVARB -4
// CHECK-NEXT: 00045: D1 21 JMPS 79
// CHECK-NEXT: 00047: AB FC LDLVARB -4
// CHECK-NEXT: 00049: 9D PUSH
// CHECK-NEXT: 00050: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00052: F1 EQ
// CHECK-NEXT: 00053: D3 07 JFS 61
// CHECK-NEXT: 00055: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00057: B4 FC STLVARB -4
// CHECK-NEXT: 00059: D1 13 JMPS 79
// CHECK-NEXT: 00061: AB FC LDLVARB -4
// CHECK-NEXT: 00063: 9D PUSH
// CHECK-NEXT: 00064: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00066: F1 EQ
// CHECK-NEXT: 00067: D3 07 JFS 75
// CHECK-NEXT: 00069: A6 06 LDLITBYTE 6
// CHECK-NEXT: 00071: B4 FC STLVARB -4
// CHECK-NEXT: 00073: D1 05 JMPS 79
// CHECK-NEXT: 00075: AB FC LDLVARB -4
// CHECK-NEXT: 00077: B4 F8 STLVARB -8
// CHECK-NEXT: 00079: 97 RET
// CHECK-NEXT: end:
