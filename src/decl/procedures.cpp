// Procedures: headers, parameter lists, bodies, and the `forward`, `public`
// and `protected` declarations. A body is a code block (codegen/code_block.h):
// PARMS when there are parameters, FRAME, the statements, RET, jump
// resolution and the FRAME patch.
#include "decl/procedures.h"

#include <iterator>
#include <string>

#include "codegen/code_block.h"
#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "decl/declarations.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/statements.h"
#include "platform/platform.h"
#include "source/expect.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// Parameters lie above the frame's fixed part: the last one at offset 12.
constexpr int kFirstParameterOffset = 12;

// Pass modes of parameters: ordinary procedures pass each kind its own way;
// every parameter of a dll or binary routine is a long, except a var string,
// which passes a string reference.
constexpr int kModeRoutineDefault = PM_LONG;
constexpr int kModeRoutineVarString = PM_STRING_REFERENCE;
constexpr int kModeInteger = PM_PUSH;
constexpr int kModeString = PM_PUSH_4;
constexpr int kModeVarInteger = PM_PUSH_3;
constexpr int kModeVarString = PM_PUSHED_REFERENCE;
constexpr int kModeDefinition = PM_PUSH; // keydef, cmdmap, datadef, helpdef

// The words that may follow a parameter after ":" and the modes they set.
constexpr const char* kModeWords[] = {"byte",      "word",   "long",    "strval", "strptr",
                                      "strptrref", "strref", "cstrval", nullptr};
constexpr int kModeOfWord[] = {PM_CHARACTER,        PM_WORD,         PM_LONG,
                               PM_STRING_VALUE,     PM_TEXT_POINTER, PM_TEXT_POINTER_REFERENCE,
                               PM_STRING_REFERENCE, PM_STRING_COPY};
static_assert(std::size(kModeWords) == std::size(kModeOfWord) + 1);

// The type, symbol class and default pass mode of a parameter's type word.
struct ParameterKind {
    int type;
    int cls;
    int mode;
};

ParameterKind parameterKind(Compiler& c) {
    const bool routine = c.syms.routineDeclaration;
    const int token = c.lex.token.kind;
    if (token == TK_VAR) {
        int next = nextToken(c.lex);
        if (next == TK_INTEGER)
            return {T_VARINT, SC_DATA, routine ? kModeRoutineDefault : kModeVarInteger};
        if (next == TK_STRING)
            return {T_VARSTR, SC_DATA, routine ? kModeRoutineVarString : kModeVarString};
    } else if (token == TK_INTEGER) {
        return {T_INT, SC_DATA, routine ? kModeRoutineDefault : kModeInteger};
    } else if (token == TK_STRING) {
        return {T_STRPARAM, SC_DATA, routine ? kModeRoutineDefault : kModeString};
    } else if (c.files.systemMode) {
        switch (token) {
        case TK_KEYDEF: return {T_KEYDEFPARAM, SC_KEYDEF, kModeDefinition};
        case TK_CMDMAP: return {T_CMDMAPPARAM, SC_CMDMAP, kModeDefinition};
        case TK_DATADEF: return {T_DATADEFPARAM, SC_DATADEF, kModeDefinition};
        case TK_HELPDEF: return {T_HELPDEFPARAM, SC_HELPDEF, kModeDefinition};
        default: break;
        }
    }
    fatalHere(c.diag, "Invalid parameter type", 325);
}

// The list is walked recursively so that offsets can be handed out from the
// last parameter upwards on the way back. `counter` is the next free offset.
void oneParameter(Compiler& c, Symbol& proc, int index, int& counter) {
    ParameterKind kind = parameterKind(c);
    nextToken(c.lex);
    requireDeclarationName(c.lex, "variable");
    Symbol* p = declareCurrentIdentifier(c.syms, false);
    p->cls = kind.cls;
    p->flags = SF_ASSIGNED | (c.syms.routineDeclaration ? SF_USED : 0);
    nextToken(c.lex);

    int mode = kind.mode;
    if (c.lex.token.kind == TK_COLON) {
        nextToken(c.lex);
        Token word = c.lex.token;
        int found = kModeOfWord[matchWord(c.syms, kModeWords)];
        mode = found;
        if (found == PM_STRING_REFERENCE || found == PM_TEXT_POINTER_REFERENCE) {
            report(c.diag, format("Incompatible modifier '%s'", {word.text}), word.column,
                   word.line, word.file, 230);
            mode = PM_TEXT_POINTER;
        }
    }

    if (c.lex.token.kind == TK_COMMA) {
        if (nextToken(c.lex) == TK_RPAREN) fatalHere(c.diag, "syntax error", 333);
        oneParameter(c, proc, index + 1, counter);
    } else {
        proc.params.assign(static_cast<size_t>(index + 1), ParamEntry{0, 0});
    }

    proc.params[static_cast<size_t>(index)] = ParamEntry{kind.type, mode};
    p->value = counter;
    counter += 4;
    if (kind.type == T_VARSTR) {
        // The slot below the reference holds the string's maximum length.
        p->value = counter;
        counter += 4;
    }
    p->type = kind.type;
}

bool isRoutineBody(const Compiler& c) {
    return !c.syms.forwardDeclaration && !c.syms.routineDeclaration;
}

} // namespace

// `end` [name]: a name on the same line as `end` must be the declaration's.
SourcePosition closingEnd(Compiler& c, std::string_view name) {
    return expectEnd(c.lex, name);
}

// [integer|string] proc [pascal] name ( parameters ) locals statements end [name]
Symbol* procedureHeader(Compiler& c, int resultType) {
    // A header alone compiles no statement: no line records.
    const bool lineRecords = !c.syms.forwardDeclaration && !c.syms.routineDeclaration;
    if (lineRecords) recordLine(c);
    expectKeyword(c.lex, TK_PROC);
    bool pascal = false;
    if (c.syms.routineDeclaration && c.lex.token.kind == TK_IDENT &&
        (compareNames(c.lex.token.text, "pascal") == 0 ||
         compareNames(c.lex.token.text, "_pascal") == 0)) {
        pascal = true;
        nextToken(c.lex);
    }
    const Token name = c.lex.token;

    auto [proc, existed] = declareOrFindRoutine(c, resultType, SC_PROC);
    c.proc.current = proc;
    if (!pascal) proc->flags |= SF_NOT_PASCAL;
    if (c.opt.debugInfo) proc->debugIndex = c.syms.debugIndex;
    proc->fileNumber = c.files.current->fileNumber;

    Symbol previous;
    previous.hasParams = proc->hasParams;
    previous.params = proc->params;
    const int bytes = parameterList(c, *proc);
    // A header alone (forward, or a routine of a dll or binary block) is
    // compiled like a body and dropped again by its declaration.
    const bool body = isRoutineBody(c);
    c.proc.headerTokenKind = c.lex.token.kind;
    CodeBlock block(c.code, body ? BlockKind::Procedure : blockKind(c), bytes);
    if (existed && (c.syms.routineDeclaration || !parameterListsEqual(previous, *proc)))
        reportAt(c.diag, name, format("Error in redeclaration of '%s'", {name.text}), 217);

    if (body) {
        // Symbols made while the body is compiled are not public.
        const ScopedValue<bool> notPublic(c.syms.publicDeclaration, false);
        countDebugParameters(c.syms, static_cast<int>(proc->params.size()));
        ++c.proc.bodies;
        proc->flags |= SF_DEFINED_ROUTINE;
        proc->value = block.start();
        c.diag.console.progressDot();
        localDeclarations(c);
        compileStatements(c);
    }
    if (lineRecords) recordLine(c);
    const int size = epilogue(c, block, resultType, name.text, body);

    if (body) {
        addMapItem(c.map, MapKind::Proc, name.text, size, c.code.block.frameSize(),
                   c.syms.publicDeclaration);
        if (c.opt.debugInfo) {
            proc->codeEnd = proc->value + size - 1;
            ++c.syms.debugIndex;
        }
        platform::yieldProcessor();
    }
    return proc;
}

// proc | integer proc | string proc
Symbol* typedHeader(Compiler& c) {
    switch (c.lex.token.kind) {
    case TK_PROC: return procedureHeader(c, T_NONE);
    case TK_INTEGER: nextToken(c.lex); return procedureHeader(c, T_INT);
    case TK_STRING: nextToken(c.lex); return procedureHeader(c, T_STRING);
    default: fatalHere(c.diag, "'integer', 'string', or 'proc' expected", 336);
    }
}

// ( [parameter {, parameter}] ): stores the list and the byte count in the
// symbol and returns the byte count.
int parameterList(Compiler& c, Symbol& proc) {
    int counter = kFirstParameterOffset;
    proc.hasParams = false;
    proc.params.clear();
    expectPunctuation(c.lex, TK_LPAREN);
    if (c.lex.token.kind != TK_RPAREN) {
        oneParameter(c, proc, 0, counter);
        proc.hasParams = true;
        expectPunctuation(c.lex, TK_RPAREN);
    } else {
        nextToken(c.lex);
    }
    proc.size = counter - kFirstParameterOffset;
    return proc.size;
}

// `end` [name], the return-value check, RET, the local use checks, jump
// resolution and the FRAME patch. Returns the block's size.
int epilogue(Compiler& c, CodeBlock& block, int resultType, std::string_view name, bool body) {
    if (body) {
        const bool endsInRet = block.endsInReturn();
        const SourcePosition end = closingEnd(c, name);
        // A typed procedure must not run off its end: its code has to end in
        // a RET that no jump lands behind.
        if (resultType != T_NONE && (!endsInRet || isTargeted(c.code, c.code.length))) {
            reportAt(c.diag, end, "Return value expected", 104);
            if (resultType == T_STRING) emitStringLiteral(c.code, "");
        }
    }
    block.returnAtEnd(); // jumps to the end take a RET that ends the block

    if (c.syms.forwardDeclaration)
        c.syms.local.clear(); // a header alone: its parameters are neither used nor unused
    else
        checkScope(c.syms, false);
    return block.finish();
}

// Procedures, menus and definitions that may be declared forward: the name
// of the current token, declared or found; the next token is read. A
// definition at the current position takes the references that wait for it.
std::pair<Symbol*, bool> declareOrFindRoutine(Compiler& c, int type, int cls) {
    const RoutineName r = declareRoutineName(c.syms, type, cls);
    if (r.placeHere) placeTarget(c.code.addresses, c.code.length, r.symbol->value);
    return {r.symbol, r.existed};
}

// forward proc ... | forward menu name() | forward keydef name | ...
void forwardDeclaration(Compiler& c) {
    const int mark = c.code.length;
    c.syms.forwardDeclaration = true;
    switch (nextToken(c.lex)) {
    case TK_MENU:
    case TK_MENUBAR:
        nextToken(c.lex);
        declareOrFindRoutine(c, T_INT, SC_MENU);
        expectPunctuation(c.lex, TK_LPAREN);
        expectPunctuation(c.lex, TK_RPAREN);
        break;
    case TK_PROC:
    case TK_INTEGER:
    case TK_STRING: typedHeader(c); break;
    case TK_KEYDEF:
        nextToken(c.lex);
        declareOrFindRoutine(c, T_NONE, SC_KEYDEF);
        break;
    case TK_DATADEF:
        nextToken(c.lex);
        declareOrFindRoutine(c, T_NONE, SC_DATADEF);
        break;
    case TK_HELPDEF:
        nextToken(c.lex);
        declareOrFindRoutine(c, T_NONE, SC_HELPDEF);
        break;
    case TK_PUBLIC:
        if (!c.opt.cOutput) {
            c.syms.publicDeclaration = true;
            nextToken(c.lex);
            typedHeader(c);
            c.syms.publicDeclaration = false;
            break;
        }
        [[fallthrough]];
    default: fatalHere(c.diag, "Procedure, Menu, or KeyDef expected", 341);
    }
    truncateTo(c.code, mark);
    c.syms.forwardDeclaration = false;
}

// public typed-header | protected typed-header
void publicDeclaration(Compiler& c, bool isProtected) {
    const SourcePosition at = c.lex.here();
    c.syms.publicDeclaration = true;
    nextToken(c.lex);
    Symbol* proc = typedHeader(c);
    if (!c.files.systemMode && proc->size != 0)
        reportAt(c.diag, at, "Parameters not allowed for 'PUBLIC' procedures", 202);
    proc->flags |= SF_USED;
    if (isProtected) proc->flags |= SF_PROTECTED;
    c.syms.publicDeclaration = false;
}

bool parameterListsEqual(const Symbol& a, const Symbol& b) {
    if (!a.hasParams && !b.hasParams) return true;
    if (a.hasParams != b.hasParams) return false;
    return a.params == b.params;
}

} // namespace xq32
