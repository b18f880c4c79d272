/*
 * Checks format() against a table of format strings, argument lists and expected output, covering
 * hex and decimal conversions, widths, zero padding, %s and %fs strings, %c, %% and letters that
 * are no conversion.
 */
#include <gtest/gtest.h>

#include "diag/format.h"

namespace xq32 {
namespace {

struct FormatCase {
    const char* text;
    std::initializer_list<FmtArg> args;
    const char* expected;
};

TEST(Format, ConversionsAndWidths) {
    // Plain %d and %x take the low 16 bits: 70000 is 0x11170, leaving 0x1170 = 4464, and 0x18000
    // leaves 0x8000, sign-extended to ffff8000. A value wider than its field prints asterisks, as
    // "1000" in width 2 gives "**", and %c takes the low byte, 0x16B giving 'k'.
    const FormatCase cases[] = {
        {"%4x", {int32_t{255}}, "  ff"},
        {"%2x", {int32_t{4096}}, "**"},
        {"%lx", {int32_t{-1}}, "ffffffff"},
        {"%d", {int32_t{70000}}, "4464"},
        {"%x", {int32_t{-1}}, "ffffffff"}, // 16 bits, sign-extended
        {"%x", {int32_t{0x18000}}, "ffff8000"},
        {"%ld", {int32_t{-70000}}, "-70000"},
        {"%i", {int32_t{-5}}, "-5"},
        {"%04x", {int32_t{10}}, "000a"},
        {"%s and %fs", {"one", "two"}, "one and two"},
        {"%c%c", {int32_t{'o'}, int32_t{0x16B}}, "ok"},
        {"100%%", {}, "100%"},
        {"%lq", {}, "q"},   // "l" with another letter: the letter, no argument
        {"%f1", {}, "%f1"}, // "f" without "s" is no conversion
        {"%3s|", {"abcd"}, "***|"},
        {"%8s|", {"abc"}, "     abc|"},
        {"%2x%4lx%4lx%fs", {int32_t{1}, int32_t{0x5A21}, int32_t{0x7C00}, "x.s"}, " 15a217c00x.s"},
    };
    for (const FormatCase& fc : cases)
        EXPECT_EQ(format(fc.text, fc.args), fc.expected) << fc.text;
}

} // namespace
} // namespace xq32
