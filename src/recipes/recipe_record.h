// One record of recipe.dbs: a 26-byte head (name, ingredient count n, notes length L, serves),
// then n ingredient texts of 36 bytes, n units of 4 bytes and L bytes of notes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "recipes/recipe_table.h"

constexpr int kRecipeHeadSize = 26;

struct RecipeHead {
    unsigned char bytes[kRecipeHeadSize];
    std::int16_t ingredientCount;
    std::int16_t notesLength;

    std::string_view name() const;
    long bodySize() const { return 40L * ingredientCount + notesLength; }
};

// The next head; false at the end of the file, and at a head whose counts no record can have
// (a damaged file ends there).
bool ReadRecipeHead(std::FILE* file, RecipeHead& head);
// Copies the record whose head was just read, unchanged; false when the file ends inside it.
bool CopyRecipeRecord(std::FILE* from, std::FILE* to, const RecipeHead& head);
bool SkipRecipeBody(std::FILE* file, const RecipeHead& head);

// Writes gRecipe as one record, notesLength set to the length of the notes first.
bool WriteRecipeRecord(std::FILE* file);
// Clears gRecipe and reads the next whole record into it; false when there is none.
bool ReadRecipeRecord(std::FILE* file);
