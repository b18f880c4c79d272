forward proc Late()
proc Early()
    Up()
end
<F1> Early()
<F2> Late()
<F3> Up()
<F3> Up()
<Ctrl K> <Ctrl B> BegLine()
<Ctrl K> <Ctrl C> Message("copy")
<F4>
/* a comment first */ <F5> Down()
<HelpLine> "F1 Help  F2 Later"
<Alt x> <HelpLine> "two keys"
proc Late()
end

// Global key assignments: one table of the key area, keys in the order
// they were first assigned.
// - A body that is one single-byte command (F3, F5, Ctrl K Ctrl B) runs that
//   command and leaves no code; one that calls a procedure compiled already
//   (F1) runs the procedure; a call of a procedure compiled later (F2) keeps
//   its own body.
// - The same key with the same command again is no duplicate (F3).
// - A key with nothing to run (F4) is not entered.
// - A two-key sequence: the first key's value points at its second-key list
//   (80000000 + the distance from the first-key list), which carries the
//   compact name of the first key (modifier byte 2, "K").
// - A key behind a comment on its line is still a key (F5).
// - The HelpLine key, also as a second key, takes a string as its body.
// - Global keys print no progress dot: one per procedure.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling.....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      section 0 keys: size 81, offset 00000000
// CHECK:      key area: 81 bytes
// CHECK-NEXT:   table at 00002: global, 79 bytes, 7 keys
// CHECK-NEXT:     key 1070 F1: code 00000
// CHECK-NEXT:     key 1071 F2: code 00002
// CHECK-NEXT:     key 1072 F3: command 0x03 Up
// CHECK-NEXT:     key 026B Ctrl K: second keys at +45, name "\x02K", 2 keys
// CHECK-NEXT:       key 0262 Ctrl B: command 0x15 BegLine
// CHECK-NEXT:       key 0263 Ctrl C: code 00006
// CHECK-NEXT:     key 1074 F5: command 0x04 Down
// CHECK-NEXT:     key 100E HelpLine: code 00016
// CHECK-NEXT:     key 0478 Alt X: second keys at +63, name "\x04X", 1 keys
// CHECK-NEXT:       key 100E HelpLine: code 00037
// CHECK:      code: 50 bytes
// CHECK-NEXT: 00000: 03 CMD 0x03 Up
// CHECK-NEXT: 00001: 97 RET
// CHECK-NEXT: 00002: 99 31 00 CALL 49
// CHECK-NEXT: 00005: 97 RET
// CHECK-NEXT: 00006: BA 04 00 63 .. STRLIT 4 "copy"
// CHECK-NEXT: 00013: F8 4F CMD 0x14F Message
// CHECK-NEXT: 00015: 97 RET
// CHECK-NEXT: 00016: BA 11 00 46 .. STRLIT 17 "F1 Help  F2 Later"
// CHECK-NEXT: 00036: 97 RET
// CHECK-NEXT: 00037: BA 08 00 74 .. STRLIT 8 "two keys"
// CHECK-NEXT: 00048: 97 RET
// CHECK-NEXT: 00049: 97 RET
// CHECK-NEXT: end:

// The bytes of the area as the editor reads them.
// RUN: od -A n -t x1 -j 50 -N 81 %t.mac | FileCheck %s --check-prefix=BYTES
// BYTES:      01 00 4f 00 00 00 00 07 00 70 10 71 10 72 10 6b
// BYTES-NEXT: 02 74 10 0e 10 78 04 00 01 00 00 02 01 00 00 03
// BYTES-NEXT: 00 00 00 2d 00 00 80 04 00 00 00 10 01 00 00 3f
// BYTES-NEXT: 00 00 80 03 02 4b 00 02 00 62 02 63 02 15 00 00
// BYTES-NEXT: 00 06 01 00 00 03 04 58 00 01 00 0e 10 25 01 00
// BYTES-NEXT: 00
