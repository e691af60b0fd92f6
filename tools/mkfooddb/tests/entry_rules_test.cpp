// What a shipped food must be so that the planner can list it, find it again and show it.
#include <gtest/gtest.h>

#include "entry_rules.h"
#include "input_error.h"
#include "temp_dir.h"

namespace {

// Checks single food entries against the rules for shipping, before any database is built. Each
// refusal case starts from the valid entry made here, spoils one field and expects a message that
// names both the source row and the broken rule. Since the starting entry passes unspoiled, a
// refusal can be traced to the one change. A last test covers the lookup of category numbers by
// name.
fooddb::FoodEntry GoodEntry() {
    fooddb::FoodEntry entry;
    entry.name = "MILK WHOLE COW";
    entry.tag = "IFCT";
    entry.serving = "1 CUP";
    entry.category = 25;  // Dairy
    entry.origin = "map.csv line 4";
    for (auto& value : entry.values) value = "1.5";
    // An unknown value is written as a question mark and is accepted here; the serving weight at
    // index 0 may not be unknown.
    entry.values[13] = "?";
    return entry;
}

TEST(CheckShippedEntry, AcceptsAnOrdinaryFoodAndTheLongestName) {
    auto entry = GoodEntry();
    EXPECT_NO_THROW(fooddb::CheckShippedEntry(entry));
    // 25 characters is the longest name allowed, and the serving below has exactly 12, its own
    // limit.
    entry.name = std::string(25, 'X');
    entry.serving = "1 SLICE 14IN";
    // A decimal without a leading zero counts as a number.
    entry.values[1] = ".5";
    EXPECT_NO_THROW(fooddb::CheckShippedEntry(entry));
}

// A plain function pointer is enough because the lambdas below capture nothing. The first member
// becomes the test's name, so it must be unique and hold only letters, digits or underscores.
struct BadEntry {
    const char* what;
    void (*spoil)(fooddb::FoodEntry&);
    const char* message;
};

class CheckShippedEntryRefuses : public ::testing::TestWithParam<BadEntry> {};

TEST_P(CheckShippedEntryRefuses, NamingTheRow) {
    auto entry = GoodEntry();
    GetParam().spoil(entry);
    // Row and reason are matched separately, so each table row needs to state only its reason.
    EXPECT_REFUSED(fooddb::CheckShippedEntry(entry), "map.csv line 4: ");
    EXPECT_REFUSED(fooddb::CheckShippedEntry(entry), GetParam().message);
}

// The length cases sit one past the limit: 26 characters for the name, and 13 for \"1 LARGE
// PIECE\". The last two cases cover both directions of one rule: a tag ending in A needs a
// professional category, and a professional category such as 38 needs such a tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckShippedEntryRefuses,
    ::testing::Values(
        BadEntry{"NameOf26", [](fooddb::FoodEntry& e) { e.name = std::string(26, 'X'); }, "has more than 25"},
        BadEntry{"EmptyName", [](fooddb::FoodEntry& e) { e.name.clear(); }, "name \"\" is empty"},
        BadEntry{"LowerCase", [](fooddb::FoodEntry& e) { e.name = "Milk"; }, "is not in upper case"},
        BadEntry{"Bracket", [](fooddb::FoodEntry& e) { e.name = "MILK [COW]"; }, "holds '['"},
        BadEntry{"Comma", [](fooddb::FoodEntry& e) { e.name = "MILK, COW"; }, "holds ','"},
        BadEntry{"TrailingBlank", [](fooddb::FoodEntry& e) { e.name = "MILK "; }, "begins or ends with a blank"},
        BadEntry{"NonAscii", [](fooddb::FoodEntry& e) { e.name = "CR\xC3\x88ME"; }, "not printable ASCII"},
        BadEntry{"EndsWithDigit", [](fooddb::FoodEntry& e) { e.name = "BRINJAL 2"; }, "ends with a digit"},
        BadEntry{"EndsWithSlash", [](fooddb::FoodEntry& e) { e.name = "MEAT/"; }, "ends with a digit"},
        BadEntry{"LongServing", [](fooddb::FoodEntry& e) { e.serving = "1 LARGE PIECE"; }, "has more than 12"},
        BadEntry{"EmptyServing", [](fooddb::FoodEntry& e) { e.serving.clear(); }, "serving \"\" is empty"},
        BadEntry{"NegativeValue", [](fooddb::FoodEntry& e) { e.values[5] = "-1"; }, "value 5 \"-1\""},
        BadEntry{"WordValue", [](fooddb::FoodEntry& e) { e.values[36] = "NA"; }, "value 36 \"NA\""},
        BadEntry{"TwoPoints", [](fooddb::FoodEntry& e) { e.values[2] = "1.2.3"; }, "value 2 \"1.2.3\""},
        BadEntry{"UnknownServingWeight", [](fooddb::FoodEntry& e) { e.values[0] = "?"; }, "serving weight \"?\""},
        BadEntry{"ZeroServingWeight", [](fooddb::FoodEntry& e) { e.values[0] = "0"; }, "serving weight \"0\""},
        BadEntry{"ShortTag", [](fooddb::FoodEntry& e) { e.tag = "IFC"; }, "is not 4 letters"},
        BadEntry{"ProfessionalInOrdinaryCategory", [](fooddb::FoodEntry& e) { e.tag = "IFCA"; }, "professional-only"},
        BadEntry{"OrdinaryInProfessionalCategory", [](fooddb::FoodEntry& e) { e.category = 38; }, "professional-only"}),
    [](const auto& test) { return std::string(test.param.what); });

// 0 and 82 are the first and last indexed categories. Names match by exact case, and the second
// argument is the source row that opens the message.
TEST(CategoryFromName, KnowsTheIndexedCategoriesOnly) {
    EXPECT_EQ(fooddb::CategoryFromName("Alcohol", "x"), 0);
    EXPECT_EQ(fooddb::CategoryFromName("Wendy's", "x"), 82);
    EXPECT_REFUSED(fooddb::CategoryFromName("RECIPES", "f.csv line 2"), "f.csv line 2: unknown category \"RECIPES\"");
    EXPECT_REFUSED(fooddb::CategoryFromName("alcohol", "x"), "unknown category");
}

}  // namespace
