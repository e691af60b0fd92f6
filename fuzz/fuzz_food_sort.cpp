// The first byte picks the nutrient and the order, the second the category (a name search above
// the last one); the rest holds cattable.dat, dietfood.dat (also the recipes' and own foods' file)
// and catindex.dat, separated by "\n--\n". A name search sorts the names dietfood.dat lists.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "input_parts.h"
#include "list_checks.h"
#include "nutrition/category_names.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_record.h"
#include "nutrition/food_sort.h"
#include "nutrition/sort_table.h"
#include "platform/win_types.h"
#include "user_choice.h"

namespace {
void ListNamesOf(std::string_view foods) {
    EmptyFoodList();
    FoodLineReader lines(foods);
    for (std::optional<std::string_view> line = lines.next(); line && !FoodListFull(); line = lines.next()) {
        AppendFoodList(ParseFoodName(*line));
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput sorting = SplitChoice(data, size);
    const ChosenInput input = SplitChoice(sorting.data, sorting.size);
    const auto parts = SplitParts(input.data, input.size, 3);
    WriteInputFile(kCategoryTableFileName, parts[0]);
    WriteInputFile(kFoodFileName, parts[1]);
    WriteInputFile(kRecipeFoodFileName, parts[1]);
    WriteInputFile(kNewFoodFileName, parts[1]);
    WriteInputFile(kCategoryIndexFileName, parts[2]);
    NoteFoodFileLength();

    const int criterion = kSortFirstNutrient + static_cast<int>(sorting.choice % 37);
    const int order = (sorting.choice & 0x80) ? kSortHighToLow : kSortLowToHigh;
    const int category = input.choice < kCategoryCount ? static_cast<int>(input.choice) : kCategoryOfNameSearch;
    ListNamesOf(parts[1]);
    static FoodList before;
    before = gFoodList;
    if (SortFoods(category, criterion, order) != 0) {
        Require(std::memcmp(&before, &gFoodList, sizeof before) == 0, "a failed sort leaves the list as it was");
    }
    RequireFoodListInBounds();
    return 0;
}
