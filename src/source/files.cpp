#include "source/files.h"

#include "diag/format.h"
#include "driver/compiler.h"
#include "driver/names.h"
#include "output/debug_info.h"

namespace xq32 {

namespace {

void clearSlot(FileSlot& s) {
    s = FileSlot{};
}

// A name ending in "." means "no extension"; it is shown without that dot.
std::string shownName(std::string_view path) {
    return platform::withoutNoExtensionDot(path);
}

} // namespace

int openSlot(Compiler& c, platform::OpenMode mode, std::string_view path) {
    const Token& t = c.lex.token;
    return openSlotAt(c, t.column, t.line, t.file, mode, path);
}

int openSlotAt(Compiler& c, int column, int line, int file, platform::OpenMode mode,
               std::string_view path, bool* notRegular) {
    FileTable& t = c.files;
    if (t.depth >= kFileSlots - 1) fatalAt(c, "Too many files open", column, line, file, 317);
    int slot = t.depth + 1;
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    clearSlot(s);
    s.handle = platform::openFile(path, mode, notRegular);
    if (s.handle < 0) return -1;
    s.name = shownName(path);
    s.open = true;
    t.depth = slot;
    return slot;
}

namespace {

std::string notRegularMessage(std::string_view path) {
    return format("Not a regular file: '%s'", {shownName(path)});
}

} // namespace

int openFile(Compiler& c, platform::OpenMode mode, std::string_view path) {
    const Token& t = c.lex.token;
    bool notRegular = false;
    int slot = openSlotAt(c, t.column, t.line, t.file, mode, path, &notRegular);
    if (slot < 0 && notRegular) reportPlain(c, notRegularMessage(path), 348);
    if (slot < 0) reportPlain(c, format("Error opening file '%s'", {shownName(path)}), 305);
    return slot;
}

int openFileAt(Compiler& c, int column, int line, int file, platform::OpenMode mode,
               std::string_view path) {
    bool notRegular = false;
    int slot = openSlotAt(c, column, line, file, mode, path, &notRegular);
    if (slot < 0 && notRegular) report(c, notRegularMessage(path), column, line, file, 348);
    if (slot < 0)
        report(c, format("Error opening file '%s'", {shownName(path)}), column, line, file, 305);
    return slot;
}

int createFile(Compiler& c, std::string_view path) {
    FileTable& t = c.files;
    if (t.depth >= kFileSlots - 1) fatalHere(c, "Too many files open", 317);
    int slot = t.depth + 1;
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    clearSlot(s);
    platform::OutputFile out;
    platform::OutputError error = platform::createOutput(path, out);
    if (error == platform::OutputError::NotRegular) reportPlain(c, notRegularMessage(path), 348);
    if (error != platform::OutputError::None) {
        reportPlain(c, format("Error creating file '%s'", {shownName(path)}), 306);
        return -1;
    }
    s.handle = out.handle;
    s.output = true;
    s.workName = out.workName;
    s.name = shownName(path);
    s.open = true;
    t.depth = slot;
    return slot;
}

bool closeFile(Compiler& c, int slot) {
    if (slot < 0 || slot >= kFileSlots) internalError(c, "Invalid file handle");
    FileTable& t = c.files;
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    if (!s.open) return true;
    s.open = false;
    platform::OutputFile out{s.handle, s.workName};
    bool ok = s.output || platform::closeFile(s.handle);
    s.handle = -1;
    s.buffer.reset();
    if (slot == t.depth) {
        // The table shrinks down to the highest slot still in use.
        while (t.depth > 0 && !t.slots[static_cast<size_t>(t.depth)].open)
            --t.depth;
    }
    if (s.output) {
        s.output = false;
        // Still marked: the output is partial, and its target stays as it was.
        if (s.deleteOnClose) {
            platform::discardOutput(out);
            return true;
        }
        switch (platform::finishOutput(out, s.name)) {
        case platform::OutputError::None: return true;
        case platform::OutputError::Write:
            reportPlain(c, format("Error writing file '%s'", {s.name}), 308);
            return false;
        default:
            reportPlain(c, format("Error renaming '%s' to '%s'", {out.workName, s.name}), 311);
            return false;
        }
    }
    if (!ok) {
        reportPlain(c, format("Error closing file '%s'", {s.name}), 307);
        return false;
    }
    if (s.deleteOnClose) {
        if (!platform::deleteFile(s.name)) {
            s.deleteOnClose = false;
            bool absent = false;
            if (!platform::deleteFile(s.name, &absent) && !absent) {
                reportPlain(c, format("Error erasing file '%s'", {s.name}), 312);
                return false;
            }
        }
    }
    return true;
}

bool writeFile(Compiler& c, int slot, const void* data, long count) {
    if (slot < 0 || slot >= kFileSlots) internalError(c, "Invalid file handle");
    if (count == 0) return true;
    FileSlot& s = c.files.slots[static_cast<size_t>(slot)];
    long n = platform::writeFile(s.handle, data, count);
    // An output that missed bytes never replaces its target.
    if (n != count && s.output) s.deleteOnClose = true;
    if (n < 0) {
        reportPlain(c, format("Error writing file '%s'", {s.name}), 308);
        return false;
    }
    if (n < count) {
        reportPlain(c, "Disk full", 314);
        return false;
    }
    return true;
}

long readFileSlot(Compiler& c, int slot, void* buffer, long count) {
    if (slot < 0 || slot >= kFileSlots) internalError(c, "Invalid file handle");
    FileSlot& s = c.files.slots[static_cast<size_t>(slot)];
    long n = platform::readFile(s.handle, buffer, count);
    if (n < 0) reportPlain(c, format("Error reading file '%s'", {s.name}), 309);
    return n;
}

long seekFile(Compiler& c, int slot, int whence, long offset) {
    FileSlot& s = c.files.slots[static_cast<size_t>(slot)];
    long n = platform::seekFile(s.handle, offset, whence);
    if (n < 0) reportPlain(c, format("Seek error in file '%s'", {s.name}), 310);
    return n;
}

bool renameFile(Compiler& c, std::string_view newName, std::string_view oldName) {
    if (!platform::renameFile(oldName, newName)) {
        reportPlain(c, format("Error renaming '%s' to '%s'", {oldName, newName}), 311);
        return false;
    }
    return true;
}

bool deleteFile(Compiler& c, std::string_view path) {
    if (!platform::deleteFile(path)) {
        reportPlain(c, format("Error erasing file '%s'", {path}), 312);
        return false;
    }
    return true;
}

bool fileExists(std::string_view path) {
    return platform::isOrdinaryFile(path);
}

platform::DosDateTime today() {
    return platform::nowUtc();
}

const std::string& fileName(const Compiler& c, int number) {
    static const std::string kEmpty;
    if (number < 0 || static_cast<size_t>(number) >= c.files.names.size()) return kEmpty;
    return c.files.names[static_cast<size_t>(number)];
}

int openSource(Compiler& c, int column, int line, int file, std::string_view path) {
    FileTable& t = c.files;
    int savedMode = c.systemMode;
    int slot = file < 0 ? openFile(c, platform::OpenMode::Read, path)
                        : openFileAt(c, column, line, file, platform::OpenMode::Read, path);
    if (slot < 0) throw FatalError{};
    debugSourceOpened(c, path); // debugger information: a source file record
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    s.isSource = true;
    s.savedSystemMode = savedMode;
    ++t.sourceDepth;
    t.names.push_back(shownName(path));
    s.buffer = std::make_unique<uint8_t[]>(kSourceBufferSize);
    s.position = 0;
    s.count = 0;
    s.current = 0;
    s.endOfFile = false;
    s.fileNumber = t.fileCounter++;
    s.line = 1;
    s.column = 0;
    s.atLineStart = true;
    t.current = &s;
    c.lex.token.file = s.fileNumber;
    c.lex.token.line = 1;
    c.lex.token.column = 0;
    if (!c.opt.keepSystemMode) c.systemMode = hasExtension(path, ".si") ? 1 : 0;
    nextCharacter(c, t);
    return slot;
}

namespace {

// The current source has ended: close it and go back to its includer.
void closeCurrentSource(Compiler& c) {
    FileTable& t = c.files;
    if (t.sourceDepth == 0) internalError(c, "#include error");
    FileSlot* ended = t.current;
    int slot = static_cast<int>(ended - t.slots.data());
    int restoredMode = ended->savedSystemMode;
    // Keep the position of the ended file for reports made after its end.
    t.noSource.fileNumber = ended->fileNumber;
    t.noSource.line = ended->line;
    t.noSource.column = ended->column;
    t.noSource.atLineStart = ended->atLineStart;
    ended->isSource = false;
    --t.sourceDepth;
    closeFile(c, slot);
    t.current = &t.noSource;
    for (int s = slot - 1; s >= 1; --s) {
        FileSlot& f = t.slots[static_cast<size_t>(s)];
        if (f.open && f.isSource) {
            t.current = &f;
            break;
        }
    }
    debugSourceClosed(c); // debugger information: back to the includer's file number
    // Closing an include restores the includer's mode; when the main source
    // ends, its own mode stays for the post-pass.
    if (!c.opt.keepSystemMode && t.sourceDepth > 0) c.systemMode = restoredMode;
}

} // namespace

int nextCharacterSlow(Compiler& c) {
    FileTable& t = c.files;
    FileSlot& f = *t.current;
    if (t.sourceDepth == 0) internalError(c, "#include error");
    if (!f.endReached) {
        long n = platform::readFile(f.handle, f.buffer.get(), kSourceBufferSize - 1);
        // A failed read is no end of file: the source would compile short.
        if (n < 0) reportPlain(c, format("Error reading file '%s'", {f.name}), 309);
        if (n > 0) {
            if (n < kSourceBufferSize - 1) f.endReached = true;
            f.count = static_cast<int>(n);
            f.position = 1;
            int ch = f.buffer[0];
            f.current = ch;
            ++f.column;
            return ch;
        }
        f.endReached = true;
    }
    f.current = kCharEof;
    f.endOfFile = true;
    closeCurrentSource(c);
    FileSlot& now = *t.current;
    if (&now == &t.noSource) {
        now.current = kCharEof;
        ++now.column;
        return kCharEof;
    }
    ++now.column;
    return now.current;
}

} // namespace xq32
