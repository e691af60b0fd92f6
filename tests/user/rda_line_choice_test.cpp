// Which lines of RDAS.DAT a user gets, by system, age and category, and where each field lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "rda_fixture.h"
#include "user/rda_lines.h"
#include "user/rda_systems.h"

namespace {
// Checks which lines of RDAS.DAT ChooseRdaLines picks and whether LoadRdaSystem then fills gRdas
// from those same lines. Each LineCase runs through two tests: the first compares the chosen line
// numbers, the second writes the made-up table, whose values tell their line and field, and
// compares the whole of gRdas. The second takes its expected slots from RdaColumnMap itself and
// would not notice a wrong entry there, so the map has tests of its own at the end.
constexpr int M = CategoryMale;
constexpr int F = CategoryFemale;
constexpr int P = CategoryPregnant;
constexpr int L1 = CategoryLactatingFirstHalf;
constexpr int L2 = CategoryLactatingSecondHalf;
constexpr int None = kNoRdaLine;

struct LineCase {
    int system;
    float age;
    int category;
    int base;
    int increment;
};

std::string CaseName(const testing::TestParamInfo<LineCase>& info) {
    const LineCase& c = info.param;
    const char* categories[] = {"male", "female", "pregnant", "lactating1", "lactating2"};
    std::string age = std::to_string(static_cast<int>(c.age * 10));
    return "system" + std::to_string(c.system) + "_" + categories[c.category] + "_age" + age + "tenths";
}

// Taking RdaTest as a base gives each case its own working directory, recorder and freshly reset
// user and options.
class RdaLineChoice : public RdaTest, public testing::WithParamInterface<LineCase> {};

TEST_P(RdaLineChoice, ChoosesTheBaseAndIncrementLines) {
    const LineCase& c = GetParam();
    RdaLines lines = ChooseRdaLines(c.system, c.age, c.category);
    EXPECT_EQ(lines.base, c.base);
    EXPECT_EQ(lines.increment, c.increment);
}

TEST_P(RdaLineChoice, LoadsThoseLinesFromTheFile) {
    const LineCase& c = GetParam();
    WorkingDirectory::Write(kRdaTableFileName, MadeUpTable());
    SetUser("Alice", c.age, c.category);
    // A value left over from before the load would show up as -5 in the comparison below.
    gRdas.fill(-5.0f);
    ASSERT_EQ(LoadRdaSystem(c.system), 0);
    // Slot 0 is the target of no field, so it stays zero here and the load must set it to zero as
    // well.
    NutrientValues expected{};
    for (int field = 1; field <= kRdaValueFields; ++field) {
        float value = MadeUpValue(c.base, field);
        if (c.increment != None) value += MadeUpValue(c.increment, field);
        expected[RdaColumnMap[field]] = value;
    }
    EXPECT_EQ(gRdas, expected);
    EXPECT_TRUE(driver.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Nas, RdaLineChoice,
                         testing::Values(LineCase{12, 17.0f, F, 42, None}, LineCase{12, 18.9f, M, 38, None},
                                         LineCase{12, 19.0f, M, 39, None}, LineCase{12, 24.0f, M, 39, None},
                                         LineCase{12, 24.5f, M, 40, None}, LineCase{12, 25.0f, M, 40, None},
                                         LineCase{12, 50.0f, M, 40, None}, LineCase{12, 51.0f, M, 41, None},
                                         LineCase{12, 19.0f, F, 43, None}, LineCase{12, 25.0f, F, 44, None},
                                         LineCase{12, 50.5f, F, 45, None}, LineCase{12, 16.0f, P, 46, None},
                                         LineCase{12, 60.0f, P, 46, None}, LineCase{12, 30.0f, L1, 47, None},
                                         LineCase{12, 30.0f, L2, 48, None}),
                         CaseName);

// Only two lines are in play: 51 for men and women, 52 for pregnant and lactating users, whatever
// the age.
INSTANTIATE_TEST_SUITE_P(UnitedStates, RdaLineChoice,
                         testing::Values(LineCase{13, 40.0f, M, 51, None}, LineCase{13, 16.0f, F, 51, None},
                                         LineCase{13, 17.0f, P, 52, None}, LineCase{13, 45.0f, L1, 52, None},
                                         LineCase{13, 99.0f, L2, 52, None}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Canadian, RdaLineChoice,
                         testing::Values(LineCase{14, 18.0f, M, 55, None}, LineCase{14, 18.0f, F, 60, None},
                                         LineCase{14, 18.5f, M, 56, None}, LineCase{14, 24.0f, F, 61, None},
                                         LineCase{14, 24.5f, M, 57, None}, LineCase{14, 49.0f, M, 57, None},
                                         LineCase{14, 49.5f, F, 63, None}, LineCase{14, 74.0f, M, 58, None},
                                         LineCase{14, 75.0f, M, 59, None}, LineCase{14, 80.0f, F, 64, None},
                                         LineCase{14, 30.0f, L1, 62, 66}, LineCase{14, 30.0f, L2, 62, 66},
                                         LineCase{14, 20.0f, P, 61, 65}, LineCase{14, 17.0f, P, 60, 65}),
                         CaseName);

// The women's lines serve pregnant and lactating users too: the tables have none of their own.
INSTANTIATE_TEST_SUITE_P(WorldHealth, RdaLineChoice,
                         testing::Values(LineCase{15, 19.0f, M, 69, None}, LineCase{15, 19.5f, M, 70, None},
                                         LineCase{15, 19.0f, F, 71, None}, LineCase{15, 40.0f, F, 72, None},
                                         LineCase{15, 25.0f, P, 72, None}, LineCase{15, 18.0f, L1, 71, None},
                                         LineCase{15, 30.0f, L2, 72, None}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(Australian, RdaLineChoice,
                         testing::Values(LineCase{16, 18.9f, M, 75, None}, LineCase{16, 18.0f, F, 78, None},
                                         LineCase{16, 19.0f, M, 76, None}, LineCase{16, 64.0f, M, 76, None},
                                         LineCase{16, 64.5f, M, 77, None}, LineCase{16, 64.0f, F, 79, None},
                                         LineCase{16, 70.0f, F, 80, None}, LineCase{16, 30.0f, L1, 79, 82},
                                         LineCase{16, 30.0f, L2, 79, 82}, LineCase{16, 30.0f, P, 79, 81},
                                         LineCase{16, 17.0f, P, 78, 81}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(British, RdaLineChoice,
                         testing::Values(LineCase{17, 18.9f, M, 85, None}, LineCase{17, 19.0f, M, 86, None},
                                         LineCase{17, 50.0f, M, 86, None}, LineCase{17, 50.5f, M, 87, None},
                                         LineCase{17, 16.0f, F, 88, None}, LineCase{17, 19.0f, F, 89, None},
                                         LineCase{17, 51.0f, F, 90, None}, LineCase{17, 25.0f, P, 89, 91},
                                         LineCase{17, 35.0f, L2, 89, 92}, LineCase{17, 17.0f, L1, 88, 92}),
                         CaseName);

// A personal table does not come from RDAS.DAT, so the load reports success without that file and
// must leave the values in place.
TEST_F(RdaTest, PersonalChoosesNoLineAndLeavesTheTableUntouched) {
    EXPECT_EQ(ChooseRdaLines(RdaPersonal, 30.0f, CategoryFemale).base, kNoRdaLine);
    gRdas.fill(7.0f);
    EXPECT_EQ(LoadRdaSystem(RdaPersonal), 0);
    NutrientValues sevens;
    sevens.fill(7.0f);
    EXPECT_EQ(gRdas, sevens);
}

TEST(RdaColumnMap, SendsEachFieldToADifferentNutrientAndNoneToTheGramWeight) {
    std::array<int, kRdaValueFields> targets;
    // Entry 0 is skipped because field 0 of a line is its label, not a value.
    std::copy(RdaColumnMap.begin() + 1, RdaColumnMap.end(), targets.begin());
    std::sort(targets.begin(), targets.end());
    // Sorted targets that read exactly 1 to 36 prove two things at once: no two fields share a
    // nutrient, and none goes to slot 0.
    for (int field = 0; field < kRdaValueFields; ++field) EXPECT_EQ(targets[field], field + 1);
}

// Literal numbers pin the map down where field order and table order differ; a swap of two entries
// would pass the test above.
TEST(RdaColumnMap, PlacesTheFieldsThatAreOutOfTableOrder) {
    EXPECT_EQ(RdaColumnMap[1], 2);    // Protein
    EXPECT_EQ(RdaColumnMap[2], 4);    // Total Fat
    EXPECT_EQ(RdaColumnMap[3], 3);    // Carbohydrates
    EXPECT_EQ(RdaColumnMap[5], 1);    // Calories
    EXPECT_EQ(RdaColumnMap[20], 11);  // Vitamin A
    EXPECT_EQ(RdaColumnMap[25], 20);  // Riboflavin
    EXPECT_EQ(RdaColumnMap[27], 19);  // Pantothenic
    EXPECT_EQ(RdaColumnMap[31], 32);  // Cystine
    EXPECT_EQ(RdaColumnMap[32], 31);  // Cholesterol
    EXPECT_EQ(RdaColumnMap[36], 7);   // PolyUnsat Fat
}
}  // namespace
