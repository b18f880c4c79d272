// The readable form of what a user interface puts into a macro file, for
// the disassembler: the key area as tables, and the menu records and key
// names that lie among the code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xq32 {

// A text in double quotes, with \" \\ and \xHH escapes.
std::string quotedText(std::string_view text);

// The tables of a key area (without the "key area:" line), one line per
// table and per key, the second keys of a sequence indented under their
// first key:
//
//   table at 00002: global, 57 bytes, 3 keys
//     key 1070 F1: code 00017
//     key 026B Ctrl K: second keys at +21, name "\x02K", 2 keys
//       key 0262 Ctrl B: command 0x15 BegLine
//
// Values are "command 0xNN Name" (a one-byte command), "code NNNNN" (code
// position), or "value 0xNNNNNNNN". Returns false with `error` set when the
// area does not hold what its counts and lengths say.
bool listKeyArea(std::span<const uint8_t> area, std::vector<std::string>& lines,
                 std::string& error);

// A menu record at `at` of the code, when the bytes there are one (every
// count, length and position in them consistent): its length, a title line
// and detail lines, and the positions of the key-name texts it points at.
struct MenuListing {
    size_t length = 0;
    std::string title;              // MENU "name": ...
    std::vector<std::string> lines; // flags, title, items
    std::vector<size_t> keyNames;
};
std::optional<MenuListing> listMenuRecord(std::span<const uint8_t> code, size_t at);

} // namespace xq32
