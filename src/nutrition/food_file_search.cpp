/*
 * Keeps one view per food file alive between searches, each with a flag saying whether the current
 * search has already compared it with the disk. The outermost FoodFileSearch decides whether those
 * flags are cleared, and ReadFoodFile refreshes a view only while its flag is down, otherwise
 * handing back the kept bytes.
 */
#include "nutrition/food_file_search.h"

#include <array>

#include "nutrition/food_files.h"
#include "platform/input.h"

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
std::uint64_t gCheckedForInput = 0;  // the input the files were last checked for, 0 for none
bool gWrittenSinceChecked = false;
}  // namespace

FoodFileSearch::FoodFileSearch() {
    // Only the outermost guard may clear the flags: a nested one doing so could refresh a view
    // whose bytes an outer caller is still reading.
    if (gSearchesHeld++ != 0) return;
    const std::uint64_t input = InputUnderWay();
    // An input number of 0 identifies no input, so such a search checks the files again.
    if (input != 0 && input == gCheckedForInput && !gWrittenSinceChecked) return;
    gCheckedForInput = input;
    gWrittenSinceChecked = false;
    for (SearchedFile& file : gSearchedFiles) file.checked = false;
}

FoodFileSearch::~FoodFileSearch() { --gSearchesHeld; }

FoodFileBytes ReadFoodFile(FoodFile which) {
    FoodFileSearch search;
    SearchedFile& file = gSearchedFiles[static_cast<std::size_t>(which)];
    if (!file.checked) {
        file.state = file.view.refresh(file.name);
        file.checked = true;
    }
    // Without a ready view the bytes stay empty and the mapping stays 0.
    if (file.state != FileViewState::Ready) return {file.state, std::string_view()};
    return {file.state, file.view.bytes(), file.view.mapping()};
}

void ReleaseFoodFilePages(FoodFile which) { gSearchedFiles[static_cast<std::size_t>(which)].view.releasePages(); }

void NoteFoodFileWritten() { gWrittenSinceChecked = true; }
