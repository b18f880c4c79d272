$ x
#if 1
$ y
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: Error   2323  (9,1)      Unmatched #if/#endif directives
// CHECK-NEXT: exit 2
// RUN: %status %xq32 -q %S/Inputs/endif-alone.s %t2.mac | FileCheck %s --check-prefix=ENDIF
// ENDIF: Error   2323  (2,1)      Unmatched #if/#endif directives
