// One nutrient's line: the number formats, the percentage columns and where they start.
#include <string>

#include "nutrient_report_fixture.h"
#include "nutrition/nutrient_line.h"

namespace {
// Gives NutrientLine() one field at a time and compares the whole line it appends to gReport,
// blanks included. Each case sets the nutrient's index, the weight that scales the field, the
// calories the shares are taken of, and the allowance. Name and unit come from NutrientTable, so
// BuildNutrientTable() in the fixture must have run first.
struct LineCase {
    const char* what;
    int index;
    float gramWeight;
    float servingCalories;
    const char* field;
    float allowance;
    const char* line;
};

// The decimals are chosen before rounding: 9.996 is below 10 and keeps two, so it prints as 10.00,
// while 10 itself prints as 10.0. The percentage comes after rounding: 0.996 shows as 1.00, which
// is 100% of 1 and not 99.6%.
const LineCase kLineCases[] = {
    {"two decimals below 10", 9, 100, 0, "9.994", 0, "       Phytosterols  9.99 mg"},
    {"two decimals up to 10", 9, 100, 0, "9.996", 0, "       Phytosterols  10.00 mg"},
    {"one decimal from 10", 9, 100, 0, "10", 0, "       Phytosterols  10.0 mg"},
    {"one decimal up to 100", 9, 100, 0, "99.96", 0, "       Phytosterols  100.0 mg"},
    {"none from 100", 9, 100, 0, "100", 0, "       Phytosterols  100 mg"},
    {"a leading point", 9, 100, 0, ".5", 0, "       Phytosterols  0.50 mg"},
    {"not a number", 9, 100, 95, "abc", 10, "       Phytosterols  0.00 mg    0.0% RDA"},
    {"per serving", 9, 40, 0, "25", 0, "       Phytosterols  10.0 mg"},
    {"the percentage of the amount shown", 9, 100, 95, "0.996", 1, "       Phytosterols  1.00 mg    100% RDA"},
    {"a negative allowance pads only", 9, 100, 95, "5", -2, "       Phytosterols  5.00 mg  "},
    {"a long amount is not cut", 9, 100, 95, "12345678", 1000, "       Phytosterols  12345678 mg 1234568% RDA"},
    {"no calories, no percentage", 9, 100, 0, "5", 10, "       Phytosterols  5.00 mg  "},
    {"alcohol's calories", 8, 100, 100, "10", -1, "            Alcohol  10.0 gm              69.4% CAL"},
    {"carbohydrates' calories", 3, 100, 100, "10", 50, "      Carbohydrates  10.0 gm   78.4% RDA  39.2% CAL"},
    {"a fat's calories", 6, 100, 100, "2", 10, "      MonoUnsat Fat  2.00 gm    180% RDA  18.0% CAL"},
    {"not available with calories", 2, 100, 95, "?", 44, "            Protein  NA                    0.0% CAL"},
};

TEST_F(NutrientReportTest, EachLineHasItsFormatAndColumns) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.what);
        gReport.lineCount = 0;
        // The trailing 7 is a second value that must still be unread after the call, because a
        // report reads its nutrients one after another from the same position.
        std::string record = std::string("00001,TEST,FOOD,1,") + c.field + ",7\r\n";
        FoodFieldWalk position(record);
        NutrientLine(c.index, c.gramWeight, c.servingCalories, NutrientTable[c.index].longName,
                     NutrientTable[c.index].unit, c.allowance, position);
        ASSERT_EQ(gReport.lineCount, 1);
        EXPECT_STREQ(gReport.lines[0], c.line);
        EXPECT_EQ(position.next(), "7");  // moved past its own field only
    }
}
}  // namespace
