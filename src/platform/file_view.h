// A whole file mapped read-only into memory and kept while the file on disk stays the same, so
// that readers of a large read-only file pay for it once rather than at every search, and only
// for the pages they touch.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

enum class FileViewState { Missing, Unreadable, Ready };

// A file changed less than this long before it was mapped is mapped again at every refresh: a
// change of the same size within one tick of the file times (two seconds at the coarsest) would
// keep them.
constexpr std::chrono::seconds kFileViewSettled{3};

class FileView {
public:
    explicit FileView(std::chrono::nanoseconds settledAfter = kFileViewSettled) : settledAfter_(settledAfter) {}
    ~FileView();
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;

    // Brings the view up to date with the named file in the working directory: mapped again only
    // when it is another file, its size or times differ, or it was not yet settled when mapped.
    // Unreadable when it opens but cannot be mapped; a directory is Missing. Bytes from an earlier
    // refresh are invalid after this. Should the file be cut short while mapped, the bytes past
    // its new end read as zeros until the next refresh maps it again.
    FileViewState refresh(const std::string& name);

    // Empty unless the last refresh answered Ready.
    std::string_view bytes() const { return std::string_view(start_, size_); }
    // Lets the system take back the pages read so far, as after reading the whole file once: the
    // bytes stay as they were and are read from the file again when next used.
    void releasePages();
    // Changes whenever the bytes are mapped again, unique among all views; 0 with none mapped.
    std::uint64_t mapping() const { return mapping_; }

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec modified{};
        timespec changed{};
        bool operator==(const Identity& other) const;
    };

    FileViewState map(const std::string& name);
    void unmap();

    std::chrono::nanoseconds settledAfter_;
    const char* start_ = nullptr;
    std::size_t size_ = 0;
    std::size_t slot_ = 0;  // in the table of mappings the bus error handler knows
    Identity identity_;
    std::uint64_t mapping_ = 0;
    bool trusted_ = false;  // mapped long enough after its last change to be kept by its identity
};
