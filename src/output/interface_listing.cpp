// Key area tables and menu records in readable form (see the header).
// Nothing here reads outside the bytes it is given.
#include "output/interface_listing.h"

#include <array>
#include <cstdio>

#include "builtins/catalogue.h"
#include "menus/menus.h"
#include "output/key_area.h"
#include "source/key_names.h"

namespace xq32 {

namespace {

// A name length of zero or above this bound means the bytes are not taken as a menu record.
constexpr size_t kMaxMenuName = 64;

// Formats one 32-bit value through a 32-byte buffer; every form used here prints far fewer
// characters.
std::string printed(const char* form, uint32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, form, value);
    return text;
}

// Zero-padded to at least five decimal digits, so 42 prints as "00042"; larger values print in
// full.
std::string position5(size_t value) {
    return printed("%05u", static_cast<uint32_t>(value));
}

// Little-endian: the bytes 34 12 give 0x1234. The caller checks that both bytes lie inside `b`.
uint16_t word(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Two words, low word first: the bytes 78 56 34 12 give 0x12345678.
uint32_t dword(std::span<const uint8_t> b, size_t at) {
    return word(b, at) | static_cast<uint32_t>(word(b, at + 2)) << 16;
}

// A view into the given bytes, not a copy, so it lives only as long as they do; bounds are the
// caller's to check.
std::string_view textAt(std::span<const uint8_t> b, size_t at, size_t length) {
    return std::string_view(reinterpret_cast<const char*>(b.data() + at), length);
}

// What a key or a menu command runs.
std::string valueText(uint32_t value) {
    // Values below 0x90 are command numbers, printed with their name when commandName knows one.
    if (value < 0x90) {
        const char* name = commandName(static_cast<int>(value));
        return printed("command 0x%02X", value) + (name ? std::string(" ") + name : "");
    }
    // Values from 256 up to kSecondKeysValue are code offsets plus 256: 356 prints as "code
    // 00100". Everything else, 0x90 to 0xFF included, prints as raw hex.
    if (value >= 256 && value < kSecondKeysValue) return "code " + position5(value - 256);
    return printed("value 0x%08X", value);
}

std::string keyText(uint16_t key) {
    return printed("key %04X ", key) + keyCodeName(key).text;
}

// ---- Key area ------------------------------------------------------------------

class KeyAreaReader {
  public:
    // Reads the key area: a word with the table count, then the tables back to back. Each listed
    // line is appended to `lines` as it is read, so lines written before a failure stay there.
    KeyAreaReader(std::span<const uint8_t> area, std::vector<std::string>& lines)
        : area_(area), lines_(lines) {}

    bool read(std::string& error) {
        if (area_.size() < 2) return fail(error, "shorter than its table count");
        const size_t tables = word(area_, 0);
        size_t at = 2;
        for (size_t t = 0; t < tables; ++t) {
            // Each table starts with a head word (its length, with kNamedTable marking a keydef
            // table) and a reserved word; `at` never passes the area's end, so the subtraction
            // cannot wrap.
            if (area_.size() - at < 4)
                return fail(error, "table " + std::to_string(t) + " cut off");
            const uint16_t head = word(area_, at);
            const size_t length = head & ~kNamedTable;
            // Eight bytes is the smallest table: the two head words plus an empty first-key list
            // of two zero words.
            if (length < 8 || length > area_.size() - at)
                return fail(error, "table at " + position5(at) + " has a bad length");
            // Every read in list() for this table is held inside tableEnd_; used_ starts by
            // counting the two head words.
            tableEnd_ = at + length;
            used_ = 4;
            const size_t firstList = at + 4;
            // The first-key list has no name, so its name-length byte is zero and the key count
            // follows it at +1.
            const size_t keys = word(area_, firstList + 1);
            std::string line = "  table at " + position5(at) + ": " +
                               ((head & kNamedTable) != 0 ? "keydef" : "global") + ", " +
                               std::to_string(length) + " bytes, " + std::to_string(keys) + " keys";
            if (word(area_, at + 2) != 0) line += printed(", reserved %04X", word(area_, at + 2));
            lines_.push_back(line);
            if (!list(firstList, firstList, true, error)) return false;
            // Each byte of the table must belong to some list: a 20-byte table whose lists account
            // for 16 reports "4 bytes not in a list".
            if (used_ != length)
                return fail(error, "table at " + position5(at) + ": " +
                                       std::to_string(length - used_) + " bytes not in a list");
            // The next table starts right after this one; bytes left after the last table are an
            // error too.
            at = tableEnd_;
        }
        if (at != area_.size())
            return fail(error, std::to_string(area_.size() - at) + " bytes after the last table");
        return true;
    }

  private:
    // Every key-area error starts with "key area: ".
    static bool fail(std::string& error, const std::string& why) {
        error = "key area: " + why;
        return false;
    }

    // Written as a subtraction so that a large `at` or `bytes` cannot wrap past tableEnd_.
    bool inside(size_t at, size_t bytes) const {
        return at <= tableEnd_ && bytes <= tableEnd_ - at;
    }

    // One list at `at`: the first-key list of a table, or a second-key list
    // (`first` false), whose distances count from `firstList`.
    bool list(size_t at, size_t firstList, bool first, std::string& error) {
        // A list is a name-length byte, the name, a key-count word, then `keys` key words followed
        // by `keys` value dwords. Three bytes is the least: the length byte and the count word.
        if (!inside(at, 3)) return fail(error, "list at " + position5(at) + " cut off");
        const size_t nameLength = area_[at];
        if (first && nameLength != 0) return fail(error, "a first-key list with a name");
        if (!inside(at, 3 + nameLength))
            return fail(error, "list at " + position5(at) + " cut off");
        const size_t keys = word(area_, at + 1 + nameLength);
        const size_t arrays = at + 3 + nameLength;
        // A first-key list with no keys must be four bytes: the zero length byte, the zero count
        // word and one more zero byte.
        if (first && keys == 0) {
            // The empty list: two zero words.
            if (!inside(at, 4) || area_[at + 3] != 0)
                return fail(error, "empty list at " + position5(at) + " is not two zero words");
            used_ += 4;
            return true;
        }
        // Six bytes per key, two for the key and four for its value; three named keys with a
        // 4-byte name take 3 + 4 + 18 = 25 bytes.
        if (!inside(arrays, 6 * keys)) return fail(error, "list at " + position5(at) + " cut off");
        used_ += 3 + nameLength + 6 * keys;
        const std::string indent = first ? "    " : "      ";
        for (size_t i = 0; i < keys; ++i) {
            const uint16_t key = word(area_, arrays + 2 * i);
            const uint32_t value = dword(area_, arrays + 2 * keys + 4 * i);
            // A value without the kSecondKeysValue bit is what the key runs; with it, the rest is
            // a distance to a second-key list.
            if ((value & kSecondKeysValue) == 0) {
                lines_.push_back(indent + keyText(key) + ": " + valueText(value));
                continue;
            }
            // Second keys nest one level only: a second-key list may not lead to more.
            if (!first) return fail(error, "a second key with second keys");
            // The distance counts from the table's first-key list, so distance 30 with that list
            // at 100 puts the second list at 130.
            const size_t distance = value & ~kSecondKeysValue;
            const size_t second = firstList + distance;
            if (!inside(second, 3))
                return fail(error, "second keys at " + position5(second) + " outside the table");
            const size_t length = area_[second];
            // The name-length byte counts a closing NUL, whose presence is checked: length 5 means
            // four name bytes and a zero. Length 0 means no name.
            if (!inside(second, 3 + length) || (length > 0 && area_[second + length] != 0))
                return fail(error, "second keys at " + position5(second) + " with a bad name");
            const std::string_view name = textAt(area_, second + 1, length > 0 ? length - 1 : 0);
            lines_.push_back(indent + keyText(key) + ": second keys at +" +
                             std::to_string(distance) + ", name " + quotedText(name) + ", " +
                             std::to_string(word(area_, second + 1 + length)) + " keys");
            // The recursion adds the second list's bytes to used_, and its keys print one level
            // deeper.
            if (!list(second, firstList, false, error)) return false;
        }
        return true;
    }

    std::span<const uint8_t> area_;
    std::vector<std::string>& lines_;
    size_t tableEnd_ = 0;
    size_t used_ = 0;
};

// ---- Menu records ------------------------------------------------------------------

struct FlagName {
    uint32_t bit;
    const char* name;
};

// Printed names for the menu flag bits; read() rejects bits outside kKnownMenuFlags before any are
// printed.
constexpr std::array<FlagName, 9> kMenuFlagNames{{
    {0x01, "history"},
    {0x02, "history-code"},
    {0x08, "info"},
    {0x10, "escape"},
    {0x20, "second-keys"},
    {0x40, "no-x"},
    {0x80, "no-y"},
    {0x100, "keys"},
    {0x200, "checkboxes"},
}};

// The closing behaviour (bits 0x70000) by its keyword, then the other bits.
constexpr std::array<FlagName, 5> kClosing{{
    {0x00000, "dontclose"},
    {0x10000, "closebefore"},
    {0x50000, "closeallbefore"},
    {0x20000, "closeafter"},
    {0x60000, "closeallafter"},
}};
// The closing behaviour is a three-bit field matched as a whole, so 0x50000 prints only
// "closeallbefore"; a field value in none of the rows stays in the "+%X" rest.
constexpr uint32_t kClosingBits = 0x70000;
constexpr std::array<FlagName, 7> kItemFlagNames{{
    {0x100000, "skip"},
    {0x80000, "divide"},
    {0x1000000, "info"},
    {0x2000000, "command"},
    {0x4000000, "value"},
    {0x8000000, "number"},
    {0x10000000, "flags-code"},
}};
constexpr uint32_t kItemInfo = 0x1000000;
constexpr uint32_t kItemCommand = 0x2000000;
constexpr uint32_t kItemValue = 0x4000000;
constexpr uint32_t kItemFlagsCode = 0x10000000;

std::string menuFlagText(uint16_t flags) {
    std::string text = printed("flags %04X:", flags);
    for (const FlagName& f : kMenuFlagNames)
        if ((flags & f.bit) != 0) text += std::string(" ") + f.name;
    return text;
}

// Example: 0x02020000 prints "flags 02020000 closeafter command" with no rest; a zero closing
// field always prints "dontclose".
std::string itemFlagText(uint32_t flags) {
    std::string text = printed("flags %08X", flags);
    uint32_t rest = flags;
    for (const FlagName& f : kClosing) {
        if ((flags & kClosingBits) != f.bit) continue;
        text += std::string(" ") + f.name;
        rest &= ~kClosingBits;
    }
    for (const FlagName& f : kItemFlagNames) {
        if ((flags & f.bit) == 0) continue;
        text += std::string(" ") + f.name;
        rest &= ~f.bit;
    }
    if (rest != 0) text += printed(" +%X", rest);
    return text;
}

// ASCII letters only; other bytes pass through unchanged.
constexpr unsigned char lowerCase(unsigned char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch - 'A' + 'a') : ch;
}
constexpr unsigned char upperCase(unsigned char ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<unsigned char>(ch - 'a' + 'A') : ch;
}

// Letters and underscore anywhere, digits only after the first character.
bool isNameCharacter(unsigned char ch, bool first) {
    const bool letter = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
    return letter || (!first && ch >= '0' && ch <= '9');
}

// Reads a menu record; any inconsistency means the bytes are not one.
class MenuReader {
  public:
    // A record is a mark byte, a flags word, an item-count byte, width, history, x and y words (10
    // bytes), a name, a title, the hot-key tables, an optional history-code word, then the items.
    // Any mismatch gives nullopt instead of an error.
    explicit MenuReader(std::span<const uint8_t> code) : code_(code) {}

    std::optional<MenuListing> read(size_t at) {
        at_ = at;
        // Eleven bytes covers the 10-byte header and the name-length byte.
        if (!has(at, 11) || code_[at] != kMenuMark) return std::nullopt;
        const uint16_t flags = word(code_, at + 1);
        const size_t count = code_[at + 3];
        if ((flags & ~kKnownMenuFlags) != 0 || count == 0) return std::nullopt;
        const bool bar = (flags & MF_SECOND_KEYS) != 0;
        // A menu bar cannot carry key names as well.
        if (bar && (flags & MF_KEYS) != 0) return std::nullopt;
        size_t p = at + 10;
        const size_t nameLength = code_[p];
        if (nameLength == 0 || nameLength > kMaxMenuName || !has(p + 1, nameLength))
            return std::nullopt;
        for (size_t i = 0; i < nameLength; ++i)
            if (!isNameCharacter(code_[p + 1 + i], i == 0)) return std::nullopt;
        const std::string_view name = textAt(code_, p + 1, nameLength);
        p += 1 + nameLength;
        std::string_view title;
        if (!text(p, title)) return std::nullopt;
        const size_t hotKeys = p;
        // One hot-key byte per item, or two for a bar: the lowercase table, then the uppercase
        // one.
        p += count * (bar ? 2 : 1);
        if (!has(hotKeys, p - hotKeys)) return std::nullopt;

        MenuListing out;
        out.lines.push_back(menuFlagText(flags));
        if (!title.empty()) out.lines.push_back("title " + quotedText(title));
        if ((flags & MF_HISTORY_CODE) != 0) {
            if (!position(p, out, "history code")) return std::nullopt;
            p += 2;
        }
        for (size_t i = 0; i < count; ++i) {
            std::string line = "item " + std::to_string(i + 1);
            if (!item(p, line, code_[hotKeys + i], bar ? code_[hotKeys + count + i] : 0, bar,
                      (flags & MF_KEYS) != 0, out))
                return std::nullopt;
            out.lines.push_back(line);
        }
        // The record's length runs from the mark byte to the end of its last item.
        out.length = p - at;
        out.title = std::string(bar ? "MENUBAR " : "MENU ") + quotedText(name) + ": " +
                    std::to_string(out.length) + " bytes, " + std::to_string(count) +
                    " items, width " + std::to_string(code_[at + 4]) + ", history " +
                    std::to_string(code_[at + 5]) + ", x " + std::to_string(word(code_, at + 6)) +
                    ", y " + std::to_string(word(code_, at + 8));
        return out;
    }

  private:
    // Written as a subtraction so a large `at` or `bytes` cannot wrap past the end of the code.
    bool has(size_t at, size_t bytes) const {
        return at <= code_.size() && bytes <= code_.size() - at;
    }

    // A length byte and its text; `p` moves past them.
    bool text(size_t& p, std::string_view& out) const {
        if (!has(p, 1) || !has(p + 1, code_[p])) return false;
        out = textAt(code_, p + 1, code_[p]);
        p += 1 + code_[p];
        return true;
    }

    // A word holding a position in the code before the record.
    bool codePosition(size_t p, uint16_t& value) const {
        // Code that a record points to must come before the record, so a position at or after at_
        // rejects it.
        if (!has(p, 2)) return false;
        value = word(code_, p);
        return value < at_;
    }

    bool position(size_t p, MenuListing& out, const char* what) const {
        uint16_t value = 0;
        if (!codePosition(p, value)) return false;
        out.lines.push_back(std::string(what) + " " + position5(value));
        return true;
    }

    // A key-name word: FFFF, or the position of a NUL-terminated text
    // behind the record.
    bool keyName(size_t p, std::string& line, MenuListing& out) const {
        // The named text must start after this word and reach its NUL inside the code; its
        // position is kept in out.keyNames.
        if (!has(p, 2)) return false;
        const uint16_t value = word(code_, p);
        if (value == 0xFFFF) {
            line += ", no key name";
            return true;
        }
        size_t end = value;
        while (end < code_.size() && code_[end] != 0)
            ++end;
        if (value <= p || end >= code_.size()) return false;
        line += ", key name " + position5(value);
        out.keyNames.push_back(value);
        return true;
    }

    // An item is a flags dword, an optional flags-code word, a hot-letter index (1-based, 0 for
    // none), its text, then an optional info text, value code word with a width byte, and command
    // word, which has a key-name word after it when the menu has keys.
    bool item(size_t& p, std::string& line, uint8_t hotKey, uint8_t secondKey, bool bar, bool keys,
              MenuListing& out) const {
        if (!has(p, 4)) return false;
        const uint32_t flags = dword(code_, p);
        p += 4;
        uint16_t flagsCode = 0;
        if ((flags & kItemFlagsCode) != 0) {
            if (!codePosition(p, flagsCode)) return false;
            p += 2;
        }
        if (!has(p, 1)) return false;
        const size_t hot = code_[p++];
        std::string_view itemText;
        if (!text(p, itemText) || hot > itemText.size()) return false;
        // The hot-key tables repeat the marked letter.
        const unsigned char letter = hot > 0 ? static_cast<unsigned char>(itemText[hot - 1]) : 0;
        // For text "Open" with hot 1 the letter is 'O', so the hot-key table must hold 'o' and a
        // bar's second table 'O'; with no hot letter both must be 0.
        if (hotKey != lowerCase(letter) || (bar && secondKey != upperCase(letter))) return false;
        line += " " + quotedText(itemText) + ": " + itemFlagText(flags);
        if (hot > 0)
            line += ", hot " + std::to_string(hot) + " " + quotedText(itemText.substr(hot - 1, 1));
        if ((flags & kItemFlagsCode) != 0) line += ", flags code " + position5(flagsCode);
        if ((flags & kItemInfo) != 0) {
            std::string_view info;
            if (!text(p, info)) return false;
            line += ", info " + quotedText(info);
        }
        if ((flags & kItemValue) != 0) {
            uint16_t value = 0;
            if (!codePosition(p, value) || !has(p + 2, 1)) return false;
            line += ", value code " + position5(value) + " width " +
                    std::to_string(static_cast<int8_t>(code_[p + 2]));
            p += 3;
        }
        if ((flags & kItemCommand) != 0) {
            if (!has(p, 2)) return false;
            const uint16_t command = word(code_, p);
            // A command is a command number below 0x90 or code at 256 plus an offset before the
            // record; 0x90 to 0xFF fit neither.
            if ((command >= 0x90 && command < 256) || (command >= 256 && command - 256u >= at_))
                return false;
            line += ", " + valueText(command);
            p += 2;
            if (keys) {
                if (!keyName(p, line, out)) return false;
                p += 2;
            }
        }
        return true;
    }

    std::span<const uint8_t> code_;
    size_t at_ = 0;
};

} // namespace

// Quote and backslash get a backslash; control and non-ASCII bytes print as hex escapes, so a tab
// shows as \x09.
std::string quotedText(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (b < 0x20 || b >= 0x7F) {
            out += printed("\\x%02X", b);
        } else {
            out += ch;
        }
    }
    return out + '"';
}

bool listKeyArea(std::span<const uint8_t> area, std::vector<std::string>& lines,
                 std::string& error) {
    // On false, `error` says where the area went wrong and `lines` keeps what was listed before
    // that point.
    return KeyAreaReader(area, lines).read(error);
}

std::optional<MenuListing> listMenuRecord(std::span<const uint8_t> code, size_t at) {
    return MenuReader(code).read(at);
}

} // namespace xq32
