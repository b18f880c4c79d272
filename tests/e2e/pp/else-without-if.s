$ x
#else
#message 'skipped'
#endif
#message 'after'
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: Error   2323  (2,1)      No #if directive
// CHECK-NEXT: exit 2
