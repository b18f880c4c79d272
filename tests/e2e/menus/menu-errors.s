string S[10]
menu One()
    height = 5
    bogus = 3
    title = S
    "----", , divide
    "skip", Up(), skip
end
menubar Bar()
    title = "x"
    "&File", One(), , S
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
// - an option not in the table (207 at the option) or not allowed in this
//   kind of menu (207 at the token after it, naming it); the rest of its
//   line is skipped;
// - a title, an information text or an item text that is not a constant
//   string (212); a text that is not constant ends the item list;
// - a menu of nothing but `divide` and `skip` items (220 at `menu`);
// - a width above 200 (note 4 at `menu`).

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling....
// CHECK-NEXT: Error   2207  (3,12)     Unknown menu option 'height'
// CHECK-NEXT: Error   2207  (4,5)      Unknown menu option 'bogus'
// CHECK-NEXT: Error   2212  (5,13)     constant string required
// CHECK-NEXT: Error   2220  (2,1)      No selectable menu options defined
// CHECK-NEXT: .
// CHECK-NEXT: Error   2207  (10,11)    Unknown menu option 'title'
// CHECK-NEXT: Error   2212  (11,23)    constant string required
// CHECK-NEXT: .
// CHECK-NEXT: Note    0004  (13,1)     Menu width may exceed screen width
// CHECK-NEXT: .
// CHECK-NEXT: Error   2212  (19,5)     constant string required
// CHECK:      exit 2
