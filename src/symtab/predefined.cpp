// The predefined symbols, `-d` definitions from the command line, and colour
// expressions.
#include "symtab/predefined.h"

#include "diag/expect.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "driver/session.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// Colour names in the order of their values (black is 0).
constexpr const char* kColourNames[] = {"black",   "blue",   "green", "cyan", "red",
                                        "magenta", "yellow", "white", nullptr};

constexpr int kBlinkBit = 0x80;
constexpr int kBrightBit = 0x08;

// Enters an integer or boolean constant into the global tree.
Symbol* enterConstant(Compiler& c, std::string_view name, int type, int32_t value, int file,
                      int line, int column) {
    auto [s, found] = declare(c, name, file, line, column, true);
    if (found) return s;
    s->cls = kPredefinedConstantClass;
    s->type = type;
    s->flags = kPredefinedConstantFlags;
    s->intValue = value;
    return s;
}

// Consumes the current token when it is the word `word`.
bool acceptWord(Compiler& c, const char* word) {
    if (compareNames(c.lex.token.text, word) != 0) return false;
    nextToken(c);
    return true;
}

} // namespace

void enterPredefinedSymbols(Compiler& c) {
    for (const PredefinedConstant& k : kPredefinedConstants) {
        Symbol* s = enterConstant(c, k.name, k.type, k.value, 0, 0, 0);
        if (std::string_view(k.name) == "_UI_MACRO_") c.syms.uiMacro = s;
    }
    for (size_t i = 0; i < kSpecialRoutines.size(); ++i) {
        const SpecialRoutine& r = kSpecialRoutines[i];
        Symbol* s = declare(c, r.name, 0, 0, 0, true).first;
        s->cls = r.symbolClass;
        s->type = r.type;
        s->flags = kSpecialRoutineFlags;
        s->size = 0;
        s->value = -1;
        s->hasParams = false;
        c.syms.specialRoutines[i] = s;
    }
}

void setUiMacro(Compiler& c, int32_t value) {
    if (c.syms.uiMacro) c.syms.uiMacro->intValue = value;
}

// A -d definition: an integer constant like the predefined ones, without a
// source position.
void defineCommandLineSymbol(Compiler& c, std::string_view name, int32_t value) {
    enterConstant(c, name, T_INT, value, -1, -1, -1);
}

std::array<int32_t, 4> entryPoints(const Compiler& c, uint8_t list) {
    std::array<int32_t, 4> slots;
    slots.fill(-1);
    for (size_t i = 0; i < kSpecialRoutines.size(); ++i) {
        const Symbol* s = c.syms.specialRoutines[i];
        if (s && (kSpecialRoutines[i].lists & list) != 0) slots[i] = s->value;
    }
    return slots;
}

// color ( [blink] [intense] [bright] colour [on colour] )
int32_t colourExpression(Compiler& c) {
    nextToken(c);
    expectPunctuation(c, TK_LPAREN);
    int value = 0;
    if (acceptWord(c, "blink")) value |= kBlinkBit;
    if (acceptWord(c, "intense")) value |= kBlinkBit;
    if (acceptWord(c, "bright")) value |= kBrightBit;
    value += matchWord(c, kColourNames);
    if (acceptWord(c, "on")) value += 16 * matchWord(c, kColourNames);
    expectPunctuation(c, TK_RPAREN);
    return value & 0xFFFF;
}

} // namespace xq32
