proc Take(string cs)
    integer n
#ifdef PARAM
    cs = 'x'
#endif
#ifdef CLASS
    n = cs
#endif
#ifdef SUBTARGET
    cs[1 2] = 'x'
#endif
    n = n + n
    n = 0
end

// Assignment diagnostics. Every read of a variable that comes before its
// first assignment in the text draws warning 101 (here both operands of
// n + n); the warning is textual, not a flow analysis.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=CLEAN
// CLEAN:      Compiling....
// CLEAN-NEXT: Warning 1101 (12,9) Variable 'n' possibly used before initialization
// CLEAN-NEXT: Warning 1101 (12,13) Variable 'n' possibly used before initialization
// CLEAN-NEXT: Note 0002 (1,18) 'cs' is assigned a value but never used
// CLEAN-NEXT: Note 0001 (1,6) 'Take' declared but never used
// CLEAN-NEXT: Writing output to file
// CLEAN-NEXT: exit 1

// A string parameter passed by value cannot be assigned.
// RUN: %status %xq32 -q -dPARAM %s %t.mac | FileCheck %s --check-prefix=PARAM
// PARAM:      Error 2338 (4,8) cannot reassign constant string parameter
// PARAM-NEXT: exit 2

// RUN: %status %xq32 -q -dCLASS %s %t.mac | FileCheck %s --check-prefix=CLASS
// CLASS:      Error 2302 (7,7) type mismatch error
// CLASS-NEXT: exit 2

// A sub-string target needs ":", "]" or ".." after its start.
// RUN: %status %xq32 -q -dSUBTARGET %s %t.mac | FileCheck %s --check-prefix=SUBTARGET
// SUBTARGET:      Error 2333 (10,10) syntax error
// SUBTARGET-NEXT: exit 2
