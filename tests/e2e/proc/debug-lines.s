proc Idle()
end
proc Main()
    Alarm()
    Idle()
end

// With debugger information, each procedure records a line at its header
// and at its `end`, and the statements record theirs. When the empty FRAME
// is taken out, the line records behind the procedure's start move back
// with the code: Main starts at 1 and its statements follow at 1 and 3.

// RUN: %status %xq32 -q -v %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling.....
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      code: 7 bytes
// CHECK-NEXT: 00000: 97 RET
// CHECK-NEXT: 00001: F8 0B CMD 0x10B
// CHECK-NEXT: 00003: 99 00 00 CALL 0
// CHECK-NEXT: 00006: 97 RET
// CHECK-NEXT: debug: header type 4
// CHECK-NEXT: debug record: "   2   0   0   6   1"
// CHECK-NEXT: debug record: "   1{{.*}}debug-lines.s"
// CHECK-NEXT: debug record: " 1   1   0   0   0   0   0   2Idle"
// CHECK-NEXT: debug record: " 1   2   1   6   0   0   0   2Main"
// CHECK-NEXT: debug record: " 1   0   1"
// CHECK-NEXT: debug record: " 1   0   2"
// CHECK-NEXT: debug record: " 1   1   3"
// CHECK-NEXT: debug record: " 1   1   4"
// CHECK-NEXT: debug record: " 1   3   5"
// CHECK-NEXT: debug record: " 1   6   6"
// CHECK-NEXT: end:
