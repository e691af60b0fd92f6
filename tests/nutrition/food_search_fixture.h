// Food searches in a fresh working directory: food files written by the test, the length of
// dietfood.dat noted as start-up notes it, and the earlier listing that every search empties.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/text_helpers.h"
#include "food_files_fixture.h"
#include "nutrition/food_files.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"

// A record line with the layout the food files store; its values are not looked at by a search.
inline std::string FoodLine(std::string_view name, std::string_view tag = "TEST", std::string_view serving = "1 CUP") {
    return "00001," + std::string(tag) + "," + std::string(name) + "," + std::string(serving) + ",100,50,1,2\r\n";
}

class FoodSearchTest : public FoodFilesTest {
protected:
    FoodSearchTest() { CopyInto(gFoodString, "EARLIER FOOD LINE\r\n"); }

    static void WriteMainFoods(std::string_view bytes) {
        WorkingDirectory::Write(kFoodFileName, bytes);
        NoteFoodFileLength();
    }
    // The names found; text as typed, upper-cased by the search.
    static std::vector<std::string> Found(std::string text, SearchMode mode) {
        SearchFoods(text, mode);
        return ListedFoods();
    }
};
