menu Small()
    "Hello"
end
menu Boxes()
    checkboxes
    "Hello"
end
menu Valued()
    "Hello" [1 : 10]
end
menubar Bar()
    "&File", Small()
    "&Edit", Boxes(), , "info"
end

// The menu record byte for byte, and the widths: an item of five characters
// is 7 wide, 9 with check boxes, 20 with a value field 10 wide (its width
// plus 3); the items of a menu bar add up (4 + 2 and 4 + 2). A menu bar
// starts with flags 0x30 (Escape, second-key table), history 1, x 1 and y 1,
// and has no key-name words; its item calls a menu in a block of its own.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling.......
// MSG:      exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 149 bytes
// CHECK-NEXT: 00000: F7 D0 01 01 .. MENU "Small": 29 bytes, 1 items, width 7, history 0, x 0, y 0
// CHECK-NEXT:   flags 01D0: escape no-x no-y keys
// CHECK-NEXT:   item 1 "Hello": flags 00050000 closeallbefore
// CHECK-NEXT: 00029: F7 D0 03 01 .. MENU "Boxes": 29 bytes, 1 items, width 9, history 0, x 0, y 0
// CHECK-NEXT:   flags 03D0: escape no-x no-y keys checkboxes
// CHECK-NEXT:   item 1 "Hello": flags 00050000 closeallbefore
// CHECK-NEXT: 00058: A5 LDLIT1
// CHECK-NEXT: 00059: 97 RET
// CHECK-NEXT: 00060: F7 D0 01 01 .. MENU "Valued": 33 bytes, 1 items, width 20, history 0, x 0, y 0
// CHECK-NEXT:   flags 01D0: escape no-x no-y keys
// CHECK-NEXT:   item 1 "Hello": flags 0C050000 closeallbefore value number, value code 00058 width 10
// CHECK-NEXT: 00093: F6 00 00 MENU 0
// CHECK-NEXT: 00096: 97 RET
// CHECK-NEXT: 00097: F6 1D 00 MENU 29
// CHECK-NEXT: 00100: 97 RET
// CHECK-NEXT: 00101: F7 38 00 02 .. MENUBAR "Bar": 48 bytes, 2 items, width 12, history 1, x 1, y 1
// CHECK-NEXT:   flags 0038: info escape second-keys
// CHECK-NEXT:   item 1 "File": flags 02000000 dontclose command, hot 1 "F", code 00093
// CHECK-NEXT:   item 2 "Edit": flags 03000000 dontclose info command, hot 1 "E", info "info", code 00097
// CHECK-NEXT: end:

// The code section starts after the 50-byte header and the 26-byte public
// table: the records of Small and of the menu bar.
// RUN: od -A n -t x1 -j 76 -N 29 %t.mac | FileCheck %s --check-prefix=SMALL
// SMALL:      f7 d0 01 01 07 00 00 00 00 00 05 53 6d 61 6c 6c
// SMALL-NEXT: 00 00 00 00 05 00 00 05 48 65 6c 6c 6f
// RUN: od -A n -t x1 -j 177 -N 48 %t.mac | FileCheck %s --check-prefix=BAR
// BAR:      f7 38 00 02 0c 01 01 00 01 00 03 42 61 72 00 66
// BAR-NEXT: 65 46 45 00 00 00 02 01 04 46 69 6c 65 5d 01 00
// BAR-NEXT: 00 00 03 01 04 45 64 69 74 04 69 6e 66 6f 61 01
