// The expectation routines: each checks the current token and, when it is
// not what the grammar needs, reports "... expected" (fatal 336). With them
// the reports that depend on the kind of token found.
#pragma once

#include <string_view>

#include "source/lexer.h"

namespace xq32 {

// A token of `kind`; reads past it. Otherwise "<text> expected".
void expect(Lexer& lx, int kind, std::string_view text);
// An identifier; reads past it. Otherwise "<text> identifier expected".
void expectIdentifier(Lexer& lx, std::string_view text);
// A punctuation token; reads past it. Otherwise "'(' expected" and the like.
void expectPunctuation(Lexer& lx, int kind);
// A keyword token; reads past it. When the token found is itself a keyword:
// "'<expected>' keyword expected"; otherwise the internal error "Unknown keyword".
void expectKeyword(Lexer& lx, int kind);
// `end` [name] at the end of a declaration: a name on the same line as
// `end` must be the declaration's own, else "identifier '<name>' expected".
// Returns the position of `end`.
SourcePosition expectEnd(Lexer& lx, std::string_view name);
// The name of a declaration: keywords are let through, to be refused by the
// reserved-word test of the declaration itself; any other token that is not
// an identifier is "<what> identifier expected". Reads nothing.
void requireDeclarationName(Lexer& lx, std::string_view what);
// Reports "<text> expected" without looking at the token.
[[noreturn]] void sayExpected(Lexer& lx, std::string_view text);

// The syntax-error rule: an invalid character, an unexpected end of file, or
// a plain syntax error, by the current token's kind.
[[noreturn]] void syntaxError(Lexer& lx);
// The source ended inside a construct that began at (line, column).
[[noreturn]] void unexpectedEndIn(Lexer& lx, std::string_view construct, int line, int column);

} // namespace xq32
