// The compiled macro file: its headers, the public table, the dollar text,
// and the writer that puts them together.
//
// File layout (all numbers little-endian, no padding between parts):
//
//   header            MacroHeader (50 bytes), or ConfigArea (3997 bytes) when
//                     a `config` block was compiled
//   raw dollar text   A bytes: the first "$" line, unterminated
//   packed dollar     K bytes: the later "$" lines as one PackedText block
//   section 0         the key area (absent when it holds only the empty table)
//   section 1         the public table (MacroHeader form only)
//   section 2         the code
//   debugger block    with option -v (debug_info.h)
//
// MacroHeader:
//    0  7 bytes  signature FF FF "Quvex"
//    7  word     format version 12401
//    9  byte     file type (0)
//   10  4 dwords entry table: Main, WhenLoaded, WhenPurged, MainMenu
//                (FFFFFFFF when not defined)
//   26  4 x 6    section table, per section a word size and a dword offset
//                counted from the first byte of section 0; entry 3 is the
//                dollar text: size A + K, offset A
//
// ConfigArea: the same first 50 bytes (type 1 in a macro file, entry 3 of the
// section table left 0, offsets widened without sign), then
//   50  dword    code offset of the packed text of help `KeyAssignments`
//   54  dword    key-area offset of key definition `PromptKeys`
//   58  dword    length of the editor executable without an interface
//   62  4 words  DOS date and time of the last settings and interface burn-ins
//   70  dword    length of the appended interface
//   74  255      NUL-terminated path of the interface source
//  329  3668     the settings record
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/settings_record.h"
#include "output/byte_writer.h"

namespace xq32 {

struct CompiledImage;
struct FileTable;

inline constexpr std::array<uint8_t, 7> kMacroSignature = {0xFF, 0xFF, 'Q', 'u', 'v', 'e', 'x'};
inline constexpr uint16_t kFormatVersion = 12401;
inline constexpr size_t kMacroHeaderSize = 50;
inline constexpr size_t kConfigHeadSize = 329;
inline constexpr size_t kConfigAreaSize = kConfigHeadSize + kSettingsRecordSize; // 3997
inline constexpr size_t kConfigPathSize = 255;
inline constexpr size_t kPublicTableLimit = 8000; // a table may not reach this size
inline constexpr size_t kPublicHeadSize = 4;
inline constexpr size_t kEmptyKeyAreaSize = 10; // the empty table of global key assignments
inline constexpr size_t kDollarFirstLimit = 256;
inline constexpr uint32_t kNoEntry = 0xFFFFFFFF;
// Fields of the configuration area that only an editor executable fills.
inline constexpr size_t kConfigTypeOffset = 9;
inline constexpr size_t kExecutableLengthOffset = 58;
inline constexpr size_t kSettingsDateOffset = 62;
inline constexpr size_t kInterfaceDateOffset = 66;
inline constexpr size_t kInterfaceLengthOffset = 70;

// The type byte at offset 9 of the headers.
enum FileType : uint8_t {
    FT_MACRO = 0,            // macro file, MacroHeader form
    FT_CONFIG = 1,           // ConfigArea form (macro file or separate settings file)
    FT_DEBUG = 4,            // header of a debugger information block
    FT_EXECUTABLE = 5,       // ConfigArea inside the editor executable; an interface block
    FT_EXECUTABLE_ALT = 254, // the same, burned in with the alternative marker (-~)
};

// Public table entry kinds.
enum PublicKind : uint8_t {
    PK_PUBLIC = 0,
    PK_MAIN = 1, // the "++main++" entry
    PK_PROTECTED = 2,
};

// Section numbers of the section table.
enum Section : int { SEC_KEYS = 0, SEC_PUBLICS = 1, SEC_CODE = 2, SEC_DOLLAR = 3 };

struct SectionEntry {
    uint16_t size = 0;
    uint16_t offset = 0; // a 16-bit sum; the headers widen it to 32 bits
};

// One entry per special routine (Main, WhenLoaded, WhenPurged, MainMenu).
struct MacroHeader {
    std::array<uint32_t, 4> entries{kNoEntry, kNoEntry, kNoEntry, kNoEntry};
    std::array<SectionEntry, 4> sections{};
};

struct ConfigArea {
    uint8_t type = FT_EXECUTABLE;
    std::array<uint32_t, 4> entries{kNoEntry, kNoEntry, kNoEntry, kNoEntry};
    std::array<SectionEntry, 4> sections{}; // entry 3 stays 0
    uint32_t keyAssignments = kNoEntry;
    uint32_t promptKeys = kNoEntry;
    uint32_t executableLength = 0;
    uint16_t settingsDate = 0, settingsTime = 0;
    uint16_t interfaceDate = 0, interfaceTime = 0;
    uint32_t interfaceLength = 0;
    std::string interfacePath; // at most 254 characters are written
    SettingsRecord settings;
};

// The headers as bytes. The head of the configuration area (its first 329
// bytes, without the settings) also heads an interface block.
void putMacroHeader(ByteWriter& out, const MacroHeader& header);
void putConfigArea(ByteWriter& out, const ConfigArea& area);
void putConfigHead(ByteWriter& out, const ConfigArea& area);

// The section table for parts of these sizes: the key area (0 when it
// holds only the empty table of global key assignments), the public table
// and the code. With `pad` the code starts at a multiple of 16 (C output of
// an interface).
std::array<SectionEntry, 4> sectionTable(size_t keyArea, size_t publicTable, size_t code, bool pad);

// Creates an output file marked delete-on-close, so that a run that ends
// before the last byte is written leaves no partial file, and announces it
// ("Writing output to file") unless told not to; `created` is set when it
// was created; -1 (after the report) when it cannot be.
int createOutputFile(FileTable& files, const std::string& name, bool& created,
                     bool announce = true);
// Writes the bytes and closes the file; only a complete file stays.
void writeOutputFile(FileTable& files, int slot, const std::vector<uint8_t>& bytes);
// The macro file, into the output created for it.
void writeMacroFile(FileTable& files, int slot, const CompiledImage& image);

} // namespace xq32
