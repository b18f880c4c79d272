// How the reference texts describe a built-in command: its result, its
// parameters and the remarks on it. Shared by the programs that write the
// reference (docs/builtins.md) and the editors' word lists.
#pragma once

#include "builtins/catalogue.h"

#include <string>

namespace xq32 {
// Handlers that query or set an editor variable decide the result text on their own, and
// resultType is not read for them. Every other command maps its resultType code, and a code not
// listed here (0 included) reads "none". For example, resultType 0x28 with resultLength 80 gives
// "string (80 characters)".
inline std::string resultText(const BuiltinCommand& c) {
    // The editor-variable commands take their result from the call.
    switch (c.handler & kHandlerMask) {
    case kHandlerQuery:
    case kHandlerSet: return "that of the variable";
    case kHandlerQueryInt:
    case kHandlerSetInt: return "integer";
    case kHandlerQueryStr:
    case kHandlerSetStr: return "string (255 characters)";
    default: break;
    }
    switch (c.resultType) {
    case 0x11: return "boolean";
    case 0x12: return "integer";
    case 0x24: return "character";
    case 0x28: return "string (" + std::to_string(c.resultLength) + " characters)";
    default: return "none";
    }
}

// Some pairs of codes, such as 0x3000 and 0x3400, share one text. A code not listed here gives
// "?", so a new parameter kind shows in the reference as "?" and is not rejected.
inline const char* kindText(int32_t kind) {
    switch (kind) {
    case 0x12: return "integer";
    case 0x24: return "character";
    case 0x28: return "string";
    case 0x428: return "string value";
    case 0x42: return "procedure";
    case 0x100: return "register";
    case 0x800: return "variable";
    case 0xC12: return "integer variable";
    case 0xC28: return "string variable";
    case 0x3000:
    case 0x3400: return "key definition";
    case 0x4000:
    case 0x4400: return "command map";
    case 0x5000: return "menu";
    case 0x5C12: return "menu or integer variable";
    case 0x6000:
    case 0x6400: return "data definition";
    case 0x7000:
    case 0x7400: return "help definition";
    default: return "?";
    }
}

inline std::string parametersText(const BuiltinCommand& c) {
    // The repeatable flag is tested before the handler kind, so a repeatable command always reads
    // "optional repeat count", whatever its params list holds.
    if (c.handler & kHandlerRepeatable) return "optional repeat count";
    switch (c.handler & kHandlerMask) {
    case kHandlerQuery:
    case kHandlerToggle: return "editor variable";
    case kHandlerSet: return "editor variable, value";
    case kHandlerQueryInt:
    case kHandlerQueryStr:
    case kHandlerToggleInt: return "integer (settings slot)";
    case kHandlerSetInt: return "integer (settings slot), integer";
    case kHandlerSetStr: return "integer (settings slot), string";
    case kHandlerFormatted: return "items: strings or numbers, with optional width and fill";
    default: break;
    }
    if (c.params.empty()) return "none";
    std::string text;
    // The omittable count covers the trailing parameters. With 3 parameters and omittable 1,
    // firstOmittable is 2, so only the last one is marked "may be omitted".
    size_t firstOmittable = c.params.size() - c.omittable;
    for (size_t i = 0; i < c.params.size(); ++i) {
        if (i > 0) text += ", ";
        text += kindText(c.params[i].kind);
        // The 0x8000 mode bit is checked first, so a parameter that is both left-empty and
        // omittable shows only "may be left empty".
        if (c.params[i].mode & 0x8000)
            text += " (may be left empty)";
        else if (i >= firstOmittable)
            text += " (may be omitted)";
    }
    return text;
}

// The remarks are joined with "; ", and the text stays empty when none apply. A repeatable,
// system-only command gives "repeatable; system only".
inline std::string remarksText(const BuiltinCommand& c, const BuiltinCommand* next) {
    std::string text;
    auto add = [&text](const std::string& part) {
        if (!text.empty()) text += "; ";
        text += part;
    };
    // A variant row takes its wording from the row after it in the catalogue, so that row must
    // exist and be the "+" form. For the last row, next is null and the remark is skipped.
    if ((c.handler & kHandlerMask) == kHandlerVariant && next != nullptr)
        add(std::string("called with arguments it is ") + next->name);
    if (c.handler & kHandlerRepeatable) add("repeatable");
    if (c.systemOnly) add("system only");
    // A non-null note marks the command as unsupported. An empty note adds the bare words with no
    // reason.
    if (c.note != nullptr) {
        std::string note = c.note;
        add(note.empty() ? "not supported" : "not supported: " + note);
    }
    return text;
}

} // namespace xq32
