// The Standard Reference foods as read from the pinned archive, against the figures USDA published
// for Release 24 (per 100 g). Skipped where the archive has not been fetched.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sr24_table.h"

namespace {

struct Published {
    const char* ndb;
    std::map<int, const char*> values;  // record value index, text
    const char* serving;
    const char* grams;
};

// 1 kcal, 2 protein, 4 fat, 8 alcohol, 11 vitamin A IU, 14 vitamin C, 22 calcium, 28 potassium,
// 30 caffeine, 31 cholesterol, 35 fibre, 36 sodium; 33 and 34 are not in the reference.
const std::vector<Published> kPublished = {
    {"01001", {{1, "717"}, {4, "81.11"}, {11, "2499"}, {31, "215"}, {36, "714"}, {33, "?"}, {34, "?"}}, "1 CUP", "227"},
    {"09003", {{1, "52"}, {14, "4.6"}, {28, "107"}, {35, "2.4"}}, "1 CUP", "125"},
    {"09040", {{1, "89"}, {12, "0.367"}, {14, "8.7"}, {28, "358"}}, "1 CUP", "225"},
    {"11090", {{1, "34"}, {2, "2.82"}, {11, "623"}, {14, "89.2"}, {28, "316"}}, "1 BUNCH", "608"},
    {"01123", {{1, "143"}, {2, "12.56"}, {31, "372"}, {36, "142"}}, "1 CUP", "243"},
    {"01077", {{1, "61"}, {22, "113"}, {11, "162"}}, "1 CUP", "244"},
    {"20044", {{1, "365"}, {17, "231"}, {24, "4.31"}}, "1 CUP", "185"},
    {"15076", {{1, "142"}, {2, "19.84"}, {28, "490"}, {8, "?"}, {30, "?"}}, "0.5 FILLET", "198"},
    {"05062", {{1, "114"}, {2, "21.23"}, {31, "64"}}, "1 UNIT", "71"},
    {"16015", {{1, "132"}, {35, "8.7"}, {17, "149"}, {30, "?"}}, "1 CUP", "172"},
    {"12061", {{1, "575"}, {15, "26.22"}, {22, "264"}, {35, "12.2"}}, "1 CUP", "95"},
    {"19165", {{1, "228"}, {30, "230"}, {24, "13.86"}, {35, "33.2"}}, "1 CUP", "86"},
};

TEST(Sr24PublishedValues, TheShippedReadingGivesUsdaFigures) {
    const std::filesystem::path foods = MKFOODDB_SR24_FOODS;
    const std::filesystem::path rules = MKFOODDB_RULES;
    if (!std::filesystem::exists(foods / "foods.index")) GTEST_SKIP() << "the archive is not fetched to " << foods;
    fooddb::LeftOut leftOut;
    int sharing = 0;
    const auto entries = fooddb::ReadSr24Foods(
        foods, {rules / "sr24-abbreviations.csv", rules / "sr24-names.csv", rules / "sr24-categories.csv"}, {}, {},
        leftOut, sharing);
    std::map<std::string, const fooddb::FoodEntry*> byNdb;
    for (const auto& entry : entries) byNdb[entry.reference.substr(entry.reference.rfind(' ') + 1)] = &entry;
    EXPECT_GE(entries.size(), 7000u);
    for (const auto& food : kPublished) {
        ASSERT_TRUE(byNdb.contains(food.ndb)) << food.ndb;
        const auto& entry = *byNdb.at(food.ndb);
        EXPECT_EQ(entry.serving, food.serving) << food.ndb;
        EXPECT_EQ(entry.values[0], food.grams) << food.ndb;
        for (const auto& [index, text] : food.values) EXPECT_EQ(entry.values[index], text) << food.ndb << " " << index;
    }
}

}  // namespace
