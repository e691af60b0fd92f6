// Runs PrintBuffer in the planner under the automation driver, with the text printer of the
// profile or with a measuring printer ("measured" as the driver name) that keeps where every line
// was drawn and what the screen looked like when the job started.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/main_window.h"
#include "common/printing.h"
#include "drivers/automation/automation_driver.h"
#include "platform/blank_canvas.h"
#include "platform/windows.h"
#include "support/first_wait_driver.h"
#include "support/planner_run.h"

struct DrawnLine {
    int page = 0;
    int x = 0;
    int y = 0;
    std::string text;
    bool operator==(const DrawnLine&) const = default;
};

struct MeasuredPrinter {
    // What the measuring printer reports and whether ending the document fails.
    int fontHeight = 20;
    int externalLeading = 0;
    int pageHeight = 1320;
    bool endDocumentFails = false;
    bool cancelWhileEnding = false;  // the user clicks "Cancel Printing" during the driver's last work
    std::string failureCause;        // what it says after a failure
    // What the desktop's print dialog answers, and how often it was opened.
    std::optional<PrinterChoice> choice;
    int choices = 0;

    // What it saw.
    int opened = 0;
    bool started = false;
    bool ended = false;
    std::vector<DrawnLine> lines;
    std::string dialogAtStart;  // resource name and caption of the printing dialog
    bool dialogOwnedByMain = false;
    bool mainEnabledAtStart = true;
    std::vector<std::string> enabledAtStart;  // resource names of the windows that took input then ("" main)
};

class MeasuringPrinter final : public BlankCanvas<PrinterDevice> {
public:
    explicit MeasuringPrinter(MeasuredPrinter& seen) : seen_(seen) {}

    bool startDocument(const std::string&) override {
        seen_.started = true;
        seen_.dialogAtStart = GetDialogResourceName(gPrintDialog) + " " + GetWindowText(gPrintDialog);
        seen_.dialogOwnedByMain = GetParent(gPrintDialog) == gMainWindow;
        seen_.mainEnabledAtStart = IsWindowEnabled(gMainWindow);
        for (HWND window : GetTaskWindows()) {
            if (IsWindowEnabled(window)) seen_.enabledAtStart.push_back(GetDialogResourceName(window));
        }
        return true;
    }
    bool startPage() override {
        ++page_;
        return true;
    }
    bool endPage() override { return true; }
    bool endDocument() override {
        seen_.ended = true;
        if (seen_.cancelWhileEnding) SendMessage(gPrintDialog, WM_COMMAND, IDCANCEL, 0);
        return !seen_.endDocumentFails;
    }
    void abortDocument() override {}
    std::string failureCause() const override { return seen_.failureCause; }

    void drawText(int x, int y, std::string_view text, const FontSpec&, COLORREF, bool, COLORREF) override {
        seen_.lines.push_back(DrawnLine{page_, x, y, std::string(text)});
    }
    SIZE textExtent(std::string_view text, const FontSpec&) override {
        return SIZE{8 * static_cast<int>(text.size()), seen_.fontHeight};
    }
    TEXTMETRIC textMetrics(const FontSpec&) override {
        TEXTMETRIC metrics;
        metrics.tmHeight = seen_.fontHeight;
        metrics.tmExternalLeading = seen_.externalLeading;
        return metrics;
    }
    int deviceCaps(int index) override { return index == VERTRES ? seen_.pageHeight : 0; }

private:
    MeasuredPrinter& seen_;
    int page_ = 0;
};

struct ShownMessage {
    HWND owner;
    std::string text;
    std::string caption;
    UINT style = 0;
};

// Prints on the measured printer and notes every message box shown.
class PrintingDriver final : public FirstWaitDriver {
public:
    PrintingDriver(ParsedScript script, std::ostream& out, std::ostream& diagnostics, MeasuredPrinter& printer,
                   std::vector<ShownMessage>& messages, std::function<void()> atFirstWait)
        : FirstWaitDriver(std::move(script), out, diagnostics, std::move(atFirstWait)),
          printer_(printer),
          messages_(messages) {}

    std::unique_ptr<PrinterDevice> openPrinter(const std::string& driver, const std::string& device,
                                               const std::string& port) override {
        if (driver != "measured") return AutomationDriver::openPrinter(driver, device, port);
        ++printer_.opened;
        return std::make_unique<MeasuringPrinter>(printer_);
    }
    std::optional<PrinterChoice> choosePrinter(HWND) override {
        ++printer_.choices;
        return printer_.choice;
    }
    int messageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) override {
        messages_.push_back(ShownMessage{owner, std::string(text), std::string(caption), style});
        return AutomationDriver::messageBox(owner, text, caption, style);
    }

private:
    MeasuredPrinter& printer_;
    std::vector<ShownMessage>& messages_;
};

struct PrintingRun : PlannerRun {
    int printResult = -1;  // PrintBuffer's answer, -1 when it did not return
    std::vector<ShownMessage> messages;
};

// Runs the planner under a PrintingDriver: `atFirstWait` runs once its main loop first waits.
inline PlannerRun RunWithPrintingDriver(const std::string& scriptText, MeasuredPrinter& printer,
                                        std::vector<ShownMessage>& messages, const std::function<void()>& atFirstWait) {
    return RunPlanner(scriptText, [&](ParsedScript script, std::ostream& out, std::ostream& diagnostics) {
        return std::make_unique<PrintingDriver>(std::move(script), out, diagnostics, printer, messages, atFirstWait);
    });
}

// Starts the planner, fills gReport with `fill` once it is up and prints it on the main window,
// then goes on with the script. The windows stay in the model afterwards.
inline PrintingRun RunPrinting(const std::string& scriptText, MeasuredPrinter& printer,
                               const std::function<void()>& fill) {
    PrintingRun run;
    static_cast<PlannerRun&>(run) = RunWithPrintingDriver(scriptText, printer, run.messages, [&] {
        fill();
        run.printResult = PrintBuffer(gMainWindow);
    });
    return run;
}
