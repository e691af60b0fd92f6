// The food files and what start-up notes about the main one.
#pragma once

#include <cstdint>
#include <string_view>

constexpr const char* kFoodFileName = "dietfood.dat";
constexpr const char* kCategoryIndexFileName = "catindex.dat";
constexpr const char* kCategoryTableFileName = "cattable.dat";
constexpr const char* kRecipeFoodFileName = "recifood.dbs";
constexpr const char* kNewFoodFileName = "newfoods.dbs";

// Length in bytes of the main food file as found at start-up; -1 when it was missing.
extern std::int32_t gFoodFileLength;

void NoteFoodFileLength();
