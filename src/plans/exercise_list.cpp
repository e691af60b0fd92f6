/*
 * Loads the exercise table from one of two text files and turns its rates into calories and
 * display text for the current user. LoadExerciseList parses one line into each entry;
 * ExerciseRate then scans that table by name, so it needs a load first. The calorie figures depend
 * on gUser.weight at the moment of the call, so a text built earlier keeps the old weight until it
 * is built again.
 */
#include "plans/exercise_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/error_box.h"
#include "common/record_bytes.h"
#include "common/text_helpers.h"
#include "plans/plan_table.h"
#include "platform/files.h"
#include "platform/windows.h"
#include "user/user_record.h"

ExerciseEntry gExerciseList[kExerciseCount];

namespace {
constexpr int kLineBufferSize = 79;  // at most 78 characters a line
constexpr std::size_t kRateWidth = 5;
// The files hold gross rates; the table holds the part above rest.
constexpr double kRestingRate = 0.01;
constexpr float kPoundsPerKilogram = 2.2f;
constexpr std::size_t kListNameWidth = 20;

void ParseExerciseLine(std::string_view line, ExerciseEntry& entry) {
    std::size_t comma = line.find(',');
    // Without a comma the name runs to the line break, or to the end of the text when there is
    // none.
    std::string_view name = line.substr(0, comma == std::string_view::npos ? line.find_first_of("\r\n") : comma);
    CopyInto(entry.name, name);
    std::string_view rate = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1, kRateWidth);
    entry.rate = static_cast<float>(LeadingNumber(rate) - kRestingRate);
}
}  // namespace

void LoadExerciseList(int order) {
    const char* fileName = order == kExerciseOrderNumerical ? kExerciseFileNumerical : kExerciseFileAlphabetical;
    HFILE handle = _lopen(fileName, OF_READ);
    if (handle == HFILE_ERROR) {
        MessageBox(HWND(), "file not found.", fileName, MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        return;
    }
    std::FILE* stream = StreamOnHandle(handle, "rt");
    if (stream == nullptr) {
        // No stream took over the handle, so it is closed here; on success fclose ends the reading
        // instead.
        _lclose(handle);
        ShowError("Error in fdopen() exercise file.");
        return;
    }
    char line[kLineBufferSize];
    // A line has to fit the buffer with its line break, or fgets would hand its remainder to the
    // next entry.
    for (int i = 0; i < kExerciseCount && std::fgets(line, sizeof line, stream) != nullptr; ++i) {
        ParseExerciseLine(std::string_view(line, std::strlen(line)), gExerciseList[i]);
    }
    std::fclose(stream);
}

void EmptyExerciseList() {
    for (ExerciseEntry& entry : gExerciseList) entry = ExerciseEntry{};
}

float ExerciseRate(std::string_view name) {
    for (const ExerciseEntry& entry : gExerciseList) {
        if (name == entry.name) return entry.rate;
    }
    return 0.0f;
}

float CaloriesPerMinute(float rate) { return rate * gUser.weight / kPoundsPerKilogram; }

std::string ExerciseListLine(const ExerciseEntry& entry) {
    std::string line(StoredText(entry.name));
    line.resize(std::max(line.size(), kListNameWidth), ' ');
    const float perMinute = CaloriesPerMinute(entry.rate);
    if (perMinute < 0.01f) return line + "0.00";
    // At 154 pounds a rate of 0.05 gives 0.05 * 154 / 2.2 = 3.5, shown as 3.50, and 0.15 gives
    // 10.5 with one decimal.
    return line + FormatText(perMinute < 10.0f ? "%2.2f" : "%2.1f", perMinute);
}

std::string ExerciseRowText(std::string_view name, float caloriesPerMinute) {
    std::string text(name);
    text += FormatText("  [%2.2f cal/min]", caloriesPerMinute);
    // One place stays free for the terminator of the row text.
    text.resize(std::min<std::size_t>(text.size(), kPlanRowTextSize - 1));
    return text;
}
