// A parsed automation script: one ScriptLine per command line of the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win_types.h"

enum class ScriptOp {
    // input lines
    Command,
    Click,
    Type,
    Focus,
    Select,
    DoubleClick,
    Key,
    ScrollControl,
    ScrollWindow,
    Resize,
    Minimize,
    Restore,
    Close,
    // the answer to a message box
    Message,
    // expectations
    ExpectMain,
    ExpectDialog,
    ExpectCaption,
    ExpectWindow,
    ExpectText,
    ExpectChecked,
    ExpectUnchecked,
    ExpectEnabled,
    ExpectDisabled,
    ExpectVisible,
    ExpectHidden,
    ExpectFocus,
    ExpectList,
    ExpectSelected,
    ExpectMenu,
    ExpectMenubar,
    Dump,
};

enum class LineKind { Input, Message, Expectation, Dump };
LineKind KindOf(ScriptOp op);

// A list item by position (#N) or by its exact text.
struct ItemRef {
    int position = -1;
    std::string text;
};

enum class MenuItemCondition { Greyed, Enabled, Checked, Unchecked };

struct ScriptLine {
    int lineNumber = 0;
    ScriptOp op = ScriptOp::Command;
    int id = 0;                                              // control or menu item number
    int width = 0, height = 0;                               // resize
    int bar = SB_CTL;                                        // scroll: SB_CTL, SB_VERT or SB_HORZ
    int scrollCode = 0;                                      // SB_LINEUP ...
    int scrollPosition = 0;                                  // thumbtrack / thumbposition
    WPARAM key = 0;                                          // VK_RETURN, VK_ESCAPE, VK_TAB, arrows, pages
    bool shift = false;                                      // Shift+Tab
    std::string name;                                        // expect dialog, dump
    std::vector<std::string> texts;                          // type, expect caption/window/text/list/selected
    std::vector<ItemRef> items;                              // select, dblclick
    std::optional<std::string> messageCaption, messageText;  // nullopt: `*`, any text
    UINT messageAnswer = 0;                                  // 0: the box's first button
    MenuItemCondition menuCondition = MenuItemCondition::Greyed;
    bool menubarOn = false;
};

struct ParsedScript {
    std::string fileName;
    std::vector<ScriptLine> lines;
    // The first fault, as "FILE:LINE: message"; empty when the whole script is well formed.
    std::string error;
};

ParsedScript ParseScript(std::string_view text, const std::string& fileName);
