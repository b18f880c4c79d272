forward keydef Editing
proc Main()
    Enable(Editing)
end
<F1> Up()
keydef promptkeys
    <Enter> Down()
    #if 1
    <Escape> Up()
    #endif
end promptkeys
keydef Editing
    <F1> Down()
    <Ctrl K> <Ctrl B> BegLine()
end
keydef Unused
end
proc Later()
    Disable(Editing)
end

// Key definitions: one table each after the global one, in the order their
// names were declared (Editing, declared forward, comes before promptkeys),
// with bit 15 in the length word. Every reference to a key definition is
// its table's offset in the key area, also one made before the table was
// known. The key definition named PromptKeys, in any case, counts as used;
// another one that nothing names gets note 1. A key definition without keys
// has an empty table (8 bytes). One progress dot per key definition.

// RUN: rm -rf %t && mkdir %t && cp %s %t/kd.s
// RUN: %status %xq32 -q -m %t/kd.s | FileCheck %s --check-prefix=MSG
// MSG:      Compiling........
// MSG-NEXT: Note    0001  (16,8)     'Unused' declared but never used
// MSG-NEXT: Note    0001  (18,6)     'Later' declared but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t/kd.mac | FileCheck %s
// CHECK:      key area: 73 bytes
// CHECK-NEXT:   table at 00002: global, 13 bytes, 1 keys
// CHECK-NEXT:     key 1070 F1: command 0x03 Up
// CHECK-NEXT:   table at 00015: keydef, 31 bytes, 2 keys
// CHECK-NEXT:     key 1070 F1: command 0x04 Down
// CHECK-NEXT:     key 026B Ctrl K: second keys at +15, name "\x02K", 1 keys
// CHECK-NEXT:       key 0262 Ctrl B: command 0x15 BegLine
// CHECK-NEXT:   table at 00046: keydef, 19 bytes, 2 keys
// CHECK-NEXT:     key 100D Enter: command 0x04 Down
// CHECK-NEXT:     key 101B Escape: command 0x03 Up
// CHECK-NEXT:   table at 00065: keydef, 8 bytes, 0 keys
// CHECK:      00000: A7 0F 00 LDLITINT 15
// CHECK:      00009: A7 0F 00 LDLITINT 15

// The map names every table; the first also counts the table count.
// RUN: tr -d '\r' < %t/kd.map | FileCheck %s --check-prefix=MAP --match-full-lines
// MAP:      KeyDef:   unnamed                               15       0
// MAP-NEXT: KeyDef:   Editing                               31       0
// MAP-NEXT: KeyDef:   promptkeys                            19       0
// MAP-NEXT: KeyDef:   Unused                                 8       0
// MAP:      KeyDef:                                          73
