// A file that includes itself ends in "Too many files open" at the ninth
// nested include, not in a hang.
#include ['include-loop.s']
// RUN: cd %S && %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: Compiling...
// CHECK-NEXT: File: {{.*}}include-loop.s
// CHECK-NEXT: Error   2317  (3,11)     Too many files open
// CHECK-NEXT: exit 2
