// IdealWeightRange: the range for the user's height, sex and frame from wtable.dat.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "user/energy_targets.h"
#include "user/user_record.h"

namespace {
constexpr const char* kWeightTableFileName = "wtable.dat";
// fgets keeps one byte for the NUL. A longer line would be read in two pieces and shift the line
// count.
constexpr int kLineBufferSize = 39;  // at most 38 characters a line
constexpr std::size_t kRangeWidth = 7;
// One character more than a range is wide, which leaves a separator between the columns.
constexpr std::size_t kFrameColumnStep = 8;
constexpr std::size_t kFirstRangeColumn = 3;

// The heights a table covers, both ends included, and the zero-based file line of the shortest.
// Each further unit of height is one line down.
struct HeightTable {
    float shortest;
    float tallest;
    int firstLine;
};
constexpr HeightTable kMenTable = {61.0f, 75.0f, 0};
constexpr HeightTable kWomenTable = {57.0f, 71.0f, 16};

std::optional<HeightTable> TableFor(std::int16_t category) {
    switch (category) {
    case CategoryMale: return kMenTable;
    case CategoryFemale:
    case CategoryLactatingFirstHalf:
    case CategoryLactatingSecondHalf: return kWomenTable;
    // Any other category has no table, so IdealWeightRange answers 0 for it.
    default: return std::nullopt;
    }
}

// The file line of the user's height, or -1 when the table has none.
int LineFor(float height, std::int16_t category) {
    std::optional<HeightTable> table = TableFor(category);
    // Written as a negated range test so that a NaN height is refused too.
    if (!table || !(height >= table->shortest && height <= table->tallest)) {
        return -1;
    }
    return static_cast<int>(height - table->shortest + static_cast<float>(table->firstLine));
}

// A range cut short by the line end, or holding letters, is a damaged table, not a weight.
bool IsRangeText(std::string_view range) {
    return range.size() == kRangeWidth && range.find_first_not_of("0123456789- ") == std::string_view::npos;
}

std::optional<std::string_view> FrameColumn(std::string_view line, std::int16_t frameSize) {
    // Checked before the cast below, which would turn a negative frame into a huge column.
    if (frameSize < FrameSmall || frameSize > FrameLarge) {
        return std::nullopt;
    }
    // Frame value 1 starts at column 1 * 8 + 3 = 11 and takes columns 11 to 17.
    std::size_t column = static_cast<std::size_t>(frameSize) * kFrameColumnStep + kFirstRangeColumn;
    // substr throws when the start lies beyond the end of the line.
    if (column >= line.size()) {
        return std::nullopt;
    }
    std::string_view range = line.substr(column, kRangeWidth);
    if (!IsRangeText(range)) {
        return std::nullopt;
    }
    return range;
}
}  // namespace

int IdealWeightRange(std::string& out) {
    // Cleared first, so that each early return leaves `out` empty as promised.
    out.clear();
    int wanted = LineFor(gUser.height, gUser.category);
    if (wanted < 0) {
        return 0;
    }
    std::FILE* stream = OpenStream(kWeightTableFileName, "rt");
    if (stream == nullptr) {
        return 0;
    }
    char line[kLineBufferSize] = {};
    bool found = true;
    // Reads wanted + 1 lines and keeps the last one in the buffer; a file that ends sooner stops
    // the loop.
    for (int i = 0; i <= wanted && found; ++i) {
        found = std::fgets(line, sizeof line, stream) != nullptr;
    }
    std::fclose(stream);
    if (!found) {
        return 0;
    }
    std::optional<std::string_view> range = FrameColumn(std::string_view(line, std::strlen(line)), gUser.frameSize);
    if (!range) {
        return 0;
    }
    // The range is a view into the local line buffer, so it is copied out before returning.
    out.assign(*range);
    return 1;
}
