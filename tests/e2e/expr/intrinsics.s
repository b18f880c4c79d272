proc Show(var string vs)
    integer n
    n = sizeof(vs)
    n = n + 1
end

proc Main()
    string s[10]
    integer x
    s = 'abc'
    x = abs(-5)
    x = abs(x)
    x = asc(s) + length(s) + length('x') + sizeof(s)
    x = min(1, 2)
    s = str(5)
    s = keyname(<F1>)
    s = keyname(x)
    s = iif(x > 0, 'a', 'bc')
    x = color(bright white on blue)
    Show(s)
end

// The intrinsic functions. abs of a negative constant folds; asc of a
// string reads its first character (two bytes after its address), length
// is STRLEN, 1 for a character, and sizeof gives a string's declared length
// (for a var string parameter the length that travels with it, at run
// time). min and max are never folded. Outside system mode str is a call
// of Str into a 255-character temporary; keyname of a constant is the key's
// name as a literal, otherwise a call of KeyName. iif jumps around its
// branches; color(...) is an attribute constant.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Note 0002 (1,22) 'vs' is assigned a value but never used
// MSG-NEXT: .
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 150 bytes
// CHECK-NEXT: 00000: 95 08 00 PARMS 8
// CHECK-NEXT: 00003: 96 04 00 FRAME 4
// Show: sizeof(vs)
// CHECK-NEXT: 00006: AB 0C LDLVARB 12
// CHECK-NEXT: 00008: B4 FC STLVARB -4
// CHECK-NEXT: 00010: AB FC LDLVARB -4
// CHECK-NEXT: 00012: D6 INC
// CHECK-NEXT: 00013: B4 FC STLVARB -4
// CHECK-NEXT: 00015: 97 RET
// Main
// CHECK-NEXT: 00016: 96 11 01 FRAME 273
// CHECK-NEXT: 00019: 92 F4 FF INITLSTR -12
// CHECK-NEXT: 00022: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00025: 9D PUSH
// CHECK-NEXT: 00026: BA 03 00 61 .. STRLIT 3 "abc"
// CHECK-NEXT: 00032: BC 0A STRASSIGN 10
// abs(-5), abs(x)
// CHECK-NEXT: 00034: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00036: B4 F0 STLVARB -16
// CHECK-NEXT: 00038: AB F0 LDLVARB -16
// CHECK-NEXT: 00040: D9 ABS
// CHECK-NEXT: 00041: B4 F0 STLVARB -16
// asc(s) + length(s) + length('x') + sizeof(s)
// CHECK-NEXT: 00043: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00046: D6 INC
// CHECK-NEXT: 00047: D6 INC
// CHECK-NEXT: 00048: AF LDCHR
// CHECK-NEXT: 00049: 9D PUSH
// CHECK-NEXT: 00050: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00053: B0 STRLEN
// CHECK-NEXT: 00054: E0 ADD
// CHECK-NEXT: 00055: D6 INC
// CHECK-NEXT: 00056: 9D PUSH
// CHECK-NEXT: 00057: A6 0A LDLITBYTE 10
// CHECK-NEXT: 00059: E0 ADD
// CHECK-NEXT: 00060: B4 F0 STLVARB -16
// min(1, 2)
// CHECK-NEXT: 00062: 91 PUSH1
// CHECK-NEXT: 00063: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00065: D4 MIN
// CHECK-NEXT: 00066: B4 F0 STLVARB -16
// str(5)
// CHECK-NEXT: 00068: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00071: 9D PUSH
// CHECK-NEXT: 00072: AA EF FE LDLADDR -273
// CHECK-NEXT: 00075: 9D PUSH
// CHECK-NEXT: 00076: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00078: A0 PUSHARG
// CHECK-NEXT: 00079: A4 LDLIT0
// CHECK-NEXT: 00080: 9F PUSHINT
// CHECK-NEXT: 00081: FA 0C CMD 0x30C
// CHECK-NEXT: 00083: BC 0A STRASSIGN 10
// keyname(<F1>)
// CHECK-NEXT: 00085: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00088: 9D PUSH
// CHECK-NEXT: 00089: BA 02 00 46 31 STRLIT 2 "F1"
// CHECK-NEXT: 00094: BC 0A STRASSIGN 10
// keyname(x)
// CHECK-NEXT: 00096: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00099: 9D PUSH
// CHECK-NEXT: 00100: AB F0 LDLVARB -16
// CHECK-NEXT: 00102: 9F PUSHINT
// CHECK-NEXT: 00103: AA EF FE LDLADDR -273
// CHECK-NEXT: 00106: 9D PUSH
// CHECK-NEXT: 00107: FA 41 CMD 0x341
// CHECK-NEXT: 00109: BC 0A STRASSIGN 10
// iif(x > 0, 'a', 'bc')
// CHECK-NEXT: 00111: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00114: 9D PUSH
// CHECK-NEXT: 00115: AB F0 LDLVARB -16
// CHECK-NEXT: 00117: 9D PUSH
// CHECK-NEXT: 00118: A4 LDLIT0
// CHECK-NEXT: 00119: EA GT
// CHECK-NEXT: 00120: D3 07 JFS 128
// CHECK-NEXT: 00122: BA 01 00 61 STRLIT 1 "a"
// CHECK-NEXT: 00126: D1 06 JMPS 133
// CHECK-NEXT: 00128: BA 02 00 62 63 STRLIT 2 "bc"
// CHECK-NEXT: 00133: BC 0A STRASSIGN 10
// color(bright white on blue)
// CHECK-NEXT: 00135: A6 1F LDLITBYTE 31
// CHECK-NEXT: 00137: B4 F0 STLVARB -16
// CHECK-NEXT: 00139: AA F4 FF LDLADDR -12
// CHECK-NEXT: 00142: 9D PUSH
// CHECK-NEXT: 00143: A6 0A LDLITBYTE 10
// CHECK-NEXT: 00145: 9D PUSH
// CHECK-NEXT: 00146: 99 00 00 CALL 0
// CHECK-NEXT: 00149: 97 RET
// CHECK-NEXT: end:
