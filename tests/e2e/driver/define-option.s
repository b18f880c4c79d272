// -d defines global integer constants: NAME alone is 1, NAME=0x10 is 16,
// NAME=12z reports "invalid number" and keeps 12; a reserved or predefined
// name is reported by the declaration rules.
integer a = ONE, b = SIXTEEN, c = TWELVE
proc Main()
    a = b + c
end
// RUN: %status %xq32 -q -dONE -dSIXTEEN=0x10 -dTWELVE=12 %s %t.mac | FileCheck %s --check-prefix=GOOD
// GOOD-NOT: Error
// GOOD: exit 0
// RUN: %xqdis %t.mac | FileCheck %s --check-prefix=DATA
// DATA:      00000: 01 {{.*}}
// DATA:      00004: 10 {{.*}}
// DATA:      00008: 0C {{.*}}
// RUN: %status %xq32 -q -dONE -dSIXTEEN=16 -dTWELVE=12z %s %t.mac | FileCheck %s --check-prefix=BAD
// BAD:      Error   2205  (0,0)      invalid number
// BAD:      exit 2
// RUN: %status %xq32 -q -dMessage %s %t.mac | FileCheck %s --check-prefix=RESERVED
// RESERVED: Error   2342  (-1,-1)    Reserved keyword 'Message'
// RESERVED-NEXT: exit 2
// RUN: %status %xq32 -q -dTrue=3 %s %t.mac | FileCheck %s --check-prefix=DUP
// DUP: Error   2327  (-1,-1)    duplicate identifier 'True'
// RUN: %status %xq32 -q -dSIXTEEN %s %t.mac | FileCheck %s --check-prefix=UNDEF
// UNDEF: Error   2335  (4,{{[0-9]+}})     Undefined symbol 'ONE' encountered
