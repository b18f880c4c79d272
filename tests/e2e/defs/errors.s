// Reports of help and data definitions. An unknown option is error 207 at
// its name; an option of menus only is error 207 naming it, at the token
// after it, which is skipped too. A line that is not a constant string is
// error 212 and left out. A line or title longer than 255 bytes (the most
// its length byte records) is cut to 255 with warning 105.
string s[5]

helpdef H
    bold
    history "skipped"
    title = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" + "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" + "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" + "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" + "!"
    "ok"
    s
end

datadef D
    "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" + "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" + "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" + "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" + "!"
end

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Error   2207  (9,5)      Unknown menu option 'bold'
// CHECK-NEXT: Error   2207  (10,13)    Unknown menu option 'history'
// CHECK-NEXT: Warning 1105  (11,13)    String truncated
// CHECK-NEXT: Error   2212  (13,5)     constant string required
// CHECK-NEXT: {{^}}.{{$}}
// CHECK-NEXT: Warning 1105  (17,5)     String truncated
// CHECK-NEXT: Note    0001  (8,9)      'H' declared but never used
// CHECK-NEXT: Note    0001  (16,9)     'D' declared but never used
// CHECK-NEXT: exit 2

// The name after `end` must be the definition's.
// RUN: printf 'datadef A\n  "x"\nend B\n' > %t.s
// RUN: %status %xq32 -q %t.s %t.mac | FileCheck %s --check-prefix=END
// END:      Error   2336  (3,5)      identifier 'A' expected
// END-NEXT: exit 2
