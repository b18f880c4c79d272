/*
 * Implements the code block lifecycle on the shared CodeBuffer. Construction swaps in the block
 * kind, resets the buffer's BlockState, temporaries and jump fixups, then emits PARMS and a zero
 * FRAME. finish resolves jumps and patches or removes FRAME, while abandon truncates back to the
 * start. lastInstruction caches its decoding in mutable members keyed on start and the buffer's
 * rewrite count.
 */
#include "codegen/code_block.h"

#include <vector>

#include "codegen/code_buffer.h"
#include "codegen/fixups.h"
#include "codegen/instructions.h"

namespace xq32 {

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
    // Keeps emitPush and emitJump from folding into an instruction of the previous block.
    forgetLastOpcode(code);
    resetFixups(code.jumps);
    if (parameterBytes > 0) {
        s.parameterBytes = parameterBytes;
        // PARMS plus its word takes 3 bytes, which is why finish looks for FRAME at start + 3.
        emitOpcode(code, OP_PARMS);
        emitWord(code, parameterBytes);
    }
    emitOpcode(code, OP_FRAME);
    emitWord(code, 0);
}

int CodeBlock::start() const {
    return code_.block.start;
}

int CodeBlock::lastInstruction() const {
    const CodeBuffer& b = code_;
    const int start = b.block.start;
    int from = start;
    int last = -1;
    // The cache holds only for the same block, with no rewrite since and its end still inside the
    // buffer.
    if (decodedStart_ == start && decodedRewrites_ == b.rewrites && decodedEnd_ >= start &&
        decodedEnd_ <= b.length) {
        from = decodedEnd_;
        last = decodedLast_;
    }
    if (from < b.length) {
        const int offset =
            lastInstructionOffset(&b.bytes[static_cast<size_t>(from)], b.length - from);
        if (offset < 0) {
            // Clears the cache, so the next call decodes again from the block start.
            decodedStart_ = -1;
            return -1;
        }
        last = from + offset;
    }
    decodedStart_ = start;
    decodedEnd_ = b.length;
    decodedLast_ = last;
    decodedRewrites_ = b.rewrites;
    return last;
}

bool CodeBlock::endsInReturn() const {
    const int last = lastInstruction();
    return last >= 0 && code_.bytes[static_cast<size_t>(last)] == OP_RET;
}

void CodeBlock::returnAtEnd() {
    const int last = lastInstruction();
    // Jumps waiting for the block's end are placed on the existing RET instead of a second one.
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
    // For example, start 100 with parameters puts FRAME at 103 and its operand at 104.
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
    // The line records of its statements would name the code that follows.
    code_.debugLines.dropFrom(s.start);
    // Leaves lastOp forgotten, so the next emission starts clean.
    truncateTo(code_, s.start);
    s.size = 0;
}

} // namespace xq32
