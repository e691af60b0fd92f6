// A food line's figure no food holds (1e999, 3.4e38) reads as no value, as "?" does: never as an
// infinity in a report, a sum or a plan's totals.
#include <cmath>
#include <string>

#include "nutrient_report_fixture.h"
#include "nutrition/food_record.h"
#include "nutrition/nutrient_line.h"

namespace {
// Feeds the same extreme figures to the report line and to the parsers of a food line, and expects
// 0 from each. Some of them, such as 1e10, are finite as floats, so a test for infinity alone
// would not pass.
const char* const kBeyondAnyFood[] = {"1e999", "-1e999", "3.4e38", "1e10", "-2e9"};

// Gives an empty string unless exactly one line was added.
std::string ReportLineOf(const std::string& field) {
    gReport.lineCount = 0;
    const std::string record = "00001,TEST,FOOD,1," + field + ",7\r\n";
    FoodFieldWalk position(record);
    NutrientLine(9, 100, 95, NutrientTable[9].longName, NutrientTable[9].unit, 10, position);
    return gReport.lineCount == 1 ? gReport.lines[0] : "";
}

TEST_F(NutrientReportTest, AFigureBeyondAnyFoodIsShownAsNotAvailable) {
    const std::string notAvailable = ReportLineOf("?");
    // Makes sure the reference is a real line, since two empty strings would also compare equal.
    ASSERT_NE(notAvailable.find("NA"), std::string::npos);
    for (const char* field : kBeyondAnyFood) {
        EXPECT_EQ(ReportLineOf(field), notAvailable) << field;
        EXPECT_EQ(gFoodValues[9], 0.0f) << field;
    }
    // A large but accepted figure must still be shown.
    EXPECT_NE(ReportLineOf("999999"), notAvailable);
}

TEST(FoodValueRange, AFigureBeyondAnyFoodAddsNothing) {
    for (const char* field : kBeyondAnyFood) {
        SCOPED_TRACE(field);
        const std::string line = std::string("01234,SRCE,APPLE,1 MEDIUM,") + field + "," + field + ",5\r\n";
        EXPECT_EQ(ParseGramWeight(line), 0.0f);
        EXPECT_EQ(ParseCalories(line), 0.0f);
        NutrientValues values;
        ParseFoodValues(line, values);
        EXPECT_EQ(values[0], 0.0f);
        EXPECT_EQ(values[1], 0.0f);
        // The field after the refused ones is still read in its place, and unscaled.
        EXPECT_EQ(values[2], 5.0f);
    }
}
}  // namespace
