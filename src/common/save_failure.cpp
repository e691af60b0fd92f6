/*
 * Turns the outcome of a rewrite into a status code a caller can return as its own, after showing
 * a failure in one box.
 */
#include "common/save_failure.h"

#include <string>

#include "common/error_box.h"
#include "common/status.h"

int ShowSaveFailure(RewriteStatus status, std::string_view text) {
    std::string message(text);
    const std::string cause = RewriteFailureCause(status);
    // The cause is empty for a source that is not there, and the box then ends without a blank
    // line.
    if (!cause.empty()) message += "\n" + cause;
    ShowError(message);
    return kStatusFailed;
}

int ReportRewrite(RewriteStatus status, std::string_view missingMessage) {
    switch (status) {
    case RewriteStatus::Done: return 0;
    case RewriteStatus::SourceMissing: return ShowSaveFailure(status, missingMessage);
    // The person was asked whether to replace the other window's record, and declined.
    case RewriteStatus::ChangedMeanwhile: return kStatusFailed;
    case RewriteStatus::ScratchFailed:
    case RewriteStatus::CopyFailed:
    case RewriteStatus::ReplaceFailed:
    case RewriteStatus::Busy: return ShowSaveFailure(status);
    }
    return ShowSaveFailure(status);
}
