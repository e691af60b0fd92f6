// The first byte picks the category; the rest holds cattable.dat, dietfood.dat and catindex.dat,
// separated by "\n--\n". The category's run is walked, then listed.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "input_parts.h"
#include "list_checks.h"
#include "nutrition/category_index.h"
#include "nutrition/category_names.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_files.h"
#include "user_choice.h"

// Takes the same category down two paths over the same three files: first straight through
// CategoryRun, counting its offsets, then through ListIndexedCategory, whose result is checked in
// the global food list. The files are written before NoteFoodFileLength so that the length it
// notes belongs to this input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ChosenInput input = SplitChoice(data, size);
    const auto parts = SplitParts(input.data, input.size, 3);
    WriteInputFile(kCategoryTableFileName, parts[0]);
    WriteInputFile(kFoodFileName, parts[1]);
    WriteInputFile(kCategoryIndexFileName, parts[2]);
    NoteFoodFileLength();
    const int category = static_cast<int>(input.choice % kCategoryCount);
    {
        FoodFileSearch search;
        if (std::optional<IndexedCategoryFiles> files = ReadIndexedCategoryFiles()) {
            CategoryRun run(*files, category);
            std::size_t offsets = 0;
            while (run.next()) ++offsets;
            // Integer division drops a partial entry, so a 10-byte table allows two offsets.
            Require(offsets <= files->table.size() / 4, "a run lists no more offsets than the table holds");
        }
    }
    EmptyFoodList();
    ListIndexedCategory(category);
    RequireFoodListInBounds();
    return 0;
}
