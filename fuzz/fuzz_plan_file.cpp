// The fuzzed bytes are a week plan file and a day plan file: every plan is listed, opened, printed,
// saved back and deleted; the day plan is loaded, printed and saved.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "analysis/plan_report.h"
#include "common/report.h"
#include "common/rewrite.h"
#include "file_input.h"
#include "fuzz_check.h"
#include "plans/plan_files.h"
#include "plans/plan_record_bytes.h"
#include "platform/files.h"
#include "user/user_record.h"

namespace {
void RequireUsablePlan() {
    Require(gPlan.rowCount >= 0 && gPlan.rowCount <= kPlanRowsFilled, "the row count is within the table");
    Require(strnlen(gPlan.name, kPlanNameSize) < kPlanNameSize, "the name is terminated");
    for (int row = 0; row < kPlanRows; ++row) {
        Require(strnlen(gPlan.rowText[row], kPlanRowTextSize) < kPlanRowTextSize, "row texts are terminated");
        Require(row < gPlan.rowCount || gPlan.rowText[row][0] == '\0', "rows past the count are blank");
    }
}

void PrintPlan() {
    PlanToBuffer();
    Require(gReport.lineCount <= kReportLines, "the report stays in its buffer");
}

// The first name the file holds, read the way the plan list reads it.
std::string FirstName() {
    std::FILE* file = OpenStream(WeekPlanFileName(), "rb");
    std::string name;
    PlanRecordBytes record;
    if (file != nullptr && ReadPlanRecord(file, record)) name = StoredPlanName(record);
    if (file != nullptr) std::fclose(file);
    return name;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gUser = UserRecord{};
    gUser.weight = 150.0f;
    for (PlanKind kind : {WeekExercisePlan, WeekMealPlan}) {
        gPlanKind = kind;
        WriteInputFile(WeekPlanFileName(), data, size);
        const std::string name = FirstName();
        if (OpenPlan(name) == 0) {
            RequireUsablePlan();
            PrintPlan();
            if (SavePlan() == 0) {
                Require(FileLength(WeekPlanFileName()) % kPlanRecordSize == static_cast<long>(size % kPlanRecordSize),
                        "a save keeps a part-record at the end as it was");
                Require(PlanNameIsFree(gPlan.name) == 0, "the saved plan is found");
                if (DeletePlan(gPlan.name) == 0) Require(PlanNameIsFree(gPlan.name) == 1, "a deleted plan is gone");
            }
        }
    }
    for (PlanKind kind : {DayExercisePlan, DayMealPlan}) {
        gPlanKind = kind;
        WriteInputFile(DayPlanFileName(), data, size);
        LoadDayPlan();
        RequireUsablePlan();
        PrintPlan();
        if (SaveDayPlan() == 0) Require(FileLength(DayPlanFileName()) == kPlanRecordSize, "a day plan is one record");
    }
    Require(!FileExists(kScratchFileName), "no scratch file is left behind");
    return 0;
}
