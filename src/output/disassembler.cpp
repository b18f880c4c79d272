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
//                                            or: debugger information only)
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
//   debug: header type 4, version 12401
//   debug record: "   1   0   0   2   1"
//   end: 59 bytes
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

bool printCode(Printer& p, size_t size) {
    std::span<const uint8_t> code;
    if (!p.take(size, "code", code)) return false;
    p.line("code: " + std::to_string(size) + " bytes");
    size_t at = 0;
    std::vector<size_t> keyNames;
    while (at < size) {
        if (size_t data = printInterfaceData(p, code, at, keyNames)) {
            at += data;
            continue;
        }
        int available = static_cast<int>(size - at);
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

bool printMacroForm(Printer& p) {
    std::span<const uint8_t> head;
    p.line("header: macro, " + std::to_string(kMacroHeaderSize) + " bytes");
    if (!p.take(kMacroHeaderSize, "header", head)) return false;
    printHeaderStart(p, head);
    Sections s = printTables(p, head);
    size_t total = s.size[SEC_DOLLAR];
    size_t raw = s.offset[SEC_DOLLAR];
    if (raw > total) return p.corrupt("dollar: offset beyond the size");
    return printDollar(p, raw, total - raw) && printKeyArea(p, s.size[SEC_KEYS]) &&
           printPublics(p, s.size[SEC_PUBLICS]) && printCode(p, s.size[SEC_CODE]) && printTail(p);
}

bool printConfigForm(Printer& p, std::span<const uint8_t> file) {
    std::span<const uint8_t> head, settings, dollar;
    p.line("header: config area, " + std::to_string(kConfigAreaSize) + " bytes");
    if (!p.take(kConfigHeadSize, "header", head)) return false;
    printHeaderStart(p, head);
    Sections s = printTables(p, head);
    printConfigFields(p, head);
    if (!p.take(kSettingsRecordSize, "settings record", settings)) return false;
    p.line("settings record: " + std::to_string(settings.size()) + " bytes");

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
    return printKeyArea(p, s.size[SEC_KEYS]) && printCode(p, s.size[SEC_CODE]) && printTail(p);
}

bool printDebugOnly(Printer& p) {
    p.line("header: debugger information only");
    return printDebugInfo(p);
}

} // namespace

int disassemble(const std::vector<uint8_t>& bytes, std::string& out, std::string& error) {
    std::span<const uint8_t> file(bytes);
    out.clear();
    error.clear();
    // A file is one of ours when it begins with the signature; a prefix of
    // the signature alone is a truncated one.
    size_t prefix = std::min(file.size(), kMacroSignature.size());
    for (size_t i = 0; i < prefix; ++i) {
        if (file[i] != kMacroSignature[i]) {
            error = "not a macro file";
            return 1;
        }
    }
    uint8_t type = file.size() > 9 ? file[9] : uint8_t{FT_MACRO};
    if (file.size() > 9 && type != FT_MACRO && type != FT_CONFIG && type != FT_DEBUG) {
        error = "not a macro file";
        return 1;
    }
    Printer p(file, out);
    p.line("file: " + std::to_string(file.size()) + " bytes");
    std::span<const uint8_t> head;
    bool complete = false;
    if (file.size() < 10)
        complete = p.take(10, "header", head);
    else if (type == FT_CONFIG)
        complete = printConfigForm(p, file);
    else if (type == FT_DEBUG)
        complete = printDebugOnly(p);
    else
        complete = printMacroForm(p);
    if (!complete) return 1;
    p.line("end: " + std::to_string(file.size()) + " bytes");
    return 0;
}

} // namespace xq32
