// One food's report with its heading, for a named user and with no user, and the plan's lines
// appended without heading.
#include <string>
#include <vector>

#include "nutrient_report_fixture.h"
#include "nutrition/nutrient_report.h"

namespace {
const std::vector<std::string> kFixtureNutrientLines = {
    "        Gram weight  200 gm",
    "           Calories  95.0 Cal   4.8% RDA",
    "            Protein  0.50 gm    1.1% RDA   2.2% CAL",
    "      Carbohydrates  25.0 gm    178% RDA   103% CAL",
    "          Total Fat  NA                    0.0% CAL",
    "      Total Sat Fat  0.10 gm    9.5% RDA   0.9% CAL",
    "      MonoUnsat Fat  0.00 gm               0.0% CAL",
    "      PolyUnsat Fat  0.30 gm               2.8% CAL",
    "            Alcohol  0.00 gm               0.0% CAL",
    "       Phytosterols  12.0 mg",
    "              Water  169 gm",
    "          Vitamin A  54.0 IU    1.1% RDA",
    "         Vitamin B6  0.04 mg    2.0% RDA",
    "        Vitamin B12  NA       ",
    "          Vitamin C  11.4 mg   19.0% RDA",
    "   Alpha Tocopherol  0.36 mg",
    "          Vitamin E  0.64 mg    6.4% RDA",
    "            Folacin  5.60 mcg   1.4% RDA",
    "        Niacin (B3)  0.15 mg    0.8% RDA",
    "   Pantothenic (B5)  0.12 mg",
    "    Riboflavin (B2)  0.03 mg    1.9% RDA",
    "       Thiamin (B1)  0.03 mg    2.0% RDA",
    "            Calcium  15.0 mg    1.9% RDA",
    "             Copper  0.08 mg",
    "               Iron  0.36 mg    3.6% RDA",
    "          Magnesium  10.0 mg    2.9% RDA",
    "          Manganese  0.09 mg",
    "        Phosphorous  14.5 mg    1.8% RDA",
    "          Potassium  230 mg    11.5% RDA",
    "               Zinc  0.08 mg    0.5% RDA",
    "           Caffeine  0.00 mg",
    "        Cholesterol  0.00 mg    0.0% RDA",
    "            Cystine  0.01 gm",
    "        Crude fiber  1.54 gm   30.8% RDA",
    "    Unsoluble fiber  3.80 gm",
    "        Total fiber  4.80 gm   19.2% RDA",
    "             Sodium  1200 mg    240% RDA",
};

// The heading depends on the user and on the RDA system, so each caller passes its own; the
// nutrient lines after it stay the same.
std::vector<std::string> WithHeading(const std::vector<std::string>& heading) {
    std::vector<std::string> lines = heading;
    lines.insert(lines.end(), kFixtureNutrientLines.begin(), kFixtureNutrientLines.end());
    return lines;
}

// The 50 old lines outnumber the 40 of the new report (3 of heading, 37 of nutrients), so a
// leftover line would make the comparison fail.
TEST_F(NutrientReportTest, AFoodReplacesTheReportWithItsHeadingAndOneLinePerNutrient) {
    FillReport(50);
    SetFoodString(kFixtureFood + "\r\n");
    EXPECT_EQ(NutrientsToBuffer(0), 0);
    // Carbohydrates show how the two percentages hang together: 25.0 gm at 3.92 Cal each is 98 of
    // 95.0 Cal, or 103% CAL. Their allowance of 58 is a share of calories, so the RDA column is
    // 103.2 / 58, or 178%. Protein's allowance of 44 is an amount, hence 0.50 / 44, or 1.1%. The
    // heading keeps only 12 characters of the serving size.
    EXPECT_EQ(ReportLines(), WithHeading({
                                 "RDA SYSTEM: NAS (National Academy of Sciences) RDAs for Pat Doe",
                                 "APPLE RAW WITH SKIN  [Serving size: 1 MEDIUM 2-3]",
                                 "",
                             }));
    EXPECT_TRUE(driver.messageBoxes.empty());
}

// The fill with -7 is a value the record cannot produce, so a zero found afterwards was written by
// the call.
TEST_F(NutrientReportTest, TheServingsAmountsAreLeftForTheGraph) {
    SetFoodString(kFixtureFood + "\r\n");
    gFoodValues.fill(-7.0f);
    NutrientsToBuffer(0);
    EXPECT_FLOAT_EQ(gFoodValues[0], 200.0f);  // the weight, not scaled
    EXPECT_FLOAT_EQ(gFoodValues[1], 95.0f);
    EXPECT_FLOAT_EQ(gFoodValues[4], 0.0f);     // "?"
    EXPECT_FLOAT_EQ(gFoodValues[18], 0.154f);  // as computed, not the 0.15 shown
    EXPECT_FLOAT_EQ(gFoodValues[36], 1200.0f);
}

TEST_F(NutrientReportTest, TheSystemLineNamesTheSystemInUse) {
    gOptions.rdaSystem = kRdaSystemPersonal;
    SetFoodString(kFixtureFood + "\r\n");
    NutrientsToBuffer(0);
    EXPECT_STREQ(gReport.lines[0], "RDA SYSTEM: Personal (user defined) RDAs for Pat Doe");
}

// Without a user the system line is dropped, which leaves two heading lines and 37 nutrients, 39
// in all. Every index is therefore one lower than in a report for a named user.
TEST_F(NutrientReportTest, WithNoUserTheReportStartsAtTheFoodAndShowsNoAllowances) {
    gUser = UserRecord{};
    ClearRdas();
    SetFoodString(kFixtureFood + "\r\n");
    NutrientsToBuffer(0);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[0], "APPLE RAW WITH SKIN  [Serving size: 1 MEDIUM 2-3]");
    EXPECT_EQ(lines[1], "");
    // No blanks up to column 30; the calorie shares still start at column 40.
    EXPECT_EQ(lines[2], "        Gram weight  200 gm");
    EXPECT_EQ(lines[3], "           Calories  95.0 Cal");
    EXPECT_EQ(lines[4], "            Protein  0.50 gm               2.2% CAL");
    EXPECT_EQ(lines[6], "          Total Fat  NA                    0.0% CAL");
    // "NA" brings three blanks of its own; with an allowance the same line is padded further, to
    // column 30.
    EXPECT_EQ(lines[15], "        Vitamin B12  NA   ");
    EXPECT_EQ(lines[38], "             Sodium  1200 mg");
    for (const std::string& line : lines) EXPECT_EQ(line.find("% RDA"), std::string::npos) << line;
}

// Sodium is the last field and touches the line end, so a stray carriage return would show up in
// its amount or its line. The last line is checked on its own for that reason.
TEST_F(NutrientReportTest, CrCrLfReadsAsCrLf) {
    SetFoodString(kFixtureFood + "\r\n");
    NutrientsToBuffer(0);
    std::vector<std::string> plain = ReportLines();
    NutrientValues plainValues = gFoodValues;

    SetFoodString(kFixtureFood + "\r\r\n");
    NutrientsToBuffer(0);
    EXPECT_EQ(ReportLines(), plain);
    EXPECT_EQ(gFoodValues, plainValues);
    EXPECT_EQ(gReport.lines[gReport.lineCount - 1], kFixtureNutrientLines.back());
}

// The plan's pseudo record as the plan analysis writes it: per 100 grams of the whole plan.
std::string PlanRecord(const NutrientValues& values) {
    // Four leading fields, then a comma before each value: the weight thus follows the fourth
    // comma, as it does in a food's record.
    std::string record = "#####,DRUV,PLAN,1";
    for (float value : values) record += FormatText(",%2.3f", static_cast<double>(value));
    return record + "\r\n";
}

// A weight of 450 gives the factor 4.5, which turns the values per 100 grams back into the plan's
// totals: 40 becomes 180 Cal and 3 becomes 13.5 gm of protein. That protein is 13.5 / 44, or 30.7%
// RDA, and at 4.25 Cal per gram 57.4 of 180 Cal, or 31.9% CAL.
TEST_F(NutrientReportTest, WithoutHeadingThePlansLinesFollowWhatTheReportHolds) {
    NutrientValues perHundredGrams{};
    perHundredGrams[0] = 450.0f;  // the plan's total grams
    perHundredGrams[1] = 40.0f;
    perHundredGrams[2] = 3.0f;
    perHundredGrams[36] = 300.0f;
    SetFoodString(PlanRecord(perHundredGrams));
    FillReport(12);

    EXPECT_EQ(NutrientsToBuffer(1), 0);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 12u + 37u);
    EXPECT_EQ(lines[11], "earlier line 11");
    EXPECT_EQ(lines[12], "        Gram weight  450 gm");
    EXPECT_EQ(lines[13], "           Calories  180 Cal    9.0% RDA");
    EXPECT_EQ(lines[14], "            Protein  13.5 gm   30.7% RDA  31.9% CAL");
    EXPECT_EQ(lines[48], "             Sodium  1350 mg    270% RDA");
    // The graph draws the plan's totals.
    EXPECT_FLOAT_EQ(gFoodValues[0], 450.0f);
    EXPECT_FLOAT_EQ(gFoodValues[1], 180.0f);
    EXPECT_FLOAT_EQ(gFoodValues[2], 13.5f);
    EXPECT_FLOAT_EQ(gFoodValues[36], 1350.0f);
}

TEST_F(NutrientReportTest, AnyNonZeroFlagLeavesOutTheHeading) {
    SetFoodString(kFixtureFood + "\r\n");
    FillReport(3);
    NutrientsToBuffer(-1);
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 3u + 37u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), kFixtureNutrientLines);
}
}  // namespace
