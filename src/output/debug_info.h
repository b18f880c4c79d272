// Debugger information (option -v): the records that are kept while compiling
// and appended to the macro file.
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
struct Symbol;
class ByteWriter;

inline constexpr size_t kDebugRecordLimit = 255;
inline constexpr size_t kDebugNameLimit = 64;

struct DebugFileRecord {
    std::string path; // full path
    uint16_t date = 0;
    uint16_t time = 0;
    int sourceFile = 0; // the file's source file number (main source 0)
};

// Symbols carry source file numbers (main source 0, as the file table
// numbers them); the records show the debug file number (1, 2, ...) of
// the same file.
struct DebugVariableRecord {
    int file = 0; // source file number
    int32_t address = 0;
    int type = 0;
    int size = 0;
    std::string name; // qualified, at most 64 characters
    int owner = 0;    // procedure number, 0 global, -1 the closing record
};

struct DebugLineRecord {
    int file = 0;
    int offset = 0; // code offset of the statement's first instruction
    int line = 0;
};

// The records collected during one compilation. Procedure numbers are the
// symbol table's debugger index (SymbolTable::debugIndex).
struct DebugInfo {
    std::vector<DebugFileRecord> files;
    std::vector<int> openFiles; // debug file numbers of the open sources, innermost last
    int currentFile = 0;        // debug file number of the source being read
    int localCount = 0;         // locals and parameters counted during declaration
    int globalCount = 0;        // globals counted during declaration
    std::vector<DebugVariableRecord> variables;
    std::vector<DebugLineRecord> lines;
};

// Source files: a source or include file was opened (the path as opened) or
// the current one ended. Both do nothing without option -v.
void debugSourceOpened(Compiler& c, std::string_view path);
void debugSourceClosed(Compiler& c);
// The debug file number that tokens and line records carry (1, 2, ...).
int currentDebugFile(const Compiler& c);
// The debug file number of a source file number; 0 for one never opened
// (symbols from the command line or predefined ones).
int debugFileNumber(const DebugInfo& d, int sourceFile);

// Counts a declared variable into the summary's totals.
void countDebugVariable(Compiler& c, bool global);
void countDebugParameters(Compiler& c, int count);

// A line record for the statement that starts at the current code position
// (current debug file, code length, line of the current token).
void addLineRecord(Compiler& c);
// Code after `position` moved by `delta`: line records follow it.
void shiftDebugLines(Compiler& c, int delta, int position);

// Stores a variable record for `variable` at the end of its scope; `owner` is
// the number of the procedure it belongs to, 0 for a global.
void recordDebugVariable(Compiler& c, const Symbol& variable, int owner);
// Stores the closing record (owner -1) after the global variables.
void endDebugVariables(Compiler& c);

// The whole block: header and records.
void appendDebugInfo(const Compiler& c, ByteWriter& out);
// Appends the block to the open output file in `slot`.
void writeDebugInfo(Compiler& c, int slot);

} // namespace xq32
