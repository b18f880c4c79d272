// -m writes the map file: one line per procedure with its code and stack
// size ("*" for a public one), names longer than 32 characters shifting the
// numbers (identifiers keep 64 characters), and the summary of totals. Lines
// end in CR LF.
integer a, b
string s[10]
public proc P()
    integer x
    x = 1
    a = x
end
proc abcdefghijabcdefghijabcdefghijab()
end
proc abcdefghijabcdefghijabcdefghijabcdefghij()
end
proc abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij()
end
proc Main()
    abcdefghijabcdefghijabcdefghijab()
    abcdefghijabcdefghijabcdefghijabcdefghij()
    abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij()
end
// RUN: rm -rf %t && mkdir %t && cp %s %t/m.s && cd %t
// RUN: %status %xq32 -q -m m.s | FileCheck %s --check-prefix=STATUS
// STATUS-NOT: Error
// STATUS: exit 0
// RUN: od -c m.map | FileCheck %s --check-prefix=CRLF
// CRLF: \r  \n
// RUN: tr -d '\r' < m.map | FileCheck %s --match-full-lines --strict-whitespace
// CHECK:Map file of: {{.*}}/m.s
// CHECK-EMPTY:
// CHECK-NEXT:                                               Code   Stack
// CHECK-NEXT:Proc:    *P                                     11       4
// CHECK-NEXT:Proc:     abcdefghijabcdefghijabcdefghijab       1       0
// CHECK-NEXT:Proc:     abcdefghijabcdefghijabcdefghijabcdefghij       1       0
// CHECK-NEXT:Proc:     abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcd       1       0
// CHECK-NEXT:Proc:     Main                                  10       0
// CHECK-NEXT:KeyDef:   unnamed                               10       0
// CHECK-EMPTY:
// CHECK-NEXT:                         *** Summary ***
// CHECK-EMPTY:
// CHECK-NEXT:Proc:                                            24
// CHECK-NEXT:Binary:                                           0
// CHECK-NEXT:Publics:                                         41
// CHECK-NEXT:KeyDef:                                          10
// CHECK-NEXT:Menu:                                             0
// CHECK-NEXT:Help:                                             0
// CHECK-NEXT:Data:                                             0
// CHECK-NEXT:Variable:                                        20
// CHECK-EMPTY:
// CHECK-NEXT:Total                                            95
