// The planner's rewrites: every database goes through the one scratch file, and a failed rewrite
// is explained in the person's words.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "platform/rewrite.h"

constexpr const char* kScratchFileName = "temp8534.912";

// RewriteFileByCopy through kScratchFileName.
[[nodiscard]] RewriteStatus RewriteByCopy(const std::string& fileName, bool createIfMissing,
                                          const std::function<bool(std::FILE* from, std::FILE* to)>& copy);

// Why the last rewrite answered `status`, in words for the person whose save failed ("The disk is
// full."): from the system's error at the step that failed. Empty for Done and for a source that
// simply does not exist.
std::string RewriteFailureCause(RewriteStatus status);

// Deletes a scratch file left behind (a missing one is no error), unless a rewrite of this or
// another instance is using it right now: then it is left alone and the answer is false.
bool RemoveLeftoverScratchFile();
