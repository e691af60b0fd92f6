// Targets that drive a dialog of the planner through the automation driver: typed texts become
// script words, whatever bytes they hold, and every message box is answered by the driver itself
// (Yes where it asks, else its first button), so that a run goes on whatever the input makes
// the planner say.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialogs.h"
#include "common/main_window.h"
#include "file_input.h"
#include "support/first_wait_driver.h"
#include "support/planner_run.h"
#include "support/working_directory.h"

// The text as one quoted script word: quotes and backslashes escaped, line breaks left out
// (a script line ends at them).
inline std::string ScriptWord(std::string_view text) {
    std::string word = "\"";
    for (char c : text) {
        if (c == '\n' || c == '\r') continue;
        if (c == '"' || c == '\\') word += '\\';
        word += c;
    }
    return word + "\"";
}

// The lines of `text`, at most `count` of them.
inline std::vector<std::string_view> TypedLines(std::string_view text, std::size_t count) {
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < count) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

class AnsweringDriver final : public FirstWaitDriver {
public:
    using FirstWaitDriver::FirstWaitDriver;

    int messageBox(HWND, std::string_view, std::string_view, UINT style) override {
        const UINT buttons = style & 0xF;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }
};

// Opens the dialog from the main window once the planner waits, after `prepare`, then runs the
// script; two Escapes after it close what it left open, so that the run ends in the main window.
inline PlannerRun RunDialog(const char* resource, DialogProcedure procedure, const std::string& script,
                            const std::function<void()>& prepare) {
    // The planner reads the exercise files as it starts.
    static const bool exercisesCopied = [] {
        EnterScratchDirectory();
        for (const char* name : {"exercise.alf", "exercise.seq"}) WorkingDirectory::CopyData(name);
        return true;
    }();
    (void)exercisesCopied;
    return RunPlanner(script + "key escape\nkey escape\n",
                      [&](ParsedScript parsed, std::ostream& out, std::ostream& diagnostics) {
                          return std::make_unique<AnsweringDriver>(std::move(parsed), out, diagnostics, [&] {
                              prepare();
                              OpenDialog(resource, procedure, gMainWindow);
                          });
                      });
}
