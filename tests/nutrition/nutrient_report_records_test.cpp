// Records the report meets besides a whole food: values not available, fields missing, and
// records that hold no values at all.
#include <string>
#include <vector>

#include "common/status.h"
#include "nutrient_report_fixture.h"
#include "nutrition/nutrient_report.h"

namespace {
// Puts records into gFoodString, runs NutrientsToBuffer and checks what it leaves in gReport and
// gFoodValues. A full report has 40 lines, three of heading and 37 of values, so value i stands on
// line i + 3. "?" shows as NA and a missing field as zero, while a record whose fourth comma is
// out of reach is refused before the report or the values are touched.
const std::string kEmptyRecordMessage = "Quorvin ERROR: Empty gFoodString in NutrientsToBuffer()";

bool HasPercentage(const std::string& line) {
    return line.find("% RDA") != std::string::npos || line.find("% CAL") != std::string::npos;
}

TEST_F(NutrientReportTest, CaloriesNotAvailableGiveNoPercentageOnAnyLine) {
    // Fills values 0 to 3; the loop adds the other 33.
    std::string record = "00002,USDA,WATER TAP,1 CUP,237,?,?,3";
    for (int i = 4; i < kNutrientCount; ++i) record += ",1";
    SetFoodString(record + "\r\n");
    NutrientsToBuffer(0);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[3], "        Gram weight  237 gm");
    EXPECT_EQ(lines[4], "           Calories  NA       ");  // padded for its allowance
    EXPECT_EQ(lines[5], "            Protein  NA       ");
    // 3 per 100 grams in a serving of 237 grams is 7.11; the filler value 1 gives 2.37.
    EXPECT_EQ(lines[6], "      Carbohydrates  7.11 gm  ");
    EXPECT_EQ(lines[8], "      Total Sat Fat  2.37 gm  ");
    // The fixture's allowances are set, so it is the missing calories that suppress the % RDA as
    // well as the % CAL.
    for (const std::string& line : lines) EXPECT_FALSE(HasPercentage(line)) << line;
    EXPECT_FLOAT_EQ(gFoodValues[1], 0.0f);
    EXPECT_FLOAT_EQ(gFoodValues[3], 7.11f);
}

TEST_F(NutrientReportTest, AServingWeightNotAvailableGivesZeroAmountsAndNoPercentage) {
    std::string record = "00003,USDA,SALT TABLE,1 TSP,?,10,5";
    for (int i = 3; i < kNutrientCount; ++i) record += ",5";
    SetFoodString(record + "\r\n");
    // No result can be -7, so a value the report failed to write would stand out.
    gFoodValues.fill(-7.0f);
    NutrientsToBuffer(0);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[3], "        Gram weight  NA   ");
    // Only the weight shows NA. It counts as 0 in the scaling, so 10 calories per 100 grams become
    // 10 x 0 / 100 = 0.00.
    EXPECT_EQ(lines[4], "           Calories  0.00 Cal ");
    EXPECT_EQ(lines[39], "             Sodium  0.00 mg  ");
    for (const std::string& line : lines) EXPECT_FALSE(HasPercentage(line)) << line;
    for (float value : gFoodValues) EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(NutrientReportTest, MissingValueFieldsReadAsZero) {
    SetFoodString("00004,USDA,PLAIN ROLL,1 ROLL,50,300\r\n");
    gFoodValues.fill(-7.0f);
    NutrientsToBuffer(0);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 40u);
    EXPECT_EQ(lines[1], "PLAIN ROLL  [Serving size: 1 ROLL]");
    EXPECT_EQ(lines[3], "        Gram weight  50.0 gm");
    // 300 x 50 / 100 is 150 calories, 7.5% of the allowance of 2000.
    EXPECT_EQ(lines[4], "           Calories  150 Cal    7.5% RDA");
    // A missing field is a known zero, unlike "?", so its percentages are printed.
    EXPECT_EQ(lines[5], "            Protein  0.00 gm    0.0% RDA   0.0% CAL");
    EXPECT_EQ(lines[39], "             Sodium  0.00 mg    0.0% RDA");
    EXPECT_FLOAT_EQ(gFoodValues[0], 50.0f);
    EXPECT_FLOAT_EQ(gFoodValues[1], 150.0f);
    for (int i = 2; i < kNutrientCount; ++i) EXPECT_FLOAT_EQ(gFoodValues[i], 0.0f) << i;
}

TEST_F(NutrientReportTest, ANegativeValueIsShownPerServingButLeftUnscaledForTheGraph) {
    SetFoodString("00005,USDA,ODD FOOD,1 G,200,50,-5\r\n");
    NutrientsToBuffer(1);
    EXPECT_STREQ(gReport.lines[2], "            Protein  -10.00 gm  -22.7% RDA   -42.5% CAL");
    // Positive values are stored per serving, as the 150 calories above; this one stays per 100
    // grams.
    EXPECT_FLOAT_EQ(gFoodValues[2], -5.0f);
}

struct RefusedRecord {
    const char* what;
    std::string record;
};

TEST_F(NutrientReportTest, ARecordWithoutItsServingSizeFieldChangesNothing) {
    const RefusedRecord cases[] = {
        {"empty", ""},
        {"three commas", "00006,USDA,APPLE,1 MEDIUM\r\n"},
        {"fourth comma at column 280", "00006,USDA,APPLE," + std::string(263, 'X') + ",200,50\r\n"},
    };
    for (const RefusedRecord& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks the report and the values, and clears the messages, anew for each case, so that a
        // change or a second message can be pinned on the record that caused it.
        FillReport(5);
        gFoodValues.fill(-7.0f);
        driver.messageBoxes.clear();
        SetFoodString(c.record);
        EXPECT_EQ(NutrientsToBuffer(0), kStatusFailed);
        EXPECT_EQ(driver.messageBoxes, std::vector<std::string>{kEmptyRecordMessage});
        ASSERT_EQ(gReport.lineCount, 5);
        EXPECT_STREQ(gReport.lines[0], "earlier line 0");
        for (float value : gFoodValues) EXPECT_FLOAT_EQ(value, -7.0f);
    }
}

TEST_F(NutrientReportTest, AFourthCommaAtColumn279IsStillFound) {
    // One X fewer than in the refused record, which makes 279 the last column where the comma
    // counts.
    SetFoodString("00007,USDA,APPLE," + std::string(262, 'X') + ",200,50\r\n");
    EXPECT_EQ(NutrientsToBuffer(0), 0);
    EXPECT_TRUE(driver.messageBoxes.empty());
    EXPECT_EQ(gReport.lineCount, 40);
    // Only 12 of the 262 X's reach the heading.
    EXPECT_STREQ(gReport.lines[1], "APPLE  [Serving size: XXXXXXXXXXXX]");
    EXPECT_FLOAT_EQ(gFoodValues[0], 200.0f);
}
}  // namespace
