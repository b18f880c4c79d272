// User labels and goto. A label is a class-1 symbol of the local tree whose
// value is its position once defined (flag 0x08 set), or the forward
// identifier under which the jumps to it wait.
#include <string>

#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "driver/compiler.h"
#include "source/lexer.h"
#include "symtab/symbols.h"

namespace xq32 {

// name ':' -- defines the label at the current position.
void defineLabel(Compiler& c, std::string_view name, int file, int line, int column) {
    Symbol* s = findInTree(c, c.syms.local, name);
    if (s == nullptr) {
        Symbol* label = declare(c, name, file, line, column, /*global*/ false).first;
        label->cls = SC_LABEL;
        label->flags = SF_ASSIGNED;
        // The label record marks the position for isTargeted and threading.
        label->value = addFixup(c, c.jumps, c.code.length, -1, kAddressKind);
        return;
    }
    if (s->cls != SC_LABEL) fatalAt(c, "type mismatch error", column, line, file, 302);
    if (s->flags & SF_INIT) {
        report(c, format("duplicate label '%s'", {name}), column, line, file, 214);
        return;
    }
    // Only referenced so far: the waiting jumps land here.
    placeTarget(c.jumps, c.code.length, s->value);
    s->value = c.code.length;
    s->flags |= SF_ASSIGNED;
}

// goto label -- the current token is the label's name.
void compileGoto(Compiler& c, int kind) {
    const Token& t = c.lex.token;
    Symbol* s = findInTree(c, c.syms.local, t.text);
    if (s != nullptr) {
        if (s->cls != SC_LABEL) fatalHere(c, "type mismatch error", 302);
        s->flags |= SF_USED;
        emitJump(c, false, s->value, kind);
    } else {
        Symbol* label = declare(c, t.text, t.file, t.line, t.column, /*global*/ false).first;
        label->cls = SC_LABEL;
        label->flags = SF_USED;
        label->value = emitJump(c, false, -1, kind);
    }
    nextToken(c);
}

} // namespace xq32
