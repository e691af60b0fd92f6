/*
 * Builds the text report of the current user in gReport, one line per call to ReportAppend.
 * UserReport reads the profile from gUser first, then adds the allowances in gRdas unless the
 * user's age rules them out. The small text functions turn stored codes into whole lines.
 */
#include "common/nutrient_table.h"
#include "common/report.h"
#include "common/text_helpers.h"
#include "user/options.h"
#include "user/rda_systems.h"
#include "user/rdas.h"
#include "user/user_dialog.h"
#include "user/user_record.h"

namespace {
constexpr float kRdaMinimumAge = 16.0f;
// Nutrients 3 to 7, both ends included, are printed as "%Cal" in place of the unit in their table
// entry.
constexpr int kFirstCaloriePercentage = 3;
constexpr int kLastCaloriePercentage = 7;

// Values other than small and medium, even ones outside the enum, print as large; the category and
// activity texts fall back on their last case in the same way.
const char* FrameSizeText(int frameSize) {
    switch (frameSize) {
    case FrameSmall: return "FRAME SIZE: small";
    case FrameMedium: return "FRAME SIZE: medium";
    default: return "FRAME SIZE: large";
    }
}

const char* CategoryText(int category) {
    switch (category) {
    case CategoryMale: return "SEX: male";
    case CategoryFemale: return "SEX: female";
    case CategoryPregnant: return "SEX: female (pregnant)";
    case CategoryLactatingFirstHalf: return "SEX: female (lactating, 1st 6 months)";
    default: return "SEX: female (lactating, 2nd 6 months)";
    }
}

const char* ActivityText(int activity) {
    switch (activity) {
    case ActivitySedentary: return "ACTIVITY LEVEL: sedentary";
    case ActivityLight: return "ACTIVITY LEVEL: light";
    case ActivityModerate: return "ACTIVITY LEVEL: moderate";
    default: return "ACTIVITY LEVEL: vigorous";
    }
}

void AppendAllowances() {
    // Starts at 1, so entry 0 of the table gets no line. gRdas and NutrientTable are read with the
    // same index and must stay in the same order.
    for (int index = 1; index < kNutrientCount; ++index) {
        bool caloriePercentage = index >= kFirstCaloriePercentage && index <= kLastCaloriePercentage;
        ReportAppend(FormatText("%s  %2.1f %s", NutrientTable[index].longName, static_cast<double>(gRdas[index]),
                                caloriePercentage ? "%Cal" : NutrientTable[index].unit));
    }
}
}  // namespace

void UserReport() {
    // Starts the report afresh; without this the lines would follow those of the previous report.
    gReport.lineCount = 0;
    ReportAppend(FormatText("QUORVIN USER NAME: %s", gUser.name));
    // Fractions are dropped, not rounded: an age of 15.9 prints as 15 years.
    ReportAppend(FormatText("AGE: %d years", TruncateToInt(gUser.age)));
    ReportAppend(FormatText("HEIGHT: %d inches", TruncateToInt(gUser.height)));
    ReportAppend(FormatText("WEIGHT: %d pounds", TruncateToInt(gUser.weight)));
    ReportAppend(FrameSizeText(gUser.frameSize));
    ReportAppend(CategoryText(gUser.category));
    ReportAppend(ActivityText(gUser.activity));
    ReportAppend("");
    ReportAppend(FormatText("WEIGHT CHANGE GOAL: %2.1f pounds/week", static_cast<double>(gUser.weightGoal)));
    ReportAppend(FormatText("TARGET DAILY CALORIC INTAKE: %d", gUser.targetIntake));
    ReportAppend(FormatText("TARGET DAILY CALORIC EXPENDITURE: %d", gUser.targetExpenditure));
    // The age limit applies to the standard systems; a personal set is printed whatever the age.
    // The return leaves the report ending with the message, without the system line or the
    // allowances.
    if (gUser.age < kRdaMinimumAge && gOptions.rdaSystem != kRdaSystemPersonal) {
        ReportAppend("RDAs not available for persons under 16 years of age.");
        return;
    }
    ReportAppend("");
    ReportAppend(RdaSystemLine());
    ReportAppend("");
    AppendAllowances();
}
