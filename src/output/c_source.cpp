/*
 * Turns the compiled image's code and key area into the text of a C source file and its header,
 * both built from one list of arrays per area. allArrays cuts each area at the public-routine or
 * key-table offsets and names the pieces from one shared set of taken names, so the struct members
 * in the header match the initialisers in the source one for one. putArray writes each piece's
 * bytes, and writeCSource creates both files and writes the two texts.
 */
#include "output/c_source.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <span>
#include <string_view>

#include "diag/format.h"
#include "output/image.h"
#include "output/macro_file.h"
#include "source/files.h"

namespace xq32 {

namespace {

constexpr size_t kBytesPerLine = 12;
constexpr const char* kCodeBase = "BuiltInMacroBase";
constexpr const char* kKeyBase = "KeyDefBase";

// Words a member may not be named (C up to C23, and GNU C's `asm`).
constexpr std::string_view kCKeywords[] = {
    "_Alignas",       "_Alignof",      "_Atomic",      "_BitInt",  "_Bool",      "_Complex",
    "_Decimal128",    "_Decimal32",    "_Decimal64",   "_Generic", "_Imaginary", "_Noreturn",
    "_Static_assert", "_Thread_local", "alignas",      "alignof",  "asm",        "auto",
    "bool",           "break",         "case",         "char",     "const",      "constexpr",
    "continue",       "default",       "do",           "double",   "else",       "enum",
    "extern",         "false",         "float",        "for",      "goto",       "if",
    "inline",         "int",           "long",         "nullptr",  "register",   "restrict",
    "return",         "short",         "signed",       "sizeof",   "static",     "static_assert",
    "struct",         "switch",        "thread_local", "true",     "typedef",    "typeof",
    "typeof_unqual",  "union",         "unsigned",     "void",     "volatile",   "while",
};

bool isCKeyword(std::string_view name) {
    return std::find(std::begin(kCKeywords), std::end(kCKeywords), name) != std::end(kCKeywords);
}

// The member name for `name`: itself, or with "_" appended until it is
// neither a keyword nor reserved for the implementation nor taken.
std::string memberName(std::string name, std::set<std::string>& taken) {
    // A keyword gets one "_" first, then more while the name is taken: "int" becomes "int_", or
    // "int__" if "int_" is already a member.
    const bool reserved = isCKeyword(name) || name.starts_with("__");
    if (reserved) name += '_';
    while (taken.count(name) != 0)
        name += '_';
    taken.insert(name);
    return name;
}

// Splits [0, length) at the parts' offsets (ordered by offset, cut to the
// area): the base array first.
std::vector<CArray> split(const char* base, std::vector<NamedOffset> parts, size_t length,
                          std::set<std::string>& taken) {
    // A stable sort keeps parts with equal offsets in their given order; such parts yield empty
    // arrays, since the first one's end is set to where the next begins.
    std::stable_sort(parts.begin(), parts.end(), [](const NamedOffset& a, const NamedOffset& b) {
        return a.offset < b.offset;
    });
    std::vector<CArray> arrays;
    arrays.push_back(CArray{base, 0, 0});
    for (const NamedOffset& part : parts) {
        // Offsets are clamped to [0, length], so a negative or oversized offset gives an empty
        // array instead of a range outside the area. With parts at 5 and 20 and length 30 the
        // arrays are [0,5), [5,20) and [20,30).
        const size_t at = std::min(static_cast<size_t>(std::max(part.offset, 0)), length);
        arrays.back().end = at;
        arrays.push_back(CArray{memberName(part.name, taken), at, 0});
    }
    arrays.back().end = length;
    return arrays;
}

// Both areas' arrays, named without clashes across the two.
void allArrays(const CompiledImage& image, std::vector<CArray>& code, std::vector<CArray>& keys) {
    // Both base names are reserved up front, and the one set spans both areas, so a procedure
    // named KeyDefBase becomes KeyDefBase_ and no code name can clash with a key-table name.
    std::set<std::string> taken{kCodeBase, kKeyBase};
    code = split(kCodeBase, image.publicRoutines, image.code.size(), taken);
    // Taking the smaller of the section size and the buffer's size keeps every subspan taken later
    // inside the key area's bytes.
    const size_t keyLength =
        std::min<size_t>(image.header.sections[SEC_KEYS].size, image.keyArea.size());
    keys = split(kKeyBase, image.keyDefTables, keyLength, taken);
}

// One array's bytes and braces. In the code part the line that holds the
// last byte of the whole code ends without a trailing comma.
void putArray(std::string& out, std::span<const uint8_t> bytes, bool holdsLastCodeByte) {
    out += "{\r\n";
    for (size_t i = 0; i < bytes.size(); ++i) {
        const size_t column = i % kBytesPerLine;
        char text[8];
        std::snprintf(text, sizeof text, "0x%02x", bytes[i]);
        out += column == 0 ? "  " : ", ";
        out += text;
        const bool last = i + 1 == bytes.size();
        // A comma is left off only where this row is full and ends the whole code; a last byte in
        // a partial row is never followed by a comma.
        if (column == kBytesPerLine - 1)
            out += last && holdsLastCodeByte ? "\r\n" : ", \r\n";
        else if (last)
            out += "\r\n";
    }
    out += "},\r\n";
}

} // namespace

// Both areas are always split together, because a name taken in one area changes the names given
// in the other.
std::vector<CArray> codeArrays(const CompiledImage& image) {
    std::vector<CArray> code, keys;
    allArrays(image, code, keys);
    return code;
}

std::vector<CArray> keyAreaArrays(const CompiledImage& image) {
    std::vector<CArray> code, keys;
    allArrays(image, code, keys);
    return keys;
}

std::string cSourceText(const CompiledImage& image) {
    std::vector<CArray> code, keys;
    allArrays(image, code, keys);
    std::string out =
        "#include \"../local.h\"\r\n#include \"bind.h\"\r\n\r\nBindStuff bind_stuff = {\r\n";
    const std::span<const uint8_t> codeBytes(image.code);
    // Only a non-empty array that reaches the end of the code holds its last byte; an empty array
    // ending there does not, so the comma is dropped where the final byte is printed.
    for (const CArray& a : code)
        putArray(out, codeBytes.subspan(a.begin, a.end - a.begin),
                 a.end == codeBytes.size() && a.end > a.begin);
    const std::span<const uint8_t> keyBytes(image.keyArea);
    for (const CArray& a : keys)
        putArray(out, keyBytes.subspan(a.begin, a.end - a.begin), false);
    out += "};\r\n";
    return out;
}

std::string cHeaderText(const CompiledImage& image) {
    std::vector<CArray> code, keys;
    allArrays(image, code, keys);
    std::string out = "typedef struct {\r\n";
    for (const std::vector<CArray>* area : {&code, &keys})
        for (const CArray& a : *area)
            out += "    unsigned char " + a.name + "[" + std::to_string(a.end - a.begin) + "];\r\n";
    out += "} BindStuff;\r\n\r\nextern BindStuff bind_stuff;\r\n";
    return out;
}

void writeCSource(FileTable& files, const CompiledImage& image, bool& created) {
    files.diag.console.writeLineContinuing(
        format("Writing output to file '%s'", {image.macroName}));
    const int source = createOutputFile(files, image.macroName, created, false);
    if (source < 0) return;
    const int header = createOutputFile(files, image.headerName, created, false);
    if (header < 0) return;
    const std::string sourceText = cSourceText(image);
    const std::string headerText = cHeaderText(image);
    if (!writeFile(files, source, sourceText.data(), static_cast<long>(sourceText.size())) ||
        !writeFile(files, header, headerText.data(), static_cast<long>(headerText.size())))
        return;
    // The delete-on-close flags are cleared only once both texts are written, so any earlier
    // return leaves them set; the header is closed before the source.
    files.slots[static_cast<size_t>(source)].deleteOnClose = false;
    files.slots[static_cast<size_t>(header)].deleteOnClose = false;
    closeFile(files, header);
    closeFile(files, source);
}

} // namespace xq32
