// Arguments left out at the end of the list take defaults: SubStr's
// integers 255, other integers 0. Explicitly omittable arguments (the
// procedures of HookDisplay) may be left empty anywhere and pass -1; a
// procedure named there passes its address, also one defined further down.
forward proc Later()

proc Early()
end

proc Shorten(string s)
    SubStr(s, 3)
    GetText(1, 2)
end

proc Main()
    Shorten('abc')
    HookDisplay(, , , Early)
    HookDisplay(Later, , Early, )
end

proc Later()
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning}}
// LOG: exit 0
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: {{^}}code:
// Early
// CHECK-NEXT: 00000: 97 RET
// Shorten: the string result of SubStr (0x306) and GetText (0x310) goes to a
// pushed temporary; their codes are below 0x400, so no STRASSIGN follows.
// CHECK-NEXT: 00001: 95 04 00 PARMS 4
// CHECK-NEXT: 00004: 96 01 01 FRAME 257
// CHECK-NEXT: 00007: AA FF FE LDLADDR -257
// CHECK-NEXT: 00010: 9D PUSH
// CHECK-NEXT: 00011: AB 0C LDLVARB 12
// CHECK-NEXT: 00013: A1 PUSHSTR
// CHECK-NEXT: 00014: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00016: 9F PUSHINT
// CHECK-NEXT: 00017: A7 FF 00 LDLITINT 255
// CHECK-NEXT: 00020: 9F PUSHINT
// CHECK-NEXT: 00021: FA 06 CMD 0x306
// CHECK-NEXT: 00023: AA FF FE LDLADDR -257
// CHECK-NEXT: 00026: 9D PUSH
// CHECK-NEXT: 00027: A5 LDLIT1
// CHECK-NEXT: 00028: 9F PUSHINT
// CHECK-NEXT: 00029: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00031: 9F PUSHINT
// CHECK-NEXT: 00032: FA 10 CMD 0x310
// CHECK-NEXT: 00034: 97 RET
// Main
// CHECK-NEXT: 00035: BA 03 00 61 .. STRLIT 3 "abc"
// CHECK-NEXT: 00041: 9D PUSH
// CHECK-NEXT: 00042: 99 01 00 CALL 1
// CHECK-NEXT: 00045: A6 FF LDLITBYTE -1
// CHECK-NEXT: 00047: 9F PUSHINT
// CHECK-NEXT: 00048: A6 FF LDLITBYTE -1
// CHECK-NEXT: 00050: 9F PUSHINT
// CHECK-NEXT: 00051: A6 FF LDLITBYTE -1
// CHECK-NEXT: 00053: 9F PUSHINT
// CHECK-NEXT: 00054: A7 00 00 LDLITINT 0
// CHECK-NEXT: 00057: 9F PUSHINT
// CHECK-NEXT: 00058: FA 35 CMD 0x335
// CHECK-NEXT: 00060: A7 4D 00 LDLITINT 77
// CHECK-NEXT: 00063: 9F PUSHINT
// CHECK-NEXT: 00064: A6 FF LDLITBYTE -1
// CHECK-NEXT: 00066: 9F PUSHINT
// CHECK-NEXT: 00067: A7 00 00 LDLITINT 0
// CHECK-NEXT: 00070: 9F PUSHINT
// CHECK-NEXT: 00071: A6 FF LDLITBYTE -1
// CHECK-NEXT: 00073: 9F PUSHINT
// CHECK-NEXT: 00074: FA 35 CMD 0x335
// CHECK-NEXT: 00076: 97 RET
// Later
// CHECK-NEXT: 00077: 97 RET
