// A command with a note reports error 227 with its name as written and the
// note, and is compiled all the same: the compilation goes on to the next
// call, which reports again. An empty note leaves the message ending after
// the full stop.
proc Main()
    FindFirst('*.s')
    findfirst('*.s', 1, 2)
    GetVideoInfo()
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK: Error   2227  (6,5)      'FindFirst' not supported in the Win32 version. See FindFirstFile() command
// CHECK-NEXT: Error   2227  (7,5)      'findfirst' not supported in the Win32 version. See FindFirstFile() command
// CHECK-NEXT: Error   2227  (8,5)      'GetVideoInfo' not supported in the Win32 version. {{$}}
// CHECK-NEXT: exit 2
// RUN: test ! -e %t.mac
