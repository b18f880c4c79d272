// Data definitions: the lines alone as one packed block, at the address
// that references to the definition receive (a forward declaration lets
// them be used before the definition). A definition without lines takes no
// bytes: its address is where the next item begins.
forward datadef Table
forward datadef Nothing

proc Main()
    InsertData(Table)
    InsertData(Nothing)
end

datadef Table
    "alpha"
    "     "
    "xx" + chr(9) + chr(9)
    "b"
end Table

datadef Nothing
end

// RUN: %status %xq32 -q -m%t.map %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis --datadef=13 --datadef=40 %t.mac | FileCheck %s
// CHECK:      code: 40 bytes
// CHECK-NEXT: 00000: A7 0D 00 LDLITINT 13
// CHECK-NEXT: 00003: 9F PUSHINT
// CHECK-NEXT: 00004: F8 E1 CMD 0x1E1 InsertData
// CHECK-NEXT: 00006: A7 28 00 LDLITINT 40
// CHECK-NEXT: 00009: 9F PUSHINT
// CHECK-NEXT: 00010: F8 E1 CMD 0x1E1 InsertData
// CHECK-NEXT: 00012: 97 RET
// CHECK-NEXT: 00013: data definition, 27 bytes, 4 lines
// CHECK-NEXT:   "alpha"
// CHECK-NEXT:   "     "
// CHECK-NEXT:   "xx\x09\x09"
// CHECK-NEXT:   "b"
// CHECK-NEXT: 00040: data definition, 0 bytes, 0 lines
// CHECK-NEXT: end: 116 bytes

// The packed block (the code starts at byte 76 of the file): 4 lines; the
// table by frequency, the smaller byte first on equal counts (blank 5; tab,
// a, x 2 each; b h l p 1 each; then 0s); then the nibbles, low half first:
//   alpha   0 5 2 6 7 5 2
//   blanks  0 5 F 3 0       (a run of 5)
//   xx tab tab  0 4 3 3 1 1 (2 equal bytes with a code are no run)
//   b       0 1 4, and the closing 0
// RUN: od -An -tx1 -v -j 89 %t.mac | FileCheck %s --check-prefix=BYTES
// BYTES:      04 00 20 09 61 78 62 68 6c 70 00 00 00 00 00 00
// BYTES-NEXT: 50 62 57 02 f5 03 40 33 11 10 04
// BYTES-NOT: {{.}}

// RUN: tr -d '\r' < %t.map | FileCheck %s --check-prefix=MAP --match-full-lines --strict-whitespace
// MAP:Proc:     Main                                  13       0
// MAP-NEXT:Data:     Table                                 27       0
// MAP-NEXT:Data:     Nothing                                0       0
// MAP:Data:                                            27
