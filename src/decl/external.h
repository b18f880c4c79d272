// Routines that are not compiled from the language: `dll` blocks name
// functions of a dynamic-link library that the editor loads and calls, and
// `binary` blocks embed machine code. Both declare procedures (class 2) with
// the routine flag; a call of one is BINARGS, the arguments, CALLBIN and the
// routine's address (builtins/calls.cpp).
//
// DLL descriptor, at the block's code position:
//   byte   0x80, or 0xC0 when the library name was written in angle brackets
//   dword  offset of the library name (0 when the block has no routine)
//   per routine, in declaration order:
//     byte   convention: 0x00 for a `pascal` routine, else 0x20
//     dword  offset of the routine's name
//   the library name without brackets, NUL-terminated
//   per routine: its alias, or else its name as declared, NUL-terminated
// A routine's address is the offset of its convention byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace xq32 {

struct Compiler;

inline constexpr uint8_t kDllKind = 0x80;
inline constexpr uint8_t kDllKindBracketed = 0xC0;
inline constexpr uint8_t kDllPascal = 0x00;
inline constexpr uint8_t kDllNotPascal = 0x20;
// Bytes of the descriptor's head and of each routine's entry.
inline constexpr int kDllEntrySize = 5;
// An alias is at most this long; a longer one is cut with warning 105.
inline constexpr size_t kDllAliasLimit = 258;

// At `dll`: the block up to the token after its `end`.
void compileDllBlock(Compiler& c);
// At `binary`: error 227 (not supported), then the whole block is parsed
// and laid into the image as if it were, up to the token after its `end`.
void compileBinaryBlock(Compiler& c);

} // namespace xq32
