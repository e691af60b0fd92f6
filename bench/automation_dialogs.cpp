// Dialogs under the automation driver: opening and closing a dialog of 60 controls as a script
// clicks its Cancel button, and filling a sorted list box with 200 entries.
#include <benchmark/benchmark.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "drivers/automation/automation_driver.h"
#include "platform/program.h"
#include "platform/windows.h"

namespace {

// The window and dialog procedures have fixed signatures, so the benchmark's state reaches them
// through this pointer. RunWithClicks sets it before the program starts.
benchmark::State* gState = nullptr;

std::string DialogScript() {
    std::string script = "BIG DIALOG 0, 0, 400, 300\nCAPTION \"Big\"\nBEGIN\n";
    for (int row = 0; row < 15; ++row) {
        // Rows are 16 units apart and take ids in steps of 4. Row 0 is at 4 with ids 100 to 102,
        // row 14 at 228 with ids 156 to 158; the labels all have id -1.
        std::string y = std::to_string(4 + row * 16), id = std::to_string(100 + row * 4);
        script += "    LTEXT \"Label " + id + "\", -1, 4, " + y + ", 60, 8\n";
        script += "    EDITTEXT " + id + ", 70, " + y + ", 80, 12\n";
        script += "    CHECKBOX \"Check\", " + std::to_string(101 + row * 4) + ", 160, " + y + ", 60, 10\n";
        script += "    RADIOBUTTON \"Radio\", " + std::to_string(102 + row * 4) + ", 230, " + y + ", 60, 10\n";
    }
    // 60 controls with the Cancel button.
    script.replace(script.rfind("    RADIOBUTTON"), std::string::npos,
                   "    PUSHBUTTON \"Cancel\", 2, 230, 228, 60, 14\n");
    script += "END\n";
    // LBS_SORT makes the list box find the place of each entry as it is added, which is the work
    // the second benchmark measures.
    script += "LIST DIALOG 0, 0, 200, 200\nCAPTION \"List\"\nBEGIN\n"
              "    LISTBOX 100, 4, 4, 150, 150, LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER\n"
              "    PUSHBUTTON \"Cancel\", 2, 4, 170, 60, 14\nEND\n";
    return script;
}

const ResourceSet& Resources() {
    // Parsed on the first call and shared by all later runs. A script that does not parse throws,
    // with the parser's message as its text.
    static const ResourceSet resources = [] {
        ResourceSet set;
        std::string error;
        if (!ParseResourceScript(DialogScript(), {}, set, error)) throw std::runtime_error(error);
        return set;
    }();
    return resources;
}

const std::vector<std::string>& FoodNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        // Multiplying by 7919 and keeping the last three digits gives 0, 919, 838, 757 and so on.
        // No number repeats within the 200, and the names do not arrive in sorted order.
        for (int i = 0; i < 200; ++i) list.push_back("FOOD " + std::to_string((i * 7919) % 1000) + ", RAW [100 g]");
        return list;
    }();
    return names;
}

LRESULT BenchWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Ends the message loop once the main window is gone.
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProc(window, message, wParam, lParam);
}

// IDCANCEL is 2, the id of the Cancel button in both dialogs and the one the script clicks. Other
// commands are reported as handled but do nothing.
BOOL CancelOnly(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && GET_WM_COMMAND_ID(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
    return message == WM_COMMAND;
}

BOOL FillList(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_INITDIALOG) return CancelOnly(dialog, message, wParam, lParam);
    HWND list = GetDlgItem(dialog, 100);
    // The whole timing loop runs inside WM_INITDIALOG, so opening and closing the dialog is not
    // measured, and one click is enough however many iterations there are.
    for (auto _ : *gState) {
        // Without this the list would grow by 200 entries in each iteration and the adding would
        // become slower. Emptying it is part of the measured time.
        ListBox_ResetContent(list);
        for (const std::string& name : FoodNames()) ListBox_AddString(list, name);
    }
    benchmark::DoNotOptimize(ListBox_GetCount(list));
    return TRUE;
}

HWND CreateMainWindow(HINSTANCE instance, HINSTANCE previous) {
    // The window class is registered only when there is no previous instance, as 16-bit Windows
    // programs do.
    if (!previous) {
        WNDCLASS wc;
        wc.lpfnWndProc = BenchWindowProc;
        wc.hInstance = instance;
        wc.lpszClassName = "Bench";
        RegisterClass(wc);
    }
    return CreateWindow("Bench", "Bench", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, HWND(), HMENU(),
                        instance);
}

int OpenAndCloseDialogs(HINSTANCE instance, HINSTANCE previous, const std::string&, int) {
    CreateMainWindow(instance, previous);
    // DialogBox returns only when the dialog has ended, so each iteration uses up one click of the
    // script.
    for (auto _ : *gState) DialogBox(instance, "BIG", MainWindow(), CancelOnly);
    return 0;
}

int FillListOnce(HINSTANCE instance, HINSTANCE previous, const std::string&, int) {
    CreateMainWindow(instance, previous);
    DialogBox(instance, "LIST", MainWindow(), FillList);
    return 0;
}

// Runs `winMain` with a script of `clicks` lines "click 2".
void RunWithClicks(benchmark::State& state, WinMainFunction winMain, std::int64_t clicks) {
    std::string text;
    for (std::int64_t i = 0; i < clicks; ++i) text += "click 2\n";
    std::ostringstream out, diagnostics;
    AutomationDriver driver(ParseScript(text, "bench.script"), out, diagnostics);
    // Must be set before RunProgram, since the program's timing loops read it.
    gState = &state;
    RunProgram(driver, Resources(), winMain);
    // The benchmark library may call a benchmark several times to find its iteration count, so the
    // windowing state is reset for the next run.
    ResetWindowing();
    // A script that did not run as written turns into a benchmark error carrying the driver's
    // diagnostics, not into a time.
    if (driver.finish() != 0) state.SkipWithError(diagnostics.str().c_str());
}

void BM_OpenAndCloseDialogOf60Controls(benchmark::State& state) {
    // The script is written before the loop starts, so the number of clicks comes from the planned
    // iterations: one for each dialog opened.
    RunWithClicks(state, OpenAndCloseDialogs, static_cast<std::int64_t>(state.max_iterations));
}
BENCHMARK(BM_OpenAndCloseDialogOf60Controls)->Unit(benchmark::kMicrosecond);

void BM_FillSortedListWith200Entries(benchmark::State& state) { RunWithClicks(state, FillListOnce, 1); }
BENCHMARK(BM_FillSortedListWith200Entries)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
