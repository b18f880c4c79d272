#ifdef TRAILING
proc P(integer a,)
#endif
#ifdef UNKNOWNTYPE
proc P(real x)
#endif
#ifdef VARKEYDEF
proc P(var keydef k)
#endif
#ifdef DEFINITIONS
public proc P(keydef k, cmdmap m, datadef d, helpdef h)
#endif
#ifdef STRREF
proc P(string s : strref, integer b : byte)
#endif
#ifdef UNKNOWNMODE
proc P(integer a : bogus)
#endif
#ifdef NONAME
proc P(integer)
#endif
#ifdef NOPARENTHESIS
proc P integer a
#endif
end

// The parameter list: "," before ")" is a syntax error; a type other than
// integer, string and var integer/string is invalid, except that system
// mode also takes the definition kinds; after ":" only the pass-mode words
// are known, and strref is refused (error 230, compilation goes on).

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q -dTRAILING %s %t.mac | FileCheck %s --check-prefix=TRAILING
// TRAILING:      Error 2333 (2,18) syntax error
// TRAILING-NEXT: exit 2
// RUN: test ! -e %t.mac

// RUN: %status %xq32 -q -dUNKNOWNTYPE %s %t.mac | FileCheck %s --check-prefix=UNKNOWNTYPE
// UNKNOWNTYPE:      Error 2325 (5,8) Invalid parameter type
// UNKNOWNTYPE-NEXT: exit 2

// RUN: %status %xq32 -q -dVARKEYDEF -i %s %t.mac | FileCheck %s --check-prefix=VARKEYDEF
// VARKEYDEF:      Error 2325 (8,12) Invalid parameter type
// VARKEYDEF-NEXT: exit 2

// RUN: %status %xq32 -q -dDEFINITIONS %s %t.mac | FileCheck %s --check-prefix=DEFINITIONS
// DEFINITIONS:      Error 2325 (11,15) Invalid parameter type
// DEFINITIONS-NEXT: exit 2

// RUN: %status %xq32 -q -dDEFINITIONS -i %s %t.mac | FileCheck %s --check-prefix=SYSTEM
// SYSTEM:      Compiling...
// SYSTEM-NEXT: Note 0001 (11,22) 'k' declared but never used
// SYSTEM-NEXT: Note 0001 (11,32) 'm' declared but never used
// SYSTEM-NEXT: Note 0001 (11,43) 'd' declared but never used
// SYSTEM-NEXT: Note 0001 (11,54) 'h' declared but never used
// SYSTEM-NEXT: Writing output to file
// SYSTEM-NEXT: exit 0
// RUN: %xqdis %t.mac | FileCheck %s --check-prefix=SYSTEMCODE
// SYSTEMCODE:      code: 4 bytes
// SYSTEMCODE-NEXT: 00000: 95 10 00 PARMS 16
// SYSTEMCODE-NEXT: 00003: 97 RET

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q -dSTRREF %s %t.mac | FileCheck %s --check-prefix=STRREF
// STRREF:      Error 2230 (14,19) Incompatible modifier 'strref'
// STRREF-NEXT: .
// STRREF-NEXT: Note 0002 (14,15) 's' is assigned a value but never used
// STRREF-NEXT: Note 0002 (14,35) 'b' is assigned a value but never used
// STRREF-NEXT: Note 0001 (14,6) 'P' declared but never used
// STRREF-NEXT: exit 2
// RUN: test ! -e %t.mac

// RUN: %status %xq32 -q -dUNKNOWNMODE %s %t.mac | FileCheck %s --check-prefix=UNKNOWNMODE
// UNKNOWNMODE:      Error 2335 (17,20) Undefined symbol 'bogus' encountered
// UNKNOWNMODE-NEXT: exit 2

// RUN: %status %xq32 -q -dNONAME %s %t.mac | FileCheck %s --check-prefix=NONAME
// NONAME:      Error 2336 (20,15) variable identifier expected
// NONAME-NEXT: exit 2

// RUN: %status %xq32 -q -dNOPARENTHESIS %s %t.mac | FileCheck %s --check-prefix=NOPARENTHESIS
// NOPARENTHESIS:      Error 2336 (23,8) '(' expected
// NOPARENTHESIS-NEXT: exit 2
