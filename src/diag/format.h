// The message formatter that every diagnostic and record text goes through.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace xq32 {

// One formatter argument. Each argument fills one 32-bit slot: a number, or
// a text for the "s" and "fs" conversions.
struct FmtArg {
    FmtArg(int32_t v) : number(v) {}
    FmtArg(uint32_t v) : number(static_cast<int32_t>(v)) {}
    FmtArg(int64_t v) : number(static_cast<int32_t>(v)) {}
    FmtArg(uint16_t v) : number(v) {}
    FmtArg(const char* s) : text(s ? s : "") {}
    FmtArg(std::string_view s) : text(s) {}
    FmtArg(const std::string& s) : text(s) {}
    int32_t number = 0;
    std::string_view text;
};

// Formats `text`: "%[width]conversion" where the conversions are s and fs
// (text), c (character), d and i (16-bit signed decimal), x (16-bit value,
// sign-extended, lower-case hexadecimal), ld and li (32-bit decimal), lx
// (32-bit hexadecimal). A width that begins with 0 pads with zeros, else with
// blanks; a result longer than the width becomes that many asterisks.
std::string format(std::string_view text, std::initializer_list<FmtArg> args = {});

} // namespace xq32
