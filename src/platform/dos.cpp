/*
 * Translates between DOS paths and host paths and carries out the drive and directory calls on the
 * host. DosPathToHost picks a drive, finds its directory through the environment, applies the
 * names and joins them below that directory; changing and making directories pass its result to
 * chdir and mkdir. No current drive is stored: CurrentLocation derives it from the working
 * directory and the environment at each call, so a change to either shows at once.
 */
#include "platform/dos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kDriveCount = 26;
constexpr int kDriveC = 2;

using Names = std::vector<std::string>;

// The default value, C: with no names, is also the answer when no drive fits.
struct DosLocation {
    int drive = kDriveC;
    Names names;  // below the drive's directory
};

// Canonical, so that it compares with the working directory, which the system reports canonical.
std::optional<fs::path> DriveDirectory(int drive) {
    const std::string variable = std::string("QUORVIN_DRIVE_") + static_cast<char>('A' + drive);
    const char* value = std::getenv(variable.c_str());
    if (!value && drive == kDriveC) {
        value = std::getenv("HOME");
    }
    // An empty or relative value means no drive. HOME is tried only when the variable for C: is
    // unset, so a bad value there is not replaced by it.
    if (!value || value[0] != '/') {
        return std::nullopt;
    }
    std::error_code error;
    fs::path directory = fs::weakly_canonical(value, error);
    if (error) {
        return std::nullopt;
    }
    return directory;
}

// Compares whole path elements, so /data/cd is not below /data/c, while /data/c/x/y gives the
// names x and y.
std::optional<Names> NamesBelow(const fs::path& path, const fs::path& base) {
    auto [inBase, inPath] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
    // A trailing slash leaves an empty last element.
    if (inBase != base.end() && !inBase->empty()) {
        return std::nullopt;
    }
    Names names;
    for (; inPath != path.end(); ++inPath) {
        if (!inPath->empty()) {
            names.push_back(inPath->string());
        }
    }
    return names;
}

DosLocation CurrentLocation() {
    std::error_code error;
    const fs::path workingDirectory = fs::current_path(error);
    DosLocation best;
    bool found = false;
    if (error) {
        return best;
    }
    for (int drive = 0; drive < kDriveCount; ++drive) {
        const auto directory = DriveDirectory(drive);
        if (!directory) {
            continue;
        }
        auto names = NamesBelow(workingDirectory, *directory);
        // Fewest names below is the longest drive directory.
        if (names && (!found || names->size() < best.names.size())) {
            best = {drive, std::move(*names)};
            found = true;
        }
    }
    return best;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Relies on small letters coming after capitals in the character set: 'C' and 'c' both give 2. The
// caller has to check for a letter first.
int DriveOfLetter(char c) { return (c >= 'a' ? c - 'a' : c - 'A'); }

// Applies the names of `path` to `names`; false when ".." would climb above the drive.
bool WalkPath(std::string_view path, Names& names) {
    while (!path.empty()) {
        const auto end = std::find_if(path.begin(), path.end(), IsSeparator);
        const std::string_view name(path.begin(), end);
        // Drops the name and the one separator after it; doubled or trailing separators then show
        // up as empty names and are skipped.
        path.remove_prefix(end == path.end() ? path.size() : name.size() + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        if (name == "..") {
            // Checked at each step, not at the end: from the name a, "..\b" gives b, but "..\..\b"
            // is refused.
            if (names.empty()) {
                return false;
            }
            names.pop_back();
        } else {
            names.emplace_back(name);
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> DosPathToHost(std::string_view path) {
    // A zero character inside the path would cut it short once it is passed on as a C string.
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    DosLocation current = CurrentLocation();
    int drive = current.drive;
    if (path.size() >= 2 && path[1] == ':' && IsDriveLetter(path[0])) {
        drive = DriveOfLetter(path[0]);
        path.remove_prefix(2);
    }
    const auto directory = DriveDirectory(drive);
    if (!directory) {
        return std::nullopt;
    }
    Names names;
    const bool fromRoot = !path.empty() && IsSeparator(path.front());
    if (!fromRoot && drive == current.drive) {
        names = std::move(current.names);
    }
    if (!WalkPath(path, names)) {
        return std::nullopt;
    }
    fs::path host = *directory;
    for (const auto& name : names) {
        host /= name;
    }
    return host.string();
}

int DosGetDrive() { return CurrentLocation().drive; }

int DosGetCurrentDirectory(char* buffer, int bufferSize) {
    const DosLocation current = CurrentLocation();
    std::string text = std::string(1, static_cast<char>('A' + current.drive)) + ":\\";
    for (std::size_t i = 0; i < current.names.size(); ++i) {
        // The root already ends in a backslash, so the first name gets none: A and B become
        // "C:\A\B".
        text += (i == 0 ? "" : "\\") + current.names[i];
    }
    const int length = static_cast<int>(text.size());
    // The terminator needs a place too: "C:\AB" has 5 characters and needs a buffer of 6.
    if (length > kDosDirectoryMax || length >= bufferSize) {
        if (bufferSize > 0) {
            buffer[0] = '\0';
        }
        return -1;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 0;
}

int DosChangeDirectory(std::string_view path) {
    const auto host = DosPathToHost(path);
    return host && chdir(host->c_str()) == 0 ? 0 : -1;
}

int DosMakeDirectory(std::string_view path) {
    const auto host = DosPathToHost(path);
    // The process's umask takes permissions away from the 0777.
    return host && mkdir(host->c_str(), 0777) == 0 ? 0 : -1;
}
