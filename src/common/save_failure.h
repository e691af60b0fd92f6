// The message box of a save that did not happen: the old file stands, and the person is told why.
#pragma once

#include <string_view>

#include "common/rewrite.h"

constexpr std::string_view kScratchFailedText = "Error opening temp file.";

// Shows `text` and, on the next line, the cause of the failed rewrite (caption "Quorvin ERROR", no owner);
// answers kStatusFailed.
int ShowSaveFailure(RewriteStatus status, std::string_view text = kScratchFailedText);

// 0 when the rewrite was done; otherwise answers kStatusFailed after saying so: `missingMessage`
// when the file to rewrite could not be opened, the scratch file's message otherwise, each with
// the cause on its next line when there is more to say than that the file is not there. A save the
// person declined to let replace another window's record (ChangedMeanwhile) fails without a word.
int ReportRewrite(RewriteStatus status, std::string_view missingMessage);
