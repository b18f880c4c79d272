proc Main()
    integer x
    x = 0
    loop
        while x < 3
            break
        endwhile
    endloop
    loop
        loop
            break
        endloop
    endloop
    loop
        if x > 3
            return()
        endif
        x = x + 1
    endloop
    loop
        goto Out
    endloop
Out:
    loop
        halt
    endloop
    loop
        x = x + 1
    endloop
end

// A loop ... endloop without a way out gets note 3 at `loop`. A break,
// goto, halt or return in its body is a way out, also inside a nested
// while; a break that only leaves a nested loop ... endloop is not. The
// code is emitted as usual.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling....
// CHECK-NEXT: Note 0003 (9,5) Possibly infinite loop
// CHECK-NEXT: Note 0003 (27,5) Possibly infinite loop
// CHECK-NEXT: Writing output to file
// CHECK-NEXT: exit 0
