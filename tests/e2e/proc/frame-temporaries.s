proc Main()
    string s[10] = 'ab'
    s = s + s
end

// FRAME covers the locals and the temporary strings: s takes 12 bytes, the
// 255-character temporary of the concatenation 257 below it.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 37 bytes
// CHECK-NEXT: 00000: 96 0D 01 FRAME 269
// CHECK-NEXT: 00003: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00006: 9D PUSH
// CHECK-NEXT: 00007: BA 02 00 61 62 STRLIT 2 "ab"
// CHECK-NEXT: 00012: BC 0A STRASSIGN 10
// CHECK-NEXT: 00014: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00017: 9D PUSH
// CHECK-NEXT: 00018: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00021: 9D PUSH
// CHECK-NEXT: 00022: AA F3 FE LDLADDR -269
// CHECK-NEXT: 00025: CD SWAP
// CHECK-NEXT: 00026: BC FF STRASSIGN 255
// CHECK-NEXT: 00028: 9D PUSH
// CHECK-NEXT: 00029: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00032: BE FF STRCAT 255
// CHECK-NEXT: 00034: BC 0A STRASSIGN 10
// CHECK-NEXT: 00036: 97 RET
// CHECK-NEXT: end:
