#include "nutrition/category_search.h"

#include <cstdio>
#include <string_view>

#include "nutrition/category_index.h"
#include "nutrition/category_names.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "platform/win_types.h"

namespace {
int ListWholeFoodFile(const char* fileName) {
    EmptyFoodList();
    std::FILE* file = OpenStream(fileName, "rt");
    if (file == nullptr) {
        return kStatusFailed;
    }
    FoodLineReader lines(file);
    while (!FoodListFull()) {
        std::optional<std::string_view> line = lines.next();
        if (!line) break;
        AppendFoodList(ParseFoodName(*line));
    }
    std::fclose(file);
    return 0;
}
}  // namespace

int CategorySearch(int category) {
    // Checked before the name is looked at: no name lies beyond the table.
    if (category < 0 || category >= kCategoryCount) {
        return 0;
    }
    if (CategoryNames[category] == kRecipesCategoryName) {
        return ListWholeFoodFile(kRecipeFoodFileName);
    }
    if (CategoryNames[category] == kAdditionalFoodsCategoryName) {
        return ListWholeFoodFile(kNewFoodFileName);
    }
    return ListIndexedCategory(category);
}
