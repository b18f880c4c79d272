menu Sub()
    "Sub"
end
menubar Wrapped()
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", Sub()
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", Sub()
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", Sub()
end
menubar Wide()
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", Sub()
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", Sub()
    "Abc", Sub()
end
menu Valued()
    "Go" [1 : 200]
    "Back" [1 : -3]
end

// Widths that outgrow their bytes.
// - The items of a menu bar add their widths into the one width byte, which
//   wraps around at 256: 100 + 100 + 62 gives 6, and note 4 (width above
//   200) looks at that byte, so Wrapped draws none while Wide (100 + 100 + 5)
//   does.
// - A value field's width is stored as a signed byte: 200 is C8, that is
//   -56, and the item is 2 + 2 + 56 + 3 = 63 wide; -3 is FD and adds 6.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling......
// MSG-NEXT: Note    0004  (9,1)      Menu width may exceed screen width
// MSG-NOT:  Note    0004
// MSG:      exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: 00037: F7 30 00 03 .. MENUBAR "Wrapped": 305 bytes, 3 items, width 6,
// CHECK: 00354: F7 30 00 03 .. MENUBAR "Wide": 245 bytes, 3 items, width 205,
// CHECK: 00603: F7 D0 01 02 .. MENU "Valued": 44 bytes, 2 items, width 63,
// CHECK-NEXT: flags 01D0: escape no-x no-y keys
// CHECK-NEXT: item 1 "Go": flags 0C050000 closeallbefore value number, value code 00599 width -56
// CHECK-NEXT: item 2 "Back": flags 0C050000 closeallbefore value number, value code 00601 width -3

// The code section starts at 76 (the 50-byte header and the 26-byte public
// table): the head of Wrapped, and the whole record of Valued.
// RUN: od -A n -t x1 -j 113 -N 5 %t.mac | FileCheck %s --check-prefix=BAR
// BAR:      f7 30 00 03 06
// RUN: od -A n -t x1 -j 679 -N 44 %t.mac | FileCheck %s --check-prefix=VALUED
// VALUED:      f7 d0 01 02 3f 00 00 00 00 00 06 56 61 6c 75 65
// VALUED-NEXT: 64 00 00 00 00 00 05 0c 00 02 47 6f 57 02 c8 00
// VALUED-NEXT: 00 05 0c 00 04 42 61 63 6b 59 02 fd
