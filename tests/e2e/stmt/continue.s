proc Main()
    integer i, n
    n = 0
    for i = 1 to 5
        if i == 2
            continue
        endif
        n = n + i
    endfor
    do 4 times
        if n > 8
            continue
        endif
        n = n + 1
    enddo
    repeat
        n = n - 1
        if n == 3
            continue
        endif
        n = n - 1
    until n < 0
    while n < 9
        n = n + 2
        repeat
            continue
        until n > 4
        continue
    endwhile
end

// Where continue goes: in a for loop to the step (which the test at the
// loop's start needs: it expects the loop variable's new value in the
// accumulator), in do ... times to the count-down, in repeat to the until
// condition, in while to the test at its top. A continue belongs to the
// innermost loop.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 131 bytes
// CHECK-NEXT: 00000: 96 0C 00 FRAME 12
// CHECK-NEXT: 00003: A4 LDLIT0
// CHECK-NEXT: 00004: B4 F8 STLVARB -8
// for i = 1 to 5
// CHECK-NEXT: 00006: A5 LDLIT1
// CHECK-NEXT: 00007: B4 FC STLVARB -4
// CHECK-NEXT: 00009: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00011: B4 F4 STLVARB -12
// CHECK-NEXT: 00013: AB FC LDLVARB -4
// CHECK-NEXT: 00015: 9D PUSH
// CHECK-NEXT: 00016: AB F4 LDLVARB -12
// CHECK-NEXT: 00018: CD SWAP
// CHECK-NEXT: 00019: E9 LT
// CHECK-NEXT: 00020: D2 1A JTS 47
// CHECK-NEXT: 00022: AB FC LDLVARB -4
// CHECK-NEXT: 00024: 9D PUSH
// CHECK-NEXT: 00025: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00027: F1 EQ
// CHECK-NEXT: 00028: D3 03 JFS 32
// continue: to the step
// CHECK-NEXT: 00030: D1 09 JMPS 40
// CHECK-NEXT: 00032: AB F8 LDLVARB -8
// CHECK-NEXT: 00034: 9D PUSH
// CHECK-NEXT: 00035: AB FC LDLVARB -4
// CHECK-NEXT: 00037: E0 ADD
// CHECK-NEXT: 00038: B4 F8 STLVARB -8
// the step
// CHECK-NEXT: 00040: AB FC LDLVARB -4
// CHECK-NEXT: 00042: D6 INC
// CHECK-NEXT: 00043: B4 FC STLVARB -4
// CHECK-NEXT: 00045: D1 E1 JMPS 15
// do 4 times
// CHECK-NEXT: 00047: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00049: B4 F4 STLVARB -12
// CHECK-NEXT: 00051: AB F8 LDLVARB -8
// CHECK-NEXT: 00053: 9D PUSH
// CHECK-NEXT: 00054: A6 08 LDLITBYTE 8
// CHECK-NEXT: 00056: EA GT
// CHECK-NEXT: 00057: D3 03 JFS 61
// continue: to the count-down
// CHECK-NEXT: 00059: D1 06 JMPS 66
// CHECK-NEXT: 00061: AB F8 LDLVARB -8
// CHECK-NEXT: 00063: D6 INC
// CHECK-NEXT: 00064: B4 F8 STLVARB -8
// the count-down
// CHECK-NEXT: 00066: AB F4 LDLVARB -12
// CHECK-NEXT: 00068: D7 DEC
// CHECK-NEXT: 00069: B4 F4 STLVARB -12
// CHECK-NEXT: 00071: D2 EB JTS 51
// repeat
// CHECK-NEXT: 00073: AB F8 LDLVARB -8
// CHECK-NEXT: 00075: D7 DEC
// CHECK-NEXT: 00076: B4 F8 STLVARB -8
// CHECK-NEXT: 00078: AB F8 LDLVARB -8
// CHECK-NEXT: 00080: 9D PUSH
// CHECK-NEXT: 00081: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00083: F1 EQ
// CHECK-NEXT: 00084: D3 03 JFS 88
// continue: to the condition
// CHECK-NEXT: 00086: D1 06 JMPS 93
// CHECK-NEXT: 00088: AB F8 LDLVARB -8
// CHECK-NEXT: 00090: D7 DEC
// CHECK-NEXT: 00091: B4 F8 STLVARB -8
// until n < 0
// CHECK-NEXT: 00093: AB F8 LDLVARB -8
// CHECK-NEXT: 00095: 9D PUSH
// CHECK-NEXT: 00096: A4 LDLIT0
// CHECK-NEXT: 00097: E9 LT
// CHECK-NEXT: 00098: D3 E6 JFS 73
// while n < 9
// CHECK-NEXT: 00100: AB F8 LDLVARB -8
// CHECK-NEXT: 00102: 9D PUSH
// CHECK-NEXT: 00103: A6 09 LDLITBYTE 9
// CHECK-NEXT: 00105: E9 LT
// CHECK-NEXT: 00106: D3 17 JFS 130
// CHECK-NEXT: 00108: AB F8 LDLVARB -8
// CHECK-NEXT: 00110: 9D PUSH
// CHECK-NEXT: 00111: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00113: E0 ADD
// CHECK-NEXT: 00114: B4 F8 STLVARB -8
// repeat continue until n > 4: the inner continue goes to its own condition
// CHECK-NEXT: 00116: D1 01 JMPS 118
// CHECK-NEXT: 00118: AB F8 LDLVARB -8
// CHECK-NEXT: 00120: 9D PUSH
// CHECK-NEXT: 00121: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00123: EA GT
// CHECK-NEXT: 00124: D3 F7 JFS 116
// continue of the while: to its top
// CHECK-NEXT: 00126: D1 E5 JMPS 100
// CHECK-NEXT: 00128: D1 E3 JMPS 100
// CHECK-NEXT: 00130: 97 RET
// CHECK-NEXT: end:
