#include "nutrition/food_scan.h"

#include <algorithm>
#include <limits>

#include "common/error_box.h"
#include "common/status.h"
#include "common/text_helpers.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_list.h"
#include "nutrition/food_match.h"
#include "nutrition/food_record.h"
#include "platform/win_types.h"

namespace {
constexpr long kAroundLineLimit = 80;
constexpr long kWholeFile = std::numeric_limits<long>::max();

void ScanLines(const FoodFileBytes& file, std::size_t start, std::string_view text, SearchMode mode, long lineLimit) {
    FoodLineReader reader(file.bytes, start);
    for (long read = 0; read < lineLimit; ++read) {
        std::optional<std::string_view> piece = reader.nextUncut();
        // A full list takes no more names, and only an exact lookup looks further.
        if (!piece || (mode != ExactName && FoodListFull())) {
            return;
        }
        if (!MayMatchFoodRecord(*piece, text, mode)) {
            continue;
        }
        const std::string_view line = CutAtNul(*piece);
        if (!MatchFoodRecord(line, text, mode)) {
            continue;
        }
        AppendFoodList(FoodNameView(line));
        if (mode == ExactName) {
            CopyInto(gFoodString, line);
            return;
        }
    }
}

// A missing file is no error: it holds no foods.
void ScanWholeFile(FoodFile file, std::string_view text, SearchMode mode) {
    ScanLines(ReadFoodFile(file), 0, text, mode, kWholeFile);
}
}  // namespace

int ScanFoodFiles(long start, std::string_view text, SearchMode mode) {
    FoodFileSearch search;
    const FoodFileBytes foods = ReadFoodFile(FoodFile::Foods);
    if (foods.state != FileViewState::Ready) {
        ShowError("dietfood.dat file not found");
        return kStatusFailed;
    }
    EmptyFoodList();
    if (mode == ExactName) {
        gFoodString[0] = '\0';
    }
    ScanLines(foods, static_cast<std::size_t>(std::max(start, 0L)), text, mode,
              mode == CompleteSearch ? kWholeFile : kAroundLineLimit);
    ScanWholeFile(FoodFile::RecipeFoods, text, mode);
    ScanWholeFile(FoodFile::NewFoods, text, mode);
    return 0;
}
