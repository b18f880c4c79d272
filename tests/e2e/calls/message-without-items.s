// Message needs at least one item: the ")" is an unknown operand, and the
// missing value is then neither a string nor a number.
proc Main()
    Message()
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: Error   2204  (4,13)     Unknown operand ')'
// CHECK-NEXT: Error   2345  (4,13)     String or Numeric expression expected
// CHECK-NEXT: exit 2
