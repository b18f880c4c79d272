// The table of open files, the include stack, and buffered source reading.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diag/diagnostics.h"
#include "platform/platform.h"

namespace xq32 {

inline constexpr int kFileSlots = 10;          // slot 0 is the map file
inline constexpr int kSourceBufferSize = 4096; // the first read of a source asks for this much
inline constexpr int kCharEof = 256;           // "character" delivered at the end

// One open file. For a source file it also holds the reading state, which is
// the current-file record while that file is being read: the whole text of
// the source, read when it is opened and followed by a NUL byte (which no
// scanning loop takes for part of a word, a run of blanks or a line).
struct FileSlot {
    std::string name; // the path as it was opened
    bool open = false;
    int handle = -1;
    bool deleteOnClose = false;
    const uint8_t* buffer = nullptr; // source files only: the text (see FileTable::texts)
    int position = 0;                // next character in buffer
    int count = 0;                   // characters in buffer
    int current = 0;                 // the character most recently read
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

// Sources read from memory instead of the disk (the documents an editor has
// open): given the path of a source as it is about to be opened, its text,
// or nullptr to read the file.
using SourceProvider = std::function<const std::string*(std::string_view path)>;

// What the debugger information (option -v) records of the sources: one
// record per source file opened, and the debug file number (1, 2, ...) of
// the one being read, which tokens and line records carry.
struct DebugFileRecord {
    std::string path; // full path
    uint16_t date = 0;
    uint16_t time = 0;
    int sourceFile = 0; // the file's source file number (main source 0)
};

struct DebugFiles {
    bool enabled = false; // option -v
    std::vector<DebugFileRecord> records;
    std::vector<int> open; // debug file numbers of the open sources, innermost last
    int current = 0;       // debug file number of the source being read
};

// The debug file number of a source file number; 0 for one never opened
// (symbols from the command line or predefined ones).
int debugFileNumber(const DebugFiles& d, int sourceFile);

struct FileTable;
// A source or include file was opened (the path as opened: the record takes
// its full name and date; the file takes the next source file number), or
// the current one ended. Both do nothing without option -v.
void debugSourceOpened(FileTable& t, std::string_view path);
void debugSourceClosed(FileTable& t);

// The source-file part of the compile state: the open files, the include
// stack and the mode the sources are read in.
struct FileTable {
    explicit FileTable(Diagnostics& d) : diag(d) {
        noSource.current = kCharEof;
        noSource.endOfFile = true;
        current = &noSource;
        d.fileNames = &names;
    }
    FileTable(const FileTable&) = delete;
    FileTable& operator=(const FileTable&) = delete;

    Diagnostics& diag;
    std::array<FileSlot, kFileSlots> slots;
    int depth = 0;                  // highest slot in use
    int sourceDepth = 0;            // number of open source files (main + includes)
    FileSlot* current;              // the source being read (a dead record when none)
    FileSlot noSource;              // stands in when no source is open
    std::vector<std::string> names; // source paths by file number
    int fileCounter = 0;
    // System mode unlocks system-only commands and language features: on
    // while a file with extension ".si" is read, or always with option -i.
    int systemMode = 1;
    bool keepSystemMode = false; // option -i
    DebugFiles debug;
    // The outputs this run may write: no include file may be one of them.
    // Their identities are taken once, before the compile pass, which
    // replaces none of them.
    struct Output {
        std::string name;
        std::optional<platform::FileId> id; // none while the file does not exist
    };
    std::vector<Output> outputs;
    SourceProvider documents; // none: every source is read from the disk
    // The texts of every source read in this run. They are kept until the
    // compilation ends, also after their file was closed: the text of a
    // token is a view of them (see Token).
    std::vector<std::unique_ptr<uint8_t[]>> texts;
};

// True when `name` is a source, include or list file read in this run.
bool isInputOfRun(const FileTable& t, std::string_view name);

// Open modes: "r" read only, "u" read and write, "w" create or truncate.
// Only regular files are opened; *notRegular tells when that was the reason.
// A full table is reported at the current token, or at `at`.
int openSlot(FileTable& t, platform::OpenMode mode, std::string_view path);
int openSlotAt(FileTable& t, const SourcePosition& at, platform::OpenMode mode,
               std::string_view path, bool* notRegular = nullptr);
int openFile(FileTable& t, platform::OpenMode mode, std::string_view path);
int openFileAt(FileTable& t, const SourcePosition& at, platform::OpenMode mode,
               std::string_view path);
// Creates an output: its bytes go to a work file that replaces `path` when
// the slot is closed unmarked, so that the file appears whole or not at all.
int createFile(FileTable& t, std::string_view path);
bool closeFile(FileTable& t, int slot);
bool writeFile(FileTable& t, int slot, const void* data, long count);
long readFileSlot(FileTable& t, int slot, void* buffer, long count);
long seekFile(FileTable& t, int slot, int whence, long offset);
bool renameFile(FileTable& t, std::string_view newName, std::string_view oldName);
bool deleteFile(FileTable& t, std::string_view path);
bool fileExists(std::string_view path);
platform::DosDateTime today();

// Opens a source file: the main source (no position: `at` is nullptr) or an
// include; reading starts with its first character. A file that cannot be
// opened ends the run (after its error 305).
int openSourceFile(FileTable& t, const SourcePosition* at, std::string_view path);
// The path of source file `number` as it was opened.
std::string_view fileName(const FileTable& t, int number);

// The next character of the current source (0..255, or kCharEof).
int nextCharacterSlow(FileTable& t);
inline int nextCharacter(FileTable& t) {
    FileSlot& f = *t.current;
    if (f.position < f.count) {
        int ch = f.buffer[f.position++];
        f.current = ch;
        ++f.column;
        return ch;
    }
    return nextCharacterSlow(t);
}

} // namespace xq32
