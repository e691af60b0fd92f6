#include "nutrition/category_index.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "nutrition/food_files.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "platform/files.h"
#include "platform/win_types.h"
#include "shell/little_endian.h"

namespace {
constexpr std::int32_t kRunEnd = -1;
constexpr int kIndexEntrySize = 4;
constexpr int kNameReadMax = 29;
constexpr std::size_t kLastCommaCut = 24;
constexpr std::size_t kListedNameMax = 25;

// The three files of a listing, closed together however it ends.
struct IndexFiles {
    HFILE table = HFILE_ERROR;
    std::FILE* foods = nullptr;
    std::FILE* index = nullptr;

    IndexFiles() = default;
    IndexFiles(const IndexFiles&) = delete;
    IndexFiles& operator=(const IndexFiles&) = delete;
    ~IndexFiles() {
        if (index != nullptr) std::fclose(index);
        if (foods != nullptr) std::fclose(foods);
        if (table != HFILE_ERROR) _lclose(table);
    }
};

// In the order the messages are due; on failure the message is shown.
bool OpenIndexFiles(IndexFiles& files) {
    files.table = _lopen(kCategoryTableFileName, OF_READ);
    if (files.table == HFILE_ERROR) {
        ShowFoodFileError("cattable.dat file not found");
        return false;
    }
    HFILE foods = _lopen(kFoodFileName, OF_READ);
    if (foods == HFILE_ERROR) {
        ShowFoodFileError("dietfood.dat file not found");
        return false;
    }
    HFILE index = _lopen(kCategoryIndexFileName, OF_READ);
    if (index == HFILE_ERROR) {
        _lclose(foods);
        ShowFoodFileError("catindex.dat file not found");
        return false;
    }
    files.foods = StreamOnHandle(foods, "rt");
    files.index = StreamOnHandle(index, "rb");
    if (files.foods == nullptr || files.index == nullptr) {
        if (files.foods == nullptr) _lclose(foods);
        if (files.index == nullptr) _lclose(index);
        ShowFoodFileError("fdopen() failure in CategorySearch.");
        return false;
    }
    return true;
}

std::int32_t DecodeEntry(const unsigned char* bytes) {
    return static_cast<std::int32_t>(ReadLittle32(bytes));
}

// The start of the category's run in cattable.dat; false when catindex.dat holds none.
bool ReadRunStart(std::FILE* index, int category, std::int32_t& start) {
    unsigned char bytes[kIndexEntrySize];
    if (std::fseek(index, static_cast<long>(category) * kIndexEntrySize, SEEK_SET) != 0 ||
        std::fread(bytes, 1, sizeof bytes, index) != sizeof bytes) {
        return false;
    }
    start = DecodeEntry(bytes);
    return start >= 0;
}

// A partial entry at the end of the table ends the run like the end itself.
bool ReadRunEntry(HFILE table, std::int32_t& offset) {
    unsigned char bytes[kIndexEntrySize];
    if (_lread(table, bytes, sizeof bytes) != sizeof bytes) {
        return false;
    }
    offset = DecodeEntry(bytes);
    return true;
}

// The text of the name field at a record offset; false when no place in the file is there.
bool ReadNameText(std::FILE* foods, std::int32_t offset, char (&text)[kNameReadMax + 1]) {
    if (offset < 0 || std::fseek(foods, static_cast<long>(offset) + kFoodNameColumn, SEEK_SET) != 0) {
        return false;
    }
    return std::fgets(text, sizeof text, foods) != nullptr;
}

// Cut at the first comma after the first character, and in any case after 25 characters.
std::string_view ListedName(std::string_view text) {
    std::size_t comma = text.find(',', 1);
    return text.substr(0, comma <= kLastCommaCut ? comma : kListedNameMax);
}
}  // namespace

int ListIndexedCategory(int category) {
    IndexFiles files;
    if (!OpenIndexFiles(files)) {
        return kStatusFailed;
    }
    std::int32_t runStart = 0;
    if (!ReadRunStart(files.index, category, runStart) ||
        _llseek(files.table, runStart, SEEK_FROM_START) != runStart) {
        return kStatusFailed;
    }
    EmptyFoodList();
    std::int32_t offset = 0;
    char text[kNameReadMax + 1];
    while (!FoodListFull() && ReadRunEntry(files.table, offset) && offset != kRunEnd &&
           ReadNameText(files.foods, offset, text)) {
        AppendFoodList(ListedName(std::string_view(text, std::strlen(text))));
    }
    return 0;
}
