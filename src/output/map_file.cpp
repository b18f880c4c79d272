/*
 * Writes the map file as CRLF text: a heading naming the source, one line per MapItem, and a
 * summary of the per-kind totals. The labels and summary flags are two parallel arrays indexed by
 * MapKind. createMapFile must run before the source files are opened, and it marks the file
 * delete-on-close. writeMapFile clears that mark only after a successful write.
 */
#include "output/map_file.h"

#include <string>

#include "output/macro_file.h"
#include "source/files.h"

namespace xq32 {

namespace {

constexpr const char* kMapLabels[] = {
    "Unknown: ", "Label:   ", "Proc:    ", "Binary:  ", "Publics: ", "KeyDef:  ",
    "CmdMap:  ", "Menu:    ", "Help:    ", "Data:    ", "Variable:",
};
// Kinds listed in the summary (command maps only in system mode).
constexpr bool kShownInSummary[] = {false, false, true, true, true, true,
                                    false, true,  true, true, true};
// Both arrays must have one entry per kind, so adding a kind without a label or flag fails to
// compile.
static_assert(std::size(kMapLabels) == kMapKinds && std::size(kShownInSummary) == kMapKinds);

// The value is padded on the left only. A number wider than `width` is not cut, so it pushes the
// columns after it to the right.
std::string rightJustified(int value, int width) {
    std::string s = std::to_string(value);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
    return s;
}

std::string itemLine(const MapItem& item) {
    std::string line = kMapLabels[static_cast<size_t>(item.kind)];
    // An asterisk after the 9-character label marks a public item.
    line += item.publicItem ? '*' : ' ';
    const std::string_view name = item.name;
    // Names of up to 32 characters are padded to 32. Names of 33 to 65 characters are written
    // whole and shift the sizes right. Longer names keep only their last 62 characters behind
    // "...", which makes 65 columns. For example, a 70-character name loses its first 8
    // characters.
    if (name.size() <= 32) {
        line += name;
        line.append(32 - name.size(), ' ');
    } else if (name.size() <= 65) {
        line += name;
    } else {
        line += "...";
        line += name.substr(name.size() - 62);
    }
    // With a short name, the code size fills columns 42–49 and the stack size fills columns 50–57,
    // counted from 0.
    line += rightJustified(item.codeSize, 8) + rightJustified(item.stackSize, 8) + "\r\n";
    return line;
}

std::string summary(const MapListing& map, bool systemMode) {
    std::string text = "\r\n" + std::string(25, ' ') + "*** Summary ***\r\n\r\n";
    int grand = 0;
    for (int kind = 0; kind < kMapKinds; ++kind) {
        // For command maps, `systemMode` decides instead of their table flag.
        bool shown = kind == static_cast<int>(MapKind::CmdMap) ? systemMode : kShownInSummary[kind];
        if (!shown) continue;
        int total = map.totals[static_cast<size_t>(kind)];
        text += std::string(kMapLabels[kind]) + std::string(34, ' ') + rightJustified(total, 8) +
                "\r\n";
        grand += total;
    }
    // The grand total adds up only the rows that were shown.
    text += "\r\nTotal" + std::string(38, ' ') + rightJustified(grand, 8) + "\r\n";
    return text;
}

} // namespace

int createMapFile(FileTable& files, std::string_view name) {
    // The map file takes slot 0, below the source files.
    int depth = files.depth;
    // The depth is set to -1 only for this one call and then restored, so the nesting of the
    // source files is unchanged.
    files.depth = -1;
    int slot = createFile(files, name);
    files.depth = depth;
    if (slot < 0) endRun(files.diag);
    files.slots[static_cast<size_t>(slot)].deleteOnClose = true;
    return slot;
}

void writeMapFile(FileTable& files, int slot, const MapListing& map, std::string_view sourceName,
                  bool systemMode) {
    std::string text = "Map file of: " + std::string(sourceName) + "\r\n\r\n" +
                       std::string(47, ' ') + "Code   Stack\r\n";
    for (const MapItem& item : map.items)
        text += itemLine(item);
    text += summary(map, systemMode);
    // If the write fails, the map file stays marked for deletion.
    if (!writeFile(files, slot, text.data(), static_cast<long>(text.size()))) return;
    files.slots[static_cast<size_t>(slot)].deleteOnClose = false;
}

} // namespace xq32
