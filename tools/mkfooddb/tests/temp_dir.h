/*
 * Gives a test its own directory for input files, and a macro that checks how bad input is
 * refused. The directory lives as long as the TempDir object, so paths from it must not be used
 * later. EXPECT_REFUSED fails the test if nothing is thrown or the message lacks the fragment, and
 * lets other exception types through. The file using it must include the header that declares
 * fooddb::InputError.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

// A fresh directory for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        // The random number keeps test processes that run at the same time apart.
        path_ = std::filesystem::temp_directory_path() / ("mkfooddb-test-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // Binary mode keeps CRLF and number bytes unchanged. The temporary stream closes at the
        // end of this statement, so the file is complete when its path is returned.
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

// Runs statement and expects an InputError whose message holds every fragment given.
#define EXPECT_REFUSED(statement, fragment)                                                         \
    do {                                                                                            \
        try {                                                                                       \
            statement;                                                                              \
            ADD_FAILURE() << "not refused: " #statement;                                            \
        } catch (const fooddb::InputError& error) {                                                 \
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what(); \
        }                                                                                           \
    } while (false)
