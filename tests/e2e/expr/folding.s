proc Main()
    integer x
    x = 2 + 3 * 4
    x = (2 + 3) * 4
    x = 10 - 2 - 3
    x = 1 shl 32
    x = -8 shr 1
    x = 7 mod -2
    x = -7 / 2
    x = -7 mod 2
    x = 1 / 0
    x = 5 mod 0
    x = MinInt / -1
    x = MaxInt + 1
    x = 6 & 3 | 8 ^ 1
    x = 3 > 2
    x = 2 and 0
    x = 0 or 5
    x = ~0
    x = not 7
    x = -(-3)
    x = <GreyEnter>
    x = <GreyEnter> + 0
end

// Constant operands are folded as they are compiled: the code of both
// operands is taken back and one literal is emitted. Equal precedence groups
// from the left; shift counts of 32 or more leave the value alone; division
// truncates toward zero (the remainder has the sign of the dividend); a
// constant division by zero warns and gives 0; arithmetic wraps around in
// 32 bits. A folded `and`/`or` leaves no jump behind. A key name is its
// unsigned 16-bit code, also when it is folded with other constants.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Warning 1103 (11,11) Division by zero
// MSG-NEXT: Warning 1103 (12,11) Division by zero
// MSG-NEXT: Note 0002 (2,13) 'x' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 1

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 92 bytes
// CHECK-NEXT: 00000: 96 04 00 FRAME 4
// 2 + 3 * 4
// CHECK-NEXT: 00003: A6 0E LDLITBYTE 14
// CHECK-NEXT: 00005: B4 FC STLVARB -4
// (2 + 3) * 4
// CHECK-NEXT: 00007: A6 14 LDLITBYTE 20
// CHECK-NEXT: 00009: B4 FC STLVARB -4
// 10 - 2 - 3
// CHECK-NEXT: 00011: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00013: B4 FC STLVARB -4
// 1 shl 32
// CHECK-NEXT: 00015: A5 LDLIT1
// CHECK-NEXT: 00016: B4 FC STLVARB -4
// -8 shr 1
// CHECK-NEXT: 00018: A6 FC LDLITBYTE -4
// CHECK-NEXT: 00020: B4 FC STLVARB -4
// 7 mod -2
// CHECK-NEXT: 00022: A5 LDLIT1
// CHECK-NEXT: 00023: B4 FC STLVARB -4
// -7 / 2
// CHECK-NEXT: 00025: A6 FD LDLITBYTE -3
// CHECK-NEXT: 00027: B4 FC STLVARB -4
// -7 mod 2
// CHECK-NEXT: 00029: A6 FF LDLITBYTE -1
// CHECK-NEXT: 00031: B4 FC STLVARB -4
// 1 / 0 and 5 mod 0
// CHECK-NEXT: 00033: A4 LDLIT0
// CHECK-NEXT: 00034: B4 FC STLVARB -4
// CHECK-NEXT: 00036: A4 LDLIT0
// CHECK-NEXT: 00037: B4 FC STLVARB -4
// MinInt / -1 and MaxInt + 1 wrap around
// CHECK-NEXT: 00039: A8 00 00 00 80 LDLITLONG -2147483648
// CHECK-NEXT: 00044: B4 FC STLVARB -4
// CHECK-NEXT: 00046: A8 00 00 00 80 LDLITLONG -2147483648
// CHECK-NEXT: 00051: B4 FC STLVARB -4
// 6 & 3 | 8 ^ 1 is (6 & 3) | (8 ^ 1)
// CHECK-NEXT: 00053: A6 0B LDLITBYTE 11
// CHECK-NEXT: 00055: B4 FC STLVARB -4
// 3 > 2
// CHECK-NEXT: 00057: A5 LDLIT1
// CHECK-NEXT: 00058: B4 FC STLVARB -4
// 2 and 0, 0 or 5
// CHECK-NEXT: 00060: A4 LDLIT0
// CHECK-NEXT: 00061: B4 FC STLVARB -4
// CHECK-NEXT: 00063: A5 LDLIT1
// CHECK-NEXT: 00064: B4 FC STLVARB -4
// ~0, not 7, -(-3)
// CHECK-NEXT: 00066: A6 FF LDLITBYTE -1
// CHECK-NEXT: 00068: B4 FC STLVARB -4
// CHECK-NEXT: 00070: A4 LDLIT0
// CHECK-NEXT: 00071: B4 FC STLVARB -4
// CHECK-NEXT: 00073: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00075: B4 FC STLVARB -4
// <GreyEnter>, alone and folded
// CHECK-NEXT: 00077: A8 0D 90 00 00 LDLITLONG 36877
// CHECK-NEXT: 00082: B4 FC STLVARB -4
// CHECK-NEXT: 00084: A8 0D 90 00 00 LDLITLONG 36877
// CHECK-NEXT: 00089: B4 FC STLVARB -4
// CHECK-NEXT: 00091: 97 RET
// CHECK-NEXT: end:
