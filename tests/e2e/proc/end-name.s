proc Main()
END main

proc Second()
end
#ifdef WRONGNAME
proc Third()
end Thrid
#endif
#ifdef NEXTLINE
proc Fourth()
end
Fourth
#endif

// `end` may repeat the procedure's name on the same line (in any case); a
// different name there is fatal. A name on the next line is not the
// closing name: it starts the next declaration (here a syntax error).

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling...
// CHECK-NEXT: Note 0001 (4,6) 'Second' declared but never used
// CHECK-NEXT: Writing output to file
// CHECK-NEXT: exit 0

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q -dWRONGNAME %s %t.mac | FileCheck %s --check-prefix=WRONG
// WRONG:      Error 2336 (8,5) identifier 'Third' expected
// WRONG-NEXT: exit 2
// RUN: test ! -e %t.mac

// RUN: %status %xq32 -q -dNEXTLINE %s %t.mac | FileCheck %s --check-prefix=NEXT
// NEXT:      Error 2333 (13,1) syntax error
// NEXT-NEXT: exit 2
// RUN: test ! -e %t.mac
