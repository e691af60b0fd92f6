// The fuzzed bytes are a week plan file and a day plan file, of meals or exercises as the last
// byte's lowest bit says: every plan is listed, opened and printed, the last one saved back and
// deleted; the day plan is loaded, printed and saved.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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
// Holds for gPlan after a week plan that opened and after any day plan load, whatever the bytes
// were.
void RequireUsablePlan() {
    Require(gPlan.rowCount >= 0 && gPlan.rowCount <= kPlanRowsFilled, "the row count is within the table");
    Require(strnlen(gPlan.name, kPlanNameSize) < kPlanNameSize, "the name is terminated");
    // Goes over the whole table, not just the rows in use, so that text left in an unused row is
    // noticed.
    for (int row = 0; row < kPlanRows; ++row) {
        Require(strnlen(gPlan.rowText[row], kPlanRowTextSize) < kPlanRowTextSize, "row texts are terminated");
        // With a rowCount of 3, rows 0 to 2 may hold any terminated text, while row 3 and those
        // after it must start with the terminator.
        Require(row < gPlan.rowCount || gPlan.rowText[row][0] == '\0', "rows past the count are blank");
    }
}

// Called after RequireUsablePlan, so that a bad count or an unterminated text is reported there
// before the report is built from it.
void PrintPlan() {
    PlanToBuffer();
    Require(gReport.lineCount <= kReportLines, "the report stays in its buffer");
}

// Every name the file holds, read the way the plan list reads them.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    std::FILE* file = OpenStream(WeekPlanFileName(), "rb");
    if (file == nullptr) return names;
    PlanRecordBytes record;
    while (ReadPlanRecord(file, record)) names.emplace_back(StoredPlanName(record));
    std::fclose(file);
    return names;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gUser = UserRecord{};
    gUser.weight = 150.0f;
    const bool meals = size > 0 && (data[size - 1] & 1) != 0;
    gPlanKind = meals ? WeekMealPlan : WeekExercisePlan;
    WriteInputFile(WeekPlanFileName(), data, size);
    bool opened = false;
    for (const std::string& name : Names()) {
        opened = OpenPlan(name) == 0;
        if (!opened) continue;
        RequireUsablePlan();
        PrintPlan();
    }
    if (opened && SavePlan() == 0) {
        Require(FileLength(WeekPlanFileName()) % kPlanRecordSize == static_cast<long>(size % kPlanRecordSize),
                "a save keeps a part-record at the end as it was");
        Require(PlanNameIsFree(gPlan.name) == 0, "the saved plan is found");
        if (DeletePlan(gPlan.name) == 0) Require(PlanNameIsFree(gPlan.name) == 1, "a deleted plan is gone");
    }
    gPlanKind = meals ? DayMealPlan : DayExercisePlan;
    WriteInputFile(DayPlanFileName(), data, size);
    LoadDayPlan();
    RequireUsablePlan();
    PrintPlan();
    if (SaveDayPlan() == 0) Require(FileLength(DayPlanFileName()) == kPlanRecordSize, "a day plan is one record");
    Require(!FileExists(kScratchFileName), "no scratch file is left behind");
    return 0;
}
