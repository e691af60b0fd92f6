// The food files as one search sees them. They are read through views kept from search to
// search: a search checks each file against the disk the first time it needs it and reads it again
// only when it has changed, so a lookup costs what the same work on bytes in memory costs. Holding a
// FoodFileSearch around many lookups (a sort of a name search's list, a plan analysis, a recipe's
// ingredients) makes them one search; a search made outside one is a search of its own. A file
// written while one is held is seen by the next search. All searches made for one user input are
// one search, unless this program wrote a food file in between: a file another program changes is
// seen at the next input.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/file_view.h"

class FoodFileSearch {
public:
    FoodFileSearch();
    ~FoodFileSearch();
    FoodFileSearch(const FoodFileSearch&) = delete;
    FoodFileSearch& operator=(const FoodFileSearch&) = delete;
};

enum class FoodFile { Foods, CategoryIndex, CategoryTable, RecipeFoods, NewFoods };

// A food file's bytes in the current search: Missing, Unreadable (it opens but cannot be read into
// memory), or Ready with its bytes, valid until the search ends.
struct FoodFileBytes {
    FileViewState state;
    std::string_view bytes;
    std::uint64_t mapping = 0;  // new whenever the bytes are read again
};
FoodFileBytes ReadFoodFile(FoodFile file);

// After reading a file whole: its pages need not stay in memory.
void ReleaseFoodFilePages(FoodFile file);

// This program has written a food file: the next search looks at the files again.
void NoteFoodFileWritten();
