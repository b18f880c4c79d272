proc Main()
    integer i
    string s[20]
    integer j = 5
    register r
    string t[10] = 'ab'
    constant K = 3
#define L 4
    integer unused = 1
#ifdef NOLENGTH
    string x[]
#endif
#ifdef TOOLONG
    string x[256]
#endif
    i = j
    r.ax = L
    s = t
end

// Locals take frame slots below the frame base: i at -4, s (22 bytes) at
// -26, j at -30, the register's ten members from -70 (ax at -66), t at -82,
// unused at -86. An integer without initialiser costs no code; a string
// without one is emptied by INITLSTR; an initialiser is an assignment that
// does not count as a use (unused is reported as never used). FRAME gets
// the frame size.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Note 0002 (2,13) 'i' is assigned a value but never used
// MSG-NEXT: Note 0002 (3,12) 's' is assigned a value but never used
// MSG-NEXT: Note 0002 (9,13) 'unused' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 42 bytes
// CHECK-NEXT: 00000: 96 56 00 FRAME 86
// CHECK-NEXT: 00003: 92 E6 FF INITLSTR -26
// CHECK-NEXT: 00006: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00008: B4 E2 STLVARB -30
// CHECK-NEXT: 00010: AA AE FF LDLADDR -82
// CHECK-NEXT: 00013: 9D PUSH
// CHECK-NEXT: 00014: BA 02 00 61 62 STRLIT 2 "ab"
// CHECK-NEXT: 00019: BC 0A STRASSIGN 10
// CHECK-NEXT: 00021: A5 LDLIT1
// CHECK-NEXT: 00022: B4 AA STLVARB -86
// CHECK-NEXT: 00024: AB E2 LDLVARB -30
// CHECK-NEXT: 00026: B4 FC STLVARB -4
// CHECK-NEXT: 00028: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00030: B4 BE STLVARB -66
// CHECK-NEXT: 00032: AA E6 FF LDLADDR -26
// CHECK-NEXT: 00035: 9D PUSH
// CHECK-NEXT: 00036: AA AE FF LDLADDR -82
// CHECK-NEXT: 00039: BC 14 STRASSIGN 20
// CHECK-NEXT: 00041: 97 RET
// CHECK-NEXT: end:

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q -dNOLENGTH %s %t.mac | FileCheck %s --check-prefix=NOLENGTH
// NOLENGTH:      Error 2336 (11,14) length required for local strings
// NOLENGTH-NEXT: exit 2
// RUN: test ! -e %t.mac

// RUN: %status %xq32 -q -dTOOLONG %s %t.mac | FileCheck %s --check-prefix=TOOLONG
// TOOLONG:      Error 2329 (14,14) invalid string length
// TOOLONG-NEXT: exit 2
// RUN: test ! -e %t.mac
