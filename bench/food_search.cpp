// Searching the food files by name, on the shipped database (argument 1) and on one of every food
// taken 11 times (argument 11), each beside its anchor in the same run: the same work done
// plainly on dietfood.dat held in a string, with no file access at all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "food_databases.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "nutrition/food_sort.h"

namespace {
constexpr std::size_t kPlanLookups = 89;
constexpr std::size_t kQuickBackUp = 7500;
constexpr int kQuickLines = 80;

std::string_view NameAt(std::string_view foods, std::size_t start) {
    std::string_view name = foods.substr(std::min(start + kFoodNameColumn, foods.size()));
    return name.substr(0, std::min<std::size_t>(name.find(','), kFoodNameMax));
}

std::size_t NextLineStart(std::string_view foods, std::size_t from) {
    const std::size_t end = foods.find('\n', from);
    return end == std::string_view::npos ? foods.size() : end + 1;
}

// The first line whose name does not sort before text, by bisection of the bytes.
std::size_t LowerBoundInMemory(std::string_view foods, std::string_view text) {
    std::size_t low = 0;
    std::size_t high = foods.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        std::size_t start = middle == low ? low : NextLineStart(foods, middle - 1);
        if (start >= high) start = low;
        if (NameAt(foods, start) < text) {
            low = NextLineStart(foods, start);
        } else {
            high = start;
        }
    }
    return low;
}

// Names in a fixed shuffled order, so that successive lookups land far apart.
std::vector<std::string> Shuffled(std::vector<std::string> names) {
    std::shuffle(names.begin(), names.end(), std::mt19937(14));
    return names;
}

// Runs search on text after text, in turn, one per iteration; `found` averages its answers.
template <class Search>
void RunEach(benchmark::State& state, const std::vector<std::string>& texts, Search search) {
    std::size_t next = 0;
    long found = 0;
    for (auto _ : state) {
        found += search(texts[next]);
        next = next + 1 == texts.size() ? 0 : next + 1;
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

// The text goes through one string kept for the purpose, as a caller holding its names would.
long SearchCount(const std::string& name, SearchMode mode) {
    static std::string text;
    text.assign(name);
    SearchFoods(text, mode);
    benchmark::DoNotOptimize(gFoodString);
    return gFoodList.count;
}

std::vector<std::string> FirstLetters(const std::vector<std::string>& names) {
    std::vector<std::string> texts;
    for (const std::string& name : names) texts.push_back(name.substr(0, 4));
    return texts;
}

void BM_ExactLookup(benchmark::State& state) {
    const BenchFoodDatabase& database = BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    RunEach(state, Shuffled(database.names()), [](const std::string& name) { return SearchCount(name, ExactName); });
}

// As a plan, an analysis or a recipe looks its foods up: many lookups in one search.
void BM_ExactLookupInOneSearch(benchmark::State& state) {
    const BenchFoodDatabase& database = BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    FoodFileSearch search;
    RunEach(state, Shuffled(database.names()), [](const std::string& name) { return SearchCount(name, ExactName); });
}

void BM_Anchor_InMemoryBisection(benchmark::State& state) {
    const BenchFoodDatabase& database = BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    const std::string_view foods = database.foods();
    RunEach(state, Shuffled(database.names()), [foods](const std::string& name) {
        return NameAt(foods, LowerBoundInMemory(foods, name)) == name ? 1 : 0;
    });
}

void BM_QuickSearch(benchmark::State& state) {
    const BenchFoodDatabase& database = BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    RunEach(state, FirstLetters(Shuffled(database.names())),
            [](const std::string& text) { return SearchCount(text, QuickSearch); });
}

// The same searches with the food files' checks made once for all of them: what the search
// itself costs beside what looking at three files costs.
void BM_QuickSearchInOneSearch(benchmark::State& state) {
    const BenchFoodDatabase& database = BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    FoodFileSearch search;
    RunEach(state, FirstLetters(Shuffled(database.names())),
            [](const std::string& text) { return SearchCount(text, QuickSearch); });
}

// The bisection, the back-up and the 80 names tested, on the string.
void BM_Anchor_InMemoryQuickSearch(benchmark::State& state) {
    const BenchFoodDatabase& database = BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    const std::string_view foods = database.foods();
    RunEach(state, FirstLetters(Shuffled(database.names())), [foods](const std::string& text) {
        const std::size_t place = LowerBoundInMemory(foods, text);
        std::size_t line = place < kQuickBackUp ? 0 : NextLineStart(foods, place - kQuickBackUp);
        long found = 0;
        for (int read = 0; read < kQuickLines && line < foods.size(); ++read) {
            if (NameAt(foods, line).find(text) != std::string_view::npos) ++found;
            line = NextLineStart(foods, line);
        }
        return found;
    });
}

void BM_CompleteSearch(benchmark::State& state) {
    BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    RunEach(state, {"RAW", "CHEESE", "FISH", "JUICE"},
            [](const std::string& text) { return SearchCount(text, CompleteSearch); });
}

// A full plan: 89 foods spread over the file, each looked up once.
std::vector<std::string> PlanFoods(const BenchFoodDatabase& database) {
    std::vector<std::string> plan;
    for (std::size_t row = 0; row < kPlanLookups; ++row) {
        plan.push_back(database.names()[row * database.names().size() / kPlanLookups]);
    }
    return plan;
}

// held: the lookups made in one search, as a plan analysis holding a FoodFileSearch makes them.
void RunPlanLookups(benchmark::State& state, bool held) {
    const std::vector<std::string> plan = PlanFoods(BenchFoodDatabase::Enter(static_cast<int>(state.range(0))));
    long found = 0;
    for (auto _ : state) {
        std::optional<FoodFileSearch> search;
        if (held) search.emplace();
        for (const std::string& name : plan) found += SearchCount(name, ExactName);
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_PlanOf89Lookups(benchmark::State& state) { RunPlanLookups(state, true); }
void BM_PlanOf89LookupsEachItsOwnSearch(benchmark::State& state) { RunPlanLookups(state, false); }

// The list of a complete search for "RAW" (199 of its foods at 11 times) sorted by a criterion,
// each sort on the list as the search left it.
void TimeSortOfFoundFoods(benchmark::State& state) {
    std::string text = "RAW";
    SearchFoods(text, CompleteSearch);
    const FoodList found = gFoodList;
    for (auto _ : state) {
        gFoodList = found;
        SortFoods(kCategoryOfNameSearch, static_cast<int>(state.range(1)), kSortLowToHigh);
        benchmark::DoNotOptimize(gFoodList);
    }
    state.counters["foods"] = gFoodList.count;
}

void BM_SortFoundFoods(benchmark::State& state) {
    BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    TimeSortOfFoundFoods(state);
}

// The same sort with 1,000 recipes and 1,000 own foods stored, whose files each lookup of the
// sort's list also reads.
void BM_SortFoundFoodsBesideStoredFoods(benchmark::State& state) {
    BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    std::string recipes, ownFoods;
    for (int i = 0; i < 1000; ++i) {
        recipes += "00700,RECI,RECIPE " + std::to_string(i) + ",1" + std::string(37 * 4, ',') + "\r\n";
        ownFoods += "00001,USER,OWN FOOD " + std::to_string(i) + ",1 BAR,100,50,1,2\r\n";
    }
    std::ofstream(kRecipeFoodFileName, std::ios::binary) << recipes;
    std::ofstream(kNewFoodFileName, std::ios::binary) << ownFoods;
    TimeSortOfFoundFoods(state);
    std::filesystem::remove(kRecipeFoodFileName);
    std::filesystem::remove(kNewFoodFileName);
}

long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

// The process's resident memory before the complete searches, the file already in use, and its
// largest growth after one of them.
void BM_CompleteSearchMemory(benchmark::State& state) {
    BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    std::string text = "RAW";
    SearchFoods(text, ExactName);
    text = "NO SUCH FOOD";  // read to the end of the file
    const double before = static_cast<double>(ResidentKib()) / 1024.0;
    double after = before;
    for (auto _ : state) {
        SearchFoods(text, CompleteSearch);
        after = std::max(after, static_cast<double>(ResidentKib()) / 1024.0);
    }
    state.counters["before_MiB"] = before;
    state.counters["growth_MiB"] = after - before;
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(kLargeDatabaseTimes)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_ExactLookup)->Apply(Sizes);
BENCHMARK(BM_ExactLookupInOneSearch)->Apply(Sizes);
BENCHMARK(BM_Anchor_InMemoryBisection)->Apply(Sizes);
BENCHMARK(BM_QuickSearch)->Apply(Sizes);
BENCHMARK(BM_QuickSearchInOneSearch)->Apply(Sizes);
BENCHMARK(BM_Anchor_InMemoryQuickSearch)->Apply(Sizes);
BENCHMARK(BM_CompleteSearch)->Apply(Sizes);
BENCHMARK(BM_PlanOf89Lookups)->Apply(Sizes);
BENCHMARK(BM_PlanOf89LookupsEachItsOwnSearch)->Apply(Sizes);
BENCHMARK(BM_SortFoundFoods)
    ->ArgsProduct({{1, kLargeDatabaseTimes}, {300, 301, 318, 335, 336}})
    ->ArgNames({"times", "criterion"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortFoundFoodsBesideStoredFoods)
    ->ArgsProduct({{1, kLargeDatabaseTimes}, {300, 336}})
    ->ArgNames({"times", "criterion"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompleteSearchMemory)->Arg(kLargeDatabaseTimes)->Iterations(3)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
