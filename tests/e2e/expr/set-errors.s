proc Main()
    string s[32]
    s = 'a'
    s = chrset('\d65')
    s = chrset('z-a')
    s = chrset('a-\')
    s = tabset('4,8')
    s = tabset('0')
    s = tabset('256')
    s = tabset(s)
end

// A bad item ends the set text with error 206, reported at the text: a
// numeric escape needs exactly its number of digits (\d65 has two), a range
// may not run backwards, a backslash may not end the text; tab columns are
// numbers from 1 to 255 separated by blanks only. tabset needs a constant
// text (212); chrset would build the set at run time.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling...
// CHECK-NEXT: Error 2206 (4,16) Invalid Character Set
// CHECK-NEXT: Error 2206 (5,16) Invalid Character Set
// CHECK-NEXT: Error 2206 (6,16) Invalid Character Set
// CHECK-NEXT: Error 2206 (7,16) Invalid Tab Set
// CHECK-NEXT: Error 2206 (8,16) Invalid Tab Set
// CHECK-NEXT: Error 2206 (9,16) Invalid Tab Set
// CHECK-NEXT: Error 2212 (10,16) constant string required
// CHECK-NEXT: exit 2
// RUN: test ! -e %t.mac
