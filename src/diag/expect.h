// The expectation routines: each checks the current token and, when it is
// not what the grammar needs, reports "... expected" (fatal 336).
#pragma once

#include <string_view>

namespace xq32 {

struct Compiler;

// A token of `kind`; reads past it. Otherwise "<text> expected".
void expect(Compiler& c, int kind, std::string_view text);
// An identifier; reads past it. Otherwise "<text> identifier expected".
void expectIdentifier(Compiler& c, std::string_view text);
// A punctuation token; reads past it. Otherwise "'(' expected" and the like.
void expectPunctuation(Compiler& c, int kind);
// A keyword token; reads past it. When the token found is itself a keyword:
// "'<expected>' keyword expected"; otherwise the internal error "Unknown keyword".
void expectKeyword(Compiler& c, int kind);
// Reports "<text> expected" without looking at the token.
[[noreturn]] void sayExpected(Compiler& c, std::string_view text);

} // namespace xq32
