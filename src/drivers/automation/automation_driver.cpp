/*
 * Runs the program from a script in place of a person. One cursor, next_, moves through the lines,
 * and waitForInput, pollInput and messageBox all advance it, so the script must list its lines in
 * the order the program asks for them. Outcomes pass through carryOut, which ends the run at the
 * first failure, while finish turns the way the run ended into an exit status. Drawing goes to one
 * recording surface per window, which the dumps read back, and help requests are collected as
 * text.
 */
#include "drivers/automation/automation_driver.h"

#include "drivers/automation/expectations.h"
#include "drivers/automation/fixed_metrics.h"
#include "drivers/automation/input_lines.h"
#include "drivers/automation/script_words.h"
#include "drivers/automation/window_dump.h"
#include "platform/inspection.h"
#include "platform/program.h"
#include "platform/text_printer.h"
#include "platform/windows.h"

namespace {

std::string HelpCommandName(UINT command) {
    switch (command) {
    case HELP_CONTEXT: return "context";
    case HELP_QUIT: return "quit";
    case HELP_INDEX: return "index";
    default: return std::to_string(command);
    }
}

// A pattern left out of the script matches any text.
bool Matches(const std::optional<std::string>& pattern, const std::string& text) {
    return !pattern || *pattern == text;
}

void DumpPrintJob(std::ostream& out) {
    const PrintedPages& pages = LastTextPrintJob();
    for (std::size_t page = 0; page < pages.size(); ++page) {
        out << "--- page " << page + 1 << " ---\n";
        for (const std::string& line : pages[page]) out << line << '\n';
    }
}

void PrintLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out << line << '\n';
}

// Draws a repaint into a recording of its own while the object lives.
class CaptureScope {
public:
    // The recording must outlive this object, because the surface holds a pointer to it until the
    // destructor clears it.
    CaptureScope(RecordingSurface& surface, Recording& capture) : surface_(surface) { surface_.setCapture(&capture); }
    ~CaptureScope() { surface_.setCapture(nullptr); }
    CaptureScope(const CaptureScope&) = delete;
    CaptureScope& operator=(const CaptureScope&) = delete;

private:
    RecordingSurface& surface_;
};

}  // namespace

// Both streams are kept as references and must outlive the driver.
AutomationDriver::AutomationDriver(ParsedScript script, std::ostream& out, std::ostream& diagnostics)
    : script_(std::move(script)), out_(out), diagnostics_(diagnostics) {}

// A status set by stop wins, even when lines are left over. Without one, a script carried out to
// its end gives 0.
int AutomationDriver::finish() {
    out_.flush();
    if (stoppedWith_) return *stoppedWith_;
    if (atEnd()) return 0;
    diagnostics_ << script_.fileName << ':' << current().lineNumber << ": the program ended before the script did\n";
    return 2;
}

void AutomationDriver::stop(int exitCode) {
    // Recorded before StopProgram, which does not come back here, so that finish can still answer
    // it.
    stoppedWith_ = exitCode;
    out_.flush();
    StopProgram(exitCode);
}

void AutomationDriver::carryOut(const ScriptLine& line, const LineOutcome& outcome) {
    if (outcome.carriedOut()) return;
    // Flushed first so that the dumps made so far come out ahead of the diagnostic.
    out_.flush();
    diagnostics_ << script_.fileName << ':' << line.lineNumber << ": " << outcome.message << '\n';
    stop(outcome.exitCode);
}

// Stops at the first input or message line without consuming it; the caller decides whether that
// line fits.
void AutomationDriver::runChecksAndDumps() {
    while (!atEnd()) {
        LineKind kind = KindOf(current().op);
        if (kind != LineKind::Expectation && kind != LineKind::Dump) return;
        const ScriptLine& line = script_.lines[next_++];
        // Expectations get the box on show, or null when there is none.
        const ShownMessageBox* box = shownBox_ ? &*shownBox_ : nullptr;
        carryOut(line, kind == LineKind::Dump ? dump(line) : CheckExpectation(line, box));
    }
}

void AutomationDriver::waitForInput() {
    runChecksAndDumps();
    // Running out of lines while the program still waits is the normal end of a script and gives
    // status 0.
    if (atEnd()) stop(0);
    const ScriptLine& line = script_.lines[next_++];
    // A message line can only answer a box, and none is up here. The failed outcome ends the run
    // inside carryOut, so the delivery below is not reached.
    if (line.op == ScriptOp::Message) {
        carryOut(line, ExpectationFailed("expected a message box, but none is shown; the active window is " +
                                         DescribeWindow(ActiveInputWindow())));
    }
    carryOut(line, DeliverInput(line));
}

// Never waits and never fails the run. Expectations and dumps are left for waitForInput, and the
// cursor moves on only after a delivery that worked, so a refused line stays next and is reported
// if waitForInput meets it.
bool AutomationDriver::pollInput() {
    if (atEnd() || KindOf(current().op) != LineKind::Input) return false;
    if (!DeliverInput(current()).carriedOut()) return false;
    ++next_;
    return true;
}

int AutomationDriver::messageBox(HWND, std::string_view text, std::string_view caption, UINT style) {
    // Kept while the checks and dumps run so that they can examine the box, and cleared once it
    // has been answered.
    shownBox_ = ShownMessageBox{std::string(caption), std::string(text), style};
    runChecksAndDumps();
    if (atEnd()) stop(0);
    const ScriptLine& line = script_.lines[next_++];
    int answer = IDOK;
    // An input line here is a failure too: the box has to be answered before the script can go on.
    carryOut(line, answerMessageBox(line, *shownBox_, answer));
    shownBox_.reset();
    return answer;
}

// Checks the kind of line, then caption and text, and only then picks the button. `answer` counts
// only when the outcome is carried out.
LineOutcome AutomationDriver::answerMessageBox(const ScriptLine& line, const ShownMessageBox& box, int& answer) {
    if (line.op != ScriptOp::Message) return ExpectationFailed(DescribeMessageBox(box) + " is shown");
    if (!Matches(line.messageCaption, box.caption) || !Matches(line.messageText, box.text)) {
        return ExpectationFailed("expected message box " +
                                 (line.messageCaption ? QuoteScriptWord(*line.messageCaption) : "*") + " " +
                                 (line.messageText ? QuoteScriptWord(*line.messageText) : "*") + ", but " +
                                 DescribeMessageBox(box) + " is shown");
    }
    std::vector<MessageBoxButton> buttons = MessageBoxButtons(box.style);
    answer = static_cast<int>(buttons.front().answer);
    // 0 means the script names no button, and the first one in the list is taken.
    if (line.messageAnswer == 0) return CarriedOut();
    for (const MessageBoxButton& button : buttons) {
        if (button.answer == line.messageAnswer) {
            answer = static_cast<int>(button.answer);
            return CarriedOut();
        }
    }
    return CannotCarryOut("the message box has no such button");
}

// The names below are tried before the registered inspections, so an inspection called "paint",
// say, would not be reached.
LineOutcome AutomationDriver::dump(const ScriptLine& line) {
    const std::string& name = line.name;
    if (name == "dialog") {
        // A message box on show takes precedence over the active dialog.
        if (shownBox_) {
            DumpMessageBox(out_, *shownBox_);
        } else {
            HWND active = ActiveInputWindow();
            if (!IsDialog(active)) return CannotCarryOut("no dialog is open");
            DumpDialog(out_, active);
        }
    } else if (name == "window") {
        DumpMainWindow(out_, MainWindow());
    } else if (name == "paint") {
        return dumpPaint();
    } else if (name == "screen") {
        PrintLines(out_, surfaceFor(MainWindow()).screen().lines());
    } else if (name == "print") {
        DumpPrintJob(out_);
    } else if (name == "help") {
        PrintLines(out_, helpRequests_);
    } else if (const Inspection* inspection = FindInspection(name)) {
        (*inspection)(out_);
    } else {
        return CannotCarryOut("nothing to dump called \"" + name + "\"");
    }
    return CarriedOut();
}

LineOutcome AutomationDriver::dumpPaint() {
    HWND main = MainWindow();
    if (!IsWindow(main)) return CannotCarryOut("there is no main window");
    // Declared outside the block because it is read after the scope has ended; by then, new
    // drawing no longer goes into it.
    Recording capture;
    {
        CaptureScope scope(surfaceFor(main), capture);
        // The whole window is invalidated, so the dump shows a complete repaint and not just the
        // part that was due.
        InvalidateRect(main, nullptr, TRUE);
        UpdateWindow(main);
    }
    PrintLines(out_, capture.lines());
    return CarriedOut();
}

// Creates a window's surface on first use and returns the same one from then on.
RecordingSurface& AutomationDriver::surfaceFor(HWND window) {
    std::unique_ptr<RecordingSurface>& surface = surfaces_[window.value];
    if (!surface) surface = std::make_unique<RecordingSurface>(window);
    return *surface;
}

Canvas& AutomationDriver::windowSurface(HWND window) { return surfaceFor(window); }

// Answers no device whatever printer is named; the "print" dump takes its pages from
// LastTextPrintJob.
std::unique_ptr<PrinterDevice> AutomationDriver::openPrinter(const std::string&, const std::string&,
                                                             const std::string&) {
    return nullptr;
}

// The same units for every font, so dialog measurements do not depend on the fonts installed.
SIZE AutomationDriver::dialogBaseUnits(const FontSpec&) { return SIZE{kCharWidth, kCharHeight}; }

SIZE AutomationDriver::frameExtra(bool hasMenu) { return hasMenu ? kFrameWithMenu : kFrameWithoutMenu; }

RECT AutomationDriver::defaultWindowRect() {
    // The default client size plus the frame of a window with a menu.
    return RECT{0, 0, kDefaultClientSize.cx + kFrameWithMenu.cx, kDefaultClientSize.cy + kFrameWithMenu.cy};
}

void AutomationDriver::showHelp(HWND, const std::string& helpFile, UINT command) {
    // Requests pile up for the whole run, so each "help" dump lists them from the start.
    helpRequests_.push_back("help " + QuoteScriptWord(helpFile) + " " + HelpCommandName(command));
}

void AutomationDriver::closeHelp(const std::string& helpFile) {
    helpRequests_.push_back("help " + QuoteScriptWord(helpFile) + " closed");
}

void AutomationDriver::setCursor(int) {}

void AutomationDriver::modelChanged(HWND window, ModelChange what) {
    if (what != ModelChange::Destroyed) return;
    // The entry stays in the map, so references handed out by windowSurface remain valid after the
    // window is gone.
    if (auto surface = surfaces_.find(window.value); surface != surfaces_.end()) surface->second->forget();
}
