// Printing gReport from the planner: page layout, the profile's printer, failures and cancelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/report.h"
#include "support/printing_harness.h"
#include "support/working_directory.h"

namespace {
// Drives PrintBuffer through scripted planner runs and checks what reached the printer, which
// messages appeared and how the windows were left. The fixture writes a win.ini whose device value
// names the printer, then Run fills gReport and prints it. Two kinds of printer serve the tests:
// the text one writes pages to a file, while the measured one records lines, window states and
// counts in the fixture's printer and can be told to fail. A print result of 0 means done and 1
// means not printed or not finished.
const char* const kFailureMessage = "message \"Quorvin ERROR\" \"Could not print buffer.\"\n";

// A report of `count` lines "line 1", "line 2"...
std::function<void()> NumberedLines(int count) {
    // Returns the filling as a function because the report has to be filled inside the run, not
    // while the test is being set up. The count is captured by value, so it outlives this call.
    // Zero or less appends nothing.
    return [count] {
        for (int line = 1; line <= count; ++line) ReportAppend("line " + std::to_string(line));
    };
}

// The text printer's page holding report lines first..last.
std::string PageText(int page, int first, int last) {
    std::string text = "--- page " + std::to_string(page) + " ---\n";
    for (int line = first; line <= last; ++line) text += "line " + std::to_string(line) + "\n";
    return text;
}

// Each test gets a new fixture and so a new directory and printer, but several Runs within one
// test share them. The printer's lines and counts therefore add up from run to run unless the test
// clears them.
class PrintingTest : public testing::Test {
protected:
    // By the time SetUp runs, the directory member has been built, so the current path is read
    // after it has done its work. The default device is the text printer; a test wanting another
    // calls UseDevice again.
    void SetUp() override {
        setenv("QUORVIN_WINDIR", std::filesystem::current_path().c_str(), 1);
        UseDevice("Printer,text,out.txt");
    }
    // The environment belongs to the process, so a value left here would reach the tests that
    // follow.
    void TearDown() override { unsetenv("QUORVIN_WINDIR"); }

    // Writes win.ini from scratch: the last call wins, and keys written before are gone.
    static void UseDevice(const std::string& value) {
        WorkingDirectory::Write("win.ini", "[windows]\ndevice=" + value + "\n");
    }
    PrintingRun Run(const std::string& script, const std::function<void()>& fill) {
        return RunPrinting(script, printer, fill);
    }
    // Whatever happened, the main window takes commands again and no printing dialog is left.
    static void ExpectJobOver() {
        // Called once Run has returned. A null gPrintDialog shows that the handle was reset as
        // well as the window closed, and an empty resource name shows that the active window is no
        // dialog.
        EXPECT_TRUE(IsWindowEnabled(gMainWindow));
        EXPECT_EQ(gPrintDialog, HWND());
        EXPECT_TRUE(GetDialogResourceName(GetActiveWindow()).empty());
    }

    PlannerDirectory directory;
    MeasuredPrinter printer;
};

// Nothing to print counts as success, result 0, unlike a missing printer, which gives 1. The
// printer is not even opened.
TEST_F(PrintingTest, AnEmptyReportPrintsNothingAndShowsNothing) {
    UseDevice("Measured,measured,LPT1:");
    PrintingRun run = Run("expect main\n", [] {});
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 0);
    EXPECT_EQ(printer.opened, 0);
    EXPECT_TRUE(run.messages.empty());
}

// Heights are in the printer's own units. A line takes fontHeight + externalLeading, and a page
// holds as many whole lines as fit in pageHeight.
struct LayoutCase {
    const char* name;
    int fontHeight;
    int externalLeading;
    int pageHeight;
    int reportLines;
    // Page from 1, x, y from the top of the page, and the text, in the order drawn.
    std::vector<DrawnLine> expected;
};

class PageLayoutTest : public PrintingTest, public testing::WithParamInterface<LayoutCase> {};

// The metrics are set before Run because the layout is worked out from them during the job.
// Comparing the whole list checks page, position, text and order at once.
TEST_P(PageLayoutTest, LinesFillEachPageFromTheTopInReportOrder) {
    const LayoutCase& c = GetParam();
    UseDevice("Measured,measured,LPT1:");
    printer.fontHeight = c.fontHeight;
    printer.externalLeading = c.externalLeading;
    printer.pageHeight = c.pageHeight;
    PrintingRun run = Run("expect main\n", NumberedLines(c.reportLines));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 0);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_TRUE(printer.ended);
    EXPECT_EQ(printer.lines, c.expected);
    ExpectJobOver();
    EXPECT_EQ(GetFocus(), gMainWindow);
}

std::vector<DrawnLine> FullPage(int page, int firstLine, int lines, int lineHeight) {
    std::vector<DrawnLine> drawn;
    for (int place = 0; place < lines; ++place) {
        drawn.push_back({page, 0, lineHeight * place, "line " + std::to_string(firstLine + place)});
    }
    return drawn;
}

// Takes the first list by value so that it can be extended and returned without touching the
// caller's.
std::vector<DrawnLine> Joined(std::vector<DrawnLine> first, const std::vector<DrawnLine>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLayoutTest,
                         testing::Values(LayoutCase{"ExactlyOnePage", 20, 0, 1320, 66, FullPage(1, 1, 66, 20)},
                                         LayoutCase{"OneLineMoreStartsAPageOfItsOwn", 20, 0, 1320, 67,
                                                    Joined(FullPage(1, 1, 66, 20), {{2, 0, 0, "line 67"}})},
                                         // lh = 30 + 5; 100 / 35 leaves room for 2 whole lines.
                                         LayoutCase{"LeadingCountsAndPartLinesDoNot", 30, 5, 100, 5,
                                                    Joined(Joined(FullPage(1, 1, 2, 35), FullPage(2, 3, 2, 35)),
                                                           {{3, 0, 0, "line 5"}})}),
                         [](const testing::TestParamInfo<LayoutCase>& test) { return std::string(test.param.name); });

// These states last only while the job runs, so the printer notes them as the document starts and
// the test reads them afterwards.
TEST_F(PrintingTest, TheJobRunsBehindTheCaptionedDialogWithTheMainWindowDisabled) {
    UseDevice("Measured,measured,LPT1:");
    PrintingRun run = Run("", NumberedLines(1));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(printer.dialogAtStart, "PRINTDLGBOX Printing...");
    EXPECT_TRUE(printer.dialogOwnedByMain);
    EXPECT_FALSE(printer.mainEnabledAtStart);
    ExpectJobOver();
}

// 67 lines make one full page of 66 and a second with a single line. The script's dump must give
// the same text as the file, which shows that the job is over before the script goes on.
TEST_F(PrintingTest, TheTextPrinterWritesItsFileAndTheScriptSeesTheFinishedJob) {
    PrintingRun run = Run("dump print\n", NumberedLines(67));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 0);
    std::string pages = PageText(1, 1, 66) + PageText(2, 67, 67);
    EXPECT_EQ(WorkingDirectory::Read("out.txt"), pages);
    EXPECT_EQ(run.output, pages);
}

// Leading and trailing blanks, the tab and the empty line come out unchanged, and 100 characters
// come out as 79.
TEST_F(PrintingTest, LinesPrintAsStoredAndNeverLongerThan79Characters) {
    PrintingRun run = Run("", [] {
        ReportAppend("  Vitamin A\t  100 %  ");
        ReportAppend(std::string(100, 'x'));
        ReportAppend("");
        ReportAppend("");
        // With no terminator left in the field, printing has to stop by its own limit instead of
        // running on into whatever follows the line.
        std::fill(std::begin(gReport.lines[3]), std::end(gReport.lines[3]), 'y');  // its terminator lost
    });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(WorkingDirectory::Read("out.txt"),
              "--- page 1 ---\n  Vitamin A\t  100 %  \n" + std::string(79, 'x') + "\n\n" + std::string(79, 'y') + "\n");
}

struct DeviceCase {
    const char* name;
    const char* value;  // nullptr: no device key at all
};

class MissingPrinterTest : public PrintingTest, public testing::WithParamInterface<DeviceCase> {};

// The value needs a device, a driver and a port, none of them empty. Without them the result is 1
// but no message appears, unlike a printer that fails during the job.
TEST_P(MissingPrinterTest, AValueWithoutAllThreePartsPrintsNothingAndSaysNothing) {
    if (GetParam().value) {
        UseDevice(GetParam().value);
    } else {
        // Keeps the section and another key, so that only the device key is missing.
        WorkingDirectory::Write("win.ini", "[windows]\nload=\n");
    }
    PrintingRun run = Run("expect main\n", NumberedLines(3));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 1);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
    EXPECT_EQ(printer.opened, 0);
    ExpectJobOver();
}

INSTANTIATE_TEST_SUITE_P(Profiles, MissingPrinterTest,
                         testing::Values(DeviceCase{"NoPort", "Printer,text"},
                                         DeviceCase{"NoPortAfterTheComma", "Printer,text,"},
                                         DeviceCase{"NoDriver", "Printer,,out.txt"},
                                         DeviceCase{"NoDevice", ",measured,LPT1:"}, DeviceCase{"NoDeviceKey", nullptr}),
                         [](const testing::TestParamInfo<DeviceCase>& test) { return std::string(test.param.name); });

// With no device at all the desktop's print dialog picks the printer, and the profile keeps it.
TEST_F(PrintingTest, WithNoPrinterSetUpThePickedPrinterPrintsAndIsKeptForTheNextPrint) {
    // The comment line and the other key are there to show that keeping the printer adds one line
    // and leaves the rest of the profile alone.
    WorkingDirectory::Write("win.ini", "; mine\n[windows]\nload=\n");
    printer.choice = PrinterChoice{"Chosen", "measured", "LPT1:"};
    PrintingRun run = Run("expect main\n", NumberedLines(2));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 0);
    EXPECT_EQ(printer.choices, 1);
    EXPECT_EQ(printer.lines.size(), 2u);
    EXPECT_EQ(WorkingDirectory::Read("win.ini"), "; mine\n[windows]\nload=\ndevice=Chosen,measured,LPT1:\n");

    // The printer object still holds the first run's lines, so they are cleared to count the
    // second run's alone. Its count of choices is kept on purpose: still 1 means that the second
    // run took the printer from the profile.
    printer.lines.clear();
    PrintingRun again = Run("expect main\n", NumberedLines(1));
    EXPECT_EQ(again.printResult, 0);
    EXPECT_EQ(printer.choices, 1) << "the kept printer is used without asking";
    EXPECT_EQ(printer.lines.size(), 1u);
}

struct ChoiceCase {
    const char* name;
    // No value stands for a dialog that was cancelled.
    std::optional<PrinterChoice> choice;
    int printResult;
    int linesPrinted;
};

class UnkeptChoiceTest : public PrintingTest, public testing::WithParamInterface<ChoiceCase> {};

// A cancelled dialog does nothing; a printer whose value would not read back whole prints this
// time and is asked for again next time.
TEST_P(UnkeptChoiceTest, TheProfileStaysAsItWas) {
    // Kept as a string so that the file can be compared whole afterwards, which would show a
    // partly written device line too.
    const std::string profile = "[windows]\nload=\n";
    WorkingDirectory::Write("win.ini", profile);
    printer.choice = GetParam().choice;
    PrintingRun run = Run("expect main\n", NumberedLines(3));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, GetParam().printResult);
    EXPECT_EQ(printer.choices, 1);
    EXPECT_EQ(static_cast<int>(printer.lines.size()), GetParam().linesPrinted);
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(WorkingDirectory::Read("win.ini"), profile);
    ExpectJobOver();
}

// "PDF,measured," is 13 characters, so a port of 80 makes 93, more than the 79 that are read back.
// A port of "a,b.pdf" would read back as "a". Both print their 3 lines now, with result 0, but
// neither is stored.
INSTANTIATE_TEST_SUITE_P(
    Choices, UnkeptChoiceTest,
    testing::Values(ChoiceCase{"Cancelled", std::nullopt, 1, 0},
                    ChoiceCase{"TooLongForTheProfile", PrinterChoice{"PDF", "measured", std::string(80, 'p')}, 0, 3},
                    ChoiceCase{"ACommaInThePort", PrinterChoice{"PDF", "measured", "a,b.pdf"}, 0, 3}),
    [](const testing::TestParamInfo<ChoiceCase>& test) { return std::string(test.param.name); });

// The dialog is for a profile with no device at all; here one is named but its port is missing. A
// choice is ready, so asking would show up in the count.
TEST_F(PrintingTest, AProfileNamingAPrinterBadlyDoesNotOpenTheDialog) {
    UseDevice("Printer,measured");
    printer.choice = PrinterChoice{"Chosen", "measured", "LPT1:"};
    PrintingRun run = Run("expect main\n", NumberedLines(1));
    EXPECT_EQ(run.printResult, 1);
    EXPECT_EQ(printer.choices, 0);
    EXPECT_EQ(printer.opened, 0);
}

// Anything after a third comma is dropped, so "more" does not become part of the file name.
TEST_F(PrintingTest, ThePortEndsAtTheNextCommaAndTheValueAt79Characters) {
    UseDevice("Printer,text,out.txt,more");
    EXPECT_EQ(Run("", NumberedLines(1)).printResult, 0);
    EXPECT_EQ(WorkingDirectory::Read("out.txt"), PageText(1, 1, 1));

    // "Printer,text," takes 13 of the 79 characters, which leaves 66 for the port. The file is
    // named by those 66 alone, and the text after them is cut off.
    std::string port(79 - std::string("Printer,text,").size(), 'p');
    UseDevice("Printer,text," + port + "beyond the buffer");
    EXPECT_EQ(Run("", NumberedLines(1)).printResult, 0);
    EXPECT_EQ(WorkingDirectory::Read(port), PageText(1, 1, 1));
}

struct FailureCase {
    const char* name;
    const char* device;
    int reportLines;
    // The text alone, without the box's title.
    const char* message;
};

class PrinterFailureTest : public PrintingTest, public testing::WithParamInterface<FailureCase> {};

// The script accepts any text under that title, because one case adds a cause; the exact words are
// compared below. Owner and style are checked too: the box belongs to the main window and is not
// task modal. A file begun before the failure must be gone.
TEST_P(PrinterFailureTest, TheFailureIsShownAndNoFileIsLeft) {
    UseDevice(GetParam().device);
    PrintingRun run = Run("message \"Quorvin ERROR\" *\nexpect main\n", NumberedLines(GetParam().reportLines));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 1);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, GetParam().message);
    EXPECT_EQ(run.messages[0].owner, gMainWindow);
    EXPECT_EQ(run.messages[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(run.messages[0].style & MB_TASKMODAL, 0u);
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
    ExpectJobOver();
}

// 130 lines put 64 on the second page and 67 put just one there, so the failure is met with a well
// filled last page and with a nearly empty one.
INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterFailureTest,
    testing::Values(FailureCase{"AtTheStart", "Printer,text-fail-start,out.txt", 1, "Could not print buffer."},
                    FailureCase{"AtTheSecondPage", "Printer,text-fail-page2,out.txt", 130, "Could not print buffer."},
                    FailureCase{"AtTheLastPage", "Printer,text-fail-page2,out.txt", 67, "Could not print buffer."},
                    // The cause the printer knows goes on a line of its own.
                    FailureCase{"AFileThatCannotBeWritten", "Printer,text,missing/out.txt", 1,
                                "Could not print buffer.\nmissing/out.txt: No such file or "
                                "directory"}),
    [](const testing::TestParamInfo<FailureCase>& test) { return std::string(test.param.name); });

// A page lower than one line has room for 0 whole lines, and no number of pages would hold the
// report. This has to be found before the document starts, hence the check on started.
TEST_F(PrintingTest, APageTooShortForOneLineIsAFailureAndStartsNoJob) {
    UseDevice("Measured,measured,LPT1:");
    printer.pageHeight = 19;
    PrintingRun run = Run(std::string(kFailureMessage) + "expect main\n", NumberedLines(1));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 1);
    EXPECT_FALSE(printer.started);
    ExpectJobOver();
}

// The lines are already drawn when ending fails, and the result is still 1. The cause follows the
// fixed text after a line break, which is why the script matches any text here.
TEST_F(PrintingTest, ADocumentThatCannotBeEndedIsAFailureWithItsCause) {
    UseDevice("Measured,measured,LPT1:");
    printer.endDocumentFails = true;
    printer.failureCause = "Office: not accepting jobs";
    PrintingRun run = Run("message \"Quorvin ERROR\" *\nexpect main\n", NumberedLines(2));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 1);
    EXPECT_TRUE(printer.ended);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text, "Could not print buffer.\nOffice: not accepting jobs");
}

// The click on button 2 comes while the job is under way, and the script then has to answer the
// same message a failure gives. What was printed so far is thrown away with the file.
TEST_F(PrintingTest, CancellingShowsTheFailureEvenSoAndLeavesNoFile) {
    PrintingRun run = Run(std::string("click 2\n") + kFailureMessage + "expect main\n", NumberedLines(130));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 1);
    EXPECT_EQ(gUserAbort, 1);
    EXPECT_FALSE(std::filesystem::exists("out.txt"));
    ExpectJobOver();
}

// Both lines have been drawn when the cancel comes, yet the job still counts as not finished.
// kFailureMessage has no second line, so matching it shows that the printer's cause was left out.
TEST_F(PrintingTest, ACancelAfterTheLastPageStillShowsTheFailure) {
    UseDevice("Measured,measured,LPT1:");
    printer.cancelWhileEnding = true;
    printer.failureCause = "not what happened";  // the printer did not fail: no cause is told
    PrintingRun run = Run(std::string(kFailureMessage) + "expect main\n", NumberedLines(2));
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    EXPECT_EQ(run.printResult, 1);
    EXPECT_EQ(printer.lines.size(), 2u);
    ExpectJobOver();
}
// A modal dialog that prints its report, as User Information and Food Search do, and what the
// windows were like once the job was over.
struct ModalPrint {
    HWND dialog;
    // These start as the opposite of what the test expects, so a dialog procedure that did not get
    // as far as printing cannot pass.
    bool mainEnabledAfter = true;
    bool dialogEnabledAfter = false;
    bool dialogActiveAfter = false;
    HWND focusBefore;
    HWND focusAfter;
};
// A dialog procedure is a plain callback with no access to the fixture, so it leaves its findings
// in a global, which the test resets before each case.
ModalPrint gModalPrint;
constexpr int kPrintCommand = 999;
constexpr int kFocusedControl = 102;  // USER_OPEN's Delete button

// Printing is started by a posted command and not inside WM_INITDIALOG, so the dialog is fully
// created and in its own message loop by then. Other messages return FALSE and get the default
// handling.
BOOL PrintingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        PostMessage(dialog, WM_COMMAND, kPrintCommand, 0);
        return TRUE;
    }
    if (message != WM_COMMAND || LOWORD(wParam) != kPrintCommand) return FALSE;
    gModalPrint.dialog = dialog;
    gModalPrint.focusBefore = GetDlgItem(dialog, kFocusedControl);
    // Puts the focus on a known control first, so that its return after the job can be told from
    // the focus landing somewhere by default.
    SetFocus(gModalPrint.focusBefore);
    // The second pair of parentheses runs the filling at once, since this run has no fill step of
    // its own.
    NumberedLines(3)();
    PrintBuffer(dialog);
    // The states are read before EndDialog, because ending a modal dialog enables its owner again
    // and would hide a main window enabled too early.
    gModalPrint.focusAfter = GetFocus();
    gModalPrint.mainEnabledAfter = IsWindowEnabled(gMainWindow);
    gModalPrint.dialogEnabledAfter = IsWindowEnabled(dialog);
    gModalPrint.dialogActiveAfter = GetActiveWindow() == dialog;
    EndDialog(dialog, 1);
    return TRUE;
}

struct ModalCase {
    const char* name;
    bool endDocumentFails;
    bool cancelWhileEnding;
};

class ModalPrintingTest : public PrintingTest, public testing::WithParamInterface<ModalCase> {};

// PrintBuffer has to put back the state it found rather than enable everything: the main window
// was already disabled by the modal dialog and must stay so until that dialog ends. The three
// cases end the job differently and expect the same windows afterwards.
TEST_P(ModalPrintingTest, EachWindowGetsBackTheStateItHadSoTheDialogStaysModal) {
    UseDevice("Measured,measured,LPT1:");
    printer.endDocumentFails = GetParam().endDocumentFails;
    printer.cancelWhileEnding = GetParam().cancelWhileEnding;
    gModalPrint = ModalPrint{};
    std::vector<ShownMessage> messages;
    // The message appears for a failure and for a cancel alike, so the script expects it in both
    // cases and goes straight to the main window otherwise.
    bool fails = GetParam().endDocumentFails || GetParam().cancelWhileEnding;
    // DialogBox returns only after the procedure has called EndDialog, so the print and its
    // readings are complete when the script looks for the main window.
    PlannerRun run =
        RunWithPrintingDriver(std::string(fails ? kFailureMessage : "") + "expect main\n", printer, messages,
                              [] { DialogBox(gInstance, "USER_OPEN", gMainWindow, PrintingDialogProc); });
    EXPECT_EQ(run.exitCode, 0) << run.diagnostics;
    // Only the printing dialog took input while the job ran.
    ASSERT_TRUE(printer.started);
    // The full list is compared, so a main window or a calling dialog left enabled during the job
    // would show as an extra entry.
    EXPECT_EQ(printer.enabledAtStart, std::vector<std::string>{"PRINTDLGBOX"});
    // The dialog still owns the main window, and takes input again.
    EXPECT_FALSE(gModalPrint.mainEnabledAfter);
    EXPECT_TRUE(gModalPrint.dialogEnabledAfter);
    EXPECT_TRUE(gModalPrint.dialogActiveAfter);
    // The focus is back where it was, whether the job printed, failed or was cancelled.
    ASSERT_TRUE(gModalPrint.focusBefore);
    // The handle was checked for null just above, since two null handles would compare equal and
    // prove nothing.
    EXPECT_EQ(gModalPrint.focusAfter, gModalPrint.focusBefore);
    // Once the dialog has ended, its owner takes commands again.
    ExpectJobOver();
}

INSTANTIATE_TEST_SUITE_P(Endings, ModalPrintingTest,
                         testing::Values(ModalCase{"Printed", false, false}, ModalCase{"Failed", true, false},
                                         ModalCase{"Cancelled", false, true}),
                         [](const testing::TestParamInfo<ModalCase>& test) { return std::string(test.param.name); });
}  // namespace
