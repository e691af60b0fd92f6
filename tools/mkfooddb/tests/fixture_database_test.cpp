// The fixture database read back as the planner reads the three files.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "fixture.h"
#include "food_database.h"
#include "nutrition/category_names.h"
#include "temp_dir.h"

namespace {

// Writes the fixture database to a temporary directory and reads it back with byte arithmetic of
// its own, independent of the library's database reader. A category number leads to an entry in
// the index, that entry to a run in the table, and each run entry to a record line in the foods
// file. The tests check the record layout, the order of names, the runs and the edge cases through
// that path.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The offset is in bytes, so callers multiply entry positions by 4.
std::int32_t NumberAt(const std::string& bytes, std::size_t offset) {
    return fooddb::LittleEndianNumbers(std::string_view(bytes).substr(offset, 4)).at(0);
}

class FixtureDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        fooddb::WriteFixtureFoodDatabase(dir_.path());
        foods_ = ReadBytes(dir_.path() / "dietfood.dat");
        index_ = ReadBytes(dir_.path() / "catindex.dat");
        table_ = ReadBytes(dir_.path() / "cattable.dat");
    }

    // The record lines of category k in run order, each taken at its offset up to its line end.
    std::vector<std::string> RunLines(int k) const {
        std::vector<std::string> lines;
        // Index entry k holds the byte where the run starts in the table; from there the walk
        // takes 4 bytes at a time until -1. Category 3 is thus looked up at index byte 12.
        for (auto at = static_cast<std::size_t>(NumberAt(index_, 4 * k)); NumberAt(table_, at) != -1; at += 4) {
            const auto offset = static_cast<std::size_t>(NumberAt(table_, at));
            // The length stops before the CR, so the returned lines carry no line end.
            lines.push_back(foods_.substr(offset, foods_.find("\r\n", offset) - offset));
        }
        return lines;
    }

    // Number and tag have fixed widths: five digits, a comma, four letters and a comma put the
    // name at byte 11. It ends at the next comma.
    static std::string Name(const std::string& line) { return line.substr(11, line.find(',', 11) - 11); }

    TempDir dir_;
    std::string foods_, index_, table_;
};

TEST_F(FixtureDatabase, RecordsAreCrLfLinesSortedByNameInByteOrder) {
    std::vector<std::string> names;
    std::istringstream lines(foods_);
    for (std::string line; std::getline(lines, line);) {
        ASSERT_FALSE(line.empty());
        // Reading by line removes just the LF, so a CR left at the end proves the CRLF.
        EXPECT_EQ(line.back(), '\r');
        EXPECT_EQ(line[5], ',');
        EXPECT_EQ(line[10], ',');
        names.push_back(Name(line));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"APPLE RAW", "BAKED BEANS", "BANANA RAW", fooddb::kFixtureLongName,
                                               "KIDNEY BEANS RAW", "LENTILS COOKED", "MOTH BEAN"}));
    EXPECT_EQ(foods_.substr(0, 11), "00001,TEST,");
}

TEST_F(FixtureDatabase, IndexHoldsOneRunStartPerIndexedCategory) {
    ASSERT_EQ(index_.size(), 4u * kIndexedCategoryCount);
    // The first run starts at the very beginning of the table, and the table closes with the end
    // mark of the last run.
    EXPECT_EQ(NumberAt(index_, 0), 0);
    EXPECT_EQ(NumberAt(table_, table_.size() - 4), -1);
}

TEST_F(FixtureDatabase, RunsListTheirCategoryAlphabeticallyAtLineStarts) {
    const auto beans = RunLines(3);
    ASSERT_EQ(beans.size(), 3u);
    EXPECT_EQ(Name(beans[0]), "BAKED BEANS");
    EXPECT_EQ(Name(beans[1]), "KIDNEY BEANS RAW");
    EXPECT_EQ(Name(beans[2]), "LENTILS COOKED");
    const auto fruit = RunLines(31);
    ASSERT_EQ(fruit.size(), 2u);
    EXPECT_EQ(Name(fruit[0]), "APPLE RAW");
    EXPECT_EQ(Name(fruit[1]), "BANANA RAW");
}

TEST_F(FixtureDatabase, EmptyCategoriesHaveARunOfOnlyTheEnd) {
    // The first and last categories are among these; their index entries must point straight at a
    // -1.
    for (int k : {0, 2, 30, 82}) {
        EXPECT_EQ(NumberAt(table_, static_cast<std::size_t>(NumberAt(index_, 4 * k))), -1) << CategoryNames[k];
    }
}

TEST_F(FixtureDatabase, HoldsTheEdgeCasesItPromises) {
    const auto professional = RunLines(4);
    ASSERT_EQ(professional.size(), 1u);
    EXPECT_EQ(professional[0].substr(6, 4), "TESA");

    const auto candy = RunLines(16);
    ASSERT_EQ(candy.size(), 1u);
    // At 40 characters this name is longer than the 25 allowed for newly shipped foods.
    EXPECT_EQ(Name(candy[0]).size(), 40u);

    const auto lentils = RunLines(3)[2];
    std::vector<std::string> fields;
    std::istringstream split(lentils);
    for (std::string field; std::getline(split, field, ',');) fields.push_back(field);
    // Number, tag, name and serving come first, then values 0 to 36: 4 + 37 = 41 fields. Value 8
    // is therefore field 12.
    ASSERT_EQ(fields.size(), 41u);
    EXPECT_EQ(fields[4 + 8], "?");  // alcohol
}

}  // namespace
