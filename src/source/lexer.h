// The lexical analyser: characters of the current source become tokens.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "diag/diagnostics.h"
#include "source/files.h"
#include "source/token.h"

namespace xq32 {

// Character classes: each byte (and the end of file, 256) has one class,
// and each class has one handler in the analyser.
enum CharClass : uint8_t {
    CC_AMP = 0,
    CC_EQ = 1,
    CC_INVALID = 2,
    CC_CARET = 3,
    CC_COMMA = 4,
    CC_DIGIT = 5,
    CC_HASH = 6,
    CC_DOLLAR = 7,
    CC_DOT = 8,
    CC_GT = 9,
    CC_LETTER = 10,
    CC_COLON = 11,
    CC_LBRACKET = 12,
    CC_LPAREN = 13,
    CC_LT = 14,
    CC_MINUS = 15,
    CC_PLUS = 16,
    CC_QUOTE = 17,
    CC_RBRACKET = 18,
    CC_RPAREN = 19,
    CC_SEMICOLON = 20,
    CC_BLANK = 21,
    CC_TILDE = 22,
    CC_PIPE = 23,
    CC_STAR = 24,
    CC_SLASH = 25,
    CC_EOF = 26,
    CC_LINE_END = 27,
};
inline constexpr int kCharClassCount = CC_LINE_END + 1;

int charClass(int ch);
// The token kind of a single-character class (read backwards by the
// expectation messages to find a punctuation character).
int classKind(int cls);
// The character that makes a punctuation token kind, or 0.
char punctuationChar(int kind);

// The lexical part of the compile state: the current token, read from the
// file table's current source. Every report made "here" is placed at the
// current token.
struct Lexer {
    Lexer(Diagnostics& d, FileTable& f) : diag(d), files(f) { d.here = &token; }
    Lexer(const Lexer&) = delete;
    Lexer& operator=(const Lexer&) = delete;

    Diagnostics& diag;
    FileTable& files;
    Token token; // the current token
    Token saved; // push-back
    int pending = 0;
    bool skipping = false; // a false conditional section is passed over
    bool reportLexicalErrors = true;
    bool definedIsKeyword = false; // inside the condition of an #if
    // The text of the last identifier read and its hashWithoutCase, taken
    // while it was read: a lookup of the same view (texts never change while
    // the compilation lasts) need not hash it again.
    std::string_view hashedWord;
    uint32_t hashedWordHash = 0;
    // Token texts that are no view of one source's text, kept until the
    // compilation ends (see keepText).
    std::deque<std::string> keptTexts;

    // The current token's position, kept for a report made later.
    SourceSpan here() const { return token; }
};

// Makes the next token current and returns its kind.
int nextToken(Lexer& lx);
// Push-back for string indexing: the next token is a number 1 (length 0),
// then the current token again.
void pushBackToken(Lexer& lx);
// Reads the key text after "<" up to ">" into the token (kind key name).
void readKeyName(Lexer& lx);
// The rest of the current line (not its line end) into the token text.
void readRestOfLine(Lexer& lx);
// Characters up to the line end (at most limit - 1), consuming the line end.
// With tooLong given, a longer line stops the reading there and sets it.
std::string readLine(Lexer& lx, int limit, bool* tooLong = nullptr);
void skipRestOfLine(Lexer& lx);
// Opens a source file (see openSourceFile); the current token takes the
// position of the new file's start.
int openSource(Lexer& lx, const SourcePosition* at, std::string_view path);

// Keyword token kind of an identifier's text, or 0 for a plain identifier.
int keywordKind(Lexer& lx, std::string_view text);
// A copy of `text` that lives as long as the lexer, for a token text made
// of characters that are not side by side in one source.
std::string_view keepText(Lexer& lx, std::string_view text);

} // namespace xq32
