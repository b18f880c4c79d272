proc Main()
    integer a, b, x
    a = 1
    b = 0
    x = a and b
    x = (a and b) + 1
    x = a or b
    x = a > 0 and b > 0
    x = 1 and a
    if a and not b
        x = 0
    endif
end

// `and` and `or` jump over their right operand when the left one decides
// (JF for `and`, JT for `or`); the accumulator keeps the deciding value.
// With a plain integer operand the result is not yet 0 or 1: it is
// normalised with TOBOOL where it is used as a number (the TOBOOL lies
// behind the landing point, so it serves both paths). Two truth values give
// a truth value that needs no TOBOOL. In a condition the NOT of `not b` is
// folded into the jump, and the `and` jump that landed on it is threaded
// straight to the end of the `if`.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Note 0002 (2,19) 'x' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 71 bytes
// CHECK-NEXT: 00000: 96 0C 00 FRAME 12
// CHECK-NEXT: 00003: A5 LDLIT1
// CHECK-NEXT: 00004: B4 FC STLVARB -4
// CHECK-NEXT: 00006: A4 LDLIT0
// CHECK-NEXT: 00007: B4 F8 STLVARB -8
// a and b
// CHECK-NEXT: 00009: AB FC LDLVARB -4
// CHECK-NEXT: 00011: D3 03 JFS 15
// CHECK-NEXT: 00013: AB F8 LDLVARB -8
// CHECK-NEXT: 00015: D8 TOBOOL
// CHECK-NEXT: 00016: B4 F4 STLVARB -12
// (a and b) + 1
// CHECK-NEXT: 00018: AB FC LDLVARB -4
// CHECK-NEXT: 00020: D3 03 JFS 24
// CHECK-NEXT: 00022: AB F8 LDLVARB -8
// CHECK-NEXT: 00024: D8 TOBOOL
// CHECK-NEXT: 00025: D6 INC
// CHECK-NEXT: 00026: B4 F4 STLVARB -12
// a or b
// CHECK-NEXT: 00028: AB FC LDLVARB -4
// CHECK-NEXT: 00030: D2 03 JTS 34
// CHECK-NEXT: 00032: AB F8 LDLVARB -8
// CHECK-NEXT: 00034: D8 TOBOOL
// CHECK-NEXT: 00035: B4 F4 STLVARB -12
// a > 0 and b > 0
// CHECK-NEXT: 00037: AB FC LDLVARB -4
// CHECK-NEXT: 00039: 9D PUSH
// CHECK-NEXT: 00040: A4 LDLIT0
// CHECK-NEXT: 00041: EA GT
// CHECK-NEXT: 00042: D3 06 JFS 49
// CHECK-NEXT: 00044: AB F8 LDLVARB -8
// CHECK-NEXT: 00046: 9D PUSH
// CHECK-NEXT: 00047: A4 LDLIT0
// CHECK-NEXT: 00048: EA GT
// CHECK-NEXT: 00049: B4 F4 STLVARB -12
// 1 and a
// CHECK-NEXT: 00051: A5 LDLIT1
// CHECK-NEXT: 00052: D3 03 JFS 56
// CHECK-NEXT: 00054: AB FC LDLVARB -4
// CHECK-NEXT: 00056: D8 TOBOOL
// CHECK-NEXT: 00057: B4 F4 STLVARB -12
// if a and not b
// CHECK-NEXT: 00059: AB FC LDLVARB -4
// CHECK-NEXT: 00061: D3 08 JFS 70
// CHECK-NEXT: 00063: AB F8 LDLVARB -8
// CHECK-NEXT: 00065: D2 04 JTS 70
// CHECK-NEXT: 00067: A4 LDLIT0
// CHECK-NEXT: 00068: B4 F4 STLVARB -12
// CHECK-NEXT: 00070: 97 RET
// CHECK-NEXT: end:
