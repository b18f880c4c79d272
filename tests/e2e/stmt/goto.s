proc Main()
    integer x
    x = 0
Again:
    x = x + 1
    if x == 1
        goto Later
    endif
    if x == 2
        goto Later
    endif
    if x < 5
        goto Again
    endif
Later:
    x = x - 1
end

// goto jumps to a label of the procedure, before or after it; the jumps to
// a label that is not defined yet wait for it under one forward target.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 46 bytes
// CHECK-NEXT: 00000: 96 04 00 FRAME 4
// CHECK-NEXT: 00003: A4 LDLIT0
// CHECK-NEXT: 00004: B4 FC STLVARB -4
// Again:
// CHECK-NEXT: 00006: AB FC LDLVARB -4
// CHECK-NEXT: 00008: D6 INC
// CHECK-NEXT: 00009: B4 FC STLVARB -4
// CHECK-NEXT: 00011: AB FC LDLVARB -4
// CHECK-NEXT: 00013: 9D PUSH
// CHECK-NEXT: 00014: A5 LDLIT1
// CHECK-NEXT: 00015: F1 EQ
// CHECK-NEXT: 00016: D3 03 JFS 20
// goto Later
// CHECK-NEXT: 00018: D1 15 JMPS 40
// CHECK-NEXT: 00020: AB FC LDLVARB -4
// CHECK-NEXT: 00022: 9D PUSH
// CHECK-NEXT: 00023: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00025: F1 EQ
// CHECK-NEXT: 00026: D3 03 JFS 30
// goto Later
// CHECK-NEXT: 00028: D1 0B JMPS 40
// CHECK-NEXT: 00030: AB FC LDLVARB -4
// CHECK-NEXT: 00032: 9D PUSH
// CHECK-NEXT: 00033: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00035: E9 LT
// CHECK-NEXT: 00036: D3 03 JFS 40
// goto Again
// CHECK-NEXT: 00038: D1 DF JMPS 6
// Later:
// CHECK-NEXT: 00040: AB FC LDLVARB -4
// CHECK-NEXT: 00042: D7 DEC
// CHECK-NEXT: 00043: B4 FC STLVARB -4
// CHECK-NEXT: 00045: 97 RET
// CHECK-NEXT: end:
