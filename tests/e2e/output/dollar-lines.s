$ first line
$ second
$ third
// Only dollar lines: the first is kept raw (A = 10), the later two are
// packed (K = 24); no code, so no "++main++" and an empty public table.
// Every byte of the file: header, raw line, packed lines, table head.

// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=CONSOLE %s
// CONSOLE-NOT: {{Error|Warning|Note}}
// CONSOLE: Writing output to file '{{.*}}.mac'
// CONSOLE-NEXT: exit 0

// RUN: od -An -tx1 -v %t.mac | FileCheck --check-prefix=BYTES --match-full-lines %s
// signature, version 12401, type 0, entry table all FFFFFFFF
// BYTES:      ff ff 51 75 76 65 78 71 30 00 ff ff ff ff ff ff
// BYTES-NEXT:  ff ff ff ff ff ff ff ff ff ff 00 00 00 00 00 00
// section 1 (4, 0), section 2 (0, 4), section 3 (A + K = 34, A = 10)
// BYTES-NEXT:  04 00 00 00 00 00 00 00 04 00 00 00 22 00 0a 00
// "first line", then the packed block: 2 lines, table d c e h i n o r s t 0 0 0 0
// BYTES-NEXT:  00 00 66 69 72 73 74 20 6c 69 6e 65 02 00 64 63
// BYTES-NEXT:  65 68 69 6e 6f 72 73 74 00 00 00 00 60 28 61 05
// nibbles of "third" and the closing half byte, then the public table head
// BYTES-NEXT:  50 39 74 00 04 00 00 00
// BYTES-NOT: {{.}}

// RUN: %status %xqdis %t.mac | FileCheck --check-prefix=DIS %s
// DIS:      file: 88 bytes
// DIS:      section 3 dollar: size 34, offset 0000000A
// DIS-NEXT: dollar raw: 10 bytes
// DIS-NEXT:   "first line"
// DIS-NEXT: dollar packed: 24 bytes, 2 lines
// DIS-NEXT:   "second"
// DIS-NEXT:   "third"
// DIS-NEXT: key area: 0 bytes
// DIS-NEXT: publics: 4 bytes, 0 entries
// DIS-NEXT: code: 0 bytes
// DIS-NEXT: end: 88 bytes
// DIS-NEXT: exit 0
