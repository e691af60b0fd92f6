// One record line, as a food file or a typed-in food gives it; the buffer has no terminator.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "nutrition/food_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string name = ParseFoodName(line);
    Require(name.size() <= static_cast<std::size_t>(kFoodNameMax) && name.find(',') == std::string::npos,
            "a name is one short field");
    Require(ParseServingSize(line).find(',') == std::string::npos, "a serving size is one field");
    ParseGramWeight(line);
    ParseCalories(line);
    NutrientValues values;
    ParseFoodValues(line, values);
    FoodFieldWalk walk(line);
    // Each step moves on by one character at least, so this many use the line up.
    for (std::size_t step = 0; step <= size; ++step) {
        const std::string_view field = walk.next();
        Require(field.empty() || (field.data() >= line.data() && field.data() + field.size() <= line.data() + size),
                "a field lies within the line");
    }
    Require(walk.next().empty(), "the walk ends");
    std::vector<char> typed(line.begin(), line.end());
    SanitiseField(typed);
    const std::string_view cleaned(typed.data(), std::find(typed.begin(), typed.end(), '\0') - typed.begin());
    Require(cleaned.find_first_of(",[]") == std::string_view::npos, "a sanitised field has no separators");
    return 0;
}
