#include "source/key_names.h"

#include <cstddef>
#include <vector>

#include "source/number.h"

namespace xq32 {

namespace {

// Case mapping and classification of the "C" locale.
constexpr char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

bool startsWithWord(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && sameWord(text.substr(0, prefix.size()), prefix);
}

int modifierNumber(KeyCode code) {
    return (code & kKeyModifiers) >> 8;
}

const char* modifierWord(int number) {
    return kModifierWords[number - 1].word;
}

// Words are separated by blanks and tabs.
std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
            ++pos;
        const size_t start = pos;
        while (pos < text.size() && text[pos] != ' ' && text[pos] != '\t')
            ++pos;
        if (pos > start) words.push_back(text.substr(start, pos - start));
    }
    return words;
}

// The named-key row of a virtual-key number, or nullptr outside both runs.
const NamedKey* rowOf(uint8_t number) {
    if (number >= kNamedKeysRun1.front().number && number <= kNamedKeysRun1.back().number)
        return &kNamedKeysRun1[number - kNamedKeysRun1.front().number];
    if (number >= kNamedKeysRun2.front().number && number <= kNamedKeysRun2.back().number)
        return &kNamedKeysRun2[number - kNamedKeysRun2.front().number];
    return nullptr;
}

// The row with this (non-empty) name, run 1 searched before run 2.
const NamedKey* rowNamed(std::string_view name) {
    for (const NamedKey& row : kNamedKeysRun1)
        if (*row.name && sameWord(row.name, name)) return &row;
    for (const NamedKey& row : kNamedKeysRun2)
        if (*row.name && sameWord(row.name, name)) return &row;
    return nullptr;
}

// A single character with modifier number m. With Ctrl or Alt a letter is
// taken in lower case; with Shift alone a letter or the first character of a
// shift pair becomes its shifted form and the Shift bit is dropped.
KeyCode characterCode(char c, int m) {
    if (m & ((kKeyCtrl | kKeyAlt) >> 8)) {
        c = lower(c);
    } else if (m == (kKeyShift >> 8)) {
        if (isLetter(c)) {
            c = upper(c);
            m = 0;
        } else {
            for (size_t i = 0; i < kShiftPairs.size(); i += 2) {
                if (kShiftPairs[i] == c) {
                    c = kShiftPairs[i + 1];
                    m = 0;
                    break;
                }
            }
        }
    }
    return static_cast<KeyCode>(m << 8 | static_cast<unsigned char>(c));
}

// The code of a key word with modifier number m, or nothing when the word
// names no key.
std::optional<KeyCode> keyWordCode(std::string_view word, int m) {
    if (word.size() == 1) return characterCode(word[0], m);

    char requested = 0;
    KeyCode flags = 0;
    if (startsWithWord(word, "Grey")) {
        word.remove_prefix(4);
        requested = 'G';
        flags = kKeyGrey;
    } else if (startsWithWord(word, "KeyPad")) {
        word.remove_prefix(6);
        requested = 'K';
        flags = kKeyPad;
    }
    const NamedKey* row = rowNamed(word);
    if (!row || (requested && row->variant != requested)) return std::nullopt;

    const std::string_view name = row->name;
    // Digits and operator characters of the key pad and the grey block are
    // coded as the character itself.
    if (name.size() == 1)
        return static_cast<KeyCode>(flags | m << 8 | static_cast<unsigned char>(name[0]));
    // The spacebar is the blank character.
    if (row->number == 0x20) return characterCode(' ', m);
    return static_cast<KeyCode>(flags | kKeyNamed | m << 8 | row->number);
}

KeyParse bad(std::string_view word, bool modifierForm) {
    return {KeyParse::Bad, kNoKey, modifierForm, std::string(word)};
}

std::string hexText(KeyCode code) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[code & 0xF]);
        code >>= 4;
    } while (code != 0);
    return "0x" + digits;
}

// The compact text of one key, or nothing when it has no name.
std::optional<std::string> compactText(KeyCode code, int* displayLength) {
    const KeyNameResult name = keyCodeName(code & ~kKeyModifiers);
    if (!name.ok) return std::nullopt;
    std::string out;
    int length = 0;
    if (const int m = modifierNumber(code)) {
        out += static_cast<char>(m);
        length += static_cast<int>(std::string_view(modifierWord(m)).size()) + 1;
    }
    if (name.text.size() == 1)
        out += upper(name.text[0]);
    else
        out += name.text;
    length += static_cast<int>(name.text.size());
    *displayLength = length;
    return out;
}

// Exactly Ctrl, on a letter character.
bool isCtrlLetter(KeyCode code) {
    return (code & 0xFF00) == kKeyCtrl && isLetter(static_cast<char>(code & 0xFF));
}

} // namespace

KeyParse parseKeyName(std::string_view text) {
    const std::vector<std::string_view> words = splitWords(text);
    if (words.empty()) return {KeyParse::Empty, kNoKey, false, {}};

    // A numeric code: a word of two or more characters that begins with a
    // digit; it must be used up by the number, and nothing may follow it.
    const std::string_view first = words[0];
    if (isDigit(first[0]) && first.size() >= 2) {
        int used = 0;
        const int32_t value = convertNumber(first, 0, 0, &used);
        if (used != static_cast<int>(first.size())) return bad(first, false);
        if (words.size() > 1) return bad(words[1], false);
        return {KeyParse::Numeric, static_cast<KeyCode>(value & 0xFFFF), false, {}};
    }

    // A modifier word is followed by the key word; standing alone it is the
    // key word itself (<Shift> is the Shift key).
    int m = 0;
    size_t keyIndex = 0;
    for (const ModifierWord& mw : kModifierWords) {
        if (sameWord(first, mw.word)) {
            m = mw.number;
            if (words.size() > 1) keyIndex = 1;
            break;
        }
    }
    const bool modifierForm = keyIndex == 1;

    const std::optional<KeyCode> code = keyWordCode(words[keyIndex], m);
    if (!code) return bad(words[keyIndex], modifierForm);
    if (words.size() > keyIndex + 1) return bad(words[keyIndex + 1], modifierForm);
    return {KeyParse::Ok, *code, false, {}};
}

std::string shownKeyText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (ch == '\0')
            out += "\\x00";
        else
            out += ch;
    }
    return out;
}

KeyNameResult keyCodeName(KeyCode code) {
    const KeyCode original = code;
    // The Alt and Shift keys carry their own modifier bit; it is not named.
    if (code == (kKeyNamed | kKeyAlt | 0x12))
        code &= ~kKeyAlt;
    else if (code == (kKeyNamed | kKeyShift | 0x10))
        code &= ~kKeyShift;

    std::string out;
    if (const int m = modifierNumber(code)) {
        out += modifierWord(m);
        out += ' ';
    }

    const bool named = (code & kKeyNamed) != 0;
    const uint8_t low = code & 0xFF;
    const NamedKey* row = rowOf(low);
    if (code & kKeyGrey) {
        if (!named || (row && row->variant == 'G')) out += "Grey";
    } else if (code & kKeyPad) {
        out += "KeyPad";
    }

    if ((named || low == 0x20) && row) {
        if (*row->name) return {out + row->name, true};
    } else if (low >= 0x20) {
        out += out.empty() ? static_cast<char>(low) : upper(static_cast<char>(low));
        return {out, true};
    }
    if (named && low == 0) return {out + "Break", true};
    return {hexText(original), false};
}

std::string compactKeyText(KeyCode code, int* displayLength) {
    *displayLength = 0;
    return compactText(code, displayLength).value_or(std::string());
}

std::string pairKeyText(KeyCode first, std::optional<KeyCode> second, int* displayLength) {
    int firstLength = 0;
    std::string out = compactText(first, &firstLength).value_or(std::string());
    *displayLength = firstLength;
    if (!second) return out;

    KeyCode next = *second;
    if (isCtrlLetter(first) && isCtrlLetter(next)) next &= ~kKeyCtrl;
    int secondLength = 0;
    const std::optional<std::string> tail = compactText(next, &secondLength);
    if (!tail) {
        *displayLength = 0;
        return {};
    }
    *displayLength = firstLength + 1 + secondLength;
    return out + ' ' + *tail;
}

bool isHelpLineKey(KeyCode code) {
    return (code & ~kKeyModifiers) == (kKeyNamed | 0x0E);
}

} // namespace xq32
