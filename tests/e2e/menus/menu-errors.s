string S[10]
menu One()
    bogus = 3
    title = S
    "----", , divide
    "skip", Up(), skip
end
menubar Bar()
    title = "&File", One()
end
menubar Info()
    "&Edit", One(), , S
end
menu Tall()
    height = "&Tall", Up()
end
menu Wide()
    width = 201
    "&Wide"
end
menu NotConstant()
    "&First"
    S
end

// Menu declarations that compile with reports:
// - an option not in the table: 207 at the option, and the rest of its line
//   is skipped;
// - an option of another kind of menu (`title` in a menu bar, `height` in a
//   menu): 207 naming it, at the token after it, which is passed over; the
//   declaration goes on from the next token, so that "&File", One() and
//   "&Tall", Up() are the first items of Bar and Tall (no 220 follows);
// - a title, an information text or an item text that is not a constant
//   string (212); a text that is not constant ends the item list;
// - a menu of nothing but `divide` and `skip` items (220 at `menu`);
// - a width above 200 (note 4 at `menu`).

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling....
// CHECK-NEXT: Error   2207  (3,5)      Unknown menu option 'bogus'
// CHECK-NEXT: Error   2212  (4,13)     constant string required
// CHECK-NEXT: Error   2220  (2,1)      No selectable menu options defined
// CHECK-NEXT: .
// CHECK-NEXT: Error   2207  (9,11)     Unknown menu option 'title'
// CHECK-NEXT: .
// CHECK-NEXT: Error   2212  (12,23)    constant string required
// CHECK-NEXT: .
// CHECK-NEXT: Error   2207  (15,12)    Unknown menu option 'height'
// CHECK-NEXT: .
// CHECK-NEXT: Note    0004  (17,1)     Menu width may exceed screen width
// CHECK-NEXT: .
// CHECK-NEXT: Error   2212  (23,5)     constant string required
// CHECK-NOT:  Error
// CHECK:      exit 2

// The map, written in spite of the errors, counts the items taken after the
// refused options: Bar is 15 bytes of head and name, 14 of its item "File"
// and 4 of the block that calls One; Tall is 16 and 15 of "Tall" (Up() is a
// one-byte command, which needs no block).
// RUN: %xq32 -q -m%t.map %s %t.mac > /dev/null || true
// RUN: FileCheck %s --check-prefix=MAP < %t.map
// MAP: Menu:     Bar                                   33       0
// MAP: Menu:     Tall                                  31       0
