// Rescaling a recipe's units to a new number of people.
#include "recipes/recipe_rows.h"

#include <gtest/gtest.h>

#include "recipes/recipe_fixture.h"

namespace {
TEST(RecipeRescale, UnitsFollowThePeopleAsOneDecimalCutToThreeCharacters) {
    MakeRecipe("Bake", 4, {{"A [1]", "2"}, {"B [1]", "1"}, {"C [1]", "10"}, {"D [1]", ""}, {"E [1]", "1/2"}});
    RescaleUnits(4, 6);
    EXPECT_STREQ(gRecipe.units[0], "3.0");
    EXPECT_STREQ(gRecipe.units[1], "1.5");
    EXPECT_STREQ(gRecipe.units[2], "15.");
    EXPECT_STREQ(gRecipe.units[3], "0.0");
    EXPECT_STREQ(gRecipe.units[4], "1.5");
}
}  // namespace
