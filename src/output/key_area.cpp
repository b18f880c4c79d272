// The key area, little-endian:
//
//   word   number of tables
//   tables, back to back: the global key assignments, then each `keydef`
//     word   table length with its 4-byte head (bit 15: a named key set)
//     word   0
//     first-key list (an empty one is two zero words):
//       byte 0, word N, N words keys, N dwords values
//       the second-key lists of its sequences, in the order of their first keys:
//         byte L, L bytes the compact name of the first key with its NUL
//         (L = 0 for a key without a name), word M, M words keys, M dwords values
//
// The value of a first key of sequences is 80000000 + the distance from the
// start of the first-key list to its second-key list.
#include "output/key_area.h"

#include <string>
#include <vector>

#include "codegen/fixups.h"
#include "codegen/listing.h"
#include "diag/diagnostics.h"
#include "expr/compiler.h"
#include "output/byte_writer.h"
#include "platform/case.h"
#include "source/key_names.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

constexpr size_t kTableHead = 4;
constexpr size_t kEmptyList = 4;

class KeyArea {
  public:
    explicit KeyArea(Diagnostics& diag) : diag_(diag) { out_.put16(0); }

    // One table; returns its size.
    size_t table(const std::vector<KeyNode>& set, bool named) {
        reserve(kTableHead);
        const size_t start = out_.size();
        out_.patch16(0, countTables());
        out_.putZeros(kTableHead);
        if (set.empty()) {
            reserve(kEmptyList);
            out_.putZeros(kEmptyList);
        } else {
            list(set, "", out_.size());
        }
        const size_t size = out_.size() - start;
        out_.patch16(start, static_cast<uint32_t>(size) | (named ? kNamedTable : 0));
        return size;
    }

    size_t size() const { return out_.size(); }
    std::vector<uint8_t> take() { return out_.take(); }

  private:
    uint32_t countTables() { return ++tables_; }

    // Every list is measured, arrays included, before any of it is written.
    void reserve(size_t bytes) {
        if (out_.size() + bytes <= kKeyAreaLimit) return;
        reportPlain(diag_, "Out of Memory", 304);
        endRun(diag_);
    }

    // A list headed by `name` (empty for a first-key list); the second-key
    // lists of its nodes follow it, measured from `firstList`.
    void list(const std::vector<KeyNode>& nodes, const std::string& name, size_t firstList) {
        const size_t nameLength = name.empty() ? 0 : name.size() + 1;
        reserve(1 + nameLength + 2 + 6 * nodes.size());
        out_.put8(static_cast<uint32_t>(nameLength));
        if (nameLength > 0) {
            out_.putBytes(name);
            out_.put8(0);
        }
        out_.put16(static_cast<uint32_t>(nodes.size()));
        for (const KeyNode& node : nodes)
            out_.put16(node.key);
        const size_t values = out_.size();
        out_.putZeros(4 * nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            const KeyNode& node = nodes[i];
            if (node.second.empty()) {
                out_.patch32(values + 4 * i, static_cast<uint32_t>(node.value));
                continue;
            }
            const auto distance = static_cast<uint32_t>(out_.size() - firstList);
            out_.patch32(values + 4 * i, kSecondKeysValue + distance);
            int display = 0;
            list(node.second, compactKeyText(node.key, &display), firstList);
        }
    }

    Diagnostics& diag_;
    ByteWriter out_;
    uint32_t tables_ = 0;
};

} // namespace

void layOutKeyArea(Compiler& c) {
    KeyArea area(c.diag);
    const std::vector<KeyNode> none;
    // The first map line also counts the table count.
    addMapItem(c.map, MapKind::KeyDef, "unnamed",
               static_cast<int>(area.table(c.ui.keySets[0], false) + 2), 0);
    c.ui.keyDefTables.clear();
    for (Symbol* s = c.syms.global.first; s; s = s->next) {
        if (s->cls != SC_KEYDEF) continue;
        const std::vector<KeyNode>& set =
            s->keyList >= 0 ? c.ui.keySets[static_cast<size_t>(s->keyList)] : none;
        const int offset = static_cast<int>(area.size());
        const size_t size = area.table(set, true);
        // The references made before its table existed wait under its value.
        if (s->value < 0) placeTarget(c.code.addresses, offset, s->value);
        s->value = offset;
        s->flags |= SF_INIT; // laid out
        if (sameWord(s->name, "PromptKeys")) {
            c.ui.promptKeys = static_cast<uint32_t>(offset);
            s->flags |= SF_USED;
        }
        c.ui.keyDefTables.push_back(NamedOffset{s->name, offset});
        addMapItem(c.map, MapKind::KeyDef, s->name, static_cast<int>(size), 0);
    }
    c.ui.keyArea = area.take();
}

} // namespace xq32
