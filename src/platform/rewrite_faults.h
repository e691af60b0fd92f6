// Test-only seams of RewriteFileByCopy: a hook called before each step, and the lock wait.
#pragma once

#include <chrono>
#include <functional>

enum class RewriteStep {
    Lock,
    OpenSource,
    OpenScratch,
    Copy,
    Flush,
    Sync,
    CloseScratch,
    Rename,
    SyncDirectory,
};

// The hook answers true to make that step fail as if the system call had failed, with the errno
// it sets as the cause (or does not return at all, to stand for a crash). An empty hook removes it.
void SetRewriteFaultHook(std::function<bool(RewriteStep)> hook);
// How long a rewrite waits for another instance's lock while that instance's scratch file does not
// change before answering Busy.
void SetRewriteLockWait(std::chrono::milliseconds wait);
std::chrono::milliseconds DefaultRewriteLockWait();
