// Opening and closing a large dialog, and filling a list box, with a driver that does nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/fake_driver.h"
#include "platform/model.h"
#include "platform/program.h"
#include "platform/windows.h"

namespace {
// Drops model change notices, so whatever the base driver does with them stays out of the timings.
class QuietDriver : public FakeDriver {
public:
    void modelChanged(HWND, ModelChange) override {}
};

// Places the control on a six-column grid from its id alone: id 100 has remainder 4 and quotient
// 16, so it lands at x = 4 + 50 * 4 = 204 and y = 4 + 12 * 16 = 196.
DialogItemTemplate Control(ControlKind kind, int id, DWORD style) {
    DialogItemTemplate item;
    item.kind = kind;
    item.id = id;
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.text = "Control " + std::to_string(id);
    item.x = 4 + 50 * (id % 6);
    item.y = 4 + 12 * (id / 6);
    item.cx = 46;
    item.cy = 10;
    return item;
}

// 60 controls: labels, edit fields, buttons, check boxes and lists, as the plan editor has.
DialogTemplate LargeDialog() {
    DialogTemplate dialog;
    dialog.name = "LARGE";
    dialog.caption = "Large";
    dialog.cx = 320;
    dialog.cy = 200;
    dialog.style = WS_POPUP | WS_CAPTION;
    for (int id = 100; id < 160; ++id) {
        // Ids 100 to 159 make ten full rounds of the six remainders: 20 labels, 20 edit fields, 10
        // buttons and 10 list boxes.
        int kind = id % 6;
        if (kind < 2)
            dialog.items.push_back(Control(ControlKind::Static, id, SS_LEFT));
        else if (kind < 4)
            dialog.items.push_back(Control(ControlKind::Edit, id, WS_TABSTOP));
        else if (kind == 4)
            dialog.items.push_back(Control(ControlKind::Button, id, BS_PUSHBUTTON | WS_TABSTOP));
        else
            dialog.items.push_back(Control(ControlKind::ListBox, id, LBS_NOTIFY));
    }
    return dialog;
}

DialogTemplate ListDialog() {
    DialogTemplate dialog;
    dialog.name = "LIST";
    // Visible from creation, so FillList needs no ShowWindow. Apart from id and position, the two
    // lists differ only in LBS_SORT.
    dialog.style = WS_POPUP | WS_VISIBLE;
    dialog.items = {Control(ControlKind::ListBox, 1, LBS_NOTIFY),
                    Control(ControlKind::ListBox, 2, LBS_NOTIFY | LBS_SORT)};
    return dialog;
}

LRESULT MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(window, message, wParam, lParam);
}

// Ends the dialog from its own initialisation message, so the modal call returns without waiting
// for input.
BOOL EndAtOnce(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) EndDialog(dialog, 1);
    return message == WM_INITDIALOG;
}

BOOL Stays(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

struct Session {
    QuietDriver driver;
    ResourceSet resources;
    HWND main;

    Session() {
        resources.dialogs = {LargeDialog(), ListDialog()};
        // The driver and the resources are passed by address and belong to this object, so both
        // must be in place before the first window is made and must outlive its use.
        SetDriver(&driver);
        SetProgramResources(&resources);
        ResetWindowing();
        WNDCLASS wc;
        wc.lpfnWndProc = MainProc;
        wc.lpszClassName = "BenchMain";
        RegisterClass(wc);
        main = CreateWindow("BenchMain", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                            HWND(), HMENU(), HINSTANCE());
    }
    ~Session() {
        // Runs while the driver and the resources still exist, since members are destroyed only
        // after this body.
        ResetWindowing();
        SetProgramResources(nullptr);
    }
};

void BM_ModalDialogOf60Controls(benchmark::State& state) {
    Session session;
    // The template is named "LARGE", so this lookup depends on names matching without regard to
    // case, as in Windows.
    for (auto _ : state) benchmark::DoNotOptimize(DialogBox(HINSTANCE(), "large", session.main, EndAtOnce));
}
BENCHMARK(BM_ModalDialogOf60Controls);

void BM_ModelessDialogOf60ControlsShownAndDestroyed(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        // LargeDialog has no WS_VISIBLE, so showing it is a separate step. Destroying it in the
        // same pass keeps dialogs from piling up under the main window.
        HWND dialog = CreateDialog(HINSTANCE(), "LARGE", session.main, Stays);
        ShowWindow(dialog, SW_SHOW);
        DestroyWindow(dialog);
    }
}
BENCHMARK(BM_ModelessDialogOf60ControlsShownAndDestroyed);

std::vector<std::string> FoodNames() {
    std::vector<std::string> names;
    unsigned seed = 12345;
    for (int i = 0; i < 200; ++i) {
        // Unsigned arithmetic wraps, and the fixed seed gives the same unordered names on every
        // run; the first is "FOOD 16254, COOKED [1 cup]".
        seed = seed * 1103515245u + 12345u;
        names.push_back("FOOD " + std::to_string(seed % 100000) + ", COOKED [1 cup]");
    }
    return names;
}

void FillList(benchmark::State& state, int id) {
    Session session;
    HWND dialog = CreateDialog(HINSTANCE(), "LIST", session.main, Stays);
    HWND list = GetDlgItem(dialog, id);
    std::vector<std::string> names = FoodNames();
    for (auto _ : state) {
        // Redrawing is off during the fill so that single additions need no repaint. The reset
        // drops the previous pass's entries, so each pass goes from 0 to 200.
        SetWindowRedraw(list, FALSE);
        ListBox_ResetContent(list);
        for (const std::string& name : names) ListBox_AddString(list, name);
        SetWindowRedraw(list, TRUE);
    }
}

void BM_FillListOf200(benchmark::State& state) { FillList(state, 1); }
BENCHMARK(BM_FillListOf200);

void BM_FillSortedListOf200(benchmark::State& state) { FillList(state, 2); }
BENCHMARK(BM_FillSortedListOf200);
}  // namespace

BENCHMARK_MAIN();
