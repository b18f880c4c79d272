string Name[20]
integer Count
proc Save()
    SaveFile()
end
<F2> Save()
<Ctrl K> <Ctrl S> SaveAs()
<Alt x> Exit()
menu FileMenu()
    title = "File"
    history
    "&Open...", EditFile()
    "&Save", Save()
    "Save &As", SaveAs()
    "", , divide
    "A&&B", Message("ab"), closebefore, "An ampersand"
    "\&Extra", Message("extra"), Count + 1
    "Name [x]" [Name : 10], Message(Name)
    "&Count" [Count : -4], , closeafter
    "Skipped", Up(), skip
    "E&xit", Exit(), dontclose
end
menu Options()
    checkboxes
    nokeys
    noescape
    x = 10
    y = 5
    width = 30
    history = Count
    command = Message("picked")
    "&Hello"
    "&World", Up()
end

// Menus: the code blocks of the options and items, then the record, whose
// position is the menu's address.
// - Hot letters: "&x" marks x, "&&" is a plain "&", "\&" a marked "&"; the
//   hot-key table at the head of the record repeats each marked letter in
//   lower case. A `divide` or `skip` item has no hot letter.
// - A command is referenced like a key's body: a single-byte command by its
//   code, a call of a procedure compiled already by the procedure, anything
//   else by its own block.
// - Flags: a keyword, a constant, or an expression computed when the menu
//   opens (item 6); value fields of both kinds with their widths; texts.
// - Each command that a key also runs shows that key's name, appended after
//   all code (F2 runs Save; Ctrl K Ctrl S runs the same code as SaveAs();
//   Alt x runs Exit), and the width grows to hold it.
// - Options: the width is the largest item's (Name [x]: 8 + 2 + 10 + 3), or
//   the `width` option; `nokeys` drops the key-name words, `command` gives
//   the items without one their command, `history = expression` a block.

// RUN: %status %xq32 -q %s %t.mac | FileCheck %s --check-prefix=MSG
// MSG:      Compiling......
// MSG-NEXT: Note    0001  (9,6)      'FileMenu' declared but never used
// MSG-NEXT: Note    0001  (23,6)     'Options' declared but never used
// MSG-NEXT: Writing output to file
// MSG-NEXT: exit 0

// RUN: %xqdis %t.mac | FileCheck %s
// CHECK:      00026: 5D CMD 0x5D SaveFile
// CHECK:      00056: AD 16 LDGVARB 22
// CHECK-NEXT: 00058: D6 INC
// CHECK-NEXT: 00059: 97 RET
// CHECK-NEXT: 00060: AE 00 00 LDGADDR 0
// CHECK-NEXT: 00063: 97 RET
// CHECK:      00073: F7 D9 01 0A .. MENU "FileMenu": 198 bytes, 10 items, width 23, history 1, x 0, y 0
// CHECK-NEXT:   flags 01D9: history info escape no-x no-y keys
// CHECK-NEXT:   title "File"
// CHECK-NEXT:   item 1 "Open...": flags 02050000 closeallbefore command, hot 1 "O", code 00031, no key name
// CHECK-NEXT:   item 2 "Save": flags 02050000 closeallbefore command, hot 1 "S", code 00026, key name 00335
// CHECK-NEXT:   item 3 "Save As": flags 02050000 closeallbefore command, hot 6 "A", code 00034, key name 00338
// CHECK-NEXT:   item 4 "": flags 00080000 dontclose divide
// CHECK-NEXT:   item 5 "A&B": flags 03010000 closebefore info command, info "An ampersand", code 00037, no key name
// CHECK-NEXT:   item 6 "&Extra": flags 12000000 dontclose command flags-code, hot 1 "&", flags code 00056, code 00045, no key name
// CHECK-NEXT:   item 7 "Name [x]": flags 06050000 closeallbefore command value, value code 00060 width 10, code 00064, no key name
// CHECK-NEXT:   item 8 "Count": flags 0C020000 closeafter value number, hot 1 "C", value code 00070 width -4
// CHECK-NEXT:   item 9 "Skipped": flags 02100000 dontclose skip command, command 0x03 Up, no key name
// CHECK-NEXT:   item 10 "Exit": flags 02000000 dontclose command, hot 2 "x", command 0x30 Exit, key name 00343
// CHECK-NEXT: 00271: AD 16 LDGVARB 22
// CHECK-NEXT: 00273: 97 RET
// CHECK-NEXT: 00274: BA 06 00 70 .. STRLIT 6 "picked"
// CHECK-NEXT: 00283: F8 4F CMD 0x14F Message
// CHECK-NEXT: 00285: 97 RET
// CHECK-NEXT: 00286: F7 03 02 02 .. MENU "Options": 49 bytes, 2 items, width 30, history 0, x 10, y 5
// CHECK-NEXT:   flags 0203: history history-code checkboxes
// CHECK-NEXT:   history code 00271
// CHECK-NEXT:   item 1 "Hello": flags 02050000 closeallbefore command, hot 1 "H", code 00274
// CHECK-NEXT:   item 2 "World": flags 02050000 closeallbefore command, hot 1 "W", command 0x03 Up
// CHECK-NEXT: 00335: 46 32 00 KEYNAME "F2"
// CHECK-NEXT: 00338: 02 4B 20 53 00 KEYNAME "\x02K S"
// CHECK-NEXT: 00343: 04 58 00 KEYNAME "\x04X"
// CHECK-NEXT: end:
