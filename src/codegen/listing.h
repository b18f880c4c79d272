// What is recorded about the image while it is built, for the map file and
// the debugger information: one map item per compiled construct with its
// code and stack size, running totals per kind, and one debugger line
// record per statement.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xq32 {

enum class MapKind : uint8_t {
    Unknown = 0,
    Label = 1,
    Proc = 2,
    Binary = 3,
    Publics = 4,
    KeyDef = 5,
    CmdMap = 6,
    Menu = 7,
    Help = 8,
    Data = 9,
    Variable = 10,
};
inline constexpr int kMapKinds = 11;

struct MapItem {
    MapKind kind;
    std::string name;
    int codeSize;
    int stackSize;
    bool publicItem;
};

struct MapListing {
    bool enabled = false; // option -m
    std::vector<MapItem> items;
    std::array<uint16_t, kMapKinds> totals{}; // 16-bit running totals per kind
};

// One item; its code size also goes into the kind's total.
void addMapItem(MapListing& map, MapKind kind, std::string_view name, int codeSize, int stackSize,
                bool publicItem = false);
void addMapTotal(MapListing& map, MapKind kind, int amount);
void setMapTotal(MapListing& map, MapKind kind, int amount);

// A debugger line record: the statement that starts at `offset` in the code.
struct DebugLineRecord {
    int file = 0; // debug file number
    int offset = 0;
    int line = 0;
};

struct DebugLines {
    bool enabled = false; // option -v
    std::vector<DebugLineRecord> records;
};

} // namespace xq32
