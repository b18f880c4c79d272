// File names: the one derivation that serves source, macro, map, header and
// editor names.
#pragma once

#include <string>
#include <string_view>

#include "diag/diagnostics.h"

namespace xq32 {

inline constexpr size_t kMaxName = 254; // characters in a name slot

// Completes `target` from `base`: a full path, a directory target gets the
// base's file name, a missing extension (or a forced one) becomes
// `defaultExtension`, and an existing file's name takes its stored case.
// The result is never cut: it may be longer than a slot holds, which
// requireNameFits() refuses.
void deriveName(std::string& target, std::string_view base, std::string_view defaultExtension,
                bool force);

// ---- Checks that keep the user's files safe ---------------------------------

bool nameFits(std::string_view name);
// Refuses a name longer than its slot (fatal): cut short it would be the name
// of another file.
void requireNameFits(Diagnostics& d, std::string_view name);
// "Output '%s' would replace an input file" (error 344).
std::string replacesInputMessage(std::string_view output);

// The extension of the last path component including its ".", or "".
std::string_view extensionOf(std::string_view path);
// True when the path's extension equals `ext` without regard to case.
bool hasExtension(std::string_view path, std::string_view ext);
// The last path component ("/" and "\" separate).
std::string_view fileNamePart(std::string_view path);

// The interface source's path as an installed interface records it: the
// full name, with a leading home directory written "~". With `uiSibling` a
// source in a directory whose name begins with a digit is recorded in the
// sibling directory "ui" (compilations run with both -q and -!).
std::string interfaceSourcePath(std::string_view fullName, std::string_view home, bool uiSibling);

} // namespace xq32
