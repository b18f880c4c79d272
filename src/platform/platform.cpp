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
#include <cstdio>
#include <cstdlib>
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

} // namespace

// ---- Console ---------------------------------------------------------------

bool stdoutIsConsole() {
    return ::isatty(STDOUT_FILENO) == 1;
}

void writeStdout(std::string_view text) {
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
}

void flushStdout() {
    std::fflush(stdout);
}

bool readStdinLine(std::string& line) {
    line.clear();
    // A prompt written just before must be visible before the program waits.
    std::fflush(stdout);
    int ch;
    bool any = false;
    while ((ch = std::getc(stdin)) != EOF) {
        any = true;
        if (ch == '\n') break;
        line += static_cast<char>(ch);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

// ---- Names -----------------------------------------------------------------

std::string toSlashes(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string fullPath(std::string_view name) {
    std::string path = toSlashes(name);
    if (path.empty() || path[0] != '/') {
        std::string cwd;
        std::vector<char> buf(256);
        while (true) {
            if (::getcwd(buf.data(), buf.size())) {
                cwd = buf.data();
                break;
            }
            if (errno != ERANGE) break;
            buf.resize(buf.size() * 2);
        }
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

int openFile(std::string_view name, OpenMode mode) {
    // Create opens an existing file of another case rather than adding a
    // second name that differs only in case.
    std::string path = resolveName(name);
    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    case OpenMode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    }
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    // A directory opens on POSIX but is no file: reading it must fail here,
    // not later as an empty source.
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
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
    constexpr unsigned kTries = 16;
    for (unsigned attempt = 0; attempt < kTries; ++attempt) {
        char tail[32];
        std::snprintf(tail, sizeof tail, "xq%08x.tmp",
                      static_cast<unsigned>(randomBits(attempt) & 0xFFFFFFFFu));
        std::string name = prefix + tail;
        int fd;
        do {
            fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            nameOut = name;
            return fd;
        }
        // Only a name already taken is worth another try.
        if (errno != EEXIST) break;
    }
    return -1;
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

bool runAndWait(const std::string& program, const std::vector<std::string>& args, int& error) {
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
    pid_t pid = 0;
    // Only a bare program name is looked up along PATH.
    int rc = program.find('/') == std::string::npos
                 ? ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
                 : ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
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
    return true;
}

int processId() {
    return static_cast<int>(::getpid());
}

std::string environment(const char* name) {
    if (!name) return {};
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The compiler was made for a system that switched between programs only when
// a program gave the processor up, so it gave it up after each procedure to
// keep the machine responsive during long compilations. Linux preempts
// running processes by itself: a yield there only costs a system call per
// procedure and a chance to lose the processor on a busy machine, so it does
// nothing here.
void yieldProcessor() {}

} // namespace xq32::platform
