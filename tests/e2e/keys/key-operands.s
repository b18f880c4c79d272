// Key names in expressions are integer constants: their 16-bit key code,
// unsigned. A numeric key code draws note 5 with the key's name; a bad name
// is tried as a constant, else it is error 213 in one of its two forms.
constant MyKey = 0x1234
integer k
proc Main()
    k = <GreyEnter>
    k = <Ctrl a> + <Shift 1>
    k = <0x1070>
    k = <MyKey>
    k = <1a>
    k = <Ctrl Shift A>
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Note    0005  (9,9)      ORN name for key <0x1070> is <F1>
// CHECK-NEXT: Error   2213  (11,9)     unknown key <1a>
// CHECK-NEXT: Error   2213  (12,9)     unknown key 'A' in <Ctrl Shift A>
// CHECK-NEXT: Note    0002  (5,9)      'k' is assigned a value but never used
// CHECK-NEXT: exit 2
// RUN: %status %xq32 -q -dGOOD %S/Inputs/good-keys.s %t.mac | FileCheck %s --check-prefix=GOOD
// GOOD: exit 0
// RUN: %xqdis %t.mac | FileCheck %s --check-prefix=CODE
// CODE:      A8 0D 90 00 00  LDLITLONG 36877
// CODE:      A7 82 02        LDLITINT 642
// CODE:      A7 70 10        LDLITINT 4208
// CODE:      A7 34 12        LDLITINT 4660
