// Opening, saving and deleting one user in a user.dbs of 10,000 users.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/typical_user.h"
#include "support/working_directory.h"
#include "user/energy_targets.h"
#include "user/user_file.h"
#include "user/user_record_bytes.h"

namespace {
constexpr int kUsers = 10000;

std::string NameOf(int index) { return "User number " + std::to_string(index); }

UserRecord MakeUser(int index) { return TypicalUser(NameOf(index), 20.0f + static_cast<float>(index % 60)); }

std::string UserFile() {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(kUsers) * kUserRecordSize);
    for (int i = 0; i < kUsers; ++i) {
        UserRecordBytes record = EncodeUser(MakeUser(i));
        bytes.append(record.begin(), record.end());
    }
    return bytes;
}

// The last user is the one a search reads every record for.
void BM_OpenUser(benchmark::State& state) {
    WorkingDirectory directory;
    WorkingDirectory::Write(kUserFileName, UserFile());
    const std::string last = NameOf(kUsers - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(OpenUser(last.c_str()));
    }
}
BENCHMARK(BM_OpenUser)->Unit(benchmark::kMillisecond);

// A stored user saved again: the whole file is copied with the record replaced in place.
void BM_SaveUser(benchmark::State& state) {
    WorkingDirectory directory;
    WorkingDirectory::Write(kUserFileName, UserFile());
    gMetabolicCoefficient = 0.021f;
    gUser = MakeUser(kUsers / 2);
    for (auto _ : state) {
        gUser.weight += 0.5f;
        benchmark::DoNotOptimize(SaveUser());
    }
}
BENCHMARK(BM_SaveUser)->Unit(benchmark::kMillisecond);

// Puts a file back and on the disk, so that the timed rewrite does not also pay for writing it.
void Restore(const std::string& name, const std::string& bytes) {
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) {
        std::abort();
    }
    ::close(fd);
}

// Personal tables (188 bytes each) for the first `count` users, the deleted one among them.
std::string PersonalRdaFile(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        std::string record = NameOf(i * (kUsers / count));
        record.resize(188, '\0');
        bytes += record;
    }
    return bytes;
}

// Deleting a user, with no rdas.dbs or with one of range(0) personal tables; both files are put
// back, untimed, before each deletion.
void BM_DeleteUser(benchmark::State& state) {
    WorkingDirectory directory;
    const std::string users = UserFile();
    const int tables = static_cast<int>(state.range(0));
    const std::string rdas = tables > 0 ? PersonalRdaFile(tables) : "";
    const std::string doomed = NameOf(kUsers / 2);
    for (auto _ : state) {
        state.PauseTiming();
        Restore(kUserFileName, users);
        if (tables > 0) Restore("rdas.dbs", rdas);
        state.ResumeTiming();
        benchmark::DoNotOptimize(DeleteUser(doomed.c_str()));
    }
}
BENCHMARK(BM_DeleteUser)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
