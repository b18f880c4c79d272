proc Main()
    integer x, y
    x = 1
    y = 2
    x = x - (y and 0)
    x = x - (y > 0 and 0)
    x = (x > 0 and 1) + 1
    x = min(y > 0 and 1, x)
    x = x + iif(y > 0, 0, 1)
end

// The jump of `and`/`or` (and of `iif`) lands right behind the last
// instruction of its right operand. When that instruction is the literal 0
// or 1, no later peephole may take it back: the x - 0 and x + 1 forms and
// the PUSH0/PUSH1 merge of a following push would remove code that the
// jump relies on (and the "push" they take back with the literal would be
// the jump's displacement byte). So the SUB and the PUSH stay, and in
// (x > 0 and 1) + 1 only the right-hand 1 becomes the INC.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 79 bytes
// CHECK-NEXT: 00000: 96 08 00 FRAME 8
// CHECK-NEXT: 00003: A5 LDLIT1
// CHECK-NEXT: 00004: B4 FC STLVARB -4
// CHECK-NEXT: 00006: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00008: B4 F8 STLVARB -8
// x - (y and 0): the TOBOOL comes first
// CHECK-NEXT: 00010: AB FC LDLVARB -4
// CHECK-NEXT: 00012: 9D PUSH
// CHECK-NEXT: 00013: AB F8 LDLVARB -8
// CHECK-NEXT: 00015: D3 02 JFS 18
// CHECK-NEXT: 00017: A4 LDLIT0
// CHECK-NEXT: 00018: D8 TOBOOL
// CHECK-NEXT: 00019: E1 SUB
// CHECK-NEXT: 00020: B4 FC STLVARB -4
// x - (y > 0 and 0): a truth value, the SUB stays
// CHECK-NEXT: 00022: AB FC LDLVARB -4
// CHECK-NEXT: 00024: 9D PUSH
// CHECK-NEXT: 00025: AB F8 LDLVARB -8
// CHECK-NEXT: 00027: 9D PUSH
// CHECK-NEXT: 00028: A4 LDLIT0
// CHECK-NEXT: 00029: EA GT
// CHECK-NEXT: 00030: D3 02 JFS 33
// CHECK-NEXT: 00032: A4 LDLIT0
// CHECK-NEXT: 00033: E1 SUB
// CHECK-NEXT: 00034: B4 FC STLVARB -4
// (x > 0 and 1) + 1
// CHECK-NEXT: 00036: AB FC LDLVARB -4
// CHECK-NEXT: 00038: 9D PUSH
// CHECK-NEXT: 00039: A4 LDLIT0
// CHECK-NEXT: 00040: EA GT
// CHECK-NEXT: 00041: D3 02 JFS 44
// CHECK-NEXT: 00043: A5 LDLIT1
// CHECK-NEXT: 00044: D6 INC
// CHECK-NEXT: 00045: B4 FC STLVARB -4
// min(y > 0 and 1, x): a plain PUSH
// CHECK-NEXT: 00047: AB F8 LDLVARB -8
// CHECK-NEXT: 00049: 9D PUSH
// CHECK-NEXT: 00050: A4 LDLIT0
// CHECK-NEXT: 00051: EA GT
// CHECK-NEXT: 00052: D3 02 JFS 55
// CHECK-NEXT: 00054: A5 LDLIT1
// CHECK-NEXT: 00055: 9D PUSH
// CHECK-NEXT: 00056: AB FC LDLVARB -4
// CHECK-NEXT: 00058: D4 MIN
// CHECK-NEXT: 00059: B4 FC STLVARB -4
// x + iif(y > 0, 0, 1)
// CHECK-NEXT: 00061: AB FC LDLVARB -4
// CHECK-NEXT: 00063: 9D PUSH
// CHECK-NEXT: 00064: AB F8 LDLVARB -8
// CHECK-NEXT: 00066: 9D PUSH
// CHECK-NEXT: 00067: A4 LDLIT0
// CHECK-NEXT: 00068: EA GT
// CHECK-NEXT: 00069: D3 04 JFS 74
// CHECK-NEXT: 00071: A4 LDLIT0
// CHECK-NEXT: 00072: D1 02 JMPS 75
// CHECK-NEXT: 00074: A5 LDLIT1
// CHECK-NEXT: 00075: E0 ADD
// CHECK-NEXT: 00076: B4 FC STLVARB -4
// CHECK-NEXT: 00078: 97 RET
// CHECK-NEXT: end:
