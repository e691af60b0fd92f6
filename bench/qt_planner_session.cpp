// A person's session in the planner, timed interaction by interaction: in the Qt window (the
// platform Qt is started with: offscreen, or a display) and under the scripted driver, on a data
// folder of the large food database, 1,000 week meal plans, 1,000 recipes and 1,000 own foods.
// An interaction lasts from the input's delivery until Qt has shown the result and is idle again
// (the program's next wait for input). Each session runs the same script; the table gives each
// line's median and 95th percentile over the runs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_helpers.h"
#include "drivers/automation/automation_driver.h"
#include "drivers/qt/focus_style.h"
#include "drivers/qt/qt_driver.h"
#include "food_databases.h"
#include "plans/plan_files.h"
#include "plans/plan_record_bytes.h"
#include "platform/program.h"
#include "recipes/recipe_file.h"
#include "recipes/recipe_record.h"
#include "recipes/recipe_table.h"
#include "resources/quorvin_resources.h"
#include "shell/winmain.h"
#include "support/working_directory.h"

namespace {
using Clock = std::chrono::steady_clock;
// Stored plans, recipes and own foods are all numbered 0 to 999. The session script opens "Recipe
// 500", so this must stay above 500.
constexpr int kStored = 1000;

// Made once by the scripted planner: the user, and a week plan of real foods to edit and analyse.
const char* const kSetupScript = R"(
command 10
type 199 "Sam Road"
type 160 "30"
type 161 "70"
type 162 "150"
click 182
click 191
click 190
click 190
command 24
type 700 "Bench week"
key enter
click 400
select 210 "Beef"
select 211 #0
click 215
click 2
type 470 "2"
type 471 "2"
type 472 "1"
click 420
)";

// One input line per interaction.
const char* const kSessionScript = R"(
command 11
dblclick 100 "Sam Road"
click 190
command 42
click 2
command 50
click 2
command 25
dblclick 701 "Bench week"
scroll 422 pagedown
scroll 422 pagedown
scroll 422 pageup
type 473 "3"
click 420
command 40
select 210 "Beef"
type 202 "beef chops"
key enter
type 202 "beef"
click 204
key enter
click 217
click 300
click 338
click 1
select 211 #0
click 216
click 1102
click 1103
click 2
command 26
dblclick 701 "Bench week"
scroll horizontal pagedown
click 1102
click 1104
click 1103
command 50
dblclick 301 "Recipe 500"
click 420
)";

// Keeps the script lines that stand for an interaction and drops empty lines, comments and lines
// starting with expect, dump or message. PrintTable pairs the line at index i with the i-th time
// of a run, so what is kept here has to match the program's waits one for one.
std::vector<std::string> InputLines(const std::string& script) {
    std::vector<std::string> lines;
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        if (!line.empty() && line[0] != '#' && line.rfind("expect", 0) != 0 && line.rfind("dump", 0) != 0 &&
            line.rfind("message", 0) != 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Writes into the current directory, so the data folder must be entered first. Opening with "wb"
// empties a plan file that is already there.
void WriteStoredPlans() {
    std::FILE* file = std::fopen(kMealPlanFileName, "wb");
    PlanRecordBytes record;
    for (int i = 0; i < kStored; ++i) {
        PlanRecord plan{};
        CopyInto(plan.name, "Plan " + std::to_string(i));
        plan.rowCount = kPlanRowsFilled;
        for (int row = 0; row < kPlanRowsFilled; ++row) {
            CopyInto(plan.rowText[row], "BEEF CHOPS RAW [3 oz]");
            // Row 0 gets 100 calories a unit, row 1 gets 101, and so on, so the rows differ
            // although their texts are the same.
            plan.unitCalories[row] = 100.0f + static_cast<float>(row);
            for (int day = 0; day < kPlanDays; ++day) CopyInto(plan.amount[row][day], std::to_string(day));
        }
        EncodePlan(plan, record);
        std::fwrite(record.data(), 1, record.size(), file);
    }
    std::fclose(file);
}

// Builds each recipe in the global gRecipe, which still holds the last one on return. The recipe
// records go straight to their file, while the food lines are gathered in two strings and written
// at the end.
void WriteStoredRecipesAndFoods() {
    std::FILE* recipes = std::fopen(kRecipeFileName, "wb");
    std::string recipeLines, ownFoods;
    for (int i = 0; i < kStored; ++i) {
        const std::string name = "Recipe " + std::to_string(i);
        ClearRecipe();
        CopyInto(gRecipe.name, name);
        gRecipe.serves = 4;
        for (int row = 0; row < 10; ++row) {
            // Even rows are bread and odd rows beef, five of each in a recipe.
            CopyInto(gRecipe.ingredientText[row], row % 2 ? "BEEF CHOPS RAW [3 oz]" : "BREAD WHOLE WHEAT [1 slice]");
            CopyInto(gRecipe.units[row], "1.5");
        }
        gRecipe.ingredientCount = 10;
        WriteRecipeRecord(recipes);
        // The "1" is followed by 37 * 4 = 148 commas, so each line ends in 148 empty fields.
        recipeLines += "00700,RECI," + name + ",1" + std::string(37 * 4, ',') + "\r\n";
        ownFoods += "00001,USER,OWN FOOD " + std::to_string(i) + ",1 BAR,100,50,1,2\r\n";
    }
    std::fclose(recipes);
    WorkingDirectory::Write(kRecipeFoodFileName, recipeLines);
    WorkingDirectory::Write(kNewFoodFileName, ownFoods);
}

// A parse error is printed but does not stop the caller, which still gets the script.
ParsedScript Parsed(const std::string& text, const std::string& name) {
    ParsedScript script = ParseScript(text, name);
    if (!script.error.empty()) std::cerr << script.error << '\n';
    return script;
}

// Runs the whole program once under the scripted driver and returns the driver's status, 0 for
// success. The diagnostics are printed only on failure. Windowing is reset afterwards because the
// same process starts the program again for the next run.
int RunScript(const std::string& script, const std::string& name) {
    std::ostringstream out, diagnostics;
    AutomationDriver driver(Parsed(script, name), out, diagnostics);
    RunProgram(driver, QuorvinResources(), WinMain);
    int status = driver.finish();
    ResetWindowing();
    if (status != 0) std::cerr << name << ": " << diagnostics.str();
    return status;
}

// The data folder, made once per run of the benchmark.
bool EnterDataFolder() {
    // The static initialiser runs on the first call only, and a failure is remembered, not
    // retried. The stored files come before the setup script because their writers start from
    // empty files and would wipe out anything the script had saved there.
    static const bool made = [] {
        BenchFoodDatabase::Enter(kLargeDatabaseTimes);
        WriteStoredPlans();
        WriteStoredRecipesAndFoods();
        return RunScript(kSetupScript, "setup.script") == 0;
    }();
    // Later calls skip the initialiser, so this is what takes them into the folder.
    BenchFoodDatabase::Enter(kLargeDatabaseTimes);
    return made;
}

// Input from the script, shown by `display`; each wait first lets the display finish and notes
// how long the interaction took.
class TimedSession : public Driver {
public:
    // Keeps references only, so both drivers must outlive the session. Passing the same driver
    // twice gives the scripted run without a separate display.
    TimedSession(AutomationDriver& script, Driver& display) : script_(script), display_(display) {}

    const std::vector<double>& milliseconds() const { return milliseconds_; }

    // One wait ends the interaction before it and starts the next. The clock starts only once the
    // script's wait has returned, so time spent inside that wait is not counted. At the first wait
    // nothing is running, which leaves the program's start-up out of the times.
    void waitForInput() override {
        finishInteraction();
        script_.waitForInput();
        started_ = Clock::now();
        running_ = true;
    }
    // The display is polled for its own events, but only the script decides whether input was
    // posted.
    bool pollInput() override {
        bool posted = script_.pollInput();
        if (shownApart()) display_.pollInput();
        return posted;
    }
    // The script answers message boxes, so a run in the Qt window does not depend on a person
    // closing them.
    int messageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) override {
        return script_.messageBox(owner, text, caption, style);
    }
    // Surfaces and measurements come from the display, so the program lays out and paints for the
    // window being timed.
    Canvas& windowSurface(HWND window) override { return display_.windowSurface(window); }
    std::unique_ptr<PrinterDevice> openPrinter(const std::string& driver, const std::string& device,
                                               const std::string& port) override {
        return script_.openPrinter(driver, device, port);
    }
    SIZE dialogBaseUnits(const FontSpec& font) override { return display_.dialogBaseUnits(font); }
    SIZE frameExtra(bool hasMenu) override { return display_.frameExtra(hasMenu); }
    RECT defaultWindowRect() override { return display_.defaultWindowRect(); }
    void showHelp(HWND owner, const std::string& helpFile, UINT command) override {
        script_.showHelp(owner, helpFile, command);
    }
    void closeHelp(const std::string& helpFile) override { script_.closeHelp(helpFile); }
    void setCursor(int cursorId) override { display_.setCursor(cursorId); }
    void modelChanged(HWND window, ModelChange what) override {
        // With a single driver in both roles the check keeps it from being told twice of one
        // change.
        if (shownApart()) display_.modelChanged(window, what);
        script_.modelChanged(window, what);
    }

private:
    bool shownApart() const { return &display_ != &script_; }
    // The display is polled before the clock is read, so its work counts towards the interaction.
    void finishInteraction() {
        if (shownApart()) {
            // Whatever Qt has to lay out and paint for the change.
            display_.pollInput();
            // A second round takes up events that the first one may have posted.
            display_.pollInput();
        }
        if (running_) {
            milliseconds_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started_).count());
            running_ = false;
        }
    }

    AutomationDriver& script_;
    Driver& display_;
    std::vector<double> milliseconds_;
    Clock::time_point started_;
    bool running_ = false;
};

// One entry for each completed run, holding its times in script order. They are global so that
// main can print them after the benchmarks have ended.
std::vector<std::vector<double>> gQtTimes, gScriptedTimes;

// One session; false with the reason skipped when the script did not run to its end.
bool RunSession(benchmark::State& state, bool inQt, std::vector<std::vector<double>>& times) {
    std::ostringstream out, diagnostics;
    AutomationDriver script(Parsed(kSessionScript, "session.script"), out, diagnostics);
    std::vector<double> milliseconds;
    if (inQt) {
        QtDriver qt;
        TimedSession session(script, qt);
        RunProgram(session, QuorvinResources(), WinMain);
        // Copied out because the session and the Qt driver end with this block, before windowing
        // is reset.
        milliseconds = session.milliseconds();
    } else {
        TimedSession session(script, script);
        RunProgram(session, QuorvinResources(), WinMain);
        milliseconds = session.milliseconds();
    }
    ResetWindowing();
    // A failed run returns before its times are stored, so the table covers completed runs only.
    if (script.finish() != 0) {
        state.SkipWithError(("session.script: " + diagnostics.str()).c_str());
        return false;
    }
    times.push_back(std::move(milliseconds));
    return true;
}

void Session(benchmark::State& state, bool inQt) {
    if (!EnterDataFolder()) {
        state.SkipWithError("the data folder could not be made");
        return;
    }
    std::vector<std::vector<double>>& times = inQt ? gQtTimes : gScriptedTimes;
    for (auto _ : state) {
        // RunSession has already reported the reason to the benchmark state.
        if (!RunSession(state, inQt, times)) return;
    }
    double worst = 0;
    for (const std::vector<double>& run : times) {
        for (double ms : run) worst = std::max(worst, ms);
    }
    state.counters["slowest_ms"] = worst;
}

void BM_SessionInQtWindow(benchmark::State& state) { Session(state, true); }
void BM_SessionScripted(benchmark::State& state) { Session(state, false); }
// A fixed count of nine runs gives the percentiles the same number of values in both modes.
BENCHMARK(BM_SessionInQtWindow)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionScripted)->Iterations(9)->Unit(benchmark::kMillisecond);

// Takes its values by copy because it sorts them. With no values it gives 0, which is what the
// table shows for a mode that was filtered out.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank. For nine values the median is 0.5 * 8 + 0.5 = 4.5, cut to index
    // 4, the fifth value; the 95th percentile is 0.95 * 8 + 0.5 = 8.1, index 8, which is the
    // slowest run.
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Per script line: over the runs, median and 95th percentile in ms, Qt beside scripted.
void PrintTable() {
    const std::vector<std::string> lines = InputLines(kSessionScript);
    auto column = [&](const std::vector<std::vector<double>>& runs, std::size_t line, double fraction) {
        std::vector<double> values;
        for (const std::vector<double>& run : runs) {
            // A run with fewer times than there are lines is left out of the lines it lacks.
            if (line < run.size()) values.push_back(run[line]);
        }
        return Percentile(values, fraction);
    };
    std::printf("\n%-32s %10s %10s %10s %10s\n", "interaction", "qt median", "qt p95", "scr median", "scr p95");
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // The width in the format pads but does not cut, so substr keeps long lines from pushing
        // the columns aside.
        std::printf("%-32s %10.2f %10.2f %10.2f %10.2f\n", lines[line].substr(0, 32).c_str(),
                    column(gQtTimes, line, 0.5), column(gQtTimes, line, 0.95), column(gScriptedTimes, line, 0.5),
                    column(gScriptedTimes, line, 0.95));
    }
    std::printf("runs: qt %zu, scripted %zu\n", gQtTimes.size(), gScriptedTimes.size());
}
}  // namespace

int main(int argc, char** argv) {
    // Qt needs its application object before any window is made, so it comes before the
    // benchmarks, even if only the scripted one is chosen.
    QApplication application(argc, argv);
    application.setStyle(new FocusStyle(QApplication::style()->name()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintTable();
    return 0;
}
