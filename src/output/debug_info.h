// Debugger information (option -v): the block appended to the macro file.
//
// The block starts with a 50-byte header (signature, version, type 4 and 40
// zero bytes) and goes on with records, each a length byte and a text of
// fixed-width hexadecimal fields made by the message formatter:
//
//   summary    "%4x%4x%4x%4x%4x"  procedures, locals and parameters, globals,
//                                 line records, source files
//   file       "%4x%4lx%4lx%fs"   debug file number, DOS date, DOS time, path
//   procedure  "%2x%4x%4x%4x%4x%4x%4x%4x%fs"
//                                 file, number, first byte, last byte, local
//                                 records, index of the first one, type,
//                                 class, name
//   variable   "%2x%8x%4x%4x%fs"  file, address, type, size, qualified name
//   line       "%2x%4x%4x"        file, code offset, source line
//
// A record text has room for 255 characters (its length is one byte); a
// longer one, in practice a file record with a very long path, is cut to 255.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xq32 {

struct Compiler;
class ByteWriter;

inline constexpr size_t kDebugRecordLimit = 255;

// The whole block, header and records, from the records that the file
// table, the symbol table and the code buffer kept while compiling.
void appendDebugInfo(const Compiler& c, ByteWriter& out);

} // namespace xq32
