proc Main()
    string s[32]
    s = chrset('a-z')
    s = chrset('~a-z')
    s = chrset("-a")
    s = chrset("a-")
    s = chrset('\d065\x42\o103')
    s = chrset('\t\\\-\~')
    s = tabset('4 8 12')
    s = chrset(s)
end

// chrset and tabset build a 32-byte set at compile time: bit n % 8 of byte
// n / 8 for character (or column) n. In chrset text a-z is a range, a
// leading ~ complements the set, a - at either end is a character, and
// \dNNN, \xHH and \oNNN give a character by its decimal, hexadecimal or
// octal code; \t is 9, and a backslash before any other character stands
// for that character. tabset takes columns separated by blanks. A set text
// that is not constant is turned into a set at run time by the ChrSet
// command (0x356) into a 32-byte temporary.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 311 bytes
// CHECK-NEXT: 00000: 96 44 00 FRAME 68
// CHECK-NEXT: 00003: 92 DE FF INITLSTR -34
// chrset('a-z'): bits 97 to 122
// CHECK-NEXT: 00006: AA DE FF LDLADDR -34
// CHECK-NEXT: 00009: 9D PUSH
// CHECK-NEXT: 00010: BA 20 00 00 .. STRLIT 32 "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFE\xFF\xFF\x07\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
// CHECK-NEXT: 00045: BC 20 STRASSIGN 32
// chrset('~a-z'): all others
// CHECK-NEXT: 00047: AA DE FF LDLADDR -34
// CHECK-NEXT: 00050: 9D PUSH
// CHECK-NEXT: 00051: BA 20 00 FF .. STRLIT 32 "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01\x00\x00\xF8\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
// CHECK-NEXT: 00086: BC 20 STRASSIGN 32
// chrset("-a"): 45 and 97
// CHECK-NEXT: 00088: AA DE FF LDLADDR -34
// CHECK-NEXT: 00091: 9D PUSH
// CHECK-NEXT: 00092: BA 20 00 00 .. STRLIT 32 "\x00\x00\x00\x00\x00 \x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
// CHECK-NEXT: 00127: BC 20 STRASSIGN 32
// chrset("a-"): the same
// CHECK-NEXT: 00129: AA DE FF LDLADDR -34
// CHECK-NEXT: 00132: 9D PUSH
// CHECK-NEXT: 00133: BA 20 00 00 .. STRLIT 32 "\x00\x00\x00\x00\x00 \x00\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
// CHECK-NEXT: 00168: BC 20 STRASSIGN 32
// chrset('\d065\x42\o103'): A, B and C
// CHECK-NEXT: 00170: AA DE FF LDLADDR -34
// CHECK-NEXT: 00173: 9D PUSH
// CHECK-NEXT: 00174: BA 20 00 00 .. STRLIT 32 "\x00\x00\x00\x00\x00\x00\x00\x00\x0E\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
// CHECK-NEXT: 00209: BC 20 STRASSIGN 32
// chrset('\t\\\-\~'): 9, 92, 45 and 126
// CHECK-NEXT: 00211: AA DE FF LDLADDR -34
// CHECK-NEXT: 00214: 9D PUSH
// CHECK-NEXT: 00215: BA 20 00 00 .. STRLIT 32 "\x00\x02\x00\x00\x00 \x00\x00\x00\x00\x00\x10\x00\x00\x00@\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
// CHECK-NEXT: 00250: BC 20 STRASSIGN 32
// tabset('4 8 12')
// CHECK-NEXT: 00252: AA DE FF LDLADDR -34
// CHECK-NEXT: 00255: 9D PUSH
// CHECK-NEXT: 00256: BA 20 00 10 .. STRLIT 32 "\x10\x11\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
// CHECK-NEXT: 00291: BC 20 STRASSIGN 32
// chrset(s)
// CHECK-NEXT: 00293: AA DE FF LDLADDR -34
// CHECK-NEXT: 00296: 9D PUSH
// CHECK-NEXT: 00297: AA DE FF LDLADDR -34
// CHECK-NEXT: 00300: 9D PUSH
// CHECK-NEXT: 00301: AA BC FF LDLADDR -68
// CHECK-NEXT: 00304: CD SWAP
// CHECK-NEXT: 00305: A1 PUSHSTR
// CHECK-NEXT: 00306: FA 56 CMD 0x356
// CHECK-NEXT: 00308: BC 20 STRASSIGN 32
// CHECK-NEXT: 00310: 97 RET
// CHECK-NEXT: end:
