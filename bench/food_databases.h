// The food databases the food file benchmarks run on: the shipped one, and one of every shipped
// food taken kLargeDatabaseTimes times (89,661 foods, as many as the food numbers allow) made by
// mkfooddb's --multiply. Each is laid out once per
// run in a directory of its own with the other files the planner reads, and removed at exit.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "food_database.h"
#include "multiplied_database.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "platform/file_view.h"

constexpr int kLargeDatabaseTimes = 11;

class BenchFoodDatabase {
public:
    explicit BenchFoodDatabase(int times) {
        const std::filesystem::path data = std::filesystem::path(QUORVIN_SOURCE_DIR) / "data";
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_foods_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
        }
        if (times > 1) {
            fooddb::BuildAndWriteFoodDatabase(fooddb::MultipliedFoods(fooddb::ReadFoodDatabase(data), times), path_);
        }
        // Installed files, not ones written a moment ago, which every search would read again.
        std::this_thread::sleep_for(kFileViewSettled + std::chrono::seconds(1));
        std::ifstream in(path_ / kFoodFileName, std::ios::binary);
        foods_.assign(std::istreambuf_iterator<char>(in), {});
        for (std::size_t start = 0; start < foods_.size(); start = foods_.find('\n', start) + 1) {
            names_.push_back(ParseFoodName(std::string_view(foods_).substr(start)));
        }
    }
    ~BenchFoodDatabase() { std::filesystem::remove_all(path_); }
    BenchFoodDatabase(const BenchFoodDatabase&) = delete;
    BenchFoodDatabase& operator=(const BenchFoodDatabase&) = delete;

    // The database of `times` copies, made on first use, as the working directory.
    static BenchFoodDatabase& Enter(int times) {
        static std::map<int, std::unique_ptr<BenchFoodDatabase>> made;
        std::unique_ptr<BenchFoodDatabase>& database = made[times];
        if (!database) database = std::make_unique<BenchFoodDatabase>(times);
        std::filesystem::current_path(database->path_);
        NoteFoodFileLength();
        return *database;
    }

    const std::filesystem::path& path() const { return path_; }
    // dietfood.dat's bytes, and each food's name in file order.
    const std::string& foods() const { return foods_; }
    const std::vector<std::string>& names() const { return names_; }

private:
    std::filesystem::path path_;
    std::string foods_;
    std::vector<std::string> names_;
};
