/*
 * Checks the texts that BuildNutrientTable puts in NutrientTable. Both tests call it first,
 * because they read the global table it fills. The blanks in names and abbreviations are part of
 * the expected text, so trimming them would break the checks.
 */
#include "common/nutrient_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
TEST(NutrientTable, LongNamesAreRightAlignedInSixteen) {
    BuildNutrientTable();
    for (const NutrientEntry& entry : NutrientTable) {
        // A short name gets its width from leading blanks: "Calories" has 8 letters and 8 blanks
        // before them.
        EXPECT_EQ(std::strlen(entry.longName), 16u) << entry.longName;
    }
    EXPECT_STREQ(NutrientTable[0].longName, "     Gram weight");
    EXPECT_STREQ(NutrientTable[1].longName, "        Calories");
    EXPECT_STREQ(NutrientTable[15].longName, "Alpha Tocopherol");
    EXPECT_STREQ(NutrientTable[19].longName, "Pantothenic (B5)");
    EXPECT_STREQ(NutrientTable[20].longName, " Riboflavin (B2)");
    EXPECT_STREQ(NutrientTable[36].longName, "          Sodium");
}

TEST(NutrientTable, UnitsAndAbbreviationsKeepTheirBlanks) {
    BuildNutrientTable();
    struct Expected {
        int index;
        const char* unit;
        const char* abbreviation;
    };
    for (Expected e : {Expected{0, "gm", "Wt."}, Expected{1, "Cal", " Cal"}, Expected{11, "IU", "  A"},
                       Expected{12, "mg", " B6"}, Expected{13, "mcg", " B12"}, Expected{16, "mg", "  E"},
                       Expected{19, "mg", " B5"}, Expected{34, "gm", "DFib"}, Expected{36, "mg", "Sodi"}}) {
        // The index in the message tells which row failed.
        EXPECT_STREQ(NutrientTable[e.index].unit, e.unit) << e.index;
        EXPECT_STREQ(NutrientTable[e.index].abbreviation, e.abbreviation) << e.index;
    }
}
}  // namespace
