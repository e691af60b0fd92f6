// The platform's own record of each window: the model state drivers see plus what only the
// platform needs (procedures, painting, dialog results). Records live in a table indexed by the
// low bits of the handle; the high bits count reuses of a slot so a stale handle finds nothing.
#pragma once

#include <vector>

#include "platform/driver.h"
#include "platform/model.h"
#include "platform/win_types.h"

struct WindowRecord {
    WindowState state;
    WindowProcedure procedure = nullptr;        // what SendMessage calls
    DialogProcedure dialogProcedure = nullptr;  // dialogs: the program's procedure
    UINT classStyle = 0;

    bool invalid = false;
    bool erase = false;
    RECT invalidRect;

    bool dialogEnded = false;
    int dialogResult = 0;
    HWND disabledOwner;  // the owner a modal dialog disabled, to enable again

    bool minimized = false;
    SIZE restoredClientSize;

    // List boxes with redraw off hold their notifications.
    bool itemsChangePending = false;
    bool selectionChangePending = false;
};

// nullptr for 0, a stale handle or a destroyed window.
WindowRecord* FindWindowRecord(HWND window);
WindowRecord& NewWindowRecord();
void FreeWindowRecord(HWND window);
void ClearWindowTable();

// Top-level windows and dialogs in creation order.
void AddTopLevel(HWND window);
void RemoveTopLevel(HWND window);

// Tells the driver, unless no window is given.
void NotifyDriver(HWND window, ModelChange what);

bool IsTopLevelKind(const WindowState& state);
// The top-level window or dialog a control belongs to (itself for top-level ones).
HWND TopLevelOf(HWND window);
// Whether `window` is `ancestor` or lies inside it.
bool IsWithin(HWND window, HWND ancestor);
