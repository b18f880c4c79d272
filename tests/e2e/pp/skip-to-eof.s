$ x
#if 0
#foo
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: Error   2323  (3,2)      Unknown compiler directive '#foo'
// CHECK-NEXT: exit 2
// RUN: %status %xq32 -q %S/Inputs/skip-eof.s %t2.mac | FileCheck %s --check-prefix=EOF
// EOF: Error   2326  (4,1)      Unexpected end of file in '#if' started at (2,1)
