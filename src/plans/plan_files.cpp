/*
 * Moves plans between gPlan and their files, with gPlanKind choosing the file. A week file holds
 * many fixed-size records told apart by name; a day file is used for one record. Reading goes
 * through a PlanRecordBytes that DecodePlan turns into gPlan, and saving encodes gPlan the same
 * way. Changes to a week file copy its records one by one into a new file, replacing or leaving
 * out the named plan on the way.
 */
#include "plans/plan_files.h"

#include <cstring>
#include <functional>
#include <span>

#include "common/error_box.h"
#include "common/save_failure.h"
#include "common/text_helpers.h"
#include "nutrition/food_record.h"
#include "plans/exercise_list.h"
#include "plans/plan_record_bytes.h"
#include "platform/files.h"
#include "platform/rewrite.h"
#include "platform/windows.h"
#include "user/user_record_bytes.h"

namespace {
constexpr std::size_t kExerciseNameBlanks = 2;

// The old file stands whenever a rewrite did not finish; saying nothing would pass it for saved.
int ReportWeekRewrite(RewriteStatus status) { return ReportRewrite(status, "PLAN file not found"); }

int RewriteWeekPlans(bool createIfMissing, const std::function<bool(std::FILE* from, std::FILE* to)>& copy) {
    // The buffers belong to this function rather than the callback, because a stream may still use
    // its buffer after the copying, until it is closed.
    RecordStreamBuffer fromBuffer, toBuffer;
    RewriteStatus status = RewriteByCopy(WeekPlanFileName(), createIfMissing, [&](std::FILE* from, std::FILE* to) {
        fromBuffer.attach(from);
        toBuffer.attach(to);
        return copy(from, to);
    });
    return ReportWeekRewrite(status);
}

// The rate part of every exercise row written anew for the current user's weight.
void RefreshExerciseRates() {
    for (int row = 0; row < gPlan.rowCount; ++row) {
        // Undoes ExerciseRowText, which puts two blanks and a bracket after the name: "Walking
        // [4.20 cal/min]" yields "Walking". The rate comes from gExerciseList, so that table must
        // be loaded; an unknown name gets 0.00.
        const std::string name(NameBeforeLastBracket(gPlan.rowText[row], kExerciseNameBlanks));
        CopyInto(gPlan.rowText[row], ExerciseRowText(name, CaloriesPerMinute(ExerciseRate(name))));
    }
}
}  // namespace

const char* WeekPlanFileName() { return gPlanKind == WeekMealPlan ? kMealPlanFileName : kExercisePlanFileName; }

const char* DayPlanFileName() { return gPlanKind == DayMealPlan ? kDayMealFileName : kDayExerciseFileName; }

int PlanNameIsFree(const std::string& name) {
    const long length = FileLength(WeekPlanFileName());
    std::FILE* file = length < 0 ? nullptr : OpenStream(WeekPlanFileName(), "rb");
    if (file == nullptr) {
        // With no file to read, no name is taken yet.
        return 1;
    }
    char stored[kPlanNameSize];
    bool free = true;
    // The division drops an incomplete record at the end, and the loop ends at the first match.
    for (long record = 0; free && record < length / kPlanRecordSize; ++record) {
        if (std::fseek(file, record * kPlanRecordSize, SEEK_SET) != 0 ||
            std::fread(stored, 1, sizeof stored, file) != sizeof stored) {
            break;
        }
        free = name != std::string_view(stored, strnlen(stored, kPlanNameSize - 1));
    }
    std::fclose(file);
    return free ? 1 : 0;
}

int OpenPlan(const std::string& name) {
    std::FILE* file = OpenStream(WeekPlanFileName(), "rb");
    if (file == nullptr) {
        ShowError("PLAN file not found");
        return kStatusFailed;
    }
    RecordStreamBuffer buffer;
    buffer.attach(file);
    PlanRecordBytes record;
    bool read = false;
    bool found = false;
    while (!found && ReadPlanRecord(file, record)) {
        read = true;
        found = StoredPlanName(record) == name;
    }
    // Closed before buffer goes out of scope, since the stream uses it.
    std::fclose(file);
    // The records pass through gPlan: without a match it holds the last one, nameless.
    if (read) DecodePlan(record, gPlan);
    if (!found) {
        gPlan.name[0] = '\0';
        return kStatusFailed;
    }
    // The stored rates were worked out for the weight at the time of saving, which may have
    // changed.
    if (gPlanKind == WeekExercisePlan) RefreshExerciseRates();
    return 0;
}

int SavePlan() {
    // Done before encoding, so that the name compared below is the one that gets stored.
    SanitiseField(std::span<char>(gPlan.name, kPlanNameSize));
    PlanRecordBytes current;
    EncodePlan(gPlan, current);
    const std::string_view name = StoredPlanName(current);
    return RewriteWeekPlans(true, [&](std::FILE* from, std::FILE* to) {
        PlanRecordBytes record;
        bool written = false;
        while (ReadPlanRecord(from, record)) {
            // Records with other names are copied unchanged. The first with this name is replaced
            // in place and later ones are dropped: saving B into A, B, C, B leaves A, new B, C.
            if (StoredPlanName(record) != name) {
                if (!WritePlanRecord(to, record)) return false;
            } else if (!written) {
                if (!WritePlanRecord(to, current)) return false;
                written = true;
            }
        }
        // A name that was not met is added at the end, which also covers a new file.
        return written || WritePlanRecord(to, current);
    });
}

int DeletePlan(const std::string& name) {
    return RewriteWeekPlans(false, [&](std::FILE* from, std::FILE* to) {
        PlanRecordBytes record;
        while (ReadPlanRecord(from, record)) {
            // Leaves out every record with the name. Without a match all records are copied and
            // the callback still succeeds.
            if (StoredPlanName(record) != name && !WritePlanRecord(to, record)) return false;
        }
        return true;
    });
}

int LoadDayPlan() {
    ClearPlan();
    std::FILE* file = OpenStream(DayPlanFileName(), "rb");
    if (file == nullptr) {
        return kStatusFailed;
    }
    PlanRecordBytes record;
    const bool whole = ReadPlanRecord(file, record);
    std::fclose(file);
    // Only a whole record is decoded, so a short file leaves gPlan cleared.
    if (!whole) {
        return kStatusFailed;
    }
    DecodePlan(record, gPlan);
    return 0;
}

int SaveDayPlan() {
    // A day plan carries a fixed name for its kind, whatever gPlan.name held.
    CopyInto(gPlan.name, gPlanKind == DayMealPlan ? kDayMealPlanName : kDayExercisePlanName);
    PlanRecordBytes current;
    EncodePlan(gPlan, current);
    // Through the scratch file, so that a save cut short leaves the old day plan whole.
    RewriteStatus status =
        RewriteByCopy(DayPlanFileName(), true, [&](std::FILE*, std::FILE* to) { return WritePlanRecord(to, current); });
    switch (status) {
    case RewriteStatus::Done: return 0;
    case RewriteStatus::ScratchFailed:
    case RewriteStatus::SourceMissing: ShowError("PLAN file not found"); break;
    default: return ShowSaveFailure(status, "Error in saving plan. Check disk.");
    }
    return kStatusFailed;
}
