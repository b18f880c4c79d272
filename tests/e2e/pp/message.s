// #message reports note 7 at its token; #warning MessageDirective 0 silences
// it and the unknown-directive note, which shares its number.
$ text
#message 'Building'
#message two words
#warning MessageDirective 0
#message 'hidden'
#nosuch
#warning MessageDirective 1
#warn 'careful'
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Note    0007  (4,10)     Message directive: Building
// CHECK-NEXT: Note    0007  (5,10)     Message directive: two
// CHECK-NEXT: Error   2333  (5,14)     syntax error
// CHECK-NEXT: exit 2
