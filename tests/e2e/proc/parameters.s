proc Main()
end

public proc Take(integer a, var string s, string t)
    a = 1
    s = t
end

// Parameters are handed out from offset 12 upwards, starting with the last:
// t at 12, s at 20 with its maximum length at 16 (a var string takes two
// slots), a at 24; PARMS carries the 16 bytes. Being public, Take counts as
// used; with parameters that is only allowed in system mode.

// RUN: %status %xq32 -q -i %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling...
// MSG-NEXT: Note 0002 (4,26) 'a' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      public: kind 0, offset 00001, length 16, "Take"
// CHECK:      code: 17 bytes
// CHECK-NEXT: 00000: 97 RET
// CHECK-NEXT: 00001: 95 10 00 PARMS 16
// CHECK-NEXT: 00004: A5 LDLIT1
// CHECK-NEXT: 00005: B4 18 STLVARB 24
// CHECK-NEXT: 00007: AB 14 LDLVARB 20
// CHECK-NEXT: 00009: 9D PUSH
// CHECK-NEXT: 00010: AB 0C LDLVARB 12
// CHECK-NEXT: 00012: 9D PUSH
// CHECK-NEXT: 00013: AB 10 LDLVARB 16
// CHECK-NEXT: 00015: BD STRASSIGNREF
// CHECK-NEXT: 00016: 97 RET
// CHECK-NEXT: end:
