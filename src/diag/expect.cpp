/*
 * Each check compares the current token and, on a mismatch, ends the run with fatal 336 "<text>
 * expected"; on a match it reads the next token.
 */
#include "diag/expect.h"

#include <string>

#include "diag/format.h"
#include "driver/compiler.h"
#include "source/keywords.h"

namespace xq32 {

void sayExpected(Compiler& c, std::string_view text) {
    fatalHere(c, format("%s expected", {text}), 336);
}

void expect(Compiler& c, int kind, std::string_view text) {
    if (c.lex.token.kind != kind) sayExpected(c, text);
    nextToken(c);
}

void expectIdentifier(Compiler& c, std::string_view text) {
    if (c.lex.token.kind != TK_IDENT) sayExpected(c, std::string(text) + " identifier");
    nextToken(c);
}

void expectPunctuation(Compiler& c, int kind) {
    if (c.lex.token.kind != kind) {
        // Builds a quoted one-character string such as "'('" from the punctuation kind.
        const char quoted[] = {'\'', punctuationChar(kind), '\'', '\0'};
        sayExpected(c, quoted);
    }
    nextToken(c);
}

void expectKeyword(Compiler& c, int kind) {
    const Token& t = c.lex.token;
    if (t.kind != kind) {
        // A current token that is not a keyword at all is treated as an internal error, fatal 347,
        // not as a syntax error.
        if (keywordKind(c, t.text) == 0) internalError(c, "Unknown keyword");
        const char* text = keywordText(kind);
        fatalHere(c, format("'%s' keyword expected", {text ? text : ""}), 336);
    }
    nextToken(c);
}

} // namespace xq32
