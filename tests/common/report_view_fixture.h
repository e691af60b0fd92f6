// Runs the planner with a report put on view the first time its main loop waits, as an analysis
// would: gReport and the titles filled, then EnterReportView.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/report.h"
#include "common/report_view.h"
#include "common/report_view_state.h"
#include "shell/title_picture.h"
#include "support/printing_harness.h"
#include "support/working_directory.h"

struct ShownReport {
    int mode = 1102;
    int kind = 0;   // as ReportKind
    int lines = 0;  // "line 0", "line 1"...
    const char* title = "Title";
    const char* subtitle = "Sub";
};

class ReportViewTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("QUORVIN_WINDIR", std::filesystem::current_path().c_str(), 1);
        WorkingDirectory::Write("win.ini", "[windows]\ndevice=Printer,text,out.txt\n");
    }
    void TearDown() override { unsetenv("QUORVIN_WINDIR"); }

    // `afterwards` runs once the report is on view, before the script goes on.
    PlannerRun Run(
        const std::string& script, const ShownReport& report, const std::function<void()>& afterwards = [] {}) {
        return RunWithPrintingDriver(script, printer, messages, [report, afterwards] {
            // What the analysis command would have done: its command removed the title picture,
            // and the window is painted before the user's next input.
            RemoveTitlePicture();
            gReport.lineCount = 0;
            for (int line = 0; line < report.lines; ++line) ReportAppend("line " + std::to_string(line));
            std::strncpy(gReportTitle, report.title, kReportTitleSize - 1);
            std::strncpy(gReportSubtitle, report.subtitle, kReportTitleSize - 1);
            EnterReportView(report.mode, static_cast<ReportKind>(report.kind));
            afterwards();
            UpdateWindow(gMainWindow);
        });
    }

    // The lines of a run's dumps.
    static std::vector<std::string> Lines(const std::string& output) {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    PlannerDirectory directory;
    MeasuredPrinter printer;
    std::vector<ShownMessage> messages;
};
