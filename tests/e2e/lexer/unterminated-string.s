$ first
'never closed
// RUN: %status %xq32 -q %s | FileCheck %s
// CHECK: Error   2330  (2,1)      String not terminated
// CHECK-NEXT: exit 2
