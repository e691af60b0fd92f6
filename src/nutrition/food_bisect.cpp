#include "nutrition/food_bisect.h"

#include <algorithm>
#include <limits>
#include <string>

#include "nutrition/food_files.h"
#include "nutrition/food_line_reader.h"
#include "nutrition/food_record.h"
#include "nutrition/food_scan.h"
#include "platform/files.h"
#include "platform/win_types.h"

namespace {
constexpr std::int32_t kQuickWindow = 5000;
constexpr std::int32_t kExactWindow = 1200;

std::int32_t BackUpDistance(std::int32_t window) { return 3 * window / 2; }

// The message is shown when there is no stream.
std::FILE* OpenFoodStream() {
    HFILE file = _lopen(kFoodFileName, OF_READ);
    if (file == HFILE_ERROR) {
        ShowFoodFileError("dietfood.dat file not found");
        return nullptr;
    }
    std::FILE* stream = StreamOrClose(file, "rt");
    if (stream == nullptr) {
        ShowFoodFileError("Error in fdopen()");
    }
    return stream;
}

// The start of the line after the one `from` falls in; nothing when the file ends first.
std::optional<std::int32_t> NextLineStart(std::FILE* stream, std::int32_t from) {
    if (std::fseek(stream, from, SEEK_SET) != 0) {
        return std::nullopt;
    }
    std::optional<long> skipped = SkipToNextLine(stream);
    if (!skipped || *skipped > std::numeric_limits<std::int32_t>::max() - from) {
        return std::nullopt;
    }
    return from + static_cast<std::int32_t>(*skipped);
}

int ScanAfterClosing(std::FILE* stream, std::int32_t start, std::string_view text, SearchMode mode) {
    std::fclose(stream);
    return ScanFoodFiles(start, text, mode);
}

int FailAfterClosing(std::FILE* stream, std::string_view message) {
    std::fclose(stream);
    ShowFoodFileError(message);
    return kStatusFailed;
}
}  // namespace

std::optional<int> ProbeRecord(std::FILE* stream, std::int32_t& position, std::string_view text) {
    const long current = std::ftell(stream);
    if (current < 0 || current > gFoodFileLength) {
        return std::nullopt;
    }
    std::optional<std::int32_t> recordStart = NextLineStart(stream, position);
    if (!recordStart) {
        return std::nullopt;
    }
    position = *recordStart;
    FoodLineReader reader(stream);
    std::optional<std::string_view> line = reader.next();
    if (!line) {
        return 0;
    }
    const std::string name = ParseFoodName(*line);
    return std::string_view(name).compare(text);
}

int BisectFoodFile(std::string_view text, SearchMode mode) {
    const std::int32_t window = mode == QuickSearch ? kQuickWindow : kExactWindow;
    std::FILE* stream = OpenFoodStream();
    if (stream == nullptr) {
        return kStatusFailed;
    }
    std::int32_t low = 0;
    std::int32_t high = gFoodFileLength;
    std::int32_t probe = high / 2;
    for (;;) {
        std::optional<int> order = ProbeRecord(stream, probe, text);
        if (!order) {
            return FailAfterClosing(stream, "File error during search!");
        }
        if (*order == 0) {
            const std::int32_t backedUp = probe - BackUpDistance(window);
            std::optional<std::int32_t> start = backedUp <= 0 ? 0 : NextLineStart(stream, backedUp);
            if (!start) {
                return FailAfterClosing(stream, "File error after comparison!");
            }
            return ScanAfterClosing(stream, *start, text, mode);
        }
        // A line longer than half the range can lead a probe back to the same record for ever.
        bool narrowed = true;
        if (*order > 0) {
            narrowed = probe < high;
            high = probe;
            probe = std::max(probe - (high - low) / 2, 0);
        } else {
            low = probe;
            probe = probe + (high - low) / 2;
        }
        if (high - low < window || !narrowed) {
            return ScanAfterClosing(stream, low - BackUpDistance(window), text, mode);
        }
    }
}
