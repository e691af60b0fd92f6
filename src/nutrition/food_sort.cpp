#include "nutrition/food_sort.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "nutrition/category_names.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "nutrition/food_search.h"
#include "nutrition/sort_table.h"
#include "platform/files.h"
#include "platform/win_types.h"
#include "common/little_endian.h"

int gSortCriterion = kSortAlphabetical;
int gSortOrder = kSortLowToHigh;
int gCurrentCategory = 0;

namespace {
constexpr int kCategoryRecordsMax = 198;
constexpr std::int32_t kRunEnd = -1;
constexpr int kIndexEntrySize = 4;

struct Streams {
    std::FILE* files[3] = {nullptr, nullptr, nullptr};
    Streams() = default;
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;
    ~Streams() {
        for (std::FILE* file : files) {
            if (file != nullptr) std::fclose(file);
        }
    }
};

// Every record of a whole file, as far as the table holds them.
bool CollectFile(const char* fileName, int criterion, int& count) {
    std::FILE* file = OpenStream(fileName, "rt");
    if (file == nullptr) return false;
    FoodLineReader lines(file);
    while (count < kSortTableCapacity) {
        std::optional<std::string_view> line = lines.next();
        if (!line) break;
        SortValue(criterion, count++, *line);
    }
    std::fclose(file);
    return true;
}

// The names on view found again by exact lookup; names not found drop out.
void CollectNameSearch(int criterion, int& count) {
    char names[kFoodListCapacity][kFoodListSlotSize];
    int listed = gFoodList.count;
    std::memcpy(names, gFoodList.entries, sizeof names);
    for (int i = 0; i < listed && count < kSortTableCapacity; ++i) {
        TrimSortValue(names[i]);
        std::string name = names[i];
        SearchFoods(name, SearchMode::ExactName);
        if (gFoodString[0] != '\0') SortValue(criterion, count++, FoodStringView());
    }
}

bool ReadEntry(std::FILE* file, std::int32_t& value) {
    unsigned char bytes[kIndexEntrySize];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) return false;
    value = static_cast<std::int32_t>(ReadLittle32(bytes));
    return true;
}

// Opens the named files in order into streams; the first missing one is shown.
bool OpenAll(Streams& streams, const std::pair<const char*, const char*> (&files)[3]) {
    for (int i = 0; i < 3; ++i) {
        streams.files[i] = OpenStream(files[i].first, "rb");
        if (streams.files[i] == nullptr) {
            ShowFoodFileError(files[i].second);
            return false;
        }
    }
    return true;
}

// The records of an indexed category's run, at most 198; false when a record cannot be read.
bool CollectIndexedCategory(int category, int criterion, int& count) {
    Streams streams;
    if (!OpenAll(streams, {{kCategoryTableFileName, "cattable.dat file not found"},
                           {kFoodFileName, "dietfood.dat file not found"},
                           {kCategoryIndexFileName, "catindex.dat file not found"}})) {
        return false;
    }
    auto [table, foods, index] = streams.files;
    std::int32_t start = 0;
    if (std::fseek(index, static_cast<long>(category) * kIndexEntrySize, SEEK_SET) != 0 || !ReadEntry(index, start) ||
        start < 0 || std::fseek(table, start, SEEK_SET) != 0) {
        return false;
    }
    std::int32_t offset = 0;
    char line[kFoodLineMax + 1];
    while (count < kCategoryRecordsMax && ReadEntry(table, offset) && offset != kRunEnd) {
        if (offset < 0 || std::fseek(foods, offset, SEEK_SET) != 0 || std::fgets(line, sizeof line, foods) == nullptr) {
            return false;
        }
        SortValue(criterion, count++, std::string_view(line, std::strlen(line)));
    }
    return true;
}

bool CollectRecords(int category, int criterion, int& count) {
    if (category == kCategoryOfNameSearch) {
        CollectNameSearch(criterion, count);
        return true;
    }
    if (category < 0 || category >= kCategoryCount) return false;
    if (CategoryNames[category] == kRecipesCategoryName) return CollectFile(kRecipeFoodFileName, criterion, count);
    if (CategoryNames[category] == kAdditionalFoodsCategoryName) return CollectFile(kNewFoodFileName, criterion, count);
    return CollectIndexedCategory(category, criterion, count);
}

void ReverseFoodList() {
    int n = gFoodList.count;
    for (int i = 0; i < n / 2; ++i) {
        std::swap(gFoodList.entries[i], gFoodList.entries[n - 1 - i]);
    }
}
}  // namespace

int SortFoods(int category, int criterion, int order) {
    int count = 0;
    if (!CollectRecords(category, criterion, count)) return kStatusFailed;
    if (criterion == kSortAlphabetical) {
        EmptyFoodList();
        for (int i = 0; i < count; ++i) AppendFoodList(gSortTable[i].name);
    } else {
        ListSortedFoods(count);
    }
    if (order == kSortHighToLow) ReverseFoodList();
    return 0;
}
