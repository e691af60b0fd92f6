// The lines gReport holds, for comparing a whole report at once.
#pragma once

#include <string>
#include <vector>

#include "common/report.h"

inline std::vector<std::string> ReportLines() {
    return std::vector<std::string>(gReport.lines, gReport.lines + gReport.lineCount);
}
