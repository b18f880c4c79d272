// Conditional sections: only the true part is compiled, nested sections
// inside a skipped one do not end it, and strings or unknown names there are
// passed over silently.
$ start
#if 0
#message 'no'
#else
#message 'yes'
#endif
#if 1
#message 'one'
#else
#message 'not one'
#endif
#ifdef NOSUCH
  #ifdef ALSO_NOT
  #endif
  "#endif" ? 12ab _NOPE_
#message 'skipped'
#endif
#define Five 5
#if Five == 5 and defined(Five) and not defined(Six) and _NOSUCH_ == 0
#message 'defined'
#endif
#ifndef Five
#message 'bad'
#endif
#define Ch 'A'
#if Ch == 65
#message 'char'
#endif
#ifexist "conditional.s"
#endif
#ifnexist 'no-such-file.s'
#message 'absent'
#endif
# if
// RUN: cd %S && %status %xq32 -q -dCMD=3 %s %t.mac | FileCheck %s
// CHECK:      Message directive: yes
// CHECK-NEXT: Message directive: one
// CHECK-NEXT: Message directive: defined
// CHECK-NEXT: Message directive: char
// CHECK-NEXT: Message directive: absent
// CHECK-NEXT: Note    0007  (37,1)     Unknown compiler directive '#'
// CHECK-NEXT: Error   2333  (37,2)     syntax error
// CHECK-NEXT: exit 2
