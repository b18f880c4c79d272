// A source holding only comments and blanks: the loop body runs once
// before the end test, so the end of file is unexpected.
/* nothing
   here */

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: File: {{.*}}empty-source.s
// CHECK-NEXT: Compiling...
// CHECK-NEXT: Error   2326  (11,1)     Unexpected end-of-file
// CHECK-NEXT: exit 2
