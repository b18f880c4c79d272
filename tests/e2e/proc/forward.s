forward proc Later()
forward proc Twice(integer a : word)
#ifdef OTHERTYPE
forward integer proc Kind()
#endif

proc Main()
    Later()
    Twice(2)
end

proc Twice(integer b : word)
    integer c
    c = b
    Later()
end

#ifdef OTHERPARAMETER
proc Later(string s)
#else
proc Later()
#endif
end

#ifdef OTHERTYPE
proc Kind()
end
#endif

// A forward declaration makes a procedure known before its body. Calls of
// it wait in the address fixups and get its address at the end: Main's CALL
// (whose FRAME was removed, so the fixup moved with the code) and the one in
// Twice (which keeps its FRAME) both reach Later at 24. Parameter names may
// differ between declaration and definition; types and modes may not, nor
// the result type. The mode word makes the caller pass the value with
// PUSHINT.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling...
// MSG-NEXT: Note 0002 (13,13) 'c' is assigned a value but never used
// MSG-NEXT: .
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 25 bytes
// CHECK-NEXT: 00000: 99 18 00 CALL 24
// CHECK-NEXT: 00003: A6 02 LDLITBYTE 2
// CHECK-NEXT: 00005: 9F PUSHINT
// CHECK-NEXT: 00006: 99 0A 00 CALL 10
// CHECK-NEXT: 00009: 97 RET
// CHECK-NEXT: 00010: 95 04 00 PARMS 4
// CHECK-NEXT: 00013: 96 04 00 FRAME 4
// CHECK-NEXT: 00016: AB 0C LDLVARB 12
// CHECK-NEXT: 00018: B4 FC STLVARB -4
// CHECK-NEXT: 00020: 99 18 00 CALL 24
// CHECK-NEXT: 00023: 97 RET
// CHECK-NEXT: 00024: 97 RET
// CHECK-NEXT: end:

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q -dOTHERPARAMETER %s %t.mac | FileCheck %s --check-prefix=PARAMETER
// PARAMETER:      Error 2217 (19,6) Error in redeclaration of 'Later'
// PARAMETER:      exit 2
// RUN: test ! -e %t.mac

// RUN: %status %xq32 -q -dOTHERTYPE %s %t.mac | FileCheck %s --check-prefix=TYPE
// TYPE:      Error 2217 (26,6) Error in redeclaration of 'Kind'
// TYPE:      exit 2
// RUN: test ! -e %t.mac
