/*
 * Implements a chained hash dictionary whose keys and values are each either text or a 32-bit
 * integer. A key's full hash comes from a multiply-by-33 text hash, with integers hashed as their
 * decimal text. The low bits of that hash pick one of a power-of-two number of owning singly
 * linked chains. Each entry keeps its full hash, which speeds comparisons and lets rehash move
 * entries without hashing their text again. insert and remove call checkSize, which inspects the
 * load only now and then and doubles or halves the bucket vector.
 */
#include "source/hash.h"

#include "platform/case.h"
#include "source/keywords.h"
#include "source/number.h"

namespace xq32 {

namespace {

// A new table starts with this many buckets, and never shrinks below it.
constexpr uint32_t kMinBuckets = 32;

// Lengths are compared first, so the kUpperCase mapping runs only for texts of equal length.
bool sameText(std::string_view a, std::string_view b, bool caseInsensitive) {
    if (a.size() != b.size()) return false;
    if (!caseInsensitive) return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (kUpperCase[static_cast<unsigned char>(a[i])] !=
            kUpperCase[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

// Both string kinds count as text; matches uses this to choose between integer and text
// comparison.
bool isString(DatumType type) {
    return type != DatumType::Integer;
}

} // namespace

// Example, "ab" case-sensitive: 5381*33+97 = 177670, then 177670*33+98 = 5863208.
uint32_t hashText(std::string_view text, bool caseInsensitive) {
    if (caseInsensitive) return hashWithoutCase(text);
    uint32_t h = 5381;
    for (char c : text)
        h = h * 33 + static_cast<unsigned char>(c);
    return h;
}

void HashEntry::Stored::assign(HashDatum datum) {
    // Built aside first: the datum may view this entry's own copy.
    Stored fresh;
    fresh.type = datum.type();
    switch (datum.type()) {
    case DatumType::ReferencedString: fresh.referenced = datum.text(); break;
    case DatumType::Integer: fresh.integer = datum.integer(); break;
    case DatumType::CopiedString: fresh.copy.assign(datum.text()); break;
    }
    *this = std::move(fresh);
}

// A copied string's view points into copy, so it stays valid only while the entry lives and until
// its next assign.
HashDatum HashEntry::Stored::view() const {
    switch (type) {
    case DatumType::ReferencedString: return HashDatum::referenced(referenced);
    case DatumType::CopiedString: return HashDatum::copied(copy);
    case DatumType::Integer: break;
    }
    return HashDatum::number(integer);
}

HashTable::HashTable(uint32_t flags) : flags_(flags), tab_(kMinBuckets) {}

HashTable::~HashTable() {
    // Release each chain link by link, so that a long chain cannot exhaust the
    // stack through nested destructors.
    for (std::unique_ptr<HashEntry>& head : tab_)
        while (head)
            head = std::move(head->next_);
}

HashTable::Probe HashTable::probe(HashDatum key) const {
    // An integer key is hashed as its decimal text, always case-sensitively.
    const uint32_t h = key.type() == DatumType::Integer
                           ? hashText(std::to_string(key.integer()), false)
                           : hashText(key.text(), caseInsensitive());
    // The mask needs a power-of-two bucket count, which holds because the count starts at 32 and
    // only ever doubles or halves; 5863208 with 32 buckets lands in bucket 8.
    return {h & (bucketCount() - 1), h};
}

bool HashTable::matches(const HashEntry& entry, HashDatum key, uint32_t fullHash) const {
    // Integer keys compare by value alone, while text keys compare full hashes before bytes.
    if (entry.key_.type != key.type()) return false;
    if (!isString(key.type())) return entry.key_.integer == key.integer();
    return entry.fullHash_ == fullHash &&
           sameText(entry.key_.view().text(), key.text(), caseInsensitive());
}

// Returning the owning link rather than the entry lets remove unlink with a single move and no
// predecessor pointer.
std::unique_ptr<HashEntry>* HashTable::findLink(HashDatum key, const Probe& p) {
    for (std::unique_ptr<HashEntry>* link = &tab_[p.bucket]; *link; link = &(*link)->next_)
        if (matches(**link, key, p.fullHash)) return link;
    return nullptr;
}

const HashEntry* HashTable::find(HashDatum key) const {
    return find(key, probe(key));
}

const HashEntry* HashTable::find(HashDatum key, const Probe& p) const {
    for (const HashEntry* e = tab_[p.bucket].get(); e; e = e->next_.get())
        if (matches(*e, key, p.fullHash)) return e;
    return nullptr;
}

void HashTable::insert(HashDatum key, HashDatum value) {
    // The size check comes before the probe so the bucket is computed against the size after any
    // rehash.
    checkSize(SizeCheck::Grow);
    const Probe p = probe(key);
    std::unique_ptr<HashEntry>* link =
        (flags_ & kHashInsertWithoutSearch) ? nullptr : findLink(key, p);
    HashEntry* entry;
    if (link) {
        // Reused in place: its chain position and full hash stay.
        entry = link->get();
    } else {
        auto fresh = std::make_unique<HashEntry>();
        fresh->fullHash_ = p.fullHash;
        std::unique_ptr<HashEntry>& head = tab_[p.bucket];
        // usedBuckets_ counts non-empty chains, so only an empty head adds one.
        if (!head) ++usedBuckets_;
        fresh->next_ = std::move(head);
        head = std::move(fresh);
        entry = head.get();
        ++entryCount_;
    }
    // On reuse the key is still reassigned, so in a case-insensitive table the stored spelling
    // becomes the latest one; the full hash is unchanged because it ignores case.
    entry->key_.assign(key);
    entry->value_.assign(value);
}

bool HashTable::remove(HashDatum key) {
    const Probe p = probe(key);
    std::unique_ptr<HashEntry>* link = findLink(key, p);
    if (!link) return false;
    --entryCount_;
    // The successor moves into the link before the removed entry is destroyed, keeping the chain
    // intact.
    std::unique_ptr<HashEntry> gone = std::move(*link);
    *link = std::move(gone->next_);
    // The bucket empties only if the removed entry was the chain's sole member.
    if (!tab_[p.bucket]) --usedBuckets_;
    gone.reset();
    checkSize(SizeCheck::Shrink);
    return true;
}

int32_t HashTable::getInteger(std::string_view key) const {
    const HashDatum k = HashDatum::copied(key);
    // Hashing the key as a copied string gives the full hash the second overload expects in either
    // case mode.
    return getInteger(key, probe(k).fullHash);
}

int32_t HashTable::getInteger(std::string_view key, uint32_t fullHash) const {
    const HashEntry* e = tab_[fullHash & (bucketCount() - 1)].get();
    for (; e; e = e->next_.get()) {
        const HashEntry::Stored& k = e->key_;
        // Only copied-string keys match here, unlike find, which also matches a key's type against
        // the probe.
        if (e->fullHash_ == fullHash && k.type == DatumType::CopiedString &&
            sameText(k.copy, key, caseInsensitive()))
            break;
    }
    if (!e) return 0;
    const HashDatum v = e->value();
    switch (v.type()) {
    case DatumType::Integer: return v.integer();
    case DatumType::CopiedString: {
        int used = 0;
        return convertNumber(v.text(), 10, 0, &used);
    }
    // A referenced-string value yields 0.
    case DatumType::ReferencedString: break;
    }
    return 0;
}

std::optional<std::string> HashTable::getString(std::string_view key) const {
    // The probe is a copied string, so a key inserted as a referenced string is not found.
    const HashEntry* e = find(HashDatum::copied(key));
    if (!e) return std::nullopt;
    const HashDatum v = e->value();
    if (v.type() == DatumType::Integer) return std::to_string(v.integer());
    return std::string(v.text());
}

// The load is examined only on every so many counted operations, and the
// table is resized when it leaves a band of 10 % around one entry per bucket.
void HashTable::checkSize(SizeCheck mode) {
    // Operations on an empty table are not counted.
    if (entryCount_ == 0 || usedBuckets_ == 0) return;
    ++operations_;
    const uint32_t buckets = bucketCount();
    // With 32 buckets the limit is 16, so the 17th counted call examines the load; with 1024
    // buckets the limit is 64.
    const uint32_t limit = buckets / 16 > 16 ? buckets / 16 : 16;
    if (limit >= operations_) return;
    operations_ = 0;

    uint32_t newCount;
    if (mode == SizeCheck::Grow) {
        // Example: at 32 buckets growth needs at least 35 entries; at 64 buckets shrinking needs
        // at most 58.
        if (entryCount_ < buckets + buckets / 10) return;
        newCount = buckets * 2;
    } else {
        if (entryCount_ > buckets - buckets / 10) return;
        newCount = buckets / 2;
    }
    // The kMinBuckets floor stops a 32-bucket table from halving.
    if (newCount < kMinBuckets || newCount == buckets) return;
    rehash(newCount);
}

// Moves every entry, bucket by bucket from 0 upwards and along each chain from
// its head, to the head of its new bucket; entries that meet again in one
// bucket therefore end up in reverse order.
void HashTable::rehash(uint32_t newCount) {
    // Both counters are rebuilt from scratch while entries are relinked by their stored full hash.
    std::vector<std::unique_ptr<HashEntry>> old(newCount);
    old.swap(tab_);
    entryCount_ = 0;
    usedBuckets_ = 0;
    for (std::unique_ptr<HashEntry>& head : old) {
        while (head) {
            std::unique_ptr<HashEntry> e = std::move(head);
            head = std::move(e->next_);
            std::unique_ptr<HashEntry>& target = tab_[e->fullHash_ & (newCount - 1)];
            if (!target) ++usedBuckets_;
            e->next_ = std::move(target);
            target = std::move(e);
            ++entryCount_;
        }
    }
}

HashTable makeKeywordDictionary() {
    HashTable table(kHashCaseInsensitive);
    // The table searches before inserting, so a repeated keyword text keeps one entry with the
    // later kind.
    for (const Keyword& k : kKeywords)
        table.insert(HashDatum::copied(k.text), HashDatum::number(k.kind));
    return table;
}

} // namespace xq32
