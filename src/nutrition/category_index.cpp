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
#include "common/little_endian.h"

namespace {
constexpr std::int32_t kRunEnd = -1;
constexpr int kIndexEntrySize = 4;
constexpr int kNameReadMax = 29;
constexpr std::size_t kLastCommaCut = 24;
constexpr std::size_t kListedNameMax = 25;

// The three files of a listing, closed together however it ends. All are buffered streams, so
// that reading a run four bytes at a time costs no system call per entry.
struct IndexFiles {
    std::FILE* table = nullptr;
    std::FILE* foods = nullptr;
    std::FILE* index = nullptr;

    IndexFiles() = default;
    IndexFiles(const IndexFiles&) = delete;
    IndexFiles& operator=(const IndexFiles&) = delete;
    ~IndexFiles() {
        for (std::FILE* file : {index, foods, table}) {
            if (file != nullptr) std::fclose(file);
        }
    }
};

// Spends the handle: on success the stream owns it, otherwise it is closed.
// In the order the messages are due; on failure the message is shown.
bool OpenIndexFiles(IndexFiles& files) {
    HFILE table = _lopen(kCategoryTableFileName, OF_READ);
    if (table == HFILE_ERROR) {
        ShowFoodFileError("cattable.dat file not found");
        return false;
    }
    HFILE foods = _lopen(kFoodFileName, OF_READ);
    if (foods == HFILE_ERROR) {
        _lclose(table);
        ShowFoodFileError("dietfood.dat file not found");
        return false;
    }
    HFILE index = _lopen(kCategoryIndexFileName, OF_READ);
    if (index == HFILE_ERROR) {
        _lclose(foods);
        _lclose(table);
        ShowFoodFileError("catindex.dat file not found");
        return false;
    }
    files.table = StreamOrClose(table, "rb");
    files.foods = StreamOrClose(foods, "rt");
    files.index = StreamOrClose(index, "rb");
    if (files.table == nullptr || files.foods == nullptr || files.index == nullptr) {
        ShowFoodFileError("fdopen() failure in CategorySearch.");
        return false;
    }
    return true;
}

// The entry at the stream's position; a partial entry counts as none.
bool ReadEntry(std::FILE* file, std::int32_t& value) {
    unsigned char bytes[kIndexEntrySize];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes) {
        return false;
    }
    value = static_cast<std::int32_t>(ReadLittle32(bytes));
    return true;
}

// Positions the table at the category's run; false when catindex.dat holds no run start for it.
bool SeekRunStart(const IndexFiles& files, int category) {
    std::int32_t start = 0;
    return std::fseek(files.index, static_cast<long>(category) * kIndexEntrySize, SEEK_SET) == 0 &&
           ReadEntry(files.index, start) && start >= 0 && std::fseek(files.table, start, SEEK_SET) == 0;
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
    if (!OpenIndexFiles(files) || !SeekRunStart(files, category)) {
        return kStatusFailed;
    }
    EmptyFoodList();
    std::int32_t offset = 0;
    char text[kNameReadMax + 1];
    while (!FoodListFull() && ReadEntry(files.table, offset) && offset != kRunEnd &&
           ReadNameText(files.foods, offset, text)) {
        AppendFoodList(ListedName(std::string_view(text, std::strlen(text))));
    }
    return 0;
}
