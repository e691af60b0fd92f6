/*
 * Gives access to files by handle and by C stream on top of POSIX calls. Opening by handle stores
 * the descriptor in a table under a number of our own, and reading, writing, seeking and closing
 * look it up there first, failing on a number they don't find. StreamOnHandle moves a descriptor
 * out of the table into a stream, after which the handle is unknown. The functions that take a
 * name for a stream, a query, a removal or a renaming leave the table alone.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string_view>

namespace {

// Handles are numbers of our own, never raw descriptors, so a stale or made-up handle can only
// miss the table: it can never close or read a descriptor someone else opened.
std::map<HFILE, int>& OpenHandles() {
    static std::map<HFILE, int> table;
    return table;
}

// Numbers count up and are not handed out again after a close, so an old handle can't come to mean
// a newer file. Starting at 4 keeps them apart from the 1 that OpenFile answers for a deletion.
HFILE NextHandleNumber() {
    static HFILE next = 4;
    return next++;
}

HFILE RegisterDescriptor(int fd) {
    HFILE handle = NextHandleNumber();
    OpenHandles()[handle] = fd;
    return handle;
}

int DescriptorOf(HFILE file) {
    auto found = OpenHandles().find(file);
    return found == OpenHandles().end() ? -1 : found->second;
}

// The low two bits alone choose the access, so flags such as OF_CREATE don't disturb it; the
// unused value 3 reads only.
int AccessFlags(unsigned mode) {
    switch (mode & 0x3u) {
    case OF_WRITE: return O_WRONLY;
    case OF_READWRITE: return O_RDWR;
    default: return O_RDONLY;
    }
}

bool IsDirectory(int fd) {
    struct stat info {};
    return fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

// A directory opens on POSIX but is not a file anyone can read records from.
int OpenDescriptor(const std::string& name, int flags, mode_t permissions = 0666) {
    int fd = ::open(name.c_str(), flags | O_CLOEXEC, permissions);
    if (fd >= 0 && IsDirectory(fd)) {
        ::close(fd);
        // Set after the close, which may change errno itself; Failed copies this value into the
        // caller's OFSTRUCT.
        errno = EISDIR;
        return -1;
    }
    return fd;
}

HFILE Failed(OFSTRUCT* info) {
    if (info) info->errorCode = errno;
    return HFILE_ERROR;
}

// "rt" and "wb" as the C library of the time took them; text and binary are the same bytes here.
// Empty for a mode that is not one of r, w, a with an optional +.
std::string StreamMode(const char* mode) {
    std::string result;
    for (const char* c = mode; c && *c; ++c) {
        // Dropping t and b wherever they stand turns "rt" into "r" and "w+b" into "w+". A null
        // mode leaves the result empty, and "rw" fails the test below because its second character
        // is not a plus.
        if (*c != 't' && *c != 'b') result += *c;
    }
    bool valid = !result.empty() && std::string_view("rwa").find(result[0]) != std::string_view::npos &&
                 (result.size() == 1 || (result.size() == 2 && result[1] == '+'));
    return valid ? result : std::string();
}

}  // namespace

HFILE OpenFile(const std::string& name, OFSTRUCT* info, unsigned mode) {
    if (info) {
        info->path = name;
        info->errorCode = 0;
    }
    // Deletion is tested first, so the other mode bits have no effect with it and nothing is
    // opened.
    if (mode & OF_DELETE) {
        return ::unlink(name.c_str()) == 0 ? 1 : Failed(info);
    }
    int flags = AccessFlags(mode);
    if (mode & OF_CREATE) {
        // A created file is opened for writing even when the mode asks for reading: OF_CREATE with
        // OF_READ gives O_RDWR.
        flags = ((mode & 0x3u) == OF_WRITE ? O_WRONLY : O_RDWR) | O_CREAT | O_TRUNC;
    }
    int fd = OpenDescriptor(name, flags);
    if (fd < 0) return Failed(info);
    if (mode & OF_EXIST) {
        // Opened and closed again: the answer is a handle that is no longer open.
        ::close(fd);
        // The number is not in the table, so using it with _lread or _lclose answers HFILE_ERROR.
        return NextHandleNumber();
    }
    return RegisterDescriptor(fd);
}

HFILE _lopen(const std::string& name, unsigned mode) {
    int fd = OpenDescriptor(name, AccessFlags(mode));
    return fd < 0 ? HFILE_ERROR : RegisterDescriptor(fd);
}

HFILE _lcreat(const std::string& name, int attributes) {
    constexpr int kReadOnlyAttribute = 1;
    // The permissions count for later opens of a newly created file; the descriptor returned here
    // can write even with 0444.
    mode_t permissions = (attributes & kReadOnlyAttribute) ? 0444 : 0666;
    int fd = OpenDescriptor(name, O_RDWR | O_CREAT | O_TRUNC, permissions);
    return fd < 0 ? HFILE_ERROR : RegisterDescriptor(fd);
}

long _lread(HFILE file, void* buffer, long count) {
    int fd = DescriptorOf(file);
    if (fd < 0 || count < 0 || (count > 0 && !buffer)) return HFILE_ERROR;
    auto* bytes = static_cast<char*>(buffer);
    long done = 0;
    // read may deliver less than asked, so go on until the count is reached or the file ends. With
    // 60 bytes left and a count of 100, the rounds get 60 and then 0, and the answer is 60.
    while (done < count) {
        ssize_t got = ::read(fd, bytes + done, static_cast<size_t>(count - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return HFILE_ERROR;
        if (got == 0) break;
        done += got;
    }
    return done;
}

long _lwrite(HFILE file, const void* buffer, long count) {
    int fd = DescriptorOf(file);
    if (fd < 0 || count < 0 || (count > 0 && !buffer)) return HFILE_ERROR;
    const auto* bytes = static_cast<const char*>(buffer);
    long done = 0;
    while (done < count) {
        ssize_t put = ::write(fd, bytes + done, static_cast<size_t>(count - done));
        if (put < 0 && errno == EINTR) continue;
        // A write that makes no progress counts as a failure too, else this loop might never end.
        if (put <= 0) return HFILE_ERROR;
        done += put;
    }
    return done;
}

long _llseek(HFILE file, long offset, int origin) {
    int fd = DescriptorOf(file);
    int whence = origin == SEEK_FROM_START     ? SEEK_SET
                 : origin == SEEK_FROM_CURRENT ? SEEK_CUR
                 : origin == SEEK_FROM_END     ? SEEK_END
                                               : -1;
    if (fd < 0 || whence < 0) return HFILE_ERROR;
    off_t position = ::lseek(fd, offset, whence);
    return position < 0 ? HFILE_ERROR : static_cast<long>(position);
}

HFILE _lclose(HFILE file) {
    int fd = DescriptorOf(file);
    if (fd < 0) return HFILE_ERROR;
    // The handle is spent before the close, whether or not the close succeeds.
    OpenHandles().erase(file);
    return ::close(fd) == 0 ? 0 : HFILE_ERROR;
}

std::FILE* StreamOnHandle(HFILE file, const char* mode) {
    int fd = DescriptorOf(file);
    std::string streamMode = StreamMode(mode);
    if (fd < 0 || streamMode.empty()) return nullptr;
    // If fdopen fails the table entry stays, so the caller still has a handle to close. Unlike
    // fopen, fdopen with "w" does not truncate the file.
    std::FILE* stream = ::fdopen(fd, streamMode.c_str());
    // The stream owns the descriptor now: closing it closes the file, and the handle is spent.
    if (stream) OpenHandles().erase(file);
    return stream;
}

std::FILE* OpenStream(const std::string& name, const char* mode) {
    std::string streamMode = StreamMode(mode);
    if (streamMode.empty()) return nullptr;
    // The added "e" asks for close-on-exec, as O_CLOEXEC does for handles: "rb" is opened as "re".
    std::FILE* stream = std::fopen(name.c_str(), (streamMode + "e").c_str());
    if (stream && IsDirectory(fileno(stream))) {
        std::fclose(stream);
        return nullptr;
    }
    return stream;
}

int RemoveFile(const std::string& name) { return ::unlink(name.c_str()) == 0 ? 0 : -1; }

int RenameFile(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

long FileLength(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long>(info.st_size);
}

// An empty file exists, as its length is 0; a directory does not, as FileLength answers -1 for it.
bool FileExists(const std::string& name) { return FileLength(name) >= 0; }

FileStamp FileStampOf(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0) return FileStamp{};
    constexpr long long kNano = 1000000000LL;
    return FileStamp{static_cast<long long>(info.st_size),
                     static_cast<long long>(info.st_mtim.tv_sec) * kNano + info.st_mtim.tv_nsec};
}
