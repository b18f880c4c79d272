// Calls of user procedures: arguments pushed by their parameters' modes (a
// var integer by its address), the call of a procedure defined further down
// patched when the compilation ends, and the result of an integer procedure
// used as a value.
forward integer proc Later(integer a, var integer b)

proc Main()
    integer x
    x = 1
    Later(2, x)
    x = Later(3, x) + 1
end

integer proc Later(integer a, var integer b)
    b = a
    return(a)
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning}}
// LOG: exit 0
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: {{^}}code:
// CHECK-NEXT: 00000: 96 04 00 FRAME 4
// CHECK-NEXT: 00003: A5 LDLIT1
// CHECK-NEXT: 00004: B4 FC STLVARB -4
// CHECK-NEXT: 00006: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00008: 9D PUSH
// CHECK-NEXT: 00009: AA FC FF LDLADDR -4
// CHECK-NEXT: 00012: 9D PUSH
// CHECK-NEXT: 00013: 99 1E 00 CALL 30
// CHECK-NEXT: 00016: A6 03 LDLITBYTE 3
// CHECK-NEXT: 00018: 9D PUSH
// CHECK-NEXT: 00019: AA FC FF LDLADDR -4
// CHECK-NEXT: 00022: 9D PUSH
// CHECK-NEXT: 00023: 99 1E 00 CALL 30
// CHECK-NEXT: 00026: D6 INC
// CHECK-NEXT: 00027: B4 FC STLVARB -4
// CHECK-NEXT: 00029: 97 RET
// CHECK-NEXT: 00030: 95 08 00 PARMS 8
