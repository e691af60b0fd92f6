// A user record read back holds only what the user and weight goal dialogs take: a damaged
// measure is no value, a damaged factor the typical 50, damaged targets not set.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "user/user_record.h"
#include "user/user_record_bytes.h"

namespace {
// Every measure, factor, goal and target here is acceptable, so a test can change some fields and
// know that a changed result comes from those.
UserRecord Sam() {
    UserRecord user;
    user.age = 40.0f;
    user.height = 70.0f;
    user.weight = 180.0f;
    user.metabolicFactor = 50;
    user.weightGoal = -1.5f;
    user.targetIntake = 2200;
    user.targetExpenditure = 2500;
    return user;
}

// Decodes into a fresh record, so a value seen afterwards comes from the bytes or from the
// decoder's replacement, not from the original.
UserRecord RoundTrip(const UserRecord& user) {
    UserRecord read;
    DecodeUser(EncodeUser(user), read);
    return read;
}

TEST(UserRecordRanges, ValuesTheDialogsTakeReadAsStored) {
    // Values at or near the ends of what is taken. The damaged cases lie just beyond some of them:
    // factor 1 is kept and 0 is not, target 9999 is kept and 10000 is not.
    UserRecord edges = Sam();
    edges.age = 11.0f;
    edges.height = 99.0f;
    edges.weight = 999.0f;
    edges.metabolicFactor = 1;
    edges.weightGoal = 9.0f;
    edges.targetIntake = 0;
    edges.targetExpenditure = 9999;
    for (const UserRecord& user : {Sam(), edges}) {
        const UserRecord read = RoundTrip(user);
        EXPECT_EQ(read.age, user.age);
        EXPECT_EQ(read.height, user.height);
        EXPECT_EQ(read.weight, user.weight);
        EXPECT_EQ(read.metabolicFactor, user.metabolicFactor);
        EXPECT_EQ(read.weightGoal, user.weightGoal);
        EXPECT_EQ(read.targetIntake, user.targetIntake);
        EXPECT_EQ(read.targetExpenditure, user.targetExpenditure);
    }
    // -1 lies outside 0 to 9999 but is itself the mark for a target not set, so it comes back
    // unchanged.
    UserRecord notSet = Sam();
    notSet.targetIntake = -1;
    notSet.targetExpenditure = -1;
    EXPECT_EQ(RoundTrip(notSet).targetIntake, -1);
}

TEST(UserRecordRanges, DamagedValuesReadAsNoValueTheTypicalFactorOrNotSet) {
    // Every ordered comparison with NaN is false, so a check that only rejects values below or
    // above a limit would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* label;
        float measure;
        std::int16_t factor;
        float goal;
        // One damaged target unsets both. In the first case the expenditure of 2500 is fine, but
        // the intake of -2 makes both read as -1; in the second, 10000 does the same to an intake
        // of 2200.
        std::int16_t intake;
        std::int16_t expenditure;
    } cases[] = {
        {"NaN", nan, 0, nan, -2, 2500},
        {"infinite", inf, 100, inf, 2200, 10000},
        {"negative", -70.0f, -50, -9.5f, -32768, 2500},
        {"huge", 3.4e38f, 32767, 1e30f, 32767, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UserRecord user = Sam();
        // All three measures get the same bad value, so each field's own check is exercised in
        // every case.
        user.age = user.height = user.weight = c.measure;
        user.metabolicFactor = c.factor;
        user.weightGoal = c.goal;
        user.targetIntake = c.intake;
        user.targetExpenditure = c.expenditure;
        const UserRecord read = RoundTrip(user);
        EXPECT_EQ(read.age, 0.0f);
        EXPECT_EQ(read.height, 0.0f);
        EXPECT_EQ(read.weight, 0.0f);
        EXPECT_EQ(read.metabolicFactor, 50);
        EXPECT_EQ(read.weightGoal, 0.0f);
        EXPECT_EQ(read.targetIntake, -1);
        EXPECT_EQ(read.targetExpenditure, -1);
    }
}
}  // namespace
