// The bytes that installing an interface writes, made from the compiled
// image: the interface block (the 329-byte head of the configuration area,
// then the key area, the public table and the code), the separate settings
// file (the whole configuration area), and the editor executable with its
// configuration area updated and the interface appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/platform.h"

namespace xq32 {

struct CompiledImage;

// L: the length of the interface behind its head (the end of the code
// section); 0 when there is no key area, no public entry and no code.
size_t interfaceLength(const CompiledImage& image);

// An interface block of 329 + L bytes (the separate interface file, and
// what is appended to the editor).
std::vector<uint8_t> interfaceBlock(const CompiledImage& image);
// The separate settings file: the configuration area, type 1.
std::vector<uint8_t> settingsFile(const CompiledImage& image);

// The configuration area an editor executable carries: the first signature
// in the file, complete, with a length without interface that lies behind
// it and inside the file.
enum class AreaSearch { Found, NotFound, WrongVersion };
AreaSearch findConfigArea(std::span<const uint8_t> executable, size_t& offset);

// How the installation changes the executable.
struct ExecutableUpdate {
    bool settings = false;     // a `config` block was compiled: its settings go in
    bool altMarker = false;    // -~: the area's type becomes 254 instead of 5
    platform::DosDateTime now; // the time of the installation (UTC)
};

// The executable's new contents: the area at `area` updated (the length
// without interface set at the first installation; with settings, their
// date and time, the type and the settings record), and, when L is not 0,
// the interface block in place of any interface appended before. With L = 0
// the rest of the file stays as it was.
std::vector<uint8_t> updatedExecutable(std::span<const uint8_t> executable, size_t area,
                                       const CompiledImage& image, const ExecutableUpdate& update);

} // namespace xq32
