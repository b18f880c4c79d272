public proc Shown()
end

protected proc Guarded()
end

public proc Counted(integer a)
    integer b
    b = a
end

proc Main()
end

// Outside system mode a public or protected procedure must not have
// parameters: error 202 at `public`, after the procedure was compiled (its
// local check has run).

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling...
// CHECK-NEXT: Note 0002 (8,13) 'b' is assigned a value but never used
// CHECK-NEXT: Error 2202 (7,1) Parameters not allowed for 'PUBLIC' procedures
// CHECK-NEXT: .
// CHECK-NEXT: exit 2
// RUN: test ! -e %t.mac
