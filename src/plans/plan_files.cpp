/*
 * Moves plans between gPlan and their files, with gPlanKind choosing the file. Week plans are
 * records found by name in a shared file, and gOpenedPlan remembers the record as it was read or
 * named so that SavePlan can compare before replacing it. A day plan is a whole file of its own
 * and needs no such memory. Set gPlanKind before any call here, and keep it until the save.
 */
#include "plans/plan_files.h"

#include <span>

#include "common/error_box.h"
#include "common/record_baseline.h"
#include "common/record_file.h"
#include "common/save_failure.h"
#include "common/status.h"
#include "common/text_helpers.h"
#include "nutrition/food_record.h"
#include "plans/exercise_list.h"
#include "plans/plan_record_bytes.h"
#include "platform/files.h"

RecordBaseline gOpenedPlan;

namespace {
constexpr std::size_t kExerciseNameBlanks = 2;

// The old file stands whenever a rewrite did not finish; saying nothing would pass it for saved.
int ReportWeekRewrite(RewriteStatus status) { return ReportRewrite(status, "PLAN file not found"); }

// The rate part of every exercise row written anew for the current user's weight.
void RefreshExerciseRates() {
    for (int row = 0; row < gPlan.rowCount; ++row) {
        // The rate lookup needs the bare name, so the bracketed part and the two blanks before it
        // are cut off. A name no longer in the table gets a rate of 0 and the row stays, showing
        // 0.00.
        const std::string name(NameBeforeLastBracket(gPlan.rowText[row], kExerciseNameBlanks));
        CopyInto(gPlan.rowText[row], ExerciseRowText(name, CaloriesPerMinute(ExerciseRate(name))));
    }
}
}  // namespace

const char* WeekPlanFileName() { return gPlanKind == WeekMealPlan ? kMealPlanFileName : kExercisePlanFileName; }

RecordFile WeekPlanFile() { return RecordFile(WeekPlanFileName(), kPlanFormat); }

const char* DayPlanFileName() { return gPlanKind == DayMealPlan ? kDayMealFileName : kDayExerciseFileName; }

int PlanNameIsFree(const std::string& name) { return WeekPlanFile().find(name) ? 0 : 1; }

int OpenPlan(const std::string& name) {
    // The records pass through gPlan: without a match it holds the last one, nameless.
    std::string last;
    bool found = false;
    const bool opened = WeekPlanFile().forEach([&](std::string_view record) {
        last.assign(record);
        found = kPlanFormat.name(record) == name;
        // The walk stops at the match, so last holds either the wanted record or the final one of
        // the file.
        return !found;
    });
    if (!opened) {
        ShowError("PLAN file not found");
        return kStatusFailed;
    }
    if (!last.empty()) DecodePlan(RecordArray<kPlanRecordSize>(last), gPlan);
    if (!found) {
        gPlan.name[0] = '\0';
        return kStatusFailed;
    }
    // The baseline takes the bytes as read, before the rates are refreshed, so that it matches the
    // file and not the altered plan.
    gOpenedPlan.set(WeekPlanFile(), name, last);
    if (gPlanKind == WeekExercisePlan) RefreshExerciseRates();
    return 0;
}

int SavePlan() {
    // The name is cleaned before encoding, because the record is stored and looked up under the
    // name it contains.
    SanitiseField(std::span<char>(gPlan.name, kPlanNameSize));
    PlanRecordBytes current;
    EncodePlan(gPlan, current);
    const RecordFile file = WeekPlanFile();
    return ReportWeekRewrite(gOpenedPlan.save(file, StoredPlanName(current), RecordView(current)));
}

void NotePlanNamed(const std::string& name) { gOpenedPlan.take(WeekPlanFile(), name); }

int DeletePlan(const std::string& name) { return ReportWeekRewrite(WeekPlanFile().removeByName(name)); }

int LoadDayPlan() {
    // Clearing first means that both failures below leave an empty plan instead of the previous
    // one.
    ClearPlan();
    std::FILE* file = OpenStream(DayPlanFileName(), "rb");
    if (file == nullptr) {
        return kStatusFailed;
    }
    PlanRecordBytes record;
    const bool whole = ReadPlanRecord(file, record);
    std::fclose(file);
    if (!whole) {
        return kStatusFailed;
    }
    DecodePlan(record, gPlan);
    return 0;
}

int SaveDayPlan() {
    // The fixed name replaces whatever gPlan.name held, and it goes in before the plan is encoded.
    CopyInto(gPlan.name, gPlanKind == DayMealPlan ? kDayMealPlanName : kDayExercisePlanName);
    PlanRecordBytes current;
    EncodePlan(gPlan, current);
    // Through the scratch file, so that a save cut short leaves the old day plan whole.
    const RewriteStatus status = StoreWholeFile(DayPlanFileName(), RecordView(current));
    switch (status) {
    case RewriteStatus::Done: return 0;
    case RewriteStatus::ScratchFailed:
    case RewriteStatus::SourceMissing: return ShowSaveFailure(status, "PLAN file not found");
    default: return ShowSaveFailure(status, "Error in saving plan. Check disk.");
    }
}
