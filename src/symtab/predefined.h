// The predefined symbols: constants and special routines that are entered into
// the global tree before the source is read.
#pragma once

#include <array>
#include <cstdint>

namespace xq32 {

// A predefined constant: a data item (class 10) with flags 0x1F (constant,
// exempt from the use checks), declared at position 0, 0, 0; its data field
// holds the value.
struct PredefinedConstant {
    const char* name;
    int32_t type; // 0x11 boolean or 0x12 integer
    int32_t value;
};

inline constexpr int32_t kPredefinedConstantClass = 10;
inline constexpr uint16_t kPredefinedConstantFlags = 0x1F;

// Entered in this order. `_UI_MACRO_` is 0 here; the driver gives it 1 when
// the compilation writes the user interface (burn-in or separate files).
// clang-format off
inline constexpr std::array<PredefinedConstant, 14> kPredefinedConstants = {{
    {"False",            0x11, 0},
    {"Off",              0x11, 0},
    {"On",               0x11, 1},
    {"True",             0x11, 1},
    {"MaxInt",           0x12, 2147483647},
    {"MinInt",           0x12, -2147483647 - 1},
    {"MaxLineLen",       0x12, 32000},
    {"MaxStringLen",     0x12, 255},
    {"XQ_INVOKED",       0x12, 1},
    {"EDITOR_VERSION",   0x12, 0x4500},
    {"_UI_MACRO_",       0x12, 0},
    {"INTERNAL_VERSION", 0x12, 12401},
    {"WIN32",            0x12, 1},
    {"WIN32CONSOLE",     0x12, 1},
}};
// clang-format on

// Bits of SpecialRoutine::lists: the entry-point lists of the output file that
// name the routine.
inline constexpr uint8_t kListUserInterface = 0x01; // compilations that write a user interface
inline constexpr uint8_t kListOther = 0x02;         // all other compilations

// A special routine: entered as an undefined routine (flags 0x01, exempt from
// the use checks; size 0, value -1, no parameters) that the source may define
// with the same class and result type.
struct SpecialRoutine {
    const char* name;
    int32_t symbolClass; // 2 procedure, 7 menu
    int32_t type;        // result type
    uint8_t lists;       // kListUserInterface | kListOther
};

inline constexpr uint16_t kSpecialRoutineFlags = 0x01;

// Entered in this order, which is also the order of the four slots of each
// entry-point list.
// clang-format off
inline constexpr std::array<SpecialRoutine, 4> kSpecialRoutines = {{
    {"Main",       2, 0,    kListUserInterface | kListOther},
    {"WhenLoaded", 2, 0,    kListUserInterface | kListOther},
    {"WhenPurged", 2, 0,    kListUserInterface | kListOther},
    {"MainMenu",   7, 0x12, kListUserInterface | kListOther},
}};
// clang-format on

} // namespace xq32
