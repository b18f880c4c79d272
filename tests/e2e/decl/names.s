#ifdef NUMBER
integer 5
#endif
#ifdef KEYWORD
integer while
#endif
#ifdef BUILTIN
string Message[10]
#endif
#ifdef STRINGNUMBER
string 7[3]
#endif
#ifdef CONSTNAME
constant 'x'
#endif
#ifdef REGNAME
register 1
#endif
#ifdef DUPLICATE
integer Count
string count[5]
#endif

// A declared name must be an identifier: a keyword or the name of a
// built-in command is a reserved word, any other token is not a name at all.

// RUN: %status %xq32 -q -dNUMBER %s %t.mac | FileCheck %s --check-prefix=NUMBER
// NUMBER:      Error 2336 (2,9) variable or constant identifier expected
// NUMBER-NEXT: exit 2

// RUN: %status %xq32 -q -dKEYWORD %s %t.mac | FileCheck %s --check-prefix=KEYWORD
// KEYWORD:      Error 2342 (5,9) Reserved keyword 'while'
// KEYWORD-NEXT: exit 2

// RUN: %status %xq32 -q -dBUILTIN %s %t.mac | FileCheck %s --check-prefix=BUILTIN
// BUILTIN:      Error 2342 (8,8) Reserved keyword 'Message'
// BUILTIN-NEXT: exit 2

// RUN: %status %xq32 -q -dSTRINGNUMBER %s %t.mac | FileCheck %s --check-prefix=STRINGNUMBER
// STRINGNUMBER:      Error 2336 (11,8) variable identifier expected
// STRINGNUMBER-NEXT: exit 2

// RUN: %status %xq32 -q -dCONSTNAME %s %t.mac | FileCheck %s --check-prefix=CONSTANT
// CONSTANT:      Error 2336 (14,10) variable or constant identifier expected
// CONSTANT-NEXT: exit 2

// RUN: %status %xq32 -q -dREGNAME %s %t.mac | FileCheck %s --check-prefix=REGISTER
// REGISTER:      Error 2336 (17,10) variable identifier expected
// REGISTER-NEXT: exit 2

// RUN: %status %xq32 -q -dDUPLICATE %s %t.mac | FileCheck %s --check-prefix=DUPLICATE
// DUPLICATE:      Error 2327 (21,8) duplicate identifier 'count'
// DUPLICATE-NEXT: exit 2
