// `config` blocks. Each assignment stores a constant into the compiler's
// settings record (expr/compiler.h, `c.ui.settings`), which the macro file's
// configuration area and the installation into the editor write out; the
// first block also switches the macro file to the configuration-area form.
// A block leaves no code: the code of every value is removed again, and the
// public table gets no "++main++" entry because of it.
#include "install/config_block.h"

#include <array>
#include <string>

#include "builtins/config_calls.h"
#include "builtins/editor_variables.h"
#include "builtins/settings_record.h"
#include "codegen/code_block.h"
#include "codegen/code_buffer.h"
#include "decl/declarations.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "expr/compiler.h"
#include "expr/expressions.h"
#include "expr/preprocessor.h"
#include "expr/string_constants.h"
#include "platform/case.h"
#include "source/expect.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

namespace {

// `MouseBlockType` takes one of these named constants; the setting stores
// its position in the list, not its value.
constexpr std::array<const char*, 4> kMouseBlockTypeNames = {"_INCLUSIVE_", "_NON_INCLUSIVE_",
                                                             "_LINE_", "_COLUMN_"};
constexpr std::array<int32_t, 4> kMouseBlockTypeValues = {1, 2, 4, 8};
static_assert(kMouseBlockTypeNames.size() == kMouseBlockTypeValues.size());

// The slots whose values the range table limits.
constexpr int kFirstRangedSlot = 115;
constexpr int kLastRangedSlot = 163;

// Configured values kept in the editor's own settings, not in the record;
// only `StartupVideoMode` of them may be given in a block.
constexpr uint16_t kRefusedInConfig = kNotInConfig | kLiveSettable | kLive;

bool isStartupVideoMode(const EditorVariable& v) {
    return compareNames(v.name, "StartupVideoMode") == 0;
}

bool isNamed(const EditorVariable& v, const char* name) {
    return compareNames(v.name, name) == 0;
}

[[noreturn]] void badMouseBlockType(Compiler& c, const SourcePosition& at) {
    fatalAt(c.diag, at, "Unrecognized value for MouseBlockType", 319);
}

// The value of `MouseBlockType`: it must be written as one of the four
// named constants (any expression may follow the first of them).
int32_t mouseBlockTypeValue(Compiler& c, const SourcePosition& at) {
    bool named = false;
    for (const char* name : kMouseBlockTypeNames)
        named = named || sameWord(c.lex.token.text, name);
    if (c.lex.token.kind != TK_NUMBER || !named) badMouseBlockType(c, at);
    const int32_t value = compileConstant(c);
    for (size_t i = 0; i < kMouseBlockTypeValues.size(); ++i)
        if (kMouseBlockTypeValues[i] == value) return static_cast<int32_t>(i);
    badMouseBlockType(c, at);
}

// Booleans hold 0 or 1, the slots of the range table their range; a value
// outside is reported and stored all the same.
void checkRange(Compiler& c, const EditorVariable& v, int slot, int32_t value,
                const SourcePosition& at) {
    int32_t minimum = 0, maximum = 1;
    if (v.type != T_BOOL) {
        if (slot < kFirstRangedSlot || slot > kLastRangedSlot) return;
        minimum = kIntegerSlots[static_cast<size_t>(slot)].minimum;
        maximum = kIntegerSlots[static_cast<size_t>(slot)].maximum;
    }
    if (value >= minimum && value <= maximum) return;
    reportAt(c.diag, at, "Value out of range", 223);
    c.diag.console.writeText(format("min %d  max %d  actual %d\n", {minimum, maximum, value}));
}

void assignNumber(Compiler& c, const EditorVariable& v, const SourcePosition& at) {
    const int32_t value =
        isNamed(v, "MouseBlockType") ? mouseBlockTypeValue(c, at) : compileConstant(c);
    const int slot = integerSlot(v);
    checkRange(c, v, slot, value, at);
    if (slot >= 0) c.ui.settings.setInt(slot, static_cast<uint16_t>(value));
}

// A value longer than the field is cut to it. A key path ends in a
// separator: a full-length one gives up its last character for it.
void assignString(Compiler& c, const EditorVariable& v, const SourcePosition& at) {
    std::string text;
    constantStringInto(c, text);
    const int slot = stringSlot(v);
    if (slot < 0) return;
    const size_t maximum = kStringSlots[static_cast<size_t>(slot)].maximum;
    const bool keyPath = isNamed(v, "KbdPath");
    const bool needsSeparator =
        keyPath && !text.empty() && text.back() != '\\' && text.back() != '/';
    const size_t room = needsSeparator ? maximum - 1 : maximum;
    if (text.size() > room) {
        reportAt(c.diag, at, "String truncated", 105);
        text.resize(room);
    }
    if (needsSeparator) text += '\\';
    if (isNamed(v, "DefaultExt"))
        for (char& ch : text)
            ch = static_cast<char>(lowerCase(static_cast<unsigned char>(ch)));
    c.ui.settings.setString(slot, text);
}

// name = value
void configAssignment(Compiler& c) {
    const EditorVariable& v = lookUpVariable(c);
    if ((v.flags & kRefusedInConfig) != 0 && !isStartupVideoMode(v))
        fatalHere(c.diag, "Option may not be set within Config/EndConfig", 319);
    nextToken(c.lex);
    expectPunctuation(c.lex, TK_ASSIGN);
    const SourcePosition at = c.lex.here();
    if (isStartupVideoMode(v)) {
        // 32 bits in two slots, the high half first.
        const auto value = static_cast<uint32_t>(compileConstant(c));
        c.ui.settings.setInt(kStartupVideoModeHighSlot, static_cast<uint16_t>(value >> 16));
        c.ui.settings.setInt(kStartupVideoModeLowSlot, static_cast<uint16_t>(value));
    } else if (v.type == T_BOOL || v.type == T_INT) {
        assignNumber(c, v, at);
    } else if (v.type == T_STRING) {
        assignString(c, v, at);
    } else {
        internalError(c.diag, "Invalid config type");
    }
}

} // namespace

void configBlock(Compiler& c) {
    // The first block makes the compilation one of settings; in system mode
    // -c keeps it an ordinary one, which may declare things first.
    if (c.files.systemMode != 0 && c.opt.systemConfig) {
        c.ui.configCompiled = false;
    } else {
        c.ui.configCompiled = true;
        if (codePosition(c.code) != 0)
            fatalHere(c.diag, "No declarations allowed before configuration", 303);
    }
    c.diag.console.progressDot();
    const BlockKindScope kind(c.code, BlockKind::Config);
    const ScopedValue<bool> noCode(c.code.anyCode);
    nextToken(c.lex);
    for (;;) {
        switch (c.lex.token.kind) {
        case TK_ENDCONFIG:
            nextToken(c.lex);
            checkScope(c.syms, false);
            return;
        case TK_CONSTANT: declareConstants(c); break;
        case TK_HASH: directive(c); break;
        case TK_EOF: syntaxError(c.lex);
        default: configAssignment(c);
        }
    }
}

} // namespace xq32
