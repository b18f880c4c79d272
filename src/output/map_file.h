// The map file (option -m): one line per compiled item with its code and
// stack size, and a summary of the totals per kind of item. The items are
// those of the listing the compilation keeps (codegen/listing.h).
#pragma once

#include <string_view>

#include "codegen/listing.h"

namespace xq32 {

struct FileTable;

// Creates the map file before compiling: slot 0 of the file table, deleted
// again unless the run completes. Returns the slot.
int createMapFile(FileTable& files, std::string_view name);
// Writes the whole map: the heading naming the main source, one line per
// item, and the summary (the command-map row only in system mode).
void writeMapFile(FileTable& files, int slot, const MapListing& map, std::string_view sourceName,
                  bool systemMode);

} // namespace xq32
