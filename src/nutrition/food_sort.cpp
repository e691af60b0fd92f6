/*
 * Rebuilds gFoodList in a chosen order. SortFoods first has the records of a category, or of the
 * names on view, read into gSortTable, and only then replaces the list, so a file that cannot be
 * read leaves the old list in place. Criterion and order arrive as arguments; the sort does not
 * consult the globals of the same purpose defined here.
 */
#include "nutrition/food_sort.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "common/status.h"
#include "nutrition/category_index.h"
#include "nutrition/category_names.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "nutrition/sort_table.h"
#include "platform/win_types.h"

int gSortCriterion = kSortAlphabetical;
int gSortOrder = kSortLowToHigh;
int gCurrentCategory = 0;

namespace {
constexpr int kCategoryRecordsMax = 198;

// Every record of a whole file, as far as the table holds them.
bool CollectFile(FoodFile file, int criterion, int& count) {
    const FoodFileBytes foods = ReadFoodFile(file);
    if (foods.state != FileViewState::Ready) return false;
    FoodLineReader lines(foods.bytes);
    // The capacity is tested before each read, so count stops at 199 and SortValue stays within
    // the table.
    while (count < kSortTableCapacity) {
        std::optional<std::string_view> line = lines.next();
        if (!line) break;
        SortValue(criterion, count++, *line);
    }
    return true;
}

// The names on view found again by exact lookup; names not found drop out.
void CollectNameSearch(int criterion, int& count) {
    // Each lookup may replace gFoodList, so the names and their count are copied before the first
    // one.
    char names[kFoodListCapacity][kFoodListSlotSize];
    int listed = gFoodList.count;
    std::memcpy(names, gFoodList.entries, sizeof names);
    std::string name;
    name.reserve(kFoodListSlotSize);
    for (int i = 0; i < listed && count < kSortTableCapacity; ++i) {
        // After a nutrient sort the entry ends in a value column, which would spoil an exact name
        // lookup.
        TrimSortValue(names[i]);
        name.assign(names[i]);
        SearchFoods(name, SearchMode::ExactName);
        // An empty gFoodString means the name was not found; count rises only for foods found, so
        // the table has no gaps.
        if (gFoodString[0] != '\0') SortValue(criterion, count++, FoodStringView());
    }
}

// The records of an indexed category's run, at most 198; false when a record cannot be read.
bool CollectIndexedCategory(int category, int criterion, int& count) {
    std::optional<IndexedCategoryFiles> files = ReadIndexedCategoryFiles();
    if (!files) return false;
    CategoryRun run(*files, category);
    while (count < kCategoryRecordsMax) {
        std::optional<std::int32_t> offset = run.next();
        if (!offset) break;
        // No offset is the normal end of the run, while a negative one fails the whole sort.
        if (*offset < 0) return false;
        std::optional<std::string_view> line = FoodLineReader(files->foods, static_cast<std::size_t>(*offset)).next();
        if (!line) return false;
        SortValue(criterion, count++, *line);
    }
    return true;
}

bool CollectRecords(int category, int criterion, int& count) {
    // Tested ahead of the range check, which would refuse -1.
    if (category == kCategoryOfNameSearch) {
        CollectNameSearch(criterion, count);
        return true;
    }
    if (category < 0 || category >= kCategoryCount) return false;
    if (CategoryNames[category] == kRecipesCategoryName) return CollectFile(FoodFile::RecipeFoods, criterion, count);
    if (CategoryNames[category] == kAdditionalFoodsCategoryName)
        return CollectFile(FoodFile::NewFoods, criterion, count);
    return CollectIndexedCategory(category, criterion, count);
}

// With 5 foods, entries 0 and 4 and then 1 and 3 change places, and entry 2 stays.
void ReverseFoodList() {
    int n = gFoodList.count;
    for (int i = 0; i < n / 2; ++i) {
        std::swap(gFoodList.entries[i], gFoodList.entries[n - 1 - i]);
    }
}
}  // namespace

int SortFoods(int category, int criterion, int order) {
    FoodFileSearch search;
    int count = 0;
    if (!CollectRecords(category, criterion, count)) return kStatusFailed;
    if (criterion == kSortAlphabetical) {
        // Nothing is compared here: names are listed in the order they were collected, without a
        // value column.
        EmptyFoodList();
        for (int i = 0; i < count; ++i) AppendFoodList(gSortTable[i].name);
    } else {
        ListSortedFoods(count);
    }
    // The whole list is turned round, so foods shown as NA, last in an ascending nutrient sort,
    // come first.
    if (order == kSortHighToLow) ReverseFoodList();
    return 0;
}
