// The fuzzed bytes are newfoods.dbs: its first food is opened, saved back unchanged (a line too
// long to write is refused) and deleted.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "addfoods/new_food.h"
#include "addfoods/new_food_file.h"
#include "common/rewrite.h"
#include "file_input.h"
#include "fuzz_check.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_record.h"
#include "platform/files.h"

namespace {
// Gives an empty name when the file does not open or holds no line; the caller passes that on like
// any other name.
std::string FirstName() {
    std::FILE* file = OpenStream(kNewFoodFileName, "rt");
    if (file == nullptr) return "";
    FoodLineReader lines(file);
    std::optional<std::string_view> line = lines.next();
    // The name gets a string of its own, because line is only a view and the file is closed before
    // the return.
    std::string name = line ? ParseFoodName(*line) : "";
    std::fclose(file);
    return name;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(kNewFoodFileName, data, size);
    const std::string name = FirstName();
    (void)NewFoodNameIsFree(name);  // run for its reading of a damaged file
    if (Open_NewFood(name) == 0 && SaveNewFood() == 0) {
        const std::string saved = gNewFood.name;
        Require(FoodStringView().size() <= kFoodLineMax, "the saved line fits a line");
        Require(!NewFoodNameIsFree(saved), "the saved food is found");
        if (DeleteNewFood(saved) == 0) Require(NewFoodNameIsFree(saved), "a deleted food is gone");
    }
    Require(!FileExists(kScratchFileName), "no scratch file is left behind");
    return 0;
}
