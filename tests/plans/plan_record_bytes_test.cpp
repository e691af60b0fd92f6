// The 6142-byte plan record: every field at its place in little-endian order, and damaged
// records read without over-reading or showing stale rows.
#include "plans/plan_record_bytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "plan_fixture.h"

namespace {
using namespace std::string_literals;

// The name fills bytes 0 to 19, the count 20 and 21, the calories 22 to 381, the row texts 382 to
// 3621 at 36 bytes each, and the amounts the rest at 28 bytes a row, four for each of seven days.
TEST(PlanRecordBytes, EveryFieldSitsAtItsOffsetLittleEndian) {
    PlanRecord plan = MakePlan("Week 1", {{"Apple [1 medium]", 80.0f, {"2", "", "1.5"}}});
    // The plan has one row, so row 89 lies far past its count. The encoder must still write that
    // slot, at byte 378, the last float before the texts.
    plan.unitCalories[89] = -1.0f;
    const std::string bytes = RecordBytes(plan);
    ASSERT_EQ(bytes.size(), 6142u);
    EXPECT_EQ(bytes.substr(0, 20), "Week 1"s + std::string(14, '\0'));
    EXPECT_EQ(bytes.substr(20, 2), "\x01\x00"s);
    EXPECT_EQ(bytes.substr(22, 4), "\x00\x00\xa0\x42"s);           // 80.0
    EXPECT_EQ(bytes.substr(22 + 89 * 4, 4), "\x00\x00\x80\xbf"s);  // row 89: -1.0
    EXPECT_EQ(bytes.substr(382, 17), "Apple [1 medium]\0"s);       // row texts after 90 floats
    // The literal is split because \0 followed directly by 1 would be read as the octal escape
    // \01. Its twelve bytes are the first three amounts, the empty one being four zeros.
    EXPECT_EQ(bytes.substr(3622, 12), "2\0\0\0\0\0\0\0"
                                      "1.5\0"s);                  // amounts after 90 texts
    EXPECT_EQ(bytes.substr(3622 + 28, 4), std::string(4, '\0'));  // row 1 starts blank
}

TEST(PlanRecordBytes, DecodingGivesBackWhatWasEncoded) {
    const PlanRecord plan = MakePlan("Walks", {{"Walking  [4.20 cal/min]", 0.0f, {"30", "45", "", "", "", "", "60"}},
                                               {"Swimming  [6.30 cal/min]", 0.0f, {"", "20"}}});
    PlanRecordBytes bytes;
    EncodePlan(plan, bytes);
    PlanRecord back;
    // A non-zero pattern beforehand makes a field that DecodePlan leaves unset show up as a
    // difference.
    std::memset(&back, 0x5a, sizeof back);
    DecodePlan(bytes, back);
    EXPECT_EQ(RecordBytes(back), RecordBytes(plan));
}

struct DamagedCase {
    const char* what;
    // The raw 16 bits of the count: 0xfffe is -2 when read as signed, so the expected row count is
    // 0.
    std::uint16_t storedCount;
    int rowCount;
};

class DamagedRecord : public testing::TestWithParam<DamagedCase> {};

// Garbage bytes everywhere: texts come out terminated, the count within 0 to 89, and the rows
// at and after the count blank.
TEST_P(DamagedRecord, ComesOutUsableWhateverItHolds) {
    PlanRecordBytes bytes;
    // After this no text has a terminator of its own and decoding must supply it, which leaves 19
    // characters of 20 for the name, 35 of 36 for a row and 3 of 4 for an amount.
    bytes.fill('x');
    bytes[20] = static_cast<unsigned char>(GetParam().storedCount & 0xff);
    bytes[21] = static_cast<unsigned char>(GetParam().storedCount >> 8);
    PlanRecord plan;
    DecodePlan(bytes, plan);
    EXPECT_EQ(plan.rowCount, GetParam().rowCount);
    EXPECT_EQ(std::string(plan.name), std::string(19, 'x'));
    EXPECT_EQ(StoredPlanName(bytes), std::string(19, 'x'));
    for (int row = 0; row < kPlanRows; ++row) {
        const bool used = row < plan.rowCount;
        EXPECT_EQ(std::strlen(plan.rowText[row]), used ? 35u : 0u) << row;
        EXPECT_EQ(std::strlen(plan.amount[row][6]), used ? 3u : 0u) << row;
        if (!used) {
            EXPECT_EQ(plan.unitCalories[row], 0.0f) << row;
        }
    }
}

TEST(PlanRecordBytes, CaloriesThatAreNoNumberOrNoServingsReadAsNone) {
    PlanRecord stored{};
    // Rows 0 to 4 must be in use: rows past the count are blanked anyway, and their zeros would
    // prove nothing about the values.
    stored.rowCount = 5;
    stored.unitCalories[0] = std::numeric_limits<float>::quiet_NaN();
    stored.unitCalories[1] = std::numeric_limits<float>::infinity();
    stored.unitCalories[2] = 12.5f;
    stored.unitCalories[3] = 3.4e38f;  // a few servings of it would sum to an infinity
    stored.unitCalories[4] = -2e7f;
    PlanRecordBytes bytes;
    EncodePlan(stored, bytes);
    PlanRecord plan;
    DecodePlan(bytes, plan);
    EXPECT_EQ(plan.unitCalories[0], 0.0f);
    EXPECT_EQ(plan.unitCalories[1], 0.0f);
    EXPECT_EQ(plan.unitCalories[2], 12.5f);
    EXPECT_EQ(plan.unitCalories[3], 0.0f);
    EXPECT_EQ(plan.unitCalories[4], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Counts, DamagedRecord,
                         testing::Values(DamagedCase{"in range", 3, 3}, DamagedCase{"the most", 89, 89},
                                         DamagedCase{"past the table", 90, 89}, DamagedCase{"huge", 30000, 89},
                                         DamagedCase{"negative", 0xfffe, 0}),
                         [](const auto& test) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "the most" becomes the_most.
                             std::string name = test.param.what;
                             for (char& c : name) c = c == ' ' ? '_' : c;
                             return name;
                         });
}  // namespace
