// The fuzzed bytes after the first are RDAS.DAT; the first picks the system, the user's category
// and an age in each band the tables tell apart.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "file_input.h"
#include "fuzz_check.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_record.h"
#include "user_choice.h"

namespace {
constexpr float kAges[] = {2.0f, 15.0f, 19.0f, 22.0f, 30.0f, 55.0f, 70.0f, 80.0f};
constexpr unsigned kSystems = RdaBritish - RdaNas + 1;
constexpr unsigned kCategories = CategoryLactatingSecondHalf + 1;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput input = SplitChoice(data, size);
    WriteInputFile(kRdaTableFileName, input.data, input.size);
    gUser = UserRecord{};
    gUser.category = static_cast<std::int16_t>(input.choice / kSystems % kCategories);
    gUser.age = kAges[input.choice / (kSystems * kCategories) % std::size(kAges)];
    ClearRdas();
    const NutrientValues before = gRdas;
    if (LoadRdaSystem(static_cast<int>(RdaNas + input.choice % kSystems)) != 0) {
        Require(std::memcmp(&gRdas, &before, sizeof before) == 0, "a failed load leaves the table in use");
    }
    return 0;
}
