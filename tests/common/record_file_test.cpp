// Every stored kind through the one record file: a record it cannot read, in the middle of the
// file, survives every rewrite byte for byte and in its place.
#include "common/record_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "nutrition/food_line_store.h"
#include "plans/plan_record_bytes.h"
#include "recipes/recipe_record.h"
#include "support/working_directory.h"
#include "user/personal_rda_record.h"
#include "user/user_record_bytes.h"

namespace {
constexpr const char* kFile = "kind.dbs";

std::string Fixed(const std::string& name, std::size_t size, char fill) {
    std::string bytes = name;
    bytes.resize(40, '\0');
    bytes.resize(size, fill);
    return bytes;
}

std::string Recipe(const std::string& name, std::int16_t count = 1, std::int16_t notesLength = 2) {
    std::string bytes = name;
    bytes.resize(20, '\0');
    bytes += std::string{static_cast<char>(count & 0xff),
                         static_cast<char>(count >> 8),
                         static_cast<char>(notesLength & 0xff),
                         static_cast<char>(notesLength >> 8),
                         4,
                         0};
    return bytes + std::string(40, 'i') + "ok";
}

std::string Line(const std::string& name) { return "99999,USER," + name + ",1 cup,100,5\r\n"; }

struct Kind {
    const char* label;
    const RecordFormat& format;
    std::string (*record)(const std::string& name);
    // Records read as records, damaged or not, after the first one.
    std::string readable;
    // What a reader cannot take as a record, with everything after it: from there the rest is kept.
    std::string unreadable;
    // Where records end only by their counts, the damage may have begun inside the last record
    // read: a new record goes first.
    bool newGoesFirst = false;
};

std::string UserRecord(const std::string& name) { return Fixed(name, kUserRecordSize, 'u'); }
std::string RdaRecord(const std::string& name) { return Fixed(name, kPersonalRdaRecordSize, 'r'); }
std::string PlanRecord(const std::string& name) { return Fixed(name, kPlanRecordSize, 'p'); }
std::string RecipeRecord(const std::string& name) { return Recipe(name); }

std::vector<Kind> Kinds() {
    // Fixed-size kinds: a record of damaged bytes is still a record; a part-record ends the file.
    return {
        {"user.dbs", kUserFormat, UserRecord, std::string(kUserRecordSize, '\xff') + UserRecord("Dish 2"),
         std::string(30, '\xff')},
        {"rdas.dbs", kPersonalRdaFormat, RdaRecord, std::string(kPersonalRdaRecordSize, '\x7f') + RdaRecord("Dish 2"),
         std::string(100, '\x7f')},
        {"mealplan.dbs", kPlanFormat, PlanRecord, std::string(kPlanRecordSize, '\x01') + PlanRecord("Dish 2"),
         std::string(6000, 'p')},
        // A damaged count: the records after it cannot be found, and must not be lost.
        {"recipe.dbs -1", kRecipeFormat, RecipeRecord, "", Recipe("Dish 1", -1) + Recipe("Dish 2"), true},
        {"recipe.dbs 32767", kRecipeFormat, RecipeRecord, "", Recipe("Dish 1", 32767) + Recipe("Dish 2"), true},
        {"recipe.dbs 40", kRecipeFormat, RecipeRecord, "", Recipe("Dish 1", 40) + Recipe("Dish 2"), true},
        // A damaged notes length that reaches into the next record: its name's zero bytes are no
        // notes, so the damage is found where it is, not inside the next record.
        {"recipe.dbs notes 40", kRecipeFormat, RecipeRecord, "", Recipe("Dish 1", 1, 40) + Recipe("Dish 2"), true},
        // One more byte of notes reads as a record, and the damage is found inside the next one.
        {"recipe.dbs notes 3", kRecipeFormat, RecipeRecord, "", Recipe("Dish 1", 1, 3) + Recipe("Dish 2"), true},
    };
}

class RecordFileKinds : public ::testing::TestWithParam<Kind> {
protected:
    WorkingDirectory directory;
};

TEST_P(RecordFileKinds, ARewriteKeepsWhatItCannotReadInItsPlace) {
    const Kind& kind = GetParam();
    const RecordFile file(kFile, kind.format);
    const std::string before = kind.record("Dish 0") + kind.readable + kind.unreadable;
    WorkingDirectory::Write(kFile, before);

    ASSERT_EQ(file.replaceOrAppend("New", kind.record("New")), RewriteStatus::Done);
    const std::string added = kind.newGoesFirst
                                  ? kind.record("New") + kind.record("Dish 0") + kind.readable + kind.unreadable
                                  : kind.record("Dish 0") + kind.readable + kind.record("New") + kind.unreadable;
    EXPECT_EQ(WorkingDirectory::Read(kFile), added) << "the new record where readers find it, the rest as it was";
    EXPECT_TRUE(file.find("New"));

    ASSERT_EQ(file.replaceOrAppend("Dish 0", kind.record("Dish 0")), RewriteStatus::Done);
    ASSERT_EQ(file.removeByName("New"), RewriteStatus::Done);
    EXPECT_EQ(WorkingDirectory::Read(kFile), before);
    ASSERT_EQ(file.removeByName("Dish 0"), RewriteStatus::Done);
    EXPECT_EQ(WorkingDirectory::Read(kFile), kind.readable + kind.unreadable);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordFileKinds, ::testing::ValuesIn(Kinds()), [](const auto& test) {
    std::string name;
    for (char c : std::string(test.param.label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// Food lines have no unreadable record: every byte, a NUL and an unfinished last line included,
// is copied, and an appended line never runs on from an unfinished one.
TEST(FoodLineFile, KeepsEveryByteAndEndsAnUnfinishedLineBeforeAppending) {
    WorkingDirectory directory;
    const RecordFile file(kFile, kFoodLineFormat);
    const std::string odd = std::string("99999,USER,ODD\0HIDDEN,1\r\n", 26) + std::string(400, 'z');
    WorkingDirectory::Write(kFile, Line("A") + odd);
    ASSERT_EQ(file.replaceOrAppend("NEW", Line("NEW")), RewriteStatus::Done);
    EXPECT_EQ(WorkingDirectory::Read(kFile), Line("A") + odd + "\r\n" + Line("NEW"));
    ASSERT_EQ(file.removeByName("A"), RewriteStatus::Done);
    EXPECT_EQ(WorkingDirectory::Read(kFile), odd + "\r\n" + Line("NEW"));
}

// A save that may replace only what its window last saw under the name: the first record of the
// name, read by the rewrite itself. Otherwise nothing is written, not even a scratch file.
TEST(RecordFileIfStill, StoresOnlyOverTheRecordLastSeen) {
    const std::string seen = "99999,USER,TEA,1 cup,100,5\r\n";
    const std::string others = "99999,USER,TEA,1 mug,100,9\r\n";
    const std::string mine = "99999,USER,TEA,1 pot,100,7\r\n";
    struct Case {
        const char* label;
        std::optional<std::string> stored;  // no file when nullopt
        std::optional<std::string> expected;
        std::optional<std::string> after;  // nullopt: ChangedMeanwhile, the file as it was
    };
    const Case cases[] = {
        {"the record seen", Line("A") + seen + Line("B"), seen, Line("A") + mine + Line("B")},
        {"none seen and none there", Line("A"), std::nullopt, Line("A") + mine},
        {"none seen and no file", std::nullopt, std::nullopt, mine},
        {"another's record in place of the one seen", Line("A") + others + Line("B"), seen, std::nullopt},
        {"another's record where none was seen", Line("A") + others, std::nullopt, std::nullopt},
        {"the record seen removed since", Line("A") + Line("B"), seen, std::nullopt},
        {"the file removed since", std::nullopt, seen, std::nullopt},
        {"the record seen behind another's namesake", Line("A") + others + seen, seen, std::nullopt},
    };
    for (const Case& c : cases) {
        WorkingDirectory directory;
        if (c.stored) WorkingDirectory::Write(kFile, *c.stored);
        const RewriteStatus status = RecordFile(kFile, kFoodLineFormat).replaceOrAppendIfStill("TEA", c.expected, mine);
        EXPECT_EQ(status, c.after ? RewriteStatus::Done : RewriteStatus::ChangedMeanwhile) << c.label;
        const std::optional<std::string> now = c.after ? c.after : c.stored;
        EXPECT_EQ(std::filesystem::exists(kFile), now.has_value()) << c.label;
        EXPECT_EQ(WorkingDirectory::Read(kFile), now.value_or("")) << c.label;
        EXPECT_FALSE(std::filesystem::exists(kScratchFileName)) << c.label;
    }
}
}  // namespace
