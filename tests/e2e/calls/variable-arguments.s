// Arguments that name variables. Addr (code -1) emits only the address of
// its variable and yields an integer; Ofs passes it as a long. SetMenuBar
// with an integer variable passes the variable's value with PUSHARG rather
// than the PUSHINT of its signature (with a menu name it would pass the
// menu's address by PUSHINT). Integer variables written through such an
// argument count as assigned.
proc Bar(integer m)
    integer x
    SetMenuBar(m)
    Addr(x)
    Ofs(x)
    m = Addr(x) + 1
end

proc Main()
    Bar(1)
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning}}
// LOG: exit 0
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: {{^}}code:
// CHECK-NEXT: 00000: 95 04 00 PARMS 4
// CHECK-NEXT: 00003: 96 04 00 FRAME 4
// CHECK-NEXT: 00006: AB 0C LDLVARB 12
// CHECK-NEXT: 00008: A0 PUSHARG
// CHECK-NEXT: 00009: FA 7F CMD 0x37F
// CHECK-NEXT: 00011: AA FC FF LDLADDR -4
// CHECK-NEXT: 00014: AA FC FF LDLADDR -4
// CHECK-NEXT: 00017: A0 PUSHARG
// CHECK-NEXT: 00018: F9 32 CMD 0x232
// CHECK-NEXT: 00020: AA FC FF LDLADDR -4
// CHECK-NEXT: 00023: D6 INC
// CHECK-NEXT: 00024: B4 0C STLVARB 12
// CHECK-NEXT: 00026: 97 RET
// Main
// CHECK-NEXT: 00027: 91 PUSH1
// CHECK-NEXT: 00028: 99 00 00 CALL 0
// CHECK-NEXT: 00031: 97 RET
