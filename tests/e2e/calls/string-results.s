// A string result is received in a temporary of the command's result length,
// pushed before the arguments. Commands from 0x400 up leave the string in
// the accumulator and STRASSIGN copies it into the temporary (GetMarkedText
// 0x40A, VersionStr 0x468 with length 23); lower codes such as GetText
// (0x310) fill the temporary themselves. A user string procedure gets a
// 255-character temporary of its own, also as an argument.
string proc Name()
    return('nm')
end

proc Main()
    GetMarkedText()
    VersionStr()
    GetText(1, 2)
    AddLine(Name())
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning}}
// LOG: exit 0
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: {{^}}code:
// CHECK-NEXT: 00000: BA 02 00 6E 6D STRLIT 2 "nm"
// CHECK-NEXT: 00005: 97 RET
// CHECK-NEXT: 00006: 96 01 01 FRAME 257
// CHECK-NEXT: 00009: AA FF FE LDLADDR -257
// CHECK-NEXT: 00012: 9D PUSH
// CHECK-NEXT: 00013: FB 0A CMD 0x40A
// CHECK-NEXT: 00015: BC FF STRASSIGN 255
// CHECK-NEXT: 00017: AA E7 FF LDLADDR -25
// CHECK-NEXT: 00020: 9D PUSH
// CHECK-NEXT: 00021: FB 68 CMD 0x468
// CHECK-NEXT: 00023: BC 17 STRASSIGN 23
// CHECK-NEXT: 00025: AA FF FE LDLADDR -257
// CHECK-NEXT: 00028: 9D PUSH
// CHECK-NEXT: 00029: A5 LDLIT1
// CHECK-NEXT: 00030: 9F PUSHINT
// CHECK-NEXT: 00031: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00033: 9F PUSHINT
// CHECK-NEXT: 00034: FA 10 CMD 0x310
// CHECK-NEXT: 00036: AA FF FE LDLADDR -257
// CHECK-NEXT: 00039: 9D PUSH
// CHECK-NEXT: 00040: 99 00 00 CALL 0
// CHECK-NEXT: 00043: BC FF STRASSIGN 255
// CHECK-NEXT: 00045: A1 PUSHSTR
// CHECK-NEXT: 00046: A4 LDLIT0
// CHECK-NEXT: 00047: A0 PUSHARG
// CHECK-NEXT: 00048: F8 4C CMD 0x14C
// CHECK-NEXT: 00050: 97 RET
