#include "codegen/code_block.h"

#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "codegen/instructions.h"

namespace xq32 {

namespace {

// Position of the last instruction of the current block, or -1. The
// last-opcode mark cannot tell: it is cleared where a jump lands.
int lastInstruction(const CodeBuffer& b) {
    const int start = b.block.start;
    if (start >= b.length) return -1;
    int last = lastInstructionOffset(&b.bytes[static_cast<size_t>(start)], b.length - start);
    return last < 0 ? -1 : start + last;
}

} // namespace

BlockKindScope::BlockKindScope(CodeBuffer& code, BlockKind kind)
    : code_(code), saved_(code.block.kind) {
    code.block.kind = kind;
}

BlockKindScope::~BlockKindScope() {
    code_.block.kind = saved_;
}

CodeBlock::CodeBlock(CodeBuffer& code, BlockKind kind, int parameterBytes)
    : code_(code), kind_(code, kind) {
    BlockState& s = code.block;
    s.start = code.length;
    s.size = 0;
    s.parameterBytes = 0;
    s.localsSize = 0;
    s.loop = LoopContext{};
    Temporaries& t = s.temps;
    t.reserved = 0;
    t.peak = 0;
    t.used = 0;
    t.lastOffset = 0;
    t.inTemporary = false;
    forgetLastOpcode(code);
    resetFixups(code.jumps);
    if (parameterBytes > 0) {
        s.parameterBytes = parameterBytes;
        emitOpcode(code, OP_PARMS);
        emitWord(code, parameterBytes);
    }
    emitOpcode(code, OP_FRAME);
    emitWord(code, 0);
}

int CodeBlock::start() const {
    return code_.block.start;
}

bool CodeBlock::endsInReturn() const {
    const int last = lastInstruction(code_);
    return last >= 0 && code_.bytes[static_cast<size_t>(last)] == OP_RET;
}

void CodeBlock::returnAtEnd() {
    const int last = lastInstruction(code_);
    if (last >= 0 && code_.bytes[static_cast<size_t>(last)] == OP_RET)
        placeTarget(code_.jumps, last, code_.length);
    else
        emitOpcode(code_, OP_RET);
}

void CodeBlock::emitReturn() {
    emitOpcode(code_, OP_RET);
}

// The FRAME operand becomes the size of the locals and temporaries; a FRAME
// of 0 is taken out.
int CodeBlock::finish() {
    resolveJumps(code_);
    BlockState& s = code_.block;
    const int frame = s.start + (s.parameterBytes > 0 ? 3 : 0);
    const int size = s.frameSize();
    if (size != 0)
        patchWord(code_, frame + 1, size);
    else
        removeBytes(code_, frame, 3);
    s.size = code_.length - s.start;
    return s.size;
}

void CodeBlock::abandon() {
    BlockState& s = code_.block;
    cancelFixups(code_.addresses, s.start - 1, code_.length);
    resetFixups(code_.jumps);
    truncateTo(code_, s.start);
    s.size = 0;
}

} // namespace xq32
