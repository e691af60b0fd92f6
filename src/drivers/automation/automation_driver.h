// The scripted driver: every time the program waits for input it carries out the script's
// expectations and dumps that come next, then delivers the next input line.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <ostream>

#include "drivers/automation/message_box_buttons.h"
#include "drivers/automation/model_lookup.h"
#include "drivers/automation/recording_surface.h"
#include "drivers/automation/script.h"
#include "platform/driver.h"

class AutomationDriver : public Driver {
public:
    // Dumps go to `out`, diagnostics to `diagnostics`.
    AutomationDriver(ParsedScript script, std::ostream& out, std::ostream& diagnostics);

    // The exit status of a run once RunProgram has answered: the status the driver stopped the
    // program with, or 2 (with a diagnostic) when the program ended before the script did.
    int finish();

    void waitForInput() override;
    bool pollInput() override;
    int messageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) override;
    Canvas& windowSurface(HWND window) override;
    std::unique_ptr<PrinterDevice> openPrinter(const std::string& driver, const std::string& device,
                                               const std::string& port) override;
    SIZE dialogBaseUnits(const FontSpec& font) override;
    SIZE frameExtra(bool hasMenu) override;
    RECT defaultWindowRect() override;
    void showHelp(HWND owner, const std::string& helpFile, UINT command) override;
    void closeHelp(const std::string& helpFile) override;
    void setCursor(int cursorId) override;
    void modelChanged(HWND window, ModelChange what) override;

private:
    bool atEnd() const { return next_ == script_.lines.size(); }
    const ScriptLine& current() const { return script_.lines[next_]; }
    // Expectations and dumps up to the next input or message line.
    void runChecksAndDumps();
    void carryOut(const ScriptLine& line, const LineOutcome& outcome);
    LineOutcome dump(const ScriptLine& line);
    LineOutcome dumpPaint();
    LineOutcome answerMessageBox(const ScriptLine& line, const ShownMessageBox& box, int& answer);
    RecordingSurface& surfaceFor(HWND window);
    [[noreturn]] void stop(int exitCode);

    ParsedScript script_;
    std::size_t next_ = 0;
    std::ostream& out_;
    std::ostream& diagnostics_;
    std::optional<ShownMessageBox> shownBox_;
    std::map<std::uint32_t, std::unique_ptr<RecordingSurface>> surfaces_;
    std::vector<std::string> helpRequests_;
    std::optional<int> stoppedWith_;
};
