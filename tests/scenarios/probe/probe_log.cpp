/*
 * Collects events as lines of text in one list in memory, which LogEvent appends to and the "log"
 * inspection prints and empties.
 */
#include "probe/probe_log.h"

#include <vector>

#include "platform/inspection.h"

namespace {

std::vector<std::string>& Events() {
    // Created on first use, so it is ready whichever function asks for it first.
    static std::vector<std::string> events;
    return events;
}

std::string NotificationName(WORD code) {
    switch (code) {
    case BN_CLICKED: return "clicked";
    case LBN_SELCHANGE: return "selchange";
    case LBN_DBLCLK: return "dblclk";
    case LBN_SETFOCUS: return "lbsetfocus";
    case LBN_KILLFOCUS: return "lbkillfocus";
    case EN_SETFOCUS: return "setfocus";
    case EN_KILLFOCUS: return "killfocus";
    case EN_CHANGE: return "change";
    // A code without a name here is logged as its number, so no notification is lost.
    default: return std::to_string(code);
    }
}

}  // namespace

void LogEvent(const std::string& event) { Events().push_back(event); }

void LogCommand(const std::string& who, WPARAM wParam) {
    LogEvent(who + " " + std::to_string(GET_WM_COMMAND_ID(wParam)) + " " +
             NotificationName(GET_WM_COMMAND_CMD(wParam)));
}

void RegisterProbeLog() {
    RegisterInspection("log", [](std::ostream& out) {
        for (const std::string& event : Events()) out << event << '\n';
        Events().clear();
    });
}
