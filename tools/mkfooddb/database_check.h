#pragma once

#include <cstddef>

namespace fooddb {

struct FoodDatabase;

// A record line, its line end included, is read into a buffer of 299 characters.
inline constexpr std::size_t kMaxRecordBytes = 298;

// Reads the files back the way the planner does and refuses, with the place at fault, any record
// that is not a well-formed line, names out of byte order, a run that does not end or an offset
// that is not a line start, and a record listed in more than one run.
void CheckFoodDatabase(const FoodDatabase& database);

}  // namespace fooddb
