// Writes the reference of the built-in commands (docs/builtins.md) from the
// catalogue: gen_builtin_docs <output file>.
#include "builtin_text.h"
#include "builtins/descriptions.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

// The program exits with 2 on a missing argument. It exits with 1 when the file cannot be created,
// when a description is left unpaired, or when the stream failed during writing.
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
    // d advances only when the description at d names the current command. A command without a
    // description gets an empty last cell, and d stays put for the next row.
    size_t d = 0;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const xq32::BuiltinCommand& c = catalogue[i];
        const xq32::BuiltinCommand* next = i + 1 < catalogue.size() ? &catalogue[i + 1] : nullptr;
        const char* what = "";
        // This is an exact, case-sensitive comparison, so a description must spell the name as the
        // catalogue does, including a trailing "+".
        if (d < descriptions.size() && std::string_view(descriptions[d].name) == c.name)
            what = descriptions[d++].text;
        out << "| `" << c.name << "` | " << xq32::resultText(c) << " | " << xq32::parametersText(c)
            << " | " << xq32::remarksText(c, next) << " | " << what << " |\n";
    }
    // If any descriptions are left, descriptions[d] is the first one never matched. It may be out
    // of order or name no command. The file has already been written at this point, and only the
    // exit status reports the problem.
    if (d != descriptions.size()) {
        std::fprintf(stderr, "description of '%s' out of catalogue order\n", descriptions[d].name);
        return 1;
    }
    // The stream state is checked only here, so a failed write shows up only as exit status 1.
    return out ? 0 : 1;
}
