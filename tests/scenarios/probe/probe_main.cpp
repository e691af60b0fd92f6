// probe-script: a small program of the platform's own, run by scenario scripts. Its window and
// dialogs log what they receive (`dump log`), so a script can check what the platform sends.
#include <iostream>

#include "drivers/automation/script_runner.h"
#include "platform/windows.h"
#include "probe/probe_dialogs.h"
#include "probe/probe_log.h"
#include "resources/embedded_resources.h"

const EmbeddedResources& ProbeEmbeddedResources();

namespace {

// Off until command 15 turns it on, and it then stays on, so the window is blank at first and
// later repaints draw everything again.
bool gPainting = false;

void Paint(HWND window) {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run even when nothing is drawn. They mark the window as up to date;
    // without them Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(window, &paint);
    if (gPainting) {
        TextOut(dc, 8, 3, "Probe \"paint\"");
        MoveTo(dc, 0, 48);
        LineTo(dc, 800, 48);
        HPEN dots = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
        HPEN previousPen = SelectObject(dc, dots);
        MoveTo(dc, 0, 60);
        LineTo(dc, 400, 60);
        // The old pen goes back first, because a pen must not be deleted while it is selected into
        // a device context. The brush below is treated the same way, but is deleted only after
        // FillRect, which takes it as an argument.
        SelectObject(dc, previousPen);
        DeleteObject(dots);
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        HBRUSH previousBrush = SelectObject(dc, blue);
        Rectangle(dc, 10, 100, 58, 200);
        SelectObject(dc, previousBrush);
        RECT band{0, 300, 800, 316};
        FillRect(dc, &band, blue);
        DeleteObject(blue);
    }
    EndPaint(window, &paint);
}

// Drawn once outside painting, as a title picture is.
void DrawPicture(HWND window) {
    HBITMAP picture = LoadBitmap(GetProgramInstance(), "Probe");
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP previous = SelectObject(memory, picture);
    SIZE size = GetBitmapSize(picture);
    BitBlt(dc, 100, 50, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    // Taking the picture out of the memory context comes before deleting either of them. The
    // window's own context was borrowed with GetDC and so is released, not deleted.
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(window, dc);
    DeleteObject(picture);
}

void PrintThreeLines() {
    // The entry reads "device,driver,port", while CreateDC wants the driver first.
    // "Laser,DRV,LPT1:" has commas at 5 and 9, which gives the driver "DRV", the device "Laser"
    // and the port "LPT1:". The default ",,," passes the comma check with an empty driver and
    // device, so in that case the test of the handle decides.
    std::string device = GetProfileString("windows", "device", ",,,");
    std::size_t first = device.find(','), second = device.find(',', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
        LogEvent("no printer");
        return;
    }
    HDC printer =
        CreateDC(device.substr(first + 1, second - first - 1), device.substr(0, first), device.substr(second + 1));
    if (!printer) {
        LogEvent("no printer");
        return;
    }
    // Each step runs only if the one before it succeeded, so no page is begun without a document.
    // The lines are 20 units apart, at 0, 20 and 40.
    bool printed = StartDoc(printer, DOCINFO{"Probe"}) > 0 && StartPage(printer) > 0;
    if (printed) {
        for (int line = 0; line < 3; ++line) TextOut(printer, 0, 20 * line, "line " + std::to_string(line + 1));
        printed = EndPage(printer) > 0 && EndDoc(printer) > 0;
    }
    LogEvent(printed ? "printed" : "printing failed");
    DeleteDC(printer);
}

void Command(HWND window, WPARAM wParam) {
    // Logged before the command is carried out, so it stands ahead of whatever the dialogs log. A
    // menu choice has notification code 0, the same as BN_CLICKED, and appears as "clicked".
    LogCommand("main", wParam);
    switch (GET_WM_COMMAND_ID(wParam)) {
    case 10:
        LogEvent("fields answered " + std::to_string(DialogBox(GetProgramInstance(), "Fields", window, FIELDSPROC)));
        break;
    case 11: DialogBox(GetProgramInstance(), "OUTER", window, OUTERPROC); break;
    case 12: DialogBox(GetProgramInstance(), "lists", window, LISTSPROC); break;
    case 13:
        LogEvent("answer " +
                 std::to_string(MessageBox(window, "Save changes?", "Probe", MB_YESNOCANCEL | MB_ICONQUESTION)));
        break;
    case 14: RunBusyWork(window); break;
    case 15:
        gPainting = true;
        // Only marks the whole window for erasing and repainting. The drawing itself happens when
        // WM_PAINT arrives and Paint finds gPainting set.
        InvalidateRect(window, nullptr, TRUE);
        break;
    case 16: DrawPicture(window); break;
    case 17: PrintThreeLines(); break;
    case 18: WinHelp(window, "probe.hlp", HELP_INDEX, 0); break;
    case 99: DestroyWindow(window); break;
    default: break;
    }
}

LRESULT PROBEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: Command(window, wParam); return 0;
    case WM_PAINT: Paint(window); return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        // The scroll request is only logged; the position of the bar is not changed here.
        LogEvent(std::string(message == WM_VSCROLL ? "main vscroll " : "main hscroll ") +
                 std::to_string(GET_WM_SCROLL_CODE(wParam)) + " " + std::to_string(GET_WM_SCROLL_POS(wParam)));
        return 0;
    case WM_SIZE:
        LogEvent("size " + std::to_string(LOWORD(static_cast<DWORD>(lParam))) + " " +
                 std::to_string(HIWORD(static_cast<DWORD>(lParam))));
        return 0;
    // Ends the loop in ProbeWinMain: GetMessage returns zero for the quit message, and the 0 given
    // here becomes the exit code.
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

int ProbeWinMain(HINSTANCE instance, HINSTANCE previous, const std::string&, int showCommand) {
    // A window class is registered only by the first instance; a later one uses the class that is
    // already there.
    if (!previous) {
        WNDCLASS wc;
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = PROBEWNDPROC;
        wc.hInstance = instance;
        wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
        wc.hbrBackground = GetStockBrush(WHITE_BRUSH);
        wc.lpszMenuName = "ProbeMenu";
        wc.lpszClassName = "Probe";
        RegisterClass(wc);
    }
    HWND window = CreateWindow("Probe", "Probe", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, HWND(),
                               HMENU(), instance);
    // The ranges are set without redrawing, as the window is not shown yet.
    SetScrollRange(window, SB_VERT, 0, 10, FALSE);
    SetScrollRange(window, SB_HORZ, 0, 10, FALSE);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG msg;
    while (GetMessage(&msg, HWND(), 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace

int main(int argc, char** argv) {
    ResourceSet resources;
    std::string errors;
    // Without its resources the program has no dialogs or menu to run, so it prints the errors and
    // exits with 2 before any script starts.
    if (!BuildResourceSet(ProbeEmbeddedResources(), resources, errors)) {
        std::cerr << errors << '\n';
        return 2;
    }
    // Has to come before the script runs, so that "dump log" is known when a script asks for it.
    RegisterProbeLog();
    return RunScriptedProgram(argc, argv, resources, ProbeWinMain);
}
