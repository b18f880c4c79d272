$ x
#error 'Stop here'
$ never
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: Error   2350  (2,8)      Error directive: Stop here
// CHECK-NEXT: exit 2
// RUN: test ! -e %t.mac
