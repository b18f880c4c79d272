<F1> Up()
<F1> Down()
<Ctrl Q> Up()
<Ctrl Q> <Ctrl A> Down()
<Ctrl W> <Ctrl A> Up()
<Ctrl W> Down()
<Bogus> Up()
<Ctrl Bogus> Up()
< > Up()
<F6> <F7> <F8> <F9> Up()
<F10> <0x1234> Up()

// Key assignments that cannot be entered.
// - The same key with another body, a key alone and then as the first key
//   of a sequence, and the other way round: warning 106 at the first key,
//   the first assignment stays.
// - A bad key name is error 213 (also an empty one); a third key on the
//   line is error 216 at that key.
// - A numeric key draws the note that names it.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling...
// CHECK-NEXT: Warning 1106  (2,1)      Duplicate key defined... ignored
// CHECK-NEXT: Warning 1106  (4,1)      Duplicate key defined... ignored
// CHECK-NEXT: Warning 1106  (6,1)      Duplicate key defined... ignored
// CHECK-NEXT: Error   2213  (7,1)      unknown key <Bogus>
// CHECK-NEXT: Error   2213  (8,1)      unknown key 'Bogus' in <Ctrl Bogus>
// CHECK-NEXT: Error   2213  (9,1)      unknown key < >
// CHECK-NEXT: Error   2216  (10,11)    Too many keys in definition
// CHECK-NEXT: Note    0005  (11,7)     ORN name for key <0x1234> is <Ctrl 4>
// CHECK-NEXT: exit 2

// Without the errors, the duplicates leave the first assignments.
// RUN: head -6 %s > %t.s && %status %xq32 -q %t.s %t.mac | FileCheck %s --check-prefix=WARN
// WARN:      exit 1
// RUN: %xqdis %t.mac | FileCheck %s --check-prefix=AREA
// AREA:      key area: 39 bytes
// AREA-NEXT:   table at 00002: global, 37 bytes, 3 keys
// AREA-NEXT:     key 1070 F1: command 0x03 Up
// AREA-NEXT:     key 0271 Ctrl Q: command 0x03 Up
// AREA-NEXT:     key 0277 Ctrl W: second keys at +21, name "\x02W", 1 keys
// AREA-NEXT:       key 0261 Ctrl A: command 0x03 Up
// AREA-NEXT: publics:
