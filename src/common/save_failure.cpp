#include "common/save_failure.h"

#include <string>

#include "platform/windows.h"

int ShowSaveFailure(RewriteStatus status, std::string_view text) {
    std::string message(text);
    const std::string cause = RewriteFailureCause(status);
    if (!cause.empty()) message += "\n" + cause;
    MessageBox(HWND{}, message, "Quorvin ERROR", MB_ICONEXCLAMATION | MB_TASKMODAL);
    return kStatusFailed;
}

int ReportRewrite(RewriteStatus status, std::string_view missingMessage) {
    switch (status) {
    case RewriteStatus::Done: return 0;
    case RewriteStatus::SourceMissing:
        MessageBox(HWND{}, missingMessage, "Quorvin ERROR", MB_ICONEXCLAMATION | MB_TASKMODAL);
        return kStatusFailed;
    default: return ShowSaveFailure(status);
    }
}
