// Writing the food lines of recifood.dbs and newfoods.dbs: the value format both writers use and
// the rewrites that put a line in or take lines out.
#pragma once

#include <string>
#include <string_view>

#include "common/record_file.h"

// recifood.dbs and newfoods.dbs as the record file reads them: a record is a line as every reader
// takes it, named by its food name.
extern const RecordFormat kFoodLineFormat;

// ",%1.0f" above 99 or whole, ",%2.1f" above 9, ",%2.2f" otherwise, without the comma.
std::string StoredFoodValue(float value);

// Rewrites `fileName` with every line named like `line` (line end included) replaced by it, or
// with it appended when none is; a missing file is created.
[[nodiscard]] RewriteStatus StoreFoodLine(const char* fileName, std::string_view line);
// Rewrites `fileName` without the lines whose name is `name`.
[[nodiscard]] RewriteStatus RemoveFoodLines(const char* fileName, std::string_view name);
