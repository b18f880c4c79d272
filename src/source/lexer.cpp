#include "source/lexer.h"

#include <array>
#include <iterator>
#include <optional>

#include "diag/format.h"
#include "platform/case.h"
#include "source/expect.h"
#include "source/keywords.h"
#include "source/named_constants.h"
#include "source/number.h"

namespace xq32 {

namespace {

constexpr std::array<uint8_t, 257> makeClassTable() {
    std::array<uint8_t, 257> t{};
    for (int i = 0; i < 257; ++i)
        t[static_cast<size_t>(i)] = CC_INVALID;
    for (int ch = 'A'; ch <= 'Z'; ++ch)
        t[static_cast<size_t>(ch)] = CC_LETTER;
    for (int ch = 'a'; ch <= 'z'; ++ch)
        t[static_cast<size_t>(ch)] = CC_LETTER;
    t['_'] = CC_LETTER;
    for (int ch = '0'; ch <= '9'; ++ch)
        t[static_cast<size_t>(ch)] = CC_DIGIT;
    t['&'] = CC_AMP;
    t['='] = CC_EQ;
    t['^'] = CC_CARET;
    t[','] = CC_COMMA;
    t['#'] = CC_HASH;
    t['$'] = CC_DOLLAR;
    t['.'] = CC_DOT;
    t['>'] = CC_GT;
    t[':'] = CC_COLON;
    t['['] = CC_LBRACKET;
    t['('] = CC_LPAREN;
    t['<'] = CC_LT;
    t['-'] = CC_MINUS;
    t['+'] = CC_PLUS;
    t['"'] = CC_QUOTE;
    t['\''] = CC_QUOTE;
    t[']'] = CC_RBRACKET;
    t[')'] = CC_RPAREN;
    t[';'] = CC_SEMICOLON;
    t['\t'] = CC_BLANK;
    t['\f'] = CC_BLANK;
    t[0x1A] = CC_BLANK;
    t[' '] = CC_BLANK;
    t['~'] = CC_TILDE;
    t['|'] = CC_PIPE;
    t['*'] = CC_STAR;
    t['/'] = CC_SLASH;
    t[256] = CC_EOF;
    t['\r'] = CC_LINE_END;
    t['\n'] = CC_LINE_END;
    return t;
}

constexpr std::array<uint8_t, 257> kClass = makeClassTable();

// Token kind of each class when it makes a single-character token.
constexpr int kClassKind[] = {
    TK_AMP,     TK_ASSIGN, TK_INVALID, TK_CARET,      TK_COMMA,    TK_NUMBER,   TK_HASH,
    TK_DOLLAR,  TK_DOT,    TK_GT,      TK_IDENT,      TK_COLON,    TK_LBRACKET, TK_LPAREN,
    TK_LT,      TK_MINUS,  TK_PLUS,    TK_STRING_LIT, TK_RBRACKET, TK_RPAREN,   TK_SEMICOLON,
    TK_INVALID, TK_TILDE,  TK_PIPE,    TK_STAR,       TK_SLASH,    TK_EOF,      TK_INVALID,
};

constexpr char kClassChar[] = {'&', '=', 0,   '^', ',', 0,   '#', '$', '.', '>', 0,   ':', '[', '(',
                               '<', '-', '+', 0,   ']', ')', ';', 0,   '~', '|', '*', '/', 0,   0};
static_assert(std::size(kClassKind) == kCharClassCount && std::size(kClassChar) == kCharClassCount,
              "one token kind and one character per character class");

// Every byte value at its own position: the text of a one-character token
// is a view of this table.
constexpr std::array<uint8_t, 256> makeCharacters() {
    std::array<uint8_t, 256> t{};
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<uint8_t>(i);
    return t;
}
constexpr std::array<uint8_t, 256> kCharacters = makeCharacters();

std::string_view textOf(const uint8_t* chars, size_t count) {
    return {reinterpret_cast<const char*>(chars), count};
}

std::string_view singleCharacter(int ch) {
    return textOf(&kCharacters[static_cast<size_t>(ch & 0xFF)], 1);
}

// Collects a token's text from the pieces a scan hands over: a view while
// the pieces stand side by side (in one source's text), else a kept copy.
class TextPieces {
  public:
    explicit TextPieces(Lexer& lx) : lx_(lx) {}
    size_t size() const { return kept_ ? kept_->size() : size_; }
    void add(const uint8_t* chars, size_t count) {
        if (count == 0) return;
        const char* text = reinterpret_cast<const char*>(chars);
        if (kept_) {
            kept_->append(text, count);
        } else if (size_ == 0) {
            start_ = text;
            size_ = count;
        } else if (text == start_ + size_) {
            size_ += count;
        } else {
            kept_ = &lx_.keptTexts.emplace_back(start_, size_);
            kept_->append(text, count);
        }
    }
    std::string_view view() const {
        return kept_ ? std::string_view(*kept_) : std::string_view(start_, size_);
    }

  private:
    Lexer& lx_;
    const char* start_ = nullptr;
    size_t size_ = 0;
    std::string* kept_ = nullptr;
};

inline int cur(Lexer& lx) {
    return lx.files.current->current;
}

// The token ends where the current character stands, when that is still on
// the token's line of the token's file (an include file can end right after
// a token).
inline void markTokenEnd(Lexer& lx) {
    const FileSlot& f = *lx.files.current;
    Token& t = lx.token;
    t.endColumn = f.fileNumber == t.file && f.line == t.line ? f.column : 0;
}
inline int advance(Lexer& lx) {
    return nextCharacter(lx.files);
}

// Reads a run of characters that `accept` takes, from the current character
// on, and leaves the first character it refuses current. Within the source's
// text the run is handed to `take` (a pointer and a count) in one piece,
// without a call per character; at the text's end reading goes on
// character by character through the file layer (which ends an include
// file and goes on in its includer), exactly as single reads would.
template <class Accept, class Take> void scanRun(Lexer& lx, Accept accept, Take take) {
    for (;;) {
        FileSlot& f = *lx.files.current;
        if (!accept(f.current)) return;
        if (f.position > 0 && f.position <= f.count) {
            // The current character is buffer[position - 1].
            const uint8_t* buffer = f.buffer;
            const int start = f.position - 1;
            int end = f.position;
            while (end < f.count && accept(buffer[end]))
                ++end;
            take(buffer + start, end - start);
            // As if each character up to buffer[end - 1] had been read.
            f.column += end - start - 1;
            f.position = end;
            f.current = buffer[end - 1];
        } else {
            take(&kCharacters[static_cast<size_t>(f.current & 0xFF)], 1);
        }
        advance(lx);
    }
}

constexpr std::array<bool, 257> makeWordTable() {
    std::array<bool, 257> t{};
    for (size_t ch = 0; ch < t.size(); ++ch)
        t[ch] = kClass[ch] == CC_LETTER || kClass[ch] == CC_DIGIT;
    return t;
}

// Letters, digits and "_": the characters of identifiers and numbers.
constexpr std::array<bool, 257> kWordCharacter = makeWordTable();
inline bool isLineEndOrEof(int ch) {
    return ch == kCharEof || ch == '\r' || ch == '\n';
}

// Consumes a line end (CR, LF or CR LF) and counts it unless it ended an
// include file.
void consumeLineEnd(Lexer& lx) {
    int before = lx.files.current->fileNumber;
    if (cur(lx) == '\r') advance(lx);
    if (cur(lx) == '\n') advance(lx);
    FileSlot& f = *lx.files.current;
    if (f.fileNumber == before) ++f.line;
    f.atLineStart = true;
    f.column = 1;
}

void skipBlockComment(Lexer& lx, int line, int column) {
    for (;;) {
        scanRun(
            lx, [](int ch) { return ch != '*' && !isLineEndOrEof(ch); },
            [](const uint8_t*, int) {});
        int ch = cur(lx);
        if (ch == kCharEof) unexpectedEndIn(lx, "comment", line, column);
        if (kClass[static_cast<size_t>(ch)] == CC_LINE_END) {
            consumeLineEnd(lx);
            continue;
        }
        advance(lx);
        if (ch == '*' && cur(lx) == '/') {
            advance(lx);
            return;
        }
    }
}

void skipLineComment(Lexer& lx) {
    scanRun(
        lx, [](int ch) { return !isLineEndOrEof(ch); }, [](const uint8_t*, int) {});
}

void setSingle(Token& t, int ch, int kind) {
    t.text = singleCharacter(ch);
    t.length = 1;
    t.kind = kind;
}

// Letters, digits and "_" into the token text; characters beyond `keep`
// are read and dropped. With `Hash`, returns the hash of the text kept
// (hashText without regard to case), for the keyword lookup.
template <bool Hash>
[[gnu::always_inline]] inline uint32_t collectWord(Lexer& lx, Token& t, size_t keep) {
    // Usually the whole word lies in the source's text: one pass finds its
    // end (at the latest the NUL after the text) and hashes it.
    FileSlot& f = *lx.files.current;
    if (f.position > 0 && f.position <= f.count) {
        const uint8_t* buffer = f.buffer;
        const int start = f.position - 1;
        int end = start;
        uint32_t hash = 5381;
        while (kWordCharacter[buffer[end]]) {
            if constexpr (Hash) hash = hash * 33 + kUpperCase[buffer[end]];
            ++end;
        }
        if (end < f.count) {
            size_t length = static_cast<size_t>(end - start);
            if (length > keep) {
                length = keep;
                if constexpr (Hash) hash = hashWithoutCase(textOf(buffer + start, length));
            }
            t.text = textOf(buffer + start, length);
            f.column += end - start;
            f.position = end + 1;
            f.current = buffer[end];
            return hash;
        }
    }
    // The word reaches the end of its source (and may go on in the includer).
    TextPieces text(lx);
    uint32_t hash = 5381;
    scanRun(
        lx, [](int ch) { return kWordCharacter[static_cast<size_t>(ch)]; },
        [&](const uint8_t* chars, int count) {
            size_t room = keep - text.size();
            size_t n = static_cast<size_t>(count) < room ? static_cast<size_t>(count) : room;
            text.add(chars, n);
            if constexpr (Hash)
                for (size_t i = 0; i < n; ++i)
                    hash = hash * 33 + kUpperCase[chars[i]];
        });
    t.text = text.view();
    return hash;
}

void scanIdentifier(Lexer& lx, Token& t) {
    const uint32_t hash = collectWord<true>(lx, t, kMaxIdentifier);
    t.length = static_cast<int>(t.text.size());
    lx.hashedWord = t.text;
    lx.hashedWordHash = hash;
    // _UI_MACRO_ names the predefined constant (set when the compilation
    // writes a user interface); other underscore words are named constants.
    if (t.text.size() == 10 && sameWord(t.text, "_UI_MACRO_")) {
        t.kind = TK_IDENT;
        return;
    }
    if (t.text.front() == '_' && t.text.back() == '_') {
        t.kind = TK_NUMBER;
        std::optional<int32_t> v = findNamedConstant(t.text);
        if (v) {
            t.value = *v;
        } else {
            t.value = 0;
            if (lx.reportLexicalErrors)
                reportHere(lx.diag, format("Unknown keyword '%s'", {t.text}), 203);
        }
        return;
    }
    const int kw = findKeyword(t.text, hash);
    t.kind = kw ? kw : lx.definedIsKeyword && sameWord(t.text, "defined") ? TK_DEFINED : TK_IDENT;
}

// The value of a number token made of decimal digits only (the common case,
// which the number rule reads as base 10); nothing for any other text.
std::optional<int32_t> decimalValue(std::string_view text) {
    uint32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint32_t>(c - '0');
    }
    return static_cast<int32_t>(value);
}

void scanNumber(Lexer& lx, Token& t) {
    collectWord<false>(lx, t, kMaxNumberText);
    if (std::optional<int32_t> decimal = decimalValue(t.text)) {
        t.value = *decimal;
    } else {
        int used = 0;
        t.value = convertNumber(t.text, 0, 0, &used);
        if (used != static_cast<int>(t.text.size()) && !lx.skipping)
            reportHere(lx.diag, "invalid number", 205);
    }
    t.kind = TK_NUMBER;
    t.length = 0;
}

// The text up to the closing quote (the same quote character). At most
// kMaxTokenText - 1 characters fit; a longer text or a line end before the
// closing quote is fatal. While a false conditional section is skipped
// nothing is reported: a line end stands in for the closing quote (it is
// consumed as if it were one) and characters beyond the limit are dropped.
// The end of the file is read like any other character: reading on past it
// is the file layer's "#include error".
void scanString(Lexer& lx, Token& t) {
    const int quote = cur(lx);
    advance(lx);
    TextPieces text(lx);
    const size_t limit = kMaxTokenText - 1;
    scanRun(
        lx, [quote](int ch) { return ch != quote && ch != '\r' && ch != '\n'; },
        [&](const uint8_t* chars, int count) {
            size_t room = limit - text.size();
            size_t n = static_cast<size_t>(count);
            if (n > room) {
                if (!lx.skipping) fatalHere(lx.diag, "String not terminated", 330);
                n = room; // the rest is dropped
            }
            text.add(chars, n);
        });
    t.text = text.view();
    if (cur(lx) == quote) {
        advance(lx);
    } else {
        if (!lx.skipping) fatalHere(lx.diag, "String not terminated", 330);
        advance(lx); // the line end stands in for the closing quote
    }
    t.length = static_cast<int>(t.text.size());
    t.kind = TK_STRING_LIT;
}

} // namespace

int charClass(int ch) {
    return kClass[(ch < 0 || ch > 256) ? 256 : static_cast<size_t>(ch)];
}
int classKind(int cls) {
    return kClassKind[cls];
}

char punctuationChar(int kind) {
    for (int cls = 0; cls < kCharClassCount; ++cls)
        if (kClassKind[cls] == kind && kClassChar[cls]) return kClassChar[cls];
    return 0;
}

int keywordKind(Lexer& lx, std::string_view text) {
    const int kw = findKeyword(text);
    return kw == 0 && lx.definedIsKeyword && sameWord(text, "defined") ? TK_DEFINED : kw;
}

std::string_view keepText(Lexer& lx, std::string_view text) {
    return lx.keptTexts.emplace_back(text);
}

namespace {

// The push-back of string indexing: a number 1, then the saved token.
[[gnu::noinline]] int pendingToken(Lexer& lx) {
    Token& t = lx.token;
    if (lx.pending == 1) {
        t = lx.saved;
        lx.pending = 0;
    } else {
        t.kind = TK_NUMBER;
        t.value = 1;
        t.length = 0;
        t.endColumn = 0;
        lx.pending = 1;
    }
    lx.files.current->atLineStart = false;
    return t.kind;
}

// "/" begins a comment or is a token; false when a comment was skipped.
[[gnu::noinline]] bool slashOrComment(Lexer& lx, Token& t) {
    int line = t.line, column = t.column;
    advance(lx);
    if (cur(lx) == '*') {
        advance(lx);
        skipBlockComment(lx, line, column + 1);
        return false;
    }
    if (cur(lx) == '/') {
        skipLineComment(lx);
        return false;
    }
    setSingle(t, '/', TK_SLASH);
    return true;
}

[[gnu::noinline]] void invalidCharacter(Lexer& lx, Token& t, int ch) {
    setSingle(t, ch, TK_INVALID);
    if (lx.reportLexicalErrors && !lx.skipping)
        fatalHere(lx.diag, format("Invalid character '%s' (0x%x)", {t.text, int32_t{ch}}), 346);
    advance(lx);
}

inline void skipBlanks(Lexer& lx) {
    // Usually the blanks end inside the source buffer.
    FileSlot& f = *lx.files.current;
    if (f.position > 0 && f.position < f.count) {
        const uint8_t* buffer = f.buffer;
        int next = f.position;
        while (next < f.count && kClass[buffer[next]] == CC_BLANK)
            ++next;
        if (next < f.count) {
            f.column += next - f.position + 1;
            f.position = next + 1;
            f.current = buffer[next];
            return;
        }
    }
    scanRun(
        lx, [](int c) { return kClass[static_cast<size_t>(c)] == CC_BLANK; },
        [](const uint8_t*, int) {});
}

} // namespace

int nextToken(Lexer& lx) {
    if (lx.pending != 0) return pendingToken(lx);
    Token& t = lx.token;
    for (;;) {
        int ch = cur(lx);
        uint8_t cls = kClass[static_cast<size_t>(ch)];
        if (cls == CC_BLANK) {
            skipBlanks(lx);
            continue;
        }
        if (cls == CC_LINE_END) {
            FileSlot& f = *lx.files.current;
            if (ch == '\n' && f.position > 0 && f.position < f.count) {
                // A line feed with the next line's first character in the
                // buffer: what consumeLineEnd does, without the calls.
                f.current = f.buffer[f.position++];
                ++f.line;
                f.atLineStart = true;
                f.column = 1;
                continue;
            }
            consumeLineEnd(lx);
            continue;
        }
        FileSlot& f = *lx.files.current;
        t.file = f.fileNumber;
        t.line = f.line;
        t.column = f.column;
        t.value = 0;
        switch (cls) {
        case CC_LETTER: scanIdentifier(lx, t); break;
        case CC_DIGIT: scanNumber(lx, t); break;
        case CC_QUOTE: scanString(lx, t); break;
        case CC_EOF:
            t.kind = TK_EOF;
            t.text = {};
            t.length = 0;
            break;
        case CC_INVALID: invalidCharacter(lx, t, ch); break;
        case CC_SLASH:
            if (!slashOrComment(lx, t)) continue;
            break;
        case CC_LT: {
            bool lineStart = f.atLineStart;
            setSingle(t, '<', TK_LT);
            advance(lx);
            if (lineStart) {
                t.kind = TK_KEY;
            } else if (cur(lx) == '=') {
                advance(lx);
                t.kind = TK_LE;
            } else if (cur(lx) == '>') {
                advance(lx);
                t.kind = TK_NE;
            }
            break;
        }
        case CC_EQ:
        case CC_DOT:
        case CC_GT: {
            setSingle(t, ch, kClassKind[cls]);
            advance(lx);
            int next = cur(lx);
            if (ch == '=' && next == '=') {
                advance(lx);
                t.kind = TK_EQEQ;
            } else if (ch == '.' && next == '.') {
                advance(lx);
                t.kind = TK_DOTDOT;
            } else if (ch == '>' && next == '=') {
                advance(lx);
                t.kind = TK_GE;
            }
            break;
        }
        default:
            setSingle(t, ch, kClassKind[cls]);
            advance(lx);
            break;
        }
        break;
    }
    lx.files.current->atLineStart = false;
    markTokenEnd(lx);
    return t.kind;
}

int openSource(Lexer& lx, const SourcePosition* at, std::string_view path) {
    int slot = openSourceFile(lx.files, at, path);
    SourcePosition& p = lx.token;
    p = SourcePosition{lx.files.current->fileNumber, 1, 0};
    return slot;
}

void pushBackToken(Lexer& lx) {
    lx.saved = lx.token;
    lx.pending = 2;
}

namespace {

// Where the current character stands: in the source's text, or (past the
// end of every source) in the table of characters.
const uint8_t* currentCharacter(const FileSlot& f) {
    if (f.position > 0 && f.position <= f.count && f.buffer[f.position - 1] == f.current)
        return &f.buffer[f.position - 1];
    return &kCharacters[static_cast<size_t>(f.current & 0xFF)];
}

} // namespace

void readKeyName(Lexer& lx) {
    Token& t = lx.token;
    TextPieces text(lx);
    if (t.kind == TK_LE) {
        // The "=" of "<=" begins the name; it usually stands just before the
        // current character.
        const FileSlot& f = *lx.files.current;
        const bool before =
            f.position > 1 && f.position <= f.count && f.buffer[f.position - 2] == '=';
        text.add(before ? &f.buffer[f.position - 2] : &kCharacters['='], 1);
    }
    for (;;) {
        int ch = cur(lx);
        if (ch == '>' && text.size() != 0) break;
        text.add(currentCharacter(*lx.files.current), 1);
        int next = advance(lx);
        if (static_cast<int>(text.size()) >= kMaxTokenText ||
            kClass[static_cast<size_t>(next)] == CC_LINE_END || next == kCharEof) {
            if (!lx.skipping) fatalHere(lx.diag, "Key not closed", 331);
            break;
        }
    }
    t.text = text.view();
    t.length = static_cast<int>(t.text.size());
    t.kind = TK_KEY;
    advance(lx);
    markTokenEnd(lx);
}

void readRestOfLine(Lexer& lx) {
    Token& t = lx.token;
    TextPieces text(lx);
    for (;;) {
        int ch = cur(lx);
        if (ch == kCharEof || kClass[static_cast<size_t>(ch)] == CC_LINE_END) break;
        // Characters beyond the longest token text are dropped.
        if (static_cast<int>(text.size()) < kMaxTokenText)
            text.add(currentCharacter(*lx.files.current), 1);
        advance(lx);
    }
    t.text = text.view();
    t.length = static_cast<int>(t.text.size());
}

std::string readLine(Lexer& lx, int limit, bool* tooLong) {
    std::string out;
    for (;;) {
        int ch = cur(lx);
        if (ch == kCharEof) break;
        if (kClass[static_cast<size_t>(ch)] == CC_LINE_END) {
            consumeLineEnd(lx);
            break;
        }
        if (static_cast<int>(out.size()) < limit - 1) {
            out += static_cast<char>(ch);
        } else if (tooLong) {
            *tooLong = true;
            break;
        }
        advance(lx);
    }
    return out;
}

void skipRestOfLine(Lexer& lx) {
    for (;;) {
        int ch = cur(lx);
        if (ch == kCharEof) return;
        if (kClass[static_cast<size_t>(ch)] == CC_LINE_END) {
            consumeLineEnd(lx);
            return;
        }
        advance(lx);
    }
}

} // namespace xq32
