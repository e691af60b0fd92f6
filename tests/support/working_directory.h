// A fresh temporary working directory for the duration of one test.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Moves the process into a new temporary directory on construction, then moves back and deletes it
// on destruction. The static helpers take relative names, so they act on whatever directory is
// current and need a live instance to stay inside the temporary one.
class WorkingDirectory {
public:
    WorkingDirectory() : previous_(std::filesystem::current_path()) {
        // mkdtemp overwrites the six X characters in place, hence the mutable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "app_tests_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~WorkingDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    // A copy would delete the same directory a second time.
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

    static void Write(const std::string& name, std::string_view bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Copies a shipped data file into the working directory.
    static void CopyData(const std::string& name) {
        std::filesystem::copy_file(std::filesystem::path(QUORVIN_SOURCE_DIR) / "data" / name, name);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
