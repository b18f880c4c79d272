integer before = 1
register regs
integer after = 2

proc Main()
    regs.bx = 7
    after = regs.bx + before
end

// A global register variable is ten zeroed integers (flags, ax, bx, cx, dx,
// si, di, bp, es, ds) at the code position; its members are reached with
// member access and are never reported themselves.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Note 0002 (3,9) 'after' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 61 bytes
// CHECK-NEXT: 00000: 01 CMD 0x01
// CHECK-NEXT: 00001: 00 CMD 0x00
// CHECK-NEXT: 00002: 00 CMD 0x00
// CHECK-NEXT: 00003: 00 CMD 0x00
// CHECK-COUNT-40: : 00 CMD 0x00
// CHECK-NEXT: 00044: 02 CMD 0x02
// CHECK-NEXT: 00045: 00 CMD 0x00
// CHECK-NEXT: 00046: 00 CMD 0x00
// CHECK-NEXT: 00047: 00 CMD 0x00
// CHECK-NEXT: 00048: A6 07 LDLITBYTE 7
// CHECK-NEXT: 00050: B6 0C STGVARB 12
// CHECK-NEXT: 00052: AD 0C LDGVARB 12
// CHECK-NEXT: 00054: 9D PUSH
// CHECK-NEXT: 00055: AD 00 LDGVARB 0
// CHECK-NEXT: 00057: E0 ADD
// CHECK-NEXT: 00058: B6 2C STGVARB 44
// CHECK-NEXT: 00060: 97 RET
// CHECK-NEXT: end:
