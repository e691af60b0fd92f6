#include "platform/rewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <thread>

#include "platform/rewrite_faults.h"

namespace {

std::function<bool(RewriteStep)>& FaultHook() {
    static std::function<bool(RewriteStep)> hook;
    return hook;
}

std::chrono::milliseconds& LockWait() {
    static std::chrono::milliseconds wait = DefaultRewriteLockWait();
    return wait;
}

// The system's error at the step where the last rewrite failed.
int& LastError() {
    static int error = 0;
    return error;
}

RewriteStatus Failure(RewriteStatus status) {
    LastError() = errno;
    return status;
}

bool Fails(RewriteStep step) {
    const auto& hook = FaultHook();
    errno = 0;
    return hook && hook(step);
}

struct StreamCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, StreamCloser>;

// What another instance's save shows of itself: its scratch file, which grows, is replaced by the
// next save's, or is gone between saves.
struct ScratchState {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;

    static ScratchState Of(const char* name) {
        struct stat info {};
        if (::stat(name, &info) != 0) return {};
        return {true, info.st_ino, info.st_size,
                static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
    }
    bool operator==(const ScratchState&) const = default;
};

// The lock is on the working directory itself, not on the scratch file: after the rename the
// scratch file's inode is the database, and a lock on it would guard nothing.
class DirectoryLock {
public:
    DirectoryLock() : fd_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~DirectoryLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool opened() const { return fd_ >= 0; }

    // A holder whose scratch file keeps changing is saving, however long that takes on a slow
    // disk; only one that stands still for `stillness` is given up on.
    bool acquire(const char* scratchName, std::chrono::milliseconds stillness) {
        ScratchState seen = ScratchState::Of(scratchName);
        auto lastChange = std::chrono::steady_clock::now();
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) return false;
            auto now = std::chrono::steady_clock::now();
            ScratchState current = ScratchState::Of(scratchName);
            if (current != seen) {
                seen = current;
                lastChange = now;
            } else if (now - lastChange >= stillness) {
                errno = EWOULDBLOCK;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Makes the rename itself durable.
    void syncDirectory() { ::fsync(fd_); }

private:
    int fd_;
};

// The scratch file is removed again unless it became the database.
class ScratchFile {
public:
    explicit ScratchFile(const char* name) : name_(name) {}
    ~ScratchFile() {
        close();
        if (created_ && !renamed_) ::unlink(name_);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    bool open() {
        int fd = ::open(name_, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        created_ = true;
        stream_.reset(::fdopen(fd, "wb"));
        if (!stream_) ::close(fd);
        return stream_ != nullptr;
    }
    std::FILE* stream() const { return stream_.get(); }
    bool close() { return stream_ && std::fclose(stream_.release()) == 0; }
    bool renameTo(const std::string& fileName) {
        renamed_ = std::rename(name_, fileName.c_str()) == 0;
        return renamed_;
    }

private:
    const char* name_;
    Stream stream_;
    bool created_ = false;
    bool renamed_ = false;
};

bool IsDirectory(std::FILE* stream) {
    struct stat info {};
    return fstat(fileno(stream), &info) == 0 && S_ISDIR(info.st_mode);
}

Stream OpenSource(const std::string& fileName, bool createIfMissing) {
    Stream source(std::fopen(fileName.c_str(), "rbe"));
    if (source && IsDirectory(source.get())) {
        errno = EISDIR;
        return nullptr;
    }
    // A missing file reads as an empty one; it comes into being only by the rename.
    if (!source && errno == ENOENT && createIfMissing) source.reset(std::fopen("/dev/null", "rbe"));
    return source;
}

}  // namespace

void SetRewriteFaultHook(std::function<bool(RewriteStep)> hook) { FaultHook() = std::move(hook); }

void SetRewriteLockWait(std::chrono::milliseconds wait) { LockWait() = wait; }

std::chrono::milliseconds DefaultRewriteLockWait() { return std::chrono::milliseconds(30000); }

RewriteStatus RewriteFileByCopy(const std::string& fileName, const char* scratchName, bool createIfMissing,
                                const std::function<bool(std::FILE* from, std::FILE* to)>& copy) {
    LastError() = 0;
    // Declared first so that it is let go last, after a failed scratch file is removed.
    DirectoryLock lock;
    if (!lock.opened()) return Failure(RewriteStatus::ScratchFailed);
    if (Fails(RewriteStep::Lock) || !lock.acquire(scratchName, LockWait())) return Failure(RewriteStatus::Busy);

    Stream source;
    if (!Fails(RewriteStep::OpenSource)) source = OpenSource(fileName, createIfMissing);
    if (!source) return Failure(RewriteStatus::SourceMissing);

    ScratchFile scratch(scratchName);
    if (Fails(RewriteStep::OpenScratch) || !scratch.open()) return Failure(RewriteStatus::ScratchFailed);
    // A read error would otherwise pass for the end of the old file and cut the database short.
    if (Fails(RewriteStep::Copy) || !copy(source.get(), scratch.stream()) || std::ferror(source.get()) ||
        std::ferror(scratch.stream())) {
        return Failure(RewriteStatus::CopyFailed);
    }
    source.reset();

    if (Fails(RewriteStep::Flush) || std::fflush(scratch.stream()) != 0) return Failure(RewriteStatus::ReplaceFailed);
    if (Fails(RewriteStep::Sync) || ::fsync(fileno(scratch.stream())) != 0) {
        return Failure(RewriteStatus::ReplaceFailed);
    }
    if (Fails(RewriteStep::CloseScratch) || !scratch.close()) return Failure(RewriteStatus::ReplaceFailed);
    if (Fails(RewriteStep::Rename) || !scratch.renameTo(fileName)) return Failure(RewriteStatus::ReplaceFailed);

    // The new file is in place; without the directory sync a crash could at worst bring back the
    // old file, whole, so the rewrite has still succeeded.
    if (!Fails(RewriteStep::SyncDirectory)) lock.syncDirectory();
    return RewriteStatus::Done;
}

int LastRewriteError() { return LastError(); }

bool RemoveScratchFileUnlessInUse(const char* scratchName) {
    DirectoryLock lock;
    if (!lock.opened() || !lock.acquire(scratchName, std::chrono::milliseconds(0))) return false;
    ::unlink(scratchName);
    return true;
}
