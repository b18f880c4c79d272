// Use checks at the end of a scope: names declared but never used, assigned
// but never used, or used but never defined.
#include "diag/format.h"
#include "driver/compiler.h"
#include "output/debug_info.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

void reportSymbol(Compiler& c, const Symbol& s, const char* message, int number) {
    report(c, format(message, {qualifiedName(s)}), s.declColumn, s.declLine, s.declFile, number);
}

// Checks one symbol against its usage bits.
void checkSymbol(Compiler& c, Symbol& s, bool final) {
    if ((s.flags & SF_CONST) != 0) {
        // A local string constant owns its text, which goes now.
        if (!final && (s.type & TB_STRING) != 0 && !s.text.empty()) std::string().swap(s.text);
        return;
    }
    if ((s.flags & SF_USED) == 0) {
        if ((s.flags & SF_DEFINED) != 0 && s.cls == SC_DATA)
            reportSymbol(c, s, "'%fs' is assigned a value but never used", 2);
        else
            reportSymbol(c, s, "'%fs' declared but never used", 1);
    } else if ((s.flags & SF_DEFINED) == 0) {
        reportSymbol(c, s, "'%fs' declared but not defined", 224);
    }
}

// Walks one scope's declaration list; register members follow their register.
void checkList(Compiler& c, const SymbolTree& tree, bool final) {
    for (Symbol* s = tree.first; s; s = s->next) {
        checkSymbol(c, *s, final);
        if (s->type == T_REGISTER && s->members) checkList(c, *s->members, final);
        bool variable = s->cls == SC_DATA && (s->flags & SF_CONST) == 0 && s->type != T_REGISTER;
        if (c.opt.debugInfo && variable) recordDebugVariable(c, *s, final ? 0 : c.syms.debugIndex);
    }
}

} // namespace

void checkScope(Compiler& c, bool final) {
    if (final) {
        checkList(c, c.syms.global, true);
        if (c.opt.debugInfo) endDebugVariables(c);
        // The public table is closed by the driver right after this check.
        return;
    }
    checkList(c, c.syms.local, false);
    c.syms.local.clear();
}

} // namespace xq32
