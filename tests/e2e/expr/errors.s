proc Main()
    integer x
    string s[5], t[5], u[5]
    register r
    constant K = 1
    x = 0
    s = ''
    t = s
    u = s
Here:
#ifdef MISMATCH
    x = s == t + u
#endif
#ifdef ASSIGNOP
    x = x = 1
#endif
#ifdef CONSTOP
    x = 1 = 2
#endif
#ifdef OPERAND
    x = )
#endif
#ifdef RANGE
    x = chr(300)
#endif
#ifdef EMPTYASC
    x = asc('')
#endif
#ifdef NUMERIC
    x = min('a', 1)
#endif
#ifdef MEMBER
    r.zz = 1
#endif
#ifdef KCONST
    K = 2
#endif
#ifdef LABEL
    x = Here
#endif
#ifdef UNDEFINED
    x = nosuch
#endif
#ifdef SIZES
    x = sizeof(nosuch) + sizeof(x)
#endif
#ifdef UNARY
    x = -s
#endif
#ifdef STRINGOP
    x = s * t
#endif
    x = r.ax + x + K + length(s + t + u)
end
#ifdef NOTCONST
constant C = 'ab' < 'abc'
#endif

// Diagnostics of the expression compiler, one case per run.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=CLEAN
// CLEAN:      Compiling....
// CLEAN-NEXT: Note 0001 (10,1) 'Here' declared but never used
// CLEAN-NEXT: Writing output to file
// CLEAN-NEXT: exit 0

// The right operand of a comparison is a single operand: s == t is made
// first, and its truth value cannot be joined with a string.
// RUN: %status %xq32 -q -dMISMATCH %s %t.mac | FileCheck %s --check-prefix=MISMATCH
// MISMATCH:      Error 2302 (12,18) type mismatch error
// MISMATCH-NEXT: exit 2

// RUN: %status %xq32 -q -dASSIGNOP %s %t.mac | FileCheck %s --check-prefix=ASSIGNOP
// ASSIGNOP:      Error 2333 (15,11) invalid operation
// ASSIGNOP-NEXT: exit 2

// RUN: %status %xq32 -q -dCONSTOP %s %t.mac | FileCheck %s --check-prefix=CONSTOP
// CONSTOP:      Error 2347 (18,11) Invalid constant operator
// CONSTOP-NEXT: exit 2

// An unknown operand is an error; the assignment then has no value of the
// target's class.
// RUN: %status %xq32 -q -dOPERAND %s %t.mac | FileCheck %s --check-prefix=OPERAND
// OPERAND:      Error 2204 (21,9) Unknown operand ')'
// OPERAND-NEXT: Error 2302 (21,7) type mismatch error
// OPERAND-NEXT: exit 2

// A comparison of strings is folded but is no constant expression.
// RUN: %status %xq32 -q -dNOTCONST %s %t.mac | FileCheck %s --check-prefix=NOTCONST
// NOTCONST:      Note 0001 (10,1) 'Here' declared but never used
// NOTCONST-NEXT: Error 2211 (56,14) constant expression expected
// NOTCONST-NEXT: exit 2

// RUN: %status %xq32 -q -dRANGE %s %t.mac | FileCheck %s --check-prefix=RANGE
// RANGE:      Error 2340 (24,13) constant out of range
// RANGE-NEXT: exit 2

// RUN: %status %xq32 -q -dEMPTYASC %s %t.mac | FileCheck %s --check-prefix=EMPTYASC
// EMPTYASC:      Error 2333 (27,13) syntax error
// EMPTYASC-NEXT: exit 2

// RUN: %status %xq32 -q -dNUMERIC %s %t.mac | FileCheck %s --check-prefix=NUMERIC
// NUMERIC:      Error 2336 (30,13) numeric expression expected
// NUMERIC-NEXT: exit 2

// RUN: %status %xq32 -q -dMEMBER %s %t.mac | FileCheck %s --check-prefix=MEMBER
// MEMBER:      Error 2318 (33,7) Variable 'zz' not found
// MEMBER-NEXT: exit 2

// RUN: %status %xq32 -q -dKCONST %s %t.mac | FileCheck %s --check-prefix=KCONST
// KCONST:      Error 2210 (36,5) Constant identifier not allowed
// KCONST-NEXT: Note 0001 (10,1) 'Here' declared but never used
// KCONST-NEXT: exit 2

// RUN: %status %xq32 -q -dLABEL %s %t.mac | FileCheck %s --check-prefix=LABEL
// LABEL:      Error 2328 (39,9) Invalid use of identifier 'Here'
// LABEL-NEXT: exit 2

// RUN: %status %xq32 -q -dUNDEFINED %s %t.mac | FileCheck %s --check-prefix=UNDEFINED
// UNDEFINED:      Error 2335 (42,9) Undefined symbol 'nosuch' encountered
// UNDEFINED-NEXT: exit 2

// RUN: %status %xq32 -q -dSIZES %s %t.mac | FileCheck %s --check-prefix=SIZES
// SIZES:      Error 2221 (45,16) 'nosuch' not yet declared
// SIZES-NEXT: Error 2222 (45,33) Size of 'x' not known
// SIZES-NEXT: Note 0001 (10,1) 'Here' declared but never used
// SIZES-NEXT: exit 2

// RUN: %status %xq32 -q -dUNARY %s %t.mac | FileCheck %s --check-prefix=UNARY
// UNARY:      Error 2302 (48,10) type mismatch error
// UNARY-NEXT: exit 2

// RUN: %status %xq32 -q -dSTRINGOP %s %t.mac | FileCheck %s --check-prefix=STRINGOP
// STRINGOP:      Error 2302 (51,11) type mismatch error
// STRINGOP-NEXT: exit 2
