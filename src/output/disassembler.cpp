// The readable form of a compiled macro file.
//
// One fact per line, in file order, so that tests can match lines with
// FileCheck. Sizes and counts are decimal; header fields that hold offsets
// or entry points are shown as 8 upper-case hexadecimal digits, as stored;
// code positions (listing, public offsets) are 5-digit decimal, the form the
// instruction decoder uses for jump targets. Texts are quoted with \" \\ and
// \xHH escapes.
//
//   file: 59 bytes
//   header: macro, 50 bytes                 (or: config area, 3997 bytes;
//                                            or: debugger information only;
//                                            or: interface block, 329 bytes)
//   signature: FF FF 51 75 76 65 78
//   version: 12401
//   type: 0
//   entry Main: FFFFFFFF                    (also WhenLoaded, WhenPurged, MainMenu)
//   section 0 keys: size 0, offset 00000000
//   section 1 publics: size 4, offset 00000000
//   section 2 code: size 0, offset 00000004
//   section 3 dollar: size 5, offset 00000005
//   -- ConfigArea form only:
//   key assignments: FFFFFFFF
//   prompt keys: FFFFFFFF
//   executable length: 0
//   settings burn-in: date 0000, time 0000
//   interface burn-in: date 0000, time 0000
//   interface length: 0
//   interface path: ""
//   settings record: 3668 bytes
//     int 158 TabWidth: 4 (default 8)       (one line per setting that is
//     str 14 KbdPath: "k\\" (default "")      not at its default)
//   parts: none                             (a settings file: nothing follows)
//   -- then the parts:
//   dollar raw: 5 bytes
//     "hello"
//   dollar packed: 0 bytes, 0 lines
//     "line"                                (one per packed line)
//   dollar unrecorded: N bytes              (ConfigArea form: the header has
//     00000: 41 42 ...                       no room for the dollar lengths)
//   key area: 18 bytes
//     table at 00002: global, 16 bytes, 2 keys     (the tables: see
//       key 1070 F1: code 00000                     interface_listing.h)
//   publics: 4 bytes, 0 entries
//     public: kind 1, offset 00000, length 20, "++main++"
//   code: 3 bytes
//     00000: A6 0E           LDLITBYTE 14   (at most 5 bytes shown; a longer
//     00002: 97              RET             instruction shows 4 and "..")
//     00003: 94              DB 0x94         (bytes that do not decode)
//     00004: F7 90 01 01 ..  MENU "M": ...   (a menu record, its details
//                              item 1 ...     on the lines below it)
//     00040: 46 31 00        KEYNAME "F1"    (a key name a menu points at)
//   -- items at the code offsets given as hints (xqdis --helpdef= ...):
//     00004: help definition, 20 bytes, 1 lines
//       header: first 00, flags 00C0, height 1, width 2, history 0, x 0, y 0
//       title: "Help"
//       "hi"                                (one per line)
//     00024: data definition, 19 bytes, 1 lines
//       "hi"
//     00043: dll "user32.dll", kind 80, 1 routines, 18 bytes
//       routine 00048: convention 20, "Beep"
//   debug: header type 4, version 12401
//   debug record: "   1   0   0   2   1"
//   end: 59 bytes
//
// A separate interface file is an interface block: the 329-byte head of the
// configuration area (type 5), then the key area, the public table and the
// code, nothing else.
//
// An editor executable is shown from the configuration area it carries (the
// first signature in the file) and the interface appended to it:
//   executable: config area at offset 4096
//   header: config area, 3997 bytes         (type 5 or 254)
//   ...                                     (as above, settings included)
//   executable rest: 3907 bytes             (up to the length without interface)
//   appended interface: 1929 bytes          (or: appended interface: none)
//   header: interface block, 329 bytes      (the block, as in the separate file)
//
// A part that runs past the end of the file prints "truncated: ..." and
// stops; damaged contents print "corrupt: ..." and stop. Both give status 1.
#include "output/disassembler.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <span>
#include <string_view>

#include "builtins/catalogue.h"
#include "builtins/settings_record.h"
#include "codegen/instructions.h"
#include "output/interface_listing.h"
#include "output/macro_file.h"
#include "output/unpack.h"

namespace xq32 {

namespace {

constexpr std::array<const char*, 4> kEntryNames = {"Main", "WhenLoaded", "WhenPurged", "MainMenu"};
constexpr std::array<const char*, 4> kSectionNames = {"keys", "publics", "code", "dollar"};
static_assert(kEntryNames.size() == std::tuple_size_v<decltype(MacroHeader::entries)> &&
              kSectionNames.size() == std::tuple_size_v<decltype(MacroHeader::sections)>);
constexpr int kShownInstructionBytes = 5;
constexpr size_t kDumpWidth = 16;
constexpr size_t kHelpHead = 10; // a help definition's header
constexpr size_t kDllEntry = 5;  // a dll descriptor's head, and each routine's entry

std::string quoted(std::string_view text) {
    return quotedText(text);
}

std::string hex8(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

std::string hex4(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

std::string position5(size_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%05zu", value);
    return text;
}

std::string hexBytes(std::span<const uint8_t> bytes) {
    std::string out;
    for (uint8_t b : bytes) {
        char text[4];
        std::snprintf(text, sizeof text, "%02X", b);
        if (!out.empty()) out += ' ';
        out += text;
    }
    return out;
}

class Printer {
  public:
    Printer(std::span<const uint8_t> file, std::string& out) : file_(file), out_(out) {}

    void line(const std::string& text) {
        out_ += text;
        out_ += '\n';
    }

    size_t position() const { return pos_; }
    size_t remaining() const { return file_.size() - pos_; }
    bool atEnd() const { return pos_ == file_.size(); }

    // Takes the next `count` bytes into `bytes`; false (with a "truncated"
    // line) when the file ends before them.
    bool take(size_t count, const char* part, std::span<const uint8_t>& bytes) {
        if (count > remaining()) {
            line("truncated: " + std::string(part) + " needs " + std::to_string(count) +
                 " bytes at " + std::to_string(pos_) + ", " + std::to_string(remaining()) +
                 " left");
            return false;
        }
        bytes = file_.subspan(pos_, count);
        pos_ += count;
        return true;
    }

    // Passes over `count` bytes shown as one line.
    bool skip(size_t count, const char* part) {
        std::span<const uint8_t> bytes;
        if (!take(count, part, bytes)) return false;
        line(std::string(part) + ": " + std::to_string(count) + " bytes");
        return true;
    }

    bool corrupt(const std::string& why) {
        line("corrupt: " + why);
        return false;
    }

  private:
    std::span<const uint8_t> file_;
    std::string& out_;
    size_t pos_ = 0;
};

uint16_t word(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

uint32_t dword(std::span<const uint8_t> b, size_t at) {
    return word(b, at) | static_cast<uint32_t>(word(b, at + 2)) << 16;
}

std::string_view asText(std::span<const uint8_t> bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

struct Sections {
    std::array<uint16_t, 4> size{};
    std::array<uint32_t, 4> offset{};
};

bool isSignature(std::span<const uint8_t> b) {
    if (b.size() < kMacroSignature.size()) return false;
    for (size_t i = 0; i < kMacroSignature.size(); ++i)
        if (b[i] != kMacroSignature[i]) return false;
    return true;
}

// Whether a debugger header starts at `at`.
bool debugHeaderAt(std::span<const uint8_t> file, size_t at) {
    if (at > file.size() || file.size() - at < kMacroHeaderSize) return false;
    std::span<const uint8_t> head = file.subspan(at, kMacroHeaderSize);
    return isSignature(head) && head[9] == FT_DEBUG;
}

void hexDump(Printer& p, std::span<const uint8_t> bytes) {
    for (size_t at = 0; at < bytes.size(); at += kDumpWidth) {
        size_t n = std::min(kDumpWidth, bytes.size() - at);
        p.line("  " + position5(at) + ": " + hexBytes(bytes.subspan(at, n)));
    }
}

// The signature, version and type: the first 10 bytes of every header.
void printHeaderStart(Printer& p, std::span<const uint8_t> head) {
    p.line("signature: " + hexBytes(head.subspan(0, kMacroSignature.size())));
    p.line("version: " + std::to_string(word(head, 7)));
    p.line("type: " + std::to_string(head[9]));
}

// Entry and section tables, bytes 10 to 49.
Sections printTables(Printer& p, std::span<const uint8_t> head) {
    for (size_t i = 0; i < 4; ++i)
        p.line(std::string("entry ") + kEntryNames[i] + ": " + hex8(dword(head, 10 + 4 * i)));
    Sections s;
    for (size_t i = 0; i < 4; ++i) {
        s.size[i] = word(head, 26 + 6 * i);
        s.offset[i] = dword(head, 28 + 6 * i);
        p.line("section " + std::to_string(i) + " " + kSectionNames[i] + ": size " +
               std::to_string(s.size[i]) + ", offset " + hex8(s.offset[i]));
    }
    return s;
}

void printConfigFields(Printer& p, std::span<const uint8_t> head) {
    p.line("key assignments: " + hex8(dword(head, 50)));
    p.line("prompt keys: " + hex8(dword(head, 54)));
    p.line("executable length: " + std::to_string(dword(head, 58)));
    p.line("settings burn-in: date " + hex4(word(head, 62)) + ", time " + hex4(word(head, 64)));
    p.line("interface burn-in: date " + hex4(word(head, 66)) + ", time " + hex4(word(head, 68)));
    p.line("interface length: " + std::to_string(dword(head, 70)));
    std::string path;
    for (size_t i = 74; i < 74 + kConfigPathSize && head[i] != 0; ++i)
        path += static_cast<char>(head[i]);
    p.line("interface path: " + quoted(path));
}

// The settings that differ from their defaults: integer slots by value,
// string fields by text and maximum.
void printSettings(Printer& p, std::span<const uint8_t> settings) {
    p.line("settings record: " + std::to_string(settings.size()) + " bytes");
    static constexpr std::array<uint8_t, kSettingsRecordSize> kDefaults = defaultSettingsRecord();
    const std::span<const uint8_t> defaults(kDefaults);
    auto text = [](std::span<const uint8_t> record, const StringSlot& field) {
        size_t length =
            std::min<size_t>(word(record, field.offset + 2u), word(record, field.offset));
        length = std::min<size_t>(length, field.maximum);
        return asText(record.subspan(field.offset + 4u, length));
    };
    for (const StringSlot& field : kStringSlots) {
        std::string_view now = text(settings, field), was = text(defaults, field);
        uint16_t maximum = word(settings, field.offset);
        if (now == was && maximum == field.maximum) continue;
        std::string line = "  str " + std::to_string(field.slot) + " " + field.variable + ": " +
                           quoted(now) + " (default " + quoted(was) + ")";
        if (maximum != field.maximum) line += ", maximum " + std::to_string(maximum);
        p.line(line);
    }
    for (const IntegerSlot& field : kIntegerSlots) {
        uint16_t now = word(settings, integerFieldOffset(field.slot));
        uint16_t was = word(defaults, integerFieldOffset(field.slot));
        if (now == was) continue;
        p.line("  int " + std::to_string(field.slot) + " " +
               (*field.variable ? field.variable : "(spare)") + ": " + std::to_string(now) +
               " (default " + std::to_string(was) + ")");
    }
}

bool printDollar(Printer& p, size_t raw, size_t packed) {
    std::span<const uint8_t> first, block;
    if (!p.take(raw, "dollar raw", first)) return false;
    p.line("dollar raw: " + std::to_string(raw) + " bytes");
    if (raw > 0) p.line("  " + quoted(asText(first)));
    if (!p.take(packed, "dollar packed", block)) return false;
    UnpackResult text = unpackLines(block);
    if (!text.ok) return p.corrupt("dollar packed: " + text.error);
    p.line("dollar packed: " + std::to_string(packed) + " bytes, " +
           std::to_string(text.lines.size()) + " lines");
    for (const std::string& l : text.lines)
        p.line("  " + quoted(l));
    if (text.consumed != block.size())
        return p.corrupt("dollar packed: " + std::to_string(block.size() - text.consumed) +
                         " bytes after the last line");
    return true;
}

bool printKeyArea(Printer& p, size_t size) {
    std::span<const uint8_t> keys;
    if (!p.take(size, "key area", keys)) return false;
    p.line("key area: " + std::to_string(size) + " bytes");
    if (size == 0) return true;
    std::vector<std::string> tables;
    std::string error;
    const bool complete = listKeyArea(keys, tables, error);
    for (const std::string& l : tables)
        p.line(l);
    return complete || p.corrupt(error);
}

bool printPublics(Printer& p, size_t size) {
    std::span<const uint8_t> table;
    if (!p.take(size, "publics", table)) return false;
    if (size < kPublicHeadSize) return p.corrupt("publics: shorter than the table head");
    size_t length = word(table, 0);
    size_t count = word(table, 2);
    p.line("publics: " + std::to_string(length) + " bytes, " + std::to_string(count) + " entries");
    if (length != size)
        return p.corrupt("publics: the section has " + std::to_string(size) + " bytes");
    size_t at = kPublicHeadSize;
    for (size_t i = 0; i < count; ++i) {
        if (size - at < 14) return p.corrupt("publics: entry " + std::to_string(i) + " cut off");
        size_t entryLength = word(table, at);
        size_t offset = word(table, at + 2);
        int kind = table[at + 4];
        size_t n = table[at + 13];
        if (entryLength != n + 12 || size - at < n + 14)
            return p.corrupt("publics: entry " + std::to_string(i) + " has a bad length");
        std::string text = "  public: kind " + std::to_string(kind) + ", offset " +
                           position5(offset) + ", length " + std::to_string(entryLength) + ", " +
                           quoted(asText(table.subspan(at + 14, n)));
        bool zero = true;
        for (size_t k = 5; k < 13; ++k)
            zero = zero && table[at + k] == 0;
        if (!zero) text += ", reserved " + hexBytes(table.subspan(at + 5, 8));
        p.line(text);
        at += n + 14;
    }
    if (at != size)
        return p.corrupt("publics: " + std::to_string(size - at) + " bytes after the entries");
    return true;
}

// The text of a NUL-terminated name at `at` in the code; false when the
// code ends first. `end` receives the position after the NUL.
bool nameAt(std::span<const uint8_t> code, size_t at, std::string& name, size_t& end) {
    name.clear();
    for (size_t i = at; i < code.size(); ++i) {
        if (code[i] == 0) {
            end = i + 1;
            return true;
        }
        name += static_cast<char>(code[i]);
    }
    return false;
}

// The packed lines at `at`, or a "corrupt" line naming `what`.
bool unpackAt(Printer& p, std::span<const uint8_t> code, size_t at, const std::string& what,
              UnpackResult& text) {
    text = unpackLines(code.subspan(at));
    if (text.ok) return true;
    return p.corrupt(what + " at " + position5(at) + ": " + text.error);
}

void printLines(Printer& p, const UnpackResult& text) {
    for (const std::string& l : text.lines)
        p.line("    " + quoted(l));
}

// Packed lines alone (a data definition, the key-assignments text).
long printPackedItem(Printer& p, std::span<const uint8_t> code, size_t at,
                     const std::string& what) {
    UnpackResult text;
    if (!unpackAt(p, code, at, what, text)) return -1;
    p.line("  " + position5(at) + ": " + what + ", " + std::to_string(text.consumed) + " bytes, " +
           std::to_string(text.lines.size()) + " lines");
    printLines(p, text);
    return static_cast<long>(text.consumed);
}

// A help definition: the 10-byte header, the title, the packed lines.
long printHelpDefinition(Printer& p, std::span<const uint8_t> code, size_t at) {
    const std::string what = "help definition";
    if (code.size() - at < kHelpHead + 1) {
        p.corrupt(what + " at " + position5(at) + ": header cut off");
        return -1;
    }
    const size_t titleLength = code[at + kHelpHead];
    const size_t textAt = at + kHelpHead + 1 + titleLength;
    if (textAt > code.size()) {
        p.corrupt(what + " at " + position5(at) + ": title cut off");
        return -1;
    }
    UnpackResult text;
    if (!unpackAt(p, code, textAt, what, text)) return -1;
    const size_t size = textAt - at + text.consumed;
    p.line("  " + position5(at) + ": " + what + ", " + std::to_string(size) + " bytes, " +
           std::to_string(text.lines.size()) + " lines");
    p.line("    header: first " + hexBytes(code.subspan(at, 1)) + ", flags " +
           hex4(word(code, at + 1)) + ", height " + std::to_string(code[at + 3]) + ", width " +
           std::to_string(code[at + 4]) + ", history " + std::to_string(code[at + 5]) + ", x " +
           std::to_string(word(code, at + 6)) + ", y " + std::to_string(word(code, at + 8)));
    p.line("    title: " + quoted(asText(code.subspan(at + kHelpHead + 1, titleLength))));
    printLines(p, text);
    return static_cast<long>(size);
}

// A dll descriptor: kind, library-name offset, the routines' entries, then
// the names.
long printDllDescriptor(Printer& p, std::span<const uint8_t> code, size_t at) {
    const std::string where = "dll at " + position5(at) + ": ";
    if (code.size() - at < kDllEntry) {
        p.corrupt(where + "descriptor cut off");
        return -1;
    }
    const uint8_t kind = code[at];
    const size_t library = dword(code, at + 1);
    if (library == 0) {
        p.line("  " + position5(at) + ": dll, kind " + hexBytes(code.subspan(at, 1)) +
               ", 0 routines, " + std::to_string(kDllEntry) + " bytes");
        return static_cast<long>(kDllEntry);
    }
    if (library < at + kDllEntry || library >= code.size() ||
        (library - at - kDllEntry) % kDllEntry != 0) {
        p.corrupt(where + "bad library name offset " + hex8(static_cast<uint32_t>(library)));
        return -1;
    }
    std::string libraryName;
    size_t end = 0;
    if (!nameAt(code, library, libraryName, end)) {
        p.corrupt(where + "library name not terminated");
        return -1;
    }
    const size_t count = (library - at - kDllEntry) / kDllEntry;
    std::vector<std::string> routines;
    for (size_t i = 0; i < count; ++i) {
        const size_t entry = at + kDllEntry * (i + 1);
        const size_t nameOffset = dword(code, entry + 1);
        std::string name;
        size_t nameEnd = 0;
        if (nameOffset >= code.size() || !nameAt(code, nameOffset, name, nameEnd)) {
            p.corrupt(where + "routine " + std::to_string(i) + " has a bad name offset");
            return -1;
        }
        end = std::max(end, nameEnd);
        routines.push_back("    routine " + position5(entry) + ": convention " +
                           hexBytes(code.subspan(entry, 1)) + ", " + quoted(name));
    }
    p.line("  " + position5(at) + ": dll " + quoted(libraryName) + ", kind " +
           hexBytes(std::span<const uint8_t>(&kind, 1)) + ", " + std::to_string(count) +
           " routines, " + std::to_string(end - at) + " bytes");
    for (const std::string& r : routines)
        p.line(r);
    return static_cast<long>(end - at);
}

long printCodeItem(Printer& p, std::span<const uint8_t> code, const CodeHint& hint) {
    const size_t at = hint.offset;
    switch (hint.item) {
    case CodeItem::HelpDefinition: return printHelpDefinition(p, code, at);
    case CodeItem::DataDefinition: return printPackedItem(p, code, at, "data definition");
    case CodeItem::DllDescriptor: return printDllDescriptor(p, code, at);
    case CodeItem::PackedText: return printPackedItem(p, code, at, "packed text");
    }
    return -1;
}

// Shown like an instruction: the position, the first bytes and the text.
void dataLine(Printer& p, std::span<const uint8_t> code, size_t at, size_t length,
              const std::string& text) {
    size_t shown = length <= kShownInstructionBytes ? length : kShownInstructionBytes - 1;
    std::string bytes = hexBytes(code.subspan(at, shown));
    if (shown < length) bytes += " ..";
    bytes.resize(3 * kShownInstructionBytes, ' ');
    p.line("  " + position5(at) + ": " + bytes + " " + text);
}

// Menu records (and the key names they point at, which follow all code)
// are shown as what they are, not as instructions. Returns the bytes shown.
size_t printInterfaceData(Printer& p, std::span<const uint8_t> code, size_t at,
                          std::vector<size_t>& keyNames) {
    if (std::find(keyNames.begin(), keyNames.end(), at) != keyNames.end()) {
        size_t end = at;
        while (end < code.size() && code[end] != 0)
            ++end;
        dataLine(p, code, at, end + 1 - at,
                 "KEYNAME " + quoted(asText(code.subspan(at, end - at))));
        return end + 1 - at;
    }
    std::optional<MenuListing> menu = listMenuRecord(code, at);
    if (!menu) return 0;
    dataLine(p, code, at, menu->length, menu->title);
    for (const std::string& l : menu->lines)
        p.line(std::string(3 * kShownInstructionBytes + 10, ' ') + l);
    keyNames.insert(keyNames.end(), menu->keyNames.begin(), menu->keyNames.end());
    return menu->length;
}

// The text of the help definition `KeyAssignments`, which a configuration
// area names (offset 50), is found without a hint.
void addKeyAssignmentsHint(std::span<const uint8_t> head, size_t codeSize,
                           std::vector<CodeHint>& hints) {
    const uint32_t keyAssignments = dword(head, 50);
    if (keyAssignments != kNoEntry && keyAssignments <= codeSize &&
        std::none_of(hints.begin(), hints.end(),
                     [&](const CodeHint& h) { return h.offset == keyAssignments; }))
        hints.push_back(CodeHint{CodeItem::PackedText, keyAssignments});
}

// The code as instructions, with the items the hints name decoded at their
// offsets (no instruction or item is decoded across a hint's offset), and
// the menu records and the key names they point at.
bool printCode(Printer& p, size_t size, std::vector<CodeHint> hints) {
    std::span<const uint8_t> code;
    if (!p.take(size, "code", code)) return false;
    p.line("code: " + std::to_string(size) + " bytes");
    std::stable_sort(hints.begin(), hints.end(),
                     [](const CodeHint& a, const CodeHint& b) { return a.offset < b.offset; });
    for (const CodeHint& h : hints)
        if (h.offset > size) return p.corrupt("hint " + position5(h.offset) + " beyond the code");
    size_t next = 0; // the first hint not yet reached
    size_t at = 0;
    std::vector<size_t> keyNames;
    while (at < size || (next < hints.size() && hints[next].offset == at)) {
        while (next < hints.size() && hints[next].offset < at)
            ++next; // inside an item decoded before
        if (next < hints.size() && hints[next].offset == at) {
            // An item ends where the next hint's item begins, at the latest:
            // a definition without lines there takes no bytes.
            const size_t end = next + 1 < hints.size() ? hints[next + 1].offset : size;
            const long n = printCodeItem(p, code.first(end), hints[next]);
            ++next;
            if (n < 0) return false;
            at += static_cast<size_t>(n);
            continue;
        }
        const size_t limit = next < hints.size() ? hints[next].offset : size;
        if (size_t data = printInterfaceData(p, code.first(limit), at, keyNames)) {
            at += data;
            continue;
        }
        int available = static_cast<int>(limit - at);
        int n = instructionLength(code.data() + at, available);
        std::string text;
        if (n < 0) {
            n = 1;
            char db[16];
            std::snprintf(db, sizeof db, "DB 0x%02X", code[at]);
            text = db;
        } else {
            text = disassembleInstruction(code.data() + at, available, static_cast<int>(at),
                                          commandName);
        }
        size_t length = static_cast<size_t>(n);
        size_t shown = length <= kShownInstructionBytes ? length : kShownInstructionBytes - 1;
        std::string bytes = hexBytes(code.subspan(at, shown));
        if (shown < length) bytes += " ..";
        bytes.resize(3 * kShownInstructionBytes, ' ');
        p.line("  " + position5(at) + ": " + bytes + " " + text);
        at += length;
    }
    return true;
}

bool printDebugInfo(Printer& p) {
    std::span<const uint8_t> head;
    if (!p.take(kMacroHeaderSize, "debug header", head)) return false;
    if (!isSignature(head) || head[9] != FT_DEBUG)
        return p.corrupt("debug: the bytes after the code are not a debugger block");
    p.line("debug: header type " + std::to_string(head[9]) + ", version " +
           std::to_string(word(head, 7)));
    while (!p.atEnd()) {
        std::span<const uint8_t> length, text;
        if (!p.take(1, "debug record", length)) return false;
        if (!p.take(length[0], "debug record", text)) return false;
        p.line("debug record: " + quoted(asText(text)));
    }
    return true;
}

// What follows the code: nothing, or a debugger information block.
bool printTail(Printer& p) {
    return p.atEnd() || printDebugInfo(p);
}

bool printMacroForm(Printer& p, const std::vector<CodeHint>& hints) {
    std::span<const uint8_t> head;
    p.line("header: macro, " + std::to_string(kMacroHeaderSize) + " bytes");
    if (!p.take(kMacroHeaderSize, "header", head)) return false;
    printHeaderStart(p, head);
    Sections s = printTables(p, head);
    size_t total = s.size[SEC_DOLLAR];
    size_t raw = s.offset[SEC_DOLLAR];
    if (raw > total) return p.corrupt("dollar: offset beyond the size");
    return printDollar(p, raw, total - raw) && printKeyArea(p, s.size[SEC_KEYS]) &&
           printPublics(p, s.size[SEC_PUBLICS]) && printCode(p, s.size[SEC_CODE], hints) &&
           printTail(p);
}

bool printConfigForm(Printer& p, std::span<const uint8_t> file, std::vector<CodeHint> hints) {
    std::span<const uint8_t> head, settings, dollar;
    p.line("header: config area, " + std::to_string(kConfigAreaSize) + " bytes");
    if (!p.take(kConfigHeadSize, "header", head)) return false;
    printHeaderStart(p, head);
    Sections s = printTables(p, head);
    printConfigFields(p, head);
    if (!p.take(kSettingsRecordSize, "settings record", settings)) return false;
    printSettings(p, settings);
    // A separate settings file is the area alone; its section table still
    // gives the sizes of the interface compiled with it.
    if (p.atEnd()) {
        p.line("parts: none");
        return true;
    }

    // The header has no entry for the dollar text in this form: it is what
    // lies between the header and the key area, found back from the end of
    // the code, which is the end of the file or the start of a debugger block.
    size_t sections = static_cast<size_t>(s.size[SEC_KEYS]) + s.size[SEC_CODE];
    if (sections > p.remaining()) {
        p.line("truncated: sections need " + std::to_string(sections) + " bytes at " +
               std::to_string(p.position()) + ", " + std::to_string(p.remaining()) + " left");
        return false;
    }
    size_t free = p.remaining() - sections;
    size_t length = free;
    for (size_t x = 0; x < free; ++x) {
        if (debugHeaderAt(file, p.position() + x + sections)) {
            length = x;
            break;
        }
    }
    if (!p.take(length, "dollar", dollar)) return false;
    p.line("dollar unrecorded: " + std::to_string(length) + " bytes");
    hexDump(p, dollar);
    addKeyAssignmentsHint(head, s.size[SEC_CODE], hints);
    return printKeyArea(p, s.size[SEC_KEYS]) && printCode(p, s.size[SEC_CODE], hints) &&
           printTail(p);
}

// The head of the configuration area, the key area, the public table and the
// code: a separate interface file, or the interface appended to the editor.
bool printInterfaceBlock(Printer& p, size_t expectedLength, std::vector<CodeHint> hints) {
    std::span<const uint8_t> head;
    p.line("header: interface block, " + std::to_string(kConfigHeadSize) + " bytes");
    if (!p.take(kConfigHeadSize, "header", head)) return false;
    if (!isSignature(head)) return p.corrupt("interface block: no signature");
    printHeaderStart(p, head);
    Sections s = printTables(p, head);
    printConfigFields(p, head);
    size_t length = kConfigHeadSize + s.size[SEC_KEYS] + s.size[SEC_PUBLICS] + s.size[SEC_CODE];
    if (expectedLength != 0 && length != expectedLength)
        return p.corrupt("interface block: the sections make " + std::to_string(length) +
                         " bytes, the editor says " + std::to_string(expectedLength));
    addKeyAssignmentsHint(head, s.size[SEC_CODE], hints);
    if (!printKeyArea(p, s.size[SEC_KEYS]) || !printPublics(p, s.size[SEC_PUBLICS]) ||
        !printCode(p, s.size[SEC_CODE], hints))
        return false;
    if (!p.atEnd())
        return p.corrupt("interface block: " + std::to_string(p.remaining()) +
                         " bytes after the code");
    return true;
}

// The configuration area found at `area`, and the interface appended at
// the executable's length without interface (when one was burned in).
bool printExecutable(Printer& p, std::span<const uint8_t> file, size_t area,
                     const std::vector<CodeHint>& hints) {
    p.line("executable: config area at offset " + std::to_string(area));
    std::span<const uint8_t> before, head, settings;
    if (!p.take(area, "executable", before)) return false;
    p.line("header: config area, " + std::to_string(kConfigAreaSize) + " bytes");
    if (!p.take(kConfigHeadSize, "header", head)) return false;
    printHeaderStart(p, head);
    printTables(p, head);
    printConfigFields(p, head);
    if (!p.take(kSettingsRecordSize, "settings record", settings)) return false;
    printSettings(p, settings);
    const size_t bare = dword(head, 58);
    const size_t appended = dword(head, 70);
    if (bare == 0 || appended == 0) {
        if (!p.skip(p.remaining(), "executable rest")) return false;
        p.line("appended interface: none");
        return true;
    }
    if (bare < p.position()) return p.corrupt("executable length ends inside the config area");
    if (bare > file.size() || file.size() - bare != appended)
        return p.corrupt("appended interface: " + std::to_string(appended) + " bytes at " +
                         std::to_string(bare) + ", the file has " + std::to_string(file.size()));
    if (!p.skip(bare - p.position(), "executable rest")) return false;
    p.line("appended interface: " + std::to_string(appended) + " bytes");
    return printInterfaceBlock(p, appended, hints);
}

// The first signature in the file, or npos.
size_t findSignature(std::span<const uint8_t> file) {
    auto found =
        std::search(file.begin(), file.end(), kMacroSignature.begin(), kMacroSignature.end());
    return found == file.end() ? std::string::npos : static_cast<size_t>(found - file.begin());
}

bool printDebugOnly(Printer& p) {
    p.line("header: debugger information only");
    return printDebugInfo(p);
}

} // namespace

int disassemble(const std::vector<uint8_t>& bytes, std::string& out, std::string& error,
                const std::vector<CodeHint>& hints) {
    std::span<const uint8_t> file(bytes);
    out.clear();
    error.clear();
    // A file is one of ours when it begins with the signature; a prefix of
    // the signature alone is a truncated one. Any other file is taken for an
    // editor executable when it carries the signature with an executable's
    // type byte somewhere.
    size_t prefix = std::min(file.size(), kMacroSignature.size());
    bool ours = true;
    for (size_t i = 0; i < prefix; ++i)
        ours = ours && file[i] == kMacroSignature[i];
    size_t area = ours ? 0 : findSignature(file);
    if (!ours && (area == std::string::npos || file.size() - area <= 9 ||
                  (file[area + 9] != FT_EXECUTABLE && file[area + 9] != FT_EXECUTABLE_ALT))) {
        error = "not a macro file";
        return 1;
    }
    uint8_t type = file.size() > 9 ? file[9] : uint8_t{FT_MACRO};
    if (ours && file.size() > 9 && type != FT_MACRO && type != FT_CONFIG && type != FT_DEBUG &&
        type != FT_EXECUTABLE) {
        error = "not a macro file";
        return 1;
    }
    Printer p(file, out);
    p.line("file: " + std::to_string(file.size()) + " bytes");
    std::span<const uint8_t> head;
    bool complete = false;
    if (!ours)
        complete = printExecutable(p, file, area, hints);
    else if (file.size() < 10)
        complete = p.take(10, "header", head);
    else if (type == FT_CONFIG)
        complete = printConfigForm(p, file, hints);
    else if (type == FT_DEBUG)
        complete = printDebugOnly(p);
    else if (type == FT_EXECUTABLE)
        complete = printInterfaceBlock(p, 0, hints);
    else
        complete = printMacroForm(p, hints);
    if (!complete) return 1;
    p.line("end: " + std::to_string(file.size()) + " bytes");
    return 0;
}

} // namespace xq32
