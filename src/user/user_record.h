// The profile of the user being worked with; also, field for field, the record of user.dbs.
#pragma once

#include <cstdint>

constexpr int kUserNameSize = 40;

// State markers carried in the age.
constexpr float kAgeNoUser = -1.0f;
constexpr float kAgeNoSelection = -2.0f;
constexpr float kAgeNewUser = 0.0f;

enum FrameSize : std::int16_t { FrameSmall = 0, FrameMedium = 1, FrameLarge = 2 };
enum UserCategory : std::int16_t {
    CategoryReset = -1,
    CategoryMale = 0,
    CategoryFemale = 1,
    CategoryPregnant = 2,
    CategoryLactatingFirstHalf = 3,
    CategoryLactatingSecondHalf = 4,
};
enum ActivityLevel : std::int16_t {
    ActivitySedentary = 0,
    ActivityLight = 1,
    ActivityModerate = 2,
    ActivityVigorous = 3
};

struct UserRecord {
    char name[kUserNameSize] = {};
    float age = kAgeNoUser;
    float height = -1.0f;
    float weight = -1.0f;
    std::int16_t metabolicFactor = 0;
    std::int16_t frameSize = FrameSmall;
    std::int16_t category = CategoryReset;
    std::int16_t activity = ActivitySedentary;
    float weightGoal = 0.0f;
    std::int16_t targetIntake = -1;
    std::int16_t targetExpenditure = -1;
};

extern UserRecord gUser;

// Forgets who the user is; the factor, frame, activity and weight goal stay as they were.
void ResetUser();
