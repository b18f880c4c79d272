// The map file (option -m): one line per compiled item with its code and
// stack size, and a summary of the totals per kind of item.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xq32 {

struct Compiler;

enum MapKind : int {
    MK_UNKNOWN = 0,
    MK_LABEL = 1,
    MK_PROC = 2,
    MK_BINARY = 3,
    MK_PUBLICS = 4,
    MK_KEYDEF = 5,
    MK_CMDMAP = 6,
    MK_MENU = 7,
    MK_HELP = 8,
    MK_DATA = 9,
    MK_VARIABLE = 10,
    kMapKinds = 11,
};

struct MapState {
    int slot = -1;                            // the open map file, or -1
    std::array<uint16_t, kMapKinds> totals{}; // 16-bit running totals per kind
};

// Creates the map file (slot 0, deleted again unless the run completes).
void createMapFile(Compiler& c);
void writeMapHeading(Compiler& c);
// One item line; its code size also goes into the kind's total.
void addMapItem(Compiler& c, int kind, std::string_view name, int codeSize, int stackSize,
                bool publicItem = false);
void addMapTotal(Compiler& c, int kind, int amount);
void setMapTotal(Compiler& c, int kind, int amount);
void writeMapSummary(Compiler& c);

} // namespace xq32
