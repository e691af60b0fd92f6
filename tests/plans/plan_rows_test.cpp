// Deleting rows: the others close up with their texts, calories and amounts, and nothing stale
// stays behind them.
#include <gtest/gtest.h>

#include <array>

#include "plan_fixture.h"
#include "plans/plan_delete_dialog.h"
#include "support/session_test.h"

namespace {
using PlanRows = SessionTest;

TEST_F(PlanRows, TheRowsLeftCloseUpInTheirOrderAndTheRestIsBlank) {
    gPlan = MakePlan("W", {{"A [1]", 1.0f, {"1"}},
                           {"B [2]", 2.0f, {"", "2"}},
                           {"C [3]", 3.0f, {"", "", "3"}},
                           {"D [4]", 4.0f, {"4", "4", "4", "4", "4", "4", "4"}}});
    std::array<bool, kPlanRows> doomed{};
    doomed[0] = doomed[2] = true;
    RemovePlanRows(doomed);
    const PlanRecord expected =
        MakePlan("W", {{"B [2]", 2.0f, {"", "2"}}, {"D [4]", 4.0f, {"4", "4", "4", "4", "4", "4", "4"}}});
    EXPECT_EQ(RecordBytes(gPlan), RecordBytes(expected));

    doomed.fill(true);
    RemovePlanRows(doomed);
    EXPECT_EQ(RecordBytes(gPlan), RecordBytes(MakePlan("W")));
}
}  // namespace
