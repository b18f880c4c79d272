// binary blocks are not supported: each is error 227, so nothing is
// written, but the block is parsed whole and laid into the image (the map
// shows it), and everything after it is still compiled and diagnosed.
// The block starts at a multiple of 16 (0x90 bytes fill the gap); numbers
// are one byte each, integer and string declarations lay their storage into
// the block, and routine headers leave no code behind.
string pad[255], pad2[32]

binary
    proc First()
    85 137 229
    integer proc Second(integer a) : 1
    integer counter
    195
end

public proc Later(integer a)
end

// RUN: %status %xq32 -q -m%t.map %s %t.mac | FileCheck %s
// CHECK:      Error   2227  (9,1)      'Binary' not supported in the Win32 version. {{$}}
// CHECK-NEXT: {{^}}.{{$}}
// CHECK-NEXT: Note    0002  (17,27)    'a' is assigned a value but never used
// CHECK-NEXT: Error   2202  (17,1)     Parameters not allowed for 'PUBLIC' procedures
// CHECK-NEXT: Note    0002  (7,8)      'pad' is assigned a value but never used
// CHECK-NEXT: Note    0002  (7,18)     'pad2' is assigned a value but never used
// CHECK-NEXT: exit 2
// RUN: test ! -e %t.mac

// The global strings take 257 + 34 = 291 bytes (0x123): 13 bytes of 0x90 align the
// block to 0x130; then 3 + 4 + 1 bytes.
// RUN: tr -d '\r' < %t.map | FileCheck %s --check-prefix=MAP --match-full-lines --strict-whitespace
// MAP:Binary:                                         21       0
// MAP-NEXT:Proc:    *Later                                  4       0
