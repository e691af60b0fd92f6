/*
 * Clears the previous results before reading anything, so an empty gFoodList or gFoodString
 * afterwards means nothing was found; CompleteSearch scans from byte 0, the other two modes
 * bisect.
 */
#include "nutrition/food_search.h"

#include <algorithm>

#include "nutrition/food_bisect.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_list.h"
#include "nutrition/food_match.h"
#include "nutrition/food_record.h"
#include "nutrition/food_scan.h"

int SearchFoods(std::string& text, SearchMode mode) {
    FoodFileSearch search;
    std::ranges::transform(text, text.begin(), UpperCaseLetter);
    EmptyFoodList();
    gFoodString[0] = '\0';
    if (mode == CompleteSearch) {
        return ScanFoodFiles(0, text, CompleteSearch);
    }
    return BisectFoodFile(text, mode);
}
