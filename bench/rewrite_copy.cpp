// One record of a 10,000-record database replaced through the scratch file, as every save does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/rewrite.h"

namespace {

constexpr int kRecords = 10000;
constexpr std::size_t kRecordSize = 100;

// Makes a new directory under the system's temporary one and works there for the object's
// lifetime, so the file names in the benchmark can be relative.
class TemporaryWorkingDirectory {
public:
    TemporaryWorkingDirectory() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench_rewrite_XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        path_ = mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~TemporaryWorkingDirectory() {
        // Goes back first, so that the process is not left standing in a removed directory.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Copies record by record, putting `replacement` in place of record `index`.
bool ReplaceRecord(std::FILE* from, std::FILE* to, long index, const char* replacement) {
    char record[kRecordSize];
    // The loop ends at the first read that does not fill a record. Only a failed write returns
    // false.
    for (long i = 0; std::fread(record, 1, kRecordSize, from) == kRecordSize; ++i) {
        const char* out = i == index ? replacement : record;
        if (std::fwrite(out, 1, kRecordSize, to) != kRecordSize) return false;
    }
    return true;
}

void BM_RewriteByCopy(benchmark::State& state) {
    TemporaryWorkingDirectory directory;
    // 10,000 records of 100 bytes make a file of 1,000,000 bytes.
    std::ofstream("user.dbs", std::ios::binary) << std::string(kRecords * kRecordSize, 'r');
    char replacement[kRecordSize];
    std::fill(std::begin(replacement), std::end(replacement), 'n');
    long index = 0;
    for (auto _ : state) {
        RewriteStatus status = RewriteByCopy("user.dbs", false, [&](std::FILE* from, std::FILE* to) {
            return ReplaceRecord(from, to, index, replacement);
        });
        if (status != RewriteStatus::Done) state.SkipWithError("rewrite failed");
        // Moves to the next record each time, going from 9,999 back to 0.
        index = (index + 1) % kRecords;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kRecords * kRecordSize);
}
BENCHMARK(BM_RewriteByCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
