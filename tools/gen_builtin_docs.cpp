// Writes the reference of the built-in commands (docs/builtins.md) from the
// catalogue: gen_builtin_docs <output file>.
#include "builtins/catalogue.h"
#include "builtins/descriptions.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace xq32 {
namespace {

std::string resultText(const BuiltinCommand& c) {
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

const char* kindText(int32_t kind) {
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

std::string parametersText(const BuiltinCommand& c) {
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
    size_t firstOmittable = c.params.size() - c.omittable;
    for (size_t i = 0; i < c.params.size(); ++i) {
        if (i > 0) text += ", ";
        text += kindText(c.params[i].kind);
        if (c.params[i].mode & 0x8000)
            text += " (may be left empty)";
        else if (i >= firstOmittable)
            text += " (may be omitted)";
    }
    return text;
}

std::string remarksText(const BuiltinCommand& c, const BuiltinCommand* next) {
    std::string text;
    auto add = [&text](const std::string& part) {
        if (!text.empty()) text += "; ";
        text += part;
    };
    if ((c.handler & kHandlerMask) == kHandlerVariant && next != nullptr)
        add(std::string("called with arguments it is ") + next->name);
    if (c.handler & kHandlerRepeatable) add("repeatable");
    if (c.systemOnly) add("system only");
    if (c.note != nullptr) {
        std::string note = c.note;
        add(note.empty() ? "not supported" : "not supported: " + note);
    }
    return text;
}

} // namespace
} // namespace xq32

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_builtin_docs <output file>\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    if (!out) {
        std::fprintf(stderr, "cannot create '%s'\n", argv[1]);
        return 1;
    }
    auto catalogue = xq32::builtinCatalogue();
    out << "# Built-in commands\n\n"
        << "The " << catalogue.size()
        << " commands of the editor that macros call by name, in the order of the\n"
        << "catalogue (names compare without regard to case). A call is always written\n"
        << "with parentheses. A row whose name ends in \"+\" is the form that a call with\n"
        << "arguments uses; the row before it serves the call without arguments.\n"
        << "Parameters marked \"may be omitted\" can be left off the end of a call;\n"
        << "those marked \"may be left empty\" can be skipped by writing nothing between\n"
        << "the commas. System-only commands exist only when compiling in system mode.\n"
        << "The video window is the area of the screen that Window or PopWinOpen set\n"
        << "up, where PutStr, Write and the other output commands write.\n\n"
        << "| Command | Result | Parameters | Remarks | What it does |\n"
        << "|---|---|---|---|---|\n";
    // The descriptions follow the catalogue's order, so one pass pairs them.
    auto descriptions = xq32::builtinDescriptions();
    size_t d = 0;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const xq32::BuiltinCommand& c = catalogue[i];
        const xq32::BuiltinCommand* next = i + 1 < catalogue.size() ? &catalogue[i + 1] : nullptr;
        const char* what = "";
        if (d < descriptions.size() && std::string_view(descriptions[d].name) == c.name)
            what = descriptions[d++].text;
        out << "| `" << c.name << "` | " << xq32::resultText(c) << " | " << xq32::parametersText(c)
            << " | " << xq32::remarksText(c, next) << " | " << what << " |\n";
    }
    if (d != descriptions.size()) {
        std::fprintf(stderr, "description of '%s' out of catalogue order\n", descriptions[d].name);
        return 1;
    }
    return out ? 0 : 1;
}
