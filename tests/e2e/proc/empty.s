proc Main()
end

proc Idle() end

integer proc Ready() return(1) end

// A procedure without parameters, locals and statements is the single
// instruction RET: its FRAME reserves nothing and is removed again. Main is
// an entry point; a procedure that nobody calls is reported.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling...
// MSG-NEXT: Note 0001 (4,6) 'Idle' declared but never used
// MSG-NEXT: Note 0001 (6,14) 'Ready' declared but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      entry Main: 00000000
// CHECK:      public: kind 1, offset 00000, length 20, "++main++"
// CHECK:      code: 4 bytes
// CHECK-NEXT: 00000: 97 RET
// CHECK-NEXT: 00001: 97 RET
// CHECK-NEXT: 00002: A5 LDLIT1
// CHECK-NEXT: 00003: 97 RET
// CHECK-NEXT: end:
