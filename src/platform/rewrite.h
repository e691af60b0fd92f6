// Rewrite-by-copy of a file through a scratch file beside it, renamed over it atomically.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

enum class RewriteStatus {
    Done,
    SourceMissing,  // the old file could not be opened (and was not to be created)
    ScratchFailed,  // the scratch file could not be opened
    CopyFailed,     // the copy step reported failure, or a write failed: the old file stands
    ReplaceFailed,  // flushing or renaming failed: the old file stands
    Busy,           // another process holds the scratch file and did not let go in time
    // Never answered here: a caller's copy that abandoned because the file no longer holds what
    // the caller last saw of it answers this in place of CopyFailed; the old file stands.
    ChangedMeanwhile,
};

// Copies `fileName` to `scratchName` through `copy` (which reads `from`, may be empty when the
// old file is missing and createIfMissing, and writes `to`; answers false to abandon), flushes,
// then renames the scratch file over `fileName`. Whatever happens, `fileName` is afterwards either
// the old file or the new one, whole. Two processes never interleave: the second waits for the
// first as long as the first's scratch file keeps changing, and answers Busy only when it stands
// still for the lock wait.
[[nodiscard]] RewriteStatus RewriteFileByCopy(const std::string& fileName, const char* scratchName,
                                              bool createIfMissing,
                                              const std::function<bool(std::FILE* from, std::FILE* to)>& copy);

// The system's error (errno) at the step where the last rewrite failed; 0 when it did not fail
// or the system gave none.
int LastRewriteError();

// Deletes `scratchName` (a missing one is no error), unless a rewrite of this or another process
// is using it right now: then it is left alone and the answer is false.
bool RemoveScratchFileUnlessInUse(const char* scratchName);
