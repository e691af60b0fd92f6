// Typed DOS paths on drives C: (holding the working directory) and D:; no path may lead out of
// its drive, neither as mapped nor as the system reads the mapped text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "file_input.h"
#include "fuzz_check.h"
#include "platform/dos.h"

namespace fs = std::filesystem;

namespace {
struct Drives {
    fs::path c;
    fs::path d;
    fs::path working;
};

// Resolves symbolic links, so that a temporary directory reached through one still compares equal
// to what current_path() reports.
fs::path MadeDirectory(const fs::path& path) {
    fs::create_directories(path);
    return fs::canonical(path);
}

const Drives& TheDrives() {
    static const Drives drives = [] {
        const fs::path& base = EnterScratchDirectory().path();
        Drives made{MadeDirectory(base / "c"), MadeDirectory(base / "d"), MadeDirectory(base / "c" / "work" / "sub")};
        // Creating "c/work/sub" and stepping up one level makes "c/work" the working directory,
        // with a subdirectory that a typed path can enter.
        made.working = made.working.parent_path();
        Require(setenv("QUORVIN_DRIVE_C", made.c.c_str(), 1) == 0 && setenv("QUORVIN_DRIVE_D", made.d.c_str(), 1) == 0,
                "the drives are set");
        return made;
    }();
    return drives;
}

bool Within(const fs::path& path, const fs::path& directory) {
    const fs::path normal = path.lexically_normal();
    // Compares whole components, not characters, so a sibling such as "/tmp/x/c2" does not count
    // as inside "/tmp/x/c".
    auto [inDirectory, inPath] = std::mismatch(directory.begin(), directory.end(), normal.begin(), normal.end());
    if (inDirectory != directory.end()) return false;
    for (; inPath != normal.end(); ++inPath) {
        if (*inPath == "..") return false;
    }
    return true;
}

bool OnADrive(const fs::path& path) { return Within(path, TheDrives().c) || Within(path, TheDrives().d); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Drives& drives = TheDrives();
    // An earlier input may have changed the directory; going back makes each result depend on its
    // own input alone.
    fs::current_path(drives.working);
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    if (const auto host = DosPathToHost(path)) {
        Require(OnADrive(*host), "a mapped path stays on its drive");
        // c_str() ends at the first null character for its reader, so a mapped path with one
        // inside names a different, shorter path to the system. Both forms are checked.
        Require(OnADrive(host->c_str()), "a mapped path, as the system reads it, stays on its drive");
    }
    if (DosChangeDirectory(path) == 0) {
        Require(OnADrive(fs::current_path()), "changing directory stays on the drives");
        char directory[kDosDirectoryMax + 1];
        Require(DosGetCurrentDirectory(directory, sizeof directory) == 0, "the current directory is reported");
    }
    // Room for three characters and the terminator, so a longer directory name cannot fit and the
    // refusal branch gets exercised.
    char tooSmall[4];
    if (DosGetCurrentDirectory(tooSmall, sizeof tooSmall) != 0)
        Require(tooSmall[0] == '\0', "a refusal leaves the buffer empty");
    return 0;
}
