/*
 * Writes small exercise files and checks what LoadExerciseList() puts in the global gExerciseList.
 * The order passed in picks the file, and each line gives a name and a rate, stored less 0.01.
 * Loading overwrites entries from the front and leaves those past the file's end as they were, so
 * the table carries state from one load to the next. The last test compares the two real data
 * files.
 */
#include "plans/exercise_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "support/working_directory.h"

namespace {
class ExerciseListTest : public testing::Test {
protected:
    // The table is global and a load does not clear it, so entries from an earlier test would
    // otherwise remain behind a short file.
    void SetUp() override {
        for (ExerciseEntry& entry : gExerciseList) {
            entry = ExerciseEntry{};
        }
    }
    // As a member it lives from before SetUp() until after the test body, so it covers the static
    // Write() and CopyData() calls.
    WorkingDirectory directory;
};

TEST_F(ExerciseListTest, StoresTheRateAboveRest) {
    WorkingDirectory::Write("exercise.alf", "Walking,0.070\nRunning fast,0.333\r\n");
    LoadExerciseList(kExerciseOrderAlphabetical);
    EXPECT_STREQ(gExerciseList[0].name, "Walking");
    EXPECT_FLOAT_EQ(gExerciseList[0].rate, 0.06f);
    EXPECT_STREQ(gExerciseList[1].name, "Running fast");
    EXPECT_FLOAT_EQ(gExerciseList[1].rate, 0.323f);
    EXPECT_STREQ(gExerciseList[2].name, "");
    EXPECT_FLOAT_EQ(gExerciseList[2].rate, 0.0f);
}

TEST_F(ExerciseListTest, OrderChoosesTheFile) {
    WorkingDirectory::Write("exercise.alf", "Alpha,0.050\n");
    WorkingDirectory::Write("exercise.seq", "Numeric,0.090\n");
    LoadExerciseList(kExerciseOrderNumerical);
    EXPECT_STREQ(gExerciseList[0].name, "Numeric");
    LoadExerciseList(kExerciseOrderAlphabetical);
    EXPECT_STREQ(gExerciseList[0].name, "Alpha");
    // An order that is neither constant falls back to the alphabetical file.
    LoadExerciseList(0);
    EXPECT_STREQ(gExerciseList[0].name, "Alpha");
}

// Only "0.070" of the rate is read, which gives 0.06 after the 0.01 for rest is taken off.
TEST_F(ExerciseListTest, ReadsFiveCharactersOfRateAndNineteenOfName) {
    WorkingDirectory::Write("exercise.alf", "A name far longer than nineteen,0.0701234\n");
    LoadExerciseList(kExerciseOrderAlphabetical);
    EXPECT_STREQ(gExerciseList[0].name, "A name far longer t");
    EXPECT_FLOAT_EQ(gExerciseList[0].rate, 0.06f);
}

// The missing rate counts as zero and still has 0.01 taken off, so a stored rate can be negative.
TEST_F(ExerciseListTest, ALineWithoutCommaIsANameWithoutRate) {
    WorkingDirectory::Write("exercise.alf", "No comma here\r\nNext,0.050\n");
    LoadExerciseList(kExerciseOrderAlphabetical);
    EXPECT_STREQ(gExerciseList[0].name, "No comma here");
    EXPECT_FLOAT_EQ(gExerciseList[0].rate, -0.01f);
    EXPECT_STREQ(gExerciseList[1].name, "Next");
}

// "Rowing," and 71 nines fill the first piece exactly, and the rest of the line becomes an entry
// of its own. The rate of the first piece is cut to five digits, 99999.
TEST_F(ExerciseListTest, ALongLineIsReadInPiecesOf78) {
    std::string line = "Rowing," + std::string(71, '9') + "Tail,0.050\n";  // 78 characters, then more
    WorkingDirectory::Write("exercise.alf", line + "Swimming,0.100\n");
    LoadExerciseList(kExerciseOrderAlphabetical);
    EXPECT_STREQ(gExerciseList[0].name, "Rowing");
    EXPECT_FLOAT_EQ(gExerciseList[0].rate, 99999.0f - 0.01f);
    EXPECT_STREQ(gExerciseList[1].name, "Tail");
    EXPECT_STREQ(gExerciseList[2].name, "Swimming");
}

TEST_F(ExerciseListTest, StopsAfter133Entries) {
    std::string file;
    for (int i = 0; i < kExerciseCount + 5; ++i) {
        file += "Exercise " + std::to_string(i) + ",0.050\n";
    }
    WorkingDirectory::Write("exercise.alf", file);
    LoadExerciseList(kExerciseOrderAlphabetical);
    EXPECT_STREQ(gExerciseList[kExerciseCount - 1].name, "Exercise 132");
}

TEST_F(ExerciseListTest, AShorterFileKeepsTheRestOfTheTable) {
    WorkingDirectory::Write("exercise.seq", "One,0.050\nTwo,0.060\n");
    LoadExerciseList(kExerciseOrderNumerical);
    WorkingDirectory::Write("exercise.alf", "Uno,0.050\n");
    LoadExerciseList(kExerciseOrderAlphabetical);
    EXPECT_STREQ(gExerciseList[0].name, "Uno");
    EXPECT_STREQ(gExerciseList[1].name, "Two");
}

TEST_F(ExerciseListTest, ShippedFilesHoldTheSame133Activities) {
    WorkingDirectory::CopyData("exercise.alf");
    WorkingDirectory::CopyData("exercise.seq");
    LoadExerciseList(kExerciseOrderAlphabetical);
    std::multiset<std::pair<std::string, float>> alphabetical, numerical;
    for (const ExerciseEntry& entry : gExerciseList) {
        // SetUp() left every rate at zero, so a slot the file did not fill stops the test here.
        ASSERT_GT(entry.rate, 0.0f) << entry.name;
        alphabetical.insert({entry.name, entry.rate});
    }
    LoadExerciseList(kExerciseOrderNumerical);
    for (int i = 0; i < kExerciseCount; ++i) {
        numerical.insert({gExerciseList[i].name, gExerciseList[i].rate});
        if (i > 0) {
            EXPECT_LE(gExerciseList[i - 1].rate, gExerciseList[i].rate);
        }
    }
    // Multisets ignore the order but count repeated pairs. Comparing floats exactly works because
    // equal text is read and reduced in the same way.
    EXPECT_EQ(alphabetical, numerical);
    EXPECT_EQ(alphabetical.size(), static_cast<std::size_t>(kExerciseCount));
}
}  // namespace
