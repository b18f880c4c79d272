/*
 * Carries out the "#" directives: directive() reads the name right after the hash from the
 * characters, looks it up, and then includes a source, declares a constant, opens a conditional
 * section, sets a warning switch or reports a message. c.conditionalDepth counts the open
 * conditionals: a true condition raises it and #endif lowers it. A false section is passed over
 * token by token in skipSection, with skipping on and lexical errors silenced.
 */
#include "source/preprocessor.h"

#include <array>
#include <string_view>

#include "decl/declarations.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "driver/names.h"
#include "expr/expressions.h"
#include "platform/platform.h"
#include "source/case.h"

namespace xq32 {

namespace {

// Kept in the order of kDirectives, so lookup can cast a table index to a Directive; D_UNKNOWN
// equals the table's size.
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

constexpr std::array<const char*, 13> kDirectives = {
    "include", "define", "ifdef", "ifndef",  "ifexist", "ifnexist", "if",
    "else",    "endif",  "error", "warning", "warn",    "message",
};

constexpr int kMaxDirectiveName = 64;

Directive lookup(std::string_view name) {
    for (size_t i = 0; i < kDirectives.size(); ++i)
        if (sameWord(name, kDirectives[i])) return static_cast<Directive>(i);
    return D_UNKNOWN;
}

// The name follows the "#" directly: letters, digits and "_".
std::string readDirectiveName(Compiler& c) {
    std::string name;
    for (;;) {
        int ch = c.files.current->current;
        int cls = charClass(ch);
        if (cls != CC_LETTER && cls != CC_DIGIT) break;
        // A name longer than kMaxDirectiveName is still read to its end, but only its first 64
        // characters are kept for the lookup.
        if (static_cast<int>(name.size()) < kMaxDirectiveName) name += static_cast<char>(ch);
        nextCharacter(c, c.files);
    }
    return name;
}

// Passes over a false section. With allowElse, an #else at the same nesting
// ends the skip and its part is compiled.
// With examineCurrent the current token is already the first of the section
// (an #if condition has read past itself); otherwise it still belongs to the
// directive.
void skipSection(Compiler& c, bool allowElse, int line, int column, bool examineCurrent) {
    bool savedSkipping = c.lex.skipping;
    bool savedReport = c.lex.reportLexicalErrors;
    c.lex.skipping = true;
    c.lex.reportLexicalErrors = false;
    // Raised on entry; only the #endif exit lowers it again. An #else exit leaves it raised, so
    // the #endif that closes the else part is matched by directive().
    ++c.conditionalDepth;
    int nesting = 1;
    auto finish = [&]() {
        c.lex.skipping = savedSkipping;
        c.lex.reportLexicalErrors = savedReport;
    };
    for (bool first = true;; first = false) {
        int kind = first && examineCurrent ? c.lex.token.kind : nextToken(c);
        if (kind == TK_EOF) {
            finish();
            const FileSlot& f = *c.files.current;
            fatalAt(
                c,
                format("Unexpected end of file in %s started at (%d,%d)", {"'#if'", line, column}),
                f.column, f.line, f.fileNumber, 326);
        }
        if (kind != TK_HASH) continue;
        // Inside a skip the directive name is read as a token, not character by character as
        // readDirectiveName does.
        nextToken(c);
        switch (lookup(c.lex.token.text)) {
        case D_IFDEF:
        case D_IFNDEF:
        case D_IFEXIST:
        case D_IFNEXIST:
        // Each nested opening adds a level, so its own #else and #endif cannot end this skip.
        case D_IF: ++nesting; break;
        case D_ELSE:
            if (allowElse && nesting == 1) {
                finish();
                nextToken(c);
                return;
            }
            break;
        case D_ENDIF:
            if (--nesting == 0) {
                --c.conditionalDepth;
                finish();
                nextToken(c);
                return;
            }
            break;
        // An unknown name is fatal here, while outside a skipped section directive() only reports
        // it; every other known directive is ignored.
        case D_UNKNOWN:
            finish();
            fatalHere(c, format("Unknown compiler directive '#%s'", {c.lex.token.text}), 323);
        default: break;
        }
    }
}

// Raises the depth for a true condition, or skips the false section.
void conditional(Compiler& c, bool condition, bool readNext, int line, int column) {
    // readNext: the directive has not read past its operand yet.
    bool savedReport = c.lex.reportLexicalErrors;
    c.lex.reportLexicalErrors = false;
    if (condition) {
        ++c.conditionalDepth;
        if (readNext) nextToken(c);
    } else {
        skipSection(c, true, line, column, !readNext);
    }
    c.lex.reportLexicalErrors = savedReport;
}

// #ifdef name: a user symbol, or a register member written name.member.
bool isDefinedName(Compiler& c) {
    nextToken(c);
    if (c.lex.token.kind != TK_IDENT) return false;
    bool savedMarking = c.syms.marking;
    c.syms.marking = false;
    Symbol* s = findUserSymbol(c, c.lex.token.text);
    // Only a "." directly after the name, with no blank, makes this a member test: "r.x" looks up
    // x in r's member tree, while "r .x" tests r alone. A register without members counts as not
    // defined.
    if (s && s->type == T_REGISTER && charClass(c.files.current->current) == CC_DOT) {
        nextToken(c); // "."
        nextToken(c); // the member
        s = s->members ? findInTree(c, *s->members, c.lex.token.text) : nullptr;
    }
    c.syms.marking = savedMarking;
    return s != nullptr;
}

} // namespace

std::string fileOperand(Compiler& c, Token* stringToken) {
    nextToken(c);
    std::string path;
    bool bracket = c.lex.token.kind == TK_LBRACKET;
    if (bracket) {
        nextToken(c);
        // The bracketed form puts the directory part of fileName(c, 0) before the string; a plain
        // string is used as written.
        path = platform::directoryPart(fileName(c, 0));
    }
    if (c.lex.token.kind != TK_STRING_LIT) fatalHere(c, "filename expected", 322);
    path += c.lex.token.text;
    if (stringToken) *stringToken = c.lex.token;
    if (bracket) {
        nextToken(c);
        if (c.lex.token.kind != TK_RBRACKET) fatalHere(c, "']' expected", 336);
    }
    return path;
}

void directive(Compiler& c) {
    const Token hash = c.lex.token;
    std::string name = readDirectiveName(c);
    switch (lookup(name)) {
    case D_INCLUDE: {
        Token operand;
        std::string path = fileOperand(c, &operand);
        checkIncludeName(c, path, operand.column, operand.line, operand.file);
        openSource(c, operand.column, operand.line, operand.file, path);
        nextToken(c);
        return;
    }
    case D_DEFINE:
        nextToken(c);
        declareOneConstant(c);
        return;
    case D_IFDEF:
    case D_IFNDEF: {
        bool defined = isDefinedName(c);
        // #ifndef inverts the test; readNext is true because isDefinedName stops on the name or
        // member it read.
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
        bool savedReport = c.lex.reportLexicalErrors;
        // "defined" is a keyword only while the #if expression compiles. It is removed on both the
        // normal and the exception path, so elsewhere it stays an ordinary identifier.
        c.keywords.insert(HashDatum::copied("defined"), HashDatum::number(TK_DEFINED));
        c.lex.reportLexicalErrors = false;
        int32_t value = 0;
        try {
            nextToken(c);
            value = compileConstant(c);
        } catch (...) {
            c.keywords.remove(HashDatum::copied("defined"));
            c.lex.reportLexicalErrors = savedReport;
            throw;
        }
        c.keywords.remove(HashDatum::copied("defined"));
        c.lex.reportLexicalErrors = savedReport;
        // Any non-zero value is true; compileConstant has already read past the expression, so
        // readNext is false.
        conditional(c, value != 0, false, hash.line, hash.column);
        return;
    }
    case D_ELSE:
        // Reached at the end of a compiled part. The else part is skipped to its #endif, and
        // skipSection raises and lowers the depth by itself. The depth of the enclosing #if is
        // then dropped, after the check that one is open.
        skipSection(c, false, hash.line, hash.column, false);
        if (c.conditionalDepth == 0)
            fatalAt(c, "No #if directive", hash.column, hash.line, hash.file, 323);
        --c.conditionalDepth;
        return;
    case D_ENDIF:
        if (c.conditionalDepth == 0)
            fatalAt(c, "Unmatched #if/#endif directives", hash.column, hash.line, hash.file, 323);
        --c.conditionalDepth;
        nextToken(c);
        return;
    case D_ERROR:
        nextToken(c);
        fatalHere(c, format("Error directive: %s", {c.lex.token.text}), 350);
    case D_WARNING: {
        nextToken(c);
        // The row indexes c.diag.switches; an unknown name is reported and no value is read.
        int row = findWarning(c.lex.token.text);
        if (row < 0) {
            reportHere(c, format("Unknown warning parameter '%s'", {c.lex.token.text}), 229);
            return;
        }
        nextToken(c);
        c.diag.switches[static_cast<size_t>(row)] = compileConstant(c) != 0;
        return;
    }
    case D_WARN:
        nextToken(c);
        reportHere(c, format("Warn directive: %s", {c.lex.token.text}), 109);
        nextToken(c);
        return;
    case D_MESSAGE:
        nextToken(c);
        reportHere(c, format("Message directive: %s", {c.lex.token.text}), 7);
        nextToken(c);
        return;
    case D_UNKNOWN: {
        report(c, format("Unknown compiler directive '#%s'", {name}), hash.column, hash.line,
               hash.file, 7);
        // The name is handed back as the current token.
        Token& t = c.lex.token;
        t.text = name;
        t.length = static_cast<int>(name.size());
        // The name becomes the current token: a keyword kind when it is one, otherwise an
        // identifier, placed one column after the hash, so "#foo" goes on as if "foo" were
        // written.
        int kw = name.empty() ? 0 : keywordKind(c, name);
        t.kind = kw ? kw : TK_IDENT;
        t.column = hash.column + 1;
        return;
    }
    }
}

} // namespace xq32
