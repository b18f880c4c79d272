// Procedures: headers, parameter lists, bodies, and the `forward`, `public`
// and `protected` declarations.
//
// Every code block has the same shape: a prologue (PARMS when there are
// parameters, FRAME with a placeholder), the body, RET, jump resolution and
// the FRAME patch. A FRAME that would reserve nothing is removed again.
#include "decl/procedures.h"

#include <cstring>
#include <string>

#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "codegen/instructions.h"
#include "decl/declarations.h"
#include "diag/diagnostics.h"
#include "diag/expect.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "expr/expressions.h"
#include "expr/statements.h"
#include "output/debug_info.h"
#include "platform/platform.h"
#include "source/keywords.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// Parameters lie above the frame's fixed part: the last one at offset 12.
constexpr int kFirstParameterOffset = 12;

// Pass modes of parameters.
constexpr int kModeRoutineDefault = 4; // every parameter of a dll or binary routine
constexpr int kModeRoutineVarString = 12;
constexpr int kModeInteger = 7;
constexpr int kModeString = 15;
constexpr int kModeVarInteger = 14;
constexpr int kModeVarString = 16;
constexpr int kModeDefinition = 7; // keydef, cmdmap, datadef, helpdef
constexpr int kModeStrptr = 11;

// The words that may follow a parameter after ":" and the modes they set.
constexpr const char* kModeWords[] = {"byte",      "word",   "long",    "strval", "strptr",
                                      "strptrref", "strref", "cstrval", nullptr};
constexpr int kModeOfWord[] = {2, 3, 4, 5, 11, 13, 12, 6};

// Keywords are left to the reserved-word test of the declaration; other
// tokens that are not identifiers are "variable identifier expected".
void requireName(Compiler& c, const char* what) {
    int kind = c.lex.token.kind;
    if (kind == TK_IDENT || keywordText(kind) != nullptr || kind == TK_DEFINED) return;
    fatalHere(c, format("%s expected", {std::string(what) + " identifier"}), 336);
}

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
        int next = nextToken(c);
        if (next == TK_INTEGER)
            return {T_VARINT, SC_DATA, routine ? kModeRoutineDefault : kModeVarInteger};
        if (next == TK_STRING)
            return {T_VARSTR, SC_DATA, routine ? kModeRoutineVarString : kModeVarString};
    } else if (token == TK_INTEGER) {
        return {T_INT, SC_DATA, routine ? kModeRoutineDefault : kModeInteger};
    } else if (token == TK_STRING) {
        return {T_STRPARAM, SC_DATA, routine ? kModeRoutineDefault : kModeString};
    } else if (c.systemMode) {
        switch (token) {
        case TK_KEYDEF: return {T_KEYDEFPARAM, SC_KEYDEF, kModeDefinition};
        case TK_CMDMAP: return {T_CMDMAPPARAM, SC_CMDMAP, kModeDefinition};
        case TK_DATADEF: return {T_DATADEFPARAM, SC_DATADEF, kModeDefinition};
        case TK_HELPDEF: return {T_HELPDEFPARAM, SC_HELPDEF, kModeDefinition};
        default: break;
        }
    }
    fatalHere(c, "Invalid parameter type", 325);
}

// The list is walked recursively so that offsets can be handed out from the
// last parameter upwards on the way back. `counter` is the next free offset.
void oneParameter(Compiler& c, Symbol& proc, int index, int& counter) {
    ParameterKind kind = parameterKind(c);
    nextToken(c);
    requireName(c, "variable");
    Symbol* p = declareCurrentIdentifier(c, false);
    p->cls = kind.cls;
    p->flags = SF_ASSIGNED | (c.syms.routineDeclaration ? SF_USED : 0);
    nextToken(c);

    int mode = kind.mode;
    if (c.lex.token.kind == TK_COLON) {
        nextToken(c);
        Token word = c.lex.token;
        int found = kModeOfWord[matchWord(c, kModeWords)];
        mode = found;
        if (found == 12 || found == 13) {
            report(c, format("Incompatible modifier '%s'", {word.text}), word.column, word.line,
                   word.file, 230);
            mode = kModeStrptr;
        }
    }

    if (c.lex.token.kind == TK_COMMA) {
        if (nextToken(c) == TK_RPAREN) fatalHere(c, "syntax error", 333);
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

// The FRAME operand becomes the size of the locals and temporaries; a FRAME
// of 0 is taken out, and everything recorded behind the procedure's start
// moves down with the code.
void patchFrame(Compiler& c) {
    CodeBuffer& b = c.code;
    const int start = c.proc.start;
    const int frame = start + (c.proc.parameterBytes > 0 ? 3 : 0);
    const int size = c.proc.frameSize + c.expr.temps.peak;
    if (size != 0) {
        b.bytes[static_cast<size_t>(frame) + 1] = static_cast<uint8_t>(size & 0xFF);
        b.bytes[static_cast<size_t>(frame) + 2] = static_cast<uint8_t>((size >> 8) & 0xFF);
        return;
    }
    const int tail = b.length - (frame + 3);
    if (tail > 0)
        std::memmove(&b.bytes[static_cast<size_t>(frame)], &b.bytes[static_cast<size_t>(frame) + 3],
                     static_cast<size_t>(tail));
    b.length -= 3;
    b.lastOp = b.lastOp > frame ? b.lastOp - 3 : -1;
    shiftFixups(c, c.addresses, -3, start);
    shiftDebugLines(c, -3, start);
}

// Position of the last instruction of the current block, or -1. The
// last-opcode mark cannot tell: it is cleared where a jump lands.
int lastInstruction(const Compiler& c) {
    const CodeBuffer& b = c.code;
    int last = -1;
    for (int at = c.proc.start; at < b.length;) {
        int n = instructionLength(&b.bytes[static_cast<size_t>(at)], b.length - at);
        if (n <= 0) return -1;
        last = at;
        at += n;
    }
    return last;
}

// `end` [name]: a name on the same line as `end` must be the procedure's.
TokenPos closingEnd(Compiler& c, const char* name) {
    TokenPos at = tokenPos(c);
    expectKeyword(c, TK_END);
    const Token& t = c.lex.token;
    if (t.kind == TK_IDENT && t.file == at.file && t.line == at.line) {
        if (compareNames(t.text, name ? name : "") != 0)
            fatalHere(c, format("identifier '%s' expected", {name ? name : ""}), 336);
        nextToken(c);
    }
    return at;
}

} // namespace

// [integer|string] proc [pascal] name ( parameters ) locals statements end [name]
Symbol* procedureHeader(Compiler& c, int resultType) {
    const bool lineRecords = c.opt.debugInfo && !c.syms.forwardDeclaration;
    if (lineRecords) addLineRecord(c);
    expectKeyword(c, TK_PROC);
    bool pascal = false;
    if (c.syms.routineDeclaration && c.lex.token.kind == TK_IDENT &&
        (compareNames(c.lex.token.text, "pascal") == 0 ||
         compareNames(c.lex.token.text, "_pascal") == 0)) {
        pascal = true;
        nextToken(c);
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
    int bytes = parameterList(c, *proc);
    prologue(c, bytes);
    if (existed && (c.syms.routineDeclaration || !parameterListsEqual(previous, *proc)))
        report(c, format("Error in redeclaration of '%s'", {name.text}), name.column, name.line,
               name.file, 217);

    const int savedKind = c.declarationKind;
    const bool body = isRoutineBody(c);
    if (body) {
        // Symbols made while the body is compiled are not public.
        const bool savedPublic = c.syms.publicDeclaration;
        c.syms.publicDeclaration = false;
        countDebugParameters(c, static_cast<int>(proc->params.size()));
        c.declarationKind = DK_PROC;
        ++c.proc.bodies;
        proc->flags |= SF_DEFINED_ROUTINE;
        proc->value = c.proc.start;
        c.console.progressDot();
        resetTemporariesForProcedure(c);
        localDeclarations(c);
        compileStatements(c);
        c.syms.publicDeclaration = savedPublic;
    }
    if (lineRecords) addLineRecord(c);
    epilogue(c, resultType, name.text.c_str());
    c.declarationKind = savedKind;

    if (body) {
        addMapItem(c, MK_PROC, name.text, c.proc.lastBodySize, c.proc.frameSize + c.expr.temps.peak,
                   c.syms.publicDeclaration);
        if (c.opt.debugInfo) {
            proc->codeEnd = proc->value + c.proc.lastBodySize - 1;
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
    case TK_INTEGER: nextToken(c); return procedureHeader(c, T_INT);
    case TK_STRING: nextToken(c); return procedureHeader(c, T_STRING);
    default: fatalHere(c, "'integer', 'string', or 'proc' expected", 336);
    }
}

// ( [parameter {, parameter}] ): stores the list and the byte count in the
// symbol and returns the byte count.
int parameterList(Compiler& c, Symbol& proc) {
    int counter = kFirstParameterOffset;
    proc.hasParams = false;
    proc.params.clear();
    expectPunctuation(c, TK_LPAREN);
    if (c.lex.token.kind != TK_RPAREN) {
        oneParameter(c, proc, 0, counter);
        proc.hasParams = true;
        expectPunctuation(c, TK_RPAREN);
    } else {
        nextToken(c);
    }
    proc.size = counter - kFirstParameterOffset;
    return proc.size;
}

void prologue(Compiler& c, int parameterBytes) {
    ProcedureState& p = c.proc;
    p.headerTokenKind = c.lex.token.kind;
    p.start = c.code.length;
    p.parameterBytes = 0;
    p.frameSize = 0;
    p.lastBodySize = 0;
    c.expr.localsSize = 0;
    c.code.procStart = p.start;
    forgetLastOpcode(c);
    resetFixups(c.jumps);
    c.loop = LoopContext{};
    resetTemporariesForProcedure(c);
    if (parameterBytes > 0) {
        p.parameterBytes = parameterBytes;
        emitOpcode(c, OP_PARMS);
        emitWord(c, parameterBytes);
    }
    emitOpcode(c, OP_FRAME);
    emitWord(c, 0);
}

void epilogue(Compiler& c, int resultType, const char* name) {
    int ret = lastInstruction(c);
    bool endsInRet = ret >= 0 && c.code.bytes[static_cast<size_t>(ret)] == OP_RET;
    if (c.declarationKind == DK_PROC) {
        TokenPos end = closingEnd(c, name);
        // A typed procedure must not run off its end: its code has to end in
        // a RET that no jump lands behind.
        if (resultType != T_NONE && (!endsInRet || isTargeted(c, c.code.length))) {
            reportAt(c, end, "Return value expected", 104);
            if (resultType == T_STRING) {
                emitStringLiteral(c, "");
                endsInRet = false;
            }
        }
    }
    if (endsInRet)
        placeTarget(c.jumps, ret, c.code.length); // jumps to the end take that RET
    else
        emitOpcode(c, OP_RET);

    if (c.syms.forwardDeclaration)
        c.syms.local.clear(); // a header alone: its parameters are neither used nor unused
    else
        checkScope(c, false);
    resolveJumps(c);
    patchFrame(c);
    c.proc.lastBodySize = c.code.length - c.proc.start;
    c.code.procSize = c.proc.lastBodySize;
}

// forward proc ... | forward menu name() | forward keydef name | ...
void forwardDeclaration(Compiler& c) {
    const int mark = c.code.length;
    c.syms.forwardDeclaration = true;
    switch (nextToken(c)) {
    case TK_MENU:
    case TK_MENUBAR:
        nextToken(c);
        declareOrFindRoutine(c, T_INT, SC_MENU);
        expectPunctuation(c, TK_LPAREN);
        expectPunctuation(c, TK_RPAREN);
        break;
    case TK_PROC:
    case TK_INTEGER:
    case TK_STRING: typedHeader(c); break;
    case TK_KEYDEF:
        nextToken(c);
        declareOrFindRoutine(c, T_NONE, SC_KEYDEF);
        break;
    case TK_DATADEF:
        nextToken(c);
        declareOrFindRoutine(c, T_NONE, SC_DATADEF);
        break;
    case TK_HELPDEF:
        nextToken(c);
        declareOrFindRoutine(c, T_NONE, SC_HELPDEF);
        break;
    case TK_PUBLIC:
        if (!c.opt.cOutput) {
            c.syms.publicDeclaration = true;
            nextToken(c);
            typedHeader(c);
            c.syms.publicDeclaration = false;
            break;
        }
        [[fallthrough]];
    default: fatalHere(c, "Procedure, Menu, or KeyDef expected", 341);
    }
    truncateTo(c, mark);
    c.syms.forwardDeclaration = false;
}

// public typed-header | protected typed-header
void publicDeclaration(Compiler& c, bool isProtected) {
    const TokenPos at = tokenPos(c);
    c.syms.publicDeclaration = true;
    nextToken(c);
    Symbol* proc = typedHeader(c);
    if (!c.systemMode && proc->size != 0)
        reportAt(c, at, "Parameters not allowed for 'PUBLIC' procedures", 202);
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
