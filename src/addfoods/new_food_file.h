// newfoods.dbs: a person's own foods as food lines, one per food, in the order first saved.
#pragma once

#include <string>
#include <string_view>

#include "common/record_baseline.h"

// The food this window opened, named or saved last, as the file held it then.
extern RecordBaseline gOpenedNewFood;

constexpr const char* kNoNewFoodsMessage = "No new foods found on disk.";
constexpr const char* kValueRangeMessage = "Values must be numbers from 0 to 99999.";
constexpr double kMostFoodValue = 99999.0;

// Whether no stored food has the name as it would be stored (sanitised, upper case).
[[nodiscard]] bool NewFoodNameIsFree(std::string_view name);
// Whether a food of exactly that name is stored.
[[nodiscard]] bool NewFoodIsStored(std::string_view name);
// A new food's name accepted: a food another window stores under it first is asked about.
void NoteNewFoodNamed(std::string_view name);
// Loads the first food of that name (exactly) into gNewFood and gFoodValues; cleared when none.
int Open_NewFood(std::string_view name);
// Removes every food of that name (upper-cased) from the file.
int DeleteNewFood(std::string name);
// Builds gNewFood's line in gFoodString and stores it in place of its namesakes, or at the end.
// When another window stored that name since this one opened or named the food, the person is
// asked first. Answers 0, or kStatusFailed once the failure has been shown or the person said No
// (the file is then unchanged).
int SaveNewFood();

// gNewFood's line as SaveNewFood stores it, after sanitising its name and serving size in place.
std::string NewFoodLine();
