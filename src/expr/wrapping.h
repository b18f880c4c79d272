// Constant arithmetic. Integers are 32 bits and wrap around the way the
// editor's machine does: 2147483647 + 1 is -2147483648, with no overflow
// check. The operations work on the unsigned values, where wrapping is the
// rule of the language, and give back the bit pattern as a signed value.
#pragma once

#include <cstdint>

namespace xq32 {

constexpr int32_t wrapped(uint32_t bits) {
    return static_cast<int32_t>(bits);
}

constexpr int32_t wrappingAdd(int32_t a, int32_t b) {
    return wrapped(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int32_t wrappingSubtract(int32_t a, int32_t b) {
    return wrapped(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

constexpr int32_t wrappingMultiply(int32_t a, int32_t b) {
    return wrapped(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

constexpr int32_t wrappingNegate(int32_t a) {
    return wrapped(0u - static_cast<uint32_t>(a));
}

// `count` is 0 to 31.
constexpr int32_t wrappingShiftLeft(int32_t a, int count) {
    return wrapped(static_cast<uint32_t>(a) << count);
}

static_assert(wrappingAdd(2147483647, 1) == -2147483647 - 1);
static_assert(wrappingSubtract(-2147483647 - 1, 1) == 2147483647);
static_assert(wrappingMultiply(65536, 65536) == 0);
static_assert(wrappingMultiply(-2147483647 - 1, -1) == -2147483647 - 1);
static_assert(wrappingNegate(-2147483647 - 1) == -2147483647 - 1);
static_assert(wrappingShiftLeft(1, 31) == -2147483647 - 1);

} // namespace xq32
