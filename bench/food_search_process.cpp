// Name searches as a person makes them, the whole program from the View Foods dialog, beside
// `grep -F -c` counting "RAW" in the same dietfood.dat: the planner run that only opens the
// dialog, the runs that also search "raw" completely or "chee" quickly, and grep. A search costs
// the difference from the first. Argument: the shipped database (1) or every food 11 times (11).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "food_databases.h"

extern char** environ;

namespace {
constexpr const char* kOpenDialog = "command 40\nexpect dialog FOODSEARCH\n";
constexpr const char* kCompleteSearch = "click 204\ntype 202 \"raw\"\nkey enter\nexpect dialog FOODSEARCH\n";
constexpr const char* kQuickSearch = "type 202 \"chee\"\nkey enter\nexpect dialog FOODSEARCH\n";

// Runs the words as a program with its output thrown away; false unless it exits with 0.
bool RunQuietly(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return error == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           (WEXITSTATUS(status) == 0 || (words[0] == "grep" && WEXITSTATUS(status) == 1));
}

void RunEachTime(benchmark::State& state, const std::vector<std::string>& words) {
    for (auto _ : state) {
        if (!RunQuietly(words)) {
            state.SkipWithError("the program failed");
            break;
        }
    }
}

void RunPlannerScript(benchmark::State& state, const std::string& script) {
    BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    std::ofstream("bench.script") << script;
    RunEachTime(state, {QUORVIN_SCRIPT_PROGRAM, "bench.script"});
}

void BM_Process_OpenViewFoods(benchmark::State& state) { RunPlannerScript(state, kOpenDialog); }

void BM_Process_OpenViewFoodsAndSearchRaw(benchmark::State& state) {
    RunPlannerScript(state, std::string(kOpenDialog) + kCompleteSearch);
}

void BM_Process_OpenViewFoodsAndQuickSearchChee(benchmark::State& state) {
    RunPlannerScript(state, std::string(kOpenDialog) + kQuickSearch);
}

void BM_Anchor_Process_GrepCountRaw(benchmark::State& state) {
    BenchFoodDatabase::Enter(static_cast<int>(state.range(0)));
    RunEachTime(state, {"grep", "-F", "-c", "RAW", kFoodFileName});
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1)->Arg(kLargeDatabaseTimes)->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Process_OpenViewFoods)->Apply(Sizes);
BENCHMARK(BM_Process_OpenViewFoodsAndSearchRaw)->Apply(Sizes);
BENCHMARK(BM_Process_OpenViewFoodsAndQuickSearchChee)->Apply(Sizes);
BENCHMARK(BM_Anchor_Process_GrepCountRaw)->Apply(Sizes);
}  // namespace

BENCHMARK_MAIN();
