// An invalid character outside strings and comments is fatal 346.
  ?
// RUN: %status %xq32 -q %s | FileCheck %s
// CHECK: Error   2346  (2,3)      Invalid character '?' (0x3f)
// CHECK-NEXT: exit 2
