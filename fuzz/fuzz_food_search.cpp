// The first byte picks the search mode, the database view, what start-up noted of the file's
// length and whether the recipe and additional food files exist; the bytes up to the first line
// feed are the typed text, the rest is dietfood.dat (and the two small files, when they exist).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "file_input.h"
#include "fuzz_check.h"
#include "nutrition/food_files.h"
#include "nutrition/food_list.h"
#include "nutrition/food_match.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "user/options.h"
#include "user_choice.h"

namespace {
constexpr std::size_t kTypedMax = 78;

void WriteOrRemove(const char* fileName, bool exists, const std::uint8_t* data, std::size_t size) {
    if (exists) {
        WriteInputFile(fileName, data, size);
    } else {
        std::remove(fileName);
    }
}

// As noted, half of it, twice it, or missing at start-up.
void NoteLength(unsigned how) {
    NoteFoodFileLength();
    switch (how % 4) {
    case 1: gFoodFileLength /= 2; break;
    case 2: gFoodFileLength = gFoodFileLength * 2 + 1000; break;
    case 3: gFoodFileLength = -1; break;
    default: break;
    }
}

void CheckOutputs(std::string_view text, SearchMode mode) {
    Require(gFoodList.count >= 0 && gFoodList.count <= kFoodListCapacity, "the food list holds at most 200");
    for (int entry = 0; entry < gFoodList.count; ++entry) {
        const std::size_t length = strnlen(gFoodList.entries[entry], kFoodListSlotSize);
        Require(length <= kFoodListNameMax, "a listed name is at most 34 characters");
        if (mode != ExactName && length < kFoodListNameMax) {
            Require(std::string_view(gFoodList.entries[entry], length).find(text) != std::string_view::npos,
                    "a whole listed name holds the text");
        }
    }
    const std::string_view found = FoodStringView();
    Require(found.size() <= static_cast<std::size_t>(kFoodLineMax), "the current food is one line read");
    if (mode != ExactName) {
        Require(found.empty(), "only an exact search finds a current food");
    } else {
        Require(gFoodList.count <= 3, "an exact search finds one food per file");
        Require(found.empty() || MatchFoodRecord(found, text, ExactName), "the current food has the name");
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput input = SplitChoice(data, size);
    const auto* newline = static_cast<const std::uint8_t*>(std::memchr(input.data, '\n', input.size));
    const std::size_t typed = newline ? static_cast<std::size_t>(newline - input.data) : input.size;
    std::string text(reinterpret_cast<const char*>(input.data), std::min(typed, kTypedMax));
    const std::uint8_t* file = input.data + std::min(typed + 1, input.size);
    const std::size_t fileSize = input.size - static_cast<std::size_t>(file - input.data);

    const auto mode = static_cast<SearchMode>(input.choice % 3);
    gOptions.database = (input.choice & 0x4) ? kDatabaseProfessional : kDatabasePersonal;
    WriteInputFile(kFoodFileName, file, fileSize);
    NoteLength(input.choice >> 3);
    WriteOrRemove(kRecipeFoodFileName, (input.choice & 0x20) != 0, file, fileSize);
    WriteOrRemove(kNewFoodFileName, (input.choice & 0x40) != 0, file, fileSize);

    SearchFoods(text, mode);
    CheckOutputs(text, mode);
    return 0;
}
