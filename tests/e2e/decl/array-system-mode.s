integer t[3]

// Outside system mode an integer has no array form: the "[" is left over
// and is a syntax error at the top level.

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Error 2333 (1,10) syntax error
// CHECK-NEXT: exit 2
// RUN: test ! -e %t.mac
