/*
 * Turns the name of a style constant into its numeric value by a linear search of a fixed table
 * built at compile time. Matching is exact, so the case must agree.
 */
#include "platform/rc_styles.h"

#include <algorithm>
#include <iterator>

namespace {

struct StyleName {
    std::string_view name;
    DWORD value;
};

// The # operator takes the argument's spelling before any macro expansion, so
// QUORVIN_STYLE(WS_CHILD) yields the text "WS_CHILD" beside its value even where the constant is
// itself a macro.
#define QUORVIN_STYLE(constant) \
    StyleName { #constant, constant }

// Names must be unique, since the first match wins, but values need not be: in the Windows API
// WS_GROUP equals WS_MINIMIZEBOX, so a value cannot be turned back into one name.
constexpr StyleName kStyleNames[] = {
    QUORVIN_STYLE(WS_OVERLAPPED),   QUORVIN_STYLE(WS_POPUP),
    QUORVIN_STYLE(WS_CHILD),        QUORVIN_STYLE(WS_VISIBLE),
    QUORVIN_STYLE(WS_DISABLED),     QUORVIN_STYLE(WS_CAPTION),
    QUORVIN_STYLE(WS_BORDER),       QUORVIN_STYLE(WS_VSCROLL),
    QUORVIN_STYLE(WS_HSCROLL),      QUORVIN_STYLE(WS_SYSMENU),
    QUORVIN_STYLE(WS_THICKFRAME),   QUORVIN_STYLE(WS_GROUP),
    QUORVIN_STYLE(WS_TABSTOP),      QUORVIN_STYLE(WS_MINIMIZEBOX),
    QUORVIN_STYLE(WS_MAXIMIZEBOX),  QUORVIN_STYLE(WS_OVERLAPPEDWINDOW),
    QUORVIN_STYLE(DS_MODALFRAME),   QUORVIN_STYLE(DS_SETFONT),
    QUORVIN_STYLE(BS_PUSHBUTTON),   QUORVIN_STYLE(BS_DEFPUSHBUTTON),
    QUORVIN_STYLE(BS_CHECKBOX),     QUORVIN_STYLE(BS_AUTOCHECKBOX),
    QUORVIN_STYLE(BS_RADIOBUTTON),  QUORVIN_STYLE(BS_AUTORADIOBUTTON),
    QUORVIN_STYLE(BS_GROUPBOX),     QUORVIN_STYLE(ES_LEFT),
    QUORVIN_STYLE(ES_CENTER),       QUORVIN_STYLE(ES_RIGHT),
    QUORVIN_STYLE(ES_MULTILINE),    QUORVIN_STYLE(ES_UPPERCASE),
    QUORVIN_STYLE(ES_AUTOVSCROLL),  QUORVIN_STYLE(ES_AUTOHSCROLL),
    QUORVIN_STYLE(ES_READONLY),     QUORVIN_STYLE(LBS_NOTIFY),
    QUORVIN_STYLE(LBS_SORT),        QUORVIN_STYLE(LBS_MULTIPLESEL),
    QUORVIN_STYLE(LBS_EXTENDEDSEL), QUORVIN_STYLE(LBS_STANDARD),
    QUORVIN_STYLE(SS_LEFT),         QUORVIN_STYLE(SS_CENTER),
    QUORVIN_STYLE(SS_RIGHT),        QUORVIN_STYLE(SBS_HORZ),
    QUORVIN_STYLE(SBS_VERT),
};

#undef QUORVIN_STYLE

}  // namespace

bool LookUpStyleName(std::string_view name, DWORD& value) {
    const auto found = std::find_if(std::begin(kStyleNames), std::end(kStyleNames),
                                    [name](const StyleName& style) { return style.name == name; });
    // An unknown name leaves `value` as the caller had it.
    if (found == std::end(kStyleNames)) return false;
    value = found->value;
    return true;
}
