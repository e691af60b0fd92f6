// recipe.dbs and the recipes' food lines in recifood.dbs: records byte for byte, saving, opening,
// deleting, the mixture's values, damaged files and failed rewrites.
#include "recipes/recipe_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/status.h"
#include "nutrition/food_record.h"
#include "platform/rewrite_faults.h"
#include "recipes/recipe_fixture.h"
#include "recipes/recipe_food.h"
#include "recipes/recipe_record.h"
#include "recipes/recipe_repair.h"

namespace {
using namespace std::string_literals;

// The record as the table of the file lays it out.
std::string RecordBytes(const std::string& name, const std::vector<std::pair<std::string, std::string>>& rows,
                        const std::string& notes, int serves) {
    // The head is 26 bytes: the name padded with zeros to 20, then three 16-bit numbers, low byte
    // first: ingredients, notes length and people. The high bytes are written as 0, so this helper
    // suits numbers below 256; tests that need larger or negative ones replace the bytes at 20 or
    // 22.
    std::string bytes = name;
    bytes.resize(20, '\0');
    const auto n = static_cast<char>(rows.size());
    bytes += std::string{n, '\0', static_cast<char>(notes.size()), '\0', static_cast<char>(serves), '\0'};
    for (const auto& row : rows) {
        std::string text = row.first;
        text.resize(36, '\0');
        bytes += text;
    }
    // The units come in a second pass because the record holds every 36-byte text before the first
    // 4-byte units cell, not text and units in pairs.
    for (const auto& row : rows) {
        std::string units = row.second;
        units.resize(4, '\0');
        bytes += units;
    }
    return bytes + notes;
}

// Names come back in file order, as far as the reader gets, so one comparison shows both where a
// record was put and where damage ended the reading.
std::vector<std::string> StoredNames() {
    std::vector<std::string> names;
    ForEachRecipeName([&](std::string_view name) {
        names.emplace_back(name);
        return true;
    });
    return names;
}

using RecipeFileTest = RecipeSessionTest;
using Messages = std::vector<std::string>;

// Both name foods that WriteRecipeFoods puts into dietfood.dat, where they stand in capitals: a
// banana serving weighs 200 g, an oats serving 30 g. The weights expected below follow from these.
const Ingredient kBanana{"Banana raw [1 medium]", "1"};
const Ingredient kOats{"Oats rolled [1/3 cup]", "2"};

TEST_F(RecipeFileTest, ARecordIsItsHeadThenTheTextsThenTheUnitsThenTheNotesWithoutTerminator) {
    MakeRecipe("Bake", 4, {kBanana, kOats}, "Mix.\r\nBake.");
    ASSERT_EQ(SaveRecipe(), 0);
    const std::string expected = RecordBytes("Bake", {{kBanana.text, "1"}, {kOats.text, "2"}}, "Mix.\r\nBake.", 4);
    // 26 bytes of head, 36 + 4 for each of two ingredients and 11 of notes, line break included,
    // make 117. This checks the helper's own layout before the file is compared with it.
    EXPECT_EQ(expected.size(), 26u + 40 * 2 + 11);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFileName), expected);
    EXPECT_EQ(gRecipe.notesLength, 11);
}

TEST_F(RecipeFileTest, SavingReplacesTheNamesakeInPlaceAndAppendsANewName) {
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        MakeRecipe(name, 2, {kBanana});
        ASSERT_EQ(SaveRecipe(), 0);
    }
    // Beta grows from 66 bytes to 116 with a second ingredient and ten bytes of notes, so Gamma
    // behind it has to move. Opening Gamma at the end shows that it was carried over whole.
    MakeRecipe("Beta", 6, {kOats, kBanana}, "Longer now");
    ASSERT_EQ(SaveRecipe(), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    ASSERT_EQ(OpenRecipe("Beta"), 0);
    EXPECT_EQ(gRecipe.serves, 6);
    EXPECT_EQ(gRecipe.ingredientCount, 2);
    EXPECT_STREQ(gRecipe.ingredientText[0], kOats.text);
    EXPECT_STREQ(gRecipe.units[1], "1");
    EXPECT_STREQ(gRecipe.notes, "Longer now");
    ASSERT_EQ(OpenRecipe("Gamma"), 0);
    EXPECT_STREQ(gRecipe.ingredientText[0], kBanana.text);
}

TEST_F(RecipeFileTest, NamesAreComparedExactlyButANewNameIsRefusedInAnyCaseAndAsStored) {
    MakeRecipe("Oat, bake", 2, {});
    ASSERT_EQ(SaveRecipe(), 0);
    // The comma is stored as a slash; commas separate the fields of the food line that carries the
    // same name.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Oat/ bake"}));
    // 1 means free and 0 taken. "OAT, BAKE" is taken too, because it would be stored as "OAT/
    // BAKE", which differs from the stored name only in case.
    EXPECT_EQ(RecipeNameIsFree("oat/ BAKE"), 0);
    EXPECT_EQ(RecipeNameIsFree("OAT, BAKE"), 0);
    EXPECT_EQ(RecipeNameIsFree("Oat bake"), 1);
    EXPECT_EQ(OpenRecipe("oat/ bake"), kStatusFailed);
    // A failed opening leaves no recipe in memory, not even the one made above.
    EXPECT_STREQ(gRecipe.name, "");
    ASSERT_EQ(OpenRecipe("Oat/ bake"), 0);
    EXPECT_STREQ(gRecipe.name, "Oat/ bake");
}

TEST_F(RecipeFileTest, EveryNameIsFreeWhileThereIsNoRecipeFile) { EXPECT_EQ(RecipeNameIsFree("Anything"), 1); }

// 200 g x 1 and 30 g x 2 for 2 people: 130 g a serving; per 100 g of the 260 g mixture, calories
// (200 x 90 + 60 x 380) / 260 = 156.9, protein (200 x 1.5 + 60 x 13) / 260 = 4.15 and
// carbohydrates (200 x 20 + 60 x 68) / 260 = 31.08.
TEST_F(RecipeFileTest, TheFoodLineHoldsAServingSWeightAndTheMixtureSValuesPer100Grams) {
    MakeRecipe("Banana, oat bake", 2, {kBanana, kOats});
    ASSERT_EQ(SaveRecipe(), 0);
    ASSERT_EQ(SaveRecipeFood(), 0);
    // The name is put in capitals, 156.9 is written as 157 and 31.08 as 31.1. The fifth value
    // comes from the oats alone: 60 x 6.5 / 260 = 1.50. With 32 zeros after the five values the
    // line has 37, as do the foods of the fixture.
    const std::string line = FoodLine("00700,RECI,BANANA/ OAT BAKE,1", "130,157,4.15,31.1,1.50", 32);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), line);
    EXPECT_EQ(FoodStringView(), line);
}

// The values per 100 g are shares of the mixture's weight, which is 0 here; the line must then
// hold 37 zeros and the save still succeed.
TEST_F(RecipeFileTest, ARecipeWithoutIngredientsWeighsNothing) {
    MakeRecipe("Empty", 4, {});
    ASSERT_EQ(SaveRecipeFood(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), FoodLine("00700,RECI,EMPTY,1", "0", 36));
}

// Honey stands in newfoods.dbs at 20 g a serving, so 3 units weigh 60 g. With 0 people taken as 1
// the whole 60 g is one serving, and the corrected number is also left in gRecipe.
TEST_F(RecipeFileTest, AnIngredientOfAPersonSOwnFoodsCountsAndANoServesRecipeServesOne) {
    MakeRecipe("Sweet", 0, {{"Honey [1 tbsp]", "3"}});
    ASSERT_EQ(SaveRecipeFood(), 0);
    EXPECT_EQ(gRecipe.serves, 1);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), FoodLine("00700,RECI,SWEET,1", "60,300", 35));
}

TEST_F(RecipeFileTest, SavingAgainReplacesTheFoodLineAndKeepsTheOthers) {
    WorkingDirectory::Write(kRecipeFoodFileName, FoodLine("00700,RECI,FIRST,1", "5", 36) +
                                                     FoodLine("00700,RECI,BAKE,1", "1", 36) +
                                                     FoodLine("00700,RECI,LAST,1", "5", 36));
    // One banana serving for one person gives 200 g and the banana's own values, since a mixture
    // of one food has that food's values per 100 g. The new line must take the old one's place
    // between FIRST and LAST.
    MakeRecipe("Bake", 1, {kBanana});
    ASSERT_EQ(SaveRecipeFood(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), FoodLine("00700,RECI,FIRST,1", "5", 36) +
                                                               FoodLine("00700,RECI,BAKE,1", "200,90,1.50,20", 33) +
                                                               FoodLine("00700,RECI,LAST,1", "5", 36));
}

TEST_F(RecipeFileTest, DeletingRemovesTheRecipeAndItsLineAndKeepsTheOthersInOrder) {
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        MakeRecipe(name, 2, {kBanana});
        ASSERT_EQ(SaveRecipe(), 0);
        ASSERT_EQ(SaveRecipeFood(), 0);
    }
    ASSERT_EQ(DeleteRecipe("Beta"), 0);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Alpha", "Gamma"}));
    const std::string lines = WorkingDirectory::Read(kRecipeFoodFileName);
    EXPECT_EQ(lines.find("BETA"), std::string::npos);
    EXPECT_LT(lines.find("ALPHA"), lines.find("GAMMA"));
    // Gamma was the last recipe made, not the deleted Beta, yet the delete empties gRecipe all the
    // same. Code that deletes cannot count on the recipe in memory afterwards.
    EXPECT_STREQ(gRecipe.name, "");
}

// Whole records before the damage are kept; nothing reads beyond what the file holds.
TEST_F(RecipeFileTest, ADamagedFileIsReadUpToItsDamage) {
    MakeRecipe("Good", 2, {kBanana}, "Fine");
    ASSERT_EQ(SaveRecipe(), 0);
    const std::string good = WorkingDirectory::Read(kRecipeFileName);
    // Each tail follows a good record. The bytes at 20 claim 0x1388 = 5000 ingredients, those at
    // 22 a notes length of -1 as a signed number; the cut at 50 leaves 24 of the first text's 36
    // bytes. The s suffix keeps the zeros inside "Bad\0\0", which a plain literal would lose on
    // becoming a string.
    const struct {
        const char* what;
        std::string tail;
    } damages[] = {
        {"too many ingredients", RecordBytes("Bad", {}, "", 1).replace(20, 2, "\x88\x13"s)},
        {"negative notes length", RecordBytes("Bad", {}, "", 1).replace(22, 2, "\xff\xff"s)},
        {"record cut short", RecordBytes("Bad", {{"Banana raw [1 medium]", "1"}}, "notes", 1).substr(0, 50)},
        {"head cut short", "Bad\0\0"s},
        {"name without terminator", std::string(20, 'N') + RecordBytes("", {}, "", 1).substr(20)},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        WorkingDirectory::Write(kRecipeFileName, good + damage.tail);
        EXPECT_EQ(OpenRecipe("Good"), 0);
        EXPECT_STREQ(gRecipe.notes, "Fine");
        // Looking for a name that does not come before the damage takes the reader into it.
        OpenRecipe("Bad");
        EXPECT_EQ(RecipeNameIsFree("Other"), 1);
        MakeRecipe("Other", 1, {});
        ASSERT_EQ(SaveRecipe(), 0);
        // The new recipe goes first: the damage may have begun inside the record read before it.
        EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Other", "Good"}));
        const std::string stored = WorkingDirectory::Read(kRecipeFileName);
        EXPECT_TRUE(stored.ends_with(good + damage.tail)) << "what was there is kept whole after it";
    }
}

// Notes fill at most 1023 bytes of their buffer, which ends the text: a head claiming 1024 is damage.
TEST_F(RecipeFileTest, AHeadClaimingNotesOf1024BytesEndsTheReadableRecords) {
    MakeRecipe("Good", 2, {kBanana}, "Fine");
    ASSERT_EQ(SaveRecipe(), 0);
    const std::string good = WorkingDirectory::Read(kRecipeFileName);
    // The length is stored low byte first, so ff 03 is 1023 and 00 04 is 1024. Both records really
    // hold as many bytes of notes as they claim: only the limit tells them apart, not a file that
    // ends early.
    const std::string longest = RecordBytes("Long", {}, "", 1).replace(22, 2, "\xff\x03"s) + std::string(1023, 'n');
    const std::string beyond = RecordBytes("Bad", {}, "", 1).replace(22, 2, "\x00\x04"s) + std::string(1024, 'n');
    WorkingDirectory::Write(kRecipeFileName, good + longest + beyond);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Good", "Long"}));
    ASSERT_EQ(OpenRecipe("Long"), 0);
    EXPECT_EQ(std::string(gRecipe.notes), std::string(1023, 'n'));
    EXPECT_EQ(OpenRecipe("Bad"), kStatusFailed);
}

TEST_F(RecipeFileTest, AnIngredientThatCannotBeFoundLeavesTheFoodLinesAsTheyWere) {
    WorkingDirectory::Write(kRecipeFoodFileName, FoodLine("00700,RECI,BAKE,1", "1", 36));
    // The banana is found and the kiwi is not: one unknown food refuses the whole line, and no
    // line is written from the rest.
    MakeRecipe("Bake", 2, {kBanana, {"Kiwi [1]", "1"}});
    EXPECT_EQ(SaveRecipeFood(), kStatusFailed);
    EXPECT_EQ(driver.messageBoxes, Messages{"Quorvin ERROR: Unable to find a food listed in the RECIPE!"});
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), FoodLine("00700,RECI,BAKE,1", "1", 36));
}

TEST_F(RecipeFileTest, WithoutAScratchFileNothingChangesAndTheUserIsTold) {
    MakeRecipe("Bake", 2, {kBanana});
    ASSERT_EQ(SaveRecipe(), 0);
    ASSERT_EQ(SaveRecipeFood(), 0);
    const std::string recipes = WorkingDirectory::Read(kRecipeFileName);
    const std::string lines = WorkingDirectory::Read(kRecipeFoodFileName);
    // Only the opening of the scratch file is made to fail. The hook stays set for all three calls
    // below, until the fixture's destructor takes it off.
    SetRewriteFaultHook([](RewriteStep step) { return step == RewriteStep::OpenScratch; });
    // People and ingredient differ from the saved recipe, so a write that got through would show
    // in the bytes.
    MakeRecipe("Bake", 4, {kOats});
    EXPECT_EQ(SaveRecipe(), kStatusFailed);
    EXPECT_EQ(SaveRecipeFood(), kStatusFailed);
    EXPECT_EQ(DeleteRecipe("Bake"), kStatusFailed);
    EXPECT_EQ(driver.messageBoxes,
              Messages(3, "Quorvin ERROR: Error opening temp file.\nThe system refused the save."));
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFileName), recipes);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), lines);
}

// The recipe goes first: a failure at the food line leaves only a line, which the next opening of
// recipes drops; a failure at the recipe leaves both.
TEST_F(RecipeFileTest, ADeleteCutShortKeepsTheRecipeWholeOrLeavesOnlyALineToDrop) {
    // A delete renames twice, first for recipe.dbs and then for recifood.dbs; each round makes one
    // of the two fail.
    for (int failingRename : {1, 2}) {
        WriteRecipeFoods();
        WorkingDirectory::Write(kRecipeFileName, "");
        const char* name = failingRename == 1 ? "Bake" : "Stew";
        MakeRecipe(name, 2, {kBanana});
        ASSERT_EQ(SaveRecipe(), 0);
        ASSERT_EQ(SaveRecipeFood(), 0);
        const std::string line = WorkingDirectory::Read(kRecipeFoodFileName);
        driver.messageBoxes.clear();
        // The && counts renames only, so other steps of a rewrite do not move the count.
        int renames = 0;
        SetRewriteFaultHook(
            [&](RewriteStep step) { return step == RewriteStep::Rename && ++renames == failingRename; });
        // With the second rename failing the delete still answers 0, because the recipe itself is
        // gone; the user is told of the failure in both rounds.
        EXPECT_EQ(DeleteRecipe(name), failingRename == 1 ? kStatusFailed : 0) << failingRename;
        // The hook refers to this round's variables, so it must be off before the round ends, and
        // the repair below has to run without faults.
        SetRewriteFaultHook(nullptr);
        EXPECT_EQ(driver.messageBoxes,
                  Messages{"Quorvin ERROR: Error opening temp file.\nThe system refused the save."});
        EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), line) << failingRename;
        // The repair acts only if recipe.dbs is newer than the food lines. In the first round
        // neither file was replaced, so the times are left alone and the line stays.
        if (failingRename == 2) AsIfCutShortAfterTheRecipes();
        ASSERT_EQ(RepairRecipeFoods(), 0);
        EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), failingRename == 1 ? line : "") << failingRename;
        EXPECT_EQ(OpenRecipe(name) == 0, failingRename == 1);
    }
}

// Whatever a crash between the two files left, the recipe records decide; nothing they cannot
// decide is touched.
TEST_F(RecipeFileTest, RepairMakesTheFoodLinesAgreeWithTheRecipes) {
    MakeRecipe("Bake", 2, {kBanana, kOats});
    ASSERT_EQ(SaveRecipe(), 0);
    ASSERT_EQ(SaveRecipeFood(), 0);
    const std::string bakeLine = WorkingDirectory::Read(kRecipeFoodFileName);
    MakeRecipe("Stew", 4, {kOats});
    ASSERT_EQ(SaveRecipe(), 0);
    ASSERT_EQ(SaveRecipeFood(), 0);
    const std::string agreed = WorkingDirectory::Read(kRecipeFoodFileName);
    // Stew was saved second and its line appended, so what follows Bake's line is Stew's.
    const std::string stewLine = agreed.substr(bakeLine.size());
    MakeRecipe("Lost", 1, {{"Gone food [1 cup]", "1"}});
    ASSERT_EQ(SaveRecipe(), 0);  // its food is not found: it never had a line, and gets none

    const std::string orphan = "00700,RECI,GHOST,1,10,1\r\n";
    // Stew's line begins "00700,RECI,STEW,1,15": 30 g x 2 for 4 people is 15 g. The comma after
    // the weight is at 20, so the cut keeps name and weight and puts 999 calories in place of 380.
    const std::string oldStew = stewLine.substr(0, stewLine.find(',', 20)) + ",999\r\n";
    struct Case {
        const char* what;
        std::string left;
    };
    for (const Case& c :
         {Case{"a recipe without its line", bakeLine}, Case{"a line older than its recipe", bakeLine + oldStew},
          Case{"a line without its recipe", orphan + agreed}, Case{"agreement", agreed}}) {
        // Writing the lines gives them a new time, so recipe.dbs has to be stamped newer after
        // each write, or the repair would leave the files alone.
        WorkingDirectory::Write(kRecipeFoodFileName, c.left);
        AsIfCutShortAfterTheRecipes();
        ASSERT_EQ(RepairRecipeFoods(), 0) << c.what;
        EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), agreed) << c.what;
    }
    // Repair is silent, even about Lost, whose food it cannot find.
    EXPECT_TRUE(driver.messageBoxes.empty());

    // Past a damaged record recipes cannot be read: their lines are not taken for orphans.
    WorkingDirectory::Write(kRecipeFileName, WorkingDirectory::Read(kRecipeFileName) + std::string(30, '\xff'));
    // The 30 bytes added exceed a 26-byte head and claim negative counts. GHOST might be a recipe
    // behind them, so its line, dropped above, now has to stay.
    WorkingDirectory::Write(kRecipeFoodFileName, orphan + agreed);
    AsIfCutShortAfterTheRecipes();
    ASSERT_EQ(RepairRecipeFoods(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), orphan + agreed);
}

// Only recipes newer than their lines are a save cut short: food lines written after the recipes are
// theirs, however they read, and opening recipes stays cheap.
TEST_F(RecipeFileTest, RepairReadsTheFilesOnlyWhenTheRecipesAreNewerThanTheirLines) {
    MakeRecipe("Bake", 2, {kBanana});
    ASSERT_EQ(SaveRecipe(), 0);
    ASSERT_EQ(SaveRecipeFood(), 0);
    const std::string agreed = WorkingDirectory::Read(kRecipeFoodFileName);
    const std::string orphan = "00700,RECI,GHOST,1,10,1\r\n";
    WorkingDirectory::Write(kRecipeFoodFileName, orphan + agreed);
    ASSERT_EQ(RepairRecipeFoods(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), orphan + agreed) << "lines newer than the recipes";

    // The contents are the same as before and only the time of recipe.dbs moves, which is enough
    // for the orphan to be dropped.
    AsIfCutShortAfterTheRecipes();
    ASSERT_EQ(RepairRecipeFoods(), 0);
    EXPECT_EQ(WorkingDirectory::Read(kRecipeFoodFileName), agreed);
}

// The fixture writes food files only, so recipe.dbs does not exist here.
TEST_F(RecipeFileTest, OpeningWithoutAFileSaysThereAreNoRecipes) {
    EXPECT_EQ(OpenRecipe("Bake"), kStatusFailed);
    EXPECT_EQ(driver.messageBoxes, Messages{"Quorvin ERROR: No recipes found on disk."});
}
}  // namespace
