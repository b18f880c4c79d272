#ifdef TYPED
integer proc Main()
    return(0)
end
#endif
#ifdef PARAMETERS
proc WhenLoaded(integer a)
end
#endif
#ifdef TWICE
proc WhenPurged()
end
proc WhenPurged()
end
#endif
#ifdef ASMENU
proc MainMenu()
end
#endif
proc Main()
end

// Main, WhenLoaded and WhenPurged exist before the source as procedures
// without result and without parameters, MainMenu as a menu: a definition
// of another kind is a redeclaration, a second body a duplicate.

// RUN: rm -f %t.mac
// RUN: %status %xq32 -q -dTYPED %s %t.mac | FileCheck %s --check-prefix=TYPED
// TYPED:      Error 2217 (2,14) Error in redeclaration of 'Main'
// TYPED:      exit 2

// RUN: %status %xq32 -q -dPARAMETERS %s %t.mac | FileCheck %s --check-prefix=PARAMETERS
// PARAMETERS:      Error 2217 (7,6) Error in redeclaration of 'WhenLoaded'
// PARAMETERS:      exit 2

// RUN: %status %xq32 -q -dTWICE %s %t.mac | FileCheck %s --check-prefix=TWICE
// TWICE:      Error 2327 (13,6) duplicate identifier 'WhenPurged'
// TWICE-NEXT: exit 2

// RUN: %status %xq32 -q -dASMENU %s %t.mac | FileCheck %s --check-prefix=MENU
// MENU:      Error 2217 (17,6) Error in redeclaration of 'MainMenu'
// MENU:      exit 2
// RUN: test ! -e %t.mac
