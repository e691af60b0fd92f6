// The scripted planner from its start to its first wait for input: the start-up sequence with the
// shipped data files, the main window, its first paint and the title picture.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "drivers/automation/automation_driver.h"
#include "platform/program.h"
#include "resources/quorvin_resources.h"
#include "shell/winmain.h"

namespace {

// A working directory holding the shipped data files, as ./run prepares it.
class DataDirectory {
public:
    DataDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_planner_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
        path_ = pattern;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(QUORVIN_SOURCE_DIR) / "data")) {
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
        }
        std::filesystem::current_path(path_);
    }
    ~DataDirectory() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

void BM_PlannerStartToFirstWait(benchmark::State& state) {
    DataDirectory directory;
    const ResourceSet& resources = QuorvinResources();
    for (auto _ : state) {
        std::ostringstream out, diagnostics;
        // An empty script: the run stops the first time the planner waits for input.
        AutomationDriver driver(ParseScript("", "start.script"), out, diagnostics);
        RunProgram(driver, resources, WinMain);
        benchmark::DoNotOptimize(driver.finish());
    }
}
BENCHMARK(BM_PlannerStartToFirstWait)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
