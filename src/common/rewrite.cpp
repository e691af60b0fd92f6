/*
 * Runs rewrites through one shared scratch file and puts a failure into words. The cause is read
 * from LastRewriteError() after the fact, so ask for it before starting another rewrite.
 */
#include "common/rewrite.h"

#include <cerrno>
#include <cstring>

RewriteStatus RewriteByCopy(const std::string& fileName, bool createIfMissing,
                            const std::function<bool(std::FILE* from, std::FILE* to)>& copy) {
    return RewriteFileByCopy(fileName, kScratchFileName, createIfMissing, copy);
}

std::string RewriteFailureCause(RewriteStatus status) {
    // Done and Busy are settled by the status alone, before the system error is looked at.
    if (status == RewriteStatus::Done) return {};
    if (status == RewriteStatus::Busy) {
        return "Another copy of the program is saving in this folder and has not finished; try again when it has.";
    }
    switch (LastRewriteError()) {
    case ENOSPC:
    case EDQUOT: return "The disk is full.";
    case EROFS: return "The disk is write-protected.";
    case EACCES:
    case EPERM: return "The system denies access to the folder or the file.";
    case ENOENT:
        // A missing file is what the caller's own message already says.
        return status == RewriteStatus::SourceMissing ? "" : "The scratch file was removed while it was written.";
    case EISDIR: return "A folder stands where the file should be.";
    case EIO: return "The disk could not be read or written.";
    // A failed status without an error number still gets a sentence, so the message is not left
    // without a cause.
    case 0: return "The system refused the save.";
    default: {
        std::string cause = std::strerror(LastRewriteError());
        return cause + ".";
    }
    }
}

bool RemoveLeftoverScratchFile() { return RemoveScratchFileUnlessInUse(kScratchFileName); }
