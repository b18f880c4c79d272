#include "source/files.h"

#include <algorithm>

#include "diag/format.h"
#include "source/names.h"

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

int openSlot(FileTable& t, platform::OpenMode mode, std::string_view path) {
    return openSlotAt(t, t.diag.position(), mode, path);
}

int openSlotAt(FileTable& t, const SourcePosition& at, platform::OpenMode mode,
               std::string_view path, bool* notRegular) {
    if (t.depth >= kFileSlots - 1) fatalAt(t.diag, at, "Too many files open", 317);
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

int openFile(FileTable& t, platform::OpenMode mode, std::string_view path) {
    bool notRegular = false;
    int slot = openSlotAt(t, t.diag.position(), mode, path, &notRegular);
    if (slot < 0 && notRegular) reportPlain(t.diag, notRegularMessage(path), 348);
    if (slot < 0) reportPlain(t.diag, format("Error opening file '%s'", {shownName(path)}), 305);
    return slot;
}

int openFileAt(FileTable& t, const SourcePosition& at, platform::OpenMode mode,
               std::string_view path) {
    bool notRegular = false;
    int slot = openSlotAt(t, at, mode, path, &notRegular);
    if (slot < 0 && notRegular) reportAt(t.diag, at, notRegularMessage(path), 348);
    if (slot < 0) reportAt(t.diag, at, format("Error opening file '%s'", {shownName(path)}), 305);
    return slot;
}

int createFile(FileTable& t, std::string_view path) {
    if (t.depth >= kFileSlots - 1) fatalHere(t.diag, "Too many files open", 317);
    int slot = t.depth + 1;
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    clearSlot(s);
    platform::OutputFile out;
    platform::OutputError error = platform::createOutput(path, out);
    if (error == platform::OutputError::NotRegular)
        reportPlain(t.diag, notRegularMessage(path), 348);
    if (error != platform::OutputError::None) {
        reportPlain(t.diag, format("Error creating file '%s'", {shownName(path)}), 306);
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

bool closeFile(FileTable& t, int slot) {
    if (slot < 0 || slot >= kFileSlots) internalError(t.diag, "Invalid file handle");
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    if (!s.open) return true;
    s.open = false;
    platform::OutputFile out{s.handle, s.workName};
    // A source has no handle left: its file was closed once its text was read.
    bool ok = s.output || s.handle < 0 || platform::closeFile(s.handle);
    s.handle = -1;
    s.buffer = nullptr;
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
            reportPlain(t.diag, format("Error writing file '%s'", {s.name}), 308);
            return false;
        default:
            reportPlain(t.diag, format("Error renaming '%s' to '%s'", {out.workName, s.name}), 311);
            return false;
        }
    }
    if (!ok) {
        reportPlain(t.diag, format("Error closing file '%s'", {s.name}), 307);
        return false;
    }
    if (s.deleteOnClose) {
        if (!platform::deleteFile(s.name)) {
            s.deleteOnClose = false;
            bool absent = false;
            if (!platform::deleteFile(s.name, &absent) && !absent) {
                reportPlain(t.diag, format("Error erasing file '%s'", {s.name}), 312);
                return false;
            }
        }
    }
    return true;
}

bool writeFile(FileTable& t, int slot, const void* data, long count) {
    if (slot < 0 || slot >= kFileSlots) internalError(t.diag, "Invalid file handle");
    if (count == 0) return true;
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    long n = platform::writeFile(s.handle, data, count);
    // An output that missed bytes never replaces its target.
    if (n != count && s.output) s.deleteOnClose = true;
    if (n < 0) {
        reportPlain(t.diag, format("Error writing file '%s'", {s.name}), 308);
        return false;
    }
    if (n < count) {
        reportPlain(t.diag, "Disk full", 314);
        return false;
    }
    return true;
}

long readFileSlot(FileTable& t, int slot, void* buffer, long count) {
    if (slot < 0 || slot >= kFileSlots) internalError(t.diag, "Invalid file handle");
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    long n = platform::readFile(s.handle, buffer, count);
    if (n < 0) reportPlain(t.diag, format("Error reading file '%s'", {s.name}), 309);
    return n;
}

long seekFile(FileTable& t, int slot, int whence, long offset) {
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    long n = platform::seekFile(s.handle, offset, whence);
    if (n < 0) reportPlain(t.diag, format("Seek error in file '%s'", {s.name}), 310);
    return n;
}

bool renameFile(FileTable& t, std::string_view newName, std::string_view oldName) {
    if (!platform::renameFile(oldName, newName)) {
        reportPlain(t.diag, format("Error renaming '%s' to '%s'", {oldName, newName}), 311);
        return false;
    }
    return true;
}

bool deleteFile(FileTable& t, std::string_view path) {
    if (!platform::deleteFile(path)) {
        reportPlain(t.diag, format("Error erasing file '%s'", {path}), 312);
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

std::string_view fileName(const FileTable& t, int number) {
    return t.diag.fileName(number);
}

int debugFileNumber(const DebugFiles& d, int sourceFile) {
    for (size_t i = 0; i < d.records.size(); ++i)
        if (d.records[i].sourceFile == sourceFile) return static_cast<int>(i + 1);
    return 0;
}

// The full name is the one the file-name rule gives; a name without
// extension gets ".s", and a file that does not exist under that name has
// date and time 0.
void debugSourceOpened(FileTable& t, std::string_view path) {
    DebugFiles& d = t.debug;
    if (!d.enabled) return;
    std::string full(path);
    deriveName(full, path, ".s", false);
    platform::DosDateTime stamp = platform::fileDateTime(full);
    // The file table gives this source the next file number.
    d.records.push_back(DebugFileRecord{full, stamp.date, stamp.time, t.fileCounter});
    d.current = static_cast<int>(d.records.size());
    d.open.push_back(d.current);
}

// Back to the includer's debug file number.
void debugSourceClosed(FileTable& t) {
    DebugFiles& d = t.debug;
    if (!d.enabled) return;
    if (!d.open.empty()) d.open.pop_back();
    d.current = d.open.empty() ? 1 : d.open.back();
}

bool isInputOfRun(const FileTable& t, std::string_view name) {
    return std::any_of(t.names.begin(), t.names.end(),
                       [&](const std::string& input) { return platform::sameFile(input, name); });
}

namespace {

// A source whose text is given: a slot with no file behind it.
int openMemorySource(FileTable& t, const SourcePosition* at, std::string_view path) {
    if (t.depth >= kFileSlots - 1)
        fatalAt(t.diag, at ? *at : t.diag.position(), "Too many files open", 317);
    const int slot = t.depth + 1;
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    clearSlot(s);
    s.name = shownName(path);
    s.open = true;
    t.depth = slot;
    return slot;
}

// A new text of `size` characters and the NUL after them, kept by the table.
uint8_t* newText(FileTable& t, size_t size) {
    t.texts.push_back(std::make_unique_for_overwrite<uint8_t[]>(size + 1));
    uint8_t* text = t.texts.back().get();
    text[size] = 0;
    return text;
}

// Reads the whole file of a source slot and closes it. A read shorter than
// asked ends the file; a failed one is reported and ends it too (what was
// read so far is compiled).
void readWholeSource(FileTable& t, FileSlot& s) {
    size_t capacity = kSourceBufferSize;
    auto text = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    size_t size = 0;
    for (;;) {
        const long asked = static_cast<long>(capacity - 1 - size);
        const long n = platform::readFile(s.handle, text.get() + size, asked);
        if (n < 0) reportPlain(t.diag, format("Error reading file '%s'", {s.name}), 309);
        if (n <= 0) break;
        size += static_cast<size_t>(n);
        if (n < asked) break;
        auto larger = std::make_unique_for_overwrite<uint8_t[]>(2 * capacity);
        std::copy(text.get(), text.get() + size, larger.get());
        text = std::move(larger);
        capacity *= 2;
    }
    text[size] = 0;
    platform::closeFile(s.handle);
    s.handle = -1;
    s.buffer = text.get();
    s.count = static_cast<int>(size);
    t.texts.push_back(std::move(text));
}

} // namespace

int openSourceFile(FileTable& t, const SourcePosition* at, std::string_view path) {
    int savedMode = t.systemMode;
    const std::string* text = t.documents ? t.documents(path) : nullptr;
    int slot = text != nullptr ? openMemorySource(t, at, path)
               : at == nullptr ? openFile(t, platform::OpenMode::Read, path)
                               : openFileAt(t, *at, platform::OpenMode::Read, path);
    if (slot < 0) endRun(t.diag);
    FileSlot& s = t.slots[static_cast<size_t>(slot)];
    // An include that is one of the outputs (compared as opened, so that
    // any name for the file counts).
    if (at != nullptr && !t.outputs.empty() && text == nullptr) {
        const std::optional<platform::FileId> id = platform::fileIdOf(s.handle);
        for (const FileTable::Output& output : t.outputs)
            if (id && output.id == id) fatalAt(t.diag, *at, replacesInputMessage(output.name), 344);
    }
    if (text != nullptr) {
        uint8_t* copy = newText(t, text->size());
        std::copy(text->begin(), text->end(), copy);
        s.buffer = copy;
        s.count = static_cast<int>(text->size());
    } else {
        readWholeSource(t, s);
    }
    debugSourceOpened(t, path);
    s.isSource = true;
    s.savedSystemMode = savedMode;
    ++t.sourceDepth;
    t.names.push_back(shownName(path));
    s.position = 0;
    s.current = 0;
    s.endOfFile = false;
    s.fileNumber = t.fileCounter++;
    s.line = 1;
    s.column = 0;
    s.atLineStart = true;
    t.current = &s;
    if (!t.keepSystemMode) t.systemMode = hasExtension(path, ".si") ? 1 : 0;
    nextCharacter(t);
    return slot;
}

namespace {

// The current source has ended: close it and go back to its includer.
void closeCurrentSource(FileTable& t) {
    if (t.sourceDepth == 0) internalError(t.diag, "#include error");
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
    closeFile(t, slot);
    t.current = &t.noSource;
    for (int s = slot - 1; s >= 1; --s) {
        FileSlot& f = t.slots[static_cast<size_t>(s)];
        if (f.open && f.isSource) {
            t.current = &f;
            break;
        }
    }
    debugSourceClosed(t);
    // Closing an include restores the includer's mode; when the main source
    // ends, its own mode stays for the post-pass.
    if (!t.keepSystemMode && t.sourceDepth > 0) t.systemMode = restoredMode;
}

} // namespace

int nextCharacterSlow(FileTable& t) {
    FileSlot& f = *t.current;
    if (t.sourceDepth == 0) internalError(t.diag, "#include error");
    f.current = kCharEof;
    f.endOfFile = true;
    closeCurrentSource(t);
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
