// A small dictionary from keys (strings or integers) to values (strings or
// integers), and the hash of key texts that the lexer and the symbol tables
// share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/case.h"

namespace xq32 {

// Type codes of a key or value. The type of a key is part of the key: a key
// inserted as a copied string is not found by a probe with a referenced string.
enum class DatumType : uint8_t {
    ReferencedString = 1, // the table keeps only a view; the caller keeps the text alive
    Integer = 2,
    CopiedString = 4, // the table keeps its own copy
};

// A key or value as it is handed to the table or read from it.
class HashDatum {
  public:
    static constexpr HashDatum referenced(std::string_view text) {
        return HashDatum(DatumType::ReferencedString, 0, text);
    }
    static constexpr HashDatum number(int32_t value) {
        return HashDatum(DatumType::Integer, value, {});
    }
    static constexpr HashDatum copied(std::string_view text) {
        return HashDatum(DatumType::CopiedString, 0, text);
    }

    constexpr DatumType type() const { return type_; }
    constexpr int32_t integer() const { return integer_; }    // type 2 only
    constexpr std::string_view text() const { return text_; } // types 1 and 4 only

  private:
    constexpr HashDatum(DatumType type, int32_t integer, std::string_view text)
        : type_(type), integer_(integer), text_(text) {}

    DatumType type_;
    int32_t integer_;
    std::string_view text_;
};

// Table flags.
inline constexpr uint32_t kHashCaseInsensitive = 1;     // keys compare by their upper-case bytes
inline constexpr uint32_t kHashInsertWithoutSearch = 2; // insert never replaces; equal keys coexist

// The hash of a key text: h = 5381, then h = h * 33 + b for every byte b
// (unsigned), modulo 2^32. The case-insensitive variant adds the upper-case
// form of each byte instead.
uint32_t hashText(std::string_view text, bool caseInsensitive);

// hashText without regard to case, at compile time too.
constexpr uint32_t hashWithoutCase(std::string_view text) {
    uint32_t h = 5381;
    for (char c : text)
        h = h * 33 + kUpperCase[static_cast<unsigned char>(c)];
    return h;
}

// One entry of a bucket chain.
class HashEntry {
  public:
    uint32_t fullHash() const { return fullHash_; }
    HashDatum key() const { return key_.view(); }
    HashDatum value() const { return value_.view(); }
    const HashEntry* next() const { return next_.get(); }

  private:
    friend class HashTable;

    struct Stored {
        DatumType type = DatumType::Integer;
        int32_t integer = 0;
        std::string_view referenced;
        std::string copy; // the text of a copied string

        void assign(HashDatum datum);
        HashDatum view() const;
    };

    std::unique_ptr<HashEntry> next_;
    uint32_t fullHash_ = 0;
    Stored key_;
    Stored value_;
};

class HashTable {
  public:
    // An empty table of 32 buckets.
    explicit HashTable(uint32_t flags);
    ~HashTable();
    HashTable(HashTable&&) = default;
    HashTable& operator=(HashTable&&) = default;

    // Overwrites the value of an entry with an equal key, or adds a new entry
    // at the head of its bucket (always a new entry with kHashInsertWithoutSearch).
    void insert(HashDatum key, HashDatum value);
    // The first entry of the key's chain that matches, or nullptr.
    const HashEntry* find(HashDatum key) const;
    // Removes the first matching entry; false when none matched.
    bool remove(HashDatum key);

    // Lookups of a copied-string key. getInteger: an integer value as it is,
    // a copied-string value read as a signed decimal number; 0 for anything
    // else or when the key is absent. getString: a string value as it is, an
    // integer value as decimal text; nothing when the key is absent.
    int32_t getInteger(std::string_view key) const;
    // The same for a key whose full hash the caller has already computed
    // (hashText in the table's case mode): the lexer hashes an identifier
    // while it reads it.
    int32_t getInteger(std::string_view key, uint32_t fullHash) const;
    std::optional<std::string> getString(std::string_view key) const;

    uint32_t flags() const { return flags_; }
    uint32_t bucketCount() const { return static_cast<uint32_t>(tab_.size()); }
    uint32_t entryCount() const { return entryCount_; }
    uint32_t usedBuckets() const { return usedBuckets_; }
    // Counted operations since the load was last examined (see checkSize).
    uint32_t operationsSinceCheck() const { return operations_; }
    // The first entry of a bucket's chain, or nullptr when it is empty.
    const HashEntry* bucketHead(uint32_t bucket) const { return tab_[bucket].get(); }

  private:
    enum class SizeCheck { Grow, Shrink };

    struct Probe {
        uint32_t bucket;
        uint32_t fullHash;
    };

    bool caseInsensitive() const { return (flags_ & kHashCaseInsensitive) != 0; }
    Probe probe(HashDatum key) const;
    const HashEntry* find(HashDatum key, const Probe& p) const;
    bool matches(const HashEntry& entry, HashDatum key, uint32_t fullHash) const;
    // The link (bucket slot or predecessor's next) that owns the first
    // matching entry, or nullptr.
    std::unique_ptr<HashEntry>* findLink(HashDatum key, const Probe& p);
    void checkSize(SizeCheck mode);
    void rehash(uint32_t newCount);

    uint32_t flags_;
    uint32_t entryCount_ = 0;
    uint32_t usedBuckets_ = 0;
    uint32_t operations_ = 0;
    std::vector<std::unique_ptr<HashEntry>> tab_;
};

// The keyword dictionary: a case-insensitive table holding every keyword
// (copied-string key) with its token kind (integer value), inserted in the
// order of the keyword table. The lexer does not build it at every start:
// it looks keywords up in the same table's index made with the compiler
// (kKeywordIndex), which finds exactly what the dictionary finds.
HashTable makeKeywordDictionary();

} // namespace xq32
