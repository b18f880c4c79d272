// A command with a variant: without arguments the command's own record is
// used; with arguments the record that follows it. AddLine('x') thus calls
// AddLine+ (string, integer; one omittable): the string goes with PUSHSTR,
// the left-out integer as LDLIT0 with PUSHARG. The variant of isAutoLoaded
// is isAutoLoaded2, not a name with "+".
proc Main()
    AddLine()
    AddLine('x')
    isAutoLoaded()
    ISAUTOLOADED('m')
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG-NOT: {{Error|Warning}}
// LOG: exit 0
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: {{^}}code: 20 bytes
// CHECK-NEXT: 00000: 09 CMD 0x09
// CHECK-NEXT: 00001: BA 01 00 78 STRLIT 1 "x"
// CHECK-NEXT: 00005: A1 PUSHSTR
// CHECK-NEXT: 00006: A4 LDLIT0
// CHECK-NEXT: 00007: A0 PUSHARG
// CHECK-NEXT: 00008: F8 4C CMD 0x14C
// CHECK-NEXT: 00010: F8 EB CMD 0x1EB
// CHECK-NEXT: 00012: BA 01 00 6D STRLIT 1 "m"
// CHECK-NEXT: 00016: A1 PUSHSTR
// CHECK-NEXT: 00017: F8 EC CMD 0x1EC
// CHECK-NEXT: 00019: 97 RET
