// Rewrite-by-copy of a database file through the scratch file, replaced atomically.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

constexpr const char* kScratchFileName = "temp8534.912";

enum class RewriteStatus {
    Done,
    SourceMissing,  // the old file could not be opened (and was not to be created)
    ScratchFailed,  // the scratch file could not be opened: "Error opening temp file."
    CopyFailed,     // the copy step reported failure, or a write failed: the old file stands
    ReplaceFailed,  // flushing or renaming failed: the old file stands
    Busy,           // another instance holds the scratch file and did not let go in time
};

// Copies `fileName` to the scratch file through `copy` (which reads `from`, may be empty when the
// old file is missing and createIfMissing, and writes `to`; answers false to abandon), flushes,
// then renames the scratch file over `fileName`. Whatever happens, `fileName` is afterwards either
// the old file or the new one, whole. Two processes never interleave: the second waits for the
// first as long as the first's scratch file keeps changing, and answers Busy only when it stands
// still for the lock wait.
RewriteStatus RewriteByCopy(const std::string& fileName, bool createIfMissing,
                            const std::function<bool(std::FILE* from, std::FILE* to)>& copy);

// Why the last rewrite answered `status`, in words for the person whose save failed ("The disk is
// full."): from the system's error at the step that failed. Empty for Done and for a source that
// simply does not exist.
std::string RewriteFailureCause(RewriteStatus status);

// Deletes a scratch file left behind (a missing one is no error), unless a rewrite of this or
// another instance is using it right now: then it is left alone and the answer is false.
bool RemoveLeftoverScratchFile();
