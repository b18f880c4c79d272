proc Main()
    integer x, y
    x = 3
    y = x + 1
    y = x - 1
    y = x + 0
    y = x - 0
    y = 1 + x
    y = x + 2
    y = x == 0
    y = x <> 0
    y = (x <> 0) + 1
    y = -x
    y = -(-x)
    y = ~x
    y = ~~x
    y = not x
    y = +x
    x = y
end

// Forms that look back at the instruction just emitted: adding or
// subtracting the literal 1 is INC or DEC and the literal 0 nothing at all
// (the literal and the push of the left operand are taken back); a literal
// on the left is only merged into PUSH1. A comparison with 0 drops the push
// and the literal: x <> 0 is x itself and x == 0 is NOT x, both keeping
// the type of x, so they are normalised with TOBOOL when used as a number.
// A double negation or complement cancels; unary plus emits nothing.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 88 bytes
// CHECK-NEXT: 00000: 96 08 00 FRAME 8
// CHECK-NEXT: 00003: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00005: B4 FC STLVARB -4
// x + 1
// CHECK-NEXT: 00007: AB FC LDLVARB -4
// CHECK-NEXT: 00009: D6 INC
// CHECK-NEXT: 00010: B4 F8 STLVARB -8
// x - 1
// CHECK-NEXT: 00012: AB FC LDLVARB -4
// CHECK-NEXT: 00014: D7 DEC
// CHECK-NEXT: 00015: B4 F8 STLVARB -8
// x + 0 and x - 0
// CHECK-NEXT: 00017: AB FC LDLVARB -4
// CHECK-NEXT: 00019: B4 F8 STLVARB -8
// CHECK-NEXT: 00021: AB FC LDLVARB -4
// CHECK-NEXT: 00023: B4 F8 STLVARB -8
// 1 + x
// CHECK-NEXT: 00025: 91 PUSH1
// CHECK-NEXT: 00026: AB FC LDLVARB -4
// CHECK-NEXT: 00028: E0 ADD
// CHECK-NEXT: 00029: B4 F8 STLVARB -8
// x + 2
// CHECK-NEXT: 00031: AB FC LDLVARB -4
// CHECK-NEXT: 00033: 9D PUSH
// CHECK-NEXT: 00034: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00036: E0 ADD
// CHECK-NEXT: 00037: B4 F8 STLVARB -8
// x == 0
// CHECK-NEXT: 00039: AB FC LDLVARB -4
// CHECK-NEXT: 00041: DB NOT
// CHECK-NEXT: 00042: D8 TOBOOL
// CHECK-NEXT: 00043: B4 F8 STLVARB -8
// x <> 0
// CHECK-NEXT: 00045: AB FC LDLVARB -4
// CHECK-NEXT: 00047: D8 TOBOOL
// CHECK-NEXT: 00048: B4 F8 STLVARB -8
// (x <> 0) + 1
// CHECK-NEXT: 00050: AB FC LDLVARB -4
// CHECK-NEXT: 00052: D8 TOBOOL
// CHECK-NEXT: 00053: D6 INC
// CHECK-NEXT: 00054: B4 F8 STLVARB -8
// -x and -(-x)
// CHECK-NEXT: 00056: AB FC LDLVARB -4
// CHECK-NEXT: 00058: DC NEG
// CHECK-NEXT: 00059: B4 F8 STLVARB -8
// CHECK-NEXT: 00061: AB FC LDLVARB -4
// CHECK-NEXT: 00063: B4 F8 STLVARB -8
// ~x and ~~x
// CHECK-NEXT: 00065: AB FC LDLVARB -4
// CHECK-NEXT: 00067: DA BITNOT
// CHECK-NEXT: 00068: B4 F8 STLVARB -8
// CHECK-NEXT: 00070: AB FC LDLVARB -4
// CHECK-NEXT: 00072: B4 F8 STLVARB -8
// not x
// CHECK-NEXT: 00074: AB FC LDLVARB -4
// CHECK-NEXT: 00076: DB NOT
// CHECK-NEXT: 00077: B4 F8 STLVARB -8
// +x
// CHECK-NEXT: 00079: AB FC LDLVARB -4
// CHECK-NEXT: 00081: B4 F8 STLVARB -8
// CHECK-NEXT: 00083: AB F8 LDLVARB -8
// CHECK-NEXT: 00085: B4 FC STLVARB -4
// CHECK-NEXT: 00087: 97 RET
// CHECK-NEXT: end:
