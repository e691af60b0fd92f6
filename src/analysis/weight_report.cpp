/*
 * Writes the weight analysis into gReport as lines of text: a heading with the user's targets,
 * then a balance line for each day of the period. A week also gets its average, totals and
 * verdict. The day lines read the same arrays as the graph, while the summary uses the sums passed
 * in, so both must come from the same analysis.
 */
#include "analysis/weight_report.h"

#include <cstring>
#include <string>
#include <string_view>

#include "analysis/weight_graph.h"
#include "analysis/weight_verdict.h"
#include "common/record_bytes.h"
#include "common/report.h"
#include "common/text_helpers.h"
#include "user/energy_targets.h"
#include "user/options.h"
#include "user/user_record.h"

namespace {
// Each label is padded to 10 characters; with the gap of 4 the numbers start at column 14, as they
// do after "WEEK AVERAGE:" (13 + 1) and "WEEK TOTALS:" (12 + 2). A changed label needs its gap
// changed too.
constexpr const char* kDayLabels[kWeekDays] = {
    "Sunday:   ", "Monday:   ", "Tuesday:  ", "Wednesday:", "Thursday: ", "Friday:   ", "Saturday: "};
constexpr const char* kOneDayLabel = "ONE DAY:  ";

// A day's, the average's or the totals' numbers, `gap` blanks after the label.
void AppendBalance(const char* label, int gap, double intake, double expenditure, double change) {
    ReportAppend(FormatText("%s%*s%6.0f        %6.0f       %+6.0f     %+2.2f pounds", label, gap, "", intake,
                            expenditure, intake - expenditure, change));
}

void AppendHeading(WeightPeriod period) {
    // The %s below needs a terminator, which the string copy supplies whatever the stored bytes
    // hold.
    std::string user(StoredText(gUser.name));
    ReportAppend(
        FormatText(period == WeightPeriod::Week ? "WEEKLY WEIGHT ANALYSIS FOR: %s" : "DAY'S WEIGHT ANALYSIS FOR: %s",
                   user.c_str()));
    ReportAppend("");
    ReportAppend(FormatText("CURRENT WEIGHT: %d pounds", TruncateToInt(gUser.weight)));
    std::string range;
    IdealWeightRange(range);
    ReportAppend(FormatText("RECOMMENDED WEIGHT RANGE: %s pounds", range.c_str()));
    ReportAppend("");
    ReportAppend(FormatText("TARGET CAL/DAY INTAKE: %d", gUser.targetIntake));
    ReportAppend(FormatText("TARGET CAL/DAY EXPEDITURE: %d", gUser.targetExpenditure));
    ReportAppend(FormatText("WEIGHT CHANGE GOAL: %+2.1f", static_cast<double>(gUser.weightGoal)));
    ReportAppend("");
    ReportAppend(" WEEKDAY     CAL INTAKE   CAL EXPENDED   NET CAL   WEIGHT CHANGE");
    ReportAppend(" -------     ----------   ------------   -------   -------------");
}

void AppendWeekSummary(const WeightSums& sums, float weekChange) {
    double intake = sums.intake;
    double expenditure = sums.expenditure;
    ReportAppend("");
    AppendBalance("WEEK AVERAGE:", 1, intake / 7.0, expenditure / 7.0, weekChange / 7.0);
    AppendBalance("WEEK TOTALS:", 2, intake, expenditure, weekChange);
    ReportAppend("");
    for (std::string_view line : WeightVerdict(gUser.weightGoal, weekChange)) ReportAppend(line);
}
}  // namespace

void WriteWeightReport(WeightPeriod period, const WeightSums& sums) {
    // Must come before the first append, or the new text would follow the previous report.
    gReport.lineCount = 0;
    AppendHeading(period);
    for (int day = 0; day < DaysOf(period); ++day) {
        double net = static_cast<double>(gDayIntake[day]) - gDayExpenditure[day];
        AppendBalance(period == WeightPeriod::Week ? kDayLabels[day] : kOneDayLabel, 4, gDayIntake[day],
                      gDayExpenditure[day], net / gOptions.caloriesPerPound);
    }
    if (period == WeightPeriod::Week) {
        // In pounds, negative for a loss: 14000 calories eaten and 15750 spent at 3500 a pound
        // give -0.50.
        float weekChange =
            static_cast<float>((static_cast<double>(sums.intake) - sums.expenditure) / gOptions.caloriesPerPound);
        AppendWeekSummary(sums, weekChange);
    }
}
