proc Main()
end
#include ['Inputs/debug-helper.s']
proc Last()
end
// Option -v with procedures and no variables: after the code, the debugger
// block holds the summary, one record per source file (the include gets
// number 2, and the main source is current again after it), one procedure
// record each with no local records, and two line records per procedure
// (its header and its "end").

// RUN: %xq32 -q -v %s %t.mac
// RUN: %status %xqdis %t.mac | FileCheck %s
// CHECK:      code: 3 bytes
// CHECK-NEXT:   00000: 97              RET
// CHECK-NEXT:   00001: 97              RET
// CHECK-NEXT:   00002: 97              RET
// CHECK-NEXT: debug: header type 4, version 12401
// procedures, locals, globals, line records, source files
// CHECK-NEXT: debug record: "   3   0   0   6   2"
// CHECK-NEXT: debug record: "   1{{[ 0-9a-f]+}}/{{.*}}/debug-procedures.s"
// CHECK-NEXT: debug record: "   2{{[ 0-9a-f]+}}/{{.*}}/Inputs/debug-helper.s"
// file, number, first byte, last byte, local records, first one, type, class
// CHECK-NEXT: debug record: " 1   1   0   0   0   0   0   2Main"
// CHECK-NEXT: debug record: " 2   2   1   1   0   0   0   2Helper"
// CHECK-NEXT: debug record: " 1   3   2   2   0   0   0   2Last"
// file, code offset, line
// CHECK-NEXT: debug record: " 1   0   1"
// CHECK-NEXT: debug record: " 1   0   2"
// CHECK-NEXT: debug record: " 2   1   1"
// CHECK-NEXT: debug record: " 2   1   2"
// CHECK-NEXT: debug record: " 1   2   4"
// CHECK-NEXT: debug record: " 1   2   5"
// CHECK-NEXT: end:
// CHECK-NEXT: exit 0
