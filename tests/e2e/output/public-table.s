public proc b()
end
protected proc a()
end
public proc Main()
    b()
end
proc hidden()
end
// The public table: "++main++" with Main's offset first, then the public
// procedures in name order (a before b although declared after it); a
// protected one has kind 2; Main gets no entry of its own although it is
// declared public, and a plain procedure gets none.

// RUN: %xq32 -q %s %t.mac
// RUN: %status %xqdis %t.mac | FileCheck %s
// CHECK:      entry Main: 00000002
// CHECK-NEXT: entry WhenLoaded: FFFFFFFF
// CHECK-NEXT: entry WhenPurged: FFFFFFFF
// CHECK-NEXT: entry MainMenu: FFFFFFFF
// CHECK-NEXT: section 0 keys: size 0, offset 00000000
// CHECK-NEXT: section 1 publics: size 56, offset 00000000
// CHECK-NEXT: section 2 code: size 7, offset 00000038
// CHECK:      publics: 56 bytes, 3 entries
// CHECK-NEXT:   public: kind 1, offset 00002, length 20, "++main++"
// CHECK-NEXT:   public: kind 2, offset 00001, length 13, "a"
// CHECK-NEXT:   public: kind 0, offset 00000, length 13, "b"
// CHECK-NEXT: code: 7 bytes
// CHECK-NEXT:   00000: 97              RET
// CHECK-NEXT:   00001: 97              RET
// CHECK-NEXT:   00002: 99 00 00        CALL 0
// CHECK-NEXT:   00005: 97              RET
// CHECK-NEXT:   00006: 97              RET
// 50 + 56 + 7
// CHECK-NEXT: end: 113 bytes
// CHECK-NEXT: exit 0
