// The message box of a save that did not happen: the old file stands, and the person is told why.
#pragma once

#include <string_view>

#include "platform/rewrite.h"

constexpr std::string_view kScratchFailedText = "Error opening temp file.";

// Shows `text` and, on the next line, the cause of the failed rewrite (caption "Quorvin ERROR", no owner);
// answers kStatusFailed.
int ShowSaveFailure(RewriteStatus status, std::string_view text = kScratchFailedText);

// 0 when the rewrite was done; otherwise answers kStatusFailed after saying so: `missingMessage`
// when the file to rewrite was not there, the scratch file's message with the cause otherwise.
int ReportRewrite(RewriteStatus status, std::string_view missingMessage);
