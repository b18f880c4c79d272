// The table of open files, the include stack, and buffered source reading.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace xq32 {

struct Compiler;

inline constexpr int kFileSlots = 10;          // slot 0 is the map file
inline constexpr int kSourceBufferSize = 4096; // one buffer per open source
inline constexpr int kCharEof = 256;           // "character" delivered at the end

// One open file. For a source file it also holds the reading state, which is
// the current-file record while that file is being read.
struct FileSlot {
    std::string name; // the path as it was opened
    bool open = false;
    int handle = -1;
    bool deleteOnClose = false;
    std::unique_ptr<uint8_t[]> buffer; // source files only
    int position = 0;                  // next character in buffer
    int count = 0;                     // characters in buffer
    bool endReached = false;           // the last read returned less than asked
    int current = 0;                   // the character most recently read
    bool endOfFile = false;
    int fileNumber = 0;
    int line = 0;
    int column = 0;
    bool atLineStart = false;
    int savedSystemMode = 0;
    bool isSource = false;
    // An output is written to a work file (named workName, or unnamed) that
    // replaces the file `name` when the slot is closed without the
    // delete-on-close mark, and is removed when closed with it.
    bool output = false;
    std::string workName;
};

struct FileTable {
    std::array<FileSlot, kFileSlots> slots;
    int depth = 0;                  // highest slot in use
    int sourceDepth = 0;            // number of open source files (main + includes)
    FileSlot* current;              // the source being read (a dead record when none)
    FileSlot noSource;              // stands in when no source is open
    std::vector<std::string> names; // source paths by file number
    int fileCounter = 0;

    FileTable() {
        noSource.current = kCharEof;
        noSource.endOfFile = true;
        noSource.endReached = true;
        current = &noSource;
    }
};

// Open modes: "r" read only, "u" read and write, "w" create or truncate.
// Only regular files are opened; *notRegular tells when that was the reason.
int openSlot(Compiler& c, platform::OpenMode mode, std::string_view path);
// The same, reporting a full table at the given position.
int openSlotAt(Compiler& c, int column, int line, int file, platform::OpenMode mode,
               std::string_view path, bool* notRegular = nullptr);
int openFile(Compiler& c, platform::OpenMode mode, std::string_view path);
int openFileAt(Compiler& c, int column, int line, int file, platform::OpenMode mode,
               std::string_view path);
// Creates an output: its bytes go to a work file that replaces `path` when
// the slot is closed unmarked, so that the file appears whole or not at all.
int createFile(Compiler& c, std::string_view path);
bool closeFile(Compiler& c, int slot);
bool writeFile(Compiler& c, int slot, const void* data, long count);
long readFileSlot(Compiler& c, int slot, void* buffer, long count);
long seekFile(Compiler& c, int slot, int whence, long offset);
bool renameFile(Compiler& c, std::string_view newName, std::string_view oldName);
bool deleteFile(Compiler& c, std::string_view path);
bool fileExists(std::string_view path);
platform::DosDateTime today();

// Opens a source file: the main source (no position, file < 0) or an include.
int openSource(Compiler& c, int column, int line, int file, std::string_view path);
// The path of source file `number` as it was opened.
const std::string& fileName(const Compiler& c, int number);

// The next character of the current source (0..255, or kCharEof).
int nextCharacterSlow(Compiler& c);
inline int nextCharacter(Compiler& c, FileTable& t) {
    FileSlot& f = *t.current;
    if (f.position < f.count) {
        int ch = f.buffer[f.position++];
        f.current = ch;
        ++f.column;
        return ch;
    }
    return nextCharacterSlow(c);
}

} // namespace xq32
