#include "nutrition/food_bisect.h"

#include <algorithm>
#include <limits>

#include "common/error_box.h"
#include "common/status.h"
#include "nutrition/food_file_search.h"
#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_record.h"
#include "nutrition/food_scan.h"
#include "platform/win_types.h"

namespace {
constexpr std::int32_t kQuickWindow = 5000;
constexpr std::int32_t kExactWindow = 1200;

std::int32_t BackUpDistance(std::int32_t window) { return 3 * window / 2; }

// The start of the line after the one `from` falls in; nothing when the file ends first.
std::optional<std::int32_t> NextLineStart(FoodFileProbe& probe, std::int32_t from) {
    if (from < 0) {
        return std::nullopt;
    }
    std::optional<std::size_t> skipped = SkipToNextLine(probe.foods, static_cast<std::size_t>(from));
    if (!skipped) {
        probe.streamPosition = static_cast<std::int64_t>(probe.foods.size());
        return std::nullopt;
    }
    probe.streamPosition = from + static_cast<std::int64_t>(*skipped);
    if (probe.streamPosition > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(probe.streamPosition);
}

// The name of the line at `start` as a read of the line would give it: up to its comma, at most
// 40 characters, within the line read (which ends after a line feed, or at a NUL as read).
std::string_view NameOfLineAt(std::string_view foods, std::size_t start) {
    const std::string_view head = foods.substr(start, kFoodNameColumn + kFoodNameMax);
    std::size_t end = 0;
    while (end < head.size()) {
        const char c = head[end];
        if (c == '\0' || (c == ',' && end >= kFoodNameColumn)) break;
        ++end;
        if (c == '\n') break;
    }
    return end <= kFoodNameColumn ? std::string_view() : head.substr(kFoodNameColumn, end - kFoodNameColumn);
}

// Where a stream stands after reading the line at `start`. Only whether that passes the length
// noted at start-up is ever asked, so a line that cannot reach it is not looked through.
std::int64_t AfterLineAt(std::string_view foods, std::size_t start) {
    const auto bound = static_cast<std::int64_t>(std::min(start + kFoodLineMax, foods.size()));
    if (bound <= gFoodFileLength) {
        return bound;
    }
    FoodLineReader reader(foods, start);
    reader.nextUncut();
    return static_cast<std::int64_t>(reader.position());
}

int FailWith(std::string_view message) {
    ShowError(message);
    return kStatusFailed;
}
}  // namespace

std::optional<int> ProbeRecord(FoodFileProbe& probe, std::int32_t& position, std::string_view text) {
    if (probe.streamPosition < 0 || probe.streamPosition > gFoodFileLength) {
        return std::nullopt;
    }
    std::optional<std::int32_t> recordStart = NextLineStart(probe, position);
    if (!recordStart) {
        return std::nullopt;
    }
    position = *recordStart;
    const auto start = static_cast<std::size_t>(position);
    if (start >= probe.foods.size()) {
        return 0;
    }
    probe.streamPosition = AfterLineAt(probe.foods, start);
    return NameOfLineAt(probe.foods, start).compare(text);
}

int BisectFoodFile(std::string_view text, SearchMode mode) {
    const std::int32_t window = mode == QuickSearch ? kQuickWindow : kExactWindow;
    FoodFileSearch search;
    const FoodFileBytes foods = ReadFoodFile(FoodFile::Foods);
    if (foods.state == FileViewState::Missing) {
        return FailWith("dietfood.dat file not found");
    }
    if (foods.state == FileViewState::Unreadable) {
        return FailWith("Error in fdopen()");
    }
    FoodFileProbe probe{foods.bytes};
    std::int32_t low = 0;
    std::int32_t high = gFoodFileLength;
    std::int32_t position = high / 2;
    for (;;) {
        std::optional<int> order = ProbeRecord(probe, position, text);
        if (!order) {
            return FailWith("File error during search!");
        }
        if (*order == 0) {
            const std::int32_t backedUp = position - BackUpDistance(window);
            std::optional<std::int32_t> start = backedUp <= 0 ? 0 : NextLineStart(probe, backedUp);
            if (!start) {
                return FailWith("File error after comparison!");
            }
            return ScanFoodFiles(*start, text, mode);
        }
        // A line longer than half the range can lead a probe back to the same record for ever.
        bool narrowed = true;
        if (*order > 0) {
            narrowed = position < high;
            high = position;
            position = std::max(position - (high - low) / 2, 0);
        } else {
            low = position;
            position = position + (high - low) / 2;
        }
        if (high - low < window || !narrowed) {
            return ScanFoodFiles(low - BackUpDistance(window), text, mode);
        }
    }
}
