// For targets that read a stored file: the fuzzed bytes become that file in a working directory
// made once per process (and removed at exit), and message boxes answer themselves.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/driver.h"
#include "platform/fake_driver.h"

// Message boxes are answered but not kept, so a long run does not pile them up.
class SilentDriver : public FakeDriver {
public:
    int messageBox(HWND, std::string_view, std::string_view, UINT) override { return IDOK; }
};

class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvin_fuzz_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
            std::perror("scratch directory");
            std::abort();
        }
        path_ = pattern;
        SetDriver(&driver_);
    }
    ~ScratchDirectory() {
        SetDriver(nullptr);
        std::error_code ignored;
        std::filesystem::current_path(path_.parent_path(), ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    SilentDriver driver_;
};

inline const ScratchDirectory& EnterScratchDirectory() {
    static const ScratchDirectory directory;
    return directory;
}

// Replaces `name` in the scratch directory with exactly these bytes.
inline void WriteInputFile(const char* name, const std::uint8_t* data, std::size_t size) {
    EnterScratchDirectory();
    std::FILE* file = std::fopen(name, "wb");
    if (file == nullptr || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::perror(name);
        std::abort();
    }
}
