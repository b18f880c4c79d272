forward menu Later()
integer Choice
proc Main()
    Choice = Later()
    Later("start")
    SetMenuBar(MainMenu)
end
menu Later()
    "&One"
    "&Two"
    "&Three"
end
menubar MainMenu()
    "&Later", Later()
end
proc Sizes()
    Choice = sizeof(Later) + sizeof(MainMenu)
end

// Menus used before their declaration: calls with and without an argument
// (MENU, MENUSTR) and a menu passed by address receive the menu's position
// when it is declared. MainMenu is an entry point. sizeof of a compiled
// menu is its item count.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling.......
// MSG:      exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      entry Main: 00000004
// CHECK:      entry MainMenu: 00000050
// CHECK:      00004: F6 1B 00 MENU 27
// CHECK:      00017: F7 1B 00 MENUSTR 27
// CHECK-NEXT: 00020: A7 50 00 LDLITINT 80
// CHECK:      00027: F7 D0 01 03 .. MENU "Later": 49 bytes, 3 items
// CHECK:      00076: F6 1B 00 MENU 27
// CHECK-NEXT: 00079: 97 RET
// CHECK-NEXT: 00080: F7 30 00 01 .. MENUBAR "MainMenu": 35 bytes, 1 items
// CHECK:      00115: A6 04 LDLITBYTE 4
