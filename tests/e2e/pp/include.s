// Includes: file numbers and "File:" lines show the path as written; the
// same file included twice is numbered twice; the "[ ]" form looks beside
// the main source; a comment opened in an include runs on in the includer.
// The line end that ends an include starts the includer's column count
// afresh, though not its line count.
$ main
#include ['Inputs/inc-a.s']
#message 'back'
#include ['Inputs/inc-a.s'] #message 'after the operand'
#include ['Inputs/open-comment.s'] still comment */
#message 'end'
// RUN: cd / && %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: File: {{.*}}/Inputs/inc-a.s
// CHECK-NEXT: Note    0007  (1,10)     Message directive: in a
// CHECK-NEXT: File: {{.*}}/include.s
// CHECK-NEXT: Note    0007  (8,10)     Message directive: back
// CHECK-NEXT: File: {{.*}}/Inputs/inc-a.s
// CHECK-NEXT: Note    0007  (1,10)     Message directive: in a
// CHECK-NEXT: File: {{.*}}/include.s
// CHECK-NEXT: Note    0007  (9,11)     Message directive: after the operand
// CHECK-NEXT: Note    0007  (11,10)     Message directive: end
// CHECK-NEXT: Writing output to file '{{.*}}'
// CHECK-NEXT: exit 0
