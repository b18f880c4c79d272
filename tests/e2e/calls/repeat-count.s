// Repeatable commands take an optional repeat count. A constant count is
// unrolled when the repeated instruction is shorter than the loop; a count
// only known at run time runs a LOOPCMD loop behind a JFS that skips it for
// 0. A count of 0 emits nothing, and so does a negative constant count (it
// runs the command no times).
proc Moves(integer n)
    Left()
    Left(3)
    Left(n)
    Left(0)
    Left(-2)
    Left(10)
    DupLine(3)
    DupLine(4)
    DupLine(n + 1)
end

proc Main()
    Moves(2)
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning}}
// LOG: exit 0
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: {{^}}code:
// CHECK-NEXT: 00000: 95 04 00 PARMS 4
// Left()
// CHECK-NEXT: 00003: 01 CMD 0x01
// Left(3)
// CHECK-NEXT: 00004: 01 CMD 0x01
// CHECK-NEXT: 00005: 01 CMD 0x01
// CHECK-NEXT: 00006: 01 CMD 0x01
// Left(n)
// CHECK-NEXT: 00007: AB 0C LDLVARB 12
// CHECK-NEXT: 00009: D3 05 JFS 15
// CHECK-NEXT: 00011: 9D PUSH
// CHECK-NEXT: 00012: 01 CMD 0x01
// CHECK-NEXT: 00013: CC FE LOOPCMD 12
// Left(10): the loop is shorter than ten commands
// CHECK-NEXT: 00015: A6 0A LDLITBYTE 10
// CHECK-NEXT: 00017: 9D PUSH
// CHECK-NEXT: 00018: 01 CMD 0x01
// CHECK-NEXT: 00019: CC FE LOOPCMD 18
// DupLine(3): a two-byte command, unrolled while 2 * count < 7
// CHECK-NEXT: 00021: FB 01 CMD 0x401
// CHECK-NEXT: 00023: FB 01 CMD 0x401
// CHECK-NEXT: 00025: FB 01 CMD 0x401
// DupLine(4)
// CHECK-NEXT: 00027: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00029: 9D PUSH
// CHECK-NEXT: 00030: FB 01 CMD 0x401
// CHECK-NEXT: 00032: CC FD LOOPCMD 30
// DupLine(n + 1)
// CHECK-NEXT: 00034: AB 0C LDLVARB 12
// CHECK-NEXT: 00036: D6 INC
// CHECK-NEXT: 00037: D3 06 JFS 44
// CHECK-NEXT: 00039: 9D PUSH
// CHECK-NEXT: 00040: FB 01 CMD 0x401
// CHECK-NEXT: 00042: CC FD LOOPCMD 40
// CHECK-NEXT: 00044: 97 RET
// Main
// CHECK-NEXT: 00045: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00047: 9D PUSH
// CHECK-NEXT: 00048: 99 00 00 CALL 0
// CHECK-NEXT: 00051: 97 RET
