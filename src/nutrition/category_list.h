// The category list box of the food search dialogs leaves the professional categories out while
// the personal database is in use, so a list position is not always a category number.
#pragma once

// Whether the category list box shows this category under the database choice in use.
bool CategoryIsListed(int category);

// The category shown at a list position; kCategoryCount, which lists nothing, when none is.
int CategoryForListIndex(int position);
