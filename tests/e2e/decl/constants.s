constant Red, Green = 5, Blue
constant Letter = 'A', Next
constant Ten = 10, Eleven
constant Largest = 2147483647, Wrapped
integer r = Red, g = Green, b = Blue
integer l = Letter, n = Next, e = Eleven, w = Wrapped
constant Unused = 7

// A constant without value takes the previous value of its list plus one,
// starting from 1; a one-character string gives its character code. The
// count wraps around in 32 bits: after 2147483647 comes -2147483648.
// Constants are never reported by the use checks, used or not.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling...
// MSG-NEXT: Note 0002 (5,9) 'r' is assigned a value but never used
// MSG-NEXT: Note 0002 (5,18) 'g' is assigned a value but never used
// MSG-NEXT: Note 0002 (5,29) 'b' is assigned a value but never used
// MSG-NEXT: Note 0002 (6,9) 'l' is assigned a value but never used
// MSG-NEXT: Note 0002 (6,21) 'n' is assigned a value but never used
// MSG-NEXT: Note 0002 (6,31) 'e' is assigned a value but never used
// MSG-NEXT: Note 0002 (6,43) 'w' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 28 bytes
// CHECK-NEXT: 00000: 01 CMD 0x01
// CHECK-NEXT: 00001: 00 CMD 0x00
// CHECK-NEXT: 00002: 00 CMD 0x00
// CHECK-NEXT: 00003: 00 CMD 0x00
// CHECK-NEXT: 00004: 05 CMD 0x05
// CHECK-NEXT: 00005: 00 CMD 0x00
// CHECK-NEXT: 00006: 00 CMD 0x00
// CHECK-NEXT: 00007: 00 CMD 0x00
// CHECK-NEXT: 00008: 06 CMD 0x06
// CHECK-NEXT: 00009: 00 CMD 0x00
// CHECK-NEXT: 00010: 00 CMD 0x00
// CHECK-NEXT: 00011: 00 CMD 0x00
// CHECK-NEXT: 00012: 41 CMD 0x41
// CHECK-NEXT: 00013: 00 CMD 0x00
// CHECK-NEXT: 00014: 00 CMD 0x00
// CHECK-NEXT: 00015: 00 CMD 0x00
// CHECK-NEXT: 00016: 42 CMD 0x42
// CHECK-NEXT: 00017: 00 CMD 0x00
// CHECK-NEXT: 00018: 00 CMD 0x00
// CHECK-NEXT: 00019: 00 CMD 0x00
// CHECK-NEXT: 00020: 0B CMD 0x0B
// CHECK-NEXT: 00021: 00 CMD 0x00
// CHECK-NEXT: 00022: 00 CMD 0x00
// CHECK-NEXT: 00023: 00 CMD 0x00
// CHECK-NEXT: 00024: 00 CMD 0x00
// CHECK-NEXT: 00025: 00 CMD 0x00
// CHECK-NEXT: 00026: 00 CMD 0x00
// CHECK-NEXT: 00027: 80 CMD 0x80
// CHECK-NEXT: end:
