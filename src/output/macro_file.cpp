/*
 * Turns a compiled image into the bytes of a macro file and writes them out. The header comes
 * first, either a MacroHeader or, when `image.configForm` is set, a ConfigArea retyped as
 * FT_CONFIG. The dollar text, the key area, the public table, the code and the debugger block
 * follow in that order. The section table that sectionTable builds must match these parts: both
 * drop a key area of exactly kEmptyKeyAreaSize bytes. An output file is marked delete-on-close
 * when it is created, and the mark is cleared only after its bytes are all written.
 */
#include "output/macro_file.h"

#include "diag/format.h"
#include "output/image.h"
#include "source/files.h"

namespace xq32 {

namespace {

void putSignature(ByteWriter& out, uint8_t type) {
    out.putBytes(kMacroSignature);
    out.put16(kFormatVersion);
    out.put8(type);
}

void putEntries(ByteWriter& out, const std::array<uint32_t, 4>& entries) {
    for (uint32_t entry : entries)
        out.put32(entry);
}

// The section table; `signedOffsets` selects how the 16-bit offsets widen.
void putSections(ByteWriter& out, const std::array<SectionEntry, 4>& sections, bool signedOffsets) {
    for (const SectionEntry& s : sections) {
        out.put16(s.size);
        // The macro header sign-extends the 16-bit offset and the config head zero-extends it. For
        // example, offset 0xFFF0 becomes FFFFFFF0 in the first form and 0000FFF0 in the second.
        if (signedOffsets)
            out.put32(static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(s.offset))));
        else
            out.put32(s.offset);
    }
}

} // namespace

int createOutputFile(FileTable& files, const std::string& name, bool& created, bool announce) {
    int slot = createFile(files, name);
    if (slot < 0) return slot;
    // The mark is set before any byte is written, so a run that stops partway leaves no file
    // behind.
    files.slots[static_cast<size_t>(slot)].deleteOnClose = true;
    created = true;
    if (announce)
        files.diag.console.writeLineContinuing(format("Writing output to file '%s'", {name}));
    return slot;
}

void writeOutputFile(FileTable& files, int slot, const std::vector<uint8_t>& bytes) {
    // If the write fails, the file stays marked for deletion and is not closed here.
    if (!writeFile(files, slot, bytes.data(), static_cast<long>(bytes.size()))) return;
    files.slots[static_cast<size_t>(slot)].deleteOnClose = false;
    closeFile(files, slot);
}

void putMacroHeader(ByteWriter& out, const MacroHeader& header) {
    putSignature(out, FT_MACRO);
    putEntries(out, header.entries);
    putSections(out, header.sections, true);
}

void putConfigArea(ByteWriter& out, const ConfigArea& area) {
    putConfigHead(out, area);
    out.putBytes(area.settings.bytes());
}

void putConfigHead(ByteWriter& out, const ConfigArea& area) {
    putSignature(out, area.type);
    putEntries(out, area.entries);
    putSections(out, area.sections, false);
    out.put32(area.keyAssignments);
    out.put32(area.promptKeys);
    out.put32(area.executableLength);
    out.put16(area.settingsDate);
    out.put16(area.settingsTime);
    out.put16(area.interfaceDate);
    out.put16(area.interfaceTime);
    out.put32(area.interfaceLength);
    std::string_view path = area.interfacePath;
    // At most 254 path bytes are written, so the 255-byte field always ends in at least one zero.
    // A 10-byte path gets 245 zeros after it.
    if (path.size() > kConfigPathSize - 1) path = path.substr(0, kConfigPathSize - 1);
    out.putBytes(path);
    out.putZeros(kConfigPathSize - path.size());
}

std::array<SectionEntry, 4> sectionTable(size_t keyArea, size_t publicTable, size_t code,
                                         bool pad) {
    std::array<SectionEntry, 4> s{};
    s[SEC_KEYS].size = static_cast<uint16_t>(keyArea == kEmptyKeyAreaSize ? 0 : keyArea);
    s[SEC_KEYS].offset = 0;
    s[SEC_PUBLICS].size = static_cast<uint16_t>(publicTable);
    s[SEC_PUBLICS].offset = static_cast<uint16_t>(s[SEC_KEYS].offset + s[SEC_KEYS].size);
    s[SEC_CODE].size = static_cast<uint16_t>(code);
    // The sum is taken in unsigned before it is narrowed to 16 bits, so an overflow wraps. For
    // example, keys 120 and publics 30 give 150, which padding raises to 160.
    unsigned codeOffset = s[SEC_PUBLICS].offset + s[SEC_PUBLICS].size;
    if (pad) codeOffset = (codeOffset + 15u) & ~15u;
    s[SEC_CODE].offset = static_cast<uint16_t>(codeOffset);
    return s;
}

std::vector<uint8_t> macroFileBytes(const CompiledImage& image) {
    ByteWriter file;
    if (image.configForm) {
        // The area is copied so that setting the type leaves `image.config` unchanged. In this
        // form the dollar entry of the section table stays as the image gives it.
        ConfigArea area = image.config;
        area.type = FT_CONFIG;
        putConfigArea(file, area);
    } else {
        MacroHeader header = image.header;
        // The dollar entry is derived here: its size is A + K and its offset is A, where A and K
        // are the raw and packed lengths.
        header.sections[SEC_DOLLAR].size =
            static_cast<uint16_t>(image.rawDollar.size() + image.packedDollar.size());
        header.sections[SEC_DOLLAR].offset = static_cast<uint16_t>(image.rawDollar.size());
        putMacroHeader(file, header);
    }
    file.putBytes(image.rawDollar);
    file.putBytes(image.packedDollar);
    if (image.keyArea.size() != kEmptyKeyAreaSize) file.putBytes(image.keyArea);
    // Only the MacroHeader form carries the public table, because the config head's section list
    // is followed by its own fields.
    if (!image.configForm) file.putBytes(image.publicTable);
    file.putBytes(image.code);
    file.putBytes(image.debugBlock);
    return file.take();
}

void writeMacroFile(FileTable& files, int slot, const CompiledImage& image) {
    writeOutputFile(files, slot, macroFileBytes(image));
}

} // namespace xq32
