proc Main()
    integer x
    x = 1
    break
    if x > 0
        continue
    endif
    while x < 3
        x = x + 1
    endwhile
    break
end

proc Other()
    integer y
    y = 0
    repeat
        y = y + 1
        continue
    until y > 3
    continue
end

// break and continue need an enclosing loop (error 208, the same text for
// both). Each loop restores the context around it, so a break after the
// end of a loop is outside again.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling...
// CHECK-NEXT: Error 2208 (4,5) 'Break' statement only allowed in loops
// CHECK-NEXT: Error 2208 (6,9) 'Break' statement only allowed in loops
// CHECK-NEXT: Error 2208 (11,5) 'Break' statement only allowed in loops
// CHECK-NEXT: .
// CHECK-NEXT: Error 2208 (21,5) 'Break' statement only allowed in loops
// CHECK-NEXT: Note 0001 (14,6) 'Other' declared but never used
// CHECK-NEXT: exit 2
// RUN: test ! -e %t.mac
