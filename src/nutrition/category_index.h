// The foods of an indexed category (0 to 82), read through catindex.dat and cattable.dat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The three files of an indexed category in the current search (the caller holds a
// FoodFileSearch). Nothing when one is missing or cannot be read, after its message: the files
// are looked at in the order cattable.dat, dietfood.dat, catindex.dat.
struct IndexedCategoryFiles {
    std::string_view table;
    std::string_view foods;
    std::string_view index;
};
std::optional<IndexedCategoryFiles> ReadIndexedCategoryFiles();

// The offsets in dietfood.dat that a category's run lists, in order. A run start that cannot be
// used (negative, past the table, or not held by a short catindex.dat) gives an empty run; a run
// ends at -1 or at the end of the table.
class CategoryRun {
public:
    CategoryRun(const IndexedCategoryFiles& files, int category);
    std::optional<std::int32_t> next();

private:
    std::string_view table_;
    std::size_t position_ = 0;
};

// Fills gFoodList with the category's names as the run lists them, each cut at its first comma
// and to 25 characters. A missing file is shown and answers kStatusFailed with gFoodList as it
// was. A run start that cannot be used lists nothing, like an empty run. The list ends with the
// run, at an offset that is no place in dietfood.dat, or when it is full.
int ListIndexedCategory(int category);
