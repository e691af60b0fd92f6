// The View Foods dialog over the shipped foods with a category index damaged at one category: that
// category lists nothing instead of leaving the foods of the one chosen before it on view.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "food_database.h"
#include "support/planner_run.h"

namespace {
constexpr int kBreads = 12;

struct DamagedEntryCase {
    const char* label;
    // The shipped run starts, changed.
    void (*damage)(std::vector<std::int32_t>& runStarts);
};

class DamagedBreadsEntry : public testing::TestWithParam<DamagedEntryCase> {
protected:
    DamagedBreadsEntry() {
        for (const char* file : {"dietfood.dat", "catindex.dat", "cattable.dat"}) PlannerDirectory::CopyData(file);
        std::vector<std::int32_t> runStarts = fooddb::LittleEndianNumbers(PlannerDirectory::Read("catindex.dat"));
        GetParam().damage(runStarts);
        PlannerDirectory::Write("catindex.dat", fooddb::LittleEndianBytes(runStarts));
    }

    PlannerDirectory directory;
};

TEST_P(DamagedBreadsEntry, ListsNothingAfterAnotherCategory) {
    PlannerRun run = RunPlanner("command 40\n"
                                "select 210 \"Beans\"\n"
                                "expect selected 211 \"Baked beans canned\"\n"
                                "select 210 \"Breads\"\n"
                                "expect list 211\n"
                                "click 216\n"
                                "expect dialog FOODSEARCH\n"
                                "click 2\n"
                                "expect main\n");
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DamagedBreadsEntry,
    testing::Values(DamagedEntryCase{"Negative", [](std::vector<std::int32_t>& starts) { starts[kBreads] = -4; }},
                    DamagedEntryCase{"PastTheTable",
                                     [](std::vector<std::int32_t>& starts) { starts[kBreads] = 1 << 20; }},
                    DamagedEntryCase{"CutShort", [](std::vector<std::int32_t>& starts) { starts.resize(10); }}),
    [](const testing::TestParamInfo<DamagedEntryCase>& test) { return std::string(test.param.label); });
}  // namespace
