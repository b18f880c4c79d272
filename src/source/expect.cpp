/*
 * Each routine checks the lexer's current token against what the grammar needs and, on a mismatch,
 * reports a fatal error through fatalHere or sayExpected; otherwise the expect routines step past
 * the token with nextToken. expectEnd and syntaxError choose their message from the token found,
 * and unexpectedEndIn reports at the current source file's reading position, not at a token.
 */
#include "source/expect.h"

#include <string>

#include "diag/format.h"
#include "platform/case.h"
#include "source/keywords.h"

namespace xq32 {

void sayExpected(Lexer& lx, std::string_view text) {
    fatalHere(lx.diag, format("%s expected", {text}), 336);
}

void expect(Lexer& lx, int kind, std::string_view text) {
    if (lx.token.kind != kind) sayExpected(lx, text);
    nextToken(lx);
}

void expectIdentifier(Lexer& lx, std::string_view text) {
    if (lx.token.kind != TK_IDENT) sayExpected(lx, std::string(text) + " identifier");
    nextToken(lx);
}

void expectPunctuation(Lexer& lx, int kind) {
    if (lx.token.kind != kind) {
        // A NUL-terminated three-character text, so the message quotes the punctuation character,
        // as in "'(' expected".
        const char quoted[] = {'\'', punctuationChar(kind), '\'', '\0'};
        sayExpected(lx, quoted);
    }
    nextToken(lx);
}

void expectKeyword(Lexer& lx, int kind) {
    const Token& t = lx.token;
    if (t.kind != kind) {
        if (keywordKind(lx, t.text) == 0) internalError(lx.diag, "Unknown keyword");
        const char* text = keywordText(kind);
        fatalHere(lx.diag, format("'%s' keyword expected", {text ? text : ""}), 336);
    }
    nextToken(lx);
}

SourcePosition expectEnd(Lexer& lx, std::string_view name) {
    const SourcePosition at = lx.here();
    expectKeyword(lx, TK_END);
    const Token& t = lx.token;
    // The name is checked only when it sits on the same file and line as `end`, so an identifier
    // on a later line is left to be read as the next token.
    if (t.kind == TK_IDENT && t.file == at.file && t.line == at.line) {
        if (!sameWord(t.text, name))
            fatalHere(lx.diag, format("identifier '%s' expected", {name}), 336);
        nextToken(lx);
    }
    return at;
}

void requireDeclarationName(Lexer& lx, std::string_view what) {
    const int kind = lx.token.kind;
    // A non-null keywordText marks the kind as a keyword.
    if (kind == TK_IDENT || keywordText(kind) != nullptr || kind == TK_DEFINED) return;
    sayExpected(lx, std::string(what) + " identifier");
}

void syntaxError(Lexer& lx) {
    const Token& t = lx.token;
    if (t.kind == TK_INVALID) {
        // An empty invalid token is shown with code 0x0.
        unsigned char ch = t.text.empty() ? 0 : static_cast<unsigned char>(t.text[0]);
        fatalHere(lx.diag, format("Invalid character '%s' (0x%x)", {t.text, int32_t{ch}}), 346);
    }
    if (t.kind == TK_EOF) fatalHere(lx.diag, "Unexpected end-of-file", 326);
    fatalHere(lx.diag, "syntax error", 333);
}

void unexpectedEndIn(Lexer& lx, std::string_view construct, int line, int column) {
    // The reading position of the current file slot, passed column before line.
    const FileSlot& f = *lx.files.current;
    fatalAt(lx.diag,
            format("Unexpected end of file in %s started at (%d,%d)", {construct, line, column}),
            f.column, f.line, f.fileNumber, 326);
}

} // namespace xq32
