#include "install/interface_block.h"

#include <algorithm>

#include "output/byte_writer.h"
#include "output/image.h"
#include "output/macro_file.h"

namespace xq32 {

namespace {

uint32_t dwordAt(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16) |
           static_cast<uint32_t>(b[at + 3]) << 24;
}

} // namespace

size_t interfaceLength(const CompiledImage& image) {
    const SectionEntry& code = image.config.sections[SEC_CODE];
    const bool empty = image.config.sections[SEC_KEYS].size == 0 &&
                       image.publicTable.size() == kPublicHeadSize && code.size == 0;
    return empty ? 0 : static_cast<size_t>(code.offset) + code.size;
}

// The head as an interface block carries it: type 5, none of the fields
// that only the editor's own copy fills, and the source's path.
std::vector<uint8_t> interfaceBlock(const CompiledImage& image) {
    ConfigArea head = image.config;
    head.type = FT_EXECUTABLE;
    head.executableLength = 0;
    head.settingsDate = head.settingsTime = 0;
    head.interfaceDate = head.interfaceTime = 0;
    head.interfaceLength = 0;
    ByteWriter out;
    putConfigHead(out, head);
    if (image.config.sections[SEC_KEYS].size != 0) out.putBytes(image.keyArea);
    out.putBytes(image.publicTable);
    out.putBytes(image.code);
    return out.take();
}

std::vector<uint8_t> settingsFile(const CompiledImage& image) {
    ConfigArea area = image.config;
    area.type = FT_CONFIG;
    ByteWriter out;
    putConfigArea(out, area);
    return out.take();
}

AreaSearch findConfigArea(std::span<const uint8_t> executable, size_t& offset) {
    auto found = std::search(executable.begin(), executable.end(), kMacroSignature.begin(),
                             kMacroSignature.end());
    if (found == executable.end()) return AreaSearch::NotFound;
    offset = static_cast<size_t>(found - executable.begin());
    // An area cut off by the end of the file, or one whose length without
    // interface would cut it off or lies beyond the file, is not one the
    // installation could update without losing part of the executable.
    if (executable.size() - offset < kConfigAreaSize) return AreaSearch::NotFound;
    const uint32_t bare = dwordAt(executable, offset + kExecutableLengthOffset);
    if (bare != 0 && (bare > executable.size() || bare < offset + kConfigAreaSize))
        return AreaSearch::NotFound;
    const uint16_t version =
        static_cast<uint16_t>(executable[offset + 7] | executable[offset + 8] << 8);
    return version == kFormatVersion ? AreaSearch::Found : AreaSearch::WrongVersion;
}

std::vector<uint8_t> updatedExecutable(std::span<const uint8_t> executable, size_t area,
                                       const CompiledImage& image, const ExecutableUpdate& update) {
    ByteWriter out;
    out.putBytes(executable);
    size_t bare = dwordAt(executable, area + kExecutableLengthOffset);
    if (bare == 0) {
        bare = executable.size();
        out.patch32(area + kExecutableLengthOffset, static_cast<uint32_t>(bare));
    }
    if (update.settings) {
        out.patch16(area + kSettingsDateOffset, update.now.date);
        out.patch16(area + kSettingsDateOffset + 2, update.now.time);
        out.patch8(area + kConfigTypeOffset, update.altMarker ? FT_EXECUTABLE_ALT : FT_EXECUTABLE);
        const auto& settings = image.config.settings.bytes();
        for (size_t i = 0; i < settings.size(); ++i)
            out.patch8(area + kConfigHeadSize + i, settings[i]);
    }
    const size_t length = interfaceLength(image);
    if (length == 0) return out.take();
    out.patch16(area + kInterfaceDateOffset, update.now.date);
    out.patch16(area + kInterfaceDateOffset + 2, update.now.time);
    out.patch32(area + kInterfaceLengthOffset, static_cast<uint32_t>(kConfigHeadSize + length));
    // Only the executable's own contents stay: an interface appended by an
    // earlier installation gives way to the new one.
    const std::vector<uint8_t> updated = out.take();
    ByteWriter result;
    result.putBytes(std::span(updated).first(bare));
    result.putBytes(interfaceBlock(image));
    return result.take();
}

} // namespace xq32
