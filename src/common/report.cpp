/*
 * Holds the one shared report and adds lines until its array is full.
 */
#include "common/report.h"

#include "common/text_helpers.h"

ReportBuffer gReport;

void ReportAppend(std::string_view text) {
    if (gReport.lineCount >= kReportLines) {
        return;
    }
    CopyInto(gReport.lines[gReport.lineCount], text);
    ++gReport.lineCount;
}
