// Help definitions (`helpdef`) and data definitions (`datadef`): blocks of
// text lines laid into the code as PackedText (packed_text.h), where macros
// refer to them by name.
//
// Help definition, at its code offset:
//   10 bytes  header laid out like a menu's: byte 0 is 0, word flags, byte
//             height, byte width, byte history (0), word x, word y
//   1 + t     the title's length and its bytes (t = 0 without title)
//   ...       the lines as one PackedText block
// Data definition, at its code offset: the PackedText block alone (nothing
// at all when it has no lines).
//
// A line or title longer than kPackedLineLimit (255) bytes, which its
// length byte cannot record, is cut to 255 bytes with warning 105 "String
// truncated" at its first token.
#pragma once

namespace xq32 {

struct Compiler;

// At `helpdef`: the declaration up to the token after its `end` [name].
void compileHelpDefinition(Compiler& c);
// At `datadef`: the declaration up to the token after its `end` [name].
void compileDataDefinition(Compiler& c);

} // namespace xq32
