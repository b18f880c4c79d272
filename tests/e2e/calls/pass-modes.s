// How arguments are passed, by the pass mode of each parameter: string
// references with their maximum length (the declared length of a string
// variable, the hidden slot of a var string parameter), pushed references,
// values passed in a temporary of their own (PUSHTMP), the text behind a
// string's length (INC INC PUSHARG), and the accumulator alone.
string g[3]

proc Modes(var string v, string p)
    GetStr(g, 10)
    GetStr(v, 10)
    Val(p)
    Ask('q', v)
    Ask('q', g, 5)
    GetBit(p, 3)
    Flip(p)
    EditFile(p)
end

proc Main()
    Modes(g, 'x')
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning}}
// LOG: exit 0
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: {{^}}code:
// The storage of g: length 0, three characters.
// CHECK-NEXT: 00000: 00 CMD 0x00
// CHECK-NEXT: 00001: 00 CMD 0x00
// CHECK-NEXT: 00002: 00 CMD 0x00
// CHECK-NEXT: 00003: 00 CMD 0x00
// CHECK-NEXT: 00004: 00 CMD 0x00
// CHECK-NEXT: 00005: 95 0C 00 PARMS 12
// CHECK-NEXT: 00008: 96 01 01 FRAME 257
// GetStr(g, 10): reference, maximum length 3
// CHECK-NEXT: 00011: AE 00 00 LDGADDR 0
// CHECK-NEXT: 00014: A0 PUSHARG
// CHECK-NEXT: 00015: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00017: 9F PUSHINT
// CHECK-NEXT: 00018: A6 0A LDLITBYTE 10
// CHECK-NEXT: 00020: 9F PUSHINT
// CHECK-NEXT: 00021: F8 AF CMD 0x1AF
// GetStr(v, 10): the reference v holds, the length in the slot below it
// CHECK-NEXT: 00023: AB 14 LDLVARB 20
// CHECK-NEXT: 00025: A0 PUSHARG
// CHECK-NEXT: 00026: AB 10 LDLVARB 16
// CHECK-NEXT: 00028: 9F PUSHINT
// CHECK-NEXT: 00029: A6 0A LDLITBYTE 10
// CHECK-NEXT: 00031: 9F PUSHINT
// CHECK-NEXT: 00032: F8 AF CMD 0x1AF
// Val(p): the string in a 32-character temporary; the base left out
// CHECK-NEXT: 00034: AB 0C LDLVARB 12
// CHECK-NEXT: 00036: A2 DE FF 20 PUSHTMP -34, 32
// CHECK-NEXT: 00040: A4 LDLIT0
// CHECK-NEXT: 00041: 9F PUSHINT
// CHECK-NEXT: 00042: FA 0A CMD 0x30A
// Ask('q', v): pushed values; the reference pushed with its length
// CHECK-NEXT: 00044: BA 01 00 71 STRLIT 1 "q"
// CHECK-NEXT: 00048: 9D PUSH
// CHECK-NEXT: 00049: AB 14 LDLVARB 20
// CHECK-NEXT: 00051: 9D PUSH
// CHECK-NEXT: 00052: AB 10 LDLVARB 16
// CHECK-NEXT: 00054: 9D PUSH
// CHECK-NEXT: 00055: 90 PUSH0
// CHECK-NEXT: 00056: FB 22 CMD 0x422
// Ask('q', g, 5)
// CHECK-NEXT: 00058: BA 01 00 71 STRLIT 1 "q"
// CHECK-NEXT: 00062: 9D PUSH
// CHECK-NEXT: 00063: AE 00 00 LDGADDR 0
// CHECK-NEXT: 00066: 9D PUSH
// CHECK-NEXT: 00067: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00069: 9D PUSH
// CHECK-NEXT: 00070: A6 05 LDLITBYTE 5
// CHECK-NEXT: 00072: 9D PUSH
// CHECK-NEXT: 00073: FB 22 CMD 0x422
// GetBit(p, 3): the address of the text
// CHECK-NEXT: 00075: AB 0C LDLVARB 12
// CHECK-NEXT: 00077: D6 INC
// CHECK-NEXT: 00078: D6 INC
// CHECK-NEXT: 00079: A0 PUSHARG
// CHECK-NEXT: 00080: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00082: 9F PUSHINT
// CHECK-NEXT: 00083: FC 10 CMD 0x510
// Flip(p) is Flip+: the string stays in the accumulator
// CHECK-NEXT: 00085: AA FF FE LDLADDR -257
// CHECK-NEXT: 00088: 9D PUSH
// CHECK-NEXT: 00089: AB 0C LDLVARB 12
// CHECK-NEXT: 00091: FA 22 CMD 0x322
// EditFile(p) is EditFile+: the name in a 255-character temporary
// CHECK-NEXT: 00093: AB 0C LDLVARB 12
// CHECK-NEXT: 00095: A2 FF FE FF PUSHTMP -257, 255
// CHECK-NEXT: 00099: A4 LDLIT0
// CHECK-NEXT: 00100: 9F PUSHINT
// CHECK-NEXT: 00101: FA A2 CMD 0x3A2
// CHECK-NEXT: 00103: 97 RET
// Main: a var string argument is pushed with its declared length, a string
// argument pushed
// CHECK-NEXT: 00104: AE 00 00 LDGADDR 0
// CHECK-NEXT: 00107: 9D PUSH
// CHECK-NEXT: 00108: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00110: 9D PUSH
// CHECK-NEXT: 00111: BA 01 00 78 STRLIT 1 "x"
// CHECK-NEXT: 00115: 9D PUSH
// CHECK-NEXT: 00116: 99 05 00 CALL 5
// CHECK-NEXT: 00119: 97 RET
