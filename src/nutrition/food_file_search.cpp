/*
 * Serves the bytes of the food files from views that outlive a single search. The outermost
 * FoodFileSearch clears the checked flags, and ReadFoodFile refreshes a view only while its flag
 * is clear. Searches opened inside another just move the depth count.
 */
#include "nutrition/food_file_search.h"

#include <array>

#include "nutrition/food_files.h"

namespace {
struct SearchedFile {
    explicit SearchedFile(const char* fileName) : name(fileName) {}
    const char* name;
    FileView view;
    FileViewState state = FileViewState::Missing;
    bool checked = false;  // in the search under way
};

// In FoodFile order.
std::array<SearchedFile, 5> gSearchedFiles = {SearchedFile(kFoodFileName), SearchedFile(kCategoryIndexFileName),
                                              SearchedFile(kCategoryTableFileName), SearchedFile(kRecipeFoodFileName),
                                              SearchedFile(kNewFoodFileName)};
int gSearchesHeld = 0;
}  // namespace

FoodFileSearch::FoodFileSearch() {
    if (gSearchesHeld++ == 0) {
        for (SearchedFile& file : gSearchedFiles) file.checked = false;
    }
}

FoodFileSearch::~FoodFileSearch() { --gSearchesHeld; }

FoodFileBytes ReadFoodFile(FoodFile which) {
    // With no search held by the caller, this one is the outermost and clears the flags, so the
    // file is checked anew.
    FoodFileSearch search;
    SearchedFile& file = gSearchedFiles[static_cast<std::size_t>(which)];
    if (!file.checked) {
        file.state = file.view.refresh(file.name);
        file.checked = true;
    }
    return {file.state, file.state == FileViewState::Ready ? file.view.bytes() : std::string_view()};
}
