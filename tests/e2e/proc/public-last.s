public proc Last(integer z)
end
// RUN: rm -f %t.mac
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Note 0002 (1,26) 'z' is assigned a value but never used
// CHECK-NEXT: Error 2202 (1,1) Parameters not allowed for 'PUBLIC' procedures
// CHECK-NEXT: exit 2
// RUN: test ! -e %t.mac

// The test for parameters of a public procedure is made after its `end`,
// when the token after it has been read: here the end of the main source.
// System mode is still that of the main source then (outside system mode).
