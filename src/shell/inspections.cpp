/*
 * Prints the program's shared state as plain text, one named inspection for each part, such as the
 * report, the user or the recipe. RegisterQuorvinInspections ties the names to the dump functions,
 * which write to the given stream whatever the globals hold when they run. Text fields pass
 * through StoredText, and fractional numbers through one common format.
 */
#include "shell/inspections.h"

#include <cstring>
#include <ostream>
#include <string_view>

#include "common/record_bytes.h"
#include "common/report.h"
#include "common/report_view_state.h"
#include "common/text_helpers.h"
#include "nutrition/food_list.h"
#include "nutrition/food_record.h"
#include "plans/plan_table.h"
#include "platform/inspection.h"
#include "recipes/recipe_table.h"
#include "user/options.h"
#include "user/rdas.h"
#include "user/user_record.h"

namespace {
template <std::size_t N>
std::string_view Text(const char (&buffer)[N]) {
    return StoredText(buffer);
}

// Six significant digits without trailing zeros: 70.5 prints as 70.5, 2000 as 2000 and 1234567 as
// 1.23457e+06.
std::string Number(double value) { return FormatText("%.6g", value); }

void DumpValues(std::ostream& out, const NutrientValues& values) {
    for (float value : values) {
        out << Number(value) << '\n';
    }
}

void DumpReport(std::ostream& out) {
    for (int i = 0; i < gReport.lineCount; ++i) {
        // An empty line still prints its line break, so output line n is report line n.
        out << Text(gReport.lines[i]) << '\n';
    }
}

void DumpTitles(std::ostream& out) { out << Text(gReportTitle) << '\n' << Text(gReportSubtitle) << '\n'; }

void DumpFoodList(std::ostream& out) {
    for (int i = 0; i < gFoodList.count; ++i) {
        out << Text(gFoodList.entries[i]) << '\n';
    }
}

void DumpFoodString(std::ostream& out) {
    std::string_view line = FoodStringView();
    // Only the first line is printed; without a line break find_first_of gives npos and substr
    // takes the whole text.
    out << line.substr(0, line.find_first_of("\r\n")) << '\n';
}

void DumpUser(std::ostream& out) {
    out << "name=" << Text(gUser.name) << '\n'
        << "age=" << Number(gUser.age) << '\n'
        << "height=" << Number(gUser.height) << '\n'
        << "weight=" << Number(gUser.weight) << '\n'
        << "metabolicFactor=" << gUser.metabolicFactor << '\n'
        << "frameSize=" << gUser.frameSize << '\n'
        << "category=" << gUser.category << '\n'
        << "activity=" << gUser.activity << '\n'
        << "weightGoal=" << Number(gUser.weightGoal) << '\n'
        << "targetIntake=" << gUser.targetIntake << '\n'
        << "targetExpenditure=" << gUser.targetExpenditure << '\n';
}

void DumpOptions(std::ostream& out) {
    out << "caloriesPerPound=" << Number(gOptions.caloriesPerPound) << '\n'
        << "database=" << gOptions.database << '\n'
        << "defaultDatabase=" << gOptions.defaultDatabase << '\n'
        << "rdaSystem=" << gOptions.rdaSystem << '\n'
        << "defaultRdaSystem=" << gOptions.defaultRdaSystem << '\n';
}

void DumpPlan(std::ostream& out) {
    out << "planKind=" << gPlanKind << '\n'
        << "name=" << Text(gPlan.name) << '\n'
        << "rowCount=" << gPlan.rowCount << '\n';
    // rowCount is printed as it stands, but the loop also stops at kPlanRows so that a larger
    // count cannot lead past the arrays.
    for (int row = 0; row < gPlan.rowCount && row < kPlanRows; ++row) {
        // A row prints as calories|text|amount|amount and so on, with a bar before each amount.
        out << Number(gPlan.unitCalories[row]) << '|' << Text(gPlan.rowText[row]);
        for (const auto& amount : gPlan.amount[row]) {
            out << '|' << Text(amount);
        }
        out << '\n';
    }
}

// Line breaks of the notes as escapes, so the notes stay one line.
void DumpNotes(std::ostream& out) {
    out << "notes=";
    // Notes of two lines, a and b with CR LF between them, print as notes=a\r\nb.
    for (char c : Text(gRecipe.notes)) {
        if (c == '\r') {
            out << "\\r";
        } else if (c == '\n') {
            out << "\\n";
        } else {
            out << c;
        }
    }
    out << '\n';
}

void DumpRecipe(std::ostream& out) {
    out << "name=" << Text(gRecipe.name) << '\n'
        << "ingredientCount=" << gRecipe.ingredientCount << '\n'
        << "notesLength=" << gRecipe.notesLength << '\n'
        << "serves=" << gRecipe.serves << '\n';
    // The second test keeps the reads within the 40 stored rows, whatever count was just printed.
    for (int i = 0; i < gRecipe.ingredientCount && i < kRecipeIngredients; ++i) {
        out << Text(gRecipe.ingredientText[i]) << '|' << Text(gRecipe.units[i]) << '\n';
    }
    DumpNotes(out);
}

void DumpWindowState(std::ostream& out) {
    // The cast prints the report kind as its number.
    out << "viewMode=" << gViewMode << '\n' << "reportKind=" << static_cast<int>(gReportKind) << '\n';
}
}  // namespace

void RegisterQuorvinInspections() {
    RegisterInspection("report", DumpReport);
    RegisterInspection("titles", DumpTitles);
    RegisterInspection("foodlist", DumpFoodList);
    RegisterInspection("foodstring", DumpFoodString);
    // Two tables share DumpValues, so each lambda names its own; the table is read when the
    // inspection runs, not at registration.
    RegisterInspection("values", [](std::ostream& out) { DumpValues(out, gFoodValues); });
    RegisterInspection("rdas", [](std::ostream& out) { DumpValues(out, gRdas); });
    RegisterInspection("user", DumpUser);
    RegisterInspection("options", DumpOptions);
    RegisterInspection("plan", DumpPlan);
    RegisterInspection("recipe", DumpRecipe);
    RegisterInspection("window", DumpWindowState);
}
