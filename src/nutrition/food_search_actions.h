// What the two food search dialogs do alike with a category choice, a name search and a sort.
#pragma once

#include <string_view>

#include "platform/win_types.h"

// The category selected in the list becomes the list on view, sorted as chosen; answers its list
// position. A failing add to the food list box shows fillFailureText.
int ListSelectedCategory(HWND dialog, std::string_view fillFailureText);

// The text typed into the name field, found by the chosen search mode and listed as stored.
// Too short a text shows tooShortText; answers whether the food list box was filled.
bool ListFoodsByName(HWND dialog, std::string_view tooShortText, std::string_view fillFailureText);

// The "Food_Sort" dialog, then the label and the list on view in the order it left.
void SortListOnView(HWND dialog, std::string_view fillFailureText);
