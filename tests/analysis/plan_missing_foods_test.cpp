// A plan listing foods the food files lack says so once, naming how many, however many rows they
// fill: a damaged plan of 86 such rows must not stack 86 boxes.
#include <gtest/gtest.h>

#include <string>

#include "analysis/plan_report.h"
#include "nutrition/food_record.h"
#include "plans/plan_fixture.h"
#include "plans/plan_table.h"
#include "support/typical_user.h"
#include "support/user_dialog_harness.h"
#include "user/energy_targets.h"
#include "user/user_record.h"

namespace {
struct MissingCase {
    const char* label;
    PlanKind kind;
    int missing;
    std::string script;
};

class PlanMissingFoods : public testing::TestWithParam<MissingCase> {
protected:
    PlanMissingFoods() {
        for (const char* file : {"dietfood.dat", "catindex.dat", "cattable.dat"}) PlannerDirectory::CopyData(file);
    }
    PlannerDirectory directory;
};

TEST_P(PlanMissingFoods, AreToldInOneMessage) {
    const MissingCase& c = GetParam();
    PlanRecord plan = MakePlan("P", {{"Beer light [12 fl oz]", 102.66f, {"2", "1"}}});
    if (c.missing == 1) {
        plan = MakePlan("P", {{"Beer light [12 fl oz]", 102.66f, {"2", "1"}}, {"Unicorn [1 oz]", 50.0f, {"1"}}});
    } else {
        // As a damaged count reads: rows past the last one stored, empty.
        plan.rowCount += c.missing;
    }
    UserDialogRun run = RunFromMainWindow(c.script, [&] {
        gUser = TypicalUser();
        gMetabolicCoefficient = 0.021f;
        gPlanKind = c.kind;
        gPlan = plan;
        PlanToBuffer();
    });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.messages.size(), c.missing > 0 ? 1u : 0u);
    // The foods found still count.
    EXPECT_GT(gFoodValues[0], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Plans, PlanMissingFoods,
    testing::Values(MissingCase{"None", DayMealPlan, 0, ""},
                    MissingCase{"OneNamesIt", DayMealPlan, 1,
                                "message \"UNICORN\" \"Unable to find a food listed in the PLAN!\"\n"},
                    MissingCase{"ADamagedCountInADay", DayMealPlan, kPlanRowsFilled - 1,
                                "message \"Quorvin ERROR\" \"Unable to find 88 foods listed in the PLAN!\"\n"},
                    MissingCase{"ManyInAWeek", WeekMealPlan, 3,
                                "message \"Quorvin ERROR\" \"Unable to find 3 foods listed in the PLAN!\"\n"}),
    [](const auto& test) { return std::string(test.param.label); });
}  // namespace
