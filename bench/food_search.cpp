// Searching the shipped food database by name: a quick search as the dialogs run it when a name
// is typed, a complete search, and the exact-name lookup every held food costs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/working_directory.h"
#include "nutrition/food_files.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"

namespace {
// Each food's name, in file order.
std::vector<std::string> ShippedNames() {
    std::vector<std::string> names;
    const std::string foods = WorkingDirectory::Read(kFoodFileName);
    for (std::size_t start = 0; start < foods.size(); start = foods.find('\n', start) + 1) {
        names.push_back(ParseFoodName(std::string_view(foods).substr(start)));
    }
    return names;
}

// Runs the mode for text after text, in turn, one per iteration.
void RunSearches(benchmark::State& state, SearchMode mode, const std::vector<std::string>& texts) {
    std::size_t next = 0;
    long found = 0;
    for (auto _ : state) {
        std::string text = texts[next];
        next = (next + 1) % texts.size();
        SearchFoods(text, mode);
        found += gFoodList.count;
        benchmark::DoNotOptimize(gFoodString);
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

class ShippedDatabase {
public:
    ShippedDatabase() {
        WorkingDirectory::CopyData(kFoodFileName);
        NoteFoodFileLength();
    }

private:
    WorkingDirectory directory_;
};

void BM_QuickSearch_FirstLetters(benchmark::State& state) {
    ShippedDatabase database;
    std::vector<std::string> texts;
    for (const std::string& name : ShippedNames()) texts.push_back(name.substr(0, 4));
    RunSearches(state, QuickSearch, texts);
}

void BM_CompleteSearch_Word(benchmark::State& state) {
    ShippedDatabase database;
    RunSearches(state, CompleteSearch, {"RAW", "CHEESE", "FISH", "JUICE"});
}

void BM_ExactName_EveryFood(benchmark::State& state) {
    ShippedDatabase database;
    RunSearches(state, ExactName, ShippedNames());
}
BENCHMARK(BM_QuickSearch_FirstLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompleteSearch_Word)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactName_EveryFood)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
