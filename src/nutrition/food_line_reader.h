// Food files read a record line at a time, as every reader of them does.
#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

#include "nutrition/food_record.h"

class FoodLineReader {
public:
    explicit FoodLineReader(std::FILE* file) : file_(file) {}

    // The next line with its line end, at most 298 characters: a longer one comes in pieces.
    // It stops at a NUL the bytes may hold. Nothing at the end of the file.
    std::optional<std::string_view> next();

private:
    std::FILE* file_;
    char buffer_[kFoodLineMax + 1];
};

// Reads up to and including the next line feed: the number of characters read, nothing when
// the file ends first.
std::optional<long> SkipToNextLine(std::FILE* file);
