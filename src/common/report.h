// The report buffer every analysis writes and the report view and printing read.
#pragma once

#include <string_view>

constexpr int kReportLines = 130;
constexpr int kReportLineSize = 80;  // 79 characters and the terminator

struct ReportBuffer {
    char lines[kReportLines][kReportLineSize] = {};
    int lineCount = 0;
};

extern ReportBuffer gReport;

// Adds a line of at most 79 characters; once the buffer is full, does nothing.
void ReportAppend(std::string_view text);
