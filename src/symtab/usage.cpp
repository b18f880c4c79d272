// Use checks at the end of a scope: names declared but never used, assigned
// but never used, or used but never defined. The debugger's variable records
// are taken at the same moment.
#include "diag/format.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

void reportSymbol(SymbolTable& syms, const Symbol& s, const char* message, int number) {
    report(syms.diag, format(message, {qualifiedName(s)}), s.declColumn, s.declLine, s.declFile,
           number);
}

// Checks one symbol against its usage bits.
void checkSymbol(SymbolTable& syms, Symbol& s, bool final) {
    if ((s.flags & SF_CONST) != 0) {
        // A local string constant owns its text, which goes now.
        if (!final && (s.type & TB_STRING) != 0 && !s.text.empty()) std::string().swap(s.text);
        return;
    }
    if ((s.flags & SF_USED) == 0) {
        if ((s.flags & SF_DEFINED) != 0 && s.cls == SC_DATA)
            reportSymbol(syms, s, "'%fs' is assigned a value but never used", 2);
        else
            reportSymbol(syms, s, "'%fs' declared but never used", 1);
    } else if ((s.flags & SF_DEFINED) == 0) {
        reportSymbol(syms, s, "'%fs' declared but not defined", 224);
    }
}

// Walks one scope's declaration list; register members follow their register.
void checkList(SymbolTable& syms, const SymbolTree& tree, bool final) {
    for (Symbol* s = tree.first; s; s = s->next) {
        checkSymbol(syms, *s, final);
        if (s->type == T_REGISTER && s->members) checkList(syms, *s->members, final);
        bool variable = s->cls == SC_DATA && (s->flags & SF_CONST) == 0 && s->type != T_REGISTER;
        if (variable) recordDebugVariable(syms, *s, final ? 0 : syms.debugIndex);
    }
}

} // namespace

void checkScope(SymbolTable& syms, bool final) {
    if (final) {
        checkList(syms, syms.global, true);
        endDebugVariables(syms);
        return;
    }
    checkList(syms, syms.local, false);
    syms.local.clear();
}

void recordDebugVariable(SymbolTable& syms, const Symbol& variable, int owner) {
    if (!syms.debug.enabled || syms.forwardDeclaration || syms.routineDeclaration) return;
    std::string name = qualifiedName(variable);
    if (name.size() > kDebugNameLimit) name.resize(kDebugNameLimit);
    syms.debug.records.push_back(DebugVariableRecord{
        variable.fileNumber, variable.value, variable.type, variable.size, std::move(name), owner});
}

void endDebugVariables(SymbolTable& syms) {
    if (syms.debug.enabled) syms.debug.records.push_back(DebugVariableRecord{0, 0, 0, 0, {}, -1});
}

void countDebugVariable(SymbolTable& syms, bool global) {
    if (!syms.debug.enabled) return;
    if (global)
        ++syms.debug.globalCount;
    else
        ++syms.debug.localCount;
}

void countDebugParameters(SymbolTable& syms, int count) {
    if (syms.debug.enabled) syms.debug.localCount += count;
}

} // namespace xq32
