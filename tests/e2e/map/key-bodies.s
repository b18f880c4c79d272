proc Save()
    SaveFile()
end
<F1> Left()
<F2> Right()
<F3> Save()
<F1> Up()
<F4> Message("kept")

// Key assignments have no map line, but the length of every body as it was
// compiled, RET included, goes into the Proc total, also when the body is
// dropped again: F1 and F2 run one-byte commands (2 bytes each: the command
// and RET), F3 the procedure Save (4: CALL, its address, RET), the second F1
// is a duplicate (2); only the body of F4 stays in the code (10 bytes).
// With Save's 2 bytes the total is 2 + 2 + 2 + 4 + 2 + 10 = 22.

// RUN: rm -rf %t && mkdir %t && cp %s %t/k.s && cd %t
// RUN: %status %xq32 -q -m k.s | FileCheck %s --check-prefix=STATUS
// STATUS:      Warning 1106  (7,1)      Duplicate key defined... ignored
// STATUS-NEXT: Writing output to file
// STATUS-NEXT: exit 1
// RUN: tr -d '\r' < k.map | FileCheck %s --match-full-lines --strict-whitespace
// CHECK:Proc:     Save                                   2       0
// CHECK-NEXT:KeyDef:   unnamed                               33       0
// CHECK:Proc:                                            22
// RUN: %xqdis k.mac | FileCheck %s --check-prefix=CODE
// CODE:      key 1070 F1: command 0x01 Left
// CODE-NEXT: key 1071 F2: command 0x02 Right
// CODE-NEXT: key 1072 F3: code 00000
// CODE-NEXT: key 1073 F4: code 00002
// CODE:      code: 12 bytes
// CODE-NEXT: 00000: 5D CMD 0x5D SaveFile
// CODE-NEXT: 00001: 97 RET
// CODE-NEXT: 00002: BA 04 00 6B .. STRLIT 4 "kept"
// CODE-NEXT: 00009: F8 4F CMD 0x14F Message
// CODE-NEXT: 00011: 97 RET
// CODE-NEXT: end:

// A body counts even when its keys are not entered: after an unknown key
// (213) the body Left() adds its 2 bytes, and an empty body its RET.
// RUN: cp k.s bad.s && printf '<Bogus> Left()\n<F9>\n' >> bad.s
// RUN: %status %xq32 -q -m bad.s | FileCheck %s --check-prefix=BAD-STATUS
// BAD-STATUS: Error   2213  ({{[0-9]+}},1)     unknown key <Bogus>
// BAD-STATUS: exit 2
// RUN: tr -d '\r' < bad.map | FileCheck %s --check-prefix=BAD --match-full-lines --strict-whitespace
// BAD:Proc:                                            25
