/*
 * Tests hashText, the chained HashTable with HashDatum keys and values, the keyword dictionary
 * built from kKeywords, and the lexer's findKeyword. Two helpers walk the buckets through
 * bucketHead and next, so after inserts and removals a test can check that each entry sits in the
 * bucket its full hash selects and that entryCount and usedBuckets match the chains. Other tests
 * fix the key typing, replacement of present keys, case folding, the operation counter that
 * triggers load checks, growth and shrinking with a floor of 32 buckets, chain order after a
 * rehash, and ownership of copied against referenced strings.
 */
#include "source/hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "source/keywords.h"

namespace xq32 {
namespace {

// Checks the table's bookkeeping against its chains: every entry sits in the
// bucket its full hash selects, and the counts match what the chains hold.
void expectConsistent(const HashTable& t) {
    // Masking with bucketCount - 1 selects the bucket when the count is a power of two, as 32 and
    // 64 are.
    uint32_t entries = 0;
    uint32_t used = 0;
    for (uint32_t b = 0; b < t.bucketCount(); ++b) {
        if (t.bucketHead(b)) ++used;
        for (const HashEntry* e = t.bucketHead(b); e; e = e->next()) {
            EXPECT_EQ(e->fullHash() & (t.bucketCount() - 1), b);
            ++entries;
        }
    }
    EXPECT_EQ(t.entryCount(), entries);
    EXPECT_EQ(t.usedBuckets(), used);
}

// The keys of a bucket's chain, head first.
std::vector<std::string> chainKeys(const HashTable& t, uint32_t bucket) {
    std::vector<std::string> keys;
    for (const HashEntry* e = t.bucketHead(bucket); e; e = e->next())
        keys.emplace_back(e->key().text());
    return keys;
}

TEST(HashFunction, StartsAt5381AndMultipliesBy33) {
    EXPECT_EQ(hashText("", false), 5381u);
    // 5381 × 33 = 177573, plus 97 for 'a' gives 177670.
    EXPECT_EQ(hashText("a", false), 5381u * 33 + 'a');
    EXPECT_EQ(hashText("if", false), (5381u * 33 + 'i') * 33 + 'f');
    // Bytes are taken unsigned.
    EXPECT_EQ(hashText("\xff", false), 5381u * 33 + 0xFF);
    // The case-insensitive variant adds the upper-case byte.
    EXPECT_EQ(hashText("a", true), 5381u * 33 + 'A');
    EXPECT_EQ(hashText("If", true), hashText("IF", false));
    EXPECT_EQ(hashText("\xe9", true), hashText("\xe9", false)); // no case above 0x7F
    // The arithmetic wraps around modulo 2^32.
    uint64_t h = 5381;
    // The reference loop keeps 64 bits and masks to 32 after each step, reproducing the
    // wraparound; every byte of this key is below 0x80, so the sign of char makes no difference.
    for (char c : std::string("a rather long key text"))
        h = (h * 33 + c) & 0xFFFFFFFFu;
    EXPECT_EQ(hashText("a rather long key text", false), h);
}

TEST(HashTable, NewTableIsEmptyWith32Buckets) {
    // Flags 0 give a case-sensitive table with 32 buckets; an absent key reads as 0 from
    // getInteger, the same as a stored 0, while getString tells absence apart with nullopt.
    const HashTable t(0);
    EXPECT_EQ(t.bucketCount(), 32u);
    EXPECT_EQ(t.entryCount(), 0u);
    EXPECT_EQ(t.usedBuckets(), 0u);
    EXPECT_EQ(t.operationsSinceCheck(), 0u);
    EXPECT_EQ(t.find(HashDatum::copied("x")), nullptr);
    EXPECT_EQ(t.getInteger("x"), 0);
    EXPECT_EQ(t.getString("x"), std::nullopt);
}

TEST(KeywordDictionary, MatchesKeywordsWithoutRegardToCase) {
    const HashTable d = makeKeywordDictionary();
    EXPECT_EQ(d.getInteger("IF"), 30);
    EXPECT_EQ(d.getInteger("If"), 30);
    EXPECT_EQ(d.getInteger("if"), 30);
    // Prefixes, extensions and non-keywords such as "to" and "defined" all read as 0.
    EXPECT_EQ(d.getInteger("iff"), 0);
    EXPECT_EQ(d.getInteger("i"), 0);
    EXPECT_EQ(d.getInteger("to"), 0);
    EXPECT_EQ(d.getInteger("defined"), 0);
    for (const Keyword& k : kKeywords) {
        std::string upper(k.text);
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](char c) { return static_cast<char>(c - 'a' + 'A'); });
        EXPECT_EQ(d.getInteger(k.text), k.kind) << k.text;
        EXPECT_EQ(d.getInteger(upper), k.kind) << upper;
        EXPECT_STREQ(keywordText(k.kind), k.text);
    }
    // Kinds 1 and 87 belong to no keyword; 87 is used below as the value of an added "defined".
    EXPECT_EQ(keywordText(1), nullptr);
    EXPECT_EQ(keywordText(87), nullptr);
}

// The lexer's compile-time index finds what the dictionary finds, for every
// keyword in any case and for words that are none.
TEST(KeywordDictionary, CompileTimeIndexFindsWhatTheDictionaryFinds) {
    const HashTable d = makeKeywordDictionary();
    // Beyond these fixed words, each keyword adds itself, a mixed-case form, that form plus "s",
    // and that form without its first character, so near misses are tested as well as hits.
    std::vector<std::string> words = {"iff",        "i",    "to",        "defined", "",
                                      "endconfigx", "_if_", "PROTECTEd", "WhIlE"};
    for (const Keyword& k : kKeywords) {
        std::string mixed(k.text);
        for (size_t i = 0; i < mixed.size(); i += 2)
            mixed[i] = static_cast<char>(upperCase(static_cast<unsigned char>(mixed[i])));
        words.push_back(k.text);
        words.push_back(mixed);
        words.push_back(mixed + "s");
        words.push_back(mixed.substr(1));
    }
    for (const std::string& w : words)
        EXPECT_EQ(findKeyword(w), d.getInteger(w)) << w;
}

TEST(KeywordDictionary, Holds66EntriesIn64Buckets) {
    const HashTable d = makeKeywordDictionary();
    EXPECT_EQ(d.entryCount(), 66u);
    EXPECT_EQ(d.bucketCount(), 64u);
    EXPECT_EQ(d.flags(), kHashCaseInsensitive);
    expectConsistent(d);
}

// The first insert into an empty table is not counted, so counted operations start at insert 2 and
// every 17th triggers a check, at inserts 18, 35 and 52; only at 52 entries in 32 buckets does the
// check grow the table.
TEST(KeywordDictionary, GrowsExactlyAtThe52ndInsert) {
    HashTable t(kHashCaseInsensitive);
    for (size_t i = 0; i < kKeywords.size(); ++i) {
        t.insert(HashDatum::copied(kKeywords[i].text), HashDatum::number(kKeywords[i].kind));
        EXPECT_EQ(t.bucketCount(), i + 1 < 52 ? 32u : 64u) << "after insert " << i + 1;
        expectConsistent(t);
    }
}

// A hundred rounds of adding and removing one key never move the 64-bucket dictionary, and each
// removal brings the count back to 66.
TEST(KeywordDictionary, AddingAndRemovingDefinedKeeps64Buckets) {
    HashTable d = makeKeywordDictionary();
    for (int round = 0; round < 100; ++round) {
        d.insert(HashDatum::copied("defined"), HashDatum::number(87));
        EXPECT_EQ(d.getInteger("defined"), 87);
        EXPECT_EQ(d.getInteger("DEFINED"), 87);
        EXPECT_EQ(d.bucketCount(), 64u);
        EXPECT_TRUE(d.remove(HashDatum::copied("defined")));
        EXPECT_EQ(d.getInteger("defined"), 0);
        EXPECT_EQ(d.bucketCount(), 64u);
        EXPECT_EQ(d.entryCount(), 66u);
    }
    expectConsistent(d);
}

// Numbers hash as their decimal text, so number 12 and copied "12" share a hash; finding neither
// through the other shows that the datum type takes part in the comparison.
TEST(HashTable, KeyTypeIsPartOfTheKey) {
    HashTable t(0);
    t.insert(HashDatum::copied("abc"), HashDatum::number(1));
    t.insert(HashDatum::referenced("xyz"), HashDatum::number(2));
    t.insert(HashDatum::number(12), HashDatum::number(3));
    EXPECT_NE(t.find(HashDatum::copied("abc")), nullptr);
    EXPECT_EQ(t.find(HashDatum::referenced("abc")), nullptr);
    EXPECT_NE(t.find(HashDatum::referenced("xyz")), nullptr);
    EXPECT_EQ(t.find(HashDatum::copied("xyz")), nullptr);
    EXPECT_NE(t.find(HashDatum::number(12)), nullptr);
    EXPECT_EQ(t.find(HashDatum::copied("12")), nullptr);
    EXPECT_EQ(t.getInteger("xyz"), 0); // the getters probe with copied keys
    EXPECT_FALSE(t.remove(HashDatum::referenced("abc")));
    EXPECT_EQ(t.entryCount(), 3u);
}

TEST(HashTable, IntegerKeysHashAsTheirDecimalTextCaseSensitively) {
    HashTable t(kHashCaseInsensitive);
    // INT32_MIN is included so the longest decimal text, "-2147483648", is hashed too.
    for (int32_t key : {0, 7, -5, 123456, INT32_MIN}) {
        int32_t value = key / 2;
        t.insert(HashDatum::number(key), HashDatum::number(value));
        const HashEntry* e = t.find(HashDatum::number(key));
        ASSERT_NE(e, nullptr);
        // Number keys are hashed case-sensitively even though this table folds case.
        EXPECT_EQ(e->fullHash(), hashText(std::to_string(key), false));
        EXPECT_EQ(e->value().integer(), value);
    }
    EXPECT_EQ(t.find(HashDatum::number(8)), nullptr);
    expectConsistent(t);
}

TEST(HashTable, InsertingAPresentKeyReplacesItsValue) {
    HashTable t(kHashCaseInsensitive);
    t.insert(HashDatum::copied("key"), HashDatum::number(1));
    t.insert(HashDatum::copied("other"), HashDatum::number(5));
    // Replacement may change the value's type, here from number to string, without adding an
    // entry.
    t.insert(HashDatum::copied("KEY"), HashDatum::copied("two"));
    EXPECT_EQ(t.entryCount(), 2u);
    EXPECT_EQ(t.getString("key"), "two");
    // The key text is stored again as it was written this time.
    EXPECT_EQ(t.find(HashDatum::copied("key"))->key().text(), "KEY");
    t.insert(HashDatum::copied("Key"), HashDatum::number(3));
    EXPECT_EQ(t.entryCount(), 2u);
    EXPECT_EQ(t.getInteger("key"), 3);
    expectConsistent(t);
}

TEST(HashTable, CaseSensitiveTableKeepsCasesApart) {
    HashTable t(0);
    t.insert(HashDatum::copied("if"), HashDatum::number(1));
    t.insert(HashDatum::copied("IF"), HashDatum::number(2));
    EXPECT_EQ(t.entryCount(), 2u);
    EXPECT_EQ(t.getInteger("if"), 1);
    EXPECT_EQ(t.getInteger("IF"), 2);
    EXPECT_EQ(t.getInteger("If"), 0);
}

TEST(HashTable, InsertWithoutSearchingLetsEqualKeysCoexist) {
    // This flag skips the search for an equal key, so a second "k" becomes a new entry at the head
    // of the chain.
    HashTable t(kHashInsertWithoutSearch);
    t.insert(HashDatum::copied("k"), HashDatum::number(1));
    t.insert(HashDatum::copied("k"), HashDatum::number(2));
    EXPECT_EQ(t.entryCount(), 2u);
    EXPECT_EQ(t.getInteger("k"), 2); // the newest sits at the head of the chain
    // Removal takes the entry found first, the newest, so the older value becomes visible again.
    EXPECT_TRUE(t.remove(HashDatum::copied("k")));
    EXPECT_EQ(t.getInteger("k"), 1);
    EXPECT_TRUE(t.remove(HashDatum::copied("k")));
    EXPECT_EQ(t.find(HashDatum::copied("k")), nullptr);
    EXPECT_EQ(t.entryCount(), 0u);
    EXPECT_EQ(t.usedBuckets(), 0u);
}

TEST(HashTable, RemovingAnAbsentKeyChangesNothing) {
    HashTable t(0);
    for (int i = 0; i < 10; ++i)
        t.insert(HashDatum::copied("k" + std::to_string(i)), HashDatum::number(i));
    // Ten distinct inserts, the first uncounted, leave nine counted operations.
    const uint32_t operations = t.operationsSinceCheck();
    ASSERT_GT(operations, 0u);
    // A failed removal counts no operation and changes no count.
    EXPECT_FALSE(t.remove(HashDatum::copied("absent")));
    EXPECT_FALSE(t.remove(HashDatum::number(3)));
    EXPECT_EQ(t.operationsSinceCheck(), operations);
    EXPECT_EQ(t.entryCount(), 10u);
    EXPECT_EQ(t.bucketCount(), 32u);
    expectConsistent(t);
}

TEST(HashTable, OperationsAreCountedOnlyWhileTheTableHoldsEntries) {
    HashTable t(0);
    t.insert(HashDatum::copied("a"), HashDatum::number(1)); // empty before: not counted
    EXPECT_EQ(t.operationsSinceCheck(), 0u);
    t.insert(HashDatum::copied("b"), HashDatum::number(2));
    EXPECT_EQ(t.operationsSinceCheck(), 1u);
    t.insert(HashDatum::copied("b"), HashDatum::number(3)); // a replacement counts as well
    EXPECT_EQ(t.operationsSinceCheck(), 2u);
    EXPECT_TRUE(t.remove(HashDatum::copied("a")));
    EXPECT_EQ(t.operationsSinceCheck(), 3u);
    EXPECT_TRUE(t.remove(HashDatum::copied("b"))); // empty after: not counted
    EXPECT_EQ(t.operationsSinceCheck(), 3u);
    // The 17th counted operation examines the load and resets the counter.
    for (int i = 0; i < 14; ++i)
        t.insert(HashDatum::copied("k" + std::to_string(i)), HashDatum::number(i));
    // After "b" is removed the table is empty again, so the first of these 14 inserts is not
    // counted: 3 + 13 = 16. The next insert is the 17th, which checks the load and resets; 15
    // entries fit in 32 buckets without growing.
    EXPECT_EQ(t.operationsSinceCheck(), 16u);
    t.insert(HashDatum::copied("k14"), HashDatum::number(14));
    EXPECT_EQ(t.operationsSinceCheck(), 0u);
    EXPECT_EQ(t.bucketCount(), 32u);
}

TEST(HashTable, GrowsAndShrinksButNeverBelow32Buckets) {
    HashTable t(0);
    uint32_t largest = 0;
    for (int i = 0; i < 1000; ++i) {
        t.insert(HashDatum::number(i), HashDatum::number(i));
        largest = std::max(largest, t.bucketCount());
    }
    // A thousand entries must have driven the table to at least 512 buckets at some point.
    EXPECT_GE(largest, 512u);
    expectConsistent(t);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(t.remove(HashDatum::number(i)));
        EXPECT_GE(t.bucketCount(), 32u);
    }
    EXPECT_EQ(t.entryCount(), 0u);
    EXPECT_EQ(t.usedBuckets(), 0u);
    EXPECT_LT(t.bucketCount(), largest);
    // Churn on a nearly empty table never goes below the minimum.
    for (int round = 0; round < 200; ++round) {
        t.insert(HashDatum::copied("a"), HashDatum::number(1));
        t.insert(HashDatum::copied("b"), HashDatum::number(2));
        // Each round leaves only "b", so the table holds one or two entries while the check keeps
        // running.
        t.remove(HashDatum::copied("a"));
        EXPECT_GE(t.bucketCount(), 32u);
    }
    EXPECT_EQ(t.bucketCount(), 32u);
}

TEST(HashTable, RehashReversesEntriesThatShareABucketAgain) {
    HashTable t(0);
    // Two keys whose full hashes agree in the low six bits share a bucket at
    // 32 buckets and again at 64.
    std::string first, second;
    // Tries "k0", "k1" and so on: the first becomes the reference, the next one sharing its low
    // six hash bits becomes the second.
    for (int i = 0; second.empty(); ++i) {
        const std::string candidate = "k" + std::to_string(i);
        if (first.empty())
            first = candidate;
        else if ((hashText(candidate, false) & 63) == (hashText(first, false) & 63))
            second = candidate;
    }
    t.insert(HashDatum::copied(first), HashDatum::number(1));
    t.insert(HashDatum::copied(second), HashDatum::number(2));
    const uint32_t bucket = hashText(first, false) & 31;
    // The later insert sits at the head, so the chain reads second, first.
    EXPECT_EQ(chainKeys(t, bucket), (std::vector<std::string>{second, first}));

    // Fill with keys of other buckets until the table grows.
    for (int i = 0; t.bucketCount() == 32; ++i) {
        const std::string filler = "f" + std::to_string(i);
        if ((hashText(filler, false) & 31) != bucket)
            t.insert(HashDatum::copied(filler), HashDatum::number(0));
    }
    EXPECT_EQ(t.bucketCount(), 64u);
    // At 64 buckets the two keys still share a chain, now in insertion order: the rehash reversed
    // them.
    EXPECT_EQ(chainKeys(t, hashText(first, false) & 63), (std::vector<std::string>{first, second}));
    expectConsistent(t);
}

TEST(HashTable, CopiedStringsAreOwnedAndReferencedOnesAreNot) {
    HashTable t(0);
    std::string key = "name";
    std::string value = "text";
    t.insert(HashDatum::copied(key), HashDatum::copied(value));
    key[0] = 'N';
    value[0] = 'T';
    // The table kept copies, so changing the caller's strings afterwards does not affect the
    // stored key or value.
    EXPECT_EQ(t.getString("name"), "text");

    static const char kStable[] = "stable";
    t.insert(HashDatum::referenced(kStable), HashDatum::referenced(kStable));
    const HashEntry* e = t.find(HashDatum::referenced("stable"));
    ASSERT_NE(e, nullptr);
    // A referenced datum keeps the caller's pointer, so the text must outlive the entry; kStable
    // is static for that reason.
    EXPECT_EQ(e->key().text().data(), kStable);
    EXPECT_EQ(e->value().text().data(), kStable);

    // Re-inserting an entry's own key and value copies them safely.
    const HashEntry* own = t.find(HashDatum::copied("name"));
    // The arguments point into the very entry being replaced, and its value must still read "text"
    // afterwards.
    t.insert(own->key(), own->value());
    EXPECT_EQ(t.getString("name"), "text");
}

// One value to store and what getInteger and getString must then return for it.
struct ValueCase {
    const char* name;
    HashDatum value;
    int32_t integer;
    std::optional<std::string> text;
};

TEST(HashTable, GettersConvertTheValue) {
    static const char kReferenced[] = "34";
    const ValueCase cases[] = {
        {"integer", HashDatum::number(87), 87, "87"},
        {"negative", HashDatum::number(-5), -5, "-5"},
        {"decimal string", HashDatum::copied("12"), 12, "12"},
        {"letters", HashDatum::copied("x"), 0, "x"},
        {"signed with blanks", HashDatum::copied(" \t-7"), -7, " \t-7"},
        {"digits then letters", HashDatum::copied("12ab"), 12, "12ab"},
        {"referenced string", HashDatum::referenced(kReferenced), 0, "34"},
    };
    HashTable t(0);
    // Number values read back as decimal text; copied strings read as integers through leading
    // blanks, a sign and digits up to the first non-digit, so "12ab" gives 12 and "x" gives 0. The
    // referenced "34" gives 0 from getInteger although its text reads back as "34".
    for (const ValueCase& c : cases) {
        t.insert(HashDatum::copied(c.name), c.value);
        EXPECT_EQ(t.getInteger(c.name), c.integer) << c.name;
        EXPECT_EQ(t.getString(c.name), c.text) << c.name;
    }
    EXPECT_EQ(t.getInteger("absent"), 0);
    EXPECT_EQ(t.getString("absent"), std::nullopt);
}

} // namespace
} // namespace xq32
