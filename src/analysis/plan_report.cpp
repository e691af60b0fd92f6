/*
 * Writes the plan in gPlan to gReport as fixed-width text, with gPlanKind choosing the wording and
 * the columns. AppendRowLine answers each row's calories, which PlanToBuffer adds up for the total
 * line. Meal plans then get their nutrient breakdown and week exercise plans a daily average. The
 * headings, the column numbers in AppendRowLine and the indents in AppendTotal describe one layout
 * and must change together.
 */
#include "analysis/plan_report.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/record_bytes.h"
#include "common/report.h"
#include "common/text_helpers.h"
#include "plans/plan_table.h"
#include "user/energy_targets.h"
#include "user/rda_systems.h"
#include "user/user_record.h"

namespace {
constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kNameWidth = 26;
constexpr std::size_t kWeekExerciseNameWidth = 22;
constexpr std::size_t kServingWidth = 10;
constexpr std::size_t kTotalWidth = 13;  // the row total's columns: 67 to 79, or 52 to 64

const char* Title() {
    switch (gPlanKind) {
    case DayMealPlan: return "QUORVIN ONE DAY MEAL PLAN for ";
    case WeekMealPlan: return "QUORVIN WEEKLY MEAL PLAN for ";
    case DayExercisePlan: return "QUORVIN ONE DAY EXERCISE PLAN for ";
    default: return "QUORVIN WEEKLY EXERCISE PLAN for ";
    }
}

const char* ColumnHeader() {
    switch (gPlanKind) {
    case DayMealPlan: return "  FOODNAME               SERVING SIZE   #SERVINGS   #CAL";
    case WeekMealPlan: return "  FOODNAME               SERV SIZE   Sun Mon Tue Wed Thu Fri Sat   #CAL";
    case DayExercisePlan: return "  EXERCISE                   RATE        #MINUTES   #CAL";
    default: return "  EXERCISE              RATE         Sun Mon Tue Wed Thu Fri Sat   #CAL";
    }
}

std::string Blanks(std::size_t count) { return std::string(count, ' '); }
std::string Dashes(std::size_t count) { return std::string(count, '-'); }

void AppendHeader() {
    const bool meal = IsMealPlan(gPlanKind);
    ReportAppend(std::string(Title()) + std::string(StoredText(gUser.name)));
    if (!meal) ReportAppend("");
    if (meal) {
        ReportAppend(FormatText("Target Calories/day consumed: %d", gUser.targetIntake));
    } else {
        ReportAppend(FormatText("Target caloric expenditure:  %d cal/day", gUser.targetExpenditure));
        // The resting rate is truncated before it is subtracted, so that the printed figures
        // agree: a target of 2500 and a rate of 1600.7 show -1600 and 900.
        const int resting = TruncateToInt(RestingMetabolicRate());
        ReportAppend(FormatText("    Resting metabolic rate: -%d cal/day", resting));
        ReportAppend(Blanks(28) + Dashes(11));
        ReportAppend(FormatText("       NEEDED EXERCISE---->  %d cal/day", gUser.targetExpenditure - resting));
    }
    switch (gPlanKind) {
    case WeekMealPlan: ReportAppend(Blanks(41) + "#SERVINGS PER DAY"); break;
    case WeekExercisePlan:
        ReportAppend("");
        ReportAppend(Blanks(42) + "#MINUTES PER DAY");
        break;
    default: ReportAppend(""); break;
    }
    ReportAppend(ColumnHeader());
}

// Writes `text` over the line from `column` on, never past `last`.
void WriteAt(std::string& line, std::size_t column, std::string_view text, std::size_t last = kLineWidth - 1) {
    // The line keeps its length, because as many characters are replaced as are written. It must
    // already reach `column`, or replace throws; AppendRowLine pads to 80 first. From column 76
    // with last 79 there is room for 4 characters.
    const std::size_t room = last + 1 - column;
    line.replace(column, std::min(text.size(), room), text.substr(0, room));
}

// A day plan uses only the first amount of each row.
int DaysOfRows() { return IsDayPlan(gPlanKind) ? 1 : kPlanDays; }

// One row's line; answers its calories.
float AppendRowLine(int row) {
    const std::string_view text(gPlan.rowText[row]);
    // The last "[" is taken, so a name may hold brackets of its own. In "APPLE [1 CUP]" it is at
    // 6, which gives the name "APPLE " and the serving "1 CUP". Without a bracket, or with one at
    // the very start, the whole text counts as the name and the serving stays blank.
    std::size_t bracket = text.rfind('[');
    if (bracket == std::string_view::npos || bracket == 0) bracket = text.size();
    std::string line(text.substr(0, bracket));
    // This pads but does not cut, so a name over 26 characters pushes the serving to the right.
    // Only the week exercise plan cuts its names, to 22, to make room for the days.
    line.resize(std::max(line.size(), kNameWidth), ' ');
    if (gPlanKind == WeekExercisePlan) line.resize(kWeekExerciseNameWidth);
    // The serving runs from after the "[" to before the text's last character, its "]".
    std::string serving(bracket + 1 < text.size() ? text.substr(bracket + 1, text.size() - bracket - 2) : "");
    // An exercise's serving begins with its calories per minute: "8.5 CAL/MIN" gives 8.5, and 30
    // minutes then add 255. Meal plans use the row's unitCalories instead.
    const float rate = static_cast<float>(LeadingNumber(serving.substr(0, serving.find(' '))));
    serving.resize(std::max(serving.size(), kServingWidth), ' ');
    line += serving;
    line.resize(std::max(line.size(), kLineWidth), ' ');

    const bool meal = IsMealPlan(gPlanKind);
    const float perAmount = meal ? gPlan.unitCalories[row] : rate;
    float total = 0.0f;
    for (int day = 0; day < DaysOfRows(); ++day) {
        const auto& amount = gPlan.amount[row][day];
        // Days are four columns apart: in a week meal plan Sunday is at 38 and Saturday at 38 + 24
        // = 62, in a week exercise plan each is one column further left.
        const std::size_t column = IsDayPlan(gPlanKind) ? 44 : (meal ? 38 : 37) + 4 * day;
        WriteAt(line, column, StoredText(amount));
        total += PlanAmount(row, day) * perAmount;
    }
    const std::size_t totalColumn = IsDayPlan(gPlanKind) ? 52 : 67;
    WriteAt(line, totalColumn, FormatText("%2.1f", total), totalColumn + kTotalWidth - 1);
    ReportAppend(line);
    return total;
}

void AppendTotal(float total) {
    if (IsDayPlan(gPlanKind)) {
        ReportAppend(Blanks(51) + Dashes(7));
        ReportAppend(Blanks(51) + FormatText("%4.1f Calories", total));
    } else {
        ReportAppend(Blanks(66) + Dashes(7));
        // The 54 blanks and the 12 characters before the number put it at column 66, under the
        // start of the dashes.
        ReportAppend(Blanks(54) + FormatText("Cal/week--> %2.1f", total));
    }
}

void AppendBreakdown() {
    ReportAppend(RdaSystemLine());
    if (gPlanKind == DayMealPlan) {
        ReportAppend("NUTRIENT BREAKDOWN (%RDAS) (%CAL):");
        // The dashes stop short of the heading's colon, here and in the week's version.
        ReportAppend(Dashes(33));
    } else {
        ReportAppend("AVERAGE DAILY NUTRIENT BREAKDOWN (%RDAS) (%CAL):");
        ReportAppend(Dashes(47));
    }
    // Besides adding the breakdown, this overwrites gFoodString and gFoodValues.
    PlanToFoodString(1);
}
}  // namespace

void PlanToBuffer() {
    // Starts the report afresh; otherwise the lines would follow those of the report before.
    gReport.lineCount = 0;
    AppendHeader();
    float total = 0.0f;
    for (int row = 0; row < gPlan.rowCount; ++row) total += AppendRowLine(row);
    AppendTotal(total);
    if (IsMealPlan(gPlanKind)) {
        AppendBreakdown();
    } else if (gPlanKind == WeekExercisePlan) {
        // A week's total of 2100 shows an average of 300.0.
        ReportAppend(FormatText("%2.1f cal / 7 days = %2.1f cal/day (average)", total, total / 7.0));
    }
}
