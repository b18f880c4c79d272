// dll blocks: a descriptor in the code (kind 0x80, or 0xC0 for a library
// name in angle brackets, which are not stored; the library name's offset;
// per routine a convention byte, 0x00 for `pascal` and 0x20 otherwise, and
// its name's offset; then the NUL-terminated names). An alias after ":"
// replaces the routine's name in the image; calls use the declared name
// and compile to BINARGS, the arguments (integers passed with PUSHARG) and
// CALLBIN with the routine's entry. A block without routines is its head.
dll "user32.dll"
    integer proc A()
    integer proc pascal B(integer x, integer y)
end

dll "<shell>"
    proc _pascal Run(string what, var string result) : "RunW"
end

dll "empty.dll"
end

proc Main()
    integer r
    string s[20] = "-"
    r = A()
    r = B(1, r)
    Run("go", s)
end

// RUN: %status %xq32 -q -m%t.map %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling.
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis --dll=0 --dll=30 --dll=51 %t.mac | FileCheck %s
// CHECK:      00000: dll "user32.dll", kind 80, 2 routines, 30 bytes
// CHECK-NEXT:   routine 00005: convention 20, "A"
// CHECK-NEXT:   routine 00010: convention 00, "B"
// CHECK-NEXT: 00030: dll "shell", kind C0, 1 routines, 21 bytes
// CHECK-NEXT:   routine 00035: convention 00, "RunW"
// CHECK-NEXT: 00051: dll, kind 80, 0 routines, 5 bytes
// CHECK-NEXT: 00056: 96 1A 00 FRAME 26
// CHECK-NEXT: 00059: AA E6 FF LDLADDR -26
// CHECK-NEXT: 00062: 9D PUSH
// CHECK-NEXT: 00063: A6 2D LDLITBYTE 45
// CHECK-NEXT: 00065: BF 14 CHRASSIGN 20
// CHECK-NEXT: 00067: 9B BINARGS
// CHECK-NEXT: 00068: 93 05 00 CALLBIN 5
// CHECK-NEXT: 00071: B4 FC STLVARB -4
// CHECK-NEXT: 00073: 9B BINARGS
// CHECK-NEXT: 00074: A5 LDLIT1
// CHECK-NEXT: 00075: A0 PUSHARG
// CHECK-NEXT: 00076: AB FC LDLVARB -4
// CHECK-NEXT: 00078: A0 PUSHARG
// CHECK-NEXT: 00079: 93 0A 00 CALLBIN 10
// CHECK-NEXT: 00082: B4 FC STLVARB -4
// A string is passed as a long; a var string as its reference and its
// maximum length.
// CHECK-NEXT: 00084: 9B BINARGS
// CHECK-NEXT: 00085: BA 02 00 67 6F STRLIT 2 "go"
// CHECK-NEXT: 00090: A0 PUSHARG
// CHECK-NEXT: 00091: AA E6 FF LDLADDR -26
// CHECK-NEXT: 00094: A0 PUSHARG
// CHECK-NEXT: 00095: A6 14 LDLITBYTE 20
// CHECK-NEXT: 00097: 9F PUSHINT
// CHECK-NEXT: 00098: 93 23 00 CALLBIN 35
// CHECK-NEXT: 00101: 97 RET

// Every byte of the first descriptor (the code starts at byte 76 of the
// file): kind, library name at 15, A (0x20, name at 26), B (0x00, name at
// 28), the names.
// RUN: od -An -tx1 -v -j 76 -N 30 %t.mac | FileCheck %s --check-prefix=BYTES
// BYTES:      80 0f 00 00 00 20 1a 00 00 00 00 1c 00 00 00 75
// BYTES-NEXT: 73 65 72 33 32 2e 64 6c 6c 00 41 00 42 00

// A dll block's map line names the library; its code size is the whole
// descriptor.
// RUN: tr -d '\r' < %t.map | FileCheck %s --check-prefix=MAP --match-full-lines --strict-whitespace
// MAP:Binary:   user32.dll                            30       0
// MAP-NEXT:Binary:   shell                                 21       0
// MAP-NEXT:Binary:   empty.dll                              5       0
// MAP:Binary:                                          56
