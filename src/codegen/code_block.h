// Code blocks: every body the compiler emits (a procedure, a key's command,
// a menu item's command, value, flags or history, a command map entry) has
// one shape: a FRAME placeholder (after PARMS when there are parameters),
// the body, RET, jump resolution, and the FRAME patched with the frame size
// or removed when the frame is empty.
#pragma once

#include <cstdint>

namespace xq32 {

struct CodeBuffer;

// What kind of construct is being compiled. It decides how string literals
// are emitted (with the STRLIT opcode in code blocks, bare in data, help and
// configuration blocks), which tokens end a statement list, where the
// constants of a declaration go, and which fixup table takes jumps.
enum class BlockKind : uint8_t {
    None = 0,      // between declarations
    Data = 1,      // data or help definition
    Config = 2,    // configuration block
    Procedure = 3, // procedure body
    KeyDef = 4,    // key definition
    Menu = 5,      // menu or menu bar
    CmdMap = 6,    // command map
};

// Blocks of these kinds hold code, not data: literals carry their opcode.
constexpr bool holdsCode(BlockKind kind) {
    return kind >= BlockKind::Procedure;
}

// The temporary-string allocator of the current block: temporary strings
// live in the frame below the block's local variables; `peak` is added to
// the frame. Temporaries are reused statement by statement.
struct Temporaries {
    int used = 0;
    int peak = 0;
    int reserved = 0; // held until the construct that reserved them ends
    int lastOffset = 0;
    bool inTemporary = false; // the accumulator holds a temporary's address
    // One level of undo for a temporary taken by an expression.
    int savedUsed = 0, savedPeak = 0, savedLastOffset = 0;
    bool savedInTemporary = false;
};

// The innermost enclosing loop of the statement being compiled (all 0
// outside loops).
struct LoopContext {
    // Where `continue` goes: the top of a `while` or `loop` (a position), or
    // a forward target in front of the step of a `for`, the count-down of a
    // `do` ... `times` and the condition of a `repeat`.
    int loopStart = 0;
    int loopExit = 0;      // the forward target that `break` jumps to
    bool exitSeen = false; // a break, goto, halt or return was compiled
};

// The block being compiled.
struct BlockState {
    BlockKind kind = BlockKind::None;
    int start = 0;          // position of the block's first byte
    int size = 0;           // its size once finished
    int parameterBytes = 0; // 0, or the operand of its PARMS
    int localsSize = 0;     // frame bytes of its local variables
    Temporaries temps;
    LoopContext loop;

    // The FRAME operand: locals and the temporaries' peak.
    int frameSize() const { return localsSize + temps.peak; }
};

// Sets the kind of the construct being compiled for as long as it lives,
// and gives the enclosing kind back at its end. Declarations that hold no
// code of their own (a menu's records, a data definition) use it alone;
// every code block begins with one.
class BlockKindScope {
  public:
    BlockKindScope(CodeBuffer& code, BlockKind kind);
    ~BlockKindScope();
    BlockKindScope(const BlockKindScope&) = delete;
    BlockKindScope& operator=(const BlockKindScope&) = delete;

  private:
    CodeBuffer& code_;
    BlockKind saved_;
};

// One code block, begun when constructed: PARMS (with parameters) and a
// FRAME placeholder are emitted; the jump fixups, the temporaries, the local
// frame and the loop context start afresh. The block is then closed by
// returnAtEnd or emitReturn followed by finish, or dropped by abandon.
//
//   CodeBlock block(c.code, BlockKind::Procedure, parameterBytes);
//   ... compile the body ...
//   block.returnAtEnd();
//   int size = block.finish();
class CodeBlock {
  public:
    CodeBlock(CodeBuffer& code, BlockKind kind, int parameterBytes = 0);
    CodeBlock(const CodeBlock&) = delete;
    CodeBlock& operator=(const CodeBlock&) = delete;

    int start() const;
    // True when the last instruction of the block is RET.
    bool endsInReturn() const;
    // RET, unless the block already ends in one: then the jumps that wait
    // for the block's end land on that RET.
    void returnAtEnd();
    // RET, always.
    void emitReturn();
    // Resolves the block's jumps and patches its FRAME (or removes a FRAME
    // of 0, moving everything recorded behind it); returns the block's size.
    int finish();
    // Drops the block's code, FRAME included, with the jumps, addresses and
    // debugger line records made in it; also after finish.
    void abandon();

  private:
    // Position of the block's last instruction, or -1: the block decoded
    // from its start. The decoding is kept (where it ended, the last
    // instruction, and the buffer's count of rewrites then), so that a
    // second call decodes only what was appended since, as long as nothing
    // already emitted was rewritten.
    int lastInstruction() const;

    CodeBuffer& code_;
    BlockKindScope kind_;
    mutable int decodedStart_ = -1;
    mutable int decodedEnd_ = -1;
    mutable int decodedLast_ = -1;
    mutable unsigned decodedRewrites_ = 0;
};

} // namespace xq32
