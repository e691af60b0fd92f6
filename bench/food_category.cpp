// Listing categories of the shipped food database, as every category choice in the food search
// dialogs does.
#include <benchmark/benchmark.h>

#include "nutrition/category_names.h"
#include "nutrition/category_search.h"
#include "nutrition/food_list.h"
#include "support/working_directory.h"

namespace {
constexpr int kLargestCategory = 54;  // "Recipe Items (A)", 103 foods

void CopyFoodDatabase() {
    for (const char* name : {"dietfood.dat", "catindex.dat", "cattable.dat"}) WorkingDirectory::CopyData(name);
}

void BM_CategorySearch_Largest(benchmark::State& state) {
    WorkingDirectory directory;
    CopyFoodDatabase();
    for (auto _ : state) {
        if (CategorySearch(kLargestCategory) != 0) state.SkipWithError("the category did not list");
        benchmark::DoNotOptimize(gFoodList);
    }
    state.counters["foods"] = gFoodList.count;
}

// Every indexed category once: what browsing the whole list box costs.
void BM_CategorySearch_AllInTurn(benchmark::State& state) {
    WorkingDirectory directory;
    CopyFoodDatabase();
    int foods = 0;
    for (auto _ : state) {
        foods = 0;
        for (int category = 0; category < kIndexedCategoryCount; ++category) {
            if (CategorySearch(category) != 0) state.SkipWithError("a category did not list");
            foods += gFoodList.count;
        }
        benchmark::DoNotOptimize(gFoodList);
    }
    state.counters["foods"] = foods;
}
BENCHMARK(BM_CategorySearch_Largest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CategorySearch_AllInTurn)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
