// The lists, the label and the printout the two food search dialogs have in common.
#pragma once

#include <string_view>

#include "platform/win_types.h"

constexpr int kFoodNameField = 202;
constexpr int kQuickSearchButton = 203;
constexpr int kCompleteSearchButton = 204;
constexpr int kCategoryListBox = 210;
constexpr int kFoodListBox = 211;
constexpr int kSortButton = 217;
constexpr int kFoodListLabel = 222;
constexpr int kPrintListButton = 999;
constexpr int kNameSearchCommand = 1;
// Not task-modal; the icon it asks for is whatever the two icon bits make.
constexpr UINT kUntaskedMessageStyle = 0x70;
// gReport holds the heading, an empty line and this many entries.
constexpr int kPrintedEntriesMax = 128;

// Every listed category's name; shows a message and stops at the first add that fails.
void FillCategoryList(HWND dialog);

// gFoodList into the food list box, in place of what it showed; asCapitalised shows each entry
// with its first character as stored and the letters after it in lower case. The first failing
// add shows failureText and ends the filling.
void FillFoodListBox(HWND dialog, bool asCapitalised, std::string_view failureText);

// "FOOD LIST (" and the sort nutrient's name, or "alphabetical", and ")".
void SetFoodListLabel(HWND dialog);

// The heading of the sort, an empty line and gFoodList entries from the first, at most
// kPrintedEntriesMax of them, printed; answers how many entries were printed.
int PrintFoodList(HWND dialog);

// Whether the radio buttons ask for a complete search.
bool CompleteSearchChosen(HWND dialog);
// One of the two search mode buttons checked, the other cleared.
void ChooseSearchMode(HWND dialog, int button);
