// What is recorded about the image while it is built, for the map file and
// the debugger information: one map item per compiled construct with its
// code and stack size, running totals per kind, and one debugger line
// record per statement.
#pragma once

#include <array>
#include <cstddef>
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

// The records are made in code order, so their offsets ascend, and a
// change of the code (a FRAME removed, a jump shortened, a block dropped)
// only concerns the records from the first one behind it: that one is found
// by a binary search, and the work of a change is that of the block being
// compiled instead of the whole image's. Should the order ever break (a
// record made after code was taken back below an earlier one), every
// change looks at all records again, as the order cannot be relied on.
struct DebugLines {
    bool enabled = false; // option -v
    std::vector<DebugLineRecord> records;
    bool ascending = true; // the offsets never go down from one record to the next

    void add(int file, int offset, int line);
    // The index of the first record whose offset is above `position`, or
    // 0 when the records are out of order.
    size_t firstBehind(int position) const;
    // Moves the records behind `position` by `delta`.
    void shift(int delta, int position);
    // Drops the records at `position` and behind.
    void dropFrom(int position);
    // The records behind `position` take the offsets `moved` gives them; it
    // must keep the order of the offsets it is given.
    template <typename Moved> void remapBehind(int position, Moved moved) {
        const size_t first = firstBehind(position);
        for (size_t i = first; i < records.size(); ++i)
            if (records[i].offset > position) records[i].offset = moved(records[i].offset);
        checkOrderAt(first);
    }

  private:
    // After the records from `first` on moved: whether they still ascend
    // from the one before.
    void checkOrderAt(size_t first);
};

} // namespace xq32
