// Loading a national RDA table from the shipped RDAS.DAT, as every user confirmation and menu
// choice of a system does.
#include <benchmark/benchmark.h>

#include <cstring>

#include "support/working_directory.h"
#include "user/rda_systems.h"
#include "user/user_record.h"

namespace {
void LoadFor(benchmark::State& state, int system, float age, UserCategory category) {
    WorkingDirectory directory;
    WorkingDirectory::CopyData(kRdaTableFileName);
    std::strcpy(gUser.name, "Bench");
    gUser.age = age;
    gUser.category = category;
    for (auto _ : state) {
        if (LoadRdaSystem(system) != 0) state.SkipWithError("RDAS.DAT did not load");
        benchmark::ClobberMemory();  // the table is written to memory each time
    }
}

// The earliest data line, no increment.
void BM_LoadRdaSystem_NasBoy(benchmark::State& state) { LoadFor(state, RdaNas, 17.0f, CategoryMale); }
// Near the end of the file, then the file again for the increment: the most reading there is.
void BM_LoadRdaSystem_BritishLactating(benchmark::State& state) {
    LoadFor(state, RdaBritish, 30.0f, CategoryLactatingSecondHalf);
}
BENCHMARK(BM_LoadRdaSystem_NasBoy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadRdaSystem_BritishLactating)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
