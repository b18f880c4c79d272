<F1> Up()
cmdmap Map
end
<F2> Down()
register Regs
<F3> Left()
menu M()
    "&x"
end
<F4> Right()
constant C = 1
<F5> BegLine()
keydef K
    <F1> EndLine()
end
<F6> BegFile()
integer i
<F7> EndFile()
proc P()
    i = C
    Regs.ax = i
end

// A key's body ends at the next declaration, whatever kind it is: each key
// here runs one command.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling.......
// MSG:      exit 0
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      table at 00002: global, 49 bytes, 7 keys
// CHECK-NEXT:   key 1070 F1: command 0x03 Up
// CHECK-NEXT:   key 1071 F2: command 0x04 Down
// CHECK-NEXT:   key 1072 F3: command 0x01 Left
// CHECK-NEXT:   key 1073 F4: command 0x02 Right
// CHECK-NEXT:   key 1074 F5: command 0x15 BegLine
// CHECK-NEXT:   key 1075 F6: command 0x0A BegFile
// CHECK-NEXT:   key 1076 F7: command 0x2A EndFile
