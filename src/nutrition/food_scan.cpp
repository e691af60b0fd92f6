#include "nutrition/food_scan.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_list.h"
#include "nutrition/food_match.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "platform/win_types.h"
#include "common/text_helpers.h"

namespace {
constexpr long kAroundLineLimit = 80;
constexpr long kWholeFile = std::numeric_limits<long>::max();

void ScanLines(std::FILE* file, std::string_view text, SearchMode mode, long lineLimit) {
    FoodLineReader reader(file);
    for (long read = 0; read < lineLimit; ++read) {
        std::optional<std::string_view> line = reader.next();
        if (!line) {
            return;
        }
        if (!MatchFoodRecord(*line, text, mode)) {
            continue;
        }
        AppendFoodList(ParseFoodName(*line));
        if (mode == ExactName) {
            CopyInto(gFoodString, *line);
            return;
        }
    }
}

// False when the file is missing.
bool ScanWholeFile(const char* fileName, std::string_view text, SearchMode mode) {
    std::FILE* file = OpenStream(fileName, "rt");
    if (file == nullptr) {
        return false;
    }
    ScanLines(file, text, mode, kWholeFile);
    std::fclose(file);
    return true;
}
}  // namespace

int ScanFoodFiles(long start, std::string_view text, SearchMode mode) {
    std::FILE* foods = OpenStream(kFoodFileName, "rt");
    if (foods == nullptr) {
        ShowFoodFileError("dietfood.dat file not found");
        return kStatusFailed;
    }
    EmptyFoodList();
    if (mode == ExactName) {
        gFoodString[0] = '\0';
    }
    // A start past the end reads nothing, and a seek that fails must not read from the beginning.
    if (std::fseek(foods, std::max(start, 0L), SEEK_SET) == 0) {
        ScanLines(foods, text, mode, mode == CompleteSearch ? kWholeFile : kAroundLineLimit);
    }
    std::fclose(foods);
    if (ScanWholeFile(kRecipeFoodFileName, text, mode)) {
        ScanWholeFile(kNewFoodFileName, text, mode);
    }
    return 0;
}
