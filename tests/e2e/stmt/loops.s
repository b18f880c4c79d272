proc Main()
    integer x
    x = 3
    while x > 0
        x = x - 1
        if x == 2
            continue
        endif
        if x == 1
            break
        endif
    endwhile
    loop
        x = x + 1
        if x > 5
            break
        endif
    endloop
    repeat
        x = x - 1
    until x < 2
    repeat
        x = x - 1
    until not x
end

// while: S: [cond] JF X [body] JMP S X:. loop: S: [body] JMP S.
// repeat: R: [body] [cond] JF R (a `not` condition folds into JT). continue
// in a while goes to the test at its top, break past the end. A jump that
// lands on the closing JMP of a loop is threaded to the loop's start, as
// the JF of `if x == 1` shows.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 80 bytes
// CHECK-NEXT: 00000: 96 04 00 FRAME 4
// CHECK-NEXT: 00003: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00005: B4 FC STLVARB -4
// while x > 0
// CHECK-NEXT: 00007: AB FC LDLVARB -4
// CHECK-NEXT: 00009: 9D PUSH
// CHECK-NEXT: 00010: A4 LDLIT0
// CHECK-NEXT: 00011: EA GT
// CHECK-NEXT: 00012: D3 1B JFS 40
// CHECK-NEXT: 00014: AB FC LDLVARB -4
// CHECK-NEXT: 00016: D7 DEC
// CHECK-NEXT: 00017: B4 FC STLVARB -4
// if x == 2 continue endif
// CHECK-NEXT: 00019: AB FC LDLVARB -4
// CHECK-NEXT: 00021: 9D PUSH
// CHECK-NEXT: 00022: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00024: F1 EQ
// CHECK-NEXT: 00025: D3 03 JFS 29
// CHECK-NEXT: 00027: D1 EB JMPS 7
// if x == 1 break endif
// CHECK-NEXT: 00029: AB FC LDLVARB -4
// CHECK-NEXT: 00031: 9D PUSH
// CHECK-NEXT: 00032: A5 LDLIT1
// CHECK-NEXT: 00033: F1 EQ
// CHECK-NEXT: 00034: D3 E4 JFS 7
// CHECK-NEXT: 00036: D1 03 JMPS 40
// endwhile
// CHECK-NEXT: 00038: D1 E0 JMPS 7
// loop
// CHECK-NEXT: 00040: AB FC LDLVARB -4
// CHECK-NEXT: 00042: D6 INC
// CHECK-NEXT: 00043: B4 FC STLVARB -4
// if x > 5 break endif
// CHECK-NEXT: 00045: AB FC LDLVARB -4
// CHECK-NEXT: 00047: 9D PUSH
// CHECK-NEXT: 00048: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00050: EA GT
// CHECK-NEXT: 00051: D3 F4 JFS 40
// CHECK-NEXT: 00053: D1 03 JMPS 57
// endloop
// CHECK-NEXT: 00055: D1 F0 JMPS 40
// repeat ... until x < 2
// CHECK-NEXT: 00057: AB FC LDLVARB -4
// CHECK-NEXT: 00059: D7 DEC
// CHECK-NEXT: 00060: B4 FC STLVARB -4
// CHECK-NEXT: 00062: AB FC LDLVARB -4
// CHECK-NEXT: 00064: 9D PUSH
// CHECK-NEXT: 00065: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00067: E9 LT
// CHECK-NEXT: 00068: D3 F4 JFS 57
// repeat ... until not x
// CHECK-NEXT: 00070: AB FC LDLVARB -4
// CHECK-NEXT: 00072: D7 DEC
// CHECK-NEXT: 00073: B4 FC STLVARB -4
// CHECK-NEXT: 00075: AB FC LDLVARB -4
// CHECK-NEXT: 00077: D2 F8 JTS 70
// CHECK-NEXT: 00079: 97 RET
// CHECK-NEXT: end:
