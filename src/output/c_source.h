// C output (option -a): the compiled code and key area as initialised byte
// arrays inside one structure, for building macros into the editor's own
// program. Two text files, lines ending in CR LF:
//
//   source (the macro name, ".c")      #include "../local.h"
//                                      #include "bind.h"
//
//                                      BindStuff bind_stuff = {
//                                      {
//                                        0x96, 0x04, ...
//                                      },
//                                      ...
//                                      };
//   header (the source name, ".h")     typedef struct {
//                                          unsigned char BuiltInMacroBase[5];
//                                          ...
//                                      } BindStuff;
//
//                                      extern BindStuff bind_stuff;
//
// Arrays, contiguous and in this order: `BuiltInMacroBase`, the code up to
// the first public procedure; one array per public procedure (and menu),
// named like it, up to the next one or the end of the code; `KeyDefBase`,
// the key area up to the first key definition's table; one array per key
// definition that has a table, up to the next one or the end of the key
// area. The key area's length is the one the section table gives (0 when
// it holds only the empty table of global key assignments).
//
// Choices where the layout leaves room:
// - The parts of each area are ordered by their offsets. A public procedure
//   declared before another but compiled after it (declared forward first)
//   then still gets the bytes from its own code offset on, and no array has
//   a negative size; among parts at ascending offsets this is the
//   declaration order.
// - An array's size is written as a full decimal number (arrays may hold
//   more than 32767 bytes).
// - A name that could not be a member of its own in C (a C keyword, a name
//   beginning with "__", or one already taken, such as a procedure named
//   KeyDefBase) gets "_" appended until it can.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace xq32 {

struct CompiledImage;
struct FileTable;

// One array: its member name and the byte range [begin, end) of its area.
struct CArray {
    std::string name;
    size_t begin = 0;
    size_t end = 0;
};

// The arrays of the code and of the key area, each list starting with its
// base array.
std::vector<CArray> codeArrays(const CompiledImage& image);
std::vector<CArray> keyAreaArrays(const CompiledImage& image);

// The texts of the two files.
std::string cSourceText(const CompiledImage& image);
std::string cHeaderText(const CompiledImage& image);

// Announces the source ("Writing output to file '%s'"), creates both files
// (fatal 306 when one cannot be) and writes them; `created` tells whether a
// file was created. Only complete files stay.
void writeCSource(FileTable& files, const CompiledImage& image, bool& created);

} // namespace xq32
