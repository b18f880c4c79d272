$ text
  /* this comment
     runs into the end of the file
// RUN: %status %xq32 -q %s | FileCheck %s
// CHECK: Error   2326  (7,1)      Unexpected end of file in comment started at (2,4)
// CHECK-NEXT: exit 2
