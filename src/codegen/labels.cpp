// User labels. A label is a class-1 symbol of the local tree whose value is
// its position once defined (flag 0x08 set), or the forward identifier under
// which the jumps to it wait.
#include <string>

#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "diag/diagnostics.h"
#include "diag/format.h"
#include "symtab/symbols.h"

namespace xq32 {

// name ':' -- defines the label at the current position.
void defineLabel(CodeBuffer& b, SymbolTable& syms, std::string_view name,
                 const SourcePosition& at) {
    Symbol* s = findInTree(syms, syms.local, name);
    if (s == nullptr) {
        Symbol* label = declare(syms, name, at, /*global*/ false).first;
        label->cls = SC_LABEL;
        label->flags = SF_ASSIGNED;
        // The label record marks the position for isTargeted and threading.
        label->value = addFixup(b, b.jumps, b.length, -1, kAddressKind);
        return;
    }
    if (s->cls != SC_LABEL) fatalAt(b.diag, at, "type mismatch error", 302);
    if (s->flags & SF_INIT) {
        reportAt(b.diag, at, format("duplicate label '%s'", {name}), 214);
        return;
    }
    // Only referenced so far: the waiting jumps land here.
    placeTarget(b.jumps, b.length, s->value);
    s->value = b.length;
    s->flags |= SF_ASSIGNED;
}

void emitJumpToLabel(CodeBuffer& b, SymbolTable& syms, std::string_view name,
                     const SourcePosition& at, int kind) {
    Symbol* s = findInTree(syms, syms.local, name);
    if (s != nullptr) {
        if (s->cls != SC_LABEL) fatalHere(b.diag, "type mismatch error", 302);
        s->flags |= SF_USED;
        emitJump(b, false, s->value, kind);
    } else {
        Symbol* label = declare(syms, name, at, /*global*/ false).first;
        label->cls = SC_LABEL;
        label->flags = SF_USED;
        label->value = emitJump(b, false, -1, kind);
    }
}

} // namespace xq32
