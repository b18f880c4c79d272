/*
 * Checks at compile time that the string and integer layout tables tile the settings record, then
 * reads and writes its fields. Words are stored low byte first; a string field keeps its length
 * word at offset + 2 and its text from offset + 4, followed by a zero byte.
 */
#include "builtins/settings_record.h"

#include <cassert>

namespace xq32 {
namespace {

// The layout tables must tile the record exactly: string fields back to back
// from offset 2 up to the integer fields, integer fields up to the end.
constexpr bool stringFieldsTile() {
    // The first string field starts at 2, after the record's first word. Each field takes four
    // header bytes, its maximum text bytes and one zero byte, so a maximum of 8 spans 13 bytes.
    uint32_t offset = 2;
    for (int s = 0; s < kStringSlotCount; ++s) {
        const StringSlot& field = kStringSlots[s];
        if (field.slot != s || field.offset != offset) return false;
        if (field.defaultText.size() > field.maximum) return false;
        offset += 4u + field.maximum + 1u;
    }
    return offset == kIntegerFieldsOffset;
}
static_assert(stringFieldsTile());

constexpr bool integerSlotsInOrder() {
    for (int s = 0; s < kIntegerSlotCount; ++s) {
        const IntegerSlot& field = kIntegerSlots[s];
        if (field.slot != s) return false;
        // A boolean slot must carry a range of exactly 0 to 1.
        if (field.isBool && (!field.hasRange || field.minimum != 0 || field.maximum != 1)) {
            return false;
        }
    }
    return true;
}
static_assert(integerSlotsInOrder());
// One past the last integer slot must be the record's end, so the integer fields close the record.
static_assert(integerFieldOffset(kIntegerSlotCount) == kSettingsRecordSize);

} // namespace

uint16_t SettingsRecord::wordAt(size_t offset) const {
    return static_cast<uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
}

void SettingsRecord::putWordAt(size_t offset, uint16_t value) {
    bytes_[offset] = static_cast<uint8_t>(value & 0xFF);
    bytes_[offset + 1] = static_cast<uint8_t>(value >> 8);
}

uint16_t SettingsRecord::getInt(int slot) const {
    assert(slot >= 0 && slot < kIntegerSlotCount);
    return wordAt(integerFieldOffset(slot));
}

void SettingsRecord::setInt(int slot, uint16_t value) {
    assert(slot >= 0 && slot < kIntegerSlotCount);
    putWordAt(integerFieldOffset(slot), value);
}

std::string_view SettingsRecord::getString(int slot) const {
    assert(slot >= 0 && slot < kStringSlotCount);
    const StringSlot& field = kStringSlots[slot];
    size_t length = wordAt(field.offset + 2u);
    // A stored length above the maximum is cut to it, which keeps the view inside the field.
    if (length > field.maximum) length = field.maximum;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + field.offset + 4,
                            length);
}

void SettingsRecord::setString(int slot, std::string_view text) {
    assert(slot >= 0 && slot < kStringSlotCount);
    const StringSlot& field = kStringSlots[slot];
    // Longer text is cut to the maximum, so the zero byte written after it lands on the field's
    // last byte at most.
    if (text.size() > field.maximum) text = text.substr(0, field.maximum);
    size_t at = field.offset + 4u;
    for (char c : text)
        bytes_[at++] = static_cast<uint8_t>(c);
    bytes_[at] = 0;
    putWordAt(field.offset + 2u, static_cast<uint16_t>(text.size()));
}

} // namespace xq32
