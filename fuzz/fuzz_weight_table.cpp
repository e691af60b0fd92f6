// The fuzzed bytes after the first are wtable.dat; the first picks the user's height, sex and frame.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "file_input.h"
#include "fuzz_check.h"
#include "user/energy_targets.h"
#include "user/user_record.h"
#include "user_choice.h"

namespace {
// Every height either table has, and one beyond them.
constexpr unsigned kHeights = 20;
constexpr float kShortest = 57.0f;
constexpr std::int16_t kCategories[] = {CategoryMale, CategoryFemale, CategoryLactatingFirstHalf, CategoryPregnant};
constexpr unsigned kFrames = FrameLarge + 1;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput input = SplitChoice(data, size);
    WriteInputFile("wtable.dat", input.data, input.size);
    gUser = UserRecord{};
    gUser.height = kShortest + static_cast<float>(input.choice % kHeights);
    gUser.category = kCategories[input.choice / kHeights % std::size(kCategories)];
    gUser.frameSize = static_cast<std::int16_t>(input.choice / (kHeights * std::size(kCategories)) % kFrames);
    std::string range = "left over";
    if (IdealWeightRange(range) == 1) {
        Require(range.size() == 7, "a range is 7 characters");
    } else {
        Require(range.empty(), "no range leaves the text empty");
    }
    return 0;
}
