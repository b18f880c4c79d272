string s[] = "abc"
string t[2] = "abcd"
string u[4] = "ab"
string v[3]
string w[0] = ""
#ifdef NOLENGTH
string x[]
integer after
#endif
#ifdef TOOLONG
string y[256] = "z"
#endif
#ifdef NOTCONSTANT
string z[] = 5
#endif

// A global string is its current length (16 bits), its text, and zero bytes
// up to its maximum length. Without an explicit length the initialiser's
// length is the maximum; a longer initialiser is cut with a warning, and the
// string's storage ends at its maximum length (the rest of the literal is
// not part of it).

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling...
// MSG-NEXT: Warning 1105 (2,15) String truncated
// MSG-NEXT: Note 0002 (1,8) 's' is assigned a value but never used
// MSG-NEXT: Note 0002 (2,8) 't' is assigned a value but never used
// MSG-NEXT: Note 0002 (3,8) 'u' is assigned a value but never used
// MSG-NEXT: Note 0002 (4,8) 'v' is assigned a value but never used
// MSG-NEXT: Note 0002 (5,8) 'w' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 1

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 22 bytes
// s: length 3, "abc"
// CHECK-NEXT: 00000: 03 CMD 0x03
// CHECK-NEXT: 00001: 00 CMD 0x00
// CHECK-NEXT: 00002: 61 CMD 0x61
// CHECK-NEXT: 00003: 62 CMD 0x62
// CHECK-NEXT: 00004: 63 CMD 0x63
// t: cut to 2, "ab"
// CHECK-NEXT: 00005: 02 CMD 0x02
// CHECK-NEXT: 00006: 00 CMD 0x00
// CHECK-NEXT: 00007: 61 CMD 0x61
// CHECK-NEXT: 00008: 62 CMD 0x62
// u: length 2, "ab", two zero bytes
// CHECK-NEXT: 00009: 02 CMD 0x02
// CHECK-NEXT: 00010: 00 CMD 0x00
// CHECK-NEXT: 00011: 61 CMD 0x61
// CHECK-NEXT: 00012: 62 CMD 0x62
// CHECK-NEXT: 00013: 00 CMD 0x00
// CHECK-NEXT: 00014: 00 CMD 0x00
// v: empty, room for 3
// CHECK-NEXT: 00015: 00 CMD 0x00
// CHECK-NEXT: 00016: 00 CMD 0x00
// CHECK-NEXT: 00017: 00 CMD 0x00
// CHECK-NEXT: 00018: 00 CMD 0x00
// CHECK-NEXT: 00019: 00 CMD 0x00
// w: the length word alone
// CHECK-NEXT: 00020: 00 CMD 0x00
// CHECK-NEXT: 00021: 00 CMD 0x00
// CHECK-NEXT: end:

// Without length and without initialiser the length is missing: error 211
// at the token after "]"; compilation goes on, nothing is written.
// RUN: rm -f %t.mac
// RUN: %status %xq32 -q -dNOLENGTH %s %t.mac | FileCheck %s --check-prefix=NOLENGTH
// NOLENGTH:      Error 2211 (8,1) constant expression expected
// NOLENGTH:      Note 0002 (8,9) 'after' is assigned a value but never used
// NOLENGTH-NEXT: exit 2
// RUN: test ! -e %t.mac

// RUN: %status %xq32 -q -dTOOLONG %s %t.mac | FileCheck %s --check-prefix=TOOLONG
// TOOLONG:      Error 2329 (11,10) invalid string length
// TOOLONG-NEXT: exit 2
// RUN: test ! -e %t.mac

// RUN: %status %xq32 -q -dNOTCONSTANT %s %t.mac | FileCheck %s --check-prefix=NOTCONSTANT
// NOTCONSTANT: Error {{2212 \(14,14\) constant string required|2302 \(14,14\) type mismatch error}}
// NOTCONSTANT: exit 2
// RUN: test ! -e %t.mac
