// Food files read a record line at a time, as every reader of them does: from their bytes, or
// from a stream a caller holds open.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

#include "nutrition/food_record.h"

class FoodLineReader {
public:
    explicit FoodLineReader(std::string_view bytes, std::size_t start = 0) : bytes_(bytes), position_(start) {}
    // From a stream the caller keeps open: what it cannot know, a piece never holds a NUL.
    explicit FoodLineReader(std::FILE* file) : file_(file) {}

    // The next line with its line end, at most 298 characters: a longer one comes in pieces.
    // It stops at a NUL the bytes may hold. Nothing at the end of the bytes.
    std::optional<std::string_view> next();
    // The same piece with whatever follows a NUL in it, for a first look that cuts it later.
    std::optional<std::string_view> nextUncut();

    // Where the next line starts in the bytes.
    std::size_t position() const { return position_; }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
    std::FILE* file_ = nullptr;
    char buffer_[kFoodLineMax + 1];  // a line from the stream
};

// The line up to a NUL it holds.
std::string_view CutAtNul(std::string_view piece);

// The number of characters from `from` up to and including the next line feed; nothing when the
// bytes end first (or `from` lies past them).
std::optional<std::size_t> SkipToNextLine(std::string_view bytes, std::size_t from);
