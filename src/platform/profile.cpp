/*
 * Reads and writes single values of an ini-style profile file. Each call works out the path anew
 * and scans the file from its start, so nothing is cached and an outside edit shows at the next
 * read. A read that finds no entry tries the default device provider, for that one key, and then
 * the caller's fallback. A write loads all lines, changes or adds one and replaces the file. The
 * chosen source and the provider are process-wide state, to be set before the calls that depend on
 * them.
 */
#include "platform/profile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/windows.h"

namespace {

enum class ProfileSource { System, EmptyUnlessWindirSet };

ProfileSource& Source() {
    static ProfileSource source = ProfileSource::System;
    return source;
}

std::function<std::string()>& DefaultDeviceProvider() {
    static std::function<std::string()> provider;
    return provider;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty when neither variable gives a directory, which callers treat as having no profile. With
// HOME=/home/a and no XDG_CONFIG_HOME the path is /home/a/.config/quorvin/win.ini.
std::string SystemProfilePath() {
    std::string configHome = Environment("XDG_CONFIG_HOME");
    // Relative values are to be ignored, as the base directory rules say.
    if (configHome.empty() || configHome.front() != '/') {
        std::string home = Environment("HOME");
        if (home.empty()) return "";
        configHome = home + "/.config";
    }
    return configHome + "/quorvin/win.ini";
}

// Folds only A to Z, whatever the locale; giving std::equal both ends makes names of different
// lengths unequal.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The result is a view into the argument and lasts only as long as that text. '\r' counts as a
// blank, so files with CRLF line ends match too.
std::string_view Trimmed(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Reads the profile line by line; a line longer than any real profile line is dropped whole, so
// a damaged file costs neither memory nor a crash.
class ProfileReader {
public:
    explicit ProfileReader(std::FILE* file) : file_(file) {}

    bool nextLine(std::string& line) {
        line.clear();
        bool overlong = false;
        int c = 0;
        while ((c = std::getc(file_)) != EOF && c != '\n') {
            // Characters past the limit are read but not stored: 4096 are kept, and the 4097th
            // marks the line as overlong.
            if (line.size() < kLongestLine) {
                line += static_cast<char>(c);
            } else {
                overlong = true;
            }
        }
        if (overlong) line.clear();
        // An overlong line comes out empty but still answers true, so LookUp skips it and reads
        // on. A last line without '\n' is delivered too.
        return c != EOF || !line.empty() || overlong;
    }

private:
    static constexpr std::size_t kLongestLine = 4096;
    std::FILE* file_;
};

// Windows' rules: section and key names without regard to case, blanks around names and values
// dropped, ';' starts a comment line, the first matching key wins, anything else is skipped.
std::optional<std::string> LookUp(const std::string& path, std::string_view section, std::string_view key) {
    if (path.empty()) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;
    ProfileReader reader(file);
    std::optional<std::string> found;
    bool inSection = false;
    std::string line;
    while (!found && reader.nextLine(line)) {
        std::string_view text = Trimmed(line);
        if (text.empty() || text.front() == ';') continue;
        if (text.front() == '[') {
            auto close = text.find(']');
            // For "[windows]" close is 8, so substr(1, 7) gives "windows". A header without ']'
            // ends the current section.
            inSection = close != std::string_view::npos && SameName(Trimmed(text.substr(1, close - 1)), section);
            continue;
        }
        auto equals = text.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        // Splits at the first '=', so "a=b=c" gives the value "b=c". It is copied because the view
        // points into `line`. An empty value also counts as found and ends the search.
        if (SameName(Trimmed(text.substr(0, equals)), key)) found = std::string(Trimmed(text.substr(equals + 1)));
    }
    std::fclose(file);
    return found;
}

// The file as lines, without their line ends; nullopt when it cannot be read or is far larger
// than a profile, which is then left alone rather than rewritten.
std::optional<std::vector<std::string>> ProfileLines(const std::string& path) {
    constexpr std::uintmax_t kLargestProfile = 1 << 20;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::vector<std::string>();
    if (std::filesystem::file_size(path, error) > kLargestProfile || error) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Where "key=value" goes: the place of the section's first line for the key, else after the
// section's last line that is not blank, else a new section at the end.
void SetKey(std::vector<std::string>& lines, std::string_view section, std::string_view key, const std::string& value) {
    std::string entry = std::string(key) + "=" + value;
    // Index at which a new entry would go. For the lines "[windows]", "a=1", "", "[x]" it ends as
    // 2, which puts the entry before the blank line. If the section occurs twice, the later one
    // decides.
    std::optional<std::size_t> sectionEnd;
    bool inSection = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = Trimmed(lines[i]);
        if (!text.empty() && text.front() == '[') {
            auto close = text.find(']');
            inSection = close != std::string_view::npos && SameName(Trimmed(text.substr(1, close - 1)), section);
            if (inSection) sectionEnd = i + 1;
            continue;
        }
        if (!inSection || text.empty()) continue;
        sectionEnd = i + 1;
        auto equals = text.find('=');
        if (text.front() != ';' && equals != std::string_view::npos && SameName(Trimmed(text.substr(0, equals)), key)) {
            lines[i] = entry;
            return;
        }
    }
    if (sectionEnd) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd), entry);
        return;
    }
    if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(section) + "]");
    lines.push_back(entry);
}

// Written beside the profile and renamed over it, so a failure leaves the old file whole.
bool ReplaceProfile(const std::string& path, const std::vector<std::string>& lines) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::string written = path + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        // Pushes buffered text out so that a failed write, such as on a full disk, shows in the
        // test below while the old profile is still untouched.
        out.flush();
        if (!out) {
            std::filesystem::remove(written, error);
            return false;
        }
    }
    std::filesystem::rename(written, path, error);
    if (error) std::filesystem::remove(written, error);
    return !error;
}

bool IsDefaultDeviceKey(std::string_view section, std::string_view key) {
    return SameName(section, "windows") && SameName(key, "device");
}

}  // namespace

void UseSystemProfile() { Source() = ProfileSource::System; }

void UseEmptyProfileUnlessWindirSet() { Source() = ProfileSource::EmptyUnlessWindirSet; }

std::string ProfilePath() {
    // Takes precedence in both modes; a variable that is set but empty counts as unset.
    std::string windir = Environment("QUORVIN_WINDIR");
    if (!windir.empty()) return windir + "/win.ini";
    return Source() == ProfileSource::System ? SystemProfilePath() : "";
}

void SetDefaultDeviceProvider(std::function<std::string()> provider) { DefaultDeviceProvider() = std::move(provider); }

std::string GetProfileString(const std::string& section, const std::string& key, const std::string& fallback) {
    // An entry with an empty value is returned as it is; only a missing one goes on to the
    // provider and the fallback.
    if (auto value = LookUp(ProfilePath(), section, key)) return *value;
    if (IsDefaultDeviceKey(section, key) && DefaultDeviceProvider()) {
        std::string device = DefaultDeviceProvider()();
        if (!device.empty()) return device;
    }
    return fallback;
}

int GetProfileString(const std::string& section, const std::string& key, const std::string& fallback, char* buffer,
                     int bufferSize) {
    if (!buffer || bufferSize <= 0) return 0;
    std::string value = GetProfileString(section, key, fallback);
    // One byte is kept for the terminator: "12345" into a buffer of 4 stores "123" and answers 3,
    // the length without the terminator.
    std::size_t count = std::min(value.size(), static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, value.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

// Answers FALSE without touching the file when there is no profile path or ProfileLines declines
// to load it.
BOOL WriteProfileString(const std::string& section, const std::string& key, const std::string& value) {
    std::string path = ProfilePath();
    if (path.empty()) return FALSE;
    std::optional<std::vector<std::string>> lines = ProfileLines(path);
    if (!lines) return FALSE;
    SetKey(*lines, section, key, value);
    return ReplaceProfile(path, *lines) ? TRUE : FALSE;
}
