// Installing a compiled user interface into the editor: burned into the
// editor's executable (-b), or written as the separate files "ornui.dat"
// and "orncfg.dat" beside it (-s, or when the burn-in fails and the user
// agrees, or when the settings ask for them).
#pragma once

#include <string>

namespace xq32 {

struct CompiledImage;
struct FileTable;

struct InstallOptions {
    std::string editorName;   // the name given with -b, or the path given with -s
    bool writeToDisk = false; // -s
    bool noPrompt = false;    // -!
    bool altMarker = false;   // -~
};

// The whole installation, after a compilation without errors. Returns true
// when the interface was installed; otherwise error 228 has been reported.
bool installInterface(FileTable& files, const CompiledImage& image, InstallOptions options);

} // namespace xq32
