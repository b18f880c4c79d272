// The operating-system layer. Every call into the operating system (console,
// files, directory search, times, processes, environment) goes through here;
// nothing else in the compiler includes a POSIX header.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xq32::platform {

// ---- Console ---------------------------------------------------------------

// True when standard output is a terminal (not redirected to a file or pipe).
bool stdoutIsConsole();
// Writes text to standard output (buffered by the C library).
void writeStdout(std::string_view text);
// Returns false when a write to standard output has failed since the start
// (a reader that went away, a full disk).
bool flushStdout();
// Writes text to standard error, unbuffered.
void writeStderr(std::string_view text);

enum class LineRead { Line, End, TooLong };
// Reads one line from standard input without its line end ("\n", "\r\n").
// End: end of input before anything was read. TooLong: more than `limit`
// characters came without a line end; reading stops there, so that an endless
// line neither hangs the program nor fills its memory.
LineRead readStdinLine(std::string& line, size_t limit);

// ---- Names -----------------------------------------------------------------

// "\" is accepted as a separator in names from users, list files and sources:
// returns the name with every "\" turned into "/".
std::string toSlashes(std::string_view name);
// Absolute path, normalised lexically ("." and ".." removed, repeated
// separators folded, "\" taken as "/"); symbolic links are not resolved.
// A name ending in "." keeps that final "." (it means "no extension").
std::string fullPath(std::string_view name);
// The current directory ("" when it cannot be told), and a change of it
// (false when refused).
std::string currentDirectory();
bool changeDirectory(std::string_view path);
// The name without a final "." that marks "no extension" ("README." -> "README");
// "." and ".." themselves and names ending in "/." or "/.." are left alone.
std::string withoutNoExtensionDot(std::string_view name);
// Directory part of a name including its final separator ("src/a.s" -> "src/"),
// or "" when the name has none. "\" counts as a separator.
std::string directoryPart(std::string_view name);

// ---- Files -----------------------------------------------------------------

enum class OpenMode { Read, ReadWrite, Create }; // "r", "u", "w"

// Opens a file; returns a handle >= 0 or -1. Create truncates or creates with
// mode 0666 minus the umask. The name is resolved as resolveName() does.
// Only regular files are opened: a directory, FIFO or device is refused
// without waiting for it (a FIFO would block the open or the first read), and
// *notRegular is then set.
int openFile(std::string_view name, OpenMode mode, bool* notRegular = nullptr);
// Returns false on failure.
bool closeFile(int handle);
// Returns the number of bytes read, or -1 on failure.
long readFile(int handle, void* buffer, long count);
// Returns the number of bytes written, or -1 on failure; fewer than `count`
// (possibly 0) when the disk, the quota or the file-size limit has no room.
long writeFile(int handle, const void* data, long count);
// whence: 0 start, 1 current, 2 end. Returns the new position or -1.
long seekFile(int handle, long offset, int whence);
// Atomic rename of oldName onto newName (replacing newName). False on failure.
bool renameFile(std::string_view oldName, std::string_view newName);
// Removes a file. On failure returns false and sets *absent when the failure
// was because the file does not exist.
bool deleteFile(std::string_view name, bool* absent = nullptr);
// Creates a new file exclusively in directory dir with a random name (up to
// 16 tries); returns the handle and stores the name, or -1.
int createWorkFile(std::string_view dir, std::string& nameOut);

// ---- Outputs written whole or not at all -----------------------------------
//
// An output file is written to a work file in its target's directory and put
// in place of the target by one atomic rename once every byte is on the disk;
// until then the target stays as it was. The work file has no name where the
// file system offers unnamed files (it then vanishes with the process however
// the process ends, SIGKILL included); elsewhere it is named and removed by the
// handlers of SIGINT, SIGTERM and SIGHUP (see prepareProcess()).

enum class OutputError {
    None,
    NotRegular, // the target exists and is no regular file (FIFO, device, directory)
    Create,     // the work file cannot be made, or the target may not be written
    Write,      // the bytes could not be flushed to the disk
    Rename,     // the work file could not be put in place of the target
};

struct OutputFile {
    int handle = -1;
    std::string workName; // the work file's name; "" while it has none
};

// Creates the work file of an output whose final name is `target`.
OutputError createOutput(std::string_view target, OutputFile& out);
// Writes the work file to the disk and renames it over `target` (keeping the
// permissions of the file it replaces). On failure the work file is removed
// and the target left as it was; out.workName then names the work file for
// the message.
OutputError finishOutput(OutputFile& out, std::string_view target);
// Closes and removes the work file; the target stays as it was.
void discardOutput(OutputFile& out);

// True when both names denote the same file: the same file-system object when
// both exist, otherwise the same full path.
bool sameFile(std::string_view a, std::string_view b);
// True when the name exists and is a regular file (symbolic links followed).
bool isRegularFile(std::string_view name);
// The file-system object a name (as openFile finds it) or an open file is.
struct FileId {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};
// Nothing when the name denotes no file.
std::optional<FileId> fileIdOf(std::string_view name);
std::optional<FileId> fileIdOf(int handle);

// The name as it should be opened: the name itself (without a trailing
// "no extension" dot, "\" taken as "/") when it exists exactly, otherwise the
// single directory entry matching it without regard to case, otherwise the
// name unchanged.
std::string resolveName(std::string_view name);
bool isDirectory(std::string_view name);
// True when an ordinary (not hidden, not directory) file of this name exists
// (after case-insensitive resolution).
bool isOrdinaryFile(std::string_view name);

// ---- Directory search ------------------------------------------------------

// Attribute bits as the directory search understands them.
constexpr unsigned kAttrHidden = 0x02;
constexpr unsigned kAttrSystem = 0x04;
constexpr unsigned kAttrDirectory = 0x10;

struct FoundEntry {
    std::string name;    // the name as stored, without its directory
    unsigned attributes; // kAttr* bits
    uint16_t dosDate;    // last write, local time
    uint16_t dosTime;
};

// A directory search over a pattern whose last component may contain the
// wild cards "*" and "?" (matched without regard to case). Entries with the
// hidden, system or directory attribute are skipped unless `attributes`
// includes one of those bits. Entries come in name order.
class DirectorySearch {
  public:
    // Returns false when nothing matches.
    bool first(std::string_view pattern, unsigned attributes);
    bool next();
    const FoundEntry& entry() const { return entries_[index_]; }

  private:
    std::vector<FoundEntry> entries_;
    size_t index_ = 0;
};

// ---- Times -----------------------------------------------------------------

// Packs a time as DOS date (day bits 0-4, month 5-8, year-1980 from bit 9)
// and DOS time (seconds/2 bits 0-4, minutes 5-10, hours from 11).
struct DosDateTime {
    uint16_t date;
    uint16_t time;
};
// Packs a calendar time (month 1-12, day 1-31). DOS dates cover the years 1980
// to 2107: an earlier time gives 1980-01-01 00:00:00, a later one 2107-12-31
// 23:59:58.
DosDateTime packDosDateTime(int year, int month, int day, int hour, int minute, int second);
// Last-write time of a file converted to local time; {0,0} when it does not exist.
DosDateTime fileDateTime(std::string_view name);
// The current time in universal time.
DosDateTime nowUtc();

// ---- Processes and environment ---------------------------------------------

// Makes the process safe before it opens anything; called first by the
// program's entry:
// - descriptors 0, 1 and 2 that are closed are opened on /dev/null, so that no
//   file the program opens can take one of them and receive console text;
// - SIGPIPE and SIGXFSZ are ignored: the write fails and is reported like any
//   failed write, instead of the process dying in the middle of an output;
// - SIGINT, SIGTERM and SIGHUP (unless ignored when the program started)
//   remove the named work files that exist at that moment, then end the
//   process as the signal would have.
void prepareProcess();

// Path of the running program (/proc/self/exe, else argv0).
std::string selfExecutable(std::string_view argv0);
// How a child ended: its exit status, or the signal that ended it (0 if none).
struct ChildEnd {
    int exitStatus = 0;
    int signal = 0;
};
// Starts a program with an argument vector (no shell) and waits for it.
// Returns true when it ran (and stores how it ended in *end); otherwise false
// with the error number.
bool runAndWait(const std::string& program, const std::vector<std::string>& args, int& error,
                ChildEnd* end = nullptr);
// A short description of a signal ("Terminated").
std::string signalName(int signal);
int processId();
// Environment variable, or "" when unset.
std::string environment(const char* name);
// The user's home directory: USERPROFILE, else HOMEDRIVE followed by
// HOMEPATH, else HOME; "" when none is set.
std::string homeDirectory();
// Where the system switches programs only when they give the processor up,
// lets other processes run; nothing on a preemptive system (see the definition).
void yieldProcessor();

} // namespace xq32::platform
