// The 133 activities with their rates, loaded from one of two exercise files.
#pragma once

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
