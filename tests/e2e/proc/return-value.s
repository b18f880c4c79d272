integer proc Empty()
end

string proc Text()
end

integer proc One()
    return(1)
end

integer proc Maybe(integer x)
    if x > 0
        return(1)
    endif
end

string proc Either(integer x)
    if x > 0
        return('yes')
    else
        return('no')
    endif
end

proc Main()
    integer n
    n = Empty() + One() + Maybe(2) + length(Text() + Either(1))
end

// A procedure with a result whose code can run into its end gets warning
// 104 at its `end`; a string procedure then returns the empty string. The
// test is made on the code: the last instruction must be a RET that no
// pending jump lands behind, so also the if/else whose branches both return
// is reported (its jump past the else branch lands behind the last RET).
// Jumps that land at the end of an integer procedure are pointed at its
// last RET.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling...
// MSG-NEXT: Warning 1104 (2,1) Return value expected
// MSG-NEXT: .
// MSG-NEXT: Warning 1104 (5,1) Return value expected
// MSG-NEXT: ..
// MSG-NEXT: Warning 1104 (15,1) Return value expected
// MSG-NEXT: .
// MSG-NEXT: Warning 1104 (23,1) Return value expected
// MSG-NEXT: .
// MSG-NEXT: Note 0002 (26,13) 'n' is assigned a value but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 1

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 95 bytes
// Empty: RET alone
// CHECK-NEXT: 00000: 97 RET
// Text: the empty string
// CHECK-NEXT: 00001: BA 00 00 STRLIT 0 ""
// CHECK-NEXT: 00004: 97 RET
// One
// CHECK-NEXT: 00005: A5 LDLIT1
// CHECK-NEXT: 00006: 97 RET
// Maybe: the jump of the if lands behind the RET of return(1)
// CHECK-NEXT: 00007: 95 04 00 PARMS 4
// CHECK-NEXT: 00010: AB 0C LDLVARB 12
// CHECK-NEXT: 00012: 9D PUSH
// CHECK-NEXT: 00013: A4 LDLIT0
// CHECK-NEXT: 00014: EA GT
// CHECK-NEXT: 00015: D3 02 JFS 18
// CHECK-NEXT: 00017: A5 LDLIT1
// CHECK-NEXT: 00018: 97 RET
// Either: the jump past the else branch gets the empty string
// CHECK-NEXT: 00019: 95 04 00 PARMS 4
// CHECK-NEXT: 00022: AB 0C LDLVARB 12
// CHECK-NEXT: 00024: 9D PUSH
// CHECK-NEXT: 00025: A4 LDLIT0
// CHECK-NEXT: 00026: EA GT
// CHECK-NEXT: 00027: D3 0A JFS 38
// CHECK-NEXT: 00029: BA 03 00 79 .. STRLIT 3 "yes"
// CHECK-NEXT: 00035: 97 RET
// CHECK-NEXT: 00036: D1 07 JMPS 44
// CHECK-NEXT: 00038: BA 02 00 6E 6F STRLIT 2 "no"
// CHECK-NEXT: 00043: 97 RET
// CHECK-NEXT: 00044: BA 00 00 STRLIT 0 ""
// CHECK-NEXT: 00047: 97 RET
// Main
// CHECK-NEXT: 00048: 96 06 02 FRAME 518
