integer a, b = 5, c
integer d = -2, e = 0x12345678
integer f = 3 * 4 + 1

// Global integers are laid into the image where the code position stands,
// four bytes each, little-endian, holding the initial value or zero. They
// count as assigned at once (their storage is initialised), so a global that
// is never read gets note 2, not note 1.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling...
// MSG-NEXT: Note 0002 (1,9) 'a' is assigned a value but never used
// MSG-NEXT: Note 0002 (1,12) 'b' is assigned a value but never used
// MSG-NEXT: Note 0002 (1,19) 'c' is assigned a value but never used
// MSG-NEXT: Note 0002 (2,9) 'd' is assigned a value but never used
// MSG-NEXT: Note 0002 (2,17) 'e' is assigned a value but never used
// MSG-NEXT: Note 0002 (3,9) 'f' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 24 bytes
// CHECK-NEXT: 00000: 00 CMD 0x00
// CHECK-NEXT: 00001: 00 CMD 0x00
// CHECK-NEXT: 00002: 00 CMD 0x00
// CHECK-NEXT: 00003: 00 CMD 0x00
// CHECK-NEXT: 00004: 05 CMD 0x05
// CHECK-NEXT: 00005: 00 CMD 0x00
// CHECK-NEXT: 00006: 00 CMD 0x00
// CHECK-NEXT: 00007: 00 CMD 0x00
// CHECK-NEXT: 00008: 00 CMD 0x00
// CHECK-NEXT: 00009: 00 CMD 0x00
// CHECK-NEXT: 00010: 00 CMD 0x00
// CHECK-NEXT: 00011: 00 CMD 0x00
// CHECK-NEXT: 00012: FE FF CMD 0x7FF
// CHECK-NEXT: 00014: FF FF CMD 0x8FF
// CHECK-NEXT: 00016: 78 CMD 0x78
// CHECK-NEXT: 00017: 56 CMD 0x56
// CHECK-NEXT: 00018: 34 CMD 0x34
// CHECK-NEXT: 00019: 12 CMD 0x12
// CHECK-NEXT: 00020: 0D CMD 0x0D
// CHECK-NEXT: 00021: 00 CMD 0x00
// CHECK-NEXT: 00022: 00 CMD 0x00
// CHECK-NEXT: 00023: 00 CMD 0x00
// CHECK-NEXT: end:
