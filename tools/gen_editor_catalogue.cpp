// Writes the words of the language that editors highlight and complete, as
// the compiler knows them, into one JSON file: gen_editor_catalogue <output>.
// editors/generate.py turns that file into the grammar, the syntax file and
// the completion lists of the editor packages.
#include "builtin_text.h"
#include "builtins/catalogue.h"
#include "builtins/descriptions.h"
#include "builtins/editor_variables.h"
#include "builtins/settings_record.h"
#include "diag/diagnostics.h"
#include "source/key_names.h"
#include "source/keywords.h"
#include "source/named_constants.h"
#include "symtab/predefined.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace xq32 {
namespace {

// A JSON string; the catalogues are plain ASCII, any other byte is written as
// the code point of the same number.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Only three type codes have names here. Any other code, 0x24 included, gives "none".
const char* typeName(int32_t type) {
    switch (type) {
    case 0x11: return "boolean";
    case 0x12: return "integer";
    case 0x28: return "string";
    default: return "none";
    }
}

// Writes the rows of one list, one object or value a line, so that a change
// of the catalogue shows as a change of its lines.
class ListWriter {
  public:
    // The constructor opens the array and the destructor closes it, so each list is bounded by the
    // writer's lifetime. A writer must be destroyed before the next one starts. The last flag
    // drops the trailing comma, and only the final list of the object may set it.
    ListWriter(std::ostream& out, const char* key, bool last = false) : out_(out), last_(last) {
        out_ << "  " << quoted(key) << ": [";
    }
    // A list with no rows closes on the same line, as "[]".
    ~ListWriter() { out_ << (first_ ? "]" : "\n  ]") << (last_ ? "\n" : ",\n"); }
    // The caller must write exactly one JSON value to the returned stream after each call.
    // Otherwise the separators written here leave the array malformed.
    std::ostream& row() {
        out_ << (first_ ? "\n    " : ",\n    ");
        first_ = false;
        return out_;
    }

  private:
    std::ostream& out_;
    bool last_;
    bool first_ = true;
};

void writeKeywords(std::ostream& out) {
    ListWriter list(out, "keywords");
    for (const Keyword& k : kKeywords)
        list.row() << quoted(k.text);
}

void writeBuiltins(std::ostream& out) {
    ListWriter list(out, "builtins");
    const auto catalogue = builtinCatalogue();
    const auto descriptions = builtinDescriptions();
    // This pairs the descriptions with the catalogue in order, as the docs generator does. Here a
    // leftover description is not reported, and unmatched commands get an empty description.
    size_t d = 0;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        const BuiltinCommand& c = catalogue[i];
        const BuiltinCommand* next = i + 1 < catalogue.size() ? &catalogue[i + 1] : nullptr;
        std::string_view what;
        if (d < descriptions.size() && std::string_view(descriptions[d].name) == c.name)
            what = descriptions[d++].text;
        // The form with arguments ("Name+") is written as its base name; it
        // is listed for its parameters only.
        std::string_view name = c.name;
        // A row named "Foo+" is written as "Foo" with withArguments true, so two rows can share a
        // name and differ only in that flag.
        const bool variant = name.ends_with('+');
        if (variant) name.remove_suffix(1);
        list.row() << "{\"name\": " << quoted(name)
                   << ", \"withArguments\": " << (variant ? "true" : "false")
                   << ", \"result\": " << quoted(resultText(c))
                   << ", \"parameters\": " << quoted(parametersText(c))
                   << ", \"remarks\": " << quoted(remarksText(c, next))
                   << ", \"systemOnly\": " << (c.systemOnly ? "true" : "false")
                   << ", \"description\": " << quoted(what) << "}";
    }
}

// The default and range of a setting kept in the settings record, as text.
std::string settingText(const EditorVariable& v) {
    std::ostringstream text;
    // The integer slot is tried first and the string slot second. A variable with neither gets an
    // empty text. A range is printed only for non-boolean fields that have one; for example,
    // minimum 1, maximum 16 and default 4 give "1..16, default 4".
    if (const int slot = integerSlot(v); slot >= 0) {
        const IntegerSlot& field = kIntegerSlots[slot];
        if (field.hasRange && !field.isBool) text << field.minimum << ".." << field.maximum << ", ";
        text << "default " << field.defaultValue;
    } else if (const int slot = stringSlot(v); slot >= 0) {
        const StringSlot& field = kStringSlots[slot];
        text << "at most " << field.maximum << " characters, default " << quoted(field.defaultText);
    }
    return text.str();
}

void writeEditorVariables(std::ostream& out) {
    ListWriter list(out, "editorVariables");
    for (const EditorVariable& v : editorVariables()) {
        // Either live flag makes the variable live. Live variables are also written with config
        // false, as are those flagged as not in the config.
        const bool live = (v.flags & (kLive | kLiveSettable)) != 0;
        list.row() << "{\"name\": " << quoted(v.name) << ", \"type\": " << quoted(typeName(v.type))
                   << ", \"live\": " << (live ? "true" : "false")
                   << ", \"set\": " << ((v.flags & kCannotSet) ? "false" : "true")
                   << ", \"query\": " << ((v.flags & kCannotQuery) ? "false" : "true")
                   << ", \"config\": "
                   << ((v.flags & (kNotInConfig | kLive | kLiveSettable)) ? "false" : "true")
                   << ", \"systemOnly\": " << (v.systemOnly ? "true" : "false")
                   << ", \"inUse\": " << (v.note == nullptr ? "true" : "false")
                   << ", \"setting\": " << quoted(settingText(v)) << "}";
    }
}

void writePredefined(std::ostream& out) {
    {
        ListWriter list(out, "predefinedConstants");
        for (const PredefinedConstant& p : kPredefinedConstants)
            list.row() << "{\"name\": " << quoted(p.name)
                       << ", \"type\": " << quoted(typeName(p.type)) << ", \"value\": " << p.value
                       << "}";
    }
    ListWriter list(out, "specialRoutines");
    for (const SpecialRoutine& r : kSpecialRoutines)
        list.row() << "{\"name\": " << quoted(r.name)
                   << ", \"kind\": " << quoted(r.symbolClass == 7 ? "menu" : "proc") << "}";
}

void writeNamedConstants(std::ostream& out) {
    ListWriter list(out, "namedConstants");
    for (const NamedConstant& n : namedConstants())
        list.row() << "{\"name\": " << quoted(n.name) << ", \"value\": " << n.value << "}";
}

void writeKeys(std::ostream& out) {
    {
        ListWriter list(out, "keyModifiers");
        for (const ModifierWord& m : kModifierWords)
            list.row() << quoted(m.word);
    }
    ListWriter list(out, "namedKeys");
    auto row = [&list](const NamedKey& k) {
        // Entries whose name starts with a zero byte are skipped and produce no row.
        if (*k.name == 0) return;
        list.row() << "{\"name\": " << quoted(k.name)
                   << ", \"grey\": " << (k.variant == 'G' ? "true" : "false")
                   << ", \"keyPad\": " << (k.variant == 'K' ? "true" : "false") << "}";
    };
    for (const NamedKey& k : kNamedKeysRun1)
        row(k);
    for (const NamedKey& k : kNamedKeysRun2)
        row(k);
}

void writeWarnings(std::ostream& out) {
    // This is the only list created with last true, so the object ends without a trailing comma.
    ListWriter list(out, "warnings", true);
    for (const WarningRow& w : kWarningTable)
        list.row() << "{\"name\": " << quoted(w.name) << ", \"number\": " << w.number << "}";
}

} // namespace
} // namespace xq32

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_editor_catalogue <output file>\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    if (!out) {
        std::fprintf(stderr, "cannot create '%s'\n", argv[1]);
        return 1;
    }
    // The order of these calls fixes the order of the keys in the file. writeWarnings must stay
    // last, because it is the one that omits the trailing comma.
    out << "{\n";
    xq32::writeKeywords(out);
    xq32::writeBuiltins(out);
    xq32::writeEditorVariables(out);
    xq32::writePredefined(out);
    xq32::writeNamedConstants(out);
    xq32::writeKeys(out);
    xq32::writeWarnings(out);
    out << "}\n";
    // Write errors are not checked per list. A failure anywhere shows only in this final stream
    // state.
    return out ? 0 : 1;
}
