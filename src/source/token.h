// Token kinds and the current-token record.
#pragma once

#include <cstdint>
#include <string_view>

#include "diag/diagnostics.h"

namespace xq32 {

// Every token kind the analyser produces. Keywords are 5..86 (see keywords.h).
enum TokenKind : int {
    TK_INVALID = 0,
    TK_IDENT = 1,
    TK_LBRACKET = 2,
    TK_LPAREN = 3,
    TK_TILDE = 4,
    TK_NOT = 5,
    TK_MOD = 6,
    TK_SLASH = 7,
    TK_STAR = 8,
    TK_MINUS = 9,
    TK_PLUS = 10,
    TK_SHR = 11,
    TK_SHL = 12,
    TK_GT = 13,
    TK_GE = 14,
    TK_LE = 15,
    TK_LT = 16,
    TK_NE = 17,
    TK_EQEQ = 18,
    TK_AMP = 19,
    TK_CARET = 20,
    TK_PIPE = 21,
    TK_IN = 22,
    TK_AND = 23,
    TK_OR = 24,
    TK_ASSIGN = 25,
    TK_COMMA = 26,
    TK_BY = 28,
    TK_DO = 29,
    TK_IF = 30,
    TK_ABS = 31,
    TK_ASC = 32,
    TK_CHR = 33,
    TK_DLL = 34,
    TK_END = 35,
    TK_FOR = 36,
    TK_IIF = 37,
    TK_MAX = 38,
    TK_MIN = 39,
    TK_STR = 40,
    TK_VAR = 41,
    TK_CASE = 42,
    TK_ELSE = 43,
    TK_GOTO = 44,
    TK_HALT = 45,
    TK_LOOP = 46,
    TK_MENU = 47,
    TK_PROC = 48,
    TK_WHEN = 49,
    TK_BREAK = 50,
    TK_COLOR = 51,
    TK_ENDDO = 52,
    TK_ENDIF = 53,
    TK_UNTIL = 54,
    TK_WHILE = 55,
    TK_BINARY = 56,
    TK_CFGINT = 57,
    TK_CFGSTR = 58,
    TK_CHRSET = 59,
    TK_CMDMAP = 60,
    TK_CONFIG = 61,
    TK_ELSEIF = 62,
    TK_ENDFOR = 63,
    TK_KEYDEF = 64,
    TK_LENGTH = 65,
    TK_PUBLIC = 66,
    TK_REPEAT = 67,
    TK_RETURN = 68,
    TK_SIZEOF = 69,
    TK_STRING = 70,
    TK_TABSET = 71,
    TK_DATADEF = 72,
    TK_ENDCASE = 73,
    TK_ENDLOOP = 74,
    TK_FORWARD = 75,
    TK_HELPDEF = 76,
    TK_INTEGER = 77,
    TK_KEYNAME = 78,
    TK_MENUBAR = 79,
    TK_CONSTANT = 80,
    TK_CONTINUE = 81,
    TK_ENDWHILE = 82,
    TK_REGISTER = 83,
    TK_ENDCONFIG = 84,
    TK_OTHERWISE = 85,
    TK_PROTECTED = 86,
    TK_DEFINED = 87,
    TK_EOF = 89,
    TK_COLON = 90,
    TK_SEMICOLON = 91,
    TK_KEY = 92,
    TK_STRING_LIT = 93,
    TK_NUMBER = 94,
    TK_RPAREN = 95,
    TK_RBRACKET = 96,
    TK_DOT = 98,
    TK_DOTDOT = 99,
    TK_DOLLAR = 100,
    TK_HASH = 102,
};

inline constexpr int kMaxTokenText = 1024; // characters of token text
inline constexpr int kMaxIdentifier = 64;  // significant identifier characters
inline constexpr int kMaxNumberText = 33;  // characters kept of a number

// The current token. Its position (file, line and column of its first
// character) is the one every report "here" uses.
//
// Its text is a view, valid until the compilation ends: of the source's
// text (sources stay in memory for the whole compilation, see
// FileTable::texts), of a constant, or of a copy the lexer keeps (see
// keepText) where the characters do not stand side by side in one source.
// Whoever stores a name beyond the compilation copies it.
struct Token : SourceSpan {
    std::string_view text; // up to kMaxTokenText characters
    int length = 0;        // characters in text (0 for numbers)
    int kind = TK_EOF;
    int32_t value = 0; // numbers and named constants
};

} // namespace xq32
