// Plans outlive the run that made them: a later run of the planner opens them as saved.
#include <gtest/gtest.h>

#include "support/planner_run.h"

namespace {
// Both runs enter the same user first, because the rates shown for exercises depend on the current
// weight.
constexpr const char* kNewUser = "command 10\ntype 199 \"Ann\"\ntype 160 \"40\"\ntype 161 \"64\"\ntype 162 \"150\"\n"
                                 "click 190\n";

// The first run saves a week plan and then a day plan. The second opens the week plan by name,
// while the day plan comes back as soon as command 19 is given.
TEST(PlanRuns, AWeekPlanAndADayPlanSavedInOneRunOpenInTheNext) {
    PlannerDirectory directory;
    WorkingDirectory::CopyData("RDAS.DAT");
    PlannerRun first = RunPlanner(std::string(kNewUser) +
                                  "command 21\ntype 700 \"Walks\"\nkey enter\nclick 400\nselect 210 #0\nclick 215\n"
                                  "type 471 \"45\"\nclick 420\n"
                                  "command 19\nclick 400\nselect 210 #1\nclick 215\ntype 470 \"20\"\nclick 420\n");
    ASSERT_EQ(first.exitCode, 0) << first.diagnostics;
    PlannerRun second = RunPlanner(std::string(kNewUser) + "command 22\ndblclick 701 \"Walks\"\ndump plan\nclick 2\n"
                                                           "command 19\ndump plan\nclick 2\n");
    ASSERT_EQ(second.exitCode, 0) << second.diagnostics;
    // Amounts are listed from Sunday: the 45 typed into 471 is the second, and the 20 typed into
    // 470 is the first.
    EXPECT_EQ(second.output,
              "planKind=1\nname=Walks\nrowCount=1\n0|Backpacking  [7.70 cal/min]||45|||||\n"
              "planKind=4\nname=1 DAY EXERCISE PLAN\nrowCount=1\n0|Backstroke  [10.64 cal/min]|20||||||\n");
}
}  // namespace
