forward menu Options()
forward keydef Keys
forward datadef Table
forward helpdef Topic
forward integer proc Count(integer a, var string s)
forward string proc Name()
#ifdef COMMANDMAP
forward cmdmap Map
#endif
#ifdef VARIABLE
forward integer Number
#endif
#ifdef INTEGERNOPROC
forward integer Total()
#endif

// `forward` declares procedures, menus, key, data and help definitions
// ahead of their definitions and emits nothing. Declared and never used,
// each is reported at its forward declaration. Where a keyword is
// expected and the token found is no keyword at all, the report is the
// internal "Unknown keyword".

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s
// CHECK:      Compiling...
// CHECK-NEXT: Note 0001 (1,14) 'Options' declared but never used
// CHECK-NEXT: Note 0001 (2,16) 'Keys' declared but never used
// CHECK-NEXT: Note 0001 (3,17) 'Table' declared but never used
// CHECK-NEXT: Note 0001 (4,17) 'Topic' declared but never used
// CHECK-NEXT: Note 0001 (5,22) 'Count' declared but never used
// CHECK-NEXT: Note 0001 (6,21) 'Name' declared but never used
// CHECK-NEXT: Writing output to file
// CHECK-NEXT: exit 0
// RUN: %xqdis %t.mac | FileCheck %s --check-prefix=CODE
// CODE: code: 0 bytes

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q -dCOMMANDMAP %s %t.mac | FileCheck %s --check-prefix=COMMANDMAP
// COMMANDMAP:      Error 2341 (8,9) Procedure, Menu, or KeyDef expected
// COMMANDMAP-NEXT: exit 2
// RUN: test ! -e %t.mac

// RUN: %status %xq32 -q -dVARIABLE %s %t.mac | FileCheck %s --check-prefix=VARIABLE
// VARIABLE:      Error 2347 (11,17) Unknown keyword
// VARIABLE-NEXT: exit 2

// RUN: %status %xq32 -q -dINTEGERNOPROC %s %t.mac | FileCheck %s --check-prefix=NOPROC
// NOPROC:      Error 2347 (14,17) Unknown keyword
// NOPROC-NEXT: exit 2
