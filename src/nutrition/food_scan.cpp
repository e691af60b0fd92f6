#include "nutrition/food_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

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
    // The limit counts pieces read, not hits, and a line longer than 298 characters uses up more
    // than one.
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

std::string UpperCaseName(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) c = UpperCaseLetter(c);
    return upper;
}

// The first record of each name in a whole file, as an exact scan of it finds them: read once for
// the many exact lookups a sort or an analysis makes, again only when the file is read again.
class ExactNames {
public:
    std::optional<std::string_view> find(const FoodFileBytes& file, std::string_view text) {
        if (file.mapping != mapping_) index(file);
        auto found = first_.find(UpperCaseName(text));
        if (found == first_.end()) return std::nullopt;
        return found->second;
    }

private:
    void index(const FoodFileBytes& file) {
        first_.clear();
        mapping_ = file.mapping;
        FoodLineReader reader(file.bytes);
        while (std::optional<std::string_view> piece = reader.nextUncut()) {
            // A piece too short to reach the name column is no hit, not even for an empty name.
            if (piece->size() < kFoodNameColumn) continue;
            const std::string_view line = CutAtNul(*piece);
            first_.emplace(UpperCaseName(FoodNameView(line)), line);
        }
    }

    std::uint64_t mapping_ = 0;
    std::unordered_map<std::string, std::string_view> first_;
};

// A missing file is no error: it holds no foods.
void ScanWholeFile(FoodFile which, std::string_view text, SearchMode mode) {
    const FoodFileBytes file = ReadFoodFile(which);
    if (mode != ExactName) {
        ScanLines(file, 0, text, mode, kWholeFile);
        return;
    }
    if (file.bytes.empty()) return;
    static std::array<ExactNames, 5> names;
    if (std::optional<std::string_view> line = names[static_cast<std::size_t>(which)].find(file, text)) {
        AppendFoodList(FoodNameView(*line));
        CopyInto(gFoodString, *line);
    }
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
    if (mode == CompleteSearch) ReleaseFoodFilePages(FoodFile::Foods);
    ScanWholeFile(FoodFile::RecipeFoods, text, mode);
    ScanWholeFile(FoodFile::NewFoods, text, mode);
    return 0;
}
