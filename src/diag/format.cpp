/*
 * Expands a printf-like template into a string, taking one FmtArg per conversion in order. hex32
 * and dec32 render the numbers through snprintf.
 */
#include "diag/format.h"

#include <cstdio>

namespace xq32 {

namespace {

std::string hex32(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", v);
    return buf;
}

std::string dec32(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    return buf;
}

} // namespace

std::string format(std::string_view text, std::initializer_list<FmtArg> args) {
    std::string out;
    out.reserve(text.size() + 32);
    const FmtArg* arg = args.begin();
    // Hands out the arguments in order. Once they run out, each conversion gets a zero number and
    // an empty text instead of reading past the list.
    auto take = [&]() -> FmtArg {
        if (arg == args.end()) return FmtArg(int32_t{0});
        return *arg++;
    };
    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i++];
        if (ch != '%') {
            out += ch;
            continue;
        }
        size_t width = 0;
        char pad = ' ';
        // Only a leading zero selects zero padding: "%5d" pads with blanks, "%05d" with zeros.
        if (i < text.size() && text[i] == '0') pad = '0';
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            width = width * 10 + static_cast<size_t>(text[i] - '0');
            // The width is clamped at 1024 while digits accumulate, so a long digit run cannot
            // overflow it.
            if (width > 1024) width = 1024;
            ++i;
        }
        // A "%" or "%width" at the very end of the text produces nothing.
        if (i >= text.size()) break;
        char conv = text[i++];
        std::string item;
        switch (conv) {
        case 's': item = std::string(take().text); break;
        case 'f':
            if (i < text.size() && text[i] == 's') {
                ++i;
                item = std::string(take().text);
            } else {
                // Not a conversion: the "%" stands for itself and the text
                // goes on from the "f".
                item = "%";
                --i;
            }
            break;
        case 'c': item = std::string(1, static_cast<char>(take().number & 0xFF)); break;
        case 'd':
        // Only the low 16 bits count, read as signed: 65535 prints as -1 and 70000 as 4464.
        case 'i': item = dec32(static_cast<int16_t>(take().number & 0xFFFF)); break;
        case 'x':
            // A value with bit 15 set is widened with ones, so 0x8000 prints as ffff8000.
            item = hex32(static_cast<uint32_t>(
                static_cast<int32_t>(static_cast<int16_t>(take().number & 0xFFFF))));
            break;
        case 'l':
            if (i < text.size() && (text[i] == 'd' || text[i] == 'i')) {
                ++i;
                item = dec32(take().number);
            } else if (i < text.size() && text[i] == 'x') {
                ++i;
                item = hex32(static_cast<uint32_t>(take().number));
            } else if (i < text.size()) {
                item = std::string(1, text[i++]);
            }
            break;
        // An unknown conversion letter prints itself, so "%%" gives "%".
        default: item = std::string(1, conv); break;
        }
        // With width 3, the item 42 becomes " 42" and 1234 becomes "***".
        if (width > 0) {
            if (item.size() < width)
                item.insert(0, width - item.size(), pad);
            else if (item.size() > width)
                item.assign(width, '*');
        }
        out += item;
    }
    return out;
}

} // namespace xq32
