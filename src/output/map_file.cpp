#include "output/map_file.h"

#include <string>

#include "diag/format.h"
#include "driver/compiler.h"

namespace xq32 {

namespace {

constexpr const char* kMapLabels[kMapKinds] = {
    "Unknown: ", "Label:   ", "Proc:    ", "Binary:  ", "Publics: ", "KeyDef:  ",
    "CmdMap:  ", "Menu:    ", "Help:    ", "Data:    ", "Variable:",
};
// Kinds listed in the summary (command maps only in system mode).
constexpr bool kShownInSummary[kMapKinds] = {false, false, true, true, true, true,
                                             false, true,  true, true, true};

void put(Compiler& c, std::string_view text) {
    if (c.map.slot >= 0) writeFile(c, c.map.slot, text.data(), static_cast<long>(text.size()));
}

std::string rightJustified(int value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    return s;
}

} // namespace

void createMapFile(Compiler& c) {
    // The map file takes slot 0, below the source files.
    FileTable& t = c.files;
    int depth = t.depth;
    t.depth = -1;
    int slot = createFile(c, c.mapName);
    t.depth = depth;
    if (slot < 0) throw FatalError{};
    t.slots[static_cast<size_t>(slot)].deleteOnClose = true;
    c.map.slot = slot;
}

void writeMapHeading(Compiler& c) {
    put(c,
        "Map file of: " + fileName(c, 0) + "\r\n\r\n" + std::string(47, ' ') + "Code   Stack\r\n");
}

void addMapItem(Compiler& c, int kind, std::string_view name, int codeSize, int stackSize,
                bool publicItem) {
    if (c.map.slot < 0) return;
    std::string line = kMapLabels[kind];
    line += publicItem ? '*' : ' ';
    if (name.size() <= 32) {
        line += name;
        line.append(32 - name.size(), ' ');
    } else if (name.size() <= 65) {
        line += name;
    } else {
        line += "...";
        line += name.substr(name.size() - 62);
    }
    line += rightJustified(codeSize, 8) + rightJustified(stackSize, 8) + "\r\n";
    put(c, line);
    addMapTotal(c, kind, codeSize);
}

void addMapTotal(Compiler& c, int kind, int amount) {
    uint16_t& total = c.map.totals[static_cast<size_t>(kind)];
    total = static_cast<uint16_t>(total + amount);
}

void setMapTotal(Compiler& c, int kind, int amount) {
    c.map.totals[static_cast<size_t>(kind)] = static_cast<uint16_t>(amount);
}

void writeMapSummary(Compiler& c) {
    std::string text = "\r\n" + std::string(25, ' ') + "*** Summary ***\r\n\r\n";
    int grand = 0;
    for (int kind = 0; kind < kMapKinds; ++kind) {
        bool shown = kind == MK_CMDMAP ? c.systemMode != 0 : kShownInSummary[kind];
        if (!shown) continue;
        int total = c.map.totals[static_cast<size_t>(kind)];
        text += std::string(kMapLabels[kind]) + std::string(34, ' ') + rightJustified(total, 8) +
                "\r\n";
        grand += total;
    }
    text += "\r\nTotal" + std::string(38, ' ') + rightJustified(grand, 8) + "\r\n";
    put(c, text);
}

} // namespace xq32
