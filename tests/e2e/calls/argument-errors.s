// Wrong argument lists are fatal at the token where they go wrong.
proc Main()
#if VARIANT == 1
    // A repeatable command takes one count, no second argument.
    DelChar(2, 3)
#endif
#if VARIANT == 2
    // A command without parameters that is not repeatable takes nothing.
    BegLine(1)
#endif
#if VARIANT == 3
    // Too few arguments: a "," is required where ")" is found.
    GetText(1)
#endif
#if VARIANT == 4
    // Too many: ")" is required where "," is found.
    AddLine('x', 1, 2)
#endif
#if VARIANT == 5
    // A procedure argument must name a procedure.
    HookDisplay(, , , 5)
#endif
#if VARIANT == 6
    // Only explicitly omittable arguments may be left empty in the middle.
    GetText(, 2)
#endif
#if VARIANT == 7
    Addr(5)
#endif
#if VARIANT == 8
    // The "(" is required even without arguments.
    AddLine 'x'
#endif
end
// RUN: %status %xq32 -q -dVARIANT=1 %s %t.mac | FileCheck --check-prefix=C1 %s
// C1: Error   2336  (5,14)     ')' expected
// C1-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=2 %s %t.mac | FileCheck --check-prefix=C2 %s
// C2: Error   2336  (9,13)     ')' expected
// C2-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=3 %s %t.mac | FileCheck --check-prefix=C3 %s
// C3: Error   2336  (13,14)    ',' expected
// C3-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=4 %s %t.mac | FileCheck --check-prefix=C4 %s
// C4: Error   2336  (17,19)    ')' expected
// C4-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=5 %s %t.mac | FileCheck --check-prefix=C5 %s
// C5: Error   2336  (21,23)    'Proc' type expected
// C5-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=6 %s %t.mac | FileCheck --check-prefix=C6 %s
// C6: Error   2204  (25,13)    Unknown operand ','
// C6-NEXT: Error   2336  (25,13)    numeric expression expected
// C6-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=7 %s %t.mac | FileCheck --check-prefix=C7 %s
// C7: Error   2336  (28,10)    variable expected
// C7-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=8 %s %t.mac | FileCheck --check-prefix=C8 %s
// C8: Error   2336  (32,13)    '(' expected
// C8-NEXT: exit 2
