#include "nutrition/category_index.h"

#include <algorithm>
#include <cstring>

#include "common/error_box.h"
#include "common/little_endian.h"
#include "common/status.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_files.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "platform/win_types.h"

namespace {
constexpr std::int32_t kRunEnd = -1;
constexpr std::size_t kEntrySize = 4;
constexpr std::size_t kNameReadMax = 29;
constexpr std::size_t kLastCommaCut = 24;
constexpr std::size_t kListedNameMax = 25;

// The entry at a byte position; a partial entry counts as none.
std::optional<std::int32_t> EntryAt(std::string_view bytes, std::size_t position) {
    if (position > bytes.size() || bytes.size() - position < kEntrySize) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(ReadLittle32(reinterpret_cast<const unsigned char*>(bytes.data() + position)));
}

// The file's bytes, or nothing after the message it calls for.
std::optional<std::string_view> Read(FoodFile file, std::string_view missingMessage) {
    const FoodFileBytes read = ReadFoodFile(file);
    if (read.state == FileViewState::Ready) return read.bytes;
    ShowError(read.state == FileViewState::Missing ? missingMessage : "fdopen() failure in CategorySearch.");
    return std::nullopt;
}

// The text of the name field at a record offset, as a read of at most 29 characters that stops
// after a line end or at a NUL; nothing when no place in the file is there.
std::optional<std::string_view> NameText(std::string_view foods, std::int32_t offset) {
    const std::size_t start = static_cast<std::size_t>(offset) + kFoodNameColumn;
    if (offset < 0 || start >= foods.size()) {
        return std::nullopt;
    }
    std::string_view text = foods.substr(start, kNameReadMax);
    if (std::size_t lineFeed = text.find('\n'); lineFeed != std::string_view::npos) {
        text = text.substr(0, lineFeed + 1);
    }
    return text.substr(0, text.find('\0'));
}

// Cut at the first comma after the first character, and in any case after 25 characters.
std::string_view ListedName(std::string_view text) {
    std::size_t comma = text.find(',', 1);
    return text.substr(0, comma <= kLastCommaCut ? comma : kListedNameMax);
}
}  // namespace

std::optional<IndexedCategoryFiles> ReadIndexedCategoryFiles() {
    std::optional<std::string_view> table = Read(FoodFile::CategoryTable, "cattable.dat file not found");
    if (!table) return std::nullopt;
    std::optional<std::string_view> foods = Read(FoodFile::Foods, "dietfood.dat file not found");
    if (!foods) return std::nullopt;
    std::optional<std::string_view> index = Read(FoodFile::CategoryIndex, "catindex.dat file not found");
    if (!index) return std::nullopt;
    return IndexedCategoryFiles{*table, *foods, *index};
}

CategoryRun::CategoryRun(const IndexedCategoryFiles& files, int category) : table_(files.table) {
    std::optional<std::int32_t> start =
        category < 0 ? std::nullopt : EntryAt(files.index, static_cast<std::size_t>(category) * kEntrySize);
    position_ = start && *start >= 0 ? static_cast<std::size_t>(*start) : table_.size();
}

std::optional<std::int32_t> CategoryRun::next() {
    std::optional<std::int32_t> entry = EntryAt(table_, position_);
    if (!entry || *entry == kRunEnd) {
        return std::nullopt;
    }
    position_ += kEntrySize;
    return entry;
}

int ListIndexedCategory(int category) {
    FoodFileSearch search;
    std::optional<IndexedCategoryFiles> files = ReadIndexedCategoryFiles();
    if (!files) {
        return kStatusFailed;
    }
    EmptyFoodList();
    CategoryRun run(*files, category);
    while (!FoodListFull()) {
        std::optional<std::int32_t> offset = run.next();
        if (!offset) break;
        std::optional<std::string_view> text = NameText(files->foods, *offset);
        if (!text) break;
        AppendFoodList(ListedName(*text));
    }
    return 0;
}
