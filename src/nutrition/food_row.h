// Foods chosen in "FoodSearchPlan" become rows of the table that opened it (the plan or the
// recipe); this is the part of that the tables share.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class AddAnswer { Done, Full };

// Set by whoever opens "FoodSearchPlan"; with no `add` the dialog adds nothing.
struct FoodRowTarget {
    AddAnswer (*add)(std::string_view entry) = nullptr;
    const char* addButtonText = nullptr;  // nullptr keeps the dialog's own
    const char* fullMessage = "";
};
extern FoodRowTarget gAddFoodTarget;

constexpr std::size_t kFoodRowTextSize = 36;
using FoodRowTexts = const char (*)[kFoodRowTextSize];

struct FoodRowTable {
    FoodRowTexts texts;
    int count;
    int filledMax;
    std::size_t textMax;  // characters of a new row's text
};

// Full, or Done with `newText` empty when nothing is to be added (the food is there already, or
// cannot be found again and was reported); otherwise gFoodString holds the food.
AddAnswer PrepareFoodRow(std::string_view entry, const FoodRowTable& table, std::string& newText);
// The text in a zeroed slot of kFoodRowTextSize bytes.
void StoreFoodRowText(char* slot, const std::string& text);
