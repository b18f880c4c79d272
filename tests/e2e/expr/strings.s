proc Main()
    string s[10], t[10], u[10]
    integer k
    s = 'ab' + 'cd'
    s = 'b' + 'c'
    t = 'x'
    u = t + 'x' + t
    k = 'ab' < 'abc'
    k = 'b' < 'a'
    k = s == (t + u)
    k = s < 'abc'
    k = s == 'x'
    k = 'x' < s
    k = length('abc' + 'de') + asc('AB')
end

// Strings. Joining constants folds to one literal, also for one-character
// literals, which inside a procedure are character constants (LDLITBYTE
// 120 for x). A character is stored with CHRASSIGN and appended with
// CHRCAT. A concatenation copies its left operand into a 255-character
// temporary and appends to it in place from then on. Comparing two
// constants folds to 0 or 1; a non-constant comparison uses the string
// opcodes, after turning a character operand into a one-character string
// (on the left: SWAP, the literal, SWAP). The right operand of a
// comparison is a single operand, so s == (t + u) needs its parentheses.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Note 0002 (3,13) 'k' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 144 bytes
// CHECK-NEXT: 00000: 96 29 01 FRAME 297
// CHECK-NEXT: 00003: 92 F4 FF INITLSTR -12
// CHECK-NEXT: 00006: 92 E8 FF INITLSTR -24
// CHECK-NEXT: 00009: 92 DC FF INITLSTR -36
// 'ab' + 'cd'
// CHECK-NEXT: 00012: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00015: 9D PUSH
// CHECK-NEXT: 00016: BA 04 00 61 .. STRLIT 4 "abcd"
// CHECK-NEXT: 00023: BC 0A STRASSIGN 10
// 'b' + 'c'
// CHECK-NEXT: 00025: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00028: 9D PUSH
// CHECK-NEXT: 00029: BA 02 00 62 63 STRLIT 2 "bc"
// CHECK-NEXT: 00034: BC 0A STRASSIGN 10
// t = 'x'
// CHECK-NEXT: 00036: AA E8 FF LDLADDR -24
// CHECK-NEXT: 00039: 9D PUSH
// CHECK-NEXT: 00040: A6 78 LDLITBYTE 120
// CHECK-NEXT: 00042: BF 0A CHRASSIGN 10
// u = t + 'x' + t
// CHECK-NEXT: 00044: AA DC FF LDLADDR -36
// CHECK-NEXT: 00047: 9D PUSH
// CHECK-NEXT: 00048: AA E8 FF LDLADDR -24
// CHECK-NEXT: 00051: 9D PUSH
// CHECK-NEXT: 00052: AA D7 FE LDLADDR -297
// CHECK-NEXT: 00055: CD SWAP
// CHECK-NEXT: 00056: BC FF STRASSIGN 255
// CHECK-NEXT: 00058: 9D PUSH
// CHECK-NEXT: 00059: A6 78 LDLITBYTE 120
// CHECK-NEXT: 00061: C1 FF CHRCAT 255
// CHECK-NEXT: 00063: 9D PUSH
// CHECK-NEXT: 00064: AA E8 FF LDLADDR -24
// CHECK-NEXT: 00067: BE FF STRCAT 255
// CHECK-NEXT: 00069: BC 0A STRASSIGN 10
// 'ab' < 'abc', 'b' < 'a'
// CHECK-NEXT: 00071: A5 LDLIT1
// CHECK-NEXT: 00072: B4 D8 STLVARB -40
// CHECK-NEXT: 00074: A4 LDLIT0
// CHECK-NEXT: 00075: B4 D8 STLVARB -40
// s == (t + u)
// CHECK-NEXT: 00077: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00080: 9D PUSH
// CHECK-NEXT: 00081: AA E8 FF LDLADDR -24
// CHECK-NEXT: 00084: 9D PUSH
// CHECK-NEXT: 00085: AA D7 FE LDLADDR -297
// CHECK-NEXT: 00088: CD SWAP
// CHECK-NEXT: 00089: BC FF STRASSIGN 255
// CHECK-NEXT: 00091: 9D PUSH
// CHECK-NEXT: 00092: AA DC FF LDLADDR -36
// CHECK-NEXT: 00095: BE FF STRCAT 255
// CHECK-NEXT: 00097: F3 SEQ
// CHECK-NEXT: 00098: B4 D8 STLVARB -40
// s < 'abc'
// CHECK-NEXT: 00100: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00103: 9D PUSH
// CHECK-NEXT: 00104: BA 03 00 61 .. STRLIT 3 "abc"
// CHECK-NEXT: 00110: ED SLT
// CHECK-NEXT: 00111: B4 D8 STLVARB -40
// s == 'x'
// CHECK-NEXT: 00113: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00116: 9D PUSH
// CHECK-NEXT: 00117: BA 01 00 78 STRLIT 1 "x"
// CHECK-NEXT: 00121: F3 SEQ
// CHECK-NEXT: 00122: B4 D8 STLVARB -40
// 'x' < s
// CHECK-NEXT: 00124: A6 78 LDLITBYTE 120
// CHECK-NEXT: 00126: 9D PUSH
// CHECK-NEXT: 00127: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00130: CD SWAP
// CHECK-NEXT: 00131: BA 01 00 78 STRLIT 1 "x"
// CHECK-NEXT: 00135: CD SWAP
// CHECK-NEXT: 00136: ED SLT
// CHECK-NEXT: 00137: B4 D8 STLVARB -40
// length('abc' + 'de') + asc('AB')
// CHECK-NEXT: 00139: A6 46 LDLITBYTE 70
// CHECK-NEXT: 00141: B4 D8 STLVARB -40
// CHECK-NEXT: 00143: 97 RET
// CHECK-NEXT: end:
