// Includes: file numbers and "File:" lines show the path as written; the
// same file included twice is numbered twice; the "[ ]" form looks beside
// the main source; a comment opened in an include runs on in the includer.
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
// CHECK-NEXT: Note    0007  (6,10)     Message directive: back
// CHECK-NEXT: File: {{.*}}/Inputs/inc-a.s
// CHECK-NEXT: Note    0007  (1,10)     Message directive: in a
// CHECK-NEXT: File: {{.*}}/include.s
// CHECK-NEXT: Note    0007  (7,39)     Message directive: after the operand
// CHECK-NEXT: Note    0007  (9,10)     Message directive: end
// CHECK-NEXT: exit 0
