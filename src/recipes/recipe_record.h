// One record of recipe.dbs: a 26-byte head (name, ingredient count n, notes length L, serves),
// then n ingredient texts of 36 bytes, n units of 4 bytes and L bytes of notes.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "common/record_file.h"
#include "recipes/recipe_table.h"

constexpr int kRecipeHeadSize = 26;

// recipe.dbs as the record file reads it: a head whose counts no record can have, a record the
// file ends inside, or one without a name or with a zero byte in its notes, is where the readable
// records end (a damaged file is kept from there on).
extern const RecordFormat kRecipeFormat;

// The name a stored record starts with.
std::string_view StoredRecipeName(std::string_view record);

// gRecipe as one record, notesLength set to the length of the notes and the ingredient count
// brought within 0 to 40 first.
std::string EncodeRecipe();
// Clears gRecipe and reads a whole record (as kRecipeFormat reads it) into it.
void DecodeRecipe(std::string_view record);

// Writes gRecipe as EncodeRecipe does.
bool WriteRecipeRecord(std::FILE* file);
