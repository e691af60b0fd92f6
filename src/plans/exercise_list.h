// The 133 activities with their rates, loaded from one of two exercise files.
#pragma once

#include <string>
#include <string_view>

constexpr int kExerciseCount = 133;
constexpr int kExerciseNameSize = 20;
constexpr int kExerciseOrderAlphabetical = 220;  // the radio buttons of the exercise dialogs
constexpr int kExerciseOrderNumerical = 221;
constexpr const char* kExerciseFileAlphabetical = "exercise.alf";
constexpr const char* kExerciseFileNumerical = "exercise.seq";

struct ExerciseEntry {
    char name[kExerciseNameSize];
    float rate;  // calories per minute and kilogram above the resting rate
};

extern ExerciseEntry gExerciseList[kExerciseCount];

// 221 loads the numerical order, anything else the alphabetical one. Entries beyond the last
// line keep what they held; a missing file leaves the whole table as it was.
void LoadExerciseList(int order);

// The empty table a run starts with.
void EmptyExerciseList();

// The rate of the entry named exactly `name`; 0 when no entry has that name (the exercise files
// changed after the plan was made).
float ExerciseRate(std::string_view name);

// A rate turned into calories per minute for the current user's weight, in single precision.
float CaloriesPerMinute(float rate);

// The name padded to 20 characters and the calories per minute for the current user.
std::string ExerciseListLine(const ExerciseEntry& entry);

// "Name  [4.20 cal/min]", at most 35 characters.
std::string ExerciseRowText(std::string_view name, float caloriesPerMinute);
