// A help definition: the 10-byte header (byte 0 is 0, then flags, height,
// width, history, x, y), the title's length and text, then the lines as
// one packed block. Without `height` and `width` the height is the number
// of lines and the width the longest line; x and y not given set the flags
// 0x40 and 0x80. Lines are constant string expressions; directives may
// stand between options and between lines; `end` may repeat the name.
helpdef Plain
    "Press F1 for help"
    #define SHORT 1
    "Line " + "two"
    ""
end Plain

helpdef Placed
    title = "Keys " + "and commands"
    x = 5
    #ifdef SHORT
    height = 2
    #endif
    width = 300 + 4
    "one"
    "a line that is longer than the width"
end

proc Main()
    QuickHelp(Plain)
    QuickHelp(Placed)
end

// RUN: %status %xq32 -q -m%t.map %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis --helpdef=0 --helpdef=46 %t.mac | FileCheck %s
// CHECK:      code: 125 bytes
// CHECK-NEXT: 00000: help definition, 46 bytes, 3 lines
// CHECK-NEXT:   header: first 00, flags 00C0, height 3, width 17, history 0, x 0, y 0
// CHECK-NEXT:   title: ""
// CHECK-NEXT:   "Press F1 for help"
// CHECK-NEXT:   "Line two"
// CHECK-NEXT:   ""
// The width keeps the low byte of 304; x = 5 clears the flag 0x40.
// CHECK-NEXT: 00046: help definition, 66 bytes, 2 lines
// CHECK-NEXT:   header: first 00, flags 0080, height 2, width 48, history 0, x 5, y 0
// CHECK-NEXT:   title: "Keys and commands"
// CHECK-NEXT:   "one"
// CHECK-NEXT:   "a line that is longer than the width"
// The definitions are passed by address.
// CHECK-NEXT: 00112: A7 00 00 LDLITINT 0
// CHECK-NEXT: 00115: 9F PUSHINT
// CHECK-NEXT: 00116: F8 5E CMD 0x15E QuickHelp
// CHECK-NEXT: 00118: A7 2E 00 LDLITINT 46

// RUN: tr -d '\r' < %t.map | FileCheck %s --check-prefix=MAP --match-full-lines --strict-whitespace
// MAP:Help:     Plain                                 46       0
// MAP-NEXT:Help:     Placed                                66       0
// MAP-NEXT:Proc:     Main                                  13       0
// MAP:Help:                                           112
