// Set, Query and Toggle by variable name. Live values call the editor's
// command for them (Query of a settable one the command after its setter);
// settings go through their slot. A string setting read as an argument is
// copied into a temporary of its own. A variable without use in this version
// draws warning 108 and addresses the spare slot 24.
proc Main()
    Query(BlockBegCol)
    Query(Attr)
    Set(Attr, 7)
    Toggle(Insert)
    Query(TabWidth)
    Set(tabwidth, 4)
    Set(HelpFile, 'x')
    Query(HelpFile)
    AddLine(Query(HelpFile))
    Query(AltHelpBoldAttr)
end
// RUN: %status %xq32 -q %s %t.mac | FileCheck --check-prefix=LOG %s
// LOG: Warning 1108  (16,11)     'AltHelpBoldAttr' not used in the Win32 version. {{$}}
// LOG: exit 1
// RUN: %xqdis %t.mac | FileCheck %s
// CHECK: {{^}}code:
// CHECK-NEXT: 00000: 96 01 01 FRAME 257
// CHECK-NEXT: 00003: F9 0D CMD 0x20D
// CHECK-NEXT: 00005: F9 03 CMD 0x203
// CHECK-NEXT: 00007: A6 07 LDLITBYTE 7
// CHECK-NEXT: 00009: A0 PUSHARG
// CHECK-NEXT: 00010: F9 02 CMD 0x202
// CHECK-NEXT: 00012: CA 98 TOGGLE 152
// CHECK-NEXT: 00014: C6 9E QUERYINT 158
// CHECK-NEXT: 00016: A6 04 LDLITBYTE 4
// CHECK-NEXT: 00018: C8 9E SETINT 158
// CHECK-NEXT: 00020: BA 01 00 78 STRLIT 1 "x"
// CHECK-NEXT: 00024: C9 00 SETSTR 0
// CHECK-NEXT: 00026: C7 00 QUERYSTR 0
// CHECK-NEXT: 00028: AA FF FE LDLADDR -257
// CHECK-NEXT: 00031: 9D PUSH
// CHECK-NEXT: 00032: C7 00 QUERYSTR 0
// CHECK-NEXT: 00034: BC FF STRASSIGN 255
// CHECK-NEXT: 00036: A1 PUSHSTR
// CHECK-NEXT: 00037: A4 LDLIT0
// CHECK-NEXT: 00038: A0 PUSHARG
// CHECK-NEXT: 00039: F8 4C CMD 0x14C
// CHECK-NEXT: 00041: C6 18 QUERYINT 24
// CHECK-NEXT: 00043: 97 RET
