// Start-up to the first paint, each program a process of its own started afresh: the planner in
// a folder of the shipped data files, beside a bare Qt window with a menu bar built the same way,
// without and with printing support linked. The time is from the spawn to the first widget's
// paint; resident_MiB is the memory then. The platform is the one the benchmark runs under
// (QT_QPA_PLATFORM, DISPLAY). The counters are the medians of the runs after a first one, and
// the planner's over the bare window's. The time of an iteration is the planner's.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
// The shipped data files in a folder of their own, for the planner to start in; removed at exit.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "first_paint_XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(QUORVIN_SOURCE_DIR) / "data")) {
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
        }
    }
    ~DataFolder() {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(path_);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct FirstPaint {
    double milliseconds = 0;
    long residentKib = 0;
};

// Runs the program until it reports its first paint; false when it did not.
bool Measure(const char* program, FirstPaint& paint) {
    int out[2];
    if (pipe(out) != 0) return false;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::vector<std::string> variables{"QUORVIN_SPAWNED_NS=" +
                                       std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec)};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* arguments[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program, &actions, nullptr, arguments, environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char line[128] = {};
    std::FILE* report = fdopen(out[0], "r");
    const bool read = spawned && std::fgets(line, sizeof line, report) != nullptr &&
                      std::sscanf(line, "%lf %ld", &paint.milliseconds, &paint.residentKib) == 2;
    std::fclose(report);
    if (spawned) {
        if (!read) kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return read;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The three programs started in turn, so that the machine's ups and downs fall on each alike.
void BM_FirstPaintBesideABareWindow(benchmark::State& state) {
    struct Program {
        const char* name;
        const char* path;
        std::vector<double> milliseconds, residentMib;
    };
    std::vector<Program> programs = {{"bare", FIRST_PAINT_BARE, {}, {}},
                                     {"bare_printing", FIRST_PAINT_BARE_PRINTING, {}, {}},
                                     {"planner", FIRST_PAINT_PLANNER, {}, {}}};
    const DataFolder folder;
    std::filesystem::current_path(folder.path());
    for (Program& program : programs) {
        FirstPaint warmUp;  // the first start reads the libraries from the disk
        if (!Measure(program.path, warmUp)) {
            state.SkipWithError("a program reported no first paint");
            return;
        }
    }
    for (auto _ : state) {
        double planner = 0;
        for (Program& program : programs) {
            FirstPaint paint;
            if (!Measure(program.path, paint)) {
                state.SkipWithError("a program reported no first paint");
                return;
            }
            program.milliseconds.push_back(paint.milliseconds);
            program.residentMib.push_back(static_cast<double>(paint.residentKib) / 1024.0);
            planner = paint.milliseconds;
        }
        state.SetIterationTime(planner / 1000.0);
    }
    for (const Program& program : programs) {
        state.counters[std::string(program.name) + "_ms"] = Median(program.milliseconds);
        state.counters[std::string(program.name) + "_MiB"] = Median(program.residentMib);
    }
    state.counters["planner_per_bare_time"] = Median(programs[2].milliseconds) / Median(programs[0].milliseconds);
    state.counters["planner_per_bare_MiB"] = Median(programs[2].residentMib) / Median(programs[0].residentMib);
}
BENCHMARK(BM_FirstPaintBesideABareWindow)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
