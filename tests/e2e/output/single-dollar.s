$ hello
// One dollar line of five letters: A = 5, K = 0; the five letters follow
// the header, and the file is 50 + 5 + 4 bytes.

// RUN: %xq32 -q %s %t.mac
// RUN: wc -c < %t.mac | FileCheck --check-prefix=SIZE %s
// SIZE: 59
// RUN: od -An -tx1 -j44 -v %t.mac | FileCheck --check-prefix=BYTES --match-full-lines %s
// BYTES:       05 00 05 00 00 00 68 65 6c 6c 6f 04 00 00 00
// RUN: %xqdis %t.mac | FileCheck --check-prefix=DIS %s
// DIS:      entry Main: FFFFFFFF
// DIS:      section 0 keys: size 0, offset 00000000
// DIS-NEXT: section 1 publics: size 4, offset 00000000
// DIS-NEXT: section 2 code: size 0, offset 00000004
// DIS-NEXT: section 3 dollar: size 5, offset 00000005
// DIS-NEXT: dollar raw: 5 bytes
// DIS-NEXT:   "hello"
// DIS-NEXT: dollar packed: 0 bytes, 0 lines
