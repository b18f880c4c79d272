#include "output/macro_file.h"

#include <algorithm>

#include "diag/format.h"
#include "driver/compiler.h"
#include "driver/names.h"
#include "output/packed_text.h"
#include "symtab/predefined.h"

namespace xq32 {

namespace {

// A packed line records only the low byte of its length, so a later "$" line
// is cut to 255 bytes before packing; longer lines could not be unpacked.
constexpr size_t kPackedLineLimit = 255;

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
        if (signedOffsets)
            out.put32(static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(s.offset))));
        else
            out.put32(s.offset);
    }
}

// The public table's global symbols in ascending name order: an in-order
// walk of the tree, without recursion (a tree built from sorted names is a
// list as deep as it is long).
template <class Visit> void walkInOrder(Symbol* root, Visit visit) {
    std::vector<Symbol*> stack;
    Symbol* node = root;
    while (node || !stack.empty()) {
        while (node) {
            stack.push_back(node);
            node = node->left;
        }
        node = stack.back();
        stack.pop_back();
        visit(*node);
        node = node->right;
    }
}

// The DollarText lengths: A (raw first line) and K (packed later lines).
size_t rawDollarLength(const Compiler& c) {
    return std::min(c.dollar.first.size(), kDollarFirstLimit);
}

} // namespace

OutputState::OutputState() {
    publicTable.put16(kPublicHeadSize);
    publicTable.put16(0);
}

void putMacroHeader(ByteWriter& out, const MacroHeader& header) {
    putSignature(out, FT_MACRO);
    putEntries(out, header.entries);
    putSections(out, header.sections, true);
}

void putConfigArea(ByteWriter& out, const ConfigArea& area) {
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
    if (path.size() > kConfigPathSize - 1) path = path.substr(0, kConfigPathSize - 1);
    out.putBytes(path);
    out.putZeros(kConfigPathSize - path.size());
    out.putBytes(area.settings.bytes());
}

// ---- Public table ------------------------------------------------------------

size_t addPublic(Compiler& c, int kind, int offset, std::string_view name) {
    ByteWriter& table = c.output.publicTable;
    size_t position = table.size();
    if (c.opt.cOutput) return position;
    if (name.size() > 255) name = name.substr(0, 255);
    if (position + name.size() + 14 >= kPublicTableLimit) fatalHere(c, "Too many publics", 315);
    table.put16(static_cast<uint32_t>(name.size() + 12));
    table.put16(static_cast<uint32_t>(offset));
    table.put8(static_cast<uint32_t>(kind));
    table.putZeros(8);
    table.put8(static_cast<uint32_t>(name.size()));
    table.putBytes(name);
    ++c.output.publicCount;
    return position;
}

void closePublicTable(Compiler& c) {
    ByteWriter& table = c.output.publicTable;
    table.patch16(0, static_cast<uint32_t>(table.size()));
    table.patch16(2, static_cast<uint32_t>(c.output.publicCount));
}

void buildPublicTable(Compiler& c) {
    OutputState& out = c.output;
    out.publicTable.clear();
    out.publicTable.putZeros(kPublicHeadSize);
    out.publicCount = 0;

    const Symbol* main = c.syms.specialRoutines[0];
    if (out.anyCode) {
        int offset = main && main->value >= 0 ? main->value : 0xFFFF;
        addPublic(c, PK_MAIN, offset, "++main++");
    }
    walkInOrder(c.syms.global.root, [&](const Symbol& s) {
        if ((s.flags & SF_PUBLIC) == 0 || &s == main) return;
        int kind = (s.flags & SF_PROTECTED) != 0 ? PK_PROTECTED : PK_PUBLIC;
        addPublic(c, kind, s.value, s.name);
    });
    closePublicTable(c);
}

// ---- Headers -------------------------------------------------------------------

void fillEntryTables(Compiler& c) {
    uint8_t list = c.opt.burnIn ? kListUserInterface : kListOther;
    std::array<int32_t, 4> values = entryPoints(c, list);
    for (size_t i = 0; i < values.size(); ++i) {
        // A negative value is "not defined" (-1) or a forward reference that
        // never found its target.
        uint32_t entry = values[i] < 0 ? kNoEntry : static_cast<uint32_t>(values[i]);
        c.output.header.entries[i] = entry;
        c.output.config.entries[i] = entry;
    }
}

void computeSectionTable(Compiler& c, bool pad) {
    OutputState& out = c.output;
    std::array<SectionEntry, 4> s{};
    size_t keys = out.keyArea.size();
    s[SEC_KEYS].size = static_cast<uint16_t>(keys == kEmptyKeyAreaSize ? 0 : keys);
    s[SEC_KEYS].offset = 0;
    s[SEC_PUBLICS].size = static_cast<uint16_t>(out.publicTable.size());
    s[SEC_PUBLICS].offset = static_cast<uint16_t>(s[SEC_KEYS].offset + s[SEC_KEYS].size);
    s[SEC_CODE].size = static_cast<uint16_t>(c.code.length);
    unsigned codeOffset = s[SEC_PUBLICS].offset + s[SEC_PUBLICS].size;
    if (pad && c.opt.burnIn) codeOffset = (codeOffset + 15u) & ~15u;
    s[SEC_CODE].offset = static_cast<uint16_t>(codeOffset);
    out.header.sections = s;
    out.config.sections = s;
}

// ---- The file --------------------------------------------------------------------

std::vector<uint8_t> packedDollarText(const Compiler& c) {
    LineList lines;
    for (const std::string& line : c.dollar.later)
        lines.addLine(std::string_view(line).substr(0, kPackedLineLimit));
    return packLines(lines).bytes;
}

std::vector<uint8_t> macroFileImage(const Compiler& c) {
    const OutputState& out = c.output;
    std::string_view raw = std::string_view(c.dollar.first).substr(0, rawDollarLength(c));
    std::vector<uint8_t> packed = packedDollarText(c);

    ByteWriter file;
    if (out.configCompiled) {
        ConfigArea area = out.config;
        area.type = FT_CONFIG;
        putConfigArea(file, area);
    } else {
        MacroHeader header = out.header;
        header.sections[SEC_DOLLAR].size = static_cast<uint16_t>(raw.size() + packed.size());
        header.sections[SEC_DOLLAR].offset = static_cast<uint16_t>(raw.size());
        putMacroHeader(file, header);
    }
    file.putBytes(raw);
    file.putBytes(packed);
    if (out.keyArea.size() != kEmptyKeyAreaSize) file.putBytes(out.keyArea);
    if (!out.configCompiled) file.putBytes(out.publicTable.bytes());
    file.putBytes(std::span<const uint8_t>(c.code.bytes.data(),
                                           static_cast<size_t>(std::max(c.code.length, 0))));
    if (c.opt.debugInfo) appendDebugInfo(c, file);
    return file.take();
}

namespace {

// Creates c.macroName marked delete-on-close, so that a run that ends before
// the last byte is written leaves no partial file, and announces it.
int createOutput(Compiler& c) {
    int slot = createFile(c, c.macroName);
    if (slot < 0) return slot;
    c.files.slots[static_cast<size_t>(slot)].deleteOnClose = true;
    c.macroFileOpened = true;
    c.console.writeLineContinuing(format("Writing output to file '%s'", {c.macroName}));
    return slot;
}

// The file is complete: it stays.
void finishOutput(Compiler& c, int slot) {
    c.files.slots[static_cast<size_t>(slot)].deleteOnClose = false;
    closeFile(c, slot);
}

} // namespace

void writeMacroFile(Compiler& c) {
    if (c.files.sourceDepth != 0) internalError(c, "Too many files");
    int slot = createOutput(c);
    if (slot < 0) return;
    fillEntryTables(c);
    computeSectionTable(c, false);
    std::vector<uint8_t> image = macroFileImage(c);
    if (!writeFile(c, slot, image.data(), static_cast<long>(image.size()))) return;
    finishOutput(c, slot);
}

void writeDebugInfoFile(Compiler& c) {
    deriveName(c.macroName, c.sourceName, ".mac", true);
    requireNameFits(c, c.macroName);
    checkOutputNames(c);
    int slot = createOutput(c);
    if (slot < 0) return;
    writeDebugInfo(c, slot);
    finishOutput(c, slot);
}

} // namespace xq32
