// Drives made of directories in the test's own temporary directory: every drive variable (and
// HOME) starts unset, each test sets the ones it needs, and all are put back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/working_directory.h"

class DosDrivesTest : public ::testing::Test {
protected:
    DosDrivesTest() : directory_(std::filesystem::current_path()) {
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            Save(DriveVariable(letter));
        }
        Save("HOME");
    }

    ~DosDrivesTest() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

    const std::filesystem::path& directory() const { return directory_; }

    static std::string DriveVariable(char letter) { return std::string("QUORVIN_DRIVE_") + letter; }

    // A directory below the test's directory (made, with its parents), as an absolute path.
    std::filesystem::path Directory(const std::string& relative) const {
        const auto path = directory() / relative;
        std::filesystem::create_directories(path);
        return path;
    }

    void SetDrive(char letter, const std::filesystem::path& path) {
        setenv(DriveVariable(letter).c_str(), path.c_str(), 1);
    }

    // Where a path below the test's directory is, as the platform names it.
    std::string Host(const std::string& relative) const {
        return std::filesystem::weakly_canonical(directory() / relative).string();
    }

    // Enters a directory below the test's directory.
    void Enter(const std::string& relative) { std::filesystem::current_path(Directory(relative)); }

private:
    void Save(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name.c_str());
    }

    WorkingDirectory work_;
    const std::filesystem::path directory_;  // the one work_ entered
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
