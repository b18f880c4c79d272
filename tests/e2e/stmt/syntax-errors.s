proc Main()
    integer i
    i = 0
#ifdef NOENDWHILE
    while i < 3
        i = i + 1
end
#endif
#ifdef NOTO
    for i = 1 till 3
    endfor
#endif
#ifdef NOTIMES
    do 3
    enddo
#endif
#ifdef BADSTART
    = 5
#endif
#ifdef NOENDIF
    if i > 0
#endif
    i = i + 1
end

// Statement syntax, one case per run. A statement list ends at the first
// token that cannot continue it (here `end`); the construct then wants its
// closing keyword. `to`, `downto` and `times` are plain words, not
// keywords.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=CLEAN
// CLEAN:      Compiling....
// CLEAN-NEXT: Writing output to file
// CLEAN-NEXT: exit 0

// RUN: %status %xq32 -q -dNOENDWHILE %s %t.mac | FileCheck %s --check-prefix=NOENDWHILE
// NOENDWHILE:      Error 2336 (7,1) 'endwhile' keyword expected
// NOENDWHILE-NEXT: exit 2

// RUN: %status %xq32 -q -dNOTO %s %t.mac | FileCheck %s --check-prefix=NOTO
// NOTO:      Error 2336 (10,15) 'to' or 'downto' expected
// NOTO-NEXT: exit 2

// RUN: %status %xq32 -q -dNOTIMES %s %t.mac | FileCheck %s --check-prefix=NOTIMES
// NOTIMES:      Error 2336 (15,5) 'times' expected
// NOTIMES-NEXT: exit 2

// RUN: %status %xq32 -q -dBADSTART %s %t.mac | FileCheck %s --check-prefix=BADSTART
// BADSTART:      Error 2333 (18,5) syntax error
// BADSTART-NEXT: exit 2

// RUN: %status %xq32 -q -dNOENDIF %s %t.mac | FileCheck %s --check-prefix=NOENDIF
// NOENDIF:      Error 2336 (24,1) 'endif' keyword expected
// NOENDIF-NEXT: exit 2
