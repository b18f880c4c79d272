// The reserved words of the language and their token kinds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/case.h"
#include "source/hash.h"

namespace xq32 {

struct Keyword {
    const char* text;
    int kind;
};

// Keywords are matched without regard to case. The rows are ordered by length
// and then alphabetically (the order in which makeKeywordDictionary loads
// them into a dictionary). Words such as "to", "downto" and "times" are not keywords.
inline constexpr std::array<Keyword, 66> kKeywords{{
    {"by", 28},        {"do", 29},       {"if", 30},       {"in", 22},        {"or", 24},
    {"abs", 31},       {"and", 23},      {"asc", 32},      {"chr", 33},       {"dll", 34},
    {"end", 35},       {"for", 36},      {"iif", 37},      {"max", 38},       {"min", 39},
    {"mod", 6},        {"not", 5},       {"shl", 12},      {"shr", 11},       {"str", 40},
    {"var", 41},       {"case", 42},     {"else", 43},     {"goto", 44},      {"halt", 45},
    {"loop", 46},      {"menu", 47},     {"proc", 48},     {"when", 49},      {"break", 50},
    {"color", 51},     {"enddo", 52},    {"endif", 53},    {"until", 54},     {"while", 55},
    {"binary", 56},    {"cfgint", 57},   {"cfgstr", 58},   {"chrset", 59},    {"cmdmap", 60},
    {"config", 61},    {"elseif", 62},   {"endfor", 63},   {"keydef", 64},    {"length", 65},
    {"public", 66},    {"repeat", 67},   {"return", 68},   {"sizeof", 69},    {"string", 70},
    {"tabset", 71},    {"datadef", 72},  {"endcase", 73},  {"endloop", 74},   {"forward", 75},
    {"helpdef", 76},   {"integer", 77},  {"keyname", 78},  {"menubar", 79},   {"constant", 80},
    {"continue", 81},  {"endwhile", 82}, {"register", 83}, {"endconfig", 84}, {"otherwise", 85},
    {"protected", 86},
}};

// The keyword text of a token kind, or nullptr when the kind is no keyword.
constexpr const char* keywordText(int kind) {
    for (const Keyword& k : kKeywords)
        if (k.kind == kind) return k.text;
    return nullptr;
}

// The lexer's keyword lookup, built with the compiler: an open-addressing
// hash table of the keywords by hashWithoutCase (the hash the lexer takes
// of every identifier while it reads it), holding position + 1 of each row
// at its hash and the slots after it, or 0.
struct KeywordIndex {
    std::array<uint8_t, 256> slots{};
    std::array<uint32_t, kKeywords.size()> hashes{};
};

constexpr KeywordIndex buildKeywordIndex() {
    KeywordIndex index;
    const size_t mask = index.slots.size() - 1;
    for (size_t i = 0; i < kKeywords.size(); ++i) {
        index.hashes[i] = hashWithoutCase(kKeywords[i].text);
        size_t slot = index.hashes[i] & mask;
        while (index.slots[slot] != 0)
            slot = (slot + 1) & mask;
        index.slots[slot] = static_cast<uint8_t>(i + 1);
    }
    return index;
}

inline constexpr KeywordIndex kKeywordIndex = buildKeywordIndex();

// The token kind of the keyword `text` (matched without regard to case;
// `hash` is hashWithoutCase(text)), or 0 when it is no keyword.
constexpr int findKeyword(std::string_view text, uint32_t hash) {
    const size_t mask = kKeywordIndex.slots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const int entry = kKeywordIndex.slots[slot];
        if (entry == 0) return 0;
        const size_t row = static_cast<size_t>(entry - 1);
        if (kKeywordIndex.hashes[row] == hash && sameWord(text, kKeywords[row].text))
            return kKeywords[row].kind;
    }
}

constexpr int findKeyword(std::string_view text) {
    return findKeyword(text, hashWithoutCase(text));
}

namespace detail {

constexpr bool keywordsOrdered() {
    for (size_t i = 1; i < kKeywords.size(); ++i) {
        const std::string_view a = kKeywords[i - 1].text;
        const std::string_view b = kKeywords[i].text;
        if (a.size() > b.size() || (a.size() == b.size() && a >= b)) return false;
    }
    return true;
}

// Keyword kinds lie between 5 and 86 and each belongs to one keyword.
constexpr bool keywordKindsDistinct() {
    for (size_t i = 0; i < kKeywords.size(); ++i) {
        if (kKeywords[i].kind < 5 || kKeywords[i].kind > 86) return false;
        for (size_t j = i + 1; j < kKeywords.size(); ++j)
            if (kKeywords[i].kind == kKeywords[j].kind) return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::keywordsOrdered(), "keywords must be ordered by length, then alphabetically");
static_assert(detail::keywordKindsDistinct(), "keyword kinds must be distinct and in 5..86");
static_assert(findKeyword("If") == 30 && findKeyword("PROTECTED") == 86 && findKeyword("to") == 0,
              "the keyword index finds keywords without regard to case");

} // namespace xq32
