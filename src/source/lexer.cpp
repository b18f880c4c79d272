#include "source/lexer.h"

#include <array>

#include "diag/format.h"
#include "driver/compiler.h"
#include "source/number.h"
#include "symtab/named_constants.h"
#include "symtab/symbols.h"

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
constexpr int kClassKind[28] = {
    TK_AMP,     TK_ASSIGN, TK_INVALID, TK_CARET,      TK_COMMA,    TK_NUMBER,   TK_HASH,
    TK_DOLLAR,  TK_DOT,    TK_GT,      TK_IDENT,      TK_COLON,    TK_LBRACKET, TK_LPAREN,
    TK_LT,      TK_MINUS,  TK_PLUS,    TK_STRING_LIT, TK_RBRACKET, TK_RPAREN,   TK_SEMICOLON,
    TK_INVALID, TK_TILDE,  TK_PIPE,    TK_STAR,       TK_SLASH,    TK_EOF,      TK_INVALID,
};

constexpr char kClassChar[28] = {'&', '=', 0,   '^', ',', 0,   '#', '$', '.', '>',
                                 0,   ':', '[', '(', '<', '-', '+', 0,   ']', ')',
                                 ';', 0,   '~', '|', '*', '/', 0,   0};

inline int cur(Compiler& c) {
    return c.files.current->current;
}
inline int advance(Compiler& c) {
    return nextCharacter(c, c.files);
}

// Consumes a line end (CR, LF or CR LF) and counts it unless it ended an
// include file.
void consumeLineEnd(Compiler& c) {
    int before = c.files.current->fileNumber;
    if (cur(c) == '\r') advance(c);
    if (cur(c) == '\n') advance(c);
    FileSlot& f = *c.files.current;
    if (f.fileNumber == before) ++f.line;
    f.atLineStart = true;
    f.column = 1;
}

void skipBlockComment(Compiler& c, int line, int column) {
    for (;;) {
        int ch = cur(c);
        if (ch == kCharEof) unexpectedEndIn(c, "comment", line, column);
        if (kClass[static_cast<size_t>(ch)] == CC_LINE_END) {
            consumeLineEnd(c);
            continue;
        }
        advance(c);
        if (ch == '*' && cur(c) == '/') {
            advance(c);
            return;
        }
    }
}

void skipLineComment(Compiler& c) {
    for (;;) {
        int ch = cur(c);
        if (ch == kCharEof || kClass[static_cast<size_t>(ch)] == CC_LINE_END) return;
        advance(c);
    }
}

void setSingle(Token& t, int ch, int kind) {
    t.text.assign(1, static_cast<char>(ch));
    t.length = 1;
    t.kind = kind;
}

// Letters, digits and "_" into the token text; characters beyond `keep`
// are read and dropped.
void collectWord(Compiler& c, Token& t, int keep) {
    t.text.clear();
    for (int n = 0;; ++n) {
        int ch = cur(c);
        uint8_t cls = kClass[static_cast<size_t>(ch)];
        if (cls != CC_LETTER && cls != CC_DIGIT) break;
        if (n < keep) t.text += static_cast<char>(ch);
        advance(c);
    }
}

void scanIdentifier(Compiler& c, Token& t) {
    collectWord(c, t, kMaxIdentifier);
    t.length = static_cast<int>(t.text.size());
    // _UI_MACRO_ names the predefined constant (set when the compilation
    // writes a user interface); other underscore words are named constants.
    if (t.text.size() == 10 && compareNames(t.text, "_UI_MACRO_") == 0) {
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
            if (c.lex.reportLexicalErrors)
                reportHere(c, format("Unknown keyword '%s'", {t.text}), 203);
        }
        return;
    }
    int kw = keywordKind(c, t.text);
    t.kind = kw ? kw : TK_IDENT;
}

void scanNumber(Compiler& c, Token& t) {
    collectWord(c, t, kMaxNumberText);
    int used = 0;
    t.value = convertNumber(t.text, 0, 0, &used);
    if (used != static_cast<int>(t.text.size()) && !c.lex.skipping)
        reportHere(c, "invalid number", 205);
    t.kind = TK_NUMBER;
    t.length = 0;
}

void scanString(Compiler& c, Token& t) {
    int quote = cur(c);
    advance(c);
    t.text.clear();
    for (;;) {
        int ch = cur(c);
        if (ch == quote) {
            advance(c);
            break;
        }
        if (kClass[static_cast<size_t>(ch)] == CC_LINE_END) {
            if (!c.lex.skipping) fatalHere(c, "String not terminated", 330);
            advance(c); // the line end stands in for the closing quote
            break;
        }
        if (static_cast<int>(t.text.size()) >= kMaxTokenText - 1) {
            if (!c.lex.skipping) fatalHere(c, "String not terminated", 330);
            advance(c); // dropped
            continue;
        }
        t.text += static_cast<char>(ch);
        advance(c);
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
    for (int cls = 0; cls < 28; ++cls)
        if (kClassKind[cls] == kind && kClassChar[cls]) return kClassChar[cls];
    return 0;
}

int keywordKind(Compiler& c, const std::string& text) {
    return static_cast<int>(c.keywords.getInteger(text));
}

int nextToken(Compiler& c) {
    Lexer& lx = c.lex;
    Token& t = lx.token;
    if (lx.pending == 1) {
        t = lx.saved;
        lx.pending = 0;
        c.files.current->atLineStart = false;
        return t.kind;
    }
    if (lx.pending == 2) {
        t.kind = TK_NUMBER;
        t.value = 1;
        t.length = 0;
        lx.pending = 1;
        c.files.current->atLineStart = false;
        return t.kind;
    }
    for (;;) {
        int ch = cur(c);
        uint8_t cls = kClass[static_cast<size_t>(ch)];
        if (cls == CC_BLANK) {
            advance(c);
            continue;
        }
        if (cls == CC_LINE_END) {
            consumeLineEnd(c);
            continue;
        }
        FileSlot& f = *c.files.current;
        t.file = f.fileNumber;
        t.line = f.line;
        t.column = f.column;
        t.value = 0;
        switch (cls) {
        case CC_LETTER: scanIdentifier(c, t); break;
        case CC_DIGIT: scanNumber(c, t); break;
        case CC_QUOTE: scanString(c, t); break;
        case CC_EOF:
            t.kind = TK_EOF;
            t.text.clear();
            t.length = 0;
            break;
        case CC_INVALID:
            setSingle(t, ch, TK_INVALID);
            if (lx.reportLexicalErrors && !lx.skipping)
                fatalHere(c, format("Invalid character '%s' (0x%x)", {t.text, int32_t{ch}}), 346);
            advance(c);
            break;
        case CC_SLASH: {
            int line = t.line, column = t.column;
            advance(c);
            if (cur(c) == '*') {
                advance(c);
                skipBlockComment(c, line, column + 1);
                continue;
            }
            if (cur(c) == '/') {
                skipLineComment(c);
                continue;
            }
            setSingle(t, '/', TK_SLASH);
            break;
        }
        case CC_LT: {
            bool lineStart = f.atLineStart;
            setSingle(t, '<', TK_LT);
            advance(c);
            if (lineStart) {
                t.kind = TK_KEY;
            } else if (cur(c) == '=') {
                advance(c);
                t.kind = TK_LE;
            } else if (cur(c) == '>') {
                advance(c);
                t.kind = TK_NE;
            }
            break;
        }
        case CC_EQ:
        case CC_DOT:
        case CC_GT: {
            setSingle(t, ch, kClassKind[cls]);
            advance(c);
            int next = cur(c);
            if (ch == '=' && next == '=') {
                advance(c);
                t.kind = TK_EQEQ;
            } else if (ch == '.' && next == '.') {
                advance(c);
                t.kind = TK_DOTDOT;
            } else if (ch == '>' && next == '=') {
                advance(c);
                t.kind = TK_GE;
            }
            break;
        }
        default:
            setSingle(t, ch, kClassKind[cls]);
            advance(c);
            break;
        }
        break;
    }
    c.files.current->atLineStart = false;
    return t.kind;
}

void pushBackToken(Compiler& c) {
    c.lex.saved = c.lex.token;
    c.lex.pending = 2;
}

void readKeyName(Compiler& c) {
    Token& t = c.lex.token;
    t.text.clear();
    if (t.kind == TK_LE) t.text.assign(1, '=');
    for (;;) {
        int ch = cur(c);
        if (ch == '>' && !t.text.empty()) break;
        t.text += static_cast<char>(ch);
        int next = advance(c);
        if (static_cast<int>(t.text.size()) >= kMaxTokenText ||
            kClass[static_cast<size_t>(next)] == CC_LINE_END || next == kCharEof) {
            if (!c.lex.skipping) fatalHere(c, "Key not closed", 331);
            break;
        }
    }
    t.length = static_cast<int>(t.text.size());
    t.kind = TK_KEY;
    advance(c);
}

void readRestOfLine(Compiler& c) {
    Token& t = c.lex.token;
    t.text.clear();
    for (;;) {
        int ch = cur(c);
        if (ch == kCharEof || kClass[static_cast<size_t>(ch)] == CC_LINE_END) break;
        // Characters beyond the longest token text are dropped.
        if (static_cast<int>(t.text.size()) < kMaxTokenText) t.text += static_cast<char>(ch);
        advance(c);
    }
    t.length = static_cast<int>(t.text.size());
}

std::string readLine(Compiler& c, int limit, bool* tooLong) {
    std::string out;
    for (;;) {
        int ch = cur(c);
        if (ch == kCharEof) break;
        if (kClass[static_cast<size_t>(ch)] == CC_LINE_END) {
            consumeLineEnd(c);
            break;
        }
        if (static_cast<int>(out.size()) < limit - 1) {
            out += static_cast<char>(ch);
        } else if (tooLong) {
            *tooLong = true;
            break;
        }
        advance(c);
    }
    return out;
}

void skipRestOfLine(Compiler& c) {
    for (;;) {
        int ch = cur(c);
        if (ch == kCharEof) return;
        if (kClass[static_cast<size_t>(ch)] == CC_LINE_END) {
            consumeLineEnd(c);
            return;
        }
        advance(c);
    }
}

} // namespace xq32
