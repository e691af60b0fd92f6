// The three settings that outlive a run, and globalop.dat that keeps them.
#pragma once

#include <cstdint>

#include "common/menu_commands.h"
#include "user/rda_systems.h"

constexpr const char* kOptionsFileName = "globalop.dat";

// Menu command numbers double as the stored values.
constexpr std::int16_t kDatabaseProfessional = CmdUseProfessionalDatabase;
constexpr std::int16_t kDatabasePersonal = CmdUsePersonalDatabase;
constexpr std::int16_t kRdaSystemNas = RdaNas;
constexpr std::int16_t kRdaSystemPersonal = RdaPersonal;

// Calories per pound lie between these, both refused.
constexpr float kFewestCaloriesPerPound = 1000.0f;
constexpr float kMostCaloriesPerPound = 6000.0f;

struct Options {
    float caloriesPerPound = 3500.0f;
    std::int16_t database = kDatabasePersonal;
    std::int16_t defaultDatabase = kDatabasePersonal;
    std::int16_t rdaSystem = kRdaSystemNas;
    std::int16_t defaultRdaSystem = kRdaSystemNas;
};

extern Options gOptions;

// Reads globalop.dat. A missing file, one shorter than its 8 bytes, or one whose database or RDA
// system is not a known choice leaves the built-in values. A calories per pound out of its range
// reads as 3500.
void LoadOptions();
// Replaces globalop.dat through the scratch file. When that fails the old file stands, the values
// still apply for the run, the cause is shown, and the answer is kStatusFailed.
int SaveOptions();
