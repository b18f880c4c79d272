// The operating-system layer for POSIX systems.
//
// The compiler was shaped around a system whose file names ignore case, use
// "\" as separator and treat a final "." as "no extension". This file makes a
// POSIX file system look enough like that for the rest of the compiler:
// "\" is taken as "/", a name that does not exist exactly is looked up in its
// directory without regard to case, names beginning with "." are hidden, and
// file times are packed as DOS date and time.
#include "platform/platform.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern "C" char** environ;

namespace xq32::platform {

namespace {

bool isSeparator(char ch) {
    return ch == '/' || ch == '\\';
}

// Case mapping of the "C" locale, byte by byte: bytes 0x80-0xFF have no case.
char foldCase(char ch) {
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    return true;
}

bool isAllDots(std::string_view name) {
    return !name.empty() && name.find_first_not_of('.') == std::string_view::npos;
}

bool hasWildCards(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

// "*" matches any run of characters (also an empty one and one beginning with
// "."), "?" exactly one character; letters match without regard to case.
bool wildMatch(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || foldCase(pattern[p]) == foldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// A final ".*" also matches a name without extension, so "*.*" means every
// file and "readme.*" finds "README".
bool patternMatches(std::string_view pattern, std::string_view name) {
    if (wildMatch(pattern, name)) return true;
    return pattern.size() >= 2 && pattern.ends_with(".*") &&
           wildMatch(pattern.substr(0, pattern.size() - 2), name);
}

bool entryExists(const std::string& name) {
    struct stat st;
    return ::lstat(name.c_str(), &st) == 0;
}

// Status of a name, following symbolic links; a dangling link reports itself.
bool statEntry(const std::string& name, struct stat& st) {
    return ::stat(name.c_str(), &st) == 0 || ::lstat(name.c_str(), &st) == 0;
}

// Calls fn(name) for every entry of dir ("" is the current directory) except
// "." and "..".
template <typename Fn> void forEachEntry(const std::string& dir, Fn fn) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        fn(name);
    }
    ::closedir(d);
}

// The stored name of the single entry of dir that equals base without regard
// to case, or "" when there is none or more than one.
std::string singleCaselessMatch(const std::string& dir, std::string_view base) {
    std::string found;
    int matches = 0;
    forEachEntry(dir, [&](std::string_view name) {
        if (equalsIgnoringCase(name, base)) {
            ++matches;
            found = name;
        }
    });
    return matches == 1 ? found : std::string();
}

DosDateTime packTime(const std::tm& t) {
    return packDosDateTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                           t.tm_sec);
}

DosDateTime localDosTime(time_t when) {
    std::tm t{};
    if (!::localtime_r(&when, &t)) return {0, 0};
    return packTime(t);
}

// Random bits for work-file names; falls back to the clock and process id
// when the kernel offers no random source.
uint64_t randomBits(unsigned attempt) {
    uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bits))
        return bits;
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    // splitmix64 finaliser spreads the few changing bits over the whole word.
    bits = static_cast<uint64_t>(ts.tv_nsec) ^ (static_cast<uint64_t>(ts.tv_sec) << 20) ^
           (static_cast<uint64_t>(::getpid()) << 40) ^ (attempt * 0x9E3779B97F4A7C15ull);
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    return bits ^ (bits >> 31);
}

// The name of the n-th try of a work file in directory prefix (which is
// empty or ends in "/").
std::string workFileName(const std::string& prefix, unsigned attempt) {
    char tail[32];
    std::snprintf(tail, sizeof tail, "xq%08x.tmp",
                  static_cast<unsigned>(randomBits(attempt) & 0xFFFFFFFFu));
    return prefix + tail;
}

constexpr unsigned kWorkFileTries = 16;

// `count` work file names in directory prefix, from one draw of random bits.
std::vector<std::string> workFileNames(const std::string& prefix, unsigned count) {
    std::vector<uint32_t> bits(count);
    const ssize_t wanted = static_cast<ssize_t>(count * sizeof(uint32_t));
    const bool drawn =
        ::getrandom(bits.data(), static_cast<size_t>(wanted), GRND_NONBLOCK) == wanted;
    std::vector<std::string> names;
    for (unsigned attempt = 0; attempt < count; ++attempt) {
        if (!drawn) bits[attempt] = static_cast<uint32_t>(randomBits(attempt));
        char tail[32];
        std::snprintf(tail, sizeof tail, "xq%08x.tmp", static_cast<unsigned>(bits[attempt]));
        names.push_back(prefix + tail);
    }
    return names;
}

// ---- Work files that signals remove ------------------------------------------
//
// The names of the named work files that exist at this moment. This table is
// process-wide, unlike all other state, because a signal handler can reach
// nothing else: the compile state is an object on the stack of the code the
// signal interrupts. It is only changed while the terminating signals are
// blocked, so the handler never sees an entry half written.

constexpr int kWorkFileEntries = 16;
constexpr size_t kWorkFileNameSize = 4096;

struct WorkFileEntry {
    volatile sig_atomic_t used;
    char name[kWorkFileNameSize];
};
WorkFileEntry gWorkFiles[kWorkFileEntries];

constexpr int kTerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Blocks the terminating signals for its lifetime, so that a work file and
// its entry in the table appear and disappear together.
class SignalBlock {
  public:
    SignalBlock() {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : kTerminatingSignals)
            sigaddset(&set, sig);
        ::sigprocmask(SIG_BLOCK, &set, &saved_);
    }
    ~SignalBlock() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

  private:
    sigset_t saved_;
};

// Both with the terminating signals blocked.
bool rememberWorkFile(const std::string& name) {
    if (name.size() >= kWorkFileNameSize) return false;
    for (WorkFileEntry& e : gWorkFiles) {
        if (e.used) continue;
        std::memcpy(e.name, name.c_str(), name.size() + 1);
        e.used = 1;
        return true;
    }
    return false;
}

void forgetWorkFile(const std::string& name) {
    for (WorkFileEntry& e : gWorkFiles) {
        if (e.used && name == e.name) {
            e.used = 0;
            return;
        }
    }
}

void removeWorkFile(const std::string& name) {
    ::unlink(name.c_str());
    forgetWorkFile(name);
}

extern "C" void onTerminatingSignal(int sig) {
    // Only async-signal-safe calls here.
    for (WorkFileEntry& e : gWorkFiles)
        if (e.used) ::unlink(e.name);
    // The action is back to the default (SA_RESETHAND) and the signal is
    // blocked while this handler runs: it ends the process on return.
    ::raise(sig);
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The file an output replaces: the name resolved for case and, when it is a
// symbolic link, the file the link points to (the link stays a link).
std::string outputTarget(std::string_view target) {
    std::string path = resolveName(target);
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            path = real;
            std::free(real);
        }
    }
    return path;
}

std::string workDirectory(const std::string& target) {
    std::string dir = directoryPart(target);
    return dir.empty() ? std::string("./") : dir;
}

// An unnamed file can be given a name only through /proc/self/fd.
std::string procFdPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

// Puts the unnamed file fd in place of target: links it to the target's name
// when there is no such file, otherwise to a random work name in dir (ending
// in "/") that is then renamed over the target. The link and the rename are
// two steps, and a process killed between them (SIGKILL cannot be blocked)
// would leave the work name behind. So both run in a child that shares this
// process's memory (vfork) and finishes them even when this process is
// killed meanwhile (the child tries the target's name once more, as it may
// have gone meanwhile). The child only makes system calls on strings
// prepared before. Returns 0, or 1 when no name could be linked, 2 when the rename
// failed (workName then names the removed work file).
int linkInPlace(int fd, const std::string& dir, const std::string& target, std::string& workName) {
    const std::string proc = procFdPath(fd);
    const char* from = proc.c_str();
    const char* to = target.c_str();
    // A target that does not exist yet takes the name in one step.
    if (::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW) == 0) return 0;
    std::vector<std::string> names = workFileNames(dir, kWorkFileTries);
    std::vector<const char*> tries;
    for (const std::string& name : names)
        tries.push_back(name.c_str());
    const char* const* first = tries.data();
    const size_t count = tries.size();
    workName = names.front();

    pid_t pid = ::vfork();
    if (pid == 0) {
        if (::linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW) == 0) ::_exit(0);
        for (size_t i = 0; i < count; ++i) {
            if (::linkat(AT_FDCWD, from, AT_FDCWD, first[i], AT_SYMLINK_FOLLOW) == 0) {
                if (::rename(first[i], to) == 0) ::_exit(0);
                ::unlink(first[i]);
                ::_exit(2 + static_cast<int>(i));
            }
            if (errno != EEXIST) break;
        }
        ::_exit(1);
    }
    if (pid < 0) return 1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 1;
    }
    if (!WIFEXITED(status)) return 1;
    int code = WEXITSTATUS(status);
    if (code >= 2 && static_cast<size_t>(code - 2) < names.size()) {
        workName = names[static_cast<size_t>(code - 2)];
        return 2;
    }
    return code == 0 ? 0 : 1;
}

} // namespace

// ---- Console ---------------------------------------------------------------

bool stdoutIsConsole() {
    return ::isatty(STDOUT_FILENO) == 1;
}

void writeStdout(std::string_view text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
}

bool flushStdout() {
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

void writeStderr(std::string_view text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t put = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        done += static_cast<size_t>(put);
    }
}

LineRead readStdinLine(std::string& line, size_t limit) {
    line.clear();
    // A prompt written just before must be visible before the program waits.
    std::fflush(stdout);
    int ch;
    bool any = false;
    while ((ch = std::getc(stdin)) != EOF) {
        any = true;
        if (ch == '\n') break;
        // Room for `limit` characters and the "\r" of a "\r\n" line end.
        if (line.size() > limit) return LineRead::TooLong;
        line += static_cast<char>(ch);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > limit) return LineRead::TooLong;
    return any ? LineRead::Line : LineRead::End;
}

// ---- Names -----------------------------------------------------------------

std::string toSlashes(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string currentDirectory() {
    std::vector<char> buf(256);
    while (true) {
        if (::getcwd(buf.data(), buf.size())) return buf.data();
        if (errno != ERANGE) return {};
        buf.resize(buf.size() * 2);
    }
}

bool changeDirectory(std::string_view path) {
    const std::string p(path);
    return !p.empty() && p.find('\0') == std::string::npos && ::chdir(p.c_str()) == 0;
}

std::string fullPath(std::string_view name) {
    std::string path = toSlashes(name);
    if (path.empty() || path[0] != '/') {
        const std::string cwd = currentDirectory();
        // Without a current directory the name is only normalised.
        if (!cwd.empty()) path = path.empty() ? cwd : cwd + "/" + path;
    }
    const bool absolute = !path.empty() && path[0] == '/';
    const bool trailingSeparator = !path.empty() && path.back() == '/';

    std::vector<std::string_view> parts;
    std::string_view rest = path;
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
                continue;
            }
            if (absolute) continue; // ".." of the root is the root
        }
        parts.push_back(part);
    }

    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += '/';
        out += parts[i];
    }
    if (out.empty()) return ".";
    // A directory written with a final separator keeps it ("src/" stays a
    // directory target).
    if (trailingSeparator && out.back() != '/') out += '/';
    return out;
}

std::string withoutNoExtensionDot(std::string_view name) {
    size_t start = name.size();
    while (start > 0 && !isSeparator(name[start - 1]))
        --start;
    std::string_view last = name.substr(start);
    // "." and ".." (and runs of dots) are directory references, not names
    // without extension.
    if (last.ends_with('.') && !isAllDots(last)) name.remove_suffix(1);
    return std::string(name);
}

std::string directoryPart(std::string_view name) {
    size_t end = name.size();
    while (end > 0 && !isSeparator(name[end - 1]))
        --end;
    return std::string(name.substr(0, end));
}

// ---- Files -----------------------------------------------------------------

std::string resolveName(std::string_view name) {
    std::string path = withoutNoExtensionDot(toSlashes(name));
    if (path.empty() || entryExists(path)) return path;

    // The last component is looked up; a final separator stays as it was.
    size_t stemEnd = path.find_last_not_of('/');
    if (stemEnd == std::string::npos) return path;
    std::string_view stem = std::string_view(path).substr(0, stemEnd + 1);
    std::string dir = directoryPart(stem);
    std::string_view base = stem.substr(dir.size());
    if (isAllDots(base)) return path;

    std::string stored = singleCaselessMatch(dir, base);
    if (stored.empty()) return path;
    return dir + stored + path.substr(stemEnd + 1);
}

int openFile(std::string_view name, OpenMode mode, bool* notRegular) {
    if (notRegular) *notRegular = false;
    // Create opens an existing file of another case rather than adding a
    // second name that differs only in case.
    std::string path = resolveName(name);
    // A directory, FIFO or device is refused before it is opened: opening
    // some devices has effects of its own, and a FIFO blocks.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (notRegular) *notRegular = true;
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    // O_NONBLOCK: should the name have become a FIFO since, the open does not
    // wait for a writer; the check below then refuses it.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (mode) {
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    }
    int fd = openRetrying(path.c_str(), flags, 0666);
    if (fd < 0) {
        if (errno == EISDIR && notRegular) *notRegular = true;
        return -1;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (notRegular) *notRegular = true;
        errno = EINVAL;
        return -1;
    }
    // O_NONBLOCK has no effect on a regular file, so it can stay set.
    return fd;
}

bool closeFile(int handle) {
    return ::close(handle) == 0;
}

long readFile(int handle, void* buffer, long count) {
    if (count < 0) return -1;
    auto* out = static_cast<char*>(buffer);
    long total = 0;
    while (total < count) {
        ssize_t got = ::read(handle, out + total, static_cast<size_t>(count - total));
        if (got < 0) {
            if (errno == EINTR) continue;
            return total > 0 ? total : -1;
        }
        if (got == 0) break;
        total += got;
    }
    return total;
}

long writeFile(int handle, const void* data, long count) {
    if (count < 0) return -1;
    const auto* in = static_cast<const char*>(data);
    long total = 0;
    while (total < count) {
        ssize_t put = ::write(handle, in + total, static_cast<size_t>(count - total));
        if (put < 0) {
            if (errno == EINTR) continue;
            // No room left (the disk, the quota or the file-size limit) is a
            // short write, even when not one byte could be written.
            if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return total;
            return total > 0 ? total : -1;
        }
        if (put == 0) break;
        total += put;
    }
    return total;
}

long seekFile(int handle, long offset, int whence) {
    int how;
    switch (whence) {
    case 0: how = SEEK_SET; break;
    case 1: how = SEEK_CUR; break;
    case 2: how = SEEK_END; break;
    default: errno = EINVAL; return -1;
    }
    off_t pos = ::lseek(handle, static_cast<off_t>(offset), how);
    return pos < 0 ? -1 : static_cast<long>(pos);
}

bool renameFile(std::string_view oldName, std::string_view newName) {
    std::string from = resolveName(oldName);
    std::string to = resolveName(newName);
    // The replacement keeps the permissions of the file it replaces (an
    // executable stays executable); failing to copy them is not an error.
    struct stat st;
    if (::stat(to.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        (void)::chmod(from.c_str(), st.st_mode & 0777);
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool deleteFile(std::string_view name, bool* absent) {
    std::string path = resolveName(name);
    bool ok = ::unlink(path.c_str()) == 0;
    int err = errno;
    if (absent) *absent = !ok && (err == ENOENT || err == ENOTDIR);
    return ok;
}

int createWorkFile(std::string_view dir, std::string& nameOut) {
    std::string prefix = toSlashes(dir);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (unsigned attempt = 0; attempt < kWorkFileTries; ++attempt) {
        std::string name = workFileName(prefix, attempt);
        int fd = openRetrying(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            nameOut = name;
            return fd;
        }
        // Only a name already taken is worth another try.
        if (errno != EEXIST) break;
    }
    return -1;
}

// ---- Outputs written whole or not at all -----------------------------------

OutputError createOutput(std::string_view target, OutputFile& out) {
    out = OutputFile{};
    std::string path = outputTarget(target);
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return OutputError::NotRegular;
        // A write-protected file is not replaced.
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return OutputError::Create;
    }
    std::string dir = workDirectory(path);
    SignalBlock block;
    // An unnamed file in the target's directory (same file system, so that
    // the final rename is atomic) ...
    int fd = openRetrying(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd >= 0) {
        if (::access(procFdPath(fd).c_str(), F_OK) == 0) {
            out.handle = fd;
            return OutputError::None;
        }
        ::close(fd); // it could never be given a name
    }
    // ... or, where the file system has none, a named one that the signal
    // handlers know.
    std::string name;
    fd = createWorkFile(dir, name);
    if (fd < 0) return OutputError::Create;
    if (!rememberWorkFile(name)) {
        ::close(fd);
        ::unlink(name.c_str());
        return OutputError::Create;
    }
    out.handle = fd;
    out.workName = name;
    return OutputError::None;
}

OutputError finishOutput(OutputFile& out, std::string_view target) {
    std::string path = outputTarget(target);
    // The new file keeps the permissions (and, for root, the owner) of the
    // file it replaces, as writing into that file would have; failing to
    // copy them is not an error.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        if (::geteuid() == 0) (void)::fchown(out.handle, st.st_uid, st.st_gid);
        (void)::fchmod(out.handle, st.st_mode & 0777);
    }
    int synced;
    do {
        synced = ::fsync(out.handle);
    } while (synced != 0 && errno == EINTR);
    // EINVAL: a file system that has nothing to flush.
    if (synced != 0 && errno != EINVAL) {
        discardOutput(out);
        return OutputError::Write;
    }
    SignalBlock block;
    if (out.workName.empty()) {
        int placed = linkInPlace(out.handle, workDirectory(path), path, out.workName);
        ::close(out.handle);
        out.handle = -1;
        return placed == 0 ? OutputError::None : OutputError::Rename;
    }
    // After a successful fsync a failing close can only be an interruption,
    // on which Linux has closed the file all the same.
    ::close(out.handle);
    out.handle = -1;
    if (::rename(out.workName.c_str(), path.c_str()) != 0) {
        removeWorkFile(out.workName);
        return OutputError::Rename;
    }
    forgetWorkFile(out.workName);
    return OutputError::None;
}

void discardOutput(OutputFile& out) {
    SignalBlock block;
    if (out.handle >= 0) ::close(out.handle);
    out.handle = -1;
    if (!out.workName.empty()) removeWorkFile(out.workName);
}

bool sameFile(std::string_view a, std::string_view b) {
    // Full paths first, as the compiler derives its names lexically.
    std::string pathA = resolveName(fullPath(a)), pathB = resolveName(fullPath(b));
    struct stat stA, stB;
    bool hasA = ::stat(pathA.c_str(), &stA) == 0;
    bool hasB = ::stat(pathB.c_str(), &stB) == 0;
    if (hasA && hasB) return stA.st_dev == stB.st_dev && stA.st_ino == stB.st_ino;
    if (hasA || hasB) return false;
    return pathA == pathB;
}

namespace {
FileId idOf(const struct stat& st) {
    return FileId{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}
} // namespace

std::optional<FileId> fileIdOf(std::string_view name) {
    struct stat st;
    std::string path = resolveName(name);
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return idOf(st);
}

std::optional<FileId> fileIdOf(int handle) {
    struct stat st;
    if (::fstat(handle, &st) != 0) return std::nullopt;
    return idOf(st);
}

bool isRegularFile(std::string_view name) {
    struct stat st;
    std::string path = resolveName(name);
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(std::string_view name) {
    struct stat st;
    std::string path = resolveName(name);
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isOrdinaryFile(std::string_view name) {
    std::string path = resolveName(name);
    size_t start = path.find_last_of('/');
    std::string_view base =
        start == std::string::npos ? path : std::string_view(path).substr(start + 1);
    if (base.empty() || base[0] == '.') return false;
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// ---- Directory search ------------------------------------------------------

bool DirectorySearch::first(std::string_view pattern, unsigned attributes) {
    entries_.clear();
    index_ = 0;

    std::string path = toSlashes(pattern);
    std::string dir = directoryPart(path);
    std::string last = path.substr(dir.size());
    if (last.empty() || isAllDots(last)) return false;
    // A final "." means "no extension": "README." is README, and "*." finds
    // only names without extension.
    bool withoutExtensionOnly = false;
    if (last.back() == '.') {
        last.pop_back();
        withoutExtensionOnly = hasWildCards(last);
    }

    constexpr unsigned kSpecial = kAttrHidden | kAttrSystem | kAttrDirectory;
    const bool wantSpecial = (attributes & kSpecial) != 0;
    auto consider = [&](std::string_view name) {
        if (withoutExtensionOnly && name.find('.') != std::string_view::npos) return;
        struct stat st;
        if (!statEntry(dir + std::string(name), st)) return;
        unsigned attrs = 0;
        if (name[0] == '.') attrs |= kAttrHidden;
        if (S_ISDIR(st.st_mode)) attrs |= kAttrDirectory;
        if ((attrs & kSpecial) != 0 && !wantSpecial) return;
        DosDateTime when = localDosTime(st.st_mtime);
        entries_.push_back(FoundEntry{std::string(name), attrs, when.date, when.time});
    };

    if (!hasWildCards(last) && entryExists(dir + last)) {
        // An exact name is found as itself, even when other names differ from
        // it only in case.
        consider(last);
    } else {
        forEachEntry(dir, [&](std::string_view name) {
            if (patternMatches(last, name)) consider(name);
        });
        std::sort(entries_.begin(), entries_.end(),
                  [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
    }
    return !entries_.empty();
}

bool DirectorySearch::next() {
    // The last entry stays current when the search is exhausted.
    if (index_ + 1 >= entries_.size()) return false;
    ++index_;
    return true;
}

// ---- Times -----------------------------------------------------------------

DosDateTime packDosDateTime(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1980) return {static_cast<uint16_t>((1 << 5) | 1), 0};
    if (year > 2107)
        return {static_cast<uint16_t>((127 << 9) | (12 << 5) | 31),
                static_cast<uint16_t>((23 << 11) | (59 << 5) | 29)};
    auto date = static_cast<uint16_t>(((year - 1980) << 9) | ((month & 0x0F) << 5) | (day & 0x1F));
    auto time = static_cast<uint16_t>(((hour & 0x1F) << 11) | ((minute & 0x3F) << 5) |
                                      ((second / 2) & 0x1F));
    return {date, time};
}

DosDateTime fileDateTime(std::string_view name) {
    struct stat st;
    std::string path = resolveName(name);
    if (::stat(path.c_str(), &st) != 0) return {0, 0};
    return localDosTime(st.st_mtime);
}

DosDateTime nowUtc() {
    time_t now = std::time(nullptr);
    std::tm t{};
    if (!::gmtime_r(&now, &t)) return {0, 0};
    return packTime(t);
}

// ---- Processes and environment ---------------------------------------------

void prepareProcess() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free descriptor is this one. Without /dev/null the root
        // directory holds the place: reads and writes on it fail.
        if (openRetrying("/dev/null", O_RDWR) < 0) openRetrying("/", O_RDONLY | O_DIRECTORY);
    }

    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
    ::sigaction(SIGXFSZ, &ignore, nullptr);

    struct sigaction act {};
    act.sa_handler = onTerminatingSignal;
    sigemptyset(&act.sa_mask);
    for (int sig : kTerminatingSignals)
        sigaddset(&act.sa_mask, sig);
    act.sa_flags = SA_RESETHAND;
    for (int sig : kTerminatingSignals) {
        struct sigaction old {};
        // A signal ignored by whoever started the program (nohup) stays ignored.
        if (::sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        ::sigaction(sig, &act, nullptr);
    }
}

std::string selfExecutable(std::string_view argv0) {
    std::vector<char> buf(256);
    while (true) {
        ssize_t len = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (len < 0) break;
        if (static_cast<size_t>(len) < buf.size()) return std::string(buf.data(), len);
        buf.resize(buf.size() * 2);
    }
    return std::string(argv0);
}

bool runAndWait(const std::string& program, const std::vector<std::string>& args, int& error,
                ChildEnd* end) {
    error = 0;
    std::vector<char*> argv;
    argv.reserve(args.size() + 2);
    // A program needs at least its own name as argv[0].
    if (args.empty()) argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    // The child shares the console: what this process wrote must come first.
    std::fflush(stdout);
    // The child starts with the default action for the signals this program
    // ignores for itself.
    posix_spawnattr_t attr;
    ::posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    ::posix_spawnattr_setsigdefault(&attr, &defaults);
    ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    // Only a bare program name is looked up along PATH.
    int rc = program.find('/') == std::string::npos
                 ? ::posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv.data(), environ)
                 : ::posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
    ::posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        error = rc;
        return false;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = errno;
            return false;
        }
    }
    if (end) {
        *end = ChildEnd{};
        if (WIFEXITED(status)) end->exitStatus = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) end->signal = WTERMSIG(status);
    }
    return true;
}

std::string signalName(int signal) {
    const char* text = ::strsignal(signal);
    return text ? std::string(text) : "signal " + std::to_string(signal);
}

int processId() {
    return static_cast<int>(::getpid());
}

std::string environment(const char* name) {
    if (!name) return {};
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string homeDirectory() {
    if (std::string profile = environment("USERPROFILE"); !profile.empty()) return profile;
    std::string drive = environment("HOMEDRIVE"), path = environment("HOMEPATH");
    if (!drive.empty() || !path.empty()) return drive + path;
    return environment("HOME");
}

// The compiler was made for a system that switched between programs only when
// a program gave the processor up, so it gave it up after each procedure to
// keep the machine responsive during long compilations. Linux preempts
// running processes by itself: a yield there only costs a system call per
// procedure and a chance to lose the processor on a busy machine, so it does
// nothing here.
void yieldProcessor() {}

} // namespace xq32::platform
