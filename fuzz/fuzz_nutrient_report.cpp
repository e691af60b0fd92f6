// The first byte picks the heading flag, the allowances and the user's age; the rest is the food
// record in gFoodString whose nutrient report is written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "common/report.h"
#include "common/text_helpers.h"
#include "file_input.h"
#include "fuzz_check.h"
#include "nutrition/food_record.h"
#include "nutrition/nutrient_report.h"
#include "user/rdas.h"
#include "user/user_record.h"
#include "user_choice.h"

namespace {
// Covers a zero, a negative, an ordinary and an extreme allowance. The ordinary one differs by
// nutrient: index 2 gives 75.1.
float AllowanceOf(unsigned how, int index) {
    switch (how % 4) {
    case 0: return 0.0f;
    case 1: return -1.0f;
    case 2: return static_cast<float>(index) * 37.5f + 0.1f;
    default: return std::numeric_limits<float>::max();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No file is written here, but this also installs the driver that answers message boxes.
    EnterScratchDirectory();
    const ChosenInput input = SplitChoice(data, size);
    gUser = UserRecord{};
    std::strcpy(gUser.name, "Fuzz");
    // Choice 0x0D sets the heading flag (bit 0) and age 10 (bit 3); shifted right once it is 6,
    // and 6 % 4 = 2 takes the allowances that grow with the index.
    gUser.age = (input.choice & 0x8) ? 10.0f : 30.0f;
    for (int index = 0; index < kNutrientCount; ++index) gRdas[index] = AllowanceOf(input.choice >> 1, index);
    CopyInto(gFoodString, std::string_view(reinterpret_cast<const char*>(input.data), input.size));
    // The report is global, so its count is reset before writing.
    gReport.lineCount = 0;
    NutrientsToBuffer(static_cast<int>(input.choice & 1));
    Require(gReport.lineCount >= 0 && gReport.lineCount <= kReportLines, "the report stays in its buffer");
    // The count is checked first because it bounds the index into the lines here.
    for (int line = 0; line < gReport.lineCount; ++line) {
        Require(strnlen(gReport.lines[line], kReportLineSize) < kReportLineSize, "report lines are terminated");
    }
    return 0;
}
