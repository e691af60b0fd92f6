// Start-up of the planner's tables, and the food record parsers on a full-length line.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "nutrition/food_record.h"
#include "shell/session.h"

namespace {
// A working directory holding the data files the planner ships.
class ShippedData {
public:
    // The old directory is remembered before anything changes. mkdtemp writes the final name into
    // the pattern itself, so the pattern has to be a modifiable string. The working directory
    // changes only after the copying, so a relative source path still resolves.
    ShippedData() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "app_startup_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(QUORVIN_SOURCE_DIR) / "data")) {
            // Subdirectories are skipped; the files land side by side in the new directory.
            if (entry.is_regular_file()) {
                std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
            }
        }
        std::filesystem::current_path(path_);
    }
    ~ShippedData() {
        // Steps out of the directory before deleting it, so that the process is not left in one
        // that no longer exists.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void BM_InitSession(benchmark::State& state) {
    ShippedData data;
    for (auto _ : state) {
        // From the second iteration on, this runs over tables that an earlier call has already set
        // up.
        InitSession();
    }
}
BENCHMARK(BM_InitSession)->Unit(benchmark::kMicrosecond);

// 298 characters with its line end: a long name and serving size, 37 values.
std::string FullLengthRecord() {
    std::string line = "01234,SRCA,CHICKEN BREAST MEAT ROASTED WITH SKIN,1 CUP CHOPPED OR DICED";
    for (int i = 0; i < kNutrientCount; ++i) {
        line += "," + std::to_string(i) + ".25";
    }
    // Fixes the length whatever the values add up to. With 37 values the line is 283 characters
    // long here, so 13 fives are added and the last value becomes 36.25 followed by them. The line
    // end then brings it to 298.
    line.resize(296, '5');
    return line + "\r\n";
}

template <class Parse>
void RunParser(benchmark::State& state, Parse parse) {
    // Built once before the loop, so only the parsing is timed.
    const std::string line = FullLengthRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse(line));
    }
}

void BM_ParseFoodName(benchmark::State& state) {
    RunParser(state, [](const std::string& line) { return ParseFoodName(line); });
}
void BM_ParseServingSize(benchmark::State& state) {
    RunParser(state, [](const std::string& line) { return ParseServingSize(line); });
}
void BM_ParseGramWeight(benchmark::State& state) {
    RunParser(state, [](const std::string& line) { return ParseGramWeight(line); });
}
void BM_ParseCalories(benchmark::State& state) {
    RunParser(state, [](const std::string& line) { return ParseCalories(line); });
}
void BM_ParseFoodValues(benchmark::State& state) {
    // Kept outside the lambda, so every iteration fills the same array.
    NutrientValues values;
    RunParser(state, [&values](const std::string& line) {
        ParseFoodValues(line, values);
        // This parser answers through its argument. Returning the last of the 37 values gives
        // RunParser a result to keep, as the other parsers do.
        return values[36];
    });
}
BENCHMARK(BM_ParseFoodName);
BENCHMARK(BM_ParseServingSize);
BENCHMARK(BM_ParseGramWeight);
BENCHMARK(BM_ParseCalories);
BENCHMARK(BM_ParseFoodValues);
}  // namespace

BENCHMARK_MAIN();
