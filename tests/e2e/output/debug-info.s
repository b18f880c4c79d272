$ text
// Option -v appends the debugger block after the code: its 50-byte header
// (type 4), the summary record and one record for this source file. There
// are no procedures, variables or statements.

// RUN: %xq32 -q -v %s %t.mac
// RUN: %status %xqdis %t.mac | FileCheck %s
// CHECK:      code: 0 bytes
// CHECK-NEXT: debug: header type 4, version 12401
// procedures, locals, globals, line records, source files
// CHECK-NEXT: debug record: "   0   0   0   0   1"
// number 1, DOS date and time of the file, its full path
// CHECK-NEXT: debug record: "   1{{[ 0-9a-f]+}}/{{.*}}debug-info.s"
// CHECK-NEXT: end:
// CHECK-NEXT: exit 0

// Without -v there is no block.
// RUN: %xq32 -q %s %t2.mac
// RUN: %xqdis %t2.mac | FileCheck --check-prefix=PLAIN %s
// PLAIN:     code: 0 bytes
// PLAIN-NEXT: end:
