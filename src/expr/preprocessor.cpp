/*
 * Carries out compiler directives as the lexer meets them. `directive` reads the raw name after
 * "#", looks it up in `kDirectives` and acts on it token by token. All conditional directives
 * share the compiler's `conditionalDepth`: a true condition raises it and the matching #endif
 * lowers it through `directive`, while a false section is passed over by `passOverSection`, which
 * tracks nested conditionals and lowers the depth itself at the closing #endif. The scope guards
 * change lexer flags only for the span of one directive and restore or clear them on exit.
 */
#include "expr/preprocessor.h"

#include <array>
#include <string_view>

#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "platform/case.h"
#include "platform/platform.h"
#include "source/expect.h"

namespace xq32 {

namespace {

enum Directive {
    D_INCLUDE,
    D_DEFINE,
    D_IFDEF,
    D_IFNDEF,
    D_IFEXIST,
    D_IFNEXIST,
    D_IF,
    D_ELSE,
    D_ENDIF,
    D_ERROR,
    D_WARNING,
    D_WARN,
    D_MESSAGE,
    D_UNKNOWN,
};

// Entries must stay in the enum's order, because `lookup` turns a table index straight into a
// `Directive`.
constexpr std::array<const char*, 13> kDirectives = {
    "include", "define", "ifdef", "ifndef",  "ifexist", "ifnexist", "if",
    "else",    "endif",  "error", "warning", "warn",    "message",
};
static_assert(kDirectives.size() == D_UNKNOWN, "one name per directive, in the enum's order");

constexpr int kMaxDirectiveName = 64;

// A linear scan compared with `sameWord`; a name that matches no entry gives `D_UNKNOWN`.
Directive lookup(std::string_view name) {
    for (size_t i = 0; i < kDirectives.size(); ++i)
        if (sameWord(name, kDirectives[i])) return static_cast<Directive>(i);
    return D_UNKNOWN;
}

// The name follows the "#" directly: letters, digits and "_".
std::string readDirectiveName(Compiler& c) {
    std::string name;
    for (;;) {
        // Reads raw characters of the current file rather than tokens, so only a name written
        // directly after "#" is taken.
        int ch = c.files.current->current;
        int cls = charClass(ch);
        if (cls != CC_LETTER && cls != CC_DIGIT) break;
        // Characters past 64 are dropped but still consumed, so the whole word is read past even
        // when the stored name is cut short.
        if (static_cast<int>(name.size()) < kMaxDirectiveName) name += static_cast<char>(ch);
        nextCharacter(c.files);
    }
    return name;
}

// Lexical errors go unreported while a directive reads ahead, and, while a
// false section is passed over, nothing in it is checked at all.
class LexerModeScope {
  public:
    // `skipping` can only switch skipping on; with false the lexer keeps whatever skipping state
    // it had. Both saved flags come back in the destructor.
    LexerModeScope(Lexer& lx, bool skipping)
        : lx_(lx), skipping_(lx.skipping), report_(lx.reportLexicalErrors) {
        if (skipping) lx.skipping = true;
        lx.reportLexicalErrors = false;
    }
    ~LexerModeScope() {
        lx_.skipping = skipping_;
        lx_.reportLexicalErrors = report_;
    }
    LexerModeScope(const LexerModeScope&) = delete;
    LexerModeScope& operator=(const LexerModeScope&) = delete;

  private:
    Lexer& lx_;
    bool skipping_;
    bool report_;
};

// `defined` is a keyword only inside the condition of an #if.
class DefinedKeywordScope {
  public:
    // The destructor clears the flag instead of restoring an earlier value.
    explicit DefinedKeywordScope(Lexer& lx) : lx_(lx) { lx.definedIsKeyword = true; }
    ~DefinedKeywordScope() { lx_.definedIsKeyword = false; }
    DefinedKeywordScope(const DefinedKeywordScope&) = delete;
    DefinedKeywordScope& operator=(const DefinedKeywordScope&) = delete;

  private:
    Lexer& lx_;
};

// The tokens of a false section up to the #else (with allowElse, at the same
// nesting) or the #endif that ends it, which is left current.
// With examineCurrent the current token is already the first of the section
// (an #if condition has read past itself); otherwise it still belongs to the
// directive.
void passOverSection(Compiler& c, bool allowElse, int line, int column, bool examineCurrent) {
    const LexerModeScope skipping(c.lex, true);
    // Counts open conditionals, starting with the one being skipped. For example, #if 0 … #ifdef X
    // … #endif … #endif goes 1, 2, 1, 0 and returns at the second #endif.
    int nesting = 1;
    for (bool first = true;; first = false) {
        int kind = first && examineCurrent ? c.lex.token.kind : nextToken(c.lex);
        // An end of file inside the section is reported at the opening directive's position.
        if (kind == TK_EOF) unexpectedEndIn(c.lex, "'#if'", line, column);
        if (kind != TK_HASH) continue;
        nextToken(c.lex);
        switch (lookup(c.lex.token.text)) {
        case D_IFDEF:
        case D_IFNDEF:
        case D_IFEXIST:
        case D_IFNEXIST:
        case D_IF: ++nesting; break;
        case D_ELSE:
            // An #else belonging to a nested conditional is ignored. With `allowElse` false, an
            // #else at the outer level is passed over as well.
            if (allowElse && nesting == 1) return;
            break;
        case D_ENDIF:
            if (--nesting == 0) {
                // The #endif that closes the section lowers the depth here, since it never reaches
                // `directive`.
                --c.conditionalDepth;
                return;
            }
            break;
        case D_UNKNOWN:
            // Inside a false section an unknown directive is fatal, whereas outside one it is only
            // reported.
            fatalHere(c.diag, format("Unknown compiler directive '#%s'", {c.lex.token.text}), 323);
        default: break;
        }
    }
}

// Passes over a false section; the token after its end becomes current.
void skipSection(Compiler& c, bool allowElse, int line, int column, bool examineCurrent) {
    // Raised first so that the decrement at the closing #endif balances it.
    ++c.conditionalDepth;
    passOverSection(c, allowElse, line, column, examineCurrent);
    // Moves past the #else or #endif name that ended the section.
    nextToken(c.lex);
}

// Raises the depth for a true condition, or skips the false section.
void conditional(Compiler& c, bool condition, bool readNext, int line, int column) {
    // readNext: the directive has not read past its operand yet.
    const LexerModeScope quiet(c.lex, false);
    if (condition) {
        ++c.conditionalDepth;
        if (readNext) nextToken(c.lex);
    } else {
        // `examineCurrent` is the inverse of `readNext`: for #if, compiling the condition has
        // already made the section's first token current.
        skipSection(c, true, line, column, !readNext);
    }
}

// #ifdef name: a user symbol, or a register member written name.member.
bool isDefinedName(Compiler& c) {
    nextToken(c.lex);
    if (c.lex.token.kind != TK_IDENT) return false;
    const UnmarkedLookups unmarked(c.syms);
    Symbol* s = findUserSymbol(c.syms, c.lex.token.text);
    // Looks at the next raw character, so only a "." directly after a register name starts a
    // member reference.
    if (s && s->type == T_REGISTER && charClass(c.files.current->current) == CC_DOT) {
        nextToken(c.lex); // "."
        nextToken(c.lex); // the member
        // A register with no member tree makes the name count as undefined.
        s = s->members ? findInTree(c.syms, *s->members, c.lex.token.text) : nullptr;
    }
    return s != nullptr;
}

} // namespace

// `found` is ignored, because with `required` true a missing name is fatal.
std::string fileOperand(Compiler& c, Token* stringToken) {
    nextToken(c.lex);
    bool found = false;
    return fileNameOperand(c, true, found, stringToken);
}

std::string fileNameOperand(Compiler& c, bool required, bool& found, Token* stringToken) {
    std::string path;
    found = false;
    bool bracket = c.lex.token.kind == TK_LBRACKET;
    if (bracket) {
        nextToken(c.lex);
        // For "[" "x.inc" "]", the path becomes the directory part of file 0 followed by x.inc.
        path = platform::directoryPart(fileName(c.files, 0));
    }
    if (c.lex.token.kind != TK_STRING_LIT) {
        if (required) fatalHere(c.diag, "filename expected", 322);
        return {};
    }
    found = true;
    path += c.lex.token.text;
    if (stringToken) *stringToken = c.lex.token;
    if (bracket) {
        nextToken(c.lex);
        if (c.lex.token.kind != TK_RBRACKET) fatalHere(c.diag, "']' expected", 336);
    }
    return path;
}

void directive(Compiler& c) {
    // Copied because later tokens overwrite `c.lex.token`; its position serves the error messages.
    const Token hash = c.lex.token;
    std::string name = readDirectiveName(c);
    switch (lookup(name)) {
    case D_INCLUDE: {
        Token operand;
        std::string path = fileOperand(c, &operand);
        openSource(c.lex, &operand, path);
        nextToken(c.lex);
        return;
    }
    case D_DEFINE: {
        // name value: the value follows the name directly.
        nextToken(c.lex);
        requireDeclarationName(c.lex, "variable or constant");
        // The constant's symbol is declared before its value is compiled.
        Symbol* s = declareConstantName(c.syms, constantsAreGlobal(c));
        nextToken(c.lex);
        s->intValue = constantValue(c);
        return;
    }
    case D_IFDEF:
    case D_IFNDEF: {
        bool defined = isDefinedName(c);
        conditional(c, lookup(name) == D_IFDEF ? defined : !defined, true, hash.line, hash.column);
        return;
    }
    case D_IFEXIST:
    case D_IFNEXIST: {
        bool exists = fileExists(fileOperand(c));
        conditional(c, lookup(name) == D_IFEXIST ? exists : !exists, true, hash.line, hash.column);
        return;
    }
    case D_IF: {
        int32_t value = 0;
        {
            // Both scopes end before `conditional`, so `defined` is no longer a keyword when the
            // section is compiled or skipped.
            const DefinedKeywordScope defined(c.lex);
            const LexerModeScope quiet(c.lex, false);
            nextToken(c.lex);
            value = compileConstant(c);
        }
        // Passes false as `readNext` because `compileConstant` has already read past the
        // condition.
        conditional(c, value != 0, false, hash.line, hash.column);
        return;
    }
    case D_ELSE:
        // Reached only at the end of a true section; its else part is skipped. For example, after
        // #if 1 the depth is 1; `skipSection` makes it 2, the #endif brings it back to 1, and the
        // decrement below brings it to 0.
        skipSection(c, false, hash.line, hash.column, false);
        if (c.conditionalDepth == 0)
            fatalAt(c.diag, "No #if directive", hash.column, hash.line, hash.file, 323);
        --c.conditionalDepth;
        return;
    case D_ENDIF:
        if (c.conditionalDepth == 0)
            fatalAt(c.diag, "Unmatched #if/#endif directives", hash.column, hash.line, hash.file,
                    323);
        --c.conditionalDepth;
        nextToken(c.lex);
        return;
    case D_ERROR:
        nextToken(c.lex);
        fatalHere(c.diag, format("Error directive: %s", {c.lex.token.text}), 350);
    case D_WARNING: {
        nextToken(c.lex);
        // A negative row means an unknown name, which is reported while the name stays the current
        // token.
        int row = findWarning(c.lex.token.text);
        if (row < 0) {
            reportHere(c.diag, format("Unknown warning parameter '%s'", {c.lex.token.text}), 229);
            return;
        }
        nextToken(c.lex);
        // Any nonzero value switches the warning on.
        c.diag.switches[static_cast<size_t>(row)] = compileConstant(c) != 0;
        return;
    }
    case D_WARN:
        nextToken(c.lex);
        reportHere(c.diag, format("Warn directive: %s", {c.lex.token.text}), 109);
        nextToken(c.lex);
        return;
    case D_MESSAGE:
        nextToken(c.lex);
        reportHere(c.diag, format("Message directive: %s", {c.lex.token.text}), 7);
        nextToken(c.lex);
        return;
    case D_UNKNOWN: {
        report(c.diag, format("Unknown compiler directive '#%s'", {name}), hash.column, hash.line,
               hash.file, 7);
        // The name is handed back as the current token.
        Token& t = c.lex.token;
        // The name has been consumed as raw characters, so it is rebuilt as the current token: a
        // keyword name gets its keyword kind and any other name becomes `TK_IDENT`, with the
        // column one past the "#".
        t.text = keepText(c.lex, name);
        t.length = static_cast<int>(name.size());
        int kw = name.empty() ? 0 : keywordKind(c.lex, name);
        t.kind = kw ? kw : TK_IDENT;
        t.column = hash.column + 1;
        return;
    }
    }
}

} // namespace xq32
