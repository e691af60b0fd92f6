/*
 * Routes a category by its name in the table: two names list a whole food file line by line, the
 * others go through the category index, and both ways fill the same list.
 */
#include "nutrition/category_search.h"

#include <string_view>

#include "common/status.h"
#include "nutrition/category_index.h"
#include "nutrition/category_names.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "platform/win_types.h"

namespace {
int ListWholeFoodFile(FoodFile file) {
    FoodFileSearch search;
    // Emptied before the read, so a failure leaves no names, whereas ListIndexedCategory keeps the
    // old ones.
    EmptyFoodList();
    const FoodFileBytes foods = ReadFoodFile(file);
    if (foods.state != FileViewState::Ready) {
        return kStatusFailed;
    }
    FoodLineReader lines(foods.bytes);
    // A full list ends the loop as the end of the file does, and still answers 0.
    while (!FoodListFull()) {
        std::optional<std::string_view> line = lines.next();
        if (!line) break;
        AppendFoodList(FoodNameView(*line));
    }
    return 0;
}
}  // namespace

int CategorySearch(int category) {
    // Checked before the name is looked at: no name lies beyond the table.
    if (category < 0 || category >= kCategoryCount) {
        return 0;
    }
    if (CategoryNames[category] == kRecipesCategoryName) {
        return ListWholeFoodFile(FoodFile::RecipeFoods);
    }
    if (CategoryNames[category] == kAdditionalFoodsCategoryName) {
        return ListWholeFoodFile(FoodFile::NewFoods);
    }
    return ListIndexedCategory(category);
}
