/*
 * Tests the lexer by writing source text into a scratch directory, opening it with openSource and
 * pulling tokens with nextToken from the lexer held by a CapturedCompiler, whose captured console
 * output the tests search for diagnostics. The tokens helper copies each token's kind, text,
 * position and value until TK_EOF or a FatalError. Other tests call openSource, nextToken,
 * readKeyName and pushBackToken directly because they depend on call order: readKeyName follows a
 * TK_KEY or TK_LT token, and an include is opened partway through its includer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "source/lexer.h"
#include "test_support.h"

namespace xq32 {
namespace {

using test::CapturedCompiler;
using test::ScratchDir;

// Where an #include directive stands in the tests that open includes.
constexpr SourcePosition kIncludeAt{0, 1, 1};

// A copy of the lexer's current token, taken before the next nextToken call replaces it in
// cc->lex.token.
struct Tok {
    int kind;
    std::string text;
    int line;
    int column;
    int32_t value;
};

// Tokenises a whole source; stops at the end of file or at a fatal error.
std::vector<Tok> tokens(CapturedCompiler& cc, const ScratchDir& dir, const std::string& source,
                        bool* fatal = nullptr) {
    // Each call writes t.s again, so a test that reuses one ScratchDir lexes only its latest
    // source.
    std::string path = dir.write("t.s", source);
    std::vector<Tok> out;
    try {
        openSource(cc->lex, nullptr, path);
        for (;;) {
            int kind = nextToken(cc->lex);
            const Token& t = cc->lex.token;
            // Only the first length characters count as the token's text, so a token with length 0
            // records an empty text.
            out.push_back({kind, std::string(t.text.substr(0, static_cast<size_t>(t.length))),
                           t.line, t.column, t.value});
            // The TK_EOF token is recorded too, so six source tokens give a vector of seven.
            if (kind == TK_EOF) break;
        }
        // Tokens read before a FatalError are still returned; fatal only tells the caller whether
        // one cut the run short.
        if (fatal) *fatal = false;
    } catch (const FatalError&) {
        if (fatal) *fatal = true;
    }
    return out;
}

std::vector<int> kinds(const std::vector<Tok>& ts) {
    std::vector<int> k;
    for (const Tok& t : ts)
        k.push_back(t.kind);
    return k;
}

TEST(Lexer, OperatorsAndKeywords) {
    CapturedCompiler cc;
    ScratchDir dir;
    auto ts = tokens(cc, dir, "if(a==b) IF If iff <> <= >= .. . = $ # : ; , ~ ^ & |");
    // Keywords match in any case (IF, If) but only as whole words, so iff is an identifier; <> and
    // .. are single tokens, not two.
    EXPECT_EQ(kinds(ts), (std::vector<int>{TK_IF,     TK_LPAREN, TK_IDENT,  TK_EQEQ,      TK_IDENT,
                                           TK_RPAREN, TK_IF,     TK_IF,     TK_IDENT,     TK_NE,
                                           TK_LE,     TK_GE,     TK_DOTDOT, TK_DOT,       TK_ASSIGN,
                                           TK_DOLLAR, TK_HASH,   TK_COLON,  TK_SEMICOLON, TK_COMMA,
                                           TK_TILDE,  TK_CARET,  TK_AMP,    TK_PIPE,      TK_EOF}));
    EXPECT_EQ(ts[2].text, "a");
}

TEST(Lexer, NumberRule) {
    CapturedCompiler cc;
    ScratchDir dir;
    auto ts = tokens(cc, dir, "0x1F 1Fh 101b 0FFh 12ab 1_000");
    // Each invalid number still lexes as one token, so the six numbers and TK_EOF make seven.
    ASSERT_EQ(ts.size(), 7u);
    EXPECT_EQ(ts[0].value, 31);
    EXPECT_EQ(ts[1].value, 31);
    EXPECT_EQ(ts[2].value, 5);
    EXPECT_EQ(ts[3].value, 255);
    EXPECT_EQ(ts[4].kind, TK_NUMBER);
    EXPECT_EQ(cc->diag.errors, 2); // 12ab and 1_000
    // 0x1F, 1Fh, 101b and 0FFh with their blanks fill columns 1 to 19, so the error at (1,20) is
    // the one for 12ab.
    EXPECT_NE(cc.output.find("Error   2205  (1,20)     invalid number"), std::string::npos);
}

TEST(Lexer, NamedConstants) {
    CapturedCompiler cc;
    ScratchDir dir;
    auto ts = tokens(cc, dir, "_INSERT_ _dont_prompt_ _NO_SUCH_ ___");
    ASSERT_EQ(ts.size(), 5u);
    EXPECT_EQ(ts[0].kind, TK_NUMBER);
    // Named constants become number tokens carrying their value, and an unknown name still yields
    // a token with value 0 besides its diagnostic.
    EXPECT_EQ(ts[0].value, 8);
    EXPECT_EQ(ts[1].value, 1);
    EXPECT_EQ(ts[2].value, 0);
    EXPECT_NE(cc.output.find("Unknown keyword '_NO_SUCH_'"), std::string::npos);
    EXPECT_NE(cc.output.find("Unknown keyword '___'"), std::string::npos);
    cc->lex.reportLexicalErrors = false;
}

TEST(Lexer, StringsKeepTheOtherQuote) {
    CapturedCompiler cc;
    ScratchDir dir;
    auto ts = tokens(cc, dir, "'say \"hi\"' \"it's\" ''");
    ASSERT_EQ(ts.size(), 4u);
    EXPECT_EQ(ts[0].kind, TK_STRING_LIT);
    // The delimiting quotes are not part of the text, and a quote of the other kind is an ordinary
    // character inside it.
    EXPECT_EQ(ts[0].text, "say \"hi\"");
    EXPECT_EQ(ts[1].text, "it's");
    EXPECT_EQ(ts[2].text, "");
}

TEST(Lexer, LineEndsAndColumns) {
    CapturedCompiler cc;
    ScratchDir dir;
    // CR, LF and CR LF each end one line; LF CR ends two. Tabs are one column.
    auto ts = tokens(cc, dir, "a\rb\nc\r\nd\n\re\t\x0c\x1a f");
    ASSERT_EQ(ts.size(), 7u);
    const int lines[] = {1, 2, 3, 4, 6, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ts[static_cast<size_t>(i)].line, lines[i]) << i;
    // e is at column 1, the tab at 2, the form feed at 3 and 0x1A at 4, the blank at 5, so f is at
    // column 6; those control characters take a column but make no token.
    EXPECT_EQ(ts[5].column, 6);
}

TEST(Lexer, CommentsDoNotNest) {
    CapturedCompiler cc;
    ScratchDir dir;
    auto ts = tokens(cc, dir, "/* a /* b */ c // d\n e");
    ASSERT_EQ(ts.size(), 3u);
    EXPECT_EQ(ts[0].text, "c");
    EXPECT_EQ(ts[1].text, "e");
    EXPECT_EQ(ts[1].line, 2);
}

TEST(Lexer, KeyNameOnlyAtLineStart) {
    CapturedCompiler cc;
    ScratchDir dir;
    auto ts = tokens(cc, dir, "<x a < b\nx // comment\n<y");
    EXPECT_EQ(kinds(ts), (std::vector<int>{TK_KEY, TK_IDENT, TK_IDENT, TK_LT, TK_IDENT, TK_IDENT,
                                           TK_KEY, TK_IDENT, TK_EOF}));
}

TEST(Lexer, ReadKeyName) {
    CapturedCompiler cc;
    ScratchDir dir;
    std::string path = dir.write("k.s", "<Ctrl A> x <F1> <=y>\n<>>\n<open");
    openSource(cc->lex, nullptr, path);
    EXPECT_EQ(nextToken(cc->lex), TK_KEY);
    // readKeyName replaces the current token's text with everything from just after the < up to
    // the next >, blanks included.
    readKeyName(cc->lex);
    EXPECT_EQ(cc->lex.token.text, "Ctrl A");
    EXPECT_EQ(nextToken(cc->lex), TK_IDENT);
    EXPECT_EQ(nextToken(cc->lex), TK_LT);
    readKeyName(cc->lex);
    EXPECT_EQ(cc->lex.token.text, "F1");
    // Although <= lexed as one token, readKeyName restarts just after the <, so the = becomes the
    // first character of the name.
    EXPECT_EQ(nextToken(cc->lex), TK_LE);
    readKeyName(cc->lex);
    EXPECT_EQ(cc->lex.token.text, "=y");
    EXPECT_EQ(nextToken(cc->lex), TK_KEY); // at a line start the text may begin with ">"
    readKeyName(cc->lex);
    EXPECT_EQ(cc->lex.token.text, ">");
    EXPECT_EQ(nextToken(cc->lex), TK_KEY);
    // The last line has no >, so the key name runs into the end of the file.
    EXPECT_THROW(readKeyName(cc->lex), FatalError);
    EXPECT_NE(cc.output.find("Key not closed"), std::string::npos);
}

TEST(Lexer, LongIdentifiersKeepSixtyFourCharacters) {
    CapturedCompiler cc;
    ScratchDir dir;
    std::string name(70, 'q');
    auto ts = tokens(cc, dir, name + " x");
    // The six characters past 64 are dropped instead of starting another token, so q..q, x and
    // TK_EOF make three.
    ASSERT_EQ(ts.size(), 3u);
    EXPECT_EQ(ts[0].text, std::string(64, 'q'));
    EXPECT_EQ(ts[1].text, "x");
}

TEST(Lexer, PushBackDeliversOneThenTheSavedToken) {
    CapturedCompiler cc;
    ScratchDir dir;
    std::string path = dir.write("p.s", "] z");
    openSource(cc->lex, nullptr, path);
    nextToken(cc->lex);
    // After a push-back the next call yields a number token of value 1 with no text, and only the
    // call after it returns the pushed-back ].
    pushBackToken(cc->lex);
    EXPECT_EQ(nextToken(cc->lex), TK_NUMBER);
    EXPECT_EQ(cc->lex.token.value, 1);
    EXPECT_EQ(cc->lex.token.length, 0);
    EXPECT_EQ(nextToken(cc->lex), TK_RBRACKET);
    EXPECT_EQ(nextToken(cc->lex), TK_IDENT);
}

TEST(Lexer, StringTooLongOrUnterminated) {
    for (const std::string& src : {std::string("'abc\n'"), "'" + std::string(1024, 'a') + "'"}) {
        CapturedCompiler cc;
        ScratchDir dir;
        bool fatal = false;
        tokens(cc, dir, src, &fatal);
        EXPECT_TRUE(fatal);
        // A line end inside the string and a 1024-character string both end lexing with a
        // FatalError and report the position of the opening quote.
        EXPECT_NE(cc.output.find("Error   2330  (1,1)      String not terminated"),
                  std::string::npos);
    }
    CapturedCompiler cc;
    ScratchDir dir;
    // 1023 characters is the longest string accepted; the 1024-character case above was fatal.
    auto ts = tokens(cc, dir, "'" + std::string(1023, 'a') + "'");
    EXPECT_EQ(ts[0].text.size(), 1023u);
}

TEST(Lexer, SkippingSuppressesLexicalErrors) {
    CapturedCompiler cc;
    ScratchDir dir;
    // With skipping set, lexical problems give tokens but no output: the open string ends at its
    // line end, ? becomes TK_INVALID, and 12ab and _NOPE_ remain number tokens.
    cc->lex.skipping = true;
    cc->lex.reportLexicalErrors = false;
    auto ts = tokens(cc, dir, "'open\n? 12ab _NOPE_ x");
    EXPECT_EQ(cc.output, "");
    EXPECT_EQ(kinds(ts), (std::vector<int>{TK_STRING_LIT, TK_INVALID, TK_NUMBER, TK_NUMBER,
                                           TK_IDENT, TK_EOF}));
    // The line end that closed the string is not counted.
    EXPECT_EQ(ts[1].line, 1);
}

TEST(Lexer, CommentAndStringContinueFromAnInclude) {
    CapturedCompiler cc;
    ScratchDir dir;
    std::string inc = dir.write("inc.s", "x /* open");
    std::string main = dir.write("main.s", "a\nb */ y");
    openSource(cc->lex, nullptr, main);
    EXPECT_EQ(nextToken(cc->lex), TK_IDENT); // a
    // Opening an include partway through a source makes the lexer read the include next, and
    // reading resumes in main.s after a once the include ends.
    openSource(cc->lex, &kIncludeAt, inc);
    EXPECT_EQ(nextToken(cc->lex), TK_IDENT); // x, in the include
    EXPECT_EQ(cc->lex.token.file, 1);
    EXPECT_EQ(nextToken(cc->lex), TK_IDENT); // the comment ran on into the includer
    EXPECT_EQ(cc->lex.token.text, "y");
    EXPECT_EQ(cc->lex.token.file, 0);
    EXPECT_EQ(cc->files.names.size(), 2u);

    CapturedCompiler str;
    std::string inc2 = dir.write("inc2.s", "'abc");
    std::string main2 = dir.write("main2.s", "a def' z");
    openSource(str->lex, nullptr, main2);
    nextToken(str->lex);
    openSource(str->lex, &kIncludeAt, inc2);
    EXPECT_EQ(nextToken(str->lex), TK_STRING_LIT);
    // The string opened in inc2.s runs on into main2.s, joining abc with the blank and def that
    // follow a there.
    EXPECT_EQ(str->lex.token.text, "abc def");
    EXPECT_EQ(nextToken(str->lex), TK_IDENT);
}

// A source is read whole, in reads of growing size; a token, blank run or
// comment that the end of the first read cuts in two reads as it does
// anywhere else.
TEST(Lexer, TokensCutByTheReadBufferReadAsAnywhere) {
    const std::string line = "  Name_1 = 0x1F + 12345 * count2 'a string' /* c */ x_y // rest\n";
    CapturedCompiler ref;
    ScratchDir dir;
    std::vector<Tok> expected = tokens(ref, dir, line);
    // The first line fills the buffer up to just before, at, or just after
    // each character of the line.
    const int readSize = kSourceBufferSize - 1;
    for (int shift = 0; shift <= static_cast<int>(line.size()) + 1; ++shift) {
        SCOPED_TRACE(shift);
        // The comment line is 2 + (first - 3) + 1 = first characters, so a first read of readSize
        // characters ends shift characters into the test line; shift 5, for example, cuts it after
        // "  Nam".
        const int first = readSize - shift;
        std::string source = "//" + std::string(static_cast<size_t>(first - 3), 'p') + "\n" + line;
        CapturedCompiler cc;
        std::vector<Tok> ts = tokens(cc, dir, source);
        ASSERT_EQ(ts.size(), expected.size());
        for (size_t i = 0; i < ts.size(); ++i) {
            EXPECT_EQ(ts[i].kind, expected[i].kind) << i;
            EXPECT_EQ(ts[i].text, expected[i].text) << i;
            EXPECT_EQ(ts[i].value, expected[i].value) << i;
            // The position of the TK_EOF token is not compared.
            if (ts[i].kind == TK_EOF) continue;
            // The added comment line moves every token down one line and leaves its column
            // unchanged.
            EXPECT_EQ(ts[i].line, expected[i].line + 1) << i;
            EXPECT_EQ(ts[i].column, expected[i].column) << i;
        }
    }
}

// Token texts are views: they stay valid after their include has ended and
// after later tokens were read, and a word that runs on from an include's
// end into its includer is one word.
TEST(Lexer, TokenTextsOutliveTheirSourceAndLaterTokens) {
    CapturedCompiler cc;
    ScratchDir dir;
    std::string inc = dir.write("inc.s", "alpha 'quoted text' <Ctrl A> wo");
    std::string main = dir.write("main.s", "'a'rd beta\n");
    openSource(cc->lex, nullptr, main);
    // The character r after the closing quote has already been read when the include is opened; it
    // is kept and read again after the include ends, so wo and rd join into word.
    EXPECT_EQ(nextToken(cc->lex), TK_STRING_LIT); // 'a', with "r" current
    openSource(cc->lex, &kIncludeAt, inc);
    std::vector<std::string_view> texts;
    for (int kind = nextToken(cc->lex); kind != TK_EOF; kind = nextToken(cc->lex)) {
        // Calling readKeyName after TK_LT makes the collected text the key name Ctrl A and not the
        // <.
        if (kind == TK_LT) readKeyName(cc->lex);
        texts.push_back(cc->lex.token.text);
    }
    // Every source, the include and main.s, is closed once TK_EOF arrives.
    EXPECT_EQ(cc->files.sourceDepth, 0);
    // The views are compared only after all sources are closed and later tokens have been read.
    EXPECT_EQ(texts, (std::vector<std::string_view>{"alpha", "quoted text", "Ctrl A", "word",
                                                    "beta"}));
}

TEST(Lexer, MainSourceEndingInsideAStringIsAnIncludeError) {
    CapturedCompiler cc;
    ScratchDir dir;
    bool fatal = false;
    // Unlike a string that runs on from an include into its includer, a main source that ends
    // inside a string is fatal and is reported as an include error.
    tokens(cc, dir, "'abc", &fatal);
    EXPECT_TRUE(fatal);
    EXPECT_NE(cc.output.find("#include error"), std::string::npos);
}

TEST(Lexer, TenthSourceFileIsTooManyFilesOpen) {
    CapturedCompiler cc;
    ScratchDir dir;
    std::string path = dir.write("n.s", "x");
    openSource(cc->lex, nullptr, path);
    for (int i = 0; i < 8; ++i)
        openSource(cc->lex, &kIncludeAt, path);
    // The main source and eight includes of the same file make nine open sources; opening a tenth
    // throws.
    EXPECT_EQ(cc->files.sourceDepth, 9);
    EXPECT_THROW(openSource(cc->lex, &kIncludeAt, path), FatalError);
    EXPECT_NE(cc.output.find("Too many files open"), std::string::npos);
}

} // namespace
} // namespace xq32
