// Set, Query and Toggle refuse what the variable does not permit.
proc Main()
#if VARIANT == 1
    Set(BlockBegCol, 1)
#endif
#if VARIANT == 2
    Toggle(TabWidth)
#endif
#if VARIANT == 3
    Query(NoSuchSetting)
#endif
#if VARIANT == 4
    Set(MouseEnabled, 1)
#endif
#if VARIANT == 5
    Set(Insert 1)
#endif
end
// RUN: %status %xq32 -q -dVARIANT=1 %s %t.mac | FileCheck --check-prefix=C1 %s
// C1: Error   2301  (4,9)      Cannot Set 'BlockBegCol'
// C1-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=2 %s %t.mac | FileCheck --check-prefix=C2 %s
// C2: Error   2301  (7,12)     Cannot Toggle 'TabWidth'
// C2-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=3 %s %t.mac | FileCheck --check-prefix=C3 %s
// C3: Error   2336  (10,11)     configuration variable expected
// C3-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=4 %s %t.mac | FileCheck --check-prefix=C4 %s
// C4: Error   2301  (13,9)     Cannot Set 'MouseEnabled'
// C4-NEXT: exit 2
// RUN: %status %xq32 -q -dVARIANT=5 %s %t.mac | FileCheck --check-prefix=C5 %s
// C5: Error   2336  (16,16)    ',' expected
// C5-NEXT: exit 2
