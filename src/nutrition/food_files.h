// The main food database file and what start-up notes about it.
#pragma once

#include <cstdint>

constexpr const char* kFoodFileName = "dietfood.dat";

// Length in bytes of the main food file as found at start-up; -1 when it was missing.
extern std::int32_t gFoodFileLength;

void NoteFoodFileLength();
