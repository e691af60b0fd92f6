/*
 * Maps a regular file into memory and decides at each refresh whether that mapping can be kept.
 * refresh compares the file's present identity with the one map recorded; a trusted match keeps
 * the bytes, and a difference sends it through unmap and a new mapping. A non-empty mapping also
 * holds a slot in a table shared by all views, which the SIGBUS handler searches so that reading
 * past the end of a shortened file gives zeros.
 */
#include "platform/file_view.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>

namespace {
bool Same(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::chrono::nanoseconds Since(const timespec& then) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::chrono::seconds(now.tv_sec - then.tv_sec) + std::chrono::nanoseconds(now.tv_nsec - then.tv_nsec);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A file cut short under its mapping turns a read past the new end into a bus error. The mappings
// are listed here so that the handler can put zero pages there instead, and the reader goes on.
struct GuardedMapping {
    std::atomic<std::uintptr_t> start{0};
    std::atomic<std::size_t> length{0};
};
constexpr std::size_t kGuardedMappings = 16;
std::array<GuardedMapping, kGuardedMappings> gGuarded;
struct sigaction gEarlierBusHandler {};

void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (GuardedMapping& mapping : gGuarded) {
        const std::uintptr_t start = mapping.start.load();
        const std::size_t length = mapping.length.load();
        if (start != 0 && address >= start && address < start + length) {
            // Round down to the page, because MAP_FIXED needs a page boundary, and replace
            // everything from there to the mapping's end. With 4096-byte pages, 10000 bytes mapped
            // at 0x10000 and a fault at 0x11010, this is 0x11000 and 5904 bytes. Returning from
            // the handler retries the read that failed.
            const std::uintptr_t from = address & ~(page - 1);
            ::mmap(reinterpret_cast<void*>(from), start + length - from, PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
            return;
        }
    }
    // The address lies in none of our mappings, so the error belongs to whoever handled SIGBUS
    // before us.
    if (gEarlierBusHandler.sa_flags & SA_SIGINFO) {
        gEarlierBusHandler.sa_sigaction(signal, info, context);
        return;
    }
    ::sigaction(SIGBUS, &gEarlierBusHandler, nullptr);
    ::raise(SIGBUS);
}

void GuardAgainstBusErrors() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        return ::sigaction(SIGBUS, &action, &gEarlierBusHandler) == 0;
    }();
    (void)installed;
}

// A free slot of the table; kGuardedMappings when it is full.
std::size_t Guard(const char* start, std::size_t length) {
    GuardAgainstBusErrors();
    for (std::size_t slot = 0; slot < kGuardedMappings; ++slot) {
        std::uintptr_t expected = 0;
        if (gGuarded[slot].start.compare_exchange_strong(expected, reinterpret_cast<std::uintptr_t>(start))) {
            // Until this store the claimed slot has length 0, so the handler matches no address
            // against it.
            gGuarded[slot].length.store(length);
            return slot;
        }
    }
    return kGuardedMappings;
}

void Unguard(std::size_t slot) {
    if (slot >= kGuardedMappings) return;
    // Length goes first: once start is 0 another Guard may claim the slot, and a later store here
    // would wipe the new length.
    gGuarded[slot].length.store(0);
    gGuarded[slot].start.store(0);
}
}  // namespace

bool FileView::Identity::operator==(const Identity& other) const {
    return device == other.device && inode == other.inode && size == other.size && Same(modified, other.modified) &&
           Same(changed, other.changed);
}

FileView::~FileView() { unmap(); }

FileViewState FileView::refresh(const std::string& name) {
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        unmap();
        return FileViewState::Missing;
    }
    const Identity now{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    if (trusted_ && now == identity_) {
        return FileViewState::Ready;
    }
    return map(name);
}

FileViewState FileView::map(const std::string& name) {
    unmap();
    Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // Ask the open descriptor, not the name again: the name may have passed to another file since
    // refresh looked, and the identity recorded below must describe the bytes mapped.
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return FileViewState::Missing;
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    // mmap rejects a length of 0, so an empty file is Ready with a null start and takes no slot.
    if (size > 0) {
        void* start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0);
        if (start == MAP_FAILED) return FileViewState::Unreadable;
        slot_ = Guard(static_cast<const char*>(start), size);
        // With all 16 slots taken the mapping is given up, since nothing would catch a bus error
        // in it.
        if (slot_ == kGuardedMappings) {
            ::munmap(start, size);
            return FileViewState::Unreadable;
        }
        start_ = static_cast<const char*>(start);
        size_ = size;
    }
    identity_ = Identity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    static std::uint64_t mappings = 0;
    mapping_ = ++mappings;
    // The change time, which no one can set back, covers every change of the bytes.
    trusted_ = Since(info.st_ctim) > settledAfter_;
    return FileViewState::Ready;
}

void FileView::releasePages() {
    if (start_ != nullptr) ::madvise(const_cast<char*>(start_), size_, MADV_DONTNEED);
}

void FileView::unmap() {
    if (start_ != nullptr) {
        // Unguard before unmapping: the system may reuse these addresses at once, and a slot still
        // listing them would let the handler put zero pages over someone else's memory.
        Unguard(slot_);
        ::munmap(const_cast<char*>(start_), size_);
    }
    start_ = nullptr;
    size_ = 0;
    identity_ = Identity{};
    mapping_ = 0;
    trusted_ = false;
}
