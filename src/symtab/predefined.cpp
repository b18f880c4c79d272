// The predefined symbols.
#include "symtab/predefined.h"

#include "symtab/symbols.h"

namespace xq32 {

namespace {

// Enters an integer or boolean constant into the global tree.
Symbol* enterConstant(SymbolTable& syms, std::string_view name, int type, int32_t value,
                      const SourcePosition& at) {
    auto [s, found] = declare(syms, name, at, true);
    // An existing symbol is returned untouched, so a -d definition of a name already declared
    // keeps that symbol's type and value.
    if (found) return s;
    s->cls = kPredefinedConstantClass;
    s->type = type;
    s->flags = kPredefinedConstantFlags;
    s->intValue = value;
    return s;
}

} // namespace

void enterPredefinedSymbols(SymbolTable& syms) {
    for (const PredefinedConstant& k : kPredefinedConstants) {
        Symbol* s = enterConstant(syms, k.name, k.type, k.value, SourcePosition{});
        // The pointer lets setUiMacro change the value after entry; while it is null, setUiMacro
        // does nothing.
        if (std::string_view(k.name) == "_UI_MACRO_") syms.uiMacro = s;
    }
    for (size_t i = 0; i < kSpecialRoutines.size(); ++i) {
        const SpecialRoutine& r = kSpecialRoutines[i];
        // Position i ties each routine to slot i of syms.specialRoutines and of every entryPoints
        // list.
        Symbol* s = declare(syms, r.name, SourcePosition{}, true).first;
        s->cls = r.symbolClass;
        s->type = r.type;
        s->flags = kSpecialRoutineFlags;
        s->size = 0;
        // Value -1 marks the routine as not yet defined; entryPoints passes it on as it is.
        s->value = -1;
        s->hasParams = false;
        syms.specialRoutines[i] = s;
    }
}

void setUiMacro(SymbolTable& syms, int32_t value) {
    if (syms.uiMacro) syms.uiMacro->intValue = value;
}

// A -d definition: an integer constant like the predefined ones, without a
// source position (file -1).
Symbol* defineCommandLineSymbol(SymbolTable& syms, std::string_view name, int32_t value) {
    return enterConstant(syms, name, T_INT, value, SourcePosition{-1, -1, -1});
}

std::array<int32_t, 4> entryPoints(const SymbolTable& syms, uint8_t list) {
    std::array<int32_t, 4> slots;
    slots.fill(-1);
    for (size_t i = 0; i < kSpecialRoutines.size(); ++i) {
        const Symbol* s = syms.specialRoutines[i];
        // A slot stays -1 for a routine the list does not name or that was never entered. With
        // kListOther, all four routines carry the bit, so each slot holds its routine's value.
        if (s && (kSpecialRoutines[i].lists & list) != 0) slots[i] = s->value;
    }
    return slots;
}

} // namespace xq32
