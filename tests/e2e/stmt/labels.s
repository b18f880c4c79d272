proc Main()
    integer x
    x = 0
#ifdef TWICE
Here:
    x = 1
Here:
#endif
#ifdef NONAME
    goto 5
#endif
#ifdef NOSUCH
    undeclared = 1
#endif
#ifdef NOTLABEL
    goto x
#endif
#ifdef NEVER
    goto Nowhere
#endif
    x = x + 1
end

// Labels and names at the start of a statement, one case per run.

// RUN: %status %xq32 -q -dTWICE %s %t.mac | FileCheck %s --check-prefix=TWICE
// TWICE:      Error 2214 (7,1) duplicate label 'Here'
// TWICE-NEXT: exit 2

// RUN: %status %xq32 -q -dNONAME %s %t.mac | FileCheck %s --check-prefix=NONAME
// NONAME:      Error 2336 (10,10) label identifier expected
// NONAME-NEXT: exit 2

// A name that is neither declared nor a built-in command must be a label.
// RUN: %status %xq32 -q -dNOSUCH %s %t.mac | FileCheck %s --check-prefix=NOSUCH
// NOSUCH:      Error 2335 (13,5) Undefined symbol 'undeclared' encountered
// NOSUCH-NEXT: exit 2

// RUN: %status %xq32 -q -dNOTLABEL %s %t.mac | FileCheck %s --check-prefix=NOTLABEL
// NOTLABEL:      Error 2302 (16,10) type mismatch error
// NOTLABEL-NEXT: exit 2

// RUN: %status %xq32 -q -dNEVER %s %t.mac | FileCheck %s --check-prefix=NEVER
// NEVER:      Error 2224 (19,10) 'Nowhere' declared but not defined
// NEVER-NEXT: exit 2
