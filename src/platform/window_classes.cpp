/*
 * Keeps one process-wide table of window classes, filled with the five built-in control classes on
 * first use and extended by RegisterClass. Registration and class queries both go through
 * FindWindowClass, which folds the name to lower case before looking. Entries are added but not
 * removed here.
 */
#include "platform/window_classes.h"

#include <map>
#include <string>

#include "platform/controls.h"
#include "platform/text_compare.h"
#include "platform/windows.h"

namespace {
// Keyed by the lower-case name; classes outlive program runs, as on Windows.
std::map<std::string, WindowClass, std::less<>>& Classes() {
    static std::map<std::string, WindowClass, std::less<>> classes = [] {
        std::map<std::string, WindowClass, std::less<>> builtIn;
        for (WindowKind kind :
             {WindowKind::Static, WindowKind::Edit, WindowKind::Button, WindowKind::ListBox, WindowKind::ScrollBar}) {
            WindowClass entry;
            entry.kind = kind;
            entry.info.lpszClassName = ControlClassName(kind);
            entry.info.lpfnWndProc = ControlProcedure(kind);
            // The name is used as the key unchanged, so ControlClassName has to answer lower case
            // for lookups to match.
            builtIn.emplace(entry.info.lpszClassName, entry);
        }
        return builtIn;
    }();
    return classes;
}
}  // namespace

const WindowClass* FindWindowClass(std::string_view name) {
    auto& classes = Classes();
    auto found = classes.find(LowerCase(name));
    // The pointer stays good while more classes are registered, because a map does not move its
    // entries.
    return found == classes.end() ? nullptr : &found->second;
}

BOOL RegisterClass(const WNDCLASS& wc) {
    // A taken name is refused, so a built-in control class cannot be replaced.
    if (wc.lpszClassName.empty() || !wc.lpfnWndProc || FindWindowClass(wc.lpszClassName)) return FALSE;
    WindowClass entry;
    // The kind stays TopLevel for program classes, even when a window is later made with WS_CHILD;
    // IsTopLevelKind therefore looks at the style too.
    entry.info = wc;
    Classes().emplace(LowerCase(wc.lpszClassName), entry);
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const std::string& className, WNDCLASS* out) {
    const WindowClass* found = FindWindowClass(className);
    if (!found) return FALSE;
    if (out) *out = found->info;
    return TRUE;
}
